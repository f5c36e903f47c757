// List helpers that screens use to gather the objects to show and to hide before switching them in one go.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/scene_object.h"

namespace game {

class ModeUnlockStateItems {
 public:
  using Items = std::vector<engine::Ref<engine::SceneObject>>;

  /// Appends all of `items` to `showItems` when `flag`, else to `hideItems`; duplicates stay.
  static void AddItem(Items& showItems, Items& hideItems, bool flag, const Items& items) {
    Items& to = flag ? showItems : hideItems;
    to.insert(to.end(), items.begin(), items.end());
  }
  /// Removes from `allItems` the first occurrence of each entry of `targetCullItems`, in order.
  static void CullItems(Items& allItems, const Items& targetCullItems) {
    for (const engine::Ref<engine::SceneObject>& cull : targetCullItems) {
      auto found = std::ranges::find_if(allItems, [&](const auto& one) { return one.Get() == cull.Get(); });
      if (found != allItems.end()) allItems.erase(found);
    }
  }
};

}  // namespace game
