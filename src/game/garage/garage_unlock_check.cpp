#include "game/garage/garage_unlock_check.h"

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/rewards/daily_bonus_control.h"

namespace game {

bool GarageUnlockCheck::CheckDailyShow() {
  engine::World& world = engine::World::Current();
  if (world.preferences().GetInt("NowDay", 0) != world.clock().Now().dayOfYear) return true;
  return !DailyBonusControl::HasGotAdsReward();
}

}  // namespace game
