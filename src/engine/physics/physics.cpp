// The physics service: records of bodies, colliders and joints, the step, and the events of triggers and collisions.

#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/physics/internal/physics_impl.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace internal {
namespace {

// Length of one simulation step in seconds, so 50 steps make a second. Drag, the hinge motor and
// the drawing between steps all reckon with it.
constexpr float kStep = 0.02f;
/// Steps a collision may go unseen before it counts as over: a bounce or a rebuilt body is not an exit.
constexpr int64_t kCollisionGrace = 3;

// The shape is asked first, because in a body's compound the child shape carries its own
// ColliderState. A mesh hands over a passing triangle with no user pointer, so the object is asked
// next. Its index must be checked before the cast: a body's object points at a BodyState instead.
const ColliderState* StateOfWrapper(const btCollisionObjectWrapper* wrapper) {
  if (auto* state = static_cast<const ColliderState*>(wrapper->getCollisionShape()->getUserPointer())) return state;
  const btCollisionObject* object = wrapper->getCollisionObject();
  if (object->getUserIndex() == kColliderObject) return static_cast<const ColliderState*>(object->getUserPointer());
  return nullptr;
}

// A record whose collider has been removed, or no record at all, yields the default material, so
// the contact callback always has numbers to multiply.
PhysicsMaterial MaterialOf(const ColliderState* state) {
  return state && state->collider ? state->collider->material : PhysicsMaterial{};
}

// Friction and bounce of each new contact: the products of the two colliders' own materials.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                      const btCollisionObjectWrapper* second, int, int) {
  // Bullet calls this for contacts of objects flagged CF_CUSTOM_MATERIAL_CALLBACK, which BuildBody
  // and AddObjectToWorld set. Frictions of 0.5 and 0.4 combine to 0.2, and a zero on either side
  // makes the whole contact frictionless.
  PhysicsMaterial a = MaterialOf(StateOfWrapper(first));
  PhysicsMaterial b = MaterialOf(StateOfWrapper(second));
  point.m_combinedFriction = a.friction * b.friction;
  point.m_combinedRestitution = a.bounce * b.bounce;
  return true;
}

/// Pairs of layers that the matrix keeps apart never meet, and triggers meet nothing: they ask for their overlaps.
class LayerFilter : public btOverlapFilterCallback {
 public:
  // The flags of both objects are joined, so one trigger in the pair is enough to refuse it.
  // Otherwise each side's group bit must be in the other's mask; a refusal by either one keeps the
  // pair apart.
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    auto* a = static_cast<const btCollisionObject*>(first->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(second->m_clientObject);
    if (((a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0) {
      return false;
    }
    return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
           (second->m_collisionFilterGroup & first->m_collisionFilterMask) != 0;
  }
};

// One bit per layer: layer 3 gives 8. The mask keeps the shift below 32, so layer 33 lands on bit
// 1, and shifting an unsigned value lets layer 31 use the top bit.
int GroupOf(int layer) { return static_cast<int>(1u << (layer & 31)); }

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Volume of the bounding box, not of the shape itself: a sphere of radius 1 counts as 8. BuildBody
// uses it as a weight for the centre of mass, and the floor keeps the sum of weights above zero
// for flat shapes.
float ShapeVolume(const btCollisionShape& shape) {
  btVector3 low, high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  btVector3 size = high - low;
  return std::max(1e-6f, static_cast<float>(size.x() * size.y() * size.z()));
}

}  // namespace

BodyState* StateOf(const RigidBody& body) { return body.state_; }

PhysicsImpl::PhysicsImpl(World& owner) : world(owner) {
  // The callback is one global for the whole library, shared by every physics world in the
  // process. Each PhysicsImpl sets the same function, so it does not matter which was made last.
  gContactAddedCallback = &CombineMaterials;
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  filter = std::make_unique<LayerFilter>();
  // The pair cache keeps a bare pointer to the filter, so `filter` must live as long as the
  // broadphase is in use.
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
  dynamics->setGravity(ToBt(gravity));
  // With this off, a step refreshes the bounding boxes of active objects and leaves the rest. Code
  // that moves a static or sleeping object must therefore call updateSingleAabb itself, or the
  // broadphase would go on finding it in its old place.
  dynamics->setForceUpdateAllAabbs(false);
  dynamics->getSolverInfo().m_numIterations = 10;
  // Each row holds one layer's mask; all bits set means that every layer meets every other until
  // IgnoreLayerCollision clears some.
  matrix_.fill(0xffffffffu);
}

PhysicsImpl::~PhysicsImpl() {
  // Constraints leave first, since they refer to the rigid bodies. All of it happens while
  // `dynamics` still exists, because the world holds bare pointers to objects that the records
  // own.
  for (auto& joint : joints) {
    if (joint->constraint) dynamics->removeConstraint(joint->constraint.get());
  }
  for (auto& body : bodies) {
    if (body->inWorld) dynamics->removeRigidBody(body->rigid.get());
  }
  for (auto& collider : colliders) {
    if (collider->inWorld) dynamics->removeCollisionObject(collider->object.get());
  }
}

// --- Records ---

void PhysicsImpl::AddBody(RigidBody& body) {
  // Only the record is made here. The btRigidBody comes later, from BuildBody during a flush, when
  // the colliders that belong to the body are known.
  auto state = std::make_unique<BodyState>();
  state->body = &body;
  state->order = nextOrder_++;
  Transform& transform = body.transform();
  // All three poses start equal: SyncBody then sees no teleport, and WriteDrawnPoses has no
  // movement to draw.
  state->currPosition = state->prevPosition = state->writtenPosition = transform.position();
  state->currRotation = state->prevRotation = state->writtenRotation = transform.rotation();
  body.state_ = state.get();
  bodies.push_back(std::move(state));
  structureDirty_ = true;
}

// Detaches the component at once but leaves the record in `bodies` with a null `body`, which is
// why the loops test that pointer. FlushStructure erases it later. Joints are dropped before the
// rigid body leaves the world, as their constraints refer to it.
void PhysicsImpl::RemoveBody(RigidBody& body) {
  BodyState* state = body.state_;
  if (!state) return;
  body.state_ = nullptr;
  DropJointsOf(state);
  if (state->inWorld) RemoveBodyFromWorld(*state);
  // Dropping the shape makes FlushStructure treat these colliders as changed. With the shape kept
  // and no other body above, body and signature would both match, the collider would be skipped,
  // and it would never get an object of its own in the world.
  for (ColliderState* collider : state->colliders) collider->body = nullptr, collider->shape.reset();
  for (ColliderState* trigger : state->triggers) trigger->body = nullptr;
  state->body = nullptr;
  structureDirty_ = true;
}

void PhysicsImpl::AddCollider(Collider& collider) {
  auto state = std::make_unique<ColliderState>();
  state->collider = &collider;
  // Bodies and colliders draw from one rising counter. A collider's number is its identity in the
  // pair maps and decides which side of a pair is `a`: the lower one.
  state->order = nextOrder_++;
  collider.state_ = state.get();
  colliders.push_back(std::move(state));
  structureDirty_ = true;
}

// The record outlives the component until the next FlushStructure, with `collider` null meanwhile.
// A second call finds state_ null and does nothing.
void PhysicsImpl::RemoveCollider(Collider& collider) {
  ColliderState* state = collider.state_;
  if (!state) return;
  collider.state_ = nullptr;
  if (state->inWorld) RemoveObjectFromWorld(*state);
  if (state->body) {
    // A trigger has an object of its own, so leaving the list is enough. A solid collider is a
    // child of the body's compound, and the body has to be built again without it.
    std::erase(state->body->triggers, state);
    if (!state->trigger) state->body->rebuild = true;
  }
  // A collider that leaves takes its pairs with it, without an exit.
  std::erase_if(triggerPairs_,
                [state](const auto& pair) { return pair.first.a == state->order || pair.first.b == state->order; });
  std::erase_if(collisionPairs_,
                [state](const auto& pair) { return pair.first.a == state->order || pair.first.b == state->order; });
  state->collider = nullptr;
  structureDirty_ = true;
}

void PhysicsImpl::AddJoint(Joint& joint) {
  auto state = std::make_unique<JointState>();
  state->joint = &joint;
  joint.state_ = state.get();
  joints.push_back(std::move(state));
  structureDirty_ = true;
}

void PhysicsImpl::RemoveJoint(Joint& joint) {
  JointState* state = joint.state_;
  if (!state) return;
  joint.state_ = nullptr;
  // The dynamics world keeps a bare pointer to the constraint, so it must be taken out before the
  // reset frees it.
  if (state->constraint) dynamics->removeConstraint(state->constraint.get());
  state->constraint.reset();
  state->joint = nullptr;
  structureDirty_ = true;
}

void PhysicsImpl::AddWheel(WheelCollider& wheel) {
  // The list holds the component itself, not a record, so RemoveWheel must run before the wheel is
  // destroyed. The body it belongs to is looked up in FlushStructure.
  wheels.push_back(&wheel);
  structureDirty_ = true;
}

void PhysicsImpl::RemoveWheel(WheelCollider& wheel) {
  std::erase(wheels, &wheel);
  structureDirty_ = true;
}

// Turns a Bullet object and child index into a collider record. An object of a single collider
// answers directly. For a body the index picks the compound's child, which works because BuildBody
// adds the children in the order of body->colliders.
ColliderState* PhysicsImpl::ColliderOf(const btCollisionObject* object, int childIndex) const {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderState*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  auto* body = static_cast<BodyState*>(object->getUserPointer());
  if (childIndex >= 0 && childIndex < static_cast<int>(body->colliders.size())) return body->colliders[childIndex];
  // Without a usable index the answer is clear only when the body has one collider; with two or
  // more it is null rather than a guess.
  return body->colliders.size() == 1 ? body->colliders[0] : nullptr;
}

// The shape's own pointer comes first because it names the exact collider, even within a compound.
// The object and index serve for shapes that carry none, such as single triangles of a mesh.
ColliderState* PhysicsImpl::ColliderOfShape(const btCollisionShape* shape, const btCollisionObject* object,
                                            int index) const {
  if (shape && shape->getUserPointer()) return static_cast<ColliderState*>(shape->getUserPointer());
  return ColliderOf(object, index);
}

// --- Building ---

namespace {

// Everything that BuildShape bakes into a shape, as a flat list of floats; two lists that differ
// mean the shape must be built again. The first six are centre and scale, then comes a number for
// the kind of shape and its sizes. A 2 by 1 by 1 box at centre 0 and scale 1 gives 0, 0, 0, 1, 1,
// 1, 1, 2, 1, 1.
std::vector<float> SignatureOf(const Collider& collider) {
  Vec3 scale = Abs(collider.transform().lossyScale());
  std::vector<float> signature{collider.center.x, collider.center.y, collider.center.z, scale.x, scale.y, scale.z};
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    signature.insert(signature.end(), {1, box->size.x, box->size.y, box->size.z});
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    signature.insert(signature.end(), {2, sphere->radius});
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    signature.insert(signature.end(), {3, capsule->radius, capsule->height, static_cast<float>(capsule->direction)});
  } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    // The remainder stays below 1000003, well under 2 to the 24th, so the float holds it exactly
    // and equal names compare equal.
    size_t hash = std::hash<std::string>()(mesh->model + "#" + mesh->mesh);
    signature.insert(signature.end(), {4, static_cast<float>(hash % 1000003), mesh->convex ? 1.0f : 0.0f,
                                       static_cast<float>(mesh->geometry().vertices.size()),
                                       static_cast<float>(mesh->geometry().indices.size())});
  }
  return signature;
}

}  // namespace

// Makes the Bullet shape with the collider's world scale baked in; the pose is set elsewhere, by
// PlaceObject or BuildBody. The collider must not be null. A shape always results, so callers need
// not test for one. Mirrored scales are taken by their absolute value.
void PhysicsImpl::BuildShape(ColliderState& state) {
  Collider& collider = *state.collider;
  state.signature = SignatureOf(collider);
  state.innerShape.reset();
  state.mesh.reset();
  Vec3 scale = Abs(collider.transform().lossyScale());
  float largest = std::max({scale.x, scale.y, scale.z});
  std::unique_ptr<btCollisionShape> shape;
  if (auto* box = dynamic_cast<BoxCollider*>(&collider)) {
    // Bullet takes half sizes: size 2 at scale 1.5 gives 1.5. The floor of one millimetre keeps a
    // flat box from having no thickness.
    Vec3 half = glm::max(Abs(box->size) * scale * 0.5f, Vec3(0.001f));
    shape = std::make_unique<btBoxShape>(ToBt(half));
    // Thin boxes keep a margin no thicker than themselves.
    shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2, 1)
    // becomes 1.
    shape = std::make_unique<btSphereShape>(std::max(0.001f, sphere->radius * largest));
  } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
    int axis = std::clamp(capsule->direction, 0, 2);
    // The radius follows the larger scale of the two axes across the capsule; the height follows
    // the scale along it.
    float across = axis == 0   ? std::max(scale.y, scale.z)
                   : axis == 1 ? std::max(scale.x, scale.z)
                               : std::max(scale.x, scale.y);
    float radius = std::max(0.001f, capsule->radius * across);
    // Bullet's length runs between the centres of the two caps, so both radii come off the full
    // height. Height 2 and radius 0.5 leave 1. Height 1 and radius 0.6 would leave less than
    // nothing, and the clamp turns the capsule into a sphere.
    float length = std::max(0.0f, capsule->height * scale[axis] - 2 * radius);
    if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(radius, length);
    if (axis == 1) shape = std::make_unique<btCapsuleShape>(radius, length);
    if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(radius, length);
  } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(&collider)) {
    MeshGeometry loaded;
    const MeshGeometry* geometry = &meshCollider->geometry();
    // A collider without geometry of its own asks meshSource, which fills `loaded`. If no source
    // is set or it finds nothing, an error is logged and the collider's own geometry stays in use,
    // which may end in the tiny sphere below.
    if (!meshCollider->hasOwnGeometry()) {
      if (meshSource && meshSource(meshCollider->model, meshCollider->mesh, loaded)) {
        geometry = &loaded;
      } else {
        LogError("{}: no mesh \"{}\" in \"{}\"", meshCollider->Component::Describe(), meshCollider->mesh,
                 meshCollider->model);
      }
    }
    // Under a body a mesh becomes a convex hull whatever its `convex` flag says, since Bullet's
    // triangle mesh shape is for objects that do not move under forces. Without a body the flag
    // decides.
    bool hull = meshCollider->convex || state.body != nullptr;
    if (hull && !geometry->vertices.empty()) {
      auto convex = std::make_unique<btConvexHullShape>();
      // False puts off the bounds, which are then worked out once after the last point instead of
      // at every point.
      for (Vec3 vertex : geometry->vertices) convex->addPoint(ToBt(vertex * scale), false);
      convex->recalcLocalAabb();
      shape = std::move(convex);
    } else if (!hull && geometry->indices.size() >= 3) {
      // The vertex and index lists live in the state because btTriangleIndexVertexArray keeps
      // pointers into them and makes no copy. They must not change or be freed while the mesh
      // shape is in use.
      state.meshVertices.clear();
      for (Vec3 vertex : geometry->vertices) {
        Vec3 scaled = vertex * scale;
        state.meshVertices.insert(state.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
      }
      // Our triangles wind counter-clockwise in a left-handed frame, which the library's arithmetic reads as
      // clockwise: turning each round keeps their fronts where casts expect them.
      state.meshIndices.clear();
      // Incomplete triples at the end are left out: seven indices make two triangles.
      for (size_t i = 0; i + 2 < geometry->indices.size(); i += 3) {
        state.meshIndices.insert(state.meshIndices.end(),
                                 {static_cast<int>(geometry->indices[i]), static_cast<int>(geometry->indices[i + 2]),
                                  static_cast<int>(geometry->indices[i + 1])});
      }
      state.mesh = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(state.meshIndices.size() / 3), state.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
          static_cast<int>(state.meshVertices.size() / 3), state.meshVertices.data(),
          3 * static_cast<int>(sizeof(btScalar)));
      // True asks for quantized bounds in the tree, which take less memory.
      shape = std::make_unique<btBvhTriangleMeshShape>(state.mesh.get(), true);
    }
  }
  // Reached by an empty mesh, a mesh of fewer than three indices or a collider class not handled
  // above. A sphere of one millimetre stands in, so the code that follows never meets a null
  // shape.
  if (!shape) shape = std::make_unique<btSphereShape>(0.001f);
  // ColliderOfShape and StateOfWrapper find the collider through this pointer. It has to be set on
  // every build, as each makes a new shape.
  shape->setUserPointer(&state);
  state.shape = std::move(shape);
}

namespace {

struct LocalPose {
  Vec3 position;
  Quat rotation;
};

/// The collider's shape pose relative to its body's object, unscaled.
LocalPose PoseInBody(const Collider& collider, const Transform& bodyTransform) {
  // Lengths are in world units, since the body's rotation is undone but its scale is not. With the
  // body at (10, 0, 0), unrotated, a collider centred at (12, 0, 0) gets (2, 0, 0).
  const Transform& transform = collider.transform();
  Quat bodyInverse = glm::inverse(bodyTransform.rotation());
  Vec3 position = bodyInverse * (transform.TransformPoint(collider.center) - bodyTransform.position());
  return {position, glm::normalize(bodyInverse * transform.rotation())};
}

}  // namespace

// Puts the body's solid colliders together into one compound and makes or updates its btRigidBody.
// The body is out of the world while its shape is replaced, and goes back in at the end. The
// btRigidBody is kept across rebuilds, so pointers to it remain valid.
void PhysicsImpl::BuildBody(BodyState& body) {
  RigidBody& component = *body.body;
  body.rebuild = false;
  bool wasInWorld = body.inWorld;
  if (wasInWorld) RemoveBodyFromWorld(body);
  // Joint pivots are measured from the centre of mass, which may change below. The joints are
  // dropped here and FlushStructure builds them anew once the bodies are done.
  DropJointsOf(&body);

  body.colliders.clear();
  for (auto& state : colliders) {
    if (state->collider && state->body == &body && !state->trigger) body.colliders.push_back(state.get());
  }
  Transform& transform = component.transform();
  Vec3 weighted{0, 0, 0};
  float volume = 0;
  for (ColliderState* state : body.colliders) {
    if (!state->shape) BuildShape(*state);
    LocalPose pose = PoseInBody(*state->collider, transform);
    state->localPosition = pose.position;
    state->localRotation = pose.rotation;
    float v = ShapeVolume(*state->shape);
    weighted += pose.position * v;
    volume += v;
  }
  // A centre of mass set by the component wins; otherwise it is the average of the collider
  // positions by volume. Volumes 1 at x = 0 and 3 at x = 2 give 6 / 4 = 1.5. With no colliders it
  // is the body's origin.
  body.com = component.centerOfMassSet_ ? component.centerOfMass_ : volume > 0 ? weighted / volume : Vec3(0);

  body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders.size()));
  for (size_t i = 0; i < body.colliders.size(); ++i) {
    ColliderState* state = body.colliders[i];
    state->childIndex = static_cast<int>(i);
    // Bullet puts the origin of a rigid body at its centre of mass, so each child shifts back by
    // `com`: a collider at x = 2 with the centre at 1.5 sits at 0.5.
    body.compound->addChildShape(ToBt(state->localPosition - body.com, state->localRotation), state->shape.get());
  }

  float mass = std::max(component.mass, 1e-4f);
  // For a body without colliders there is no shape to reckon from, so it gets the inertia of a
  // solid ball of radius 1: two fifths of the mass.
  btVector3 inertia(mass * 0.4f, mass * 0.4f, mass * 0.4f);
  if (!body.colliders.empty()) body.compound->calculateLocalInertia(mass, inertia);
  // The counterpart of the shift of the children: the rigid body stands at the centre of mass, not
  // at the transform's origin. ReadBack undoes this.
  btTransform pose = ToBt(body.currPosition + body.currRotation * body.com, body.currRotation);
  if (!body.rigid) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.compound.get(), inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = 1;  // the contact callback sets each contact's own
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserIndex(kBodyObject);
    body.rigid->setUserPointer(&body);
    // Without this flag the world would write its own gravity into the body when it joins.
    // SyncBody gives each body its gravity, or none.
    body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  } else {
    btVector3 velocity = body.rigid->getLinearVelocity();
    btVector3 spin = body.rigid->getAngularVelocity();
    body.rigid->setCollisionShape(body.compound.get());
    body.rigid->setWorldTransform(pose);
    body.rigid->setInterpolationWorldTransform(pose);
    body.rigid->setLinearVelocity(velocity);
    body.rigid->setAngularVelocity(spin);
  }
  body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  // SyncBody keeps the mass at zero or above, so -1 can never match and the mass block there is
  // sure to run.
  body.appliedMass = -1;                    // mass properties are set again below
  body.kinematic = !component.isKinematic;  // forces the mode to be applied
  // Fast bodies sweep a sphere each step, so that they do not pass through thin walls.
  btVector3 low, high;
  body.compound->getAabb(btTransform::getIdentity(), low, high);
  btVector3 extent = high - low;
  // A thinnest side of 0.2 gives a threshold of 0.1, so sweeping starts at 0.1 metres a step, or 5
  // metres a second, with a sphere of radius 0.08. The floor matters because a threshold of zero
  // turns the sweep off.
  float smallest = std::max(0.05f, static_cast<float>(std::min({extent.x(), extent.y(), extent.z()})));
  body.rigid->setCcdMotionThreshold(smallest * 0.5f);
  body.rigid->setCcdSweptSphereRadius(smallest * 0.4f);
  // SyncBody has to come before the join, as the mass and kinematic flag it sets decide how Bullet
  // files the body. inWorld is false here, so it does not add the body itself.
  SyncBody(body);
  if (!body.inWorld) AddBodyToWorld(body);
}

// Bullet takes group and mask when an object joins and keeps them. `layer` records what was used,
// so that a later difference can be noticed and the body added again.
void PhysicsImpl::AddBodyToWorld(BodyState& body) {
  body.layer = body.body->sceneObject().layer();
  dynamics->addRigidBody(body.rigid.get(), GroupOf(body.layer), static_cast<int>(MaskOf(body.layer)));
  body.inWorld = true;
}

void PhysicsImpl::RemoveBodyFromWorld(BodyState& body) {
  dynamics->removeRigidBody(body.rigid.get());
  body.inWorld = false;
}

// Moves the object to the collider's pose and remembers the matrix in `placed`, against which
// later checks look for movement. The matrix includes scale, but the object gets only position and
// rotation, since the shape already holds the scale.
void PhysicsImpl::PlaceObject(ColliderState& state) {
  const Transform& transform = state.collider->transform();
  state.placed = transform.localToWorldMatrix();
  state.object->setWorldTransform(ToBt(transform.TransformPoint(state.collider->center), transform.rotation()));
  if (state.inWorld) dynamics->updateSingleAabb(state.object.get());
}

void PhysicsImpl::WakeAround(ColliderState& state) {
  // A static collider that moves wakes the sleeping bodies it touches, which would otherwise hang in the air.
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (object->getUserIndex() == kBodyObject && !object->isStaticOrKinematicObject()) object->activate();
      return true;
    }
  } waker;
  btVector3 low, high;
  state.object->getCollisionShape()->getAabb(state.object->getWorldTransform(), low, high);
  // Five centimetres more on each side, so that bodies which merely rest against the collider are
  // reached too.
  btVector3 margin(0.05f, 0.05f, 0.05f);
  broadphase->aabbTest(low - margin, high + margin, waker);
}

void PhysicsImpl::AddObjectToWorld(ColliderState& state) {
  // The object is made once and used again each time the collider rejoins the world. Shape, flags,
  // material, pose and layer are set afresh below, since they may have changed while it was out.
  if (!state.object) {
    state.object = std::make_unique<btCollisionObject>();
    state.object->setUserIndex(kColliderObject);
    state.object->setUserPointer(&state);
  }
  state.object->setCollisionShape(state.shape.get());
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // Triggers give no contact response, and LayerFilter and OverlapCallback recognise them by that
  // flag. Solid colliders without a body are static.
  flags |= state.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT
                         : btCollisionObject::CF_STATIC_OBJECT;
  state.object->setCollisionFlags(flags);
  state.object->setFriction(state.collider->material.friction);
  state.object->setRestitution(state.collider->material.bounce);
  PlaceObject(state);
  state.layer = state.collider->sceneObject().layer();
  dynamics->addCollisionObject(state.object.get(), GroupOf(state.layer), static_cast<int>(MaskOf(state.layer)));
  // Static objects never move by themselves; their boxes are refreshed when they are placed. Triggers stay awake:
  // the library tests no pair of two sleeping objects, and a trigger must see a body that sleeps in it.
  state.object->forceActivationState(state.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  state.inWorld = true;
  dynamics->updateSingleAabb(state.object.get());
}

void PhysicsImpl::RemoveObjectFromWorld(ColliderState& state) {
  dynamics->removeCollisionObject(state.object.get());
  state.inWorld = false;
}

// Takes away the constraints on either side of this body and marks the joints as not built. It
// does not rebuild them: that is left to FlushStructure, which retries every joint not built, so a
// caller outside it must set structureDirty_.
void PhysicsImpl::DropJointsOf(BodyState* body) {
  for (auto& joint : joints) {
    if (joint->built && (joint->a == body || joint->b == body)) {
      dynamics->removeConstraint(joint->constraint.get());
      joint->constraint.reset();
      joint->built = false;
    }
  }
}

void PhysicsImpl::ApplyCharacterLimits(JointState& state) {
  auto& limb = static_cast<CharacterJoint&>(*state.joint);
  auto* constraint = static_cast<btGeneric6DofSpring2Constraint*>(state.constraint.get());
  // The two twist limits may come in either order: 70 and -20 still give the range from -20 to 70.
  // Bullet would read a lower limit above the upper one as a free axis.
  float low = std::min(limb.lowTwistLimit.limit, limb.highTwistLimit.limit);
  float high = std::max(limb.lowTwistLimit.limit, limb.highTwistLimit.limit);
  // Swings go equally far both ways, so 40 means -40 to 40 and the sign is dropped. The first is
  // the middle of three Euler angles, which breaks down at 90 degrees, hence 89; the other stops
  // just short of a half turn.
  float swing1 = std::clamp(std::abs(limb.swing1Limit.limit), 0.0f, 89.0f);
  float swing2 = std::clamp(std::abs(limb.swing2Limit.limit), 0.0f, 179.0f);
  constraint->setAngularLowerLimit(btVector3(glm::radians(low), -glm::radians(swing1), -glm::radians(swing2)));
  constraint->setAngularUpperLimit(btVector3(glm::radians(high), glm::radians(swing1), glm::radians(swing2)));
  // Axes 3, 4 and 5 are the turns about x, y and z; 0 to 2 are the slides. Bullet has one bounce
  // per axis, so the larger value of the two twist limits serves for both ends.
  constraint->setBounce(
      3, std::clamp(std::max(limb.lowTwistLimit.bounciness, limb.highTwistLimit.bounciness), 0.0f, 1.0f));
  constraint->setBounce(4, std::clamp(limb.swing1Limit.bounciness, 0.0f, 1.0f));
  constraint->setBounce(5, std::clamp(limb.swing2Limit.bounciness, 0.0f, 1.0f));
}

// Makes the constraint that suits the joint's class, in the pose the bodies have at this moment.
// Both frames are taken from that pose, so a joint never pulls the bodies together when it is
// made.
void PhysicsImpl::BuildJoint(JointState& state) {
  Joint& joint = *state.joint;
  auto* own = joint.GetComponent<RigidBody>();
  state.a = own ? own->state_ : nullptr;
  RigidBody* other = joint.connectedBody.Get();
  state.b = other ? other->state_ : nullptr;
  // Leaves `built` false when a needed body has no rigid body yet, so that a later FlushStructure
  // tries again. A connected body that is not ready must not be taken for none, which would pin
  // the joint to the world.
  if (!state.a || !state.a->rigid || (other && (!state.b || !state.b->rigid))) return;
  BodyState& a = *state.a;
  // Bullet measures pivots from the centre of mass: an anchor at height 1 with the centre at 0.25
  // gives 0.75.
  Vec3 pivotA = joint.anchor - a.com;
  Vec3 worldPivot = a.currPosition + a.currRotation * joint.anchor;
  if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
    Vec3 axisA = glm::length(hinge->axis) > 0 ? glm::normalize(hinge->axis) : Vec3(1, 0, 0);
    std::unique_ptr<btHingeConstraint> made;
    if (state.b) {
      BodyState& b = *state.b;
      Quat toB = glm::inverse(b.currRotation);
      // The same world point as seen from the second body: first into its frame, then from its
      // origin to its centre of mass.
      Vec3 pivotB = toB * (worldPivot - b.currPosition) - b.com;
      Vec3 axisB = toB * (a.currRotation * axisA);
      made =
          std::make_unique<btHingeConstraint>(*a.rigid, *b.rigid, ToBt(pivotA), ToBt(pivotB), ToBt(axisA), ToBt(axisB));
    } else {
      made = std::make_unique<btHingeConstraint>(*a.rigid, ToBt(pivotA), ToBt(axisA));
    }
    state.constraint = std::move(made);
  } else if (auto* limb = dynamic_cast<CharacterJoint*>(&joint)) {
    // The twist runs along the frame's x axis and the first swing about its y axis.
    Vec3 x = glm::length(limb->axis) > 0 ? glm::normalize(limb->axis) : Vec3(1, 0, 0);
    // Removes the part of the swing axis that lies along the twist, as the frame's axes must be at
    // right angles. Twist (1, 0, 0) with swing (1, 1, 0) leaves (0, 1, 0).
    Vec3 y = limb->swingAxis - x * glm::dot(limb->swingAxis, x);
    if (glm::length(y) < 1e-5f) y = std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    y = glm::normalize(y - x * glm::dot(y, x));
    Quat basis = glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
    btTransform frameA = ToBt(pivotA, basis);
    btTransform worldFrame = a.rigid->getWorldTransform() * frameA;
    btRigidBody& second = state.b ? *state.b->rigid : btTypedConstraint::getFixedBody();
    // The second frame is chosen to coincide with the first in the world now, which makes the
    // present pose the zero of the twist and swing angles. With no connected body, Bullet's shared
    // fixed body takes the other side.
    btTransform frameB = second.getWorldTransform().inverse() * worldFrame;
    auto made = std::make_unique<btGeneric6DofSpring2Constraint>(*a.rigid, second, frameA, frameB);
    // Equal lower and upper limits lock an axis. The pivot cannot slide, so what is left is the
    // turning that ApplyCharacterLimits bounds.
    made->setLinearLowerLimit(btVector3(0, 0, 0));
    made->setLinearUpperLimit(btVector3(0, 0, 0));
    state.constraint = std::move(made);
    ApplyCharacterLimits(state);
  } else {
    btTransform frameA = ToBt(pivotA, Quat(1, 0, 0, 0));
    btTransform worldFrame = a.rigid->getWorldTransform() * frameA;
    btRigidBody& second = state.b ? *state.b->rigid : btTypedConstraint::getFixedBody();
    btTransform frameB = second.getWorldTransform().inverse() * worldFrame;
    state.constraint = std::make_unique<btFixedConstraint>(*a.rigid, second, frameA, frameB);
  }
  // True turns off collisions between the two joined bodies.
  dynamics->addConstraint(state.constraint.get(), true);
  state.built = true;
}

// Brings the Bullet side into line with the records after something was added, removed or changed.
// The order matters: dead records go first, then colliders find their bodies, then bodies are
// built from the colliders, and last the joints, which need finished bodies and centres of mass.
void PhysicsImpl::FlushStructure() {
  structureDirty_ = false;
  std::erase_if(joints, [](const auto& joint) { return joint->joint == nullptr; });
  std::erase_if(bodies, [](const auto& body) { return body->body == nullptr; });
  std::erase_if(colliders, [](const auto& collider) { return collider->collider == nullptr; });

  for (auto& body : bodies) body->hasWheels = false;
  for (WheelCollider* wheel : wheels) {
    RigidBody* owner = wheel->sceneObject().GetComponentInParent<RigidBody>();
    // A body component without state_ is not registered, so the search goes on from its parent
    // object until it finds one that is, or runs out.
    while (owner && !owner->state_) {
      SceneObject* parent = owner->sceneObject().parentObject();
      owner = parent ? parent->GetComponentInParent<RigidBody>() : nullptr;
    }
    wheel->body_ = owner;
    // SyncBody withholds gravity from a body with this mark. It is cleared for all bodies above,
    // so a body that has lost its last wheel gets its gravity back.
    if (owner) owner->state_->hasWheels = true;
  }

  for (auto& owned : colliders) {
    ColliderState& state = *owned;
    Collider& collider = *state.collider;
    // The nearest enabled body at or above the collider owns it.
    RigidBody* owner = collider.sceneObject().GetComponentInParent<RigidBody>();
    while (owner && !owner->state_) {
      SceneObject* parent = owner->sceneObject().parentObject();
      owner = parent ? parent->GetComponentInParent<RigidBody>() : nullptr;
    }
    BodyState* body = owner ? owner->state_ : nullptr;
    bool trigger = collider.isTrigger;
    // Nothing to do when shape, owner, trigger role and signature are all as they were. This keeps
    // one added collider from rebuilding the whole world.
    if (state.shape && body == state.body && trigger == state.trigger && state.signature == SignatureOf(collider)) {
      continue;
    }
    if (state.inWorld) RemoveObjectFromWorld(state);
    // The former owner loses this collider and must be rebuilt without it, even if the collider
    // now belongs to another body or has become a trigger.
    if (state.body) {
      std::erase(state.body->triggers, &state);
      state.body->rebuild = true;
    }
    state.body = body;
    state.trigger = trigger;
    BuildShape(state);
    // Solid colliders under a body live in its compound and have no object of their own. Triggers,
    // and solids without a body, get one; a body also lists its triggers so that RemoveBody can
    // detach them.
    if (body && !trigger) {
      body->rebuild = true;
    } else {
      if (body) body->triggers.push_back(&state);
      AddObjectToWorld(state);
    }
  }
  for (auto& body : bodies) {
    if (body->rebuild) BuildBody(*body);
  }
  for (auto& joint : joints) {
    if (!joint->built) BuildJoint(*joint);
  }
}

// --- Each step ---

void PhysicsImpl::SyncChildren(BodyState& body) {
  // Follows colliders that move relative to their body, such as those on animated children,
  // without a rebuild. The centre of mass and inertia stay as BuildBody left them.
  Transform& transform = body.body->transform();
  bool changed = false;
  for (ColliderState* state : body.colliders) {
    LocalPose pose = PoseInBody(*state->collider, transform);
    if (pose.position == state->localPosition && pose.rotation == state->localRotation) continue;
    state->localPosition = pose.position;
    state->localRotation = pose.rotation;
    // False leaves the compound's bounds alone until the loop has ended, when one recalculation
    // covers all children that moved.
    body.compound->updateChildTransform(state->childIndex, ToBt(pose.position - body.com, pose.rotation), false);
    changed = true;
  }
  if (changed) {
    body.compound->recalculateLocalAabb();
    if (body.inWorld) dynamics->updateSingleAabb(body.rigid.get());
  }
}

// Copies the component's settings to the rigid body, touching most of them only when they differ
// from the values last applied. Then it takes up a pose written by the game. The body must have
// been built, as `rigid` and `compound` are used untested.
void PhysicsImpl::SyncBody(BodyState& body) {
  RigidBody& component = *body.body;
  btRigidBody& rigid = *body.rigid;
  bool modeChanged = component.isKinematic != body.kinematic;
  // Bullet treats a mass of zero as immovable, which suits a kinematic body. The floor keeps a
  // dynamic body with a mass of zero or less from turning static.
  float mass = component.isKinematic ? 0.0f : std::max(component.mass, 1e-4f);
  if (modeChanged || mass != body.appliedMass) {
    // The mass goes first: the library files a body as static or moving when it joins the world.
    bool rejoin = modeChanged && body.inWorld;
    if (rejoin) RemoveBodyFromWorld(body);
    if (modeChanged) {
      body.kinematic = component.isKinematic;
      int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
      if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      rigid.setCollisionFlags(flags);
      rigid.setLinearVelocity(btVector3(0, 0, 0));
      rigid.setAngularVelocity(btVector3(0, 0, 0));
      // A kinematic body must not fall asleep, as nothing in the simulation would wake it when the
      // game moves it.
      rigid.forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
      rigid.setDeactivationTime(0);
    }
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
      inertia = btVector3(mass * 0.4f, mass * 0.4f, mass * 0.4f);
      if (body.compound->getNumChildShapes() > 0) body.compound->calculateLocalInertia(mass, inertia);
    }
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    body.appliedMass = mass;
    // No set of constraint bits is kept across a change of mass: -1 makes the next block set the
    // factors again.
    body.appliedConstraints = -1;
    if (rejoin) AddBodyToWorld(body);
  }
  if (component.constraints != body.appliedConstraints) {
    int c = component.constraints;
    // A factor of 0 stops movement along that world axis and 1 lets it pass. Freezing position x
    // alone gives (0, 1, 1).
    rigid.setLinearFactor(btVector3((c & Freeze::kPositionX) ? 0 : 1, (c & Freeze::kPositionY) ? 0 : 1,
                                    (c & Freeze::kPositionZ) ? 0 : 1));
    rigid.setAngularFactor(btVector3((c & Freeze::kRotationX) ? 0 : 1, (c & Freeze::kRotationY) ? 0 : 1,
                                     (c & Freeze::kRotationZ) ? 0 : 1));
    body.appliedConstraints = c;
  }
  if (component.sleepThreshold != body.appliedSleep) {
    rigid.setSleepingThresholds(component.sleepThreshold, component.sleepThreshold);
    body.appliedSleep = component.sleepThreshold;
  }
  // Gravity of a body on wheels is the wheels' business: they hold it against the slope in the same step.
  bool ownGravity = component.useGravity && !body.hasWheels;
  // Bullet turns this acceleration into a force with the body's present mass, so it belongs after
  // the mass has been set.
  rigid.setGravity(ownGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  // Group and mask are fixed while a body is in the world, so a new layer means leaving and
  // joining again. IgnoreLayerCollision sets the recorded layer to -1 to bring this about.
  if (component.sceneObject().layer() != body.layer && body.inWorld) {
    RemoveBodyFromWorld(body);
    AddBodyToWorld(body);
  }

  Transform& transform = component.transform();
  Vec3 position = transform.position();
  Quat rotation = transform.rotation();
  // The written pose is what physics last put in the transform, so a difference means that someone
  // else moved the body. Comparing with currPosition instead would take the poses drawn between
  // steps for moves by the game.
  if (position != body.writtenPosition || rotation != body.writtenRotation) {
    btTransform pose = ToBt(position + rotation * body.com, rotation);
    rigid.setWorldTransform(pose);
    // A kinematic body sweeps to its new pose, and so pushes what is in the way; a long jump is a teleport.
    bool sweep = body.kinematic && glm::length(position - body.currPosition) < 2.0f;
    // Bullet derives a kinematic body's speed from the gap between its old and new pose. A move of
    // 0.5 metres in a step counts as 25 metres a second and pushes accordingly; for a jump of 2
    // metres or more the gap is closed, so nothing is flung away.
    if (!sweep) rigid.setInterpolationWorldTransform(pose);
    if (!body.kinematic) rigid.activate(true);
    if (body.inWorld) dynamics->updateSingleAabb(&rigid);
    // Previous and current pose are set alike, so that drawing does not slide the body from the
    // old place to the new one.
    body.prevPosition = body.currPosition = position;
    body.prevRotation = body.currRotation = rotation;
    body.writtenPosition = position;
    body.writtenRotation = rotation;
  }
  SyncChildren(body);
}

// Brings every change made by the game into the Bullet world without advancing time. Step calls it
// first, and SyncTransforms calls it on demand. Joints come last, since they need bodies that are
// up to date.
void PhysicsImpl::Flush() {
  if (structureDirty_) FlushStructure();
  for (auto& body : bodies) {
    if (body->body && body->rigid) SyncBody(*body);
  }
  for (auto& state : colliders) {
    if (!state->collider || !state->inWorld) continue;
    if (state->signature != SignatureOf(*state->collider) || state->collider->isTrigger != state->trigger) {
      // Marked here and handled after the loop, because FlushStructure erases from the very list
      // being walked.
      structureDirty_ = true;
      continue;
    }
    int layer = state->collider->sceneObject().layer();
    if (layer != state->layer) {
      RemoveObjectFromWorld(*state);
      AddObjectToWorld(*state);
    }
    // Applies to colliders without a body; triggers on a body are placed in UpdateTriggers.
    // `moved` stays set from then on and lets a trigger meet scenery that stands still.
    if (!state->body && state->collider->transform().localToWorldMatrix() != state->placed) {
      WakeAround(*state);  // what rested on it where it was
      PlaceObject(*state);
      WakeAround(*state);  // and what it now reaches
      state->moved = true;
    }
  }
  if (structureDirty_) FlushStructure();
  for (auto& joint : joints) {
    if (!joint->joint) continue;
    // A joint given another body joins it in the pose both have now.
    if (joint->built) {
      RigidBody* other = joint->joint->connectedBody.Get();
      BodyState* now = other ? other->state_ : nullptr;
      // Covers a body given, exchanged or taken away: with connectedBody cleared, `now` is null
      // and the joint is rebuilt against the world.
      if (now != joint->b) {
        dynamics->removeConstraint(joint->constraint.get());
        joint->constraint.reset();
        joint->built = false;
        BuildJoint(*joint);
      }
    }
    if (!joint->constraint) continue;
    if (dynamic_cast<CharacterJoint*>(joint->joint)) ApplyCharacterLimits(*joint);
    if (auto* hinge = dynamic_cast<HingeJoint*>(joint->joint)) {
      auto* constraint = static_cast<btHingeConstraint*>(joint->constraint.get());
      if (hinge->useLimits) {
        constraint->setLimit(glm::radians(hinge->minAngle), glm::radians(hinge->maxAngle));
      } else {
        constraint->setLimit(1, -1);  // lower above upper: free
      }
      // Bullet wants the greatest impulse per step, not a torque: 1000 newton metres over 0.02
      // seconds make 20. The body is woken afterwards because a sleeping one would not answer the
      // motor.
      constraint->enableAngularMotor(hinge->useMotor, glm::radians(hinge->motorSpeed), hinge->motorForce * kStep);
      if (hinge->useMotor) joint->a->rigid->activate();
    }
  }
}

void PhysicsImpl::ApplyDragAndGravity(BodyState& body, float dt) {
  RigidBody& component = *body.body;
  btRigidBody& rigid = *body.rigid;
  // Kinematic bodies move as the game says, and slowing a sleeping body would serve nothing.
  if (body.kinematic || !rigid.isActive()) return;
  // A body on wheels gets its gravity from the wheels' step, between the springs and the tyres.
  rigid.setLinearVelocity(rigid.getLinearVelocity() * std::max(0.0f, 1 - component.drag * dt));
  // Drag takes a share of the speed each step: a drag of 2 leaves 0.96 of it. Above 50 the factor
  // would fall below zero and reverse the motion, so it stops at 0.
  rigid.setAngularVelocity(rigid.getAngularVelocity() * std::max(0.0f, 1 - component.angularDrag * dt));
}

// Copies the result of a step to the transform and keeps the pose before it for drawing. Runs once
// per step for each built body, after the simulation.
void PhysicsImpl::ReadBack(BodyState& body) {
  Transform& transform = body.body->transform();
  // Here the transform leads and physics follows, so nothing is written back. Equal poses also
  // mean there is nothing to blend.
  if (body.kinematic) {
    body.prevPosition = body.currPosition = body.writtenPosition;
    body.prevRotation = body.currRotation = body.writtenRotation;
    return;
  }
  const btTransform& pose = body.rigid->getWorldTransform();
  Quat rotation = glm::normalize(FromBt(pose.getRotation()));
  // Goes from the centre of mass back to the transform's origin, the reverse of the pose set in
  // BuildBody and SyncBody.
  Vec3 position = FromBt(pose.getOrigin()) - rotation * body.com;
  body.prevPosition = body.currPosition;
  body.prevRotation = body.currRotation;
  body.currPosition = position;
  body.currRotation = rotation;
  // A body at rest leaves its transform untouched.
  if (position == body.writtenPosition && rotation == body.writtenRotation) return;
  transform.SetPositionAndRotation(position, rotation);
  // The pose is read back rather than copied, since a transform under a parent may return slightly
  // different digits. SyncBody compares exactly and would otherwise see a teleport after every
  // step.
  body.writtenPosition = transform.position();
  body.writtenRotation = transform.rotation();
}

void PhysicsImpl::WriteDrawnPoses() {
  // Drawing runs between the last two steps: 0.005 seconds after a step the blend is 0.25, still
  // near the previous pose. What is seen thus trails the simulation by up to one step. Past a full
  // step the clamp holds the newest pose.
  double since = world.time().timeAsDouble() - lastStepTime;
  float alpha = static_cast<float>(std::clamp(since / kStep, 0.0, 1.0));
  for (auto& owned : bodies) {
    BodyState& body = *owned;
    if (!body.body || !body.rigid || body.kinematic || !body.body->interpolate) continue;
    if (body.prevPosition == body.currPosition && body.prevRotation == body.currRotation) continue;
    Transform& transform = body.body->transform();
    // A pose the game wrote since is a teleport that the next step takes up: drawing must not write over it.
    if (transform.position() != body.writtenPosition || transform.rotation() != body.writtenRotation) continue;
    Vec3 position = glm::mix(body.prevPosition, body.currPosition, alpha);
    Quat rotation = glm::slerp(body.prevRotation, body.currRotation, alpha);
    transform.SetPositionAndRotation(position, rotation);
    // Recording the drawn pose as written keeps the next SyncBody from feeding it into the
    // simulation, which goes on from the exact pose in the rigid body.
    body.writtenPosition = transform.position();
    body.writtenRotation = transform.rotation();
  }
}

void WheelStep(PhysicsImpl& physics, float dt);  // wheel_collider.cpp

// One fixed step. Changes by the game go in first, drag and wheels alter the velocities before the
// solver sees them, and poses are read back before events go out, so that listeners find the
// transforms already moved.
void PhysicsImpl::Step() {
  Flush();
  for (auto& body : bodies) {
    if (body->body && body->rigid) ApplyDragAndGravity(*body, kStep);
  }
  WheelStep(*this, kStep);
  // Zero substeps tell Bullet to advance by exactly the time given, without saving up or splitting
  // it; the caller keeps the rhythm.
  dynamics->stepSimulation(kStep, 0, kStep);
  // Counted before the events, because the pair updates mark pairs with this number and compare
  // against it to find those not seen in this step.
  ++steps;
  lastStepTime = world.time().timeAsDouble();
  for (auto& body : bodies) {
    if (body->body && body->rigid) ReadBack(*body);
  }
  UpdateTriggers();
  UpdateCollisions();
}

// --- Events ---

void PhysicsImpl::Deliver(ColliderState* self, const std::function<void(CollisionListener&)>& call) {
  // A listener called earlier may have removed the collider, which leaves the record with a null
  // pointer.
  Collider* collider = self->collider;
  if (!collider) return;
  // The collider's own object hears the event first, then the object of its body. When both are
  // the same object it is told once.
  SceneObject* objects[2] = {&collider->sceneObject(), nullptr};
  if (RigidBody* body = collider->attachedRigidBody(); body && &body->sceneObject() != objects[0]) {
    objects[1] = &body->sceneObject();
  }
  for (SceneObject* object : objects) {
    if (!object || !object->activeInHierarchy()) continue;
    // Handles are gathered before any call, since a listener may add or destroy components and so
    // change the list being walked. Each is looked up again just before use, and those gone or on
    // their way out are passed over.
    std::vector<ObjectHandle> handles;
    for (const auto& component : object->components()) handles.push_back(component->handle());
    for (ObjectHandle handle : handles) {
      auto* component = ObjectCast<Component>(FindObject(handle));
      if (!component || component->destroying()) continue;
      // Disabled components hear them too, so that one may enable itself in answer.
      if (auto* listener = ObjectCast<CollisionListener>(component)) {
        world.Guard(component, "physics event", [&] { call(*listener); });
      }
    }
  }
}

namespace {

// Whether two boxes overlap or touch, by their fifteen separating axes: what the library's box test decides before
// it looks for contact points. Axes across nearly parallel edges are left to the faces' axes.
bool BoxesOverlap(const btBoxShape& a, const btTransform& aPlace, const btBoxShape& b, const btTransform& bPlace) {
  const btVector3 aHalf = a.getHalfExtentsWithMargin();
  const btVector3 bHalf = b.getHalfExtentsWithMargin();
  const btVector3 aAxes[3] = {aPlace.getBasis().getColumn(0), aPlace.getBasis().getColumn(1),
                              aPlace.getBasis().getColumn(2)};
  const btVector3 bAxes[3] = {bPlace.getBasis().getColumn(0), bPlace.getBasis().getColumn(1),
                              bPlace.getBasis().getColumn(2)};
  const btVector3 between = bPlace.getOrigin() - aPlace.getOrigin();
  // The axis need not be of unit length: both sides of the comparison scale with it.
  auto separates = [&](const btVector3& axis) {
    btScalar reach = 0;
    // Adds up how far both boxes extend along the axis. Two boxes of half size 1, lined up and 2.5
    // apart, reach 2 together and are separated. At a distance of exactly 2 they touch, and the
    // strict comparison counts that as overlap.
    for (int i = 0; i < 3; ++i) reach += aHalf[i] * btFabs(axis.dot(aAxes[i])) + bHalf[i] * btFabs(axis.dot(bAxes[i]));
    return btFabs(between.dot(axis)) > reach;
  };
  for (const btVector3& axis : aAxes) {
    if (separates(axis)) return false;
  }
  for (const btVector3& axis : bAxes) {
    if (separates(axis)) return false;
  }
  for (const btVector3& aAxis : aAxes) {
    for (const btVector3& bAxis : bAxes) {
      const btVector3 axis = aAxis.cross(bAxis);
      if (axis.length2() > 1e-6f && separates(axis)) return false;
    }
  }
  return true;
}

// Gathers the colliders that a probe object meets. Bullet asks needsCollision about each
// candidate, and addSingleResult then receives the contact points. For triggers needsCollision can
// often settle the matter itself: it records the hit in `found` and answers false, which saves the
// contact work.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(PhysicsImpl& physics, const btCollisionObject& self, bool triggers)
      : physics(physics), self(self), triggers(triggers) {
    // A small reach takes the library's closest-point path, which handles the children of compound shapes alone.
    m_closestDistanceThreshold = 0.001f;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == &self) return false;
    if (!triggers && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
    // A trigger that never moved meets nothing else that never moved (see UpdateTriggers): no need to test the
    // shapes, which for a trigger lying in the ground would be every triangle under it, each step.
    if (still && object->getUserIndex() == kColliderObject) {
      const auto* other = static_cast<const ColliderState*>(object->getUserPointer());
      if (other && !other->body && !(other->trigger && other->moved)) return false;
    }
    // The layer filter must come before the distance test, as that test records hits itself and
    // would otherwise report objects on layers kept apart.
    if (!ContactResultCallback::needsCollision(proxy)) return false;
    return !(byDistance && DecidedByDistance(*object));
  }

  // How the library decides whether the trigger meets a shape: boxes against boxes by separating axes, spheres by
  // exact tests of their own, other convex pairs by the GJK distance and, when they overlap, the depth by EPA.
  enum class Test { kBoxes, kDistance, kLibrary };
  Test TestFor(const btCollisionShape& shape) const {
    // Boxes are tested against each other only when the probe is a box too. Spheres and shapes
    // that are not convex go to the library.
    const int type = shape.getShapeType();
    if (!shape.isConvex() || type == SPHERE_SHAPE_PROXYTYPE) return Test::kLibrary;
    return selfBox && type == BOX_SHAPE_PROXYTYPE ? Test::kBoxes : Test::kDistance;
  }

  // A trigger needs to know only whether it meets the other object's shapes, not where or how deep: against boxes
  // and convex shapes the same tests decide it without the contact points and depths that were most of the cost.
  // False, having found nothing, when the library must decide (other shapes, or a distance that could not be found).
  bool DecidedByDistance(const btCollisionObject& other) const {
    struct Part {
      const btConvexShape* shape;
      btTransform at;
      int index;
    };
    Part parts[8];
    int count = 0;
    const btCollisionShape* shape = other.getCollisionShape();
    if (shape->isCompound()) {
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      // The array holds eight parts; a compound with more children is left to the library, and so
      // is one with a child that TestFor does not accept.
      if (compound->getNumChildShapes() > 8) return false;
      for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound->getChildShape(i);
        if (TestFor(*child) == Test::kLibrary) return false;
        parts[count++] = {static_cast<const btConvexShape*>(child),
                          other.getWorldTransform() * compound->getChildTransform(i), i};
      }
    } else if (TestFor(*shape) != Test::kLibrary) {
      parts[count++] = {static_cast<const btConvexShape*>(shape), other.getWorldTransform(), -1};
    } else if (shape->isConcave()) {
      return MeetsTriangles(other, *static_cast<const btConcaveShape*>(shape));
    } else {
      return false;
    }
    // The cast relies on byDistance, which UpdateTriggers sets only for a convex shape.
    const auto* mine = static_cast<const btConvexShape*>(self.getCollisionShape());
    const btTransform& myPlace = self.getWorldTransform();
    btVector3 myMin;
    btVector3 myMax;
    mine->getAabb(myPlace, myMin, myMax);
    const btVector3 reach(kReach, kReach, kReach);
    // Hits are collected first and reported after the loop. If a later part cannot be decided, the
    // function returns false with nothing recorded, and the library judges the whole object.
    std::vector<const Part*> meeting;
    for (int i = 0; i < count; ++i) {
      const Part& part = parts[i];
      btVector3 min;
      btVector3 max;
      part.shape->getAabb(part.at, min, max);
      // Parts whose bounding boxes are more than the reach apart cannot meet, and this skips the
      // dearer test for them.
      if (!TestAabbAgainstAabb2(myMin - reach, myMax + reach, min, max)) continue;
      if (TestFor(*part.shape) == Test::kBoxes) {
        if (BoxesOverlap(*static_cast<const btBoxShape*>(mine), myPlace, *static_cast<const btBoxShape*>(part.shape),
                         part.at)) {
          meeting.push_back(&part);
        }
        continue;
      }
      btGjkEpaSolver2::sResults results;
      const btVector3 guess = part.at.getOrigin() - myPlace.getOrigin();
      // True means the cores are apart and the distance is known. The status Penetrating means
      // they overlap, which is already a hit. Any other status is a failed search. With two
      // margins of 0.04, a core distance of 0.0805 leaves 0.0005 and still counts as meeting.
      if (btGjkEpaSolver2::Distance(mine, myPlace, part.shape, part.at, guess, results)) {
        // The distance between the shapes' cores: each shape reaches its margin beyond its core.
        if (results.distance - mine->getMargin() - part.shape->getMargin() <= kReach) meeting.push_back(&part);
      } else if (results.status == btGjkEpaSolver2::sResults::Penetrating) {
        meeting.push_back(&part);
      } else {
        return false;
      }
    }
    for (const Part* part : meeting) Found(physics.ColliderOfShape(part->shape, &other, part->index));
    return true;
  }

  // The same against a triangle mesh (the ground): the triangles under the trigger, each with the mesh's margin as
  // the library gives them, until one meets it; the library would find the depth of each.
  bool MeetsTriangles(const btCollisionObject& other, const btConcaveShape& mesh) const {
    struct Probe : btTriangleCallback {
      const btConvexShape* mine = nullptr;
      btTransform myPlace;  // in the mesh's frame
      float margin = 0;
      bool met = false;
      bool failed = false;
      void processTriangle(btVector3* corners, int, int) override {
        // The walk over the triangles cannot be cut short from here, so once the answer is known
        // the remaining ones are passed over quickly.
        if (met || failed) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(margin);
        btGjkEpaSolver2::sResults results;
        const btVector3 guess = corners[0] - myPlace.getOrigin();
        if (btGjkEpaSolver2::Distance(mine, myPlace, &triangle, btTransform::getIdentity(), guess, results)) {
          met = results.distance - mine->getMargin() - margin <= kReach;
        } else if (results.status == btGjkEpaSolver2::sResults::Penetrating) {
          met = true;
        } else {
          failed = true;
        }
      }
    } probe;
    probe.mine = static_cast<const btConvexShape*>(self.getCollisionShape());
    // The trigger is brought into the mesh's frame once, so that no triangle has to be
    // transformed.
    probe.myPlace = other.getWorldTransform().inverse() * self.getWorldTransform();
    probe.margin = mesh.getMargin();
    btVector3 min;
    btVector3 max;
    probe.mine->getAabb(probe.myPlace, min, max);
    const btVector3 reach(kReach + probe.margin, kReach + probe.margin, kReach + probe.margin);
    mesh.processAllTriangles(&probe, min - reach, max + reach);
    // A failed test ends the probe before any hit, so nothing has been recorded and the library
    // can start afresh.
    if (probe.failed) return false;
    if (probe.met) Found(physics.ColliderOf(&other, -1));
    return true;
  }

  // Several parts or contact points can lead to the same collider, which must appear once. Records
  // whose collider was removed are left out.
  void Found(ColliderState* state) const {
    if (state && state->collider && std::ranges::find(found, state) == found.end()) found.push_back(state);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                           const btCollisionObjectWrapper* second, int, int secondIndex) override {
    // Bullet also reports points where the shapes are still a little apart; those beyond a
    // millimetre are no meeting.
    if (point.getDistance() > kReach) return 0;
    // The library may hand the two sides over either way round.
    bool selfFirst = first->getCollisionObject() == &self;
    const btCollisionObjectWrapper* other = selfFirst ? second : first;
    int index = selfFirst ? secondIndex : firstIndex;
    ColliderState* state = physics.ColliderOfShape(other->getCollisionShape(), other->getCollisionObject(), index);
    Found(state);
    return 0;
  }
  PhysicsImpl& physics;
  const btCollisionObject& self;
  bool triggers;
  static constexpr float kReach = 0.001f;  // shapes this close count as meeting, as in addSingleResult
  bool still = false;                      // the probe is a trigger of no body that never moved
  bool byDistance = false;                 // the probe is a trigger of a shape that General accepts
  bool selfBox = false;
  mutable std::vector<ColliderState*> found;  // also filled while the library asks which objects to test
};

}  // namespace

// A single query with a given probe. `still` and `byDistance` keep their false defaults, so the
// library decides every shape. The probe need not be in the world.
std::vector<ColliderState*> PhysicsImpl::Overlaps(btCollisionObject& probe, uint32_t mask, bool triggers) {
  OverlapCallback callback(*this, probe, triggers);
  // All group bits set satisfy any object's mask that is not empty, so it is the caller's mask
  // that chooses the layers.
  callback.m_collisionFilterGroup = -1;
  callback.m_collisionFilterMask = static_cast<int>(mask);
  dynamics->contactTest(&probe, callback);
  return std::move(callback.found);
}

// Finds what each trigger meets now, compares that with the remembered pairs, and sends enter,
// stay or exit. Pairs last seen in an earlier step are over at once; triggers have no days of
// grace like collisions.
void PhysicsImpl::UpdateTriggers() {
  for (auto& owned : colliders) {
    ColliderState& trigger = *owned;
    if (!trigger.collider || !trigger.trigger || !trigger.inWorld) continue;
    // A trigger on a body has no place in the compound, so it must be moved along before each
    // test.
    if (trigger.body) {
      PlaceObject(trigger);
    } else if (trigger.collider->transform().localToWorldMatrix() != trigger.placed) {
      PlaceObject(trigger);
      trigger.moved = true;
    }
    OverlapCallback callback(*this, *trigger.object, true);
    callback.still = !trigger.body && !trigger.moved;
    if (const btCollisionShape* shape = trigger.object->getCollisionShape()) {
      callback.selfBox = shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
      callback.byDistance = shape->isConvex() && shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE;
    }
    callback.m_collisionFilterGroup = GroupOf(trigger.layer);
    callback.m_collisionFilterMask = static_cast<int>(MaskOf(trigger.layer));
    dynamics->contactTest(trigger.object.get(), callback);
    for (ColliderState* other : callback.found) {
      // A body's trigger does not notice the colliders of the same body.
      if (other == &trigger || (trigger.body && other->body == trigger.body)) continue;
      // Two colliders that never move never meet, as the scenery would otherwise greet itself at load.
      bool moving = trigger.body || other->body || trigger.moved || (other->trigger && other->moved);
      if (!moving) continue;
      // Two triggers can find each other, once from each side. Sorting the numbers gives both
      // finds the same key: 7 meeting 3 and 3 meeting 7 both become (3, 7), and `a` is the
      // collider with number 3.
      PairKey key{std::min(trigger.order, other->order), std::max(trigger.order, other->order)};
      auto [entry, inserted] = triggerPairs_.try_emplace(key);
      if (inserted) {
        bool first = trigger.order < other->order;
        entry->second.a = first ? trigger.collider : other->collider;
        entry->second.b = first ? other->collider : trigger.collider;
      }
      entry->second.seen = steps;
    }
  }
  // Events are gathered first and sent after the walk over the pairs, because a listener may
  // remove a collider, and RemoveCollider erases from triggerPairs_.
  struct Event {
    Ref<Collider> a, b;
    int kind;  // 0 enter, 1 stay, 2 exit
  };
  std::vector<Event> events;
  for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
    TriggerPair& pair = it->second;
    // One of the colliders no longer exists, so the pair ends without an exit.
    if (!pair.a || !pair.b) {
      it = triggerPairs_.erase(it);
      continue;
    }
    if (pair.seen != steps) {
      events.push_back({pair.a, pair.b, 2});
      it = triggerPairs_.erase(it);
      continue;
    }
    // `fresh` is true until the pair has been reported once, which makes the first event an enter
    // and the following ones stays.
    events.push_back({pair.a, pair.b, pair.fresh ? 0 : 1});
    pair.fresh = false;
    ++it;
  }
  for (const Event& event : events) {
    for (int side = 0; side < 2; ++side) {
      // Both references are resolved anew for each side, as a listener on the first side may have
      // destroyed either collider. Inside the call it is done again for each listener.
      Collider* self = side == 0 ? event.a.Get() : event.b.Get();
      Collider* other = side == 0 ? event.b.Get() : event.a.Get();
      if (!self || !other || !self->state_) continue;
      Ref<Collider> otherRef = other;
      Deliver(self->state_, [&](CollisionListener& listener) {
        Collider* target = otherRef.Get();
        if (!target) return;
        if (event.kind == 0) listener.OnTriggerEnter(*target);
        if (event.kind == 1) listener.OnTriggerStay(*target);
        if (event.kind == 2) listener.OnTriggerExit(*target);
      });
    }
  }
}

// Reads the contacts that the step left in Bullet's manifolds, gathers them by pair of colliders,
// and then sends enter, stay or exit. A pair may span several manifold points, so contacts and
// impulses add up within a step.
void PhysicsImpl::UpdateCollisions() {
  int count = dispatcher->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      // Bullet keeps points for shapes that are near but not touching; up to two centimetres apart
      // they count as contact.
      if (point.getDistance() > 0.02f) continue;
      ColliderState* first = ColliderOf(manifold->getBody0(), point.m_index0);
      ColliderState* second = ColliderOf(manifold->getBody1(), point.m_index1);
      if (!first || !second || !first->collider || !second->collider || first == second) continue;
      bool swap = first->order > second->order;
      // A pair begins only where a body is dynamic, but lasts while a body is kinematic for a while.
      bool dynamic = (first->body && !first->body->kinematic) || (second->body && !second->body->kinematic);
      PairKey key = swap ? PairKey{second->order, first->order} : PairKey{first->order, second->order};
      if (!dynamic && !collisionPairs_.contains(key)) continue;
      ColliderState* a = swap ? second : first;
      ColliderState* b = swap ? first : second;
      // Bullet's normal points from its second object towards its first, the way the first is
      // pushed. When `a` is the second object, the sign is turned so that the normal is always the
      // push on `a`.
      Vec3 normalOnA = FromBt(point.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
      Vec3 impulseOnA = normalOnA * static_cast<float>(point.getAppliedImpulse());
      auto [entry, inserted] = collisionPairs_.try_emplace(key);
      CollisionPair& pair = entry->second;
      if (inserted) {
        pair.a = a->collider;
        pair.b = b->collider;
        auto velocityOf = [](ColliderState* state, Vec3 at) {
          return state->body && state->body->body ? state->body->body->GetPointVelocity(at) : Vec3(0);
        };
        Vec3 at = FromBt(point.getPositionWorldOnA());
        // Taken once, when the pair begins, and kept for its later events. If `a` falls at 5
        // metres a second onto something at rest, its relative velocity is 5 upwards; `b` sees the
        // opposite.
        pair.forA.relativeVelocity = velocityOf(b, at) - velocityOf(a, at);
        pair.forB.relativeVelocity = -pair.forA.relativeVelocity;
      }
      // The first point of a pair in this step clears what the last one left. A pair that goes
      // unseen for a step or two keeps its old contacts and impulse for the stay events in
      // between.
      if (pair.seen != steps) {
        pair.seen = steps;
        pair.forA.contacts.clear();
        pair.forB.contacts.clear();
        pair.forA.impulse = pair.forB.impulse = Vec3(0);
      }
      // At most eight contacts are listed, but the impulse below still sums every point.
      if (pair.forA.contacts.size() < 8) {
        Vec3 at = FromBt(swap ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
        pair.forA.contacts.push_back({at, normalOnA, static_cast<float>(point.getDistance())});
        pair.forB.contacts.push_back({at, -normalOnA, static_cast<float>(point.getDistance())});
      }
      pair.forA.impulse += impulseOnA;
      pair.forB.impulse -= impulseOnA;
    }
  }
  struct Event {
    Ref<Collider> a, b;
    Collision forA, forB;
    int kind;
  };
  std::vector<Event> events;
  for (auto it = collisionPairs_.begin(); it != collisionPairs_.end();) {
    CollisionPair& pair = it->second;
    if (!pair.a || !pair.b) {
      it = collisionPairs_.erase(it);
      continue;
    }
    // A pair last seen in step 10 still gives a stay in steps 11 and 12, and an exit in step 13,
    // when 13 - 10 reaches 3. A fresh pair always gives an enter first.
    int kind = pair.fresh ? 0 : steps - pair.seen >= kCollisionGrace ? 2 : 1;
    pair.fresh = false;
    auto fill = [](Collision& collision, Collider* self, Collider* other) {
      collision.thisCollider = self;
      collision.collider = other;
      collision.rigidBody = other->attachedRigidBody();
    };
    fill(pair.forA, pair.a.Get(), pair.b.Get());
    fill(pair.forB, pair.b.Get(), pair.a.Get());
    // The event holds its own copies of both collision records, so it stays whole when the pair is
    // erased just below or by a listener.
    events.push_back({pair.a, pair.b, pair.forA, pair.forB, kind});
    if (kind == 2) {
      it = collisionPairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Event& event : events) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? event.a.Get() : event.b.Get();
      // A collider removed by an earlier listener has no state_ any more and hears nothing
      // further.
      if (!self || !self->state_) continue;
      const Collision& collision = side == 0 ? event.forA : event.forB;
      Deliver(self->state_, [&](CollisionListener& listener) {
        if (event.kind == 0) listener.OnCollisionEnter(collision);
        if (event.kind == 1) listener.OnCollisionStay(collision);
        if (event.kind == 2) listener.OnCollisionExit(collision);
      });
    }
  }
}

}  // namespace internal

// --- The public face ---

namespace {
// Links a world to its physics service. The world's address serves as the key and is only
// compared, never followed.
struct PhysicsEntry {
  const World* world;
  std::unique_ptr<Physics> physics;
};
std::vector<PhysicsEntry>& Entries() {
  static std::vector<PhysicsEntry> entries;
  return entries;
}
}  // namespace

Physics::Physics(World& world) : impl_(std::make_unique<internal::PhysicsImpl>(world)) {}
Physics::~Physics() = default;

// Gives null when the world has no physics and never creates one, which suits code that is
// shutting down.
Physics* Physics::Find(World& world) {
  for (PhysicsEntry& entry : Entries()) {
    if (entry.world == &world) return entry.physics.get();
  }
  return nullptr;
}

// Creates the service on first use and hooks it into the world's frame: a step in the physics
// phase, and the blended poses before each frame. When the world is reset its entry goes away, and
// the service with it.
Physics& Physics::Of(World& world) {
  if (Physics* found = Find(world)) return *found;
  Entries().push_back({&world, std::unique_ptr<Physics>(new Physics(world))});
  // The systems below keep this pointer. It stays valid when the list grows, since the entries
  // move but the Physics they own does not.
  Physics* physics = Entries().back().physics.get();
  world.AddSystem(FramePhase::AfterPhysicsStep, [physics] { physics->impl_->Step(); });
  world.AddSystem(FramePhase::BeforeFrame, [physics] { physics->impl_->WriteDrawnPoses(); });
  const World* owner = &world;
  world.OnReset(
      [owner] { std::erase_if(Entries(), [owner](const PhysicsEntry& entry) { return entry.world == owner; }); });
  return *physics;
}

Vec3 Physics::gravity() const { return impl_->gravity; }

void Physics::SetGravity(Vec3 gravity) {
  impl_->gravity = gravity;
  impl_->dynamics->setGravity(internal::ToBt(gravity));
  // Sleeping bodies are woken, or they would hang where they are under the new pull. The bodies'
  // own gravity follows at the next flush, in SyncBody.
  for (auto& body : impl_->bodies) {
    if (body->rigid && !body->kinematic) body->rigid->activate();
  }
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Layers outside 0 to 31 have no row or bit in the matrix, so the call is ignored.
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  auto set = [&](int row, int column) {
    if (ignore) {
      // The matrix stays symmetric because both orders are set: ignoring 2 and 5 clears bit 5 in
      // row 2 and bit 2 in row 5.
      impl_->matrix_[row] &= ~(1u << column);
    } else {
      impl_->matrix_[row] |= 1u << column;
    }
  };
  set(a, b);
  set(b, a);
  // Objects on those layers take the new masks when they next join; re-add them now.
  for (auto& body : impl_->bodies) body->layer = -1;
  // No valid layer equals -1, so the next Flush finds a difference and adds the objects again with
  // the new masks. Until then they keep the old ones.
  for (auto& collider : impl_->colliders) collider->layer = -1;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (impl_->matrix_[a] & (1u << b)) == 0;
}

// Shapes built from now on use the new source; those already built are left as they are.
void Physics::SetMeshSource(MeshSource source) { impl_->meshSource = std::move(source); }

// Lets the physics world take up moved transforms and changed settings at once, without waiting
// for the next step.
void Physics::SyncTransforms() { impl_->Flush(); }

int64_t Physics::stepCount() const { return impl_->steps; }

}  // namespace engine
