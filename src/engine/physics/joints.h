#pragma once
// Joints tie a body to another (`connectedBody`) or, with none, to the world. The two bodies joined do not collide.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
namespace internal {
struct JointState;
class PhysicsImpl;
}  // namespace internal

class Joint : public Component {
 public:
  static void Describe(Type<Joint>& type);
  Ref<RigidBody> connectedBody;
  Vec3 anchor{0, 0, 0};  ///< in the body's own frame

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class internal::PhysicsImpl;
  internal::JointState* state_ = nullptr;
};

/// Turns about one axis through the anchor.
class HingeJoint : public Joint {
 public:
  static void Describe(Type<HingeJoint>& type);
  Vec3 axis{1, 0, 0};  ///< in the body's own frame
  bool useLimits = false;
  float minAngle = -45;  ///< degrees
  float maxAngle = 45;
  bool useMotor = false;
  float motorSpeed = 0;     ///< degrees per second
  float motorForce = 1000;  ///< the most torque the motor gives, newton metres
  /// The angle now, in degrees, from the pose at which the joint was made.
  float angle() const;
};

/// Holds the two bodies in the pose they had when it was made.
class FixedJoint : public Joint {
 public:
  static void Describe(Type<FixedJoint>& type);
};

}  // namespace engine
