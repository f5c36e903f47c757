// The ore heap at the loading point: its pieces vanish as the loader scoops, and its colliders step aside while the
// loader's load run drives into it or while a truck tips beside it.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"

namespace engine {
class Collider;
class MeshCollider;
class Transform;
}  // namespace engine

namespace game {

class StartPointStockHeap : public engine::Component {
 public:
  static void Describe(engine::Type<StartPointStockHeap>& type);

  /// The visible piece nearest `targetPosition`, the earlier on equal distances; none when there is none.
  /// With `ignoreHideObject`, pieces of zero scale are passed over.
  static engine::Transform* getCloseTransform(const std::vector<engine::Ref<engine::Transform>>& array,
                                              const engine::Transform* targetPosition, bool ignoreHideObject);

  engine::Ref<engine::Transform> OreParent;  ///< its children are the ore pieces
  std::vector<engine::Ref<engine::Transform>> oreList;
  engine::Ref<engine::Transform> loadPositionParent;
  std::vector<engine::Ref<engine::Transform>> loadPositionList;  ///< load position markers
  std::vector<engine::Ref<engine::MeshCollider>> stockHeapMeshColliderList;

  void LoadObject(const engine::Notification& note);
  void EndLoaderLoad(const engine::Notification& note);
  void ShowOres(const engine::Notification& note);
  void CheckLoadPosition(const engine::Notification& note);
  void ToggleCollider(bool targetFlag);
  /// Hides the `targetCount` visible pieces nearest `targetPosition`, one after another.
  void HideStockHeapOres(const engine::Transform* targetPosition, int targetCount);
  /// Appends every child of `OreParent` to `oreList` (a design-time tool).
  void GetOreList();

  void OnCreate() override;
};

class StockHeapCollider : public engine::Component {
 public:
  static void Describe(engine::Type<StockHeapCollider>& type);

  std::vector<engine::Ref<engine::Collider>> stockHeapColliderList;

  void HideCollider(const engine::Notification& note);
  void ShowCollider(const engine::Notification& note);
  void ToggleCollider(bool targetFlag);

  void OnCreate() override;
};

}  // namespace game
