#pragma once
// What colliders report when they touch or overlap. A component that wants to hear it also derives from
// CollisionListener; the events go to the listeners on the collider's own object and, when that differs, on the
// object of its rigid body. Each event is guarded: an exception is logged with the component's path.
//
// Triggers: enter, stay (each step) and exit for each pair of colliders of which one or both are triggers, as long as
// one has a rigid body or the trigger has moved; resting and sleeping bodies are seen too. Turning a body kinematic,
// or moving it by its transform, keeps the pair. Collisions: enter, stay and exit for each pair of touching colliders
// where one body is dynamic; a contact that breaks for less than three steps (a bounce, a body rebuilt) is kept.
// A collider that is disabled or destroyed leaves its pairs without an exit.

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace engine {

class Collider;
class RigidBody;

struct ContactPoint {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};  ///< pointing from the other collider towards this one
  float separation = 0;  ///< negative while the two overlap
};

/// One side's view of a collision: `collider` and `rigidBody` are the other side's.
struct Collision {
  Ref<Collider> collider;
  Ref<RigidBody> rigidBody;
  Ref<Collider> thisCollider;
  /// The other side's velocity relative to this one at the first contact, metres per second.
  Vec3 relativeVelocity{0, 0, 0};
  /// The impulse that kept the two apart in the last step, newton seconds, on this side.
  Vec3 impulse{0, 0, 0};
  std::vector<ContactPoint> contacts;
};

class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  /// `other` is the other collider itself, so its own object's name and tag are at hand even on a child.
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace engine
