#pragma once
// Shapes that collide, or that only report overlaps (triggers). Sizes are in the object's own frame and scale with
// it. Friction and bounce of two colliders that touch are the products of their materials.

#include <string>

#include "engine/base/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {

namespace internal {
struct ColliderState;
class PhysicsImpl;
}  // namespace internal

struct PhysicsMaterial {
  static void Describe(Type<PhysicsMaterial>& type);
  float friction = 0.6f;  ///< 0 slides freely; wheels take a ground's grip as friction / 0.6
  float bounce = 0;       ///< 0 to 1: the share of the speed kept after an impact
  bool operator==(const PhysicsMaterial&) const = default;
};

class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  Vec3 center{0, 0, 0};  ///< the shape's middle in the object's frame
  /// Reports overlaps and never pushes.
  bool isTrigger = false;
  PhysicsMaterial material;

  /// The body it belongs to, or nullptr for a static collider.
  RigidBody* attachedRigidBody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  friend class internal::PhysicsImpl;
  internal::ColliderState* state_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  Vec3 size{1, 1, 1};  ///< metres along each axis
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  float radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  float radius = 0.5f;
  float height = 2;   ///< end to end, caps included
  int direction = 1;  ///< the long axis: 0 x, 1 y, 2 z
};

/// The triangles of a model's node (`model`, `mesh`), or ones given in code. Convex: the hull of the points, which a
/// moving body can carry. Otherwise the triangles themselves, for static ground and walls; under a moving body they
/// count as their hull.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);
  std::string model;  ///< a model file under the content folder, "models/props/barrier.glb"
  std::string mesh;   ///< the node of the model whose mesh it takes
  bool convex = false;
  /// Uses these triangles instead of the model's.
  void SetGeometry(MeshGeometry geometry);
  const MeshGeometry& geometry() const { return geometry_; }
  bool hasOwnGeometry() const { return ownGeometry_; }

 private:
  MeshGeometry geometry_;
  bool ownGeometry_ = false;
};

}  // namespace engine
