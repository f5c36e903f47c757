// Ray casts that count only one kind of collider (trigger volumes or solid ones) and look through the other kind,
// and a trigger volume that reports the first entry and the last exit of the colliders it is told to count.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/ray.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace game {

class PhysicsCast {
 public:
  enum class ColliderType { BothTriggerAndCollider = 0, OnlyTrigger = 1, OnlyCollider = 2 };

  /// How far past a refused hit the next cast starts, in metres.
  static float nextCastIntervalDistance;

  static bool CheckColliderType(const engine::Collider* collider, ColliderType colliderType);
  /// The nearest hit of the wanted kind within `maxDistance` on the layers of `layerMask`; hits of the other kind are
  /// looked through. `direction` must not be zero.
  static bool Raycast(engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hitInfo, float maxDistance,
                      int layerMask, ColliderType colliderType);
  static bool Raycast(engine::Vec3 origin, engine::Vec3 direction, float maxDistance, int layerMask,
                      ColliderType colliderType);
  static bool Raycast(engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hitInfo, float maxDistance,
                      ColliderType colliderType);
  static bool Raycast(engine::Vec3 origin, engine::Vec3 direction, float maxDistance, ColliderType colliderType);
  static bool Raycast(engine::Vec3 origin, engine::Vec3 direction, engine::RaycastHit& hitInfo,
                      ColliderType colliderType);
  static bool Raycast(engine::Vec3 origin, engine::Vec3 direction, ColliderType colliderType);
  /// The same casts along `ray`.
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hitInfo, float maxDistance, int layerMask,
                      ColliderType colliderType);
  static bool Raycast(const engine::Ray& ray, float maxDistance, int layerMask, ColliderType colliderType);
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hitInfo, float maxDistance,
                      ColliderType colliderType);
  static bool Raycast(const engine::Ray& ray, float maxDistance, ColliderType colliderType);
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hitInfo, ColliderType colliderType);
  static bool Raycast(const engine::Ray& ray, ColliderType colliderType);
};

class ColliderTriggerChecker : public engine::Component, public engine::CollisionListener {
 public:
  enum class ColliderType { BothTriggerAndCollider = 0, OnlyTrigger = 1, OnlyCollider = 2 };

  static void Describe(engine::Type<ColliderTriggerChecker>& type);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// Whether `other` counts: kind, name, layer and tag.
  bool CheckCondition(const engine::Collider* other) const;
  static void InvokeAction(const engine::EventList& action);
  static void InvokeAction(const engine::EventList& action, engine::Collider* other);

  ColliderType colliderType = ColliderType::BothTriggerAndCollider;
  int targetLayer = 0;  ///< A layer mask; 0 or less means any layer.
  std::vector<std::string> targetTag;
  bool useSpecialNameAsKeyWord = true;
  std::string specialName;
  bool OnlyTriggerWithFirstOne = true;
  std::vector<engine::Ref<engine::Collider>> triggerInList;
  engine::EventList triggerInAction;
  engine::EventList triggerExitAction;
  engine::EventList triggerInColliderAction;    ///< Passes the entering collider.
  engine::EventList triggerExitColliderAction;  ///< Passes the leaving collider.
};

}  // namespace game
