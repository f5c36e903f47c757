#include "game/rewards/daily_bonus_control.h"

#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

struct Handlers {
  std::vector<std::pair<int, std::function<void()>>> list;
  int nextId = 1;
  engine::World* resetWith = nullptr;
};

Handlers& OnGetReward() {
  static Handlers handlers;
  return handlers;
}

}  // namespace

bool DailyBonusControl::HasGotAdsReward() {
  return engine::World::Current().preferences().GetInt("HasGotADsReward", 0) != 0;
}

bool DailyBonusControl::TodayIsFirstEnterGame() {
  engine::World& world = engine::World::Current();
  const int today = world.clock().Now().dayOfYear;
  if (world.preferences().GetInt("IsFirstEnter_TodayData", 0) == today) return false;
  world.preferences().SetInt("IsFirstEnter_TodayData", today);
  return true;
}

int DailyBonusControl::AddOnGetReward(std::function<void()> handler) {
  Handlers& handlers = OnGetReward();
  if (engine::World* world = engine::World::CurrentOrNull(); world && world != handlers.resetWith) {
    handlers.resetWith = world;
    world->OnReset([] { OnGetReward() = Handlers(); });
  }
  handlers.list.emplace_back(handlers.nextId, std::move(handler));
  return handlers.nextId++;
}

void DailyBonusControl::RemoveOnGetReward(int id) {
  std::erase_if(OnGetReward().list, [id](const auto& entry) { return entry.first == id; });
}

void DailyBonusControl::RaiseOnGetReward() {
  // A handler may add or remove handlers: run a copy.
  const auto handlers = OnGetReward().list;
  for (const auto& [id, handler] : handlers) handler();
}

}  // namespace game
