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

/// One end of a joint's range: the angle, how much of the speed it gives back, and how near it starts to act.
struct SoftJointLimit {
  static void Describe(Type<SoftJointLimit>& type);
  bool operator==(const SoftJointLimit&) const = default;

  float limit = 0;            ///< degrees
  float bounciness = 0;       ///< 0 to 1
  float contactDistance = 0;  ///< degrees before the limit at which it starts to hold; 0 lets the library choose
};

/// A ball joint for limbs: turns about `axis` (the twist) between two limits, and swings away from it within a cone.
/// Changing `connectedBody` joins the new body in the pose both have then.
class CharacterJoint : public Joint {
 public:
  static void Describe(Type<CharacterJoint>& type);
  Vec3 axis{1, 0, 0};       ///< the twist axis, in the body's own frame
  Vec3 swingAxis{0, 1, 0};  ///< in the body's own frame; the first swing is about it
  SoftJointLimit lowTwistLimit{-20, 0, 0};
  SoftJointLimit highTwistLimit{70, 0, 0};
  SoftJointLimit swing1Limit{40, 0, 0};  ///< about `swingAxis`, either way
  SoftJointLimit swing2Limit{40, 0, 0};  ///< about the third axis, either way
  /// The twist now, in degrees, from the pose at which the joint was made.
  float twistAngle() const;
};

/// Holds the two bodies in the pose they had when it was made.
class FixedJoint : public Joint {
 public:
  static void Describe(Type<FixedJoint>& type);
};

}  // namespace engine
