#pragma once
// The loader's scripted work: for now the wheel spin while a script carries the loader along a path.
// TODO: the automated load and unload sequences (rolling to the heap, scooping, lifting over the truck's bed and
// pouring) come with the loading missions.

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
class Transform;
class WheelVehicle;
}  // namespace engine

namespace game {

class WheelRotationAdjust;

class LoaderAnimator : public engine::Component {
 public:
  static void Describe(engine::Type<LoaderAnimator>& type);

  std::vector<engine::Ref<WheelRotationAdjust>> wheelRotationAdjustList;
  engine::Ref<engine::WheelVehicle> targetCar;
  engine::Ref<engine::RigidBody> carRigidbody;
  engine::Ref<engine::Transform> trashMasterRoot;

  /// Finds the wheels, the controller and its body under the root of this object's hierarchy.
  void Init();
  /// Keeps the engine smoking and the controller in the script's hands, and spins every wheel so that it rolls
  /// `distance` in `time`.
  void RotationWheel(float distance, float time);
  /// Hands the controller back and stops the wheels.
  void EndRotationWheel();
  void GetWheelRotationAdjustList();
  void ToggleCarRigidbodyIsKinematic(bool isKinematicFlag);

  void OnStart() override { Init(); }
};

}  // namespace game
