/*
 * Tests the daily bonus calendar, the prize wheel, the spin screen built on it, the coin counter
 * and the claim dialog. Scenes are loaded from inline JSON or instantiated from templates, then
 * advanced by counted frames while the wallet and the preferences are read as evidence of what was
 * paid. Dates come from a virtual clock, and stored preferences outlive a reloaded scene, which is
 * how a streak of days is played through. Much of the checking concerns paying exactly once: on
 * repeated taps, on a refused spin, and when a screen is destroyed before its prize has been
 * handed over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../ui/widgets/widget_fixture.h"
#include "engine/base/clock.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/rewards/coins.h"
#include "game/rewards/daily_bonus_control.h"
#include "game/rewards/lottery/lottery_control.h"
#include "game/rewards/lottery/lottery_screens.h"

namespace game {
namespace {

// A calendar of four days; each day pays 100 times its number, and twice that for the video.
const char* kCalendar = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Daily", "components": [{"type": "RectTransform"}, {"type": "DailyBonusControl",
       "dayList": ["Day1:OneDayItem", "Day2:OneDayItem", "Day3:OneDayItem", "Day4:OneDayItem"]}],
     "children": [
       {"name": "Day1", "components": [{"type": "RectTransform"}, {"type": "RewardResponses"}, {"type": "OneDayItem",
          "todayReward": [{"target": ":RewardResponses", "operation": "CoinReward", "argument": 100}],
          "watchADsReward": [{"target": ":RewardResponses", "operation": "CoinReward", "argument": 200}]}]},
       {"name": "Day2", "components": [{"type": "RectTransform"}, {"type": "RewardResponses"}, {"type": "OneDayItem",
          "todayReward": [{"target": ":RewardResponses", "operation": "CoinReward", "argument": 200}]}]},
       {"name": "Day3", "components": [{"type": "RectTransform"}, {"type": "RewardResponses"}, {"type": "OneDayItem",
          "todayReward": [{"target": ":RewardResponses", "operation": "CoinReward", "argument": 300}]}]},
       {"name": "Day4", "components": [{"type": "RectTransform"}, {"type": "RewardResponses"}, {"type": "OneDayItem",
          "todayReward": [{"target": ":RewardResponses", "operation": "CoinReward", "argument": 400}]}]}]}]}])";

// Shared by the calendar tests and by two others that need only a scene and the wallet, not the
// calendar.
class DailyTest : public testing_support::WidgetTest {
 protected:
  engine::Preferences& prefs() { return world().preferences(); }
  void SetDay(int year, int month, int day) {
    engine::LocalTime time;
    time.year = year;
    time.month = month;
    time.day = day;
    time.hour = 10;
    // The cast is to a reference, so a world running on another kind of clock would throw here
    // rather than quietly keep the real date.
    dynamic_cast<engine::VirtualClock&>(world().clock()).SetCalendar(time);
  }
  /// The calendar screen opened afresh, as a garage visit does.
  DailyBonusControl& Open() {
    Load(kCalendar);
    // One frame lets the freshly loaded calendar start up and work out its day before a test looks
    // at it.
    Frames(1);
    return Get<DailyBonusControl>("Canvas/Daily");
  }
  int Money() { return Main::Sington().GetUserData()->money.get(); }
};

// The steps form one history and depend on their order, since each visit builds on what the
// previous ones stored. Claims matter as well: 11 April is opened twice unclaimed and then
// claimed, and stays at index 1 throughout.
TEST_F(DailyTest, ConsecutiveDaysAdvanceAndAGapOrTheTurnOfTheYearStartsAgain) {
  struct Step {
    int year, month, day;
    bool claim;
    int expectedIndex;
  };
  // 10 April is day 100 of 2026.
  const Step steps[] = {
      {2026, 4, 10, true, 0},   // first start ever
      {2026, 4, 11, false, 1},  // the next day moves on ...
      {2026, 4, 11, false, 1},  // ... once: opening again unclaimed leaves it there
      {2026, 4, 11, true, 1},  {2026, 4, 12, true, 2},
      {2026, 4, 13, true, 3},  {2026, 4, 14, true, 0},  // after the last day the calendar starts again
      {2026, 4, 15, true, 1},  {2026, 4, 17, true, 0},  // a missed day
      {2026, 12, 31, true, 0}, {2027, 1, 1, false, 0},  // a new year breaks the streak
  };
  // After index 3 on 13 April the next day wraps to 0. 17 April follows 15 April, so the streak is
  // lost. 1 January does follow 31 December, and an unbroken streak would give 1 there, so the
  // expected 0 shows the reset.
  for (const Step& step : steps) {
    SetDay(step.year, step.month, step.day);
    DailyBonusControl& daily = Open();
    // The default of -1 keeps a value that was never stored apart from the valid index 0.
    EXPECT_EQ(prefs().GetInt("DayNumber", -1), step.expectedIndex) << step.year << "-" << step.month << "-" << step.day;
    if (step.claim) {
      daily.OnClickGetRewards();
      Frames(2);
      EXPECT_TRUE(daily.HasGot_NomalReward());
    }
  }
}

TEST_F(DailyTest, TheClaimAndTheVideoExtraEachPayOnceEvenWhenTappedTwice) {
  SetDay(2026, 3, 1);
  DailyBonusControl& daily = Open();
  const int before = Money();
  // Three claims arrive with no frame between them, so the guard must take hold at the first call
  // and not when the reward has been presented.
  daily.GetRewards(true, false);
  daily.GetRewards(true, false);  // a second tap while the first is presented
  daily.OnClickGetRewards();
  Frames(2);
  EXPECT_EQ(Money(), before + 100);
  // The normal reward is already taken, so this claim adds nothing. Of the three finished videos
  // one pays its 200, which with the first 100 makes 300. The last call comes after two frames, to
  // show that the guard lasts.
  daily.OnClickGetRewards();
  daily.FinishWatchAd();
  daily.FinishWatchAd();
  Frames(2);
  daily.FinishWatchAd();
  EXPECT_EQ(Money(), before + 300);
  EXPECT_TRUE(DailyBonusControl::HasGotAdsReward());
  // Both are taken for the day, also on a later visit the same day.
  Open().OnClickGetRewards();
  // Opening the calendar again creates new components, so the refusal must rest on stored state
  // and not on a flag in the old object.
  Frames(2);
  EXPECT_EQ(Money(), before + 300);
}

TEST_F(DailyTest, TheFirstGarageEntryOfADayIsReportedOnce) {
  SetDay(2026, 3, 1);
  // Asking also records the day: the same question gives false the second time and true again once
  // the date has moved on.
  EXPECT_TRUE(DailyBonusControl::TodayIsFirstEnterGame());
  EXPECT_FALSE(DailyBonusControl::TodayIsFirstEnterGame());
  SetDay(2026, 3, 2);
  EXPECT_TRUE(DailyBonusControl::TodayIsFirstEnterGame());
}

// --- The spinner ---

// A wheel of eight cells made from one template under the rotating root.
const char* kWheel = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Stage", "components": [{"type": "RectTransform"}, {"type": "LotteryWheelControl",
       "itemsParent": "Wheel:RectTransform", "itemTemplate": "Wheel/Cell:LotteryWheelElement",
       "rotationRoot": "Wheel:RectTransform", "selectorRotationOffset": 4, "duration": 2,
       "delayInvokeRewardTime": 1}],
     "children": [{"name": "Wheel", "components": [{"type": "RectTransform"}], "children": [
       {"name": "Cell", "components": [{"type": "RectTransform"}, {"type": "LotteryWheelElement"}]}]}]}]}])";

using ViewData = LotteryBaseElement::ViewData;

// Builds one prize per weight, with keys Prize0, Prize1 and so on. A repeatbility of 0 marks the
// forced prize and -1 an ordinary one; the default forcedIndex of -1 equals no index, so then none
// is forced.
std::vector<std::shared_ptr<ViewData>> Prizes(const std::vector<float>& weights, int forcedIndex = -1) {
  std::vector<std::shared_ptr<ViewData>> list;
  for (size_t i = 0; i < weights.size(); ++i) {
    auto data = std::make_shared<ViewData>();
    data->key = "Prize" + std::to_string(i);
    data->probability = weights[i];
    data->repeatbility = static_cast<int>(i) == forcedIndex ? 0 : -1;
    // Unlimited cash, so that every prize can be had.
    data->unLockItem = DataExtensions::TryGetCustom<UnLockItemData>("LotteryRewardCoin1");
    data->backupUnlockItemKey = "LotteryRewardCoin1";
    list.push_back(data);
  }
  return list;
}

class SpinnerTest : public testing_support::WidgetTest {
 protected:
  // Creates Main before a test body asks DataExtensions for its records.
  SpinnerTest() { Main::Sington(); }
  // Loads a new wheel and fills it. The listener turns the reported handle back into its element
  // and appends to the fixture's list. A handle that no longer resolves is recorded as null, so
  // the number of reports stays right.
  LotteryWheelControl& Wheel(const std::vector<float>& weights, int forcedIndex = -1) {
    Load(kWheel);
    auto& wheel = Get<LotteryWheelControl>("Canvas/Stage");
    wheel.SetDatas(Prizes(weights, forcedIndex));
    wheel.callbackEvents.rewardItemEvent.AddListener([this](const engine::Value& cell) {
      const auto* handle = std::get_if<engine::ObjectHandle>(&cell);
      auto* element = handle ? dynamic_cast<LotteryBaseElement*>(engine::FindObject(*handle)) : nullptr;
      prizes.push_back(element);
    });
    return wheel;
  }
  std::vector<LotteryBaseElement*> prizes;
};

// Each range is start, end and width on a scale from 0 to 1. Weights 1, 1, 2 add up to 4, giving
// widths 0.25, 0.25 and 0.5. With index 1 forced, its neighbours shrink to width 0, at 0 and at 1.
TEST_F(SpinnerTest, RangesFollowTheWeightsAndAForcedPrizeTakesTheWholeRange) {
  struct Case {
    int forced;
    std::vector<engine::Vec3> ranges;
  };
  for (const Case& c : {Case{-1, {{0, 0.25f, 0.25f}, {0.25f, 0.5f, 0.25f}, {0.5f, 1, 0.5f}}},
                        Case{1, {{0, 0, 0}, {0, 1, 1}, {1, 1, 0}}}}) {
    LotteryWheelControl& wheel = Wheel({1, 1, 2}, c.forced);
    // Asserted rather than expected, because the loop below indexes the list.
    ASSERT_EQ(wheel.actionRateList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(wheel.actionRateList[i][k], c.ranges[i][k]) << c.forced << i << k;
    }
    // The ranges exclude their upper end, so callers have to reckon with -1 for this one value.
    EXPECT_EQ(wheel.IndexOfDraw(1), -1) << "a draw of exactly 1 finds no range";
  }
}

TEST_F(SpinnerTest, SeededDrawsFollowTheWeights) {
  LotteryWheelControl& wheel = Wheel({1, 2, 0, 5});
  std::array<int, 4> counts{};
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) {
    const int index = wheel.GetRandomActionListIndex();
    // Must stop the test before the cast below: -1 as a size_t would index far outside the array.
    ASSERT_GE(index, 0);
    ++counts[static_cast<size_t>(index)];
  }
  EXPECT_EQ(counts[2], 0);
  // The weights add up to 8. Over 8000 draws the standard deviation of a share is at most about
  // 0.0054, so a tolerance of 0.02 leaves more than three of them. The zero weight is checked
  // exactly.
  EXPECT_NEAR(counts[0] / double(kDraws), 1.0 / 8, 0.02);
  EXPECT_NEAR(counts[1] / double(kDraws), 2.0 / 8, 0.02);
  EXPECT_NEAR(counts[3] / double(kDraws), 5.0 / 8, 0.02);
}

TEST_F(SpinnerTest, TheWheelStopsWithItsPointerOnThePrizeItReports) {
  LotteryWheelControl& wheel = Wheel({1, 1, 1, 1, 1, 1, 1, 1});
  // Eight cells share the circle: 360 / 8 = 45 degrees each.
  EXPECT_FLOAT_EQ(wheel.elementAngleValue, 45);
  for (int target : {3, 0, 7, 5}) {
    wheel.StartAction(target);
    EXPECT_TRUE(wheel.inAction());
    wheel.StartAction(1);  // refused while it turns
    // 125 frames outlast the spin of two seconds but not the further second before the prize is
    // reported, so the loop goes on inside that wait.
    Frames(125);
    EXPECT_FALSE(wheel.inAction());
    // This compares where the wheel came to rest with the requested index, so it also shows that
    // the refused StartAction(1) did not change the target.
    EXPECT_EQ(wheel.GetCurrentPointElement(), wheel.items[static_cast<size_t>(target)].Get());
    // A new spin during the wait does not change the prize of the last one.
    if (target == 7) wheel.StartAction(2);
    Frames(70);
    // The extra spin onto cell 2 started during the wait for cell 7. It needs its own two seconds
    // and its own wait, or the next StartAction would be refused.
    if (target == 7) Frames(130);
  }
  // Four targets and one extra spin make five reports. Cell 7 comes before cell 2, so the pending
  // prize was neither lost nor replaced by the later spin.
  ASSERT_EQ(prizes.size(), 5u);
  EXPECT_EQ(prizes[0], wheel.items[3].Get());
  EXPECT_EQ(prizes[1], wheel.items[0].Get());
  EXPECT_EQ(prizes[2], wheel.items[7].Get());
  EXPECT_EQ(prizes[3], wheel.items[2].Get());
  EXPECT_EQ(prizes[4], wheel.items[5].Get());
}

TEST_F(SpinnerTest, ASoldOutPrizeFallsBackOnceOrDropsOutOfTheDraw) {
  LotteryWheelControl& wheel = Wheel({1, 1});
  // This list hides the fixture's member of the same name. SetDatas changes the shared entries in
  // place, which is why the results can be read from here afterwards.
  std::vector<std::shared_ptr<ViewData>> prizes = Prizes({1, 1});
  RecordRef<UnLockItemData> soldOut = DataExtensions::TryGetCustom<UnLockItemData>("removead");
  // The change reaches the shared record, so looking up removead by its key finds it sold out as
  // well. That is what makes the second prize's fallback useless.
  soldOut->goodCount = 0;
  prizes[0]->unLockItem = soldOut;
  prizes[0]->backupUnlockItemKey = "LotteryRewardCoin5";
  prizes[1]->unLockItem = soldOut;
  prizes[1]->backupUnlockItemKey = "removead";
  wheel.SetDatas(prizes);
  EXPECT_EQ(prizes[0]->unLockItem->Key, "LotteryRewardCoin5");
  EXPECT_FLOAT_EQ(prizes[0]->probability, 1);
  // The fallback is tried once: it is sold out too, so the weight drops to 0 and the cell becomes
  // unavailable. The first prize then owns the whole range up to 1.
  EXPECT_FLOAT_EQ(prizes[1]->probability, 0);
  EXPECT_FALSE(wheel.items[1]->isAvailable);
  EXPECT_FLOAT_EQ(wheel.actionRateList[0].y, 1);
}

TEST_F(DailyTest, ACounterNeverShowsABalancePastItsTarget) {
  Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Counter", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "0"},
       {"type": "Coins", "text": ":Text"}]}]}])");
  auto& counter = Get<Coins>("Canvas/Counter");
  counter.StopUpdate();
  // One pair counts up and one down, so the bounds below are taken with min and max.
  for (auto [from, to] : {std::pair{0, 100}, std::pair{1000, 0}}) {
    bool done = false;
    counter.StartRoutine(counter.DoAnim(counter.text.Get(), from, to, 1, [&done] { done = true; }));
    // The routine sets done through a reference to this loop's local variable, so waiting for it
    // also keeps that variable alive for as long as the routine needs it.
    while (!done) {
      // Steps of 0.3 s do not land on a whole second: they reach 0.9 and then 1.2. In a count of
      // one second from 0 to 100, an unclamped last step would show 120.
      Frames(1, 0.3);
      const int shown = std::stoi(counter.text->text);
      EXPECT_TRUE(shown >= std::min(from, to) && shown <= std::max(from, to)) << shown;
    }
    EXPECT_EQ(counter.text->text, std::to_string(to));
  }
}

// The game's spin screen on a bare canvas: its prize table is the game data's.
class SpinScreenTest : public testing_support::WidgetTest {
 protected:
  SpinScreenTest() { Main::Sington(); }
  // Each call loads a new canvas and a new panel on it, so references from an earlier call must
  // not be used again. The two frames let the panel fill its wheel.
  LotteryReward& Open() {
    Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}])");
    world().InstantiateTemplate("rewards/SpinPrizeWheelPanel", &world().Find("Canvas")->transform());
    Frames(2);
    return Get<LotteryReward>("Canvas/SpinPrizeWheelPanel/Panel");
  }
  // Finds a cell by the key of its prize, skipping empty references and cells without data. The
  // result is null when no cell has the key.
  LotteryBaseElement* Cell(LotteryReward& screen, const std::string& key) {
    for (const auto& cell : screen.lottery->items) {
      if (cell && cell->data && cell->data->key == key) return cell.Get();
    }
    return nullptr;
  }
  engine::Preferences& prefs() { return world().preferences(); }
};

TEST_F(SpinScreenTest, PrizesAreCountedAndPaidByTheirKind) {
  LotteryReward& screen = Open();
  ASSERT_EQ(screen.lottery->items.size(), 18u);
  const int money = Main::Sington().GetUserData()->money.get();
  screen.OnReward(Cell(screen, "Lottery2"));  // 1000 coins
  EXPECT_EQ(Main::Sington().GetUserData()->money.get(), money + 1000);
  // The count rises with each rewarded cell whatever its kind; the fourth, which pays nothing,
  // brings it to 4 below.
  EXPECT_EQ(prefs().GetInt("HasGetRewardIndex", 0), 1);
  EXPECT_EQ(prefs().GetInt("HaveHasGotFirstFree", 0), 1);
  // The truck: unlocked once; the next refresh shows its cash fallback in its place.
  screen.OnReward(Cell(screen, "Lottery7"));
  EXPECT_TRUE(DataExtensions::TryGetCustom<CarData>("car7")->isunlcok.get());
  EXPECT_EQ(DataExtensions::TryGetCustom<UnLockItemData>("carUnlock7")->goodCount.get(), 0);
  screen.RefreshData();
  EXPECT_EQ(Cell(screen, "Lottery7")->data->unLockItem->Key, "LotteryRewardCoin14");
  // No more ads: the offer falls back to cash on the next refresh.
  screen.OnReward(Cell(screen, "Lottery15"));
  screen.RefreshData();
  EXPECT_EQ(Cell(screen, "Lottery15")->data->unLockItem->Key, "LotteryRewardCoin5");
  // The default here is 1, so reading 0 proves that the prize wrote the setting.
  EXPECT_EQ(prefs().GetInt("IsInterstitialOpen", 1), 0);
  // Nothing: no payment, and the video spin stays offered.
  screen.OnReward(Cell(screen, "Lottery11"));
  EXPECT_EQ(prefs().GetInt("HasGetRewardIndex", 0), 4);
  EXPECT_TRUE(screen.watchaAdButton->activeSelf());
  screen.OnReward(nullptr);  // no cell: nothing
  EXPECT_EQ(prefs().GetInt("HasGetRewardIndex", 0), 4);
}

TEST_F(SpinScreenTest, TheFirstSpinIsForcedOntoItsPrize) {
  LotteryReward& screen = Open();
  LotteryBaseControl& wheel = *screen.lottery;
  // The forced prize is found by its marker and not by a fixed position, so a reordered prize
  // table does not break the test.
  const int forced = static_cast<int>(std::find_if(wheel.items.begin(), wheel.items.end(),
                                                   [](const auto& cell) { return cell->data->repeatbility == 0; }) -
                                      wheel.items.begin());
  for (int i = 0; i < 50; ++i) EXPECT_EQ(wheel.GetRandomActionListIndex(), forced);
  prefs().SetInt("HasGetRewardIndex", 1);
  // The draw uses ranges worked out earlier, so they are rebuilt after the count has been changed.
  wheel.FreshProbabilityList();
  int other = 0;
  for (int i = 0; i < 50; ++i) other += wheel.GetRandomActionListIndex() != forced;
  // The draws are random, so the bound is loose: more than 30 of 50 must land elsewhere, whereas a
  // prize still forced would give 0.
  EXPECT_GT(other, 30);
}

TEST_F(SpinScreenTest, ASpinsPrizeIsPaidOnceWhenTheScreenCloses) {
  // Closed during the spin, during the wait before the prize, or after it: paid exactly once.
  for (float seconds : {0.5f, 5.5f, 12.0f}) {
    // Reset before the screen opens, so its first ranges are already those of the forced prize and
    // the amount is known in advance.
    prefs().SetInt("HasGetRewardIndex", 0);  // the forced first prize, 1000 coins
    LotteryReward& screen = Open();
    // Read anew in each round, because the wallet keeps the 1000 coins of the round before.
    const int money = Main::Sington().GetUserData()->money.get();
    screen.StartAction();
    ASSERT_TRUE(screen.lottery->inAction());
    for (float t = 0; t < seconds; t += 0.1f) Frames(1, 0.1);
    world().Destroy(world().Find("Canvas/SpinPrizeWheelPanel"));
    // Destroying takes effect as frames pass, and the outstanding prize is paid on the way. From
    // here on screen refers to a destroyed object, so only the wallet and the preferences are
    // read.
    Frames(2);
    EXPECT_EQ(Main::Sington().GetUserData()->money.get(), money + 1000) << seconds;
    EXPECT_EQ(prefs().GetInt("HasGetRewardIndex", 0), 1) << seconds;
  }
}

TEST_F(SpinScreenTest, ASpinWonButNotStartedIsDrawnAndPaidWhenTheScreenCloses) {
  LotteryReward& screen = Open();
  prefs().SetInt("HasGetRewardIndex", 0);  // the forced first prize, 1000 coins
  // This time the screen was opened before the reset, so the ranges have to be rebuilt for the
  // forced prize to apply.
  screen.lottery->FreshProbabilityList();
  const int money = Main::Sington().GetUserData()->money.get();
  screen.StartActionWithDelay(1);
  // Only about 0.3 s of the one-second delay passes, so the wheel has not started and no prize has
  // been drawn when the screen goes.
  Frames(3, 0.1);
  world().Destroy(world().Find("Canvas/SpinPrizeWheelPanel"));
  Frames(2);
  EXPECT_EQ(Main::Sington().GetUserData()->money.get(), money + 1000);
  EXPECT_EQ(prefs().GetInt("HasGetRewardIndex", 0), 1);
}

TEST_F(DailyTest, AnUnclaimedItemIsGrantedWhenItsDialogGoesWithTheScene) {
  Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}])");
  engine::SceneObject* made = world().InstantiateTemplate("rewards/ClaimDialog", &world().Find("Canvas")->transform());
  ASSERT_NE(made, nullptr);
  int paid = 0;
  made->GetComponent<LotteryItemClaimDialog>()->ShowClaimDialog({}, "+500 coins", [&paid] { ++paid; });
  Frames(2);
  // Showing the dialog must not grant the item by itself; the callback stays pending while the
  // dialog is open.
  EXPECT_EQ(paid, 0);
  // Loading another scene takes the dialog away unanswered. The count of exactly 1 covers both a
  // lost grant and a double one.
  Load(R"([{"name": "Other", "components": [{"type": "Transform"}]}])", "other");
  Frames(2);
  EXPECT_EQ(paid, 1);
}

// The static form accepts a null dialog and needs no world, so a caller without one still gets its
// callback before the call returns.
TEST(ClaimDialog, WithoutADialogTheCallbackRunsAtOnce) {
  int calls = 0;
  LotteryItemClaimDialog::ShowClaimDialog(nullptr, {}, "", [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
