/*
 * Switches four badge objects on or off from the player's money, the garage's current truck and
 * the daily bonus. A countdown in OnFrame leads to FreshState, which reads the user data and the
 * truck anew, keeps them in members and sets every badge from that one reading. The Check methods
 * supply the answers, and the first three badges also need the truck to be unlocked.
 */
#include "game/garage/garage_unlock_check.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/core/main.h"
#include "game/garage/garage.h"
#include "game/garage/unlock_type_panel.h"
#include "game/rewards/daily_bonus_control.h"

namespace game {
namespace {

engine::Registration<GarageUnlockCheck> registration("GarageUnlockCheck");

}  // namespace

void GarageUnlockCheck::Describe(engine::Type<GarageUnlockCheck>& type) {
  type.Base<engine::Component>()
      .Field("targetGarage", &GarageUnlockCheck::targetGarage)
      .Field("paintUnlockAvailable", &GarageUnlockCheck::paintUnlockAvailable)
      .Field("tyreUnlockAvailable", &GarageUnlockCheck::tyreUnlockAvailable)
      .Field("upgradeAvailable", &GarageUnlockCheck::upgradeAvailable)
      .Field("dailyAvailable", &GarageUnlockCheck::dailyAvailable)
      .Field("freshInterval", &GarageUnlockCheck::freshInterval)
      .Field("freshLeftTime", &GarageUnlockCheck::freshLeftTime)
      .Operation("FreshState", &GarageUnlockCheck::FreshState);
}

void GarageUnlockCheck::OnFrame() {
  // A negative freshInterval leaves the countdown negative after a refresh, and this return then
  // stops the periodic refreshes.
  if (freshLeftTime < 0) return;
  freshLeftTime -= world().time().deltaTime();
  // Time past zero is not carried over: with an interval of 0.2 and frames of 0.15 s, a refresh
  // comes every second frame, 0.3 s apart.
  if (freshLeftTime <= 0) FreshState();
}

bool GarageUnlockCheck::CheckItemUnlock(const RecordList<ItemData>& items, int coinCount) const {
  // Null entries are skipped, an empty list gives false, and a price equal to `coinCount` counts
  // as affordable.
  return std::ranges::any_of(items, [&](const RecordRef<ItemData>& item) {
    return item && !item->isunlcok.get() && item->money.get() <= coinCount;
  });
}

bool GarageUnlockCheck::CheckUpgrade(const CarData& car, int coinCount) const {
  return car.nowLevel.get() != 5 && coinCount >= car.upDateMoney.get();
}

void GarageUnlockCheck::FreshState() {
  freshLeftTime = freshInterval;
  userData = Main::Sington().GetUserData();
  Garage* garage = targetGarage.Get();
  preCarData = garage ? garage->GetNowCar() : nullptr;
  preCoinCount = userData ? userData->money.get() : 0;
  // False without a truck, so the && in the calls below also keeps preCarData from being
  // dereferenced when it is null.
  const bool owned = preCarData && preCarData->isunlcok.get();
  UnlockTypePanel::ToggleOjectActive(paintUnlockAvailable,
                                     owned && CheckItemUnlock(preCarData->paint_list.get(), preCoinCount));
  UnlockTypePanel::ToggleOjectActive(tyreUnlockAvailable,
                                     owned && CheckItemUnlock(preCarData->wheel_list.get(), preCoinCount));
  UnlockTypePanel::ToggleOjectActive(upgradeAvailable, owned && CheckUpgrade(*preCarData, preCoinCount));
  UnlockTypePanel::ToggleOjectActive(dailyAvailable, CheckDailyShow());
}

bool GarageUnlockCheck::CheckDailyShow() {
  engine::World& world = engine::World::Current();
  // A differing day settles the answer at once; the video bonus is asked about only when "NowDay"
  // matches today.
  if (world.preferences().GetInt("NowDay", 0) != world.clock().Now().dayOfYear) return true;
  return !DailyBonusControl::HasGotAdsReward();
}

}  // namespace game
