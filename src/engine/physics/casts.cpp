// Rays, swept spheres and overlap tests.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/physics_impl.h"
#include "engine/scene/transform.h"

namespace engine {
namespace internal {
namespace {

bool IsTriggerObject(const btCollisionObject* object) {
  return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

/// Whether a library object may hold a collider the cast wants; layers of a body's children are checked per hit.
bool ObjectWanted(const btBroadphaseProxy* proxy, uint32_t mask, bool triggers) {
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (object->getUserIndex() == kProbeObject) return false;
  if (!triggers && IsTriggerObject(object)) return false;
  if (object->getUserIndex() == kColliderObject) {
    return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask) != 0;
  }
  // Objects with any other index pass whatever their group, because the children of a body may be
  // on different layers; ColliderWanted settles those once a hit names the child.
  return true;
}

bool ColliderWanted(const ColliderState* state, uint32_t mask, bool triggers) {
  if (!state || !state->collider) return false;
  if (!triggers && state->trigger) return false;
  // The mask has 32 bits, and `& 31` keeps the shift within them: layer 3 tests the value 8, and
  // layer 33 would test the same bit as layer 1.
  return ((1u << (state->collider->sceneObject().layer() & 31)) & mask) != 0;
}

Vec3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorld) {
  // Only the rotation is applied, as a normal has no position. A zero normal becomes straight up
  // rather than being divided by its zero length.
  btVector3 world = inWorld ? normal : object->getWorldTransform().getBasis() * normal;
  Vec3 result = FromBt(world);
  float length = glm::length(result);
  return length > 0 ? result / length : Vec3(0, 1, 0);
}

RaycastHit MakeHit(const ColliderState& state, Vec3 point, Vec3 normal, float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = state.collider;
  // Stays null for a collider that belongs to no body.
  hit.rigidBody = state.body ? state.body->body : nullptr;
  return hit;
}

/// The library's ray against a convex shape iterates to a tolerance that grows with the shape, which makes a wheel on
/// a large box of ground bob by centimetres; a box is hit exactly here instead.
bool ExactBoxHit(const btBoxShape& box, const btTransform& pose, Vec3 from, Vec3 to, float& fraction, Vec3& normal) {
  // Both ends are moved into the box's own axes, where its faces lie at plus and minus `half`. A
  // pose without scale keeps fractions along the segment, so `enter` needs no conversion back.
  btTransform inverse = pose.inverse();
  Vec3 a = FromBt(inverse * ToBt(from));
  Vec3 b = FromBt(inverse * ToBt(to));
  Vec3 half = FromBt(box.getHalfExtentsWithMargin());
  Vec3 d = b - a;
  // The segment is inside the box where it is between both faces on every axis, from the latest
  // entry to the earliest exit. From x = -3 to 3 with half = 1, x gives t0 = 2/6 and t1 = 4/6, so
  // the hit is at 1/3 with the normal on -x. Starting at 0 and 1 limits this to the segment
  // itself.
  float enter = 0, leave = 1;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: dividing by d[i] would be meaningless, so the axis either
    // rules out a hit or has no say.
    if (std::fabs(d[i]) < 1e-12f) {
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    float t0 = (-half[i] - a[i]) / d[i];
    float t1 = (half[i] - a[i]) / d[i];
    // The lower face is entered first when moving up the axis; when moving down it, the two times
    // swap and the entry is through the upper face.
    float face = -1;
    if (t0 > t1) std::swap(t0, t1), face = 1;
    // Strictly greater, so a start inside the box or right on the entry face leaves `axis` at -1
    // and counts as no hit.
    if (t0 > enter) enter = t0, axis = i, sign = face;
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  if (axis < 0) return false;  // starts inside
  fraction = enter;
  Vec3 local(0);
  local[axis] = sign;
  normal = glm::normalize(FromBt(pose.getBasis() * ToBt(local)));
  return true;
}

// Gathers the hits of a ray. Returning m_closestHitFraction unchanged passes over a hit without
// shortening the ray. When `nearest` is not set the fraction is never lowered, so the library goes
// on to report farther colliders.
template <class Skip>
struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(PhysicsImpl& physics, Vec3 from, Vec3 to, uint32_t mask, bool triggers, Skip& skip, bool nearest)
      : physics(physics), from(from), to(to), mask(mask), triggers(triggers), skip(skip), nearest(nearest) {
    // Triangles seen from behind are not hit.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectWanted(proxy, mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a convex child of a compound the library puts the child's number in m_triangleIndex;
    // ColliderOf uses it with the object to find the collider. Without shape information, -1 is
    // passed.
    int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* state = physics.ColliderOf(result.m_collisionObject, index);
    if (!ColliderWanted(state, mask, triggers) || skip(*state)) return m_closestHitFraction;
    if (std::ranges::find(inside, state) != inside.end()) return m_closestHitFraction;
    // A collider around the start of the ray is left out before the fraction is lowered, so it
    // cannot hide what lies beyond it. Remembering it saves running the distance solver again if
    // it is reported once more.
    if (physics.Contains(*state, from)) {
      inside.push_back(state);
      return m_closestHitFraction;
    }
    float fraction = static_cast<float>(result.m_hitFraction);
    Vec3 normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
    if (state->shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      float exact = fraction;
      Vec3 exactNormal = normal;
      // If the exact test finds no entry, the library's own fraction and normal stand.
      if (ExactBoxHit(*static_cast<const btBoxShape*>(state->shape.get()), physics.PoseOf(*state), from, to, exact,
                      exactNormal)) {
        fraction = exact;
        normal = exactNormal;
      }
    }
    Vec3 point = glm::mix(from, to, fraction);
    hits.push_back(MakeHit(*state, point, normal, fraction * glm::length(to - from)));
    m_collisionObject = result.m_collisionObject;
    // Lets the library pass over what is farther. Nearer hits can still follow, so `hits` may hold
    // several in no set order, and the caller has to sort them.
    if (nearest) m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }
  PhysicsImpl& physics;
  Vec3 from, to;
  uint32_t mask;
  bool triggers;
  Skip& skip;
  bool nearest;
  std::vector<ColliderState*> inside;
  std::vector<RaycastHit> hits;
};

// Gathers the hits of a moved convex shape and never lowers the fraction, so farther ones keep
// coming.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(PhysicsImpl& physics, Vec3 from, Vec3 to, uint32_t mask, bool triggers)
      : physics(physics), from(from), to(to), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectWanted(proxy, mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderState* state = physics.ColliderOf(result.m_hitCollisionObject, index);
    // Contains is asked about the start point alone, not the whole shape: a collider that the
    // shape merely overlaps at the start is not dropped by this test.
    if (!ColliderWanted(state, mask, triggers) || physics.Contains(*state, from)) return m_closestHitFraction;
    float fraction = static_cast<float>(result.m_hitFraction);
    // Despite its name, the library gives m_hitPointLocal in world space for sweeps, so it is not
    // transformed.
    hits.push_back(MakeHit(*state, FromBt(result.m_hitPointLocal),
                           WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace),
                           fraction * glm::length(to - from)));
    return m_closestHitFraction;
  }
  PhysicsImpl& physics;
  Vec3 from, to;
  uint32_t mask;
  bool triggers;
  std::vector<RaycastHit> hits;
};

/// Nearest first, one hit a collider.
std::vector<RaycastHit> Sorted(std::vector<RaycastHit> hits) {
  // Sorting first makes the hit kept for a collider its nearest one, which matters for meshes hit
  // on several triangles: A at 5, B at 2 and A at 3 become B at 2, A at 3. Equal distances keep
  // the order in which they were reported.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  std::vector<RaycastHit> unique;
  for (RaycastHit& hit : hits) {
    bool seen = std::ranges::any_of(unique, [&](const RaycastHit& one) { return one.collider == hit.collider; });
    if (!seen) unique.push_back(std::move(hit));
  }
  return unique;
}

}  // namespace

btTransform PhysicsImpl::PoseOf(const ColliderState& state) const {
  // A solid collider of a body is a child of the body's compound, so its pose is the body's pose
  // times the child's. Triggers and colliders without a body have a library object of their own.
  if (state.body && !state.trigger && state.body->rigid) {
    return state.body->rigid->getWorldTransform() * state.body->compound->getChildTransform(state.childIndex);
  }
  if (state.object) return state.object->getWorldTransform();
  return btTransform::getIdentity();
}

bool PhysicsImpl::Contains(const ColliderState& state, Vec3 point) const {
  // A shape that is not convex, such as a triangle mesh, never contains a point.
  if (!state.shape || !state.shape->isConvex()) return false;
  // These two guards match the cases of PoseOf, so its identity fallback is never used as a real
  // pose here.
  if (state.body && !state.trigger && !state.body->rigid) return false;
  if (!(state.body && !state.trigger) && !state.object) return false;
  btTransform pose = PoseOf(state);
  btGjkEpaSolver2::sResults results;
  // A sphere of radius 0 stands for the point. The distance is negative inside the shape; a point
  // exactly on the surface counts as outside.
  btScalar distance = btGjkEpaSolver2::SignedDistance(
      ToBt(point), 0, static_cast<const btConvexShape*>(state.shape.get()), pose, results);
  return distance < 0;
}

// `skip` returns true for colliders to pass over. The body is in this source file, so code
// elsewhere can use only the filter types instantiated here.
template <class Skip>
std::vector<RaycastHit> PhysicsImpl::RayHits(Vec3 from, Vec3 to, uint32_t mask, bool triggers, Skip skip,
                                             bool nearestOnly) {
  RayCallback<Skip> callback(*this, from, to, mask, triggers, skip, nearestOnly);
  dynamics->rayTest(ToBt(from), ToBt(to), callback);
  return std::move(callback.hits);
}

// The wheels cast with their own filter.
template std::vector<RaycastHit> PhysicsImpl::RayHits(Vec3, Vec3, uint32_t, bool,
                                                      std::function<bool(const ColliderState&)>, bool);

std::vector<RaycastHit> PhysicsImpl::SweepHits(Vec3 from, Vec3 to, float radius, uint32_t mask, bool triggers) {
  // A radius of zero or less becomes a millimetre-sized sphere, so the library does not get an
  // empty shape.
  btSphereShape sphere(std::max(radius, 0.001f));
  return SweepShapeHits(sphere, Quat(1, 0, 0, 0), from, to, mask, triggers);
}

std::vector<RaycastHit> PhysicsImpl::SweepShapeHits(const btConvexShape& shape, Quat rotation, Vec3 from, Vec3 to,
                                                    uint32_t mask, bool triggers) {
  SweepCallback callback(*this, from, to, mask, triggers);
  // Both ends have the same rotation, so the shape slides without turning.
  btTransform start = ToBt(from, rotation);
  btTransform end = ToBt(to, rotation);
  dynamics->convexSweepTest(&shape, start, end, callback, 0);
  return std::move(callback.hits);
}

}  // namespace internal

namespace {
bool CastRange(Vec3 direction, float& maxDistance, Vec3& unit) {
  float length = glm::length(direction);
  // Written as negations so that NaN is refused along with zero and negative values.
  if (!(length > 0) || !(maxDistance > 0)) return false;
  unit = direction / length;
  // An infinite length would make the end point infinite, or NaN on an axis where the direction is
  // 0.
  if (!std::isfinite(maxDistance)) maxDistance = 1e5f;  // far past any world we build
  return true;
}
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
  Vec3 unit;
  if (!CastRange(direction, maxDistance, unit)) return {};
  impl_->Flush();
  auto none = [](const internal::ColliderState&) { return false; };
  return internal::Sorted(
      impl_->RayHits(origin, origin + unit * maxDistance, layerMask, triggers == QueryTriggers::Collide, none, false));
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
  Vec3 unit;
  if (!CastRange(direction, maxDistance, unit)) return false;
  impl_->Flush();
  auto none = [](const internal::ColliderState&) { return false; };
  // Sorting is needed even in nearest mode, as RayHits may return several hits.
  std::vector<RaycastHit> hits = internal::Sorted(
      impl_->RayHits(origin, origin + unit * maxDistance, layerMask, triggers == QueryTriggers::Collide, none, true));
  if (hits.empty()) return false;
  // `hit` may be null when only the answer matters, and it is left untouched on a miss.
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggers triggers) {
  Vec3 unit;
  if (!CastRange(direction, maxDistance, unit)) return {};
  impl_->Flush();
  return internal::Sorted(
      impl_->SweepHits(origin, origin + unit * maxDistance, radius, layerMask, triggers == QueryTriggers::Collide));
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float maxDistance,
                         uint32_t layerMask, QueryTriggers triggers) {
  // Sweeps for every collider and takes the first of the sorted list; the call also does the range
  // check and the Flush.
  std::vector<RaycastHit> hits = SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                                float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  Vec3 unit;
  if (!CastRange(direction, maxDistance, unit)) return {};
  impl_->Flush();
  Vec3 axis = point2 - point1;
  // The library measures a capsule's height between the centres of its end spheres, which is the
  // distance between the two points: points 2 apart with radius 0.5 make a capsule 3 tall.
  float height = glm::length(axis);
  Vec3 middle = (point1 + point2) * 0.5f;
  radius = std::max(radius, 0.001f);
  bool triggersToo = triggers == QueryTriggers::Collide;
  // With both points in one place there is no axis to divide out, and the capsule is a sphere.
  if (height < 1e-5f) {
    btSphereShape sphere(radius);
    return internal::Sorted(
        impl_->SweepShapeHits(sphere, Quat(1, 0, 0, 0), middle, middle + unit * maxDistance, layerMask, triggersToo));
  }
  // The library's capsule stands along its y axis.
  Vec3 up = axis / height;
  Quat rotation(1, 0, 0, 0);
  // Turns the y axis onto `up`. When they are opposite the cross product vanishes, so a half turn
  // about x is used; when they nearly agree no turn is needed. For up = (1, 0, 0) the cosine is 0
  // and the turn is 90 degrees about -z.
  if (float cosine = glm::dot(Vec3(0, 1, 0), up); cosine < -0.9999f) {
    rotation = glm::angleAxis(glm::pi<float>(), Vec3(1, 0, 0));
  } else if (cosine < 0.9999f) {
    rotation = glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(Vec3(0, 1, 0), up)));
  }
  btCapsuleShape capsule(radius, height);
  return internal::Sorted(
      impl_->SweepShapeHits(capsule, rotation, middle, middle + unit * maxDistance, layerMask, triggersToo));
}

bool Physics::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit* hit, float maxDistance,
                          uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits = CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return false;
  if (hit) *hit = hits.front();
  return true;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) {
  impl_->Flush();
  btSphereShape sphere(std::max(radius, 0.001f));
  btCollisionObject probe;
  // Marks the temporary object as a probe, the kind that ObjectWanted leaves out of casts.
  probe.setUserIndex(internal::kProbeObject);
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(internal::ToBt(center, Quat(1, 0, 0, 0)));
  std::vector<internal::ColliderState*> found = impl_->Overlaps(probe, layerMask, triggers == QueryTriggers::Collide);
  // Sorting by `order` makes the result independent of the sequence in which the overlaps were
  // found.
  std::ranges::sort(found, [](auto* a, auto* b) { return a->order < b->order; });
  std::vector<Collider*> result;
  for (internal::ColliderState* state : found) {
    // The mask is tested against each collider's own layer, with the same bit rule as in
    // ColliderWanted.
    if (((1u << (state->collider->sceneObject().layer() & 31)) & layerMask) != 0) result.push_back(state->collider);
  }
  return result;
}

}  // namespace engine
