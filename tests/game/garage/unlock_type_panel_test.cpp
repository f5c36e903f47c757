/*
 * Binds an unlock widget, built from a small JSON scene, to shipped unlock records and checks
 * which ways to pay it shows and what a payment changes. The fixture loads the scene and finds the
 * panel; a test then binds it with SetUnlockType, and only after that calls a pay method or
 * reports a finished video. Success is observed through callbacks that count their calls, while
 * money, gold and stock are read back from the user data and the record. Prices and stock come
 * from the shipped content, so a change there must be matched by the numbers used here.
 */
#include "game/garage/unlock_type_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "../ui/widgets/widget_fixture.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"

namespace game {
namespace {

// An unlock widget with its live and masked buttons, and the dialog anchor its messages open under.
const char* kWidget = R"([
  {"name": "Canvas", "tag": "Parent", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "FWindow", "components": [{"type": "RectTransform"}]},
    {"name": "Widget", "components": [{"type": "RectTransform"}, {"type": "UnlockTypePanel",
       "unlockTypesRoot": "Ways", "unlockTypeMaskRoot": "Masked", "coinPriceText": "Ways/Coin:Text",
       "coinUnlockRoot": "Ways/Coin", "coinUnlockMaskRoot": "Masked/Coin", "watchUnlockRoot": "Ways/Video",
       "watchUnlockMaskRoot": "Masked/Video", "goldPriceText": "Ways/Gold:Text", "goldUnlockRoot": "Ways/Gold",
       "goldUnlockMaskRoot": "Masked/Gold"}],
     "children": [
       {"name": "Ways", "components": [{"type": "RectTransform"}], "children": [
         {"name": "Coin", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
         {"name": "Video", "components": [{"type": "RectTransform"}]},
         {"name": "Gold", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
       {"name": "Masked", "components": [{"type": "RectTransform"}], "children": [
         {"name": "Coin", "components": [{"type": "RectTransform"}]},
         {"name": "Video", "components": [{"type": "RectTransform"}]},
         {"name": "Gold", "components": [{"type": "RectTransform"}]}]}]}]}])";

class UnlockTypePanelTest : public testing_support::WidgetTest {
 protected:
  // The scene has to be loaded before the panel can be looked up by its path.
  UnlockTypePanelTest() {
    Load(kWidget);
    panel = &Get<UnlockTypePanel>("Canvas/Widget");
  }
  // Reads the object's own flag and ignores its parents, so a button can report true under a
  // hidden root. The path starts below Canvas and must exist, since the result of the lookup is
  // used unchecked.
  bool Active(const std::string& path) {
    return world().Find("Canvas")->transform().Find(path)->sceneObject().activeSelf();
  }
  RecordRef<UnLockItemData> Item(std::string_view key) { return DataExtensions::TryGetCustom<UnLockItemData>(key); }
  UserDataData& User() { return *Main::Sington().GetUserData(); }

  UnlockTypePanel* panel = nullptr;
  // Raised by the callbacks the tests bind. The framework builds a new fixture for each test, so
  // it starts from zero every time.
  int successes = 0;
};

TEST_F(UnlockTypePanelTest, ShowsTheWaysItsKeyNamesLiveOrMasked) {
  struct Case {
    const char* key;
    bool available;
    bool coin, video, gold;
  };
  // The empty key stands for no restriction and shows all three ways, while CoinAndWatchAd leaves
  // out gold.
  for (const Case& c : {Case{"CoinAndWatchAd", true, true, true, false},
                        Case{"CoinAndWatchAd", false, true, true, false}, Case{"GoldAndCoin", true, true, false, true},
                        Case{"", true, true, true, true}, Case{"Gold", false, false, false, true}}) {
    SCOPED_TRACE(std::string(c.key) + (c.available ? " available" : " masked"));
    // Binding the record again in each round supplies the prices and clears what the previous case
    // left behind.
    panel->SetUnlockType(Item("carUnlock6"), nullptr, true);  // prices 120000 money, 0 gold
    // The explicit string_view picks the overload that takes a key. It changes the ways on show
    // but keeps the record's price, as the 120000 below confirms.
    panel->SetUnlockType(std::string_view(c.key), c.available);
    EXPECT_EQ(Active("Widget/Ways"), c.available);
    EXPECT_EQ(Active("Widget/Masked"), !c.available);
    // Each button is checked under both roots. With CoinAndWatchAd masked, Masked/Coin must be on
    // and Ways/Coin must itself be off, although its root is hidden already.
    EXPECT_EQ(Active("Widget/Ways/Coin"), c.coin && c.available);
    EXPECT_EQ(Active("Widget/Masked/Coin"), c.coin && !c.available);
    EXPECT_EQ(Active("Widget/Ways/Video"), c.video && c.available);
    EXPECT_EQ(Active("Widget/Masked/Video"), c.video && !c.available);
    EXPECT_EQ(Active("Widget/Ways/Gold"), c.gold && c.available);
    EXPECT_EQ(Active("Widget/Masked/Gold"), c.gold && !c.available);
    if (c.coin) {
      // The price is written also while the ways are masked.
      EXPECT_EQ(world().Find("Canvas")->transform().Find("Widget/Ways/Coin")->GetComponent<engine::Text>()->text,
                "120000");
    }
  }
  // The key does offer coins, but video as well, so coins are not the only way.
  EXPECT_FALSE(UnlockTypePanel::OnlyUnlockTypeAvailable("CoinAndWatchAd", UnlockTypeDataKeys::Coin));
  EXPECT_TRUE(UnlockTypePanel::OnlyUnlockTypeAvailable("Coin", UnlockTypeDataKeys::Coin));
}

TEST_F(UnlockTypePanelTest, MoneyPaysOnceAndTakesOneFromTheStockAndTooLittleChangesNothing) {
  RecordRef<UnLockItemData> item = Item("carUnlock2");  // 15000 money, one in stock
  panel->SetUnlockType(
      item, [this] { ++successes; }, true);
  // One short of the price, to pin the boundary: 14999 is refused and the 15000 set further down
  // is accepted.
  User().money = 14999;
  panel->UnLockByCashBuy();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(User().money.get(), 14999);
  EXPECT_EQ(item->goodCount.get(), 1);
  // The player is asked whether to go shopping.
  EXPECT_NE(world().Find("Canvas")->transform().Find("FWindow/Dialog"), nullptr);

  User().money = 15000;
  // The panel is not bound again, so a refused attempt must leave the record and the callback in
  // place.
  panel->UnLockByCashBuy();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(User().money.get(), 0);
  EXPECT_EQ(item->goodCount.get(), 0);
  // The stock is also saved, under the record's key with _goodCount added. The default of -5
  // matches neither an empty nor an unlimited stock, so a missing entry fails the check.
  EXPECT_EQ(test.preferences().GetInt("carUnlock2_goodCount", -5), 0);
}

TEST_F(UnlockTypePanelTest, GoldShortPaysNothingAndEnoughGoldUnlocks) {
  RecordRef<UnLockItemData> item = Item("carUnlock7");  // 300 gold
  panel->SetUnlockType(
      item, [this] { ++successes; }, true);
  User().gold = 299;
  panel->UnLockByGoldBuy();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(User().gold.get(), 299);
  // Exactly the price is enough and leaves zero.
  User().gold = 300;
  panel->UnLockByGoldBuy();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(User().gold.get(), 0);
}

TEST_F(UnlockTypePanelTest, AFinishedVideoRunsTheCallbackOfTheLatestBindingAndKeepsUnlimitedStock) {
  RecordRef<UnLockItemData> upgrade = Item("carUpgrade1");  // unlimited
  // Counts calls to the callback of the first binding, which the second binding must have
  // displaced.
  int first = 0;
  panel->SetUnlockType(
      upgrade, [&first] { ++first; }, true);
  // A binding without a record keeps the record and replaces the callbacks.
  panel->SetUnlockType(
      nullptr, [this] { ++successes; }, true);
  // Reports the video's end directly, so no ad has to be loaded or shown.
  panel->OnRewardAdCompleted();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(successes, 1);
  // A stock of -1 means unlimited and must not be counted down to -2, unlike the single item above
  // that went from 1 to 0.
  EXPECT_EQ(upgrade->goodCount.get(), -1);
}

}  // namespace
}  // namespace game
