#pragma once
// The physics of a world: one fixed step of 0.02 s of game time, run after the components' OnPhysicsStep, with the
// poses that are drawn interpolated between the last two steps. The same start and the same inputs give the same run.
//
// Bodies, colliders, joints and wheels are components (rigid_body.h, colliders.h, joints.h, wheel_collider.h) and
// join the simulation while they are enabled on an active object. Colliders on an object with a rigid body, or on
// its children, are that body's shape and move with it; children that a rig turns (an arm, a bucket) carry their
// colliders along. A collider with no body above it is static; moving its object moves it.
//
// Layers are the scene objects' own (0 to 31); the collision matrix here says which pairs of layers meet.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"

namespace engine {

class Collider;
class RigidBody;
class World;
namespace internal {
class PhysicsImpl;
}

/// Every layer, for a cast's layer mask.
inline constexpr uint32_t kAllLayers = 0xffffffffu;

/// Whether a cast or overlap query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// What a cast hit.
struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;  ///< metres from the origin along the cast (for a sphere, of its centre)
  Ref<Collider> collider;
  Ref<RigidBody> rigidBody;  ///< the body the collider belongs to, or none for a static collider
};

/// The triangles of a model's node, for mesh colliders.
struct MeshGeometry {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  ///< three a triangle, counter-clockwise seen from the front
};

/// Fills `geometry` with the mesh of `node` in the model file `model` (a path under the content folder); false when
/// there is no such mesh. The program installs one that reads the models the renderer draws.
using MeshSource = std::function<bool(std::string_view model, std::string_view node, MeshGeometry& geometry)>;

class Physics {
 public:
  /// The physics of `world`, made on first use; it ends with the world.
  static Physics& Of(World& world);
  /// The same, or nullptr when it was never made.
  static Physics* Find(World& world);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// Metres per second squared; (0, -9.81, 0) at first.
  Vec3 gravity() const;
  void SetGravity(Vec3 gravity);

  /// Makes colliders on layers `a` and `b` pass through each other (or meet again). Casts are not affected.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  /// The nearest hit along a ray. A collider the ray starts inside is skipped. `direction` need not be a unit vector.
  bool Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit = nullptr,
               float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = kAllLayers,
               QueryTriggers triggers = QueryTriggers::Ignore);
  /// Every hit along a ray, nearest first, one a collider.
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                     uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  /// The same for a sphere of `radius` swept from `origin`.
  bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit = nullptr,
                  float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = kAllLayers,
                  QueryTriggers triggers = QueryTriggers::Ignore);
  std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                        float maxDistance = std::numeric_limits<float>::infinity(),
                                        uint32_t layerMask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::Ignore);
  /// The same for a capsule round the segment from `point1` to `point2`, swept from there.
  bool CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit* hit = nullptr,
                   float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Ignore);
  std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
  /// The colliders that overlap a sphere, in the order they joined.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore);

  /// Where mesh colliders that name a model find their triangles.
  void SetMeshSource(MeshSource source);

  /// Takes up what changed since the last step (new colliders, moved objects) now; casts do this themselves.
  void SyncTransforms();
  /// Physics steps run so far.
  int64_t stepCount() const;

  internal::PhysicsImpl& impl() { return *impl_; }

 private:
  explicit Physics(World& world);
  std::unique_ptr<internal::PhysicsImpl> impl_;
};

}  // namespace engine
