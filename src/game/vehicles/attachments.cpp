/*
 * Runs three independent vehicle parts, each registered with the engine's reflection under its own
 * name. The wheel part turns a distance and a time into a roll rate, then adds that rate to an
 * angle frame by frame. The collider part tests its car's state every frame, shows or hides its
 * group to match, and moves itself to the car either way. The trigger part keeps nothing between
 * callbacks: it filters by layer and raises the bound events.
 */
#include "game/vehicles/attachments.h"

#include "engine/physics/colliders.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/machinery/truck_ani.h"

namespace game {

namespace {
engine::Registration<WheelRotationAdjust> wheelRegistration("WheelRotationAdjust");
engine::Registration<VehicleAirCollider> airRegistration("VehicleAirCollider");
engine::Registration<VehicleEventTrigger> triggerRegistration("VehicleEventTrigger");
}  // namespace

// --- WheelRotationAdjust ---

void WheelRotationAdjust::Describe(engine::Type<WheelRotationAdjust>& type) {
  // Both AdjustRotation overloads go under one name, and each needs its cast, since the address of
  // an overloaded method is ambiguous without one.
  type.Base<engine::Component>()
      .Field("rotationValue", &WheelRotationAdjust::rotationValue)
      .Field("initRotationValue", &WheelRotationAdjust::initRotationValue)
      .Field("targetRotationDirection", &WheelRotationAdjust::targetRotationDirection)
      .Field("CorrespondingCollider", &WheelRotationAdjust::CorrespondingCollider)
      .Field("rotationAdjustSpeed", &WheelRotationAdjust::rotationAdjustSpeed)
      .Operation("AdjustRotation",
                 static_cast<void (WheelRotationAdjust::*)(float, float)>(&WheelRotationAdjust::AdjustRotation))
      .Operation("AdjustRotation",
                 static_cast<void (WheelRotationAdjust::*)(float)>(&WheelRotationAdjust::AdjustRotation));
}

void WheelRotationAdjust::AdjustRotation(float distance, float time) {
  // With no collider the radius is 0, so the rate comes out as 0. A radius of 0.5 gives a turn of
  // about 3.14; rolling 6.28 in 2 seconds is then two turns, 720 degrees, or 360 degrees a second.
  const float radius = CorrespondingCollider ? CorrespondingCollider->radius : 0;
  const float turn = radius * 6.2831855f;
  // A wheel of no size, or a move of no time, cannot be rolled: it stands still.
  rotationAdjustSpeed = turn != 0 && time != 0 ? distance / turn * 360 / time : 0;
}

void WheelRotationAdjust::OnFrame() {
  // The angle is applied before it is advanced, so the first frame shows the starting
  // rotationValue.
  targetRotationValue = targetRotationDirection * rotationValue;
  transform().SetLocalEulerAngles(targetRotationValue + initRotationValue);
  rotationValue += rotationAdjustSpeed * world().time().deltaTime();
}

// --- VehicleAirCollider ---

void VehicleAirCollider::Describe(engine::Type<VehicleAirCollider>& type) {
  type.Base<engine::Component>()
      .Field("carTarget", &VehicleAirCollider::carTarget)
      .Field("truckAni", &VehicleAirCollider::truckAni)
      .Field("airCollideRoot", &VehicleAirCollider::airCollideRoot)
      .Field("preShowState", &VehicleAirCollider::preShowState)
      .Operation("FreshAirCollider", static_cast<void (VehicleAirCollider::*)()>(&VehicleAirCollider::FreshAirCollider))
      .Operation("FreshAirCollider", static_cast<void (VehicleAirCollider::*)(const engine::Notification&)>(
                                         &VehicleAirCollider::FreshAirCollider))
      .Operation("ShowAirCollider", &VehicleAirCollider::ShowAirCollider)
      .Operation("HideAirCollider", &VehicleAirCollider::HideAirCollider)
      .Operation("FreshPosition", &VehicleAirCollider::FreshPosition);
}

void VehicleAirCollider::OnStart() {
  if (carTarget) sceneObject().SetName(carTarget->sceneObject().name() + "AirCollider");
  // The observer and the delayed call below both name FreshAirCollider by string, which has to
  // match the operation name given in Describe.
  world().notifications().AddObserver(*this, "FreshAirCollider");
  // Once detached, the group no longer moves with a parent, so FreshPosition has to copy the car's
  // pose from here on.
  transform().SetParent(nullptr, true);
  HideAirCollider();
  Invoke("FreshAirCollider", 1);
}

bool VehicleAirCollider::ShouldShow() const {
  const engine::WheelVehicle* car = carTarget.Get();
  // No car means hidden, and so does control by either the player or another driver. A missing
  // truckAni, by contrast, counts as a bed that is not open.
  if (!car || car->canControl || car->controlByOther) return false;
  return !(truckAni && truckAni->isOpen);
}

void VehicleAirCollider::OnFrame() {
  const bool show = ShouldShow();
  if (show) {
    ShowAirCollider();
  } else {
    HideAirCollider();
  }
  preShowState = show;
}

void VehicleAirCollider::FreshAirCollider() {
  if (ShouldShow()) {
    ShowAirCollider();
  } else {
    HideAirCollider();
  }
}

void VehicleAirCollider::FreshAirCollider(const engine::Notification&) { FreshAirCollider(); }

void VehicleAirCollider::ShowAirCollider() {
  if (engine::Transform* root = airCollideRoot.Get(); root && !root->sceneObject().activeSelf()) {
    root->sceneObject().SetActive(true);
  }
  FreshPosition();
}

void VehicleAirCollider::HideAirCollider() {
  if (engine::Transform* root = airCollideRoot.Get(); root && root->sceneObject().activeSelf()) {
    root->sceneObject().SetActive(false);
  }
  FreshPosition();
}

// Moves this component's own transform, not airCollideRoot. Showing and hiding both end here, so
// the pose is already current when the group is switched on.
void VehicleAirCollider::FreshPosition() {
  if (const engine::WheelVehicle* car = carTarget.Get()) {
    transform().SetPositionAndRotation(car->transform().position(), car->transform().rotation());
  }
}

// --- VehicleEventTrigger ---

void VehicleEventTrigger::Describe(engine::Type<VehicleEventTrigger>& type) {
  type.Base<engine::Component>()
      .Field("triggerLayers", &VehicleEventTrigger::triggerLayers)
      .Field("triggerEnterEvent", &VehicleEventTrigger::triggerEnterEvent)
      .Field("triggerExitEvent", &VehicleEventTrigger::triggerExitEvent);
}

bool VehicleEventTrigger::IsInLayerMask(const engine::SceneObject& object, int mask) {
  // The shift is done in 64 bits so that layer 31 does not overflow an int. With a mask of 5,
  // layer 2 gives 4 and passes, while layer 1 gives 0 and fails.
  const int64_t bit = int64_t{1} << object.layer();
  const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(mask) & static_cast<uint32_t>(bit));
  return value > 0;
}

void VehicleEventTrigger::OnTriggerEnter(engine::Collider& other) {
  if (enabled() && IsInLayerMask(other.sceneObject(), triggerLayers)) triggerEnterEvent.Invoke();
}

void VehicleEventTrigger::OnTriggerExit(engine::Collider& other) {
  if (enabled() && IsInLayerMask(other.sceneObject(), triggerLayers)) triggerExitEvent.Invoke();
}

}  // namespace game
