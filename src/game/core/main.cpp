/*
 * Keeps the player's two balances and the stock of unlock items, and looks up player, level and
 * scene records. Sington creates the one lasting object on first use and prepares the data behind
 * it. Earning and paying both end in AdjustMoney, which alone changes a balance here. Selling
 * lowers an item's goodCount and follows its link to further items. Describe offers part of this
 * by name, using small wrappers where a call has only a key to give.
 */
#include "game/core/main.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"
#include "engine/storage/preferences.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/data/data_extensions.h"
#include "game/core/data/item_keys.h"

namespace game {

namespace {

// The forms that take an unlock item by its record key, for calls by name.
void SellUnlockItemsByKey(std::string_view key) {
  // A null record needs no check here: SellUnlockItems logs it and returns.
  Main::SellUnlockItems(DataExtensions::TryGetCustom<UnLockItemData>(key));
}

bool CheckUnlockItemsAvailableByKey(std::string_view key) {
  return Main::CheckUnlockItemsAvailable(DataExtensions::TryGetCustom<UnLockItemData>(key));
}

// The balance, for tools and scripts that read the wallet by name.
int GetBalance(bool isGoldMoney) {
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  // A result of 0 can mean an empty wallet or no player record.
  if (!user) return 0;
  return isGoldMoney ? user->gold.get() : user->money.get();
}

}  // namespace

void Main::Describe(engine::Type<Main>& type) {
  // The spelled-out signatures choose among overloads: the two money calls are offered with a
  // plain count, and CheckUnlockItemGoodCount without arguments.
  type.Base<engine::Component>()
      .Operation<bool(int, bool)>("CheckEnoughtMoney", &Main::CheckEnoughtMoney)
      .Operation("AdjustMoney", &Main::AdjustMoney)
      .Operation("EarnMoney", &Main::EarnMoney)
      .Operation<bool(int, bool, bool)>("PayMoeny", &Main::PayMoeny)
      .Operation("GetBalance", &GetBalance)
      .Operation("SellUnlockItems", &SellUnlockItemsByKey)
      .Operation("CheckUnlockItemsAvailable", &CheckUnlockItemsAvailableByKey)
      .Operation<void()>("CheckUnlockItemGoodCount", &Main::CheckUnlockItemGoodCount)
      .Operation("GetUserCarIndex", &Main::GetUserCarIndex)
      .Operation("GoodsNum", &Main::GoodsNum)
      .Operation("SaveUserData", &Main::SaveUserData);
}

static engine::Registration<Main> registration("Main");

Main& Main::Sington() {
  if (Main* main = _Sington.Get()) return *main;
  engine::World& world = engine::World::Current();
  engine::SceneObject* object = world.CreateObject("Main");
  world.KeepAcrossScenes(*object);
  Main* main = object->AddComponent<Main>();
  // Set before the data is prepared, so a call to Sington from within that work finds this object
  // instead of creating another.
  _Sington = main;
  world.OnReset([] { _Sington = nullptr; });
  DataExtensions::InitDataManager();
  // Has to follow InitDataManager, because it goes through the car and scene records.
  CheckUnlockItemGoodCount();
  return *main;
}

bool Main::CheckEnoughtMoney(int count, bool isGoldMoney) {
  RecordRef<UserDataData> user = Sington().GetUserData();
  if (!user) return false;
  // The exact amount is enough: a balance of 100 covers a price of 100.
  return (isGoldMoney ? user->gold.get() : user->money.get()) >= count;
}

bool Main::CheckEnoughtMoney(const RecordRef<UnLockItemData>& item, bool isGoldMoney) {
  if (!item) {
    engine::LogError("CheckEnoughtMoney: the unlock item is null");
    return false;
  }
  return CheckEnoughtMoney(isGoldMoney ? item->gold.get() : item->coin.get(), isGoldMoney);
}

// Adds a signed offset to one balance. When the balance cannot cover a negative offset it returns
// false with no change, sound or log entry: -30 on a balance of 20 is refused, on 30 it leaves 0.
bool Main::AdjustMoney(int countOffset, bool playSoundEffect, bool isGoldMoney) {
  RecordRef<UserDataData> user = Sington().GetUserData();
  if (!user) {
    engine::LogError("AdjustMoney: there is no player record");
    return false;
  }
  // A reference, so the assignment below changes the player's record and not a copy.
  Saved<int>& balance = isGoldMoney ? user->gold : user->money;
  // Widened to 64 bits because both the negation and the sum below could overflow an int.
  const int64_t now = balance.get();
  if (countOffset < 0 && now < -static_cast<int64_t>(countOffset)) return false;
  // A balance that would pass the largest integer stays there rather than wrapping round to a debt.
  const int64_t next = now + countOffset;
  balance = static_cast<int>(std::min<int64_t>(next, std::numeric_limits<int>::max()));
  if (playSoundEffect) PlaySoundEffect(isGoldMoney ? "GoldBuy" : "Buy");
  return true;
}

// The result is dropped, so a caller does not learn that there was no player record; AdjustMoney
// logs that case.
void Main::EarnMoney(int count, bool playSoundEffect, bool isGoldMoney) {
  AdjustMoney(count, playSoundEffect, isGoldMoney);
}

bool Main::PayMoeny(int count, bool playSoundEffect, bool isGoldMoney) {
  // Paying the smallest integer would have no positive opposite; nobody can hold that much anyway.
  if (count == std::numeric_limits<int>::min()) return false;
  return AdjustMoney(-count, playSoundEffect, isGoldMoney);
}

bool Main::PayMoeny(const RecordRef<UnLockItemData>& item, bool playSoundEffect, bool isGoldMoney) {
  if (!item) {
    engine::LogError("PayMoeny: the unlock item is null");
    return false;
  }
  // Charges just one of the item's two prices: gold from the gold balance, or coin from the money
  // balance.
  return PayMoeny(isGoldMoney ? item->gold.get() : item->coin.get(), playSoundEffect, isGoldMoney);
}

// Sells one piece of the item, then one of the item named in firstPurchaseUnlock, and so on down
// the chain. If A has 1 left and links to B with 3, they end at 0 and 2. The chain stops at an
// item without a link, one that is sold out, one with a count of -1, or a link with no record.
void Main::SellUnlockItems(const RecordRef<UnLockItemData>& item) {
  if (!item) {
    engine::LogError("SellUnlockItems: the unlock item is null");
    return;
  }
  // A count of -1 means stock that is not counted: it stays as it is, and the item's link is not
  // followed.
  if (item->goodCount == -1) return;
  if (item->goodCount < 1) {
    engine::LogError("{} --> Good have been sell out. Shouldn't be selled again", item->Key);
    return;
  }
  // Lowered before the link is followed, so even links that form a circle end once a count runs
  // out.
  item->goodCount -= 1;
  const std::string& linked = item->firstPurchaseUnlock.get();
  if (linked.empty()) return;
  RecordRef<UnLockItemData> next = DataExtensions::TryGetCustom<UnLockItemData>(linked);
  if (!next) {
    engine::LogError("SellUnlockItems: the unlock item {} linked from {} is null", linked, item->Key);
    return;
  }
  SellUnlockItems(next);
}

bool Main::CheckUnlockItemsAvailable(const RecordRef<UnLockItemData>& item) {
  if (!item) {
    engine::LogError("CheckUnlockItemsAvailable: the unlock item is null");
    return false;
  }
  // Counts of -1 pass as available, since only 0 means sold out.
  return item->goodCount != 0;
}

// Sets the starting stock once, guarded by a stored flag. Running it again would overwrite the
// counts that sales have lowered since.
void Main::CheckUnlockItemGoodCount() {
  engine::Preferences& preferences = engine::World::Current().preferences();
  if (preferences.GetInt(kStockCheckedKey, 0) != 0) return;
  CheckUnlockItemGoodCount(DataExtensions::GetDataList<CarData>());
  CheckUnlockItemGoodCount(DataExtensions::GetDataList<SceneDataData>());
  // Written last, so a run that stops before this point is repeated at the next call.
  preferences.SetInt(kStockCheckedKey, 1);
}

void Main::CheckUnlockItemGoodCount(const RecordRef<UnLockItemData>& item, bool available) {
  if (!item) {
    engine::LogError("CheckUnlockItemGoodCount: the unlock item is null");
    return;
  }
  if (item->goodCount == -1) return;
  // Replaces the count rather than adding to it: an available item with 5 goes to 1.
  item->goodCount = available ? 1 : 0;
}

// Keeps the record after the first successful lookup. While the kept one is null or empty, each
// call looks again, so a record that turns up later is still found.
RecordRef<UserDataData> Main::GetUserData() {
  if (DataExtensions::IsNullOrEmpty(_userData)) {
    _userData = DataExtensions::TryGetCustom<UserDataData>(ItemKeys::UserData_UserData);
  }
  return _userData;
}

RecordRef<LevelDataData> Main::GetNowLevelData(int levelIndex) {
  // Level 3 is looked up under the key "level3".
  return DataExtensions::TryGetCustom<LevelDataData>("level" + std::to_string(levelIndex));
}

RecordRef<SceneDataData> Main::GetNowScenelData(std::string_view sceneName) {
  return DataExtensions::TryGetCustom<SceneDataData>(sceneName);
}

const engine::GameDataStore& Main::GetGameDate() { return engine::World::Current().gameData(); }

const std::vector<std::string>* Main::GetKeysBySchema(std::string_view schemaName) {
  return engine::World::Current().gameData().KeysOfSchema(schemaName);
}

int Main::GetUserCarIndex() {
  RecordRef<UserDataData> user = GetUserData();
  const std::string car = user ? user->nowcar.get() : std::string();
  // A missing player record arrives here as an empty name and takes the same way out. The empty
  // test must come first, because back() needs at least one character.
  if (car.empty() || !std::isdigit(static_cast<unsigned char>(car.back()))) {
    engine::LogError("GetUserCarIndex: the chosen truck \"{}\" has no number; taking the first", car);
    return 0;
  }
  // Names count from 1 and the index from 0, so a name ending in 3 gives 2.
  return car.back() - '0' - 1;
}

int Main::GoodsNum(int level) {
  // The sign is tested before the cast to size_t below, which would turn -1 into a huge index.
  if (level < 0 || level >= static_cast<int>(goodsNum.size())) {
    engine::LogError("GoodsNum: there is no level {}", level);
    return 0;
  }
  return goodsNum[static_cast<size_t>(level)];
}

// Saves field by field, so another field to be stored at this point needs its own line. Without a
// player record it does nothing.
void Main::SaveUserData() {
  RecordRef<UserDataData> user = GetUserData();
  if (!user) return;
  user->money.Save();
  user->nowcar.Save();
  user->nowScene.Save();
  user->nowlevel.Save();
}

}  // namespace game
