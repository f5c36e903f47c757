#pragma once
// The simulation behind Physics: the library's world and our records of bodies, colliders, joints and wheels.
//
// Each enabled rigid body is one library body with a compound shape of its colliders (triggers aside), placed at its
// centre of mass. A collider with no body is a static object; a trigger is always an object of its own, moved to its
// transform each step and asked for its overlaps, so that sleeping and resting bodies are seen too. Records are made
// and dropped as components come and go; the structure is rebuilt lazily before the next step or cast.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/contacts.h"
#include "engine/physics/internal/bullet.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace engine {
class World;
}

namespace engine::internal {

struct BodyState;

/// How a library object is ours: its user index says which record its user pointer is.
enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2, kProbeObject = 3 };

struct ColliderState {
  Collider* collider = nullptr;  // none once the component left
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionShape> innerShape;  // a scaled mesh's own shape
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btCollisionObject> object;  // static colliders and triggers
  BodyState* body = nullptr;
  int childIndex = -1;           // in the body's compound
  std::vector<float> signature;  // shape and scale when built
  Mat4 placed{0};                // the world matrix of the object's placement (static and triggers)
  Vec3 localPosition{0, 0, 0};   // in the body's frame, for compound children
  Quat localRotation{1, 0, 0, 0};
  int layer = 0;
  bool trigger = false;
  bool moved = false;  // a static trigger or collider that has moved since it joined
  bool inWorld = false;
  uint32_t order = 0;  // when it joined, for stable orders
};

struct BodyState {
  RigidBody* body = nullptr;
  std::unique_ptr<btRigidBody> rigid;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderState*> colliders;  // compound children, in child order
  std::vector<ColliderState*> triggers;
  Vec3 com{0, 0, 0};  // centre of mass in the body's frame
  Vec3 prevPosition{0, 0, 0}, currPosition{0, 0, 0};
  Quat prevRotation{1, 0, 0, 0}, currRotation{1, 0, 0, 0};
  Vec3 writtenPosition{0, 0, 0};
  Quat writtenRotation{1, 0, 0, 0};
  bool kinematic = false;
  float appliedMass = -1;
  int appliedConstraints = -1;
  float appliedSleep = -1;
  bool appliedGravity = false;
  int layer = 0;
  bool hasWheels = false;
  bool inWorld = false;
  bool rebuild = true;
  uint32_t order = 0;
};

struct JointState {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyState* a = nullptr;
  BodyState* b = nullptr;
  bool built = false;
};

/// One pair of colliders, keyed by the order they joined in, so that every run visits pairs alike.
struct PairKey {
  uint32_t a = 0, b = 0;
  auto operator<=>(const PairKey&) const = default;
};

class PhysicsImpl {
 public:
  explicit PhysicsImpl(World& world);
  ~PhysicsImpl();

  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  void AddWheel(WheelCollider& wheel);
  void RemoveWheel(WheelCollider& wheel);

  /// Rebuilds what changed and takes up moved transforms.
  void Flush();
  void Step();
  void WriteDrawnPoses();

  /// Casts: every hit, unsorted; `skip` drops a collider before any test.
  template <class Skip>
  std::vector<RaycastHit> RayHits(Vec3 from, Vec3 to, uint32_t mask, bool triggers, Skip skip, bool nearestOnly);
  std::vector<RaycastHit> SweepHits(Vec3 from, Vec3 to, float radius, uint32_t mask, bool triggers);
  std::vector<RaycastHit> SweepShapeHits(const btConvexShape& shape, Quat rotation, Vec3 from, Vec3 to, uint32_t mask,
                                         bool triggers);
  std::vector<ColliderState*> Overlaps(btCollisionObject& probe, uint32_t mask, bool triggers);

  /// The collider behind a library object and the shape index it reports.
  ColliderState* ColliderOf(const btCollisionObject* object, int childIndex) const;
  ColliderState* ColliderOfShape(const btCollisionShape* shape, const btCollisionObject* object, int index) const;
  bool Contains(const ColliderState& state, Vec3 point) const;
  /// The world pose of a collider's shape.
  btTransform PoseOf(const ColliderState& state) const;
  uint32_t MaskOf(int layer) const { return matrix_[layer & 31]; }

  World& world;
  Vec3 gravity{0, -9.81f, 0};
  MeshSource meshSource;
  int64_t steps = 0;
  double lastStepTime = 0;

  // Library objects, in the order they must be made and freed.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;

  std::vector<std::unique_ptr<BodyState>> bodies;
  std::vector<std::unique_ptr<ColliderState>> colliders;
  std::vector<std::unique_ptr<JointState>> joints;
  std::vector<WheelCollider*> wheels;
  std::array<uint32_t, 32> matrix_;

 private:
  void FlushStructure();
  void BuildShape(ColliderState& state);
  void BuildBody(BodyState& body);
  void BuildJoint(JointState& joint);
  void ApplyCharacterLimits(JointState& joint);
  void DropJointsOf(BodyState* body);
  void PlaceObject(ColliderState& state);
  void WakeAround(ColliderState& state);
  void AddObjectToWorld(ColliderState& state);
  void RemoveObjectFromWorld(ColliderState& state);
  void AddBodyToWorld(BodyState& body);
  void RemoveBodyFromWorld(BodyState& body);
  void SyncBody(BodyState& body);
  void SyncChildren(BodyState& body);
  void ApplyDragAndGravity(BodyState& body, float dt);
  void ReadBack(BodyState& body);
  void UpdateTriggers();
  void UpdateCollisions();
  void Deliver(ColliderState* self, const std::function<void(CollisionListener&)>& call);

  bool structureDirty_ = true;
  uint32_t nextOrder_ = 1;

  struct TriggerPair {
    Ref<Collider> a, b;
    int64_t seen = 0;
    bool fresh = true;
  };
  std::map<PairKey, TriggerPair> triggerPairs_;
  struct CollisionPair {
    Ref<Collider> a, b;
    int64_t seen = 0;
    bool fresh = true;
    Collision forA, forB;
  };
  std::map<PairKey, CollisionPair> collisionPairs_;
};

/// The body and collider records of a component, for the wheels and the vehicle.
BodyState* StateOf(const RigidBody& body);

}  // namespace engine::internal
