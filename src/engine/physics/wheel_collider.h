#pragma once
// A wheel on a spring: a ray from its mount down its object's -y finds the ground, a spring and damper hold the body
// up, and the tyre's grip drives, brakes and holds it sideways. It belongs to the nearest rigid body above it, which it
// pushes each step; it has no collider of its own. Wheels work alone (a side vehicle sets torques and angles itself)
// or under a vehicle controller.
//
// The mount is the wheel's centre with the spring fully compressed: its object's position plus `center`. The wheel
// hangs at most `suspensionDistance` below it, and rests at `targetPosition` of the way up, whatever the load.
// The ray skips the wheel's own machine (every collider below the body's object), triggers, and layers outside
// `layerMask`. While the brake holds, a wheel that is nearly still stays still, on a slope too.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class RigidBody;
namespace internal {
class PhysicsImpl;
struct WheelSolver;
}  // namespace internal

/// How a tyre's grip (a share of its load) follows its slip (the sliding speed at the contact, metres per second):
/// full grip `extremumValue` up to `extremumSlip`, falling to `asymptoteValue` at `asymptoteSlip` and beyond.
struct WheelFrictionCurve {
  static void Describe(Type<WheelFrictionCurve>& type);
  float extremumSlip = 0.4f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1;  ///< multiplies the whole curve
  bool operator==(const WheelFrictionCurve&) const = default;
  float Evaluate(float slip) const;
};

struct JointSpring {
  static void Describe(Type<JointSpring>& type);
  float spring = 35000;         ///< newtons per metre of compression away from the target
  float damper = 4500;          ///< newtons per metre a second of compression speed
  float targetPosition = 0.5f;  ///< 0 hangs fully out, 1 fully compressed
  bool operator==(const JointSpring&) const = default;
};

struct WheelHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  Vec3 forwardDir{0, 0, 1};   ///< the direction the tyre rolls, along the ground
  Vec3 sidewaysDir{1, 0, 0};  ///< to the wheel's right, along the ground
  float force = 0;            ///< the spring's push, newtons
  float forwardSlip = 0;      ///< metres per second the tyre slides along its rolling direction
  float sidewaysSlip = 0;     ///< the same across it
  Ref<Collider> collider;
};

class WheelCollider : public Component {
 public:
  static void Describe(Type<WheelCollider>& type);

  Vec3 center{0, 0, 0};
  float radius = 0.5f;
  float suspensionDistance = 0.3f;  ///< metres of travel
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};
  float mass = 20;  ///< kilograms; only its spin in the air uses it
  /// Height above the contact at which the tyre's grip pushes the body: at the wheel's radius, cornering leans the
  /// body less than at 0, the contact itself.
  float forceAppPointDistance = 0;
  /// The tyre's rolling loss as a share of its load, so that a coasting machine slows down.
  float rollingResistance = 0.015f;
  int layerMask = -1;  ///< layers the wheel stands on; all by default

  float motorTorque = 0;  ///< newton metres; positive drives forward
  float brakeTorque = 0;  ///< newton metres, 0 or more
  float steerAngle = 0;   ///< degrees about the object's up; positive steers right

  /// Where the wheel is drawn: at its centre on the spring, turned by the steering and its roll.
  void GetWorldPose(Vec3& position, Quat& rotation) const;
  bool isGrounded() const { return grounded_; }
  /// False in the air.
  bool GetGroundHit(WheelHit& hit) const;
  /// Turns a minute; positive rolls forward.
  float rpm() const { return rpm_; }
  /// How far the spring is pushed in, 0 (hanging out) to 1.
  float compression() const;
  RigidBody* attachedRigidBody() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class internal::PhysicsImpl;
  friend struct internal::WheelSolver;
  bool registered_ = false;
  bool grounded_ = false;
  WheelHit hit_;
  float extension_ = 0;  // metres below the mount
  float rpm_ = 0;
  float rollDegrees_ = 0;
  float lastBrake_ = 0;
  float lastSteer_ = 0;
  Ref<RigidBody> body_;
};

}  // namespace engine
