/*
 * Decides when a truck stands properly in a bay and lets the bay react once. Two StopCube triggers
 * time how long a tagged collider has stayed in them and remember whose body entered. IsParked
 * combines both timers with the truck's sideways offset and heading, without changing anything.
 * The frame steps of the derived points poll it while isActive is set and clear that flag on
 * success, so a point has to be activated again before it can react again.
 */
#include "game/cargo/parking_points.h"

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cargo/conveyor.h"
#include "game/level/car_park_game_rule.h"

namespace game {

namespace {
engine::Registration<StopCube> stopCubeRegistration("StopCube");
engine::Registration<ParkingPointBase> baseRegistration("ParkingPointBase");
engine::Registration<TrueParkingPoint> trueRegistration("TrueParkingPoint");
engine::Registration<FinalParkingPoint> finalRegistration("FinalParkingPoint");
engine::Registration<ParkingPoint> pointRegistration("ParkingPoint");

// Must match the tag in the scenes letter for letter, or the cubes never start timing.
constexpr const char* kParkingTag = "TriggerPatking";
}  // namespace

// --- StopCube ---

void StopCube::Describe(engine::Type<StopCube>& type) {
  type.Base<engine::Component>().Field("time", &StopCube::time).Field("hitObject", &StopCube::hitObject);
}

void StopCube::OnTriggerEnter(engine::Collider& other) {
  if (!other.sceneObject().CompareTag(kParkingTag)) return;
  engine::RigidBody* body = other.attachedRigidBody();
  // A collider without a rigid body clears the reference, and IsParked then fails for want of a
  // heading to compare.
  hitObject = body ? &body->sceneObject() : nullptr;
}

void StopCube::OnTriggerStay(engine::Collider& other) {
  // Stay events come with the physics steps, hence the fixed step time.
  if (other.sceneObject().CompareTag(kParkingTag)) time += world().time().fixedDeltaTime();
}

void StopCube::OnTriggerExit(engine::Collider& other) {
  // Leaving restarts the wait from zero. hitObject is kept, but IsParked tests the timers before
  // it reads that.
  if (other.sceneObject().CompareTag(kParkingTag)) time = 0;
}

// --- ParkingPointBase ---

void ParkingPointBase::Describe(engine::Type<ParkingPointBase>& type) {
  type.Base<engine::Component>()
      .Field("isActive", &ParkingPointBase::isActive)
      .Field("isShowCube", &ParkingPointBase::isShowCube)
      .Field("cube01", &ParkingPointBase::cube01)
      .Field("cube02", &ParkingPointBase::cube02)
      .Field("stopTime", &ParkingPointBase::stopTime)
      .Field("offset_x", &ParkingPointBase::offset_x)
      .Field("mTransform", &ParkingPointBase::mTransform);
}

void ParkingPointBase::OnCreate() { mTransform = &transform(); }

// Hides the cubes on the first enabling only; changing isShowCube later has no effect here. Just
// the renderers are disabled, so the triggers go on timing.
void ParkingPointBase::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  if (isShowCube) return;
  for (const StopCube* cube : {cube01.Get(), cube02.Get()}) {
    if (!cube) continue;
    for (engine::MeshRenderer* renderer : cube->sceneObject().GetComponents<engine::MeshRenderer>()) {
      renderer->SetEnabled(false);
    }
  }
}

bool ParkingPointBase::IsParked() const {
  const StopCube* first = cube01.Get();
  const StopCube* second = cube02.Get();
  // Both timers must be strictly above stopTime.
  if (!first || !second || !(first->time > stopTime) || !(second->time > stopTime)) return false;
  const CarParkGameRule* referee = CarParkGameRule::single.Get();
  const engine::WheelVehicle* truck = referee ? referee->userCar.Get() : nullptr;
  if (!truck) return false;
  // The bay's centre seen from the truck: x is the sideways error. With offset_x 0.5, a centre 0.3
  // to one side passes, however far ahead it lies; the cubes cover the lengthwise fit.
  const engine::Vec3 local = truck->transform().InverseTransformPoint(transform().position());
  if (!(std::abs(local.x) < offset_x)) return false;
  const engine::SceneObject* hit = second->hitObject.Get();
  if (!hit) return false;
  const float d = std::abs(transform().eulerAngles().y - hit->transform().eulerAngles().y);
  // Yaw wraps at 360: headings of 350 and 5 differ by 345 here but by 15 in truth, so values above
  // 340 pass as well. A truck parked back to front, near 180, is refused.
  return d < 20 || d > 340;
}

// --- The three points ---

void TrueParkingPoint::Describe(engine::Type<TrueParkingPoint>& type) { type.Base<ParkingPointBase>(); }

void TrueParkingPoint::OnFrame() {
  if (!isActive || !IsParked()) return;
  // Cleared before the conveyor starts, so StartTransmit runs once per activation; the point is
  // used up even when there is no conveyor.
  isActive = false;
  if (TransmissionControl* conveyor = TransmissionControl::GetInstance()) conveyor->StartTransmit();
}

void FinalParkingPoint::Describe(engine::Type<FinalParkingPoint>& type) { type.Base<ParkingPointBase>(); }

void FinalParkingPoint::OnFrame() {
  // Nothing is called here; the cleared flag is itself the sign that the truck has parked.
  if (isActive && IsParked()) isActive = false;
}

void ParkingPoint::Describe(engine::Type<ParkingPoint>& type) { type.Base<ParkingPointBase>(); }

}  // namespace game
