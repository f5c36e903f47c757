/*
 * Checks how Main moves money, stock and the player record, using a small document for most tests
 * and the shipped one for the stock check. Values are read and set through record fields, while
 * the store holds them under the record's key and the field's name, such as UserData_money. Tests
 * therefore look at both sides, and some write a stored key directly and expect the record to
 * follow. Sounds are recorded by a listener instead of being heard.
 */
#include "game/core/main.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/reflect/serialize.h"
#include "engine/scene/scene_file.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/data/data_extensions.h"
#include "game/core/test_world.h"

namespace game {
namespace {

constexpr std::string_view kDocument = R"({
  "UserData": {"schema": "UserData", "money": 100, "gold": 0, "nowlevel": 3, "nowcar": "car3", "nowScene": "scene1"},
  "twice": {"schema": "UnLockItem", "goodCount": 2, "coin": 100, "gold": 1, "firstPurchaseUnlock": "once"},
  "once": {"schema": "UnLockItem", "goodCount": 1},
  "endless": {"schema": "UnLockItem", "goodCount": -1, "firstPurchaseUnlock": "once"},
  "broken": {"schema": "UnLockItem", "goodCount": 1, "firstPurchaseUnlock": "missing"}
})";

class MainTest : public ::testing::Test {
 protected:
  MainTest() {
    test.LoadDocument(kDocument);
    SetSoundEffectListener([this](std::string_view name) { sounds.emplace_back(name); });
  }
  // The listener holds `this`, so it has to be taken back before the recorded names are destroyed.
  ~MainTest() override { SetSoundEffectListener({}); }

  // `key` must name an UnLockItem of the document, because the result is dereferenced at once.
  static int Stock(std::string_view key) { return DataExtensions::TryGetCustom<UnLockItemData>(key)->goodCount; }

  testing_support::TestWorld test;
  std::vector<std::string> sounds;
};

TEST_F(MainTest, WalletRefusesOnlyWhatItCannotPay) {
  struct Case {
    const char* what;
    int money, gold;
    std::function<bool()> run;
    bool result;
    int moneyAfter, goldAfter;
    std::vector<std::string> sounds;
  };
  // Each row sets both balances, runs one operation and gives what must be left. For PayMoeny the
  // first flag asks for the sound and the second picks gold over money. A refused payment changes
  // nothing and stays silent even when the sound was asked for. EarnMoney returns nothing, so its
  // rows supply true themselves. In the last row 2147483600 + 1000 would pass the int limit, so
  // the balance stops at 2147483647 and the call still succeeds.
  const Case cases[] = {
      {"pay all", 100, 0, [] { return Main::PayMoeny(100, true, false); }, true, 0, 0, {"Buy"}},
      {"pay one too many", 100, 0, [] { return Main::PayMoeny(101, true, false); }, false, 100, 0, {}},
      {"take from nothing", 0, 0, [] { return Main::AdjustMoney(-5, true, false); }, false, 0, 0, {}},
      {"earn gold with sound", 0, 0, [] { return Main::EarnMoney(50, true, true), true; }, true, 0, 50, {"GoldBuy"}},
      {"earn quietly", 0, 0, [] { return Main::EarnMoney(50, false, false), true; }, true, 50, 0, {}},
      {"zero from nothing", 0, 0, [] { return Main::AdjustMoney(0, false, false); }, true, 0, 0, {}},
      {"an item's gold price",
       0,
       1,
       [] { return Main::PayMoeny(DataExtensions::TryGetCustom<UnLockItemData>("twice"), false, true); },
       true,
       0,
       0,
       {}},
      {"no overflow", 2147483600, 0, [] { return Main::AdjustMoney(1000, false, false); }, true, 2147483647, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordRef<UserDataData> user = Main::Sington().GetUserData();
    user->money = c.money;
    user->gold = c.gold;
    sounds.clear();
    EXPECT_EQ(c.run(), c.result);
    EXPECT_EQ(user->money, c.moneyAfter);
    EXPECT_EQ(user->gold, c.goldAfter);
    // The stored balance must match after a refusal as well. The default of -1 is a value no row
    // expects, so a missing key cannot pass.
    EXPECT_EQ(test.store().GetInt("UserData_money", -1), c.moneyAfter);
    EXPECT_EQ(sounds, c.sounds);
  }
  Main::Sington().GetUserData()->money = 99;
  // One short of the item's coin price of 100, whereas a plain amount equal to the balance is
  // enough.
  EXPECT_FALSE(Main::CheckEnoughtMoney(DataExtensions::TryGetCustom<UnLockItemData>("twice"), false));
  EXPECT_TRUE(Main::CheckEnoughtMoney(99, false));
}

TEST_F(MainTest, SalesTakeStockAlongTheLinkedChain) {
  engine::LogCapture log;
  // One sale takes a piece from the item and one from the item its firstPurchaseUnlock names:
  // twice goes from 2 to 1 and once from 1 to 0.
  Main::SellUnlockItems(DataExtensions::TryGetCustom<UnLockItemData>("twice"));
  EXPECT_EQ(Stock("twice"), 1);
  EXPECT_EQ(Stock("once"), 0);
  EXPECT_EQ(log.Count("sell out", engine::LogLevel::Error), 0);
  Main::SellUnlockItems(DataExtensions::TryGetCustom<UnLockItemData>("twice"));
  EXPECT_EQ(Stock("twice"), 0);
  // The error concerns the linked item, which was already at 0. The last piece of twice is still
  // taken.
  EXPECT_EQ(log.Count("once --> Good have been sell out. Shouldn't be selled again", engine::LogLevel::Error), 1);
  EXPECT_FALSE(Main::CheckUnlockItemsAvailable(DataExtensions::TryGetCustom<UnLockItemData>("twice")));

  // Puts once back in stock, so that a piece wrongly taken from it by the next sale would show.
  test.store().SetInt("once_goodCount", 1);
  Main::SellUnlockItems(DataExtensions::TryGetCustom<UnLockItemData>("endless"));
  EXPECT_EQ(Stock("endless"), -1);
  EXPECT_EQ(Stock("once"), 1) << "an unlimited item leaves its linked item alone";
  EXPECT_TRUE(Main::CheckUnlockItemsAvailable(DataExtensions::TryGetCustom<UnLockItemData>("endless")));

  // The item's own stock goes down although its link names no record. The count of 2 below is for
  // the whole test: one line for this link and one for the null argument.
  Main::SellUnlockItems(DataExtensions::TryGetCustom<UnLockItemData>("broken"));
  EXPECT_EQ(Stock("broken"), 0);
  Main::SellUnlockItems(nullptr);
  EXPECT_EQ(log.Count("is null", engine::LogLevel::Error), 2);
}

TEST_F(MainTest, PlayerRecordLookups) {
  Main& main = Main::Sington();
  EXPECT_EQ(&Main::Sington(), &main);
  EXPECT_EQ(main.sceneObject().name(), "Main");
  // The index counts from zero, so car3 gives 2.
  EXPECT_EQ(main.GetUserCarIndex(), 2);
  EXPECT_EQ(main.GetUserData(), main.GetUserData()) << "one cached player record";
  EXPECT_EQ(main.GoodsNum(39), 16);
  // The test document holds no level records, so the lookup must return null rather than fail.
  EXPECT_EQ(main.GetNowLevelData(1), nullptr);

  // No field was assigned before this, so the saved values are still those of the document.
  main.SaveUserData();
  EXPECT_EQ(test.store().GetInt("UserData_money", -1), 100);
  EXPECT_EQ(test.store().GetInt("UserData_nowlevel", -1), 3);
  EXPECT_EQ(test.store().GetString("UserData_nowcar"), "car3");
  EXPECT_EQ(test.store().GetString("UserData_nowScene"), "scene1");
}

TEST_F(MainTest, OperationsCallableByName) {
  Main& main = Main::Sington();
  const std::vector<engine::SceneObject*> tops = test.world().RootObjects();
  engine::PathCodec codec(nullptr, &tops);
  std::string error;
  // Takes the arguments as the text of a JSON array. An empty optional marks a call that could not
  // be made and becomes "failed: " with the reason, while an operation without a return value
  // gives "null".
  auto call = [&](std::string_view operation, std::string_view arguments) {
    const std::vector<engine::Json> values = engine::Json::Parse(arguments, nullptr)->items();
    std::optional<engine::Json> result = engine::CallByName(main, operation, values, codec, &error);
    return result ? result->Dump() : "failed: " + error;
  };
  // 100 pays 60 once and leaves 40, so the same call is then refused.
  EXPECT_EQ(call("PayMoeny", "[60, false, false]"), "true");
  EXPECT_EQ(call("PayMoeny", "[60, false, false]"), "false") << "40 left cannot pay 60";
  EXPECT_EQ(call("GetBalance", "[false]"), "40");
  EXPECT_EQ(test.store().GetInt("UserData_money", -1), 40);
  EXPECT_EQ(call("EarnMoney", "[5, true, true]"), "null");
  EXPECT_EQ(sounds, std::vector<std::string>{"GoldBuy"});
  EXPECT_EQ(call("GetBalance", "[true]"), "5");
  EXPECT_EQ(call("CheckEnoughtMoney", "[41, false]"), "false");
  EXPECT_EQ(call("GetUserCarIndex", "[]"), "2");

  // A record argument is passed by its key. This sale also takes the last piece of once, which is
  // why the next check says false.
  EXPECT_EQ(call("SellUnlockItems", R"(["twice"])"), "null");
  EXPECT_EQ(Stock("twice"), 1);
  EXPECT_EQ(call("CheckUnlockItemsAvailable", R"(["once"])"), "false");
  // The wrong argument is refused before the operation runs, so the balance read below is still
  // 40.
  EXPECT_EQ(call("PayMoeny", R"(["lots", false, false])"),
            R"(failed: argument 1 of PayMoeny: expected a whole number, got "lots")");
  EXPECT_EQ(call("GetBalance", "[false]"), "40");
}

TEST(MainStockCheckTest, RunsOnceOnTheShippedDocument) {
  testing_support::TestWorld test;
  // Stock left over from an older document: the first start puts it right.
  test.preferences().SetInt("carUnlock1_goodCount", 5);
  test.preferences().SetInt("carUnlock2_goodCount", 0);
  // The first use of Main runs the stock check, so the old values must be in the preferences
  // before this line. The check brings car1's item from 5 down to 0 and car2's from 0 up to 1.
  Main::Sington();
  EXPECT_EQ(DataExtensions::TryGetCustom<CarData>("car1")->unLockItem->goodCount, 0);
  EXPECT_EQ(DataExtensions::TryGetCustom<CarData>("car2")->unLockItem->goodCount, 1);
  EXPECT_EQ(DataExtensions::TryGetCustom<SceneDataData>("scene2")->unLockItem->goodCount, 1);
  EXPECT_EQ(test.preferences().GetInt("HasCheckUnlockItemGoodCount"), 1);

  // With the preference flag set by the first run, a second call must leave this 0 alone instead
  // of raising it to 1 again.
  test.preferences().SetInt("carUnlock2_goodCount", 0);
  Main::CheckUnlockItemGoodCount();
  EXPECT_EQ(DataExtensions::TryGetCustom<CarData>("car2")->unLockItem->goodCount, 0);
}

}  // namespace
}  // namespace game
