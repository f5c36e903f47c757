/*
 * Turns throttle, steering and handbrake inputs into wheel torques, brake torques and steering
 * angles on every physics step, and moves the visible wheels on every frame. A step runs in a
 * fixed order: the player's axes go into the same input fields that a script would write, those
 * fields become forces shared out among the wheels, and then sliding tyres extend their marks. The
 * steering geometry comes from where the wheel colliders sit, so moving a wheel changes both its
 * angle and the reported turning radius. The braking state set during a step is what the frame's
 * lamp effects read later.
 */
#include "engine/vehicle/wheel_vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/input/input_axes.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/reflect/type.h"
#include "engine/render/lights.h"
#include "engine/render/particles.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/skid_marks.h"

namespace engine {

namespace {
Registration<VehicleWheel> wheelRegistration("VehicleWheel");
Registration<WheelVehicle> vehicleRegistration("WheelVehicle");

// Within one step of the goal it returns the goal itself, so the value lands exactly and does not
// swing around it. From 0.2 towards 1 by 0.05 it gives 0.25.
float MoveTowards(float value, float goal, float step) {
  if (std::fabs(goal - value) <= step) return goal;
  return value + std::copysign(step, goal - value);
}

/// Below this speed, in metres per second, a vehicle with no throttle counts as stopped and is held.
constexpr float kHoldSpeed = 0.3f;
}  // namespace

void VehicleWheel::Describe(Type<VehicleWheel>& type) {
  type.Field("collider", &VehicleWheel::collider)
      .Field("model", &VehicleWheel::model)
      .Field("steer", &VehicleWheel::steer)
      .Field("drive", &VehicleWheel::drive);
}

// The speed goes through its getter and setter because no field holds it: it is worked out from
// the rigid body's velocity.
void WheelVehicle::Describe(Type<WheelVehicle>& type) {
  type.Base<Component>()
      .Field("canControl", &WheelVehicle::canControl)
      .Field("controlByOther", &WheelVehicle::controlByOther)
      .Field("motorInput", &WheelVehicle::motorInput)
      .Field("steerInput", &WheelVehicle::steerInput)
      .Field("mobileHandbrake", &WheelVehicle::mobileHandbrake)
      .Field("steerAngle", &WheelVehicle::steerAngle)
      .Field("maxspeed", &WheelVehicle::maxspeed)
      .Field("keepEmitNormalExhaust", &WheelVehicle::keepEmitNormalExhaust)
      .Property("speed", &WheelVehicle::speed, &WheelVehicle::SetSpeed)
      .NotSaved()
      .NotCopied()
      .Field("wheels", &WheelVehicle::wheels)
      .Field("skidMarks", &WheelVehicle::skidMarks)
      .Field("acceleration", &WheelVehicle::acceleration)
      .Field("brakeDeceleration", &WheelVehicle::brakeDeceleration)
      .Field("engineBraking", &WheelVehicle::engineBraking)
      .Field("reverseSpeedRatio", &WheelVehicle::reverseSpeedRatio)
      .Field("steerSpeed", &WheelVehicle::steerSpeed)
      .Field("steerReturnSpeed", &WheelVehicle::steerReturnSpeed)
      .Field("highSpeedSteer", &WheelVehicle::highSpeedSteer)
      .Field("skidSlip", &WheelVehicle::skidSlip)
      .Field("exhausts", &WheelVehicle::exhausts)
      .Field("exhaustIdleRate", &WheelVehicle::exhaustIdleRate)
      .Field("engineIdle", &WheelVehicle::engineIdle)
      .Field("engineLoad", &WheelVehicle::engineLoad)
      .Field("brakeLamps", &WheelVehicle::brakeLamps)
      .Operation("engineRunning", &WheelVehicle::engineRunning)
      .Operation("forwardSpeed", &WheelVehicle::forwardSpeed)
      .Operation("wheelbase", &WheelVehicle::wheelbase)
      .Operation("minTurnRadiu", &WheelVehicle::minTurnRadiu);
}

RigidBody* WheelVehicle::rigidBody() const { return GetComponent<RigidBody>(); }

// The factor of 3 is shared with SetSpeed, ApplyInputs and UpdateEffects, which divide by it, so
// all of them must change together. At 10 metres per second this gives 30.
float WheelVehicle::speed() const {
  RigidBody* body = rigidBody();
  return body ? 3 * glm::length(body->velocity()) : 0;
}

// Scaling keeps the direction of travel: writing 30 to a body moving at 5 metres per second
// doubles its velocity to 10. A body at rest has no direction to scale, so a value other than 0
// leaves it still. Only 0 also clears the spin.
void WheelVehicle::SetSpeed(float value) {
  RigidBody* body = rigidBody();
  if (!body) return;
  Vec3 velocity = body->velocity();
  float now = glm::length(velocity);
  if (value == 0) {
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
  } else if (now > 0) {
    body->SetVelocity(velocity * (value / 3 / now));
  }
}

float WheelVehicle::forwardSpeed() const {
  RigidBody* body = rigidBody();
  return body ? glm::dot(body->velocity(), transform().forward()) : 0;
}

namespace {

// Both means hold only while `valid` is true, which takes at least one steering wheel and one
// fixed wheel with colliders.
struct Axles {
  float steering = 0;  // mean z of the steering wheels, in the vehicle's frame
  float fixed = 0;
  bool valid = false;
};

Axles FindAxles(const WheelVehicle& vehicle) {
  float steerSum = 0, fixedSum = 0;
  int steerCount = 0, fixedCount = 0;
  for (const VehicleWheel& wheel : vehicle.wheels) {
    WheelCollider* collider = wheel.collider.Get();
    if (!collider) continue;
    // The collider's centre goes through world space into the vehicle's frame, so it does not
    // matter how deep in the hierarchy the collider sits.
    float z = vehicle.transform().InverseTransformPoint(collider->transform().TransformPoint(collider->center)).z;
    if (wheel.steer) {
      steerSum += z, ++steerCount;
    } else {
      fixedSum += z, ++fixedCount;
    }
  }
  Axles axles;
  // With one kind of wheel missing there is no distance to measure, and its mean would divide by
  // zero.
  if (steerCount == 0 || fixedCount == 0) return axles;
  axles.steering = steerSum / static_cast<float>(steerCount);
  axles.fixed = fixedSum / static_cast<float>(fixedCount);
  axles.valid = true;
  return axles;
}

}  // namespace

float WheelVehicle::wheelbase() const {
  Axles axles = FindAxles(*this);
  return axles.valid ? std::fabs(axles.steering - axles.fixed) : 0;
}

// The turning centre lies on the line of the fixed axles, so the radius is the hypotenuse of a
// right triangle whose side opposite the steering angle is the wheelbase. A wheelbase of 3 m at 30
// degrees gives 3 / 0.5 = 6 m.
float WheelVehicle::minTurnRadiu() const {
  float sine = std::sin(glm::radians(std::fabs(steerAngle)));
  if (sine < 1e-4f) return 0;
  return wheelbase() / sine;
}

// A missing body is only reported. The vehicle goes on running, with its speeds read as 0 and
// ApplyInputs returning early.
void WheelVehicle::OnStart() {
  if (!rigidBody()) LogError("{}: a wheeled vehicle needs a rigid body on its object", Component::Describe());
}

void WheelVehicle::OnPhysicsStep() {
  float dt = world().time().fixedDeltaTime();
  // Cleared before the player is read, so a handbrake held when a script takes over does not stay
  // pulled.
  playerHandbrake_ = false;
  if (!controlByOther) ReadPlayer(dt);
  ApplyInputs();
  LayMarks();
}

// Without control the wanted inputs are zero: the throttle drops at once while the steering eases
// back to the middle. Both input fields are overwritten here, so values written by a script last
// only while `controlByOther` is true.
void WheelVehicle::ReadPlayer(float dt) {
  float throttle = 0, steer = 0;
  bool handbrake = false;
  if (canControl) {
    InputAxes& axes = InputAxes::Of(world());
    throttle = std::clamp(axes.GetValue("Vertical"), -1.0f, 1.0f);
    steer = std::clamp(axes.GetValue("Horizontal"), -1.0f, 1.0f);
    handbrake = axes.GetValue("Jump") != 0;
  }
  motorInput = throttle;
  // Less lock than now, or lock to the other side, counts as returning. Going from 0.5 to -1 with
  // a step of 0.02 s first moves by 4 * 0.02 = 0.08 to 0.42; past the middle the slower
  // `steerSpeed` takes over.
  bool returning = std::fabs(steer) < std::fabs(steerInput) || steer * steerInput < 0;
  steerInput = MoveTowards(steerInput, steer, (returning ? steerReturnSpeed : steerSpeed) * dt);
  playerHandbrake_ = handbrake;
}

void WheelVehicle::ApplyInputs() {
  RigidBody* body = rigidBody();
  if (!body) return;
  float mass = body->mass;
  float along = forwardSpeed();
  float top = std::max(0.0f, maxspeed / 3);
  float throttle = std::clamp(motorInput, -1.0f, 1.0f);

  // Counted first because the forces below are totals for the vehicle, divided later among the
  // wheels that have colliders.
  int driven = 0, all = 0;
  for (const VehicleWheel& wheel : wheels) {
    if (!wheel.collider) continue;
    ++all;
    if (wheel.drive) ++driven;
  }
  if (all == 0) return;
  float driveForce = 0;  // newtons over all driven wheels; the sign drives
  float brakeForce = 0;  // newtons over all wheels
  float coastForce = 0;  // newtons over the driven wheels
  float fullBrake = mass * brakeDeceleration;
  braking_ = false;
  // The handbrake is tested first, so it wins over any throttle.
  if (mobileHandbrake || playerHandbrake_) {
    brakeForce = fullBrake;
    braking_ = true;
  } else if (std::fabs(throttle) > 0.05f) {
    float direction = throttle > 0 ? 1.0f : -1.0f;
    // The margin of 0.5 metres per second lets the drive take over just before standstill, while a
    // slow roll the other way remains.
    if (along * direction < -0.5f) {
      brakeForce = fullBrake * std::fabs(throttle);  // moving the other way: stop first
      braking_ = true;
    } else {
      float limit = direction > 0 ? top : top * reverseSpeedRatio;
      // Full pull until close to the limit, then just enough to hold it.
      float room = (limit - along * direction) / (0.08f * limit + 0.3f);
      // With a limit of 16.67 metres per second the pull fades over the last 1.63: at 15.5 the
      // room is 1.17 / 1.63, so about 71% is left. The constant 0.3 keeps the divisor above zero
      // when the limit is 0.
      float share = std::clamp(room, 0.0f, 1.0f);
      driveForce = direction * std::fabs(throttle) * mass * acceleration * share;
      if (room < 0) coastForce = mass * engineBraking;
    }
  } else if (glm::length(body->velocity()) < kHoldSpeed) {
    // `braking_` stays false here, so holding a parked vehicle does not light the lamps.
    brakeForce = fullBrake;  // parked: held still, on a slope too
  } else {
    // Coasting slows the machine down even downhill: the engine holds back what the slope adds.
    Vec3 velocity = body->velocity();
    // Slower speeds were taken by the branch above, so the length divided by here is not zero.
    float downhill = glm::dot(Physics::Of(world()).gravity(), velocity / glm::length(velocity));
    // On a slope that adds 1 metre per second squared, the engine holds back 0.8 + 1 = 1.8, which
    // still slows the vehicle by 0.8. Uphill the slope's share is cut to 0, since gravity already
    // helps.
    coastForce = mass * (engineBraking + std::max(0.0f, downhill));
  }

  // The steering angle at the middle of the axle, narrowed with speed when the player steers.
  float lock = steerAngle * std::clamp(steerInput, -1.0f, 1.0f);
  if (!controlByOther && top > 0) {
    float fraction = std::clamp(std::fabs(along) / top, 0.0f, 1.0f);
    // At half the top speed, with `highSpeedSteer` at 0.4, the factor is 1 - 0.6 * 0.5 = 0.7, so
    // 35 degrees become 24.5.
    lock *= 1 - (1 - highSpeedSteer) * fraction;
  }
  Axles axles = FindAxles(*this);
  float base = axles.steering - axles.fixed;
  float tangent = std::tan(glm::radians(std::clamp(lock, -80.0f, 80.0f)));

  for (const VehicleWheel& wheel : wheels) {
    WheelCollider* collider = wheel.collider.Get();
    if (!collider) continue;
    float radius = std::max(0.01f, collider->radius);
    // Torque is force times radius, so wheels of different sizes push equally hard. Wheels that do
    // not drive are written 0, which clears whatever torque they had.
    collider->motorTorque = wheel.drive && driven > 0 ? driveForce / static_cast<float>(driven) * radius : 0;
    float brake = brakeForce / static_cast<float>(all);
    if (wheel.drive && driven > 0) brake += coastForce / static_cast<float>(driven);
    collider->brakeTorque = brake * radius;
    if (wheel.steer) {
      // Each steering wheel points at one turning centre on the line of the fixed axles.
      Vec3 local = transform().InverseTransformPoint(collider->transform().TransformPoint(collider->center));
      float arm = local.z - axles.fixed;
      float angle = lock;
      if (axles.valid && std::fabs(base) > 1e-3f && tangent != 0) {
        // Worked example with the steering axle 3 m ahead and a lock of 30 degrees: the tangent is
        // 0.577 and the centre lies 5.2 m to the right. The wheel at x = 0.8 gets atan(1.732 /
        // 2.538), about 34.3 degrees, and the one at x = -0.8 about 26.6, so the inner wheel turns
        // more sharply.
        float denominator = base - local.x * tangent;
        angle = glm::degrees(std::atan2(arm * tangent, denominator));
        if (denominator < 0) angle = std::copysign(89.0f, lock);
      }
      collider->steerAngle = angle;
    } else {
      collider->steerAngle = 0;
    }
  }
}

void WheelVehicle::LayMarks() {
  SkidMarks* marks = skidMarks.Get();
  for (VehicleWheel& wheel : wheels) {
    WheelCollider* collider = wheel.collider.Get();
    WheelHit hit;
    if (!marks || !collider || !collider->GetGroundHit(hit)) {
      // Forgetting the last mark ends the strip. Otherwise the next slide would be joined to this
      // one by a streak across ground where the tyre did not slide.
      wheel.lastMark = -1;
      continue;
    }
    float slip = std::max(std::fabs(hit.sidewaysSlip), std::fabs(hit.forwardSlip));
    if (slip < skidSlip) {
      wheel.lastMark = -1;
      continue;
    }
    // Marks start at 0.3 so that they show at once. With `skidSlip` at 1.2, a slip of 1.8 gives
    // 0.5 + 0.3 = 0.8, and 2.04 or more gives full intensity.
    float intensity = std::clamp((slip - skidSlip) / skidSlip + 0.3f, 0.0f, 1.0f);
    wheel.lastMark = marks->AddSkidMarkAt(hit.point, hit.sidewaysDir, hit.normal, intensity, wheel.lastMark);
  }
}

// The poses are read on each frame and written to the models in world space. A wheel without a
// model still drives; it just has nothing to move.
void WheelVehicle::OnFrame() {
  UpdateEffects(world().time().deltaTime());
  for (const VehicleWheel& wheel : wheels) {
    WheelCollider* collider = wheel.collider.Get();
    Transform* model = wheel.model.Get();
    if (!collider || !model) continue;
    Vec3 position;
    Quat rotation;
    collider->GetWorldPose(position, rotation);
    model->SetPositionAndRotation(position, rotation);
  }
}

}  // namespace engine
