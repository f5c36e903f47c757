// The grant routine: hands one unlock item to the player according to its kind (money, gold, a truck, a map).
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/core/data/records.h"

namespace game {

class FirstPurchaseControl {
 public:
  /// Grants `item` by the key of its kind; then, with `postNotification`, posts "FreashPage" and
  /// "PurchaseRewardEvent" with `aSender` as sender, whether or not anything was granted.
  static void RewardItem(engine::Component* aSender, const RecordRef<UnLockItemData>& item,
                         std::string_view keyword = "", bool postNotification = true);
  /// Unlocks the truck and takes one unit of its unlock item's stock.
  static void CarReward(engine::Component* aSender, const RecordRef<CarData>& cardata);
  static void MapReward(engine::Component* aSender, const RecordRef<SceneDataData>& sceneData);
};

}  // namespace game
