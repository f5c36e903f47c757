// The parking box under a conveyor: two detector cubes at its ends time how long the truck has stood in them, and the
// point checks that the truck stands centred and straight before it starts the belt.
#pragma once

#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

/// A trigger that times how long colliders tagged "TriggerPatking" have stayed in it.
class StopCube : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<StopCube>& type);

  float time = 0;                              ///< seconds of physics steps, one step per such collider inside
  engine::Ref<engine::SceneObject> hitObject;  ///< the body of the last one that entered (the truck)

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

class ParkingPointBase : public engine::Component {
 public:
  static void Describe(engine::Type<ParkingPointBase>& type);

  bool isActive = false;  ///< tests the truck only while set; a success clears it
  bool isShowCube = false;
  engine::Ref<StopCube> cube01;
  engine::Ref<StopCube> cube02;
  float stopTime = 0.3f;  ///< seconds each cube must have been occupied
  float offset_x = 0.4f;  ///< metres sideways, in the truck's frame, the truck may stand off the point
  engine::Ref<engine::Transform> mTransform;

  /// Whether the truck now stands parked in the box: both cubes held long enough, centred and straight.
  bool IsParked() const;

  void OnCreate() override;
  void OnEnable() override;

 private:
  bool enabledOnce_ = false;
};

/// The box under the conveyor: a success starts the belt.
class TrueParkingPoint : public ParkingPointBase {
 public:
  static void Describe(engine::Type<TrueParkingPoint>& type);
  void OnFrame() override;
};

/// A box whose success only switches it off.
class FinalParkingPoint : public ParkingPointBase {
 public:
  static void Describe(engine::Type<FinalParkingPoint>& type);
  void OnFrame() override;
};

/// A box that tests nothing.
class ParkingPoint : public ParkingPointBase {
 public:
  static void Describe(engine::Type<ParkingPoint>& type);
};

}  // namespace game
