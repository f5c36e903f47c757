// The wheels: a spring and damper on a ray, and tyre grip solved as a small set of impulses.
//
// The known traps of a ray-cast vehicle and their cures here: the spring's push has no cap, so a heavy machine sits
// as lightly as a small one (the load of each wheel is found from where it stands under the centre of mass); the
// brake is a bounded impulse that stops the tyre sliding, which throttle cannot cancel; every tyre loses a little
// to rolling, so a coasting machine slows down; gravity is applied here, before the tyre grip, so that a braked
// machine on a slope is held exactly and sleeps instead of creeping; rays skip the machine's own parts, its cargo
// layer (through the mask) and triggers; the grip of each tyre is limited by its load and its friction curve, so
// that it slides and tips as its load says.

#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/internal/physics_impl.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Registration<WheelFrictionCurve> curveRegistration("WheelFrictionCurve");
Registration<JointSpring> springRegistration("JointSpring");
Registration<WheelCollider> wheelRegistration("WheelCollider");
constexpr float kPi = 3.14159265f;
/// Grip of a ground is its friction over that of the default material.
constexpr float kDefaultFriction = 0.6f;
}  // namespace

void WheelFrictionCurve::Describe(Type<WheelFrictionCurve>& type) {
  type.Field("extremumSlip", &WheelFrictionCurve::extremumSlip)
      .Field("extremumValue", &WheelFrictionCurve::extremumValue)
      .Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip)
      .Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue)
      .Field("stiffness", &WheelFrictionCurve::stiffness);
}

float WheelFrictionCurve::Evaluate(float slip) const {
  slip = std::fabs(slip);
  float value = asymptoteValue;
  if (slip <= extremumSlip) {
    value = extremumValue;
  } else if (slip < asymptoteSlip && asymptoteSlip > extremumSlip) {
    float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
    value = extremumValue + (asymptoteValue - extremumValue) * t;
  }
  return std::max(0.0f, value * stiffness);
}

void JointSpring::Describe(Type<JointSpring>& type) {
  type.Field("spring", &JointSpring::spring)
      .Field("damper", &JointSpring::damper)
      .Field("targetPosition", &JointSpring::targetPosition);
}

void WheelCollider::Describe(Type<WheelCollider>& type) {
  type.Base<Component>()
      .Field("center", &WheelCollider::center)
      .Field("radius", &WheelCollider::radius)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance)
      .Field("suspensionSpring", &WheelCollider::suspensionSpring)
      .Field("forwardFriction", &WheelCollider::forwardFriction)
      .Field("sidewaysFriction", &WheelCollider::sidewaysFriction)
      .Field("mass", &WheelCollider::mass)
      .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
      .Field("rollingResistance", &WheelCollider::rollingResistance)
      .Field("layerMask", &WheelCollider::layerMask)
      .Field("motorTorque", &WheelCollider::motorTorque)
      .Field("brakeTorque", &WheelCollider::brakeTorque)
      .Field("steerAngle", &WheelCollider::steerAngle)
      .Operation("isGrounded", &WheelCollider::isGrounded)
      .Operation("rpm", &WheelCollider::rpm);
}

void WheelCollider::OnEnable() {
  Physics::Of(world()).impl().AddWheel(*this);
  registered_ = true;
}

void WheelCollider::OnDisable() {
  if (Physics* physics = Physics::Find(world()); physics && registered_) physics->impl().RemoveWheel(*this);
  registered_ = false;
  grounded_ = false;
}

RigidBody* WheelCollider::attachedRigidBody() const { return body_.Get(); }

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
  const Transform& own = transform();
  position = own.TransformPoint(center) - own.up() * extension_;
  rotation = own.rotation() * glm::angleAxis(glm::radians(steerAngle), Vec3(0, 1, 0)) *
             glm::angleAxis(glm::radians(rollDegrees_), Vec3(1, 0, 0));
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

float WheelCollider::compression() const {
  return suspensionDistance > 0 ? std::clamp(1 - extension_ / suspensionDistance, 0.0f, 1.0f) : 0.0f;
}

namespace internal {

namespace {

glm::mat3 ToMat(const btMatrix3x3& m) {
  glm::mat3 result;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) result[column][row] = static_cast<float>(m[row][column]);
  }
  return result;
}

/// What one grounded wheel needs through the solve.
struct Contact {
  WheelCollider* wheel = nullptr;
  Vec3 arm{0};      // from the centre of mass to where grip pushes
  Vec3 forward{0};  // along the ground
  Vec3 side{0};
  Vec3 groundVelocity{0};
  float forwardMass = 0, sideMass = 0;  // inverse effective masses
  float drive = 0;                      // impulse
  float brake = 0;                      // largest braking impulse
  float forwardLimit = 0, sideLimit = 0;
  float forwardImpulse = 0, sideImpulse = 0;
  float suspensionImpulse = 0;
  Vec3 up{0};
  Vec3 point{0};
  RigidBody* groundBody = nullptr;
};

/// How much of the machine each wheel carries: the least-uneven shares that balance about the centre of mass.
std::vector<float> SprungMasses(const std::vector<Vec3>& mounts, float mass) {
  size_t n = mounts.size();
  std::vector<float> shares(n, mass / static_cast<float>(std::max<size_t>(n, 1)));
  if (n < 3) return shares;
  glm::mat3 a(0);
  for (Vec3 p : mounts) {
    float row[3] = {1, p.x, p.z};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[j][i] += row[i] * row[j];
    }
  }
  if (std::fabs(glm::determinant(a)) < 1e-4f) return shares;
  Vec3 lambda = glm::inverse(a) * Vec3(mass, 0, 0);
  float total = 0;
  for (size_t i = 0; i < n; ++i) {
    shares[i] = std::max(0.0f, lambda.x + lambda.y * mounts[i].x + lambda.z * mounts[i].z);
    total += shares[i];
  }
  if (total <= 0) return std::vector<float>(n, mass / static_cast<float>(n));
  for (float& share : shares) share *= mass / total;
  return shares;
}

}  // namespace

struct WheelSolver {
  static void Step(PhysicsImpl& physics, float dt) {
    std::vector<std::pair<BodyState*, std::vector<WheelCollider*>>> groups;
    for (WheelCollider* wheel : physics.wheels) {
      RigidBody* body = wheel->body_.Get();
      BodyState* state = body ? StateOf(*body) : nullptr;
      if (!wheel->isActiveAndEnabled() || !state || !state->rigid || !state->inWorld) {
        wheel->grounded_ = false;
        continue;
      }
      auto group = std::ranges::find_if(groups, [state](const auto& one) { return one.first == state; });
      if (group == groups.end()) {
        groups.push_back({state, {}});
        group = groups.end() - 1;
      }
      group->second.push_back(wheel);
    }
    for (auto& [body, wheels] : groups) StepBody(physics, *body, wheels, dt);
  }

  static void StepBody(PhysicsImpl& physics, BodyState& body, const std::vector<WheelCollider*>& wheels, float dt) {
    btRigidBody& rigid = *body.rigid;
    bool push = !body.kinematic;
    if (push && !rigid.isActive()) {
      // A parked machine sleeps until a wheel is driven, released or steered.
      bool wake = std::ranges::any_of(wheels, [](const WheelCollider* wheel) {
        return wheel->motorTorque != 0 || wheel->brakeTorque < wheel->lastBrake_ ||
               wheel->steerAngle != wheel->lastSteer_;
      });
      for (WheelCollider* wheel : wheels) wheel->lastBrake_ = wheel->brakeTorque, wheel->lastSteer_ = wheel->steerAngle;
      if (!wake) return;
      rigid.activate(true);
    }
    const btTransform& pose = rigid.getWorldTransform();
    Quat rotation = glm::normalize(FromBt(pose.getRotation()));
    Vec3 com = FromBt(pose.getOrigin());
    Vec3 origin = com - rotation * body.com;
    const Transform& bodyTransform = body.body->transform();
    Quat toBody = glm::inverse(bodyTransform.rotation());
    float invMass = static_cast<float>(rigid.getInvMass());
    glm::mat3 invInertia = ToMat(rigid.getInvInertiaTensorWorld());
    Vec3 linearFactor = FromBt(rigid.getLinearFactor());
    Vec3 angularFactor = FromBt(rigid.getAngularFactor());
    Vec3 velocity = FromBt(rigid.getLinearVelocity());
    Vec3 spin = FromBt(rigid.getAngularVelocity());
    // Every spring sees the body's motion from before any wheel pushed it this step, so that the order of the wheels
    // does not tilt the machine.
    const Vec3 startVelocity = velocity;
    const Vec3 startSpin = spin;
    auto apply = [&](Vec3 impulse, Vec3 arm) {
      velocity += impulse * invMass * linearFactor;
      spin += (invInertia * glm::cross(arm, impulse)) * angularFactor;
    };
    auto inverseMass = [&](Vec3 arm, Vec3 direction) {
      return invMass + glm::dot(direction, glm::cross(invInertia * glm::cross(arm, direction), arm));
    };

    std::vector<Vec3> mounts;
    std::vector<Quat> frames;
    for (WheelCollider* wheel : wheels) {
      const Transform& own = wheel->transform();
      mounts.push_back(toBody * (own.TransformPoint(wheel->center) - bodyTransform.position()));
      frames.push_back(glm::normalize(toBody * own.rotation()));
    }
    std::vector<Vec3> fromCentre;
    for (Vec3 mount : mounts) fromCentre.push_back(mount - body.com);
    std::vector<float> sprung = SprungMasses(fromCentre, body.body->mass);
    Vec3 gravity = physics.gravity;
    float g = glm::length(gravity);
    Vec3 down = g > 0 ? gravity / g : Vec3(0, -1, 0);
    const Transform& root = bodyTransform;

    std::vector<Contact> contacts;
    for (size_t i = 0; i < wheels.size(); ++i) {
      WheelCollider& wheel = *wheels[i];
      wheel.lastBrake_ = wheel.brakeTorque;
      wheel.lastSteer_ = wheel.steerAngle;
      float radius = std::max(0.01f, wheel.radius);
      float travel = std::max(0.0f, wheel.suspensionDistance);
      Quat frame = rotation * frames[i];
      Vec3 up = frame * Vec3(0, 1, 0);
      Vec3 mount = origin + rotation * mounts[i];
      std::function<bool(const ColliderState&)> skip = [&root](const ColliderState& state) {
        return state.collider->transform().IsChildOf(root);
      };
      std::vector<RaycastHit> hits = physics.RayHits(mount, mount - up * (travel + radius),
                                                     static_cast<uint32_t>(wheel.layerMask), false, skip, true);
      auto nearest = std::ranges::min_element(hits, {}, &RaycastHit::distance);
      if (nearest == hits.end()) {
        wheel.grounded_ = false;
        wheel.extension_ = travel;
        // In the air the wheel spins up under its motor and down under its brake.
        float inertia = std::max(0.01f, 0.5f * wheel.mass * radius * radius);
        float omega = wheel.rpm_ * 2 * kPi / 60;
        omega += wheel.motorTorque / inertia * dt;
        float brake = wheel.brakeTorque / inertia * dt + std::fabs(omega) * 0.5f * dt;
        omega = std::fabs(omega) <= brake ? 0 : omega - std::copysign(brake, omega);
        wheel.rpm_ = omega * 60 / (2 * kPi);
        wheel.rollDegrees_ = std::fmod(wheel.rollDegrees_ + wheel.rpm_ * 6 * dt + 360, 360.0f);
        continue;
      }
      const RaycastHit& hit = *nearest;
      float extension = std::clamp(hit.distance - radius, 0.0f, travel);
      float overshoot = std::max(0.0f, radius - hit.distance);
      wheel.extension_ = extension;
      wheel.grounded_ = true;
      Vec3 normal = hit.normal;
      Collider* ground = hit.collider.Get();
      RigidBody* groundBody = hit.rigidBody.Get();
      if (groundBody && groundBody->isKinematic == false && StateOf(*groundBody) == &body) groundBody = nullptr;

      Vec3 groundVelocity = groundBody ? groundBody->GetPointVelocity(hit.point) : Vec3(0);
      Vec3 pushPoint = hit.point + up * wheel.forceAppPointDistance;
      Vec3 arm = pushPoint - com;
      Vec3 relative = startVelocity + glm::cross(startSpin, arm) - groundVelocity;

      // The spring carries this wheel's share of the weight at its target, plus its stiffness about it.
      const JointSpring& spring = wheel.suspensionSpring;
      float compression = travel - extension;
      float target = std::clamp(spring.targetPosition, 0.0f, 1.0f) * travel;
      float compressionSpeed = -glm::dot(relative, up);
      float load = sprung[i] * g * std::max(0.0f, glm::dot(up, -down));
      float force = load + spring.spring * (compression - target) + spring.damper * compressionSpeed;
      force = std::max(0.0f, force);
      Contact contact;
      contact.wheel = &wheel;
      contact.up = up;
      contact.point = hit.point;
      contact.groundBody = groundBody;
      contact.suspensionImpulse = force * dt;
      if (push) {
        apply(up * contact.suspensionImpulse, arm);
        if (overshoot > 0) {
          // Fully compressed: the wheel stops the body moving further down, as a bump stop does, and lifts it out of
          // the ground over a few steps. A stiff push instead would throw a heavy machine set down into a slope.
          float wanted = std::min(0.2f * overshoot / dt, 1.0f);
          float approach = glm::dot(velocity + glm::cross(spin, arm) - groundVelocity, up);
          if (approach < wanted) apply(up * ((wanted - approach) / inverseMass(arm, up)), arm);
        }
      }

      Vec3 heading = frame * glm::angleAxis(glm::radians(wheel.steerAngle), Vec3(0, 1, 0)) * Vec3(0, 0, 1);
      Vec3 forward = heading - normal * glm::dot(heading, normal);
      if (glm::length(forward) < 1e-4f) forward = glm::cross(frame * Vec3(1, 0, 0), normal);
      forward = glm::normalize(forward);
      contact.forward = forward;
      contact.side = glm::normalize(glm::cross(normal, forward));
      contact.arm = arm;
      contact.groundVelocity = groundVelocity;
      contact.forwardMass = inverseMass(arm, contact.forward);
      contact.sideMass = inverseMass(arm, contact.side);
      float grip = (ground ? ground->material.friction : kDefaultFriction) / kDefaultFriction;
      contact.forwardLimit = wheel.forwardFriction.Evaluate(wheel.hit_.forwardSlip) * force * dt * grip;
      contact.sideLimit = wheel.sidewaysFriction.Evaluate(wheel.hit_.sidewaysSlip) * force * dt * grip;
      contact.drive = std::clamp(wheel.motorTorque / radius * dt, -contact.forwardLimit, contact.forwardLimit);
      contact.brake = (std::max(0.0f, wheel.brakeTorque) / radius + wheel.rollingResistance * force) * dt;
      wheel.hit_.point = hit.point;
      wheel.hit_.normal = normal;
      wheel.hit_.forwardDir = contact.forward;
      wheel.hit_.sidewaysDir = contact.side;
      wheel.hit_.force = force;
      wheel.hit_.collider = hit.collider;
      contacts.push_back(contact);
    }

    if (push) {
      // Gravity after the springs, whose dampers must see the body's own motion, and before the tyres, which then
      // hold a braked machine on a slope exactly.
      if (body.body->useGravity) velocity += gravity * dt * linearFactor;
      for (Contact& contact : contacts) apply(contact.forward * contact.drive, contact.arm);
      // The tyres share one body, so their impulses are solved together a few rounds, each within its limits.
      for (int round = 0; round < 8; ++round) {
        for (Contact& contact : contacts) {
          Vec3 relative = velocity + glm::cross(spin, contact.arm) - contact.groundVelocity;
          float along = glm::dot(relative, contact.forward);
          float next = std::clamp(contact.forwardImpulse - along / contact.forwardMass, -contact.brake, contact.brake);
          next = std::clamp(next, -contact.forwardLimit - contact.drive, contact.forwardLimit - contact.drive);
          apply(contact.forward * (next - contact.forwardImpulse), contact.arm);
          contact.forwardImpulse = next;

          relative = velocity + glm::cross(spin, contact.arm) - contact.groundVelocity;
          float across = glm::dot(relative, contact.side);
          float used = contact.forwardLimit > 0 ? (contact.drive + contact.forwardImpulse) / contact.forwardLimit : 1;
          float limit = contact.sideLimit * std::sqrt(std::max(0.0f, 1 - used * used));
          float sideways = std::clamp(contact.sideImpulse - across / contact.sideMass, -limit, limit);
          apply(contact.side * (sideways - contact.sideImpulse), contact.arm);
          contact.sideImpulse = sideways;
        }
      }
      rigid.setLinearVelocity(ToBt(velocity));
      rigid.setAngularVelocity(ToBt(spin));
    }

    for (Contact& contact : contacts) {
      WheelCollider& wheel = *contact.wheel;
      Vec3 relative = velocity + glm::cross(spin, contact.arm) - contact.groundVelocity;
      float along = glm::dot(relative, contact.forward);
      float total = contact.drive + contact.forwardImpulse;
      bool locked = contact.brake > 0 && std::fabs(total) >= contact.forwardLimit * 0.999f &&
                    std::fabs(along) > 0.05f && contact.forwardImpulse * along < 0;
      bool spinning = std::fabs(wheel.motorTorque / std::max(0.01f, wheel.radius) * dt) > contact.forwardLimit * 1.01f;
      wheel.hit_.forwardSlip = locked ? along : spinning ? std::copysign(1.0f, wheel.motorTorque) : 0.0f;
      wheel.hit_.sidewaysSlip = glm::dot(relative, contact.side);
      float roll = locked ? 0 : along / std::max(0.01f, wheel.radius);
      if (spinning) roll += std::copysign(2.0f, wheel.motorTorque) / std::max(0.01f, wheel.radius);
      wheel.rpm_ = roll * 60 / (2 * kPi);
      wheel.rollDegrees_ = std::fmod(wheel.rollDegrees_ + wheel.rpm_ * 6 * dt + 360, 360.0f);
      // The ground, when it is a body that moves, takes the opposite push.
      if (push && contact.groundBody && !contact.groundBody->isKinematic) {
        Vec3 impulse =
            contact.up * contact.suspensionImpulse + contact.forward * total + contact.side * contact.sideImpulse;
        contact.groundBody->AddForceAtPosition(-impulse, contact.point, ForceMode::Impulse);
      }
    }
  }
};

void WheelStep(PhysicsImpl& physics, float dt) { WheelSolver::Step(physics, dt); }

}  // namespace internal
}  // namespace engine
