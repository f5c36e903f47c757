/*
 * Passes a body's scripted calls on to its Bullet rigid body and reads motion back from it.
 * Enabling and disabling add the component to and remove it from the world's physics; in between,
 * `state_` links to the simulation's record. Methods that need the Bullet body fetch it through
 * `Live` on every call. Without one, queries return zero or fall back on stored fields and the
 * transform, and pushes are dropped.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/physics_impl.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Registration<RigidBody> registration("RigidBody");
}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
  // The centre of mass is read through `centerOfMassSetting`, so a centre derived from the
  // colliders is not written out as if someone had set it.
  type.Base<Component>()
      .Field("mass", &RigidBody::mass)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("isKinematic", &RigidBody::isKinematic)
      .Field("interpolate", &RigidBody::interpolate)
      .Field("constraints", &RigidBody::constraints)
      .Field("sleepThreshold", &RigidBody::sleepThreshold)
      .Property("centerOfMass", &RigidBody::centerOfMassSetting, &RigidBody::SetCenterOfMass)
      .Property("velocity", &RigidBody::velocity, &RigidBody::SetVelocity)
      .NotSaved()
      .NotCopied()
      .Property("angularVelocity", &RigidBody::angularVelocity, &RigidBody::SetAngularVelocity)
      .NotSaved()
      .NotCopied()
      .Operation("WakeUp", &RigidBody::WakeUp)
      .Operation("Sleep", &RigidBody::Sleep)
      .Operation("IsSleeping", &RigidBody::IsSleeping);
}

void RigidBody::OnEnable() { Physics::Of(world()).impl().AddBody(*this); }

void RigidBody::OnDisable() {
  // `Find` may return null, and then there is nothing to remove the body from.
  if (Physics* physics = Physics::Find(world())) physics->impl().RemoveBody(*this);
}

namespace {
// Null covers both a missing record and a record without a Bullet body. A non-null result
// therefore proves `state_` non-null, which callers rely on when they read `state_->kinematic`
// next.
btRigidBody* Live(internal::BodyState* state) { return state && state->rigid ? state->rigid.get() : nullptr; }
}  // namespace

Vec3 RigidBody::velocity() const {
  btRigidBody* rigid = Live(state_);
  return rigid ? internal::FromBt(rigid->getLinearVelocity()) : Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (btRigidBody* rigid = Live(state_); rigid && !state_->kinematic) {
    rigid->setLinearVelocity(internal::ToBt(velocity));
    // Zero does not wake the body, so stopping one that sleeps leaves it asleep.
    if (glm::length(velocity) > 0) rigid->activate();
  }
}

Vec3 RigidBody::angularVelocity() const {
  btRigidBody* rigid = Live(state_);
  return rigid ? internal::FromBt(rigid->getAngularVelocity()) : Vec3(0);
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (btRigidBody* rigid = Live(state_); rigid && !state_->kinematic) {
    rigid->setAngularVelocity(internal::ToBt(velocity));
    if (glm::length(velocity) > 0) rigid->activate();
  }
}

// The derived centre is known only while there is a record; otherwise this gives the stored value,
// even if it was never set.
Vec3 RigidBody::centerOfMass() const { return state_ && !centerOfMassSet_ ? state_->com : centerOfMass_; }

void RigidBody::SetCenterOfMass(Vec3 local) {
  centerOfMass_ = local;
  centerOfMassSet_ = true;
  if (state_) {
    // Flagged before the flush. With no record, only the stored value changes.
    state_->rebuild = true;
    Physics::Of(world()).impl().Flush();
  }
}

void RigidBody::ResetCenterOfMass() {
  centerOfMassSet_ = false;
  if (state_) state_->rebuild = true;
}

Vec3 RigidBody::worldCenterOfMass() const {
  btRigidBody* rigid = Live(state_);
  return rigid ? internal::FromBt(rigid->getCenterOfMassPosition()) : transform().TransformPoint(centerOfMass_);
}

Vec3 RigidBody::position() const { return state_ ? state_->currPosition : transform().position(); }
Quat RigidBody::rotation() const { return state_ ? state_->currRotation : transform().rotation(); }

void RigidBody::MovePosition(Vec3 position) { transform().SetPosition(position); }
void RigidBody::MoveRotation(Quat rotation) { transform().SetRotation(rotation); }

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  btRigidBody* rigid = Live(state_);
  if (!rigid || state_->kinematic) return;
  btVector3 f = internal::ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      rigid->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      rigid->applyCentralForce(f * mass);
      break;
    case ForceMode::Impulse:
      rigid->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Setting a velocity bypasses Bullet's linear factor, so it is applied here: a change of (2,
      // 3, 0) with factor (1, 0, 1) adds (2, 0, 0).
      rigid->setLinearVelocity(rigid->getLinearVelocity() + f * rigid->getLinearFactor());
      break;
  }
  // Unlike `SetVelocity`, even a zero force wakes the body.
  rigid->activate();
}

// Turns by the simulated rotation, not the drawn one: at 90 degrees about y, (0, 0, 1) pushes
// along (1, 0, 0).
void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  btRigidBody* rigid = Live(state_);
  if (!rigid || state_->kinematic) return;
  btVector3 t = internal::ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      rigid->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      // Inverting the inverse tensor gives the inertia, which cancels when Bullet divides by it:
      // inertia 2 and acceleration 3 make torque 6.
      rigid->applyTorque(rigid->getInvInertiaTensorWorld().inverse() * t);
      break;
    case ForceMode::Impulse:
      rigid->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      rigid->setAngularVelocity(rigid->getAngularVelocity() + t * rigid->getAngularFactor());
      break;
  }
  rigid->activate();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  btRigidBody* rigid = Live(state_);
  if (!rigid || state_->kinematic) return;
  // Bullet wants the offset from the centre of mass in world axes, not a world point.
  btVector3 arm = internal::ToBt(position) - rigid->getCenterOfMassPosition();
  btVector3 f = internal::ToBt(force);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    rigid->applyForce(mode == ForceMode::Force ? f : f * mass, arm);
  } else {
    // A velocity change of 2 on a mass of 5 becomes an impulse of 10; off centre it also turns the
    // body, by an amount its inertia decides.
    rigid->applyImpulse(mode == ForceMode::Impulse ? f : f * mass, arm);
  }
  rigid->activate();
}

Vec3 RigidBody::GetPointVelocity(Vec3 worldPoint) const {
  btRigidBody* rigid = Live(state_);
  if (!rigid) return Vec3(0);
  // Adds spin cross offset to the linear velocity: spin (0, 2, 0) at offset (3, 0, 0) contributes
  // (0, 0, -6).
  return internal::FromBt(
      rigid->getVelocityInLocalPoint(internal::ToBt(worldPoint) - rigid->getCenterOfMassPosition()));
}

bool RigidBody::IsSleeping() const {
  btRigidBody* rigid = Live(state_);
  // A kinematic or disabled body never counts as asleep.
  return rigid && !state_->kinematic && !rigid->isActive();
}

void RigidBody::Sleep() {
  if (btRigidBody* rigid = Live(state_); rigid && !state_->kinematic) {
    // Velocities are cleared first, or the body would resume its old motion on waking.
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->setActivationState(ISLAND_SLEEPING);
  }
}

void RigidBody::WakeUp() {
  if (btRigidBody* rigid = Live(state_); rigid && !state_->kinematic) rigid->activate(true);
}

}  // namespace engine
