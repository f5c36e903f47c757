#include "dev/autoplay_pilot.h"

#include <algorithm>
#include <cmath>

#include "dev/drive.h"
#include "engine/scene/transform.h"
#include "engine/vehicle/wheel_vehicle.h"

namespace dev {
using engine::Vec3;

namespace {

constexpr float kStuckSpeed = 0.3f;    // metres a second under which a pushed machine counts as stuck
constexpr float kStuckSeconds = 1.2f;  // how long before it backs out
constexpr float kEscapeSeconds = 1.6f;
constexpr float kSteerSlack = 0.06f;    // steering error the keys leave alone
constexpr float kFullLockDegrees = 30;  // heading error that asks for full lock
constexpr float kLookAhead = 6;         // metres ahead on the run-in that the wheel aims at

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Degrees from `facing` to `to` about the up axis, positive to the right (x right, z forward).
float SignedAngle(Vec3 facing, Vec3 to) {
  facing = Flat(facing);
  to = Flat(to);
  if (glm::length(facing) < 1e-5f || glm::length(to) < 1e-5f) return 0;
  float cross = facing.z * to.x - facing.x * to.z;
  float dot = facing.x * to.x + facing.z * to.z;
  return glm::degrees(std::atan2(cross, dot));
}

}  // namespace

float Pilot::Distance(const engine::WheelVehicle& vehicle, const PilotGoal& goal) {
  Vec3 lead = vehicle.transform().TransformPoint(goal.lead);
  return glm::length(Flat(goal.point - lead));
}

void Pilot::Hold(const char* key, bool down, bool& held) {
  if (down == held) return;
  held = down;
  driver_.KeyEvent(key, down);
}

void Pilot::Release() {
  Hold("Up", false, up_);
  Hold("Down", false, down_);
  Hold("Left", false, left_);
  Hold("Right", false, right_);
  Hold("Space", false, brake_);
}

void Pilot::Reset() {
  stuckFor_ = 0;
  escapeFor_ = 0;
  turningBack_ = false;
  runningIn_ = false;
}

// The keys move the steering towards full lock or back to straight; held or let go, they keep it near `wanted`.
void Pilot::Steer(float current, float wanted) {
  bool right = current < wanted - kSteerSlack;
  bool left = current > wanted + kSteerSlack;
  if (!right && !left) {
    // Near the wanted lock: hold the side it lies on, else the wheel runs back to straight.
    right = wanted > 0.5f && right_;
    left = wanted < -0.5f && left_;
  }
  Hold("Right", right, right_);
  Hold("Left", left, left_);
}

void Pilot::Throttle(int direction) {
  Hold("Space", false, brake_);
  Hold("Up", direction > 0, up_);
  Hold("Down", direction < 0, down_);
}

void Pilot::Stop(const engine::WheelVehicle& vehicle) {
  Hold("Up", false, up_);
  Hold("Down", false, down_);
  Hold("Space", std::fabs(vehicle.forwardSpeed()) > 0.05f, brake_);
  Steer(vehicle.steerInput, 0);
}

void Pilot::Drive(const engine::WheelVehicle& vehicle, const PilotGoal& goal, float dt) {
  const engine::Transform& body = vehicle.transform();
  float along = vehicle.forwardSpeed();

  if (escapeFor_ > 0) {
    escapeFor_ -= dt;
    Throttle(escapeBackwards_ ? -1 : 1);
    Steer(vehicle.steerInput, escapeSteer_);
    return;
  }

  Vec3 forward = Flat(body.forward());
  Vec3 lead = body.TransformPoint(goal.lead);
  Vec3 toGoal = Flat(goal.point - body.position());
  if (glm::length(Flat(goal.approach)) > 1e-3f) {
    // A straight run-in: first to its start, then along the line, aiming a little ahead on it, to a stop at its end.
    Vec3 line = glm::normalize(Flat(goal.approach));
    Vec3 from = Flat(body.position() - goal.point);
    float s = glm::dot(from, line);  // negative before the end
    float aside = glm::length(from - line * s);
    if (runningIn_ && (s > 1 || aside > 4)) runningIn_ = false;
    if (!runningIn_ && s < -goal.runIn * 0.6f && aside < 2 && std::fabs(SignedAngle(forward, line)) < 30) {
      runningIn_ = true;
    }
    PilotGoal leg = goal;
    leg.approach = {0, 0, 0};
    leg.lead = {0, 0, 0};
    if (!runningIn_) {
      leg.point = goal.point - line * goal.runIn;
      leg.stopWithin = 0;
      leg.speed = std::min(goal.speed, 5.0f);
      float d = glm::length(Flat(leg.point - body.position()));
      if (d < 3)
        runningIn_ = true;
      else
        return Drive(vehicle, leg, dt);
    }
    if (goal.through) {
      leg.point = goal.point + line * (std::max(s, 0.0f) + kLookAhead);
      return Drive(vehicle, leg, dt);
    }
    if (s >= -0.05f) {
      Stop(vehicle);
      stuckFor_ = 0;
      return;
    }
    leg.point = goal.point + line * std::min(0.0f, s + kLookAhead);
    leg.point.y = goal.point.y;
    leg.stopWithin = 0;
    leg.speed = std::min(goal.speed, 0.6f + 0.35f * -s);
    return Drive(vehicle, leg, dt);
  }
  float distance = glm::length(Flat(goal.point - lead));
  // With a lead point ahead of the body, a goal that the lead has passed lies behind it: back up to it.
  float leadAhead = glm::dot(Flat(goal.point - lead), forward);

  float error = SignedAngle(goal.backwards ? -forward : forward, toGoal);
  int direction = goal.backwards ? -1 : 1;
  float wanted = std::clamp(error / kFullLockDegrees, -1.0f, 1.0f);
  if (goal.backwards) wanted = -wanted;  // backing, the nose swings the other way

  // A point well behind and near: reverse with opposite lock to bring the nose round, then go on forwards.
  if (!goal.backwards) {
    if (std::fabs(error) > 110 && distance < 14) turningBack_ = true;
    if (turningBack_ && std::fabs(error) < 50) turningBack_ = false;
    if (turningBack_) {
      direction = -1;
      wanted = error > 0 ? -1.0f : 1.0f;
    }
  }

  float speed = goal.speed;
  if (goal.stopWithin > 0) {
    if (distance <= goal.stopWithin ||
        (glm::length(goal.lead) > 0 && leadAhead < 0 && distance < 2 * goal.stopWithin)) {
      Stop(vehicle);
      stuckFor_ = 0;
      return;
    }
    speed = std::min(speed, 0.8f + 0.5f * (distance - goal.stopWithin));
  }
  speed *= std::clamp(1 - std::fabs(error) / 120, 0.35f, 1.0f);
  if (turningBack_) speed = std::min(speed, 3.0f);

  int pedal = 0;
  float signedAlong = along * static_cast<float>(direction);
  if (signedAlong < speed - 0.3f)
    pedal = direction;
  else if (signedAlong > speed + 1.0f)
    pedal = -direction;
  Throttle(pedal);
  Steer(vehicle.steerInput, wanted);

  // Pushing without moving: back out (or pull out) with the wheel the other way, then try again.
  if (pedal == direction && std::fabs(along) < kStuckSpeed) {
    stuckFor_ += dt;
  } else {
    stuckFor_ = 0;
  }
  if (stuckFor_ > kStuckSeconds) {
    stuckFor_ = 0;
    escapeFor_ = kEscapeSeconds;
    escapeBackwards_ = direction > 0;
    escapeSteer_ = wanted > 0 ? -1.0f : 1.0f;
    turningBack_ = false;
  }
}

}  // namespace dev
