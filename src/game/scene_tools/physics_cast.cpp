/*
 * Casts rays that pass through colliders of the unwanted kind, and keeps a list of the accepted
 * colliders inside a trigger to raise enter and exit events. The Raycast overloads fill in a
 * default mask or range, unpack a ray or drop the hit, and end in the one loop that casts, tests
 * the hit and casts again from just behind it. The checker works apart from the casts: its enter
 * and exit handlers share CheckCondition and triggerInList, and that list decides when the exit
 * events fire.
 */
#include "game/scene_tools/physics_cast.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {
namespace {

// These namespace-scope objects register during static initialization. The strings are the names
// reflection knows the type and its enumerators by, so they must stay in step with whatever refers
// to them by name.
engine::Registration<ColliderTriggerChecker> checkerRegistration("ColliderTriggerChecker");
engine::EnumRegistration<ColliderTriggerChecker::ColliderType> checkerKinds(
    "ColliderTriggerChecker.ColliderType",
    {{"BothTriggerAndCollider", ColliderTriggerChecker::ColliderType::BothTriggerAndCollider},
     {"OnlyTrigger", ColliderTriggerChecker::ColliderType::OnlyTrigger},
     {"OnlyCollider", ColliderTriggerChecker::ColliderType::OnlyCollider}});
engine::EnumRegistration<PhysicsCast::ColliderType> castKinds(
    "PhysicsCast.ColliderType", {{"BothTriggerAndCollider", PhysicsCast::ColliderType::BothTriggerAndCollider},
                                 {"OnlyTrigger", PhysicsCast::ColliderType::OnlyTrigger},
                                 {"OnlyCollider", PhysicsCast::ColliderType::OnlyCollider}});

// A mask of 0 or less is every layer, as the casts of the engine take it.
uint32_t Mask(int layerMask) { return layerMask <= 0 ? engine::kAllLayers : static_cast<uint32_t>(layerMask); }

// Infinity serves as the range of the overloads that take none; the loop leaves it undiminished
// after a refused hit.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Each refused hit moves the start on; this many is far more than any line of colliders in a scene.
constexpr int kMostRecasts = 1000;

}  // namespace

// Shared by every cast, in world units. A surface closer behind a refused hit than this step lies
// behind the next start, while a step of zero would start the next cast on the refused surface
// itself.
float PhysicsCast::nextCastIntervalDistance = 0.001f;

// No collider, or a value outside the three kinds, counts as refused.
bool PhysicsCast::CheckColliderType(const engine::Collider* collider, ColliderType colliderType) {
  if (collider == nullptr) return false;
  switch (colliderType) {
    case ColliderType::BothTriggerAndCollider:
      return true;
    case ColliderType::OnlyTrigger:
      return collider->isTrigger;
    case ColliderType::OnlyCollider:
      return !collider->isTrigger;
    default:
      return false;
  }
}

// Returns the nearest hit of the wanted kind. hitInfo is written only on success, so a caller's
// earlier value survives a false result.
bool PhysicsCast::Raycast(engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hitInfo, float maxDistance,
                          int layerMask, ColliderType colliderType) {
  engine::Physics& physics = engine::Physics::Of(engine::World::Current());
  float length = glm::length(direction);
  // The step past a hit needs unit length whatever the length of direction. A near-zero direction
  // gives a zero vector instead of a division by zero.
  engine::Vec3 unit = length < 0.00001f ? engine::Vec3{0, 0, 0} : direction / length;
  float left = maxDistance;
  for (int cast = 0; cast < kMostRecasts; ++cast) {
    engine::RaycastHit hit;
    // Triggers are always asked for and sorted out afterwards, since OnlyTrigger and
    // BothTriggerAndCollider need them reported.
    if (!physics.Raycast(origin, direction, &hit, left, Mask(layerMask), engine::QueryTriggers::Collide)) return false;
    if (CheckColliderType(hit.collider.Get(), colliderType)) {
      hitInfo = hit;
      return true;
    }
    // Must run before origin moves, as it measures from the old start. With a range of 10 and a
    // refused hit 4 away, 6 remains and the next cast starts 4.001 along the ray.
    if (std::isfinite(left)) left -= glm::length(hit.point - origin);
    origin = hit.point + unit * nextCastIntervalDistance;
    if (left <= 0) return false;
  }
  return false;
}

// Runs the same search and discards the hit.
bool PhysicsCast::Raycast(engine::Vec3 origin, engine::Vec3 direction, float maxDistance, int layerMask,
                          ColliderType colliderType) {
  engine::RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, colliderType);
}

// The mask of -1 becomes every layer in Mask.
bool PhysicsCast::Raycast(engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hitInfo, float maxDistance,
                          ColliderType colliderType) {
  return Raycast(origin, direction, hitInfo, maxDistance, -1, colliderType);
}

bool PhysicsCast::Raycast(engine::Vec3 origin, engine::Vec3 direction, float maxDistance, ColliderType colliderType) {
  return Raycast(origin, direction, maxDistance, -1, colliderType);
}

bool PhysicsCast::Raycast(engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hitInfo,
                          ColliderType colliderType) {
  return Raycast(origin, direction, hitInfo, kUnlimited, -1, colliderType);
}

bool PhysicsCast::Raycast(engine::Vec3 origin, engine::Vec3 direction, ColliderType colliderType) {
  return Raycast(origin, direction, kUnlimited, -1, colliderType);
}

// The ray overloads only split the ray into origin and direction, so mask and range defaults stay
// in the vector overloads.
bool PhysicsCast::Raycast(const engine::Ray& ray, engine::RaycastHit& hitInfo, float maxDistance, int layerMask,
                          ColliderType colliderType) {
  return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, colliderType);
}

bool PhysicsCast::Raycast(const engine::Ray& ray, float maxDistance, int layerMask, ColliderType colliderType) {
  return Raycast(ray.origin, ray.direction, maxDistance, layerMask, colliderType);
}

bool PhysicsCast::Raycast(const engine::Ray& ray, engine::RaycastHit& hitInfo, float maxDistance,
                          ColliderType colliderType) {
  return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, colliderType);
}

bool PhysicsCast::Raycast(const engine::Ray& ray, float maxDistance, ColliderType colliderType) {
  return Raycast(ray.origin, ray.direction, maxDistance, colliderType);
}

bool PhysicsCast::Raycast(const engine::Ray& ray, engine::RaycastHit& hitInfo, ColliderType colliderType) {
  return Raycast(ray.origin, ray.direction, hitInfo, colliderType);
}

bool PhysicsCast::Raycast(const engine::Ray& ray, ColliderType colliderType) {
  return Raycast(ray.origin, ray.direction, colliderType);
}

void ColliderTriggerChecker::Describe(engine::Type<ColliderTriggerChecker>& type) {
  type.Base<engine::Component>()
      .Field("colliderType", &ColliderTriggerChecker::colliderType)
      .Field("targetLayer", &ColliderTriggerChecker::targetLayer)
      .Field("targetTag", &ColliderTriggerChecker::targetTag)
      .Field("useSpecialNameAsKeyWord", &ColliderTriggerChecker::useSpecialNameAsKeyWord)
      .Field("specialName", &ColliderTriggerChecker::specialName)
      .Field("OnlyTriggerWithFirstOne", &ColliderTriggerChecker::OnlyTriggerWithFirstOne)
      .Field("triggerInList", &ColliderTriggerChecker::triggerInList)
      .Field("triggerInAction", &ColliderTriggerChecker::triggerInAction)
      .Field("triggerExitAction", &ColliderTriggerChecker::triggerExitAction)
      .Field("triggerInColliderAction", &ColliderTriggerChecker::triggerInColliderAction)
      .Field("triggerExitColliderAction", &ColliderTriggerChecker::triggerExitColliderAction)
      .Operation("CheckCondition", &ColliderTriggerChecker::CheckCondition);
}

// All the set conditions must hold; an empty specialName, a targetLayer of 0 or less and an empty
// targetTag each leave their condition out. A disabled checker accepts nothing.
bool ColliderTriggerChecker::CheckCondition(const engine::Collider* other) const {
  if (other == nullptr || !enabled()) return false;
  if (colliderType == ColliderType::OnlyTrigger && !other->isTrigger) return false;
  if (colliderType == ColliderType::OnlyCollider && other->isTrigger) return false;
  const engine::SceneObject& object = other->sceneObject();
  if (!specialName.empty()) {
    bool named =
        useSpecialNameAsKeyWord ? object.name().find(specialName) != std::string::npos : object.name() == specialName;
    if (!named) return false;
  }
  // targetLayer is a bit mask, not a layer number: 8 has only bit 3 set and so accepts layer 3
  // alone.
  if (targetLayer > 0 && (static_cast<uint32_t>(targetLayer) & (1u << object.layer())) == 0) return false;
  if (targetTag.empty()) return true;
  // One exact match among the tags is enough.
  return std::find(targetTag.begin(), targetTag.end(), object.tag()) != targetTag.end();
}

void ColliderTriggerChecker::InvokeAction(const engine::EventList& action) { action.Invoke(); }

// Listeners receive the collider's handle, or an empty value when there is no collider.
void ColliderTriggerChecker::InvokeAction(const engine::EventList& action, engine::Collider* other) {
  action.Invoke(other ? engine::Value(other->handle()) : engine::Value());
}

void ColliderTriggerChecker::OnTriggerEnter(engine::Collider& other) {
  // While one accepted collider is inside, later ones are neither announced nor listed, so their
  // exit finds no entry and stays silent.
  if (OnlyTriggerWithFirstOne && !triggerInList.empty()) return;
  if (!CheckCondition(&other)) return;
  // Listed before the actions run, so a listener that reads triggerInList already finds the
  // newcomer there.
  triggerInList.emplace_back(&other);
  InvokeAction(triggerInAction);
  InvokeAction(triggerInColliderAction, &other);
}

void ColliderTriggerChecker::OnTriggerExit(engine::Collider& other) {
  if (!CheckCondition(&other)) return;
  auto it =
      std::find_if(triggerInList.begin(), triggerInList.end(), [&other](const auto& in) { return in.Get() == &other; });
  // A collider that was never listed must not set off the exit actions.
  if (it == triggerInList.end()) return;
  triggerInList.erase(it);
  // Exit fires only when the last listed collider leaves. If A and B enter with
  // OnlyTriggerWithFirstOne off, the enter actions run twice; A leaving raises nothing, and B
  // leaving runs the exit actions once, with B passed on.
  if (!triggerInList.empty()) return;
  InvokeAction(triggerExitAction);
  InvokeAction(triggerExitColliderAction, &other);
}

}  // namespace game
