#pragma once
// A body that the simulation moves: its colliders (on its object and the children) give its shape. Its fields may
// change at any time and count from the next step. Writing its object's pose teleports it; the pose drawn between
// steps is interpolated unless `interpolate` is off.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
namespace internal {
struct BodyState;
class PhysicsImpl;
BodyState* StateOf(const RigidBody& body);
}  // namespace internal

enum class ForceMode {
  Force,          ///< newtons, spread over the step
  Acceleration,   ///< metres per second squared, whatever the mass
  Impulse,        ///< newton seconds, at once
  VelocityChange  ///< metres per second, at once, whatever the mass
};

/// Flags for RigidBody::constraints: axes along or about which the body never moves (world axes).
struct Freeze {
  static constexpr int kPositionX = 1 << 1, kPositionY = 1 << 2, kPositionZ = 1 << 3;
  static constexpr int kRotationX = 1 << 4, kRotationY = 1 << 5, kRotationZ = 1 << 6;
  static constexpr int kPosition = kPositionX | kPositionY | kPositionZ;
  static constexpr int kRotation = kRotationX | kRotationY | kRotationZ;
};

class RigidBody : public Component {
 public:
  static void Describe(Type<RigidBody>& type);

  float mass = 1;             ///< kilograms
  float drag = 0;             ///< the share of the velocity lost each second
  float angularDrag = 0.05f;  ///< the same for turning
  bool useGravity = true;
  /// Moved only by its transform (or MovePosition), pushing dynamic bodies out of the way; nothing moves it.
  bool isKinematic = false;
  bool interpolate = true;
  int constraints = 0;  ///< Freeze flags
  /// Below this speed (metres per second, and radians per second for turning) for two seconds, the body sleeps.
  float sleepThreshold = 0.05f;

  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians per second about the world axes.
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  /// In the body's own frame; found from the colliders until set.
  Vec3 centerOfMass() const;
  void SetCenterOfMass(Vec3 local);
  /// Back to the centre of mass found from the colliders.
  void ResetCenterOfMass();
  /// The centre of mass as set, (0, 0, 0) until set: what a file keeps.
  Vec3 centerOfMassSetting() const { return centerOfMass_; }
  Vec3 worldCenterOfMass() const;

  /// The pose of the last step, which the drawn pose may trail.
  Vec3 position() const;
  Quat rotation() const;
  /// Moves the body to a pose at the next step: a kinematic body sweeps there and pushes, a dynamic one teleports.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// In the body's own frame.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  /// The velocity of a world point fixed to the body.
  Vec3 GetPointVelocity(Vec3 worldPoint) const;

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class internal::PhysicsImpl;
  friend internal::BodyState* internal::StateOf(const RigidBody& body);
  internal::BodyState* state_ = nullptr;  // the simulation's record, while enabled
  Vec3 centerOfMass_{0, 0, 0};
  bool centerOfMassSet_ = false;
};

}  // namespace engine
