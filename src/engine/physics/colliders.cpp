/*
 * Makes the collider types and their material known to reflection, and ties each collider to the
 * simulation of its world. Enabling a collider hands it to the physics implementation and
 * disabling takes it out again. In between, `state_` leads to its simulation record; it can be
 * null, so the code here tests it before use.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/internal/physics_impl.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Registration<PhysicsMaterial> materialRegistration("PhysicsMaterial");
Registration<Collider> colliderRegistration("Collider");
Registration<BoxCollider> boxRegistration("BoxCollider");
Registration<SphereCollider> sphereRegistration("SphereCollider");
Registration<CapsuleCollider> capsuleRegistration("CapsuleCollider");
Registration<MeshCollider> meshRegistration("MeshCollider");
}  // namespace

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
  type.Field("friction", &PhysicsMaterial::friction).Field("bounce", &PhysicsMaterial::bounce);
}

void Collider::Describe(Type<Collider>& type) {
  type.Base<Component>()
      .Field("center", &Collider::center)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("material", &Collider::material);
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  // Triangles given through SetGeometry are not among these fields, so reflection does not carry
  // them.
  type.Base<Collider>()
      .Field("model", &MeshCollider::model)
      .Field("mesh", &MeshCollider::mesh)
      .Field("convex", &MeshCollider::convex);
}

void MeshCollider::SetGeometry(MeshGeometry geometry) {
  geometry_ = std::move(geometry);
  // Stays set from here on, even for an empty geometry: the class has no call that goes back to
  // the model's triangles.
  ownGeometry_ = true;
  if (state_) {
    // A new shape even when the counts match.
    state_->signature.clear();
  }
}

void Collider::OnEnable() { Physics::Of(world()).impl().AddCollider(*this); }

void Collider::OnDisable() {
  // Find may give null, where Of in OnEnable gives a reference; with no physics there is no record
  // to drop.
  if (Physics* physics = Physics::Find(world())) physics->impl().RemoveCollider(*this);
}

// Answers from the simulation record, not by searching the scene: a collider without a record
// gives nullptr, just as a static one does.
RigidBody* Collider::attachedRigidBody() const { return state_ && state_->body ? state_->body->body : nullptr; }

}  // namespace engine
