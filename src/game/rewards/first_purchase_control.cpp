/*
 * Hands out what one unlock item stands for, choosing the grant by the Key of the item's type.
 * Money and gold go through Main; a vehicle or scene is first looked up by the unlock item it
 * refers to, then flagged as unlocked and passed to Main::SellUnlockItems. Ad removal goes to the
 * SDK manager. The money and unlock branches also log a success event, and RewardItem finishes
 * with two notifications unless the caller turns them off.
 */
#include "game/rewards/first_purchase_control.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/garage/garage.h"
#include "game/services/analytics_event.h"
#include "game/services/sdk_manager.h"

namespace game {
namespace {

/// The item-success event of one grant: the keyword, what was granted and its number.
void LogSuccess(std::string_view keyword, std::string_view what, int number) {
  AnalyticsEvent::LogItemSuccessEvent(fmt::format("{} {} {}", keyword, what, number));
}

// Gives the position of the first record whose unlock item has this key, or -1 when none has. Null
// records are passed over but still count as positions: with a null at 0 and the match at 1 the
// result is 1.
template <class T>
int IndexOfUnlockItem(const RecordList<T>& records, std::string_view itemKey) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i] && KeyOf(records[i]->unLockItem.get()) == itemKey) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void FirstPurchaseControl::RewardItem(engine::Component* aSender, const RecordRef<UnLockItemData>& item,
                                      std::string_view keyword, bool postNotification) {
  // A null item, or one without a type, gives an empty kind. No branch matches that, so the item
  // is not dereferenced further down.
  const std::string kind = item && item->itemType.get() ? item->itemType.get()->Key : std::string();
  if (kind == "CashPack") {
    Main::EarnMoney(item->coin.get(), false, false);
    LogSuccess(keyword, "Coin Package", item->coin.get());
  } else if (kind == "GoldPack") {
    Main::EarnMoney(item->gold.get(), false, true);
    LogSuccess(keyword, "Gold Package", item->gold.get());
  } else if (kind == "Vehicle") {
    // The open garage's own records, so that it sees the change at once.
    Garage* garage = Garage::instanse.Get();
    const RecordList<CarData> cars = garage ? garage->cars : DataExtensions::GetDataList<CarData>();
    const int index = IndexOfUnlockItem(cars, item->Key);
    if (index >= 0) {
      CarReward(aSender, cars[static_cast<size_t>(index)]);
      LogSuccess(keyword, "Vehicle Index", index);
    }
  } else if (kind == "Scene") {
    const RecordList<SceneDataData> maps = DataExtensions::GetDataList<SceneDataData>();
    const int index = IndexOfUnlockItem(maps, item->Key);
    if (index >= 0) {
      MapReward(aSender, maps[static_cast<size_t>(index)]);
      LogSuccess(keyword, "Map Index", index);
    }
  } else if (kind == "RemoveAd") {
    if (SDKManager* sdk = SDKManager::Instance()) {
      sdk->CloseAdMobeInterstitialAllTheTime();
      sdk->CloseAdMobeBannerAllTheTime();
      sdk->FreashSDKComponents();
    }
  }
  // The posts come after the grant, so a handler that reads the records finds them already
  // changed.
  if (!postNotification) return;
  engine::NotificationCenter& center = engine::World::Current().notifications();
  center.Post("FreashPage", aSender);
  center.Post("PurchaseRewardEvent", aSender);
}

// An empty record is left alone, so RewardItem's callers need no check of their own. The flag is
// set on the record itself before SellUnlockItems receives it.
void FirstPurchaseControl::CarReward(engine::Component*, const RecordRef<CarData>& cardata) {
  if (DataExtensions::IsNullOrEmpty(cardata)) return;
  cardata->isunlcok = true;
  Main::SellUnlockItems(*cardata);
}

void FirstPurchaseControl::MapReward(engine::Component*, const RecordRef<SceneDataData>& sceneData) {
  if (DataExtensions::IsNullOrEmpty(sceneData)) return;
  sceneData->isunlcok = true;
  Main::SellUnlockItems(*sceneData);
}

}  // namespace game
