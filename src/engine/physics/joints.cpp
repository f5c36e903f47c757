/*
 * Describes the joint components' fields to the reflection system and ties each joint to the
 * physics of its world. Enabling a joint hands it to the physics service, which keeps a JointState
 * for it and builds the Bullet constraint on a later flush; disabling takes it away again. The
 * angle getters read that constraint through state_, so they answer 0 until it has been built.
 */
#include "engine/physics/joints.h"

#include "engine/physics/internal/physics_impl.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Registration<Joint> jointRegistration("Joint");
Registration<HingeJoint> hingeRegistration("HingeJoint");
Registration<FixedJoint> fixedRegistration("FixedJoint");
Registration<SoftJointLimit> softLimitRegistration("SoftJointLimit");
Registration<CharacterJoint> characterRegistration("CharacterJoint");
}  // namespace

void Joint::Describe(Type<Joint>& type) {
  type.Base<Component>().Field("connectedBody", &Joint::connectedBody).Field("anchor", &Joint::anchor);
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
  type.Base<Joint>()
      .Field("axis", &HingeJoint::axis)
      .Field("useLimits", &HingeJoint::useLimits)
      .Field("minAngle", &HingeJoint::minAngle)
      .Field("maxAngle", &HingeJoint::maxAngle)
      .Field("useMotor", &HingeJoint::useMotor)
      .Field("motorSpeed", &HingeJoint::motorSpeed)
      .Field("motorForce", &HingeJoint::motorForce);
}

void FixedJoint::Describe(Type<FixedJoint>& type) { type.Base<Joint>(); }

void SoftJointLimit::Describe(Type<SoftJointLimit>& type) {
  type.Field("limit", &SoftJointLimit::limit)
      .Field("bounciness", &SoftJointLimit::bounciness)
      .Field("contactDistance", &SoftJointLimit::contactDistance);
}

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
  type.Base<Joint>()
      .Field("axis", &CharacterJoint::axis)
      .Field("swingAxis", &CharacterJoint::swingAxis)
      .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
      .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
      .Field("swing1Limit", &CharacterJoint::swing1Limit)
      .Field("swing2Limit", &CharacterJoint::swing2Limit)
      .Operation("twistAngle", &CharacterJoint::twistAngle);
}

void Joint::OnEnable() { Physics::Of(world()).impl().AddJoint(*this); }

// Find is used rather than Of: when the world's physics is already gone there is nothing to leave,
// and Of would create a new one.
void Joint::OnDisable() {
  if (Physics* physics = Physics::Find(world())) physics->impl().RemoveJoint(*this);
}

float HingeJoint::angle() const {
  const internal::JointState* state = state_;
  if (!state || !state->constraint) return 0;
  // The cast holds because BuildJoint makes a btHingeConstraint for a HingeJoint.
  auto* hinge = static_cast<btHingeConstraint*>(state->constraint.get());
  return glm::degrees(static_cast<float>(hinge->getHingeAngle()));
}

float CharacterJoint::twistAngle() const {
  const internal::JointState* state = state_;
  if (!state || !state->constraint) return 0;
  auto* limb = static_cast<btGeneric6DofSpring2Constraint*>(state->constraint.get());
  // Bullet works the angles out in calculateTransforms, so without this call the value could lag
  // behind the bodies. Index 0 is the twist, which BuildJoint lays along the frame's x axis.
  limb->calculateTransforms();
  return glm::degrees(static_cast<float>(limb->getAngle(0)));
}

}  // namespace engine
