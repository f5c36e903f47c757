#pragma once
// Small parts that sit on or beside the player vehicles: a wheel spun at a set rate while a script carries the
// vehicle, a collider group that stands in for a parked vehicle, and a trigger with designer-bound events.

#include "engine/base/math.h"
#include "engine/physics/contacts.h"
#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"

namespace engine {
class Collider;
class SceneObject;
class Transform;
class WheelCollider;
class WheelVehicle;
}  // namespace engine

namespace game {

class TruckAni;

/// Spins a visible wheel at `rotationAdjustSpeed` degrees a second about the axes weighted by
/// `targetRotationDirection`, on top of its rest angles.
class WheelRotationAdjust : public engine::Component {
 public:
  static void Describe(engine::Type<WheelRotationAdjust>& type);

  float rotationValue = 0;  ///< degrees rolled so far
  engine::Vec3 initRotationValue{0, 0, 0};
  engine::Vec3 targetRotationValue{0, 0, 0};
  engine::Vec3 targetRotationDirection{1, 0, 0};
  engine::Ref<engine::WheelCollider> CorrespondingCollider;  ///< gives the radius
  float rotationAdjustSpeed = 0;

  /// Rolls `distance` metres in `time` seconds; a zero time or radius stops the wheel.
  void AdjustRotation(float distance, float time);
  void AdjustRotation(float adjustSpeed) { rotationAdjustSpeed = adjustSpeed; }

  void OnFrame() override;
};

/// A detached group of colliders that stands where a parked vehicle is, only while nobody drives it and its bed is
/// not tipped.
class VehicleAirCollider : public engine::Component {
 public:
  static void Describe(engine::Type<VehicleAirCollider>& type);

  engine::Ref<engine::WheelVehicle> carTarget;
  engine::Ref<TruckAni> truckAni;  ///< none on the loader
  engine::Ref<engine::Transform> airCollideRoot;
  bool preShowState = false;

  void FreshAirCollider();
  void FreshAirCollider(const engine::Notification& notification);
  void ShowAirCollider();
  void HideAirCollider();
  void FreshPosition();

  void OnStart() override;
  void OnFrame() override;

 private:
  bool ShouldShow() const;
};

/// Raises its events when a collider on one of `triggerLayers` enters or leaves its trigger.
class VehicleEventTrigger : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<VehicleEventTrigger>& type);

  int triggerLayers = 0;
  engine::EventList triggerEnterEvent;
  engine::EventList triggerExitEvent;

  /// True when the object's layer bit is set in the mask (layer 31, the sign bit, never is).
  static bool IsInLayerMask(const engine::SceneObject& object, int mask);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
