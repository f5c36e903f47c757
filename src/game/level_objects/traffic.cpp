#include "game/level_objects/traffic.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<RoadPoint> roadPointRegistration("RoadPoint");
engine::Registration<AICar> carRegistration("AICar");
engine::Registration<WheelFollow> wheelRegistration("WheelFollow");

}  // namespace

engine::Quat RotateTowards(engine::Quat from, engine::Quat to, float maxDegrees) {
  float dot = std::min(std::fabs(glm::dot(from, to)), 1.0f);
  float angle = glm::degrees(2 * std::acos(dot));
  if (angle <= maxDegrees || angle <= 0) return to;
  return glm::slerp(from, dot == glm::dot(from, to) ? to : -to, maxDegrees / angle);
}

void RoadPoint::Describe(engine::Type<RoadPoint>& type) {
  type.Base<engine::Component>().Field("next", &RoadPoint::next).Operation("LoadCar", &RoadPoint::LoadCar);
}

void RoadPoint::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  world().Destroy(&sceneObject());
}

void RoadPoint::OnTriggerEnter(engine::Collider& other) {
  if (next) return;
  RoadPoint* joined = other.GetComponent<RoadPoint>();
  if (!joined || joined == this) return;
  next = joined->next;
  world().Destroy(&joined->sceneObject());
}

void AICar::Describe(engine::Type<AICar>& type) {
  type.Base<engine::Component>()
      .Field("point", &AICar::point)
      .Field("oldRotation", &AICar::oldRotation)
      .Field("saveangle", &AICar::saveangle);
}

void AICar::OnFrame() {
  RoadPoint* target = point.Get();
  if (!target) return;
  engine::Transform& car = transform();
  // The heading of a look at the point, taken about the vertical alone: the car stays on its wheels.
  saveangle = car.eulerAngles();
  const engine::Vec3 to = target->transform().position() - car.position();
  const float yaw = to.x == 0 && to.z == 0 ? saveangle.y : glm::degrees(std::atan2(to.x, to.z));
  oldRotation = engine::Vec3(0, yaw, 0);
  // A car on a body is turned by the body's own spin each step (below): its drawn pose trails the simulation, and a
  // pose written back would set the car back by up to a step each frame.
  if (!GetComponent<engine::RigidBody>()) {
    car.SetRotation(
        RotateTowards(car.rotation(), engine::EulerToQuat(oldRotation), kTurnRate * world().time().deltaTime()));
  }
  if (glm::distance(car.position(), target->transform().position()) < kReachDistance) point = target->next;
}

void AICar::OnPhysicsStep() {
  engine::RigidBody* body = GetComponent<engine::RigidBody>();
  if (!body) return;
  const engine::Quat heading = body->rotation();
  const float step = world().time().fixedDeltaTime();
  float spin = 0;  // degrees a second about the vertical
  if (point) {
    const float now = engine::QuatToEuler(heading).y;
    const float turn = std::remainder(oldRotation.y - now, 360.0f);
    spin = std::clamp(turn / step, -kTurnRate, kTurnRate);
  }
  body->SetAngularVelocity(engine::Vec3(0, glm::radians(spin), 0));
  body->SetVelocity(heading * engine::Vec3(0, 0, 1) * kSpeed);
  body->AddForce(-(heading * engine::Vec3(0, 1, 0)) * kDownForce);
}

void WheelFollow::Describe(engine::Type<WheelFollow>& type) {
  type.Base<engine::Component>()
      .Field("wheel", &WheelFollow::wheel)
      .Field("pos", &WheelFollow::pos)
      .Field("rot", &WheelFollow::rot);
}

void WheelFollow::OnFrame() {
  const engine::WheelCollider* source = wheel.Get();
  if (!source) return;
  source->GetWorldPose(pos, rot);
  transform().SetPositionAndRotation(pos, rot);
}

}  // namespace game
