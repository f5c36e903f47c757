// Small pieces of the cargo levels: the fence round the allowed area, the guide arrow over the vehicle, the stop of
// a vehicle on the "Stop" axis, and the tool that stores and restores where a conveyor level's key objects stand.
#pragma once

#include "engine/base/math.h"
#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class StartPointStockHeap;
class TransmissionControl;

/// Posts "OutSide" when the player's vehicle crosses it: a fence along the allowed area's edge.
class OutSideTriger : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<OutSideTriger>& type);
  void OnTriggerEnter(engine::Collider& other) override;
};

/// The arrow that hovers over the driven vehicle and points at the current target; hidden near the target.
class Arrow : public engine::Component {
 public:
  static void Describe(engine::Type<Arrow>& type);
  /// Within this horizontal distance of the target, in metres, the arrow hides.
  static constexpr float kHideDistance = 10;

  engine::Ref<engine::Transform> target;        ///< none hides the arrow
  engine::Ref<engine::Transform> followtarget;  ///< the vehicle it hovers over
  bool isloaderTarget = false;                  ///< use `loaderOffset` rather than `offset`
  float height = 1.24f;                         ///< not read by the placement
  engine::Vec3 offset{0, 0, 0};                 ///< hover point in the followed vehicle's frame
  engine::Vec3 loaderOffset{0, 0, 0};

  /// Follows the object tagged "Player".
  void GetPlayer();
  /// Places and turns the arrow; the referee calls it right after changing the fields.
  void UpdateArrow();

  void OnCreate() override;
  void OnFrame() override { UpdateArrow(); }
};

/// Stops its vehicle dead while the "Stop" axis is held.
class CarMachine : public engine::Component {
 public:
  static void Describe(engine::Type<CarMachine>& type);
  engine::RigidBody* Rigid();
  void OnFrame() override;

 private:
  engine::Ref<engine::RigidBody> rigid_;
};

/// Level authoring: stores and restores where a conveyor level's key objects stand.
class ManyPos : public engine::Component {
 public:
  static void Describe(engine::Type<ManyPos>& type);

  /// The point above or below `source` held between `minHeight` and `maxHeight` over the ground found by a line
  /// from `detection` above to `detection` below it; the source itself without ground.
  static engine::Vec3 GetTargetPosition(engine::World& world, engine::Vec3 source, float minHeight, float maxHeight,
                                        float detection);

  engine::Vec3 startParkPos{0, 0, 0};
  engine::Vec3 startParkRotation{0, 0, 0};
  engine::Vec3 transmissionPos{0, 0, 0};
  engine::Vec3 transmissionRotation{0, 0, 0};
  engine::Vec3 endParkPos{0, 0, 0};
  engine::Vec3 endParkRotation{0, 0, 0};
  engine::Vec3 carPos{0, 0, 0};
  engine::Vec3 carRotation{0, 0, 0};
  engine::Vec3 loaderPos{0, 0, 0};
  engine::Vec3 loaderRotation{0, 0, 0};
  engine::Vec3 startPointStockHeapPos{0, 0, 0};
  engine::Vec3 startPointStockHeapRotation{0, 0, 0};
  float carHeight = 4;  ///< metres
  bool testCarStartPositon = false;
  engine::Ref<engine::SceneObject> carstarPositionObject;
  engine::Ref<engine::SceneObject> StartFinalPointLoad;
  engine::Ref<engine::SceneObject> EndFinalPointLoad;
  engine::Ref<TransmissionControl> transmission;
  engine::Ref<StartPointStockHeap> startPointStockHeap;

  void Save();
  void Load();

 private:
  /// Finds the named objects, inactive ones included, so that Load finds what it switched off.
  void FindObjects();
};

}  // namespace game
