// Objects per lock state of the modes: each mode button's unlocked items show while it is unlocked and its locked
// items while it is locked; an object listed under both is shown. The list helpers gather the objects to show and to
// hide before switching them in one go; other screens use them too.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

class ModeSelectBaseButton;

class ModeUnlockStateItems : public engine::Component {
 public:
  using Items = std::vector<engine::Ref<engine::SceneObject>>;

  static void Describe(engine::Type<ModeUnlockStateItems>& type);

  void OnStart() override { CheckShowItems(); }
  void OnFrame() override { CheckShowItems(); }
  /// The mode buttons among the children, inactive ones too, from left to right.
  void GetModeList();
  void CheckShowItems();

  std::vector<engine::Ref<ModeSelectBaseButton>> modeList;
  Items showItems, hideItems;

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
