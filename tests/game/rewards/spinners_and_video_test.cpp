/*
 * Runs the lottery strip and frame, the video-reward buttons, the flying gift and the item layout
 * in small scenes written as JSON, and checks the state they leave behind. A test loads its scene,
 * fetches components by their path, sets or triggers something and then steps whole frames, with
 * 60 frames counted as one second. Besides the scene, the tests work on user data, stored
 * preferences, the calendar clock and the global time scale, so the order of setting these,
 * loading and stepping matters. Events that a player or a video would cause are raised by direct
 * calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/widgets/widget_fixture.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/clock.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/rewards/gift/fly_reward.h"
#include "game/rewards/items_layout.h"
#include "game/rewards/lottery/lottery_control.h"
#include "game/rewards/video_buttons.h"

namespace game {
namespace {

using ViewData = LotteryBaseElement::ViewData;

// The prizes differ only in their key (Prize0, Prize1 and so on). With equal probability and the
// same unlock item, nothing but the index tells them apart. A count of zero gives an empty list.
std::vector<std::shared_ptr<ViewData>> Prizes(int count) {
  std::vector<std::shared_ptr<ViewData>> list;
  for (int i = 0; i < count; ++i) {
    auto data = std::make_shared<ViewData>();
    data->key = "Prize" + std::to_string(i);
    data->probability = 1;
    data->unLockItem = DataExtensions::TryGetCustom<UnLockItemData>("LotteryRewardCoin1");
    list.push_back(data);
  }
  return list;
}

// A strip of cells under a root that slides; the pointer and the limits stay.
const char* kStrip = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Strip", "components": [{"type": "RectTransform"}, {"type": "LotteryAxisMoveControl",
       "itemsParent": "Root:RectTransform", "itemTemplate": "Root/Cell:LotteryAxisMoveElement",
       "axisMoveRoot": "Root:RectTransform", "centerPivot": "Pointer:RectTransform",
       "minLimit": "Min:RectTransform", "maxLimit": "Max:RectTransform", "elementOffset": 200, "duration": 1,
       "delayInvokeRewardTime": 0.2}],
     "children": [
       {"name": "Root", "components": [{"type": "RectTransform"}], "children": [
         {"name": "Cell", "components": [{"type": "RectTransform"}, {"type": "LotteryAxisMoveElement"}]}]},
       {"name": "Pointer", "components": [{"type": "RectTransform"}]},
       {"name": "Min", "components": [{"type": "RectTransform"}]},
       {"name": "Max", "components": [{"type": "RectTransform"}]}]}]}])";

// Twelve slots in a row and a fading frame.
std::string FrameScene() {
  // Both strings grow in the same loop so that entry i of itemPositions names slot i.
  std::string slots;
  std::string refs;
  for (int i = 0; i < 12; ++i) {
    // JSON allows no trailing comma, so the separator goes before an entry and is left out for the
    // first.
    if (i) {
      slots += ",";
      refs += ",";
    }
    slots += R"({"name": "S)" + std::to_string(i) + R"(", "components": [{"type": "RectTransform",
      "anchoredPosition": [)" +
             std::to_string(i * 100) + R"(, 0]}]})";
    // The path starts below the Frame object, which holds the control, and has to match the names
    // "Slots" and "S0" to "S11" used in the scene text.
    refs += "\"Slots/S" + std::to_string(i) + ":RectTransform\"";
  }
  return R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Frame", "components": [{"type": "RectTransform"}, {"type": "LotteryFrameMoveControl",
       "itemsParent": "Cells:RectTransform", "itemTemplate": "Cells/Cell:LotteryFrameMoveElement",
       "itemPositions": [)" +
         refs + R"(], "frameCanvasGroup": "Mark:CanvasGroup", "frameShowTweenDuration": 0.05,
       "frameHideTweenDuration": 0.02, "duration": 0.1, "delayInvokeRewardTime": 0.1}],
     "children": [
       {"name": "Slots", "components": [{"type": "RectTransform"}], "children": [)" +
         slots + R"(]},
       {"name": "Cells", "components": [{"type": "RectTransform"}], "children": [
         {"name": "Cell", "components": [{"type": "RectTransform"}, {"type": "LotteryFrameMoveElement"}]}]},
       {"name": "Mark", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]}]}])";
}

class SpinnerVariantTest : public testing_support::WidgetTest {
 protected:
  // The result is dropped: the call is made for its effect alone, before a test body looks up data
  // or loads a scene.
  SpinnerVariantTest() { Main::Sington(); }
};

TEST_F(SpinnerVariantTest, TheStripWrapsItsCellsAndStopsWithTheTargetAtThePointer) {
  Load(kStrip);
  auto& strip = Get<LotteryAxisMoveControl>("Canvas/Strip");
  Frames(1);
  strip.SetDatas(Prizes(8));
  std::vector<float> xs;
  // A cell past the limit goes back by the whole strip length, 8 x 200 = 1600: 1000 becomes -600,
  // 1200 becomes -400 and 1400 becomes -200.
  for (const auto& cell : strip.items) xs.push_back(cell->transform().localPosition().x);
  // Laid out at 0, 200, ... 1400 and wrapped into the limits of -600 and 600; the cell at 800 stays.
  EXPECT_EQ(xs, (std::vector<float>{0, 200, 400, 600, 800, -600, -400, -200}));
  // The spins follow one another without a reset, so the second and third start from wherever the
  // one before stopped.
  for (int target : {5, 2, 7}) {
    strip.StartAction(target);
    // 75 frames are 1.25 s, just enough for the move of 1 s and the reward delay of 0.2 s, which
    // together take 72 frames.
    Frames(75);
    EXPECT_FALSE(strip.inAction());
    EXPECT_EQ(strip.GetCurrentPointElement(), strip.items[static_cast<size_t>(target)].Get()) << target;
  }
}

TEST_F(SpinnerVariantTest, TheFrameHopsRoundTwiceSkippingAnUnavailableCellAndStopsOnTheTarget) {
  Load(FrameScene());
  auto& frame = Get<LotteryFrameMoveControl>("Canvas/Frame");
  Frames(1);
  frame.SetDatas(Prizes(12));
  // Counted from cell 0, cell 9 lies on the way twice, at hops 9 and 21, and is not the target, so
  // the skip is used in both rounds.
  frame.items[9]->SetAvailable(false);
  std::vector<LotteryBaseElement*> prizes;
  // The event carries an object handle, which is turned back into the cell here. A handle that
  // leads to no lottery cell adds a null, so it still counts as a prize but fails the comparison
  // at the end.
  frame.callbackEvents.rewardItemEvent.AddListener([&](const engine::Value& cell) {
    prizes.push_back(dynamic_cast<LotteryBaseElement*>(engine::FindObject(std::get<engine::ObjectHandle>(cell))));
  });
  frame.StartAction(7);
  // Two full rounds of 12 come before the target: 7 + 24 = 31.
  EXPECT_EQ(frame.targetValue, 7 + 2 * 12);
  // Twelve seconds is far more than the spin needs, so that a second prize event, if one came,
  // would be counted too.
  Frames(60 * 12);
  EXPECT_FALSE(frame.inAction());
  ASSERT_EQ(prizes.size(), 1u) << "one hop loop, one prize";
  EXPECT_EQ(prizes[0], frame.items[7].Get());
}

// --- Video buttons ---

class VideoButtonTest : public testing_support::WidgetTest {
 protected:
  VideoButtonTest() { Main::Sington(); }
  // The year and the seconds are not set here, and the stamps expected by the tests count on zero
  // seconds. The cast to a reference throws if the world runs on another kind of clock, so a test
  // cannot go on with the wrong time.
  void SetTime(int month, int day, int hour, int minute) {
    engine::LocalTime time;
    time.month = month;
    time.day = day;
    time.hour = hour;
    time.minute = minute;
    dynamic_cast<engine::VirtualClock&>(world().clock()).SetCalendar(time);
  }
  engine::Preferences& prefs() { return world().preferences(); }
  /// The gift, shown or not.
  engine::SceneObject& Flyer() { return world().Find("Canvas")->transform().Find("Gift/Flyer")->sceneObject(); }
};

const char* kShop = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Free", "components": [{"type": "RectTransform"}, {"type": "ShopWacthAd", "text": "Minutes:Text"}],
     "children": [{"name": "Minutes", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}])";

TEST_F(VideoButtonTest, TheShopPaysThreeTimesThenWaitsTenMinutesAcrossARestart) {
  SetTime(7, 19, 10, 0);  // 19 July is day 200
  Load(kShop);
  const int before = Main::Sington().GetUserData()->money.get();
  // Calling the completion directly stands for a watched video. Each pays 1000, and the third one
  // starts the wait.
  for (int i = 0; i < 3; ++i) Get<ShopWacthAd>("Canvas/Free").OnRewardAdCompleted();
  EXPECT_EQ(Main::Sington().GetUserData()->money.get(), before + 3000);
  EXPECT_EQ(prefs().GetString("LastReTime"), "17316600");  // 200 x 86400 + 36000 + 600
  // The default is the opposite of the expected value, so a key that was never written fails the
  // check as well. The last check of this test does the same with a default of 0.
  EXPECT_EQ(prefs().GetInt("CanWatch", 1), 0);
  // The clock moves before the scene is loaded, so the new button first sees 10:05 and has to work
  // from the stored preferences. The stamp is then 300 s ahead, which the label shows as 5.
  SetTime(7, 19, 10, 5);
  Load(kShop);  // the shop opened again later
  Frames(2);
  EXPECT_TRUE(Get<ShopWacthAd>("Canvas/Free").wait);
  EXPECT_EQ(Get<engine::Text>("Canvas/Free/Minutes").text, "5");
  // This is exactly the stored second: the wait ends when the stamp is reached, not one second
  // after it.
  SetTime(7, 19, 10, 10);
  Frames(2);
  EXPECT_FALSE(Get<ShopWacthAd>("Canvas/Free").wait);
  EXPECT_EQ(prefs().GetInt("CanWatch", 0), 1);
}

TEST_F(VideoButtonTest, AWaitStoredLastYearOrUnreadableIsOver) {
  // The stamp counts seconds from the start of the year without naming the year: 31449600 is 364 x
  // 86400. Seen on 2 January it lies almost a year ahead, and a plain comparison would keep the
  // player waiting that long. The second stamp holds no number at all.
  for (const char* stamp : {"31449600", "soon"}) {  // 31449600: late December, seen in January
    SetTime(1, 2, 9, 0);
    // Both preferences are needed to look like a running wait, and they are written before the
    // load so that the button finds them when it starts.
    prefs().SetInt("CanWatch", 0);
    prefs().SetString("LastReTime", stamp);
    Load(kShop);
    Frames(2);
    EXPECT_FALSE(Get<ShopWacthAd>("Canvas/Free").wait) << stamp;
  }
}

const char* kSkip = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Skip", "components": [{"type": "RectTransform"}, {"type": "RewardWatchAdButton"},
       {"type": "WatchADsToSkipLevel", "watchADToSkipLevel": ":RewardWatchAdButton"}]}]}])";

TEST_F(VideoButtonTest, TheLevelSkipShowsOnlyBeforeALockedLevelAndOpensItOnce) {
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  // The reference reaches the live record, so the button sees this write and the later one without
  // another load.
  user->nowlevel = 40;
  Load(kSkip);
  Frames(1);
  EXPECT_EQ(world().Find("Canvas/Skip")->transform().localScale().x, 0) << "no level after the last";
  user->nowlevel = 12;
  // The button has to go on checking the level while it is hidden, because this frame brings it
  // back without a reload.
  Frames(1);
  EXPECT_EQ(world().Find("Canvas/Skip")->transform().localScale().x, 1);
  auto& skip = Get<WatchADsToSkipLevel>("Canvas/Skip");
  skip.SuccessSkipLevel();
  // The second call must change nothing: the level goes from 12 to 13 and stays there, and level
  // 14 stays locked.
  skip.SuccessSkipLevel();
  EXPECT_EQ(user->nowlevel.get(), 13);
  EXPECT_TRUE(Main::Sington().GetNowLevelData(13)->isunlcok.get());
  EXPECT_FALSE(Main::Sington().GetNowLevelData(14)->isunlcok.get());
}

// --- The gift ---

const char* kGift = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Gift", "components": [{"type": "RectTransform"}, {"type": "FlyRewardControl", "intervalTime": 120,
       "flyingGift": "Flyer", "follower": "Flyer:FlyFollowSpline", "pathList": ["Path:Spline"]}],
     "children": [
       {"name": "Path", "components": [{"type": "RectTransform"}, {"type": "Spline",
          "points": [[-600, 0, 0], [0, 100, 0], [600, 0, 0]]}]},
       {"name": "Flyer", "components": [{"type": "RectTransform"}, {"type": "FlyFollowSpline", "Speed": 600,
          "overEvents": [{"target": "..:FlyRewardControl", "operation": "Close"}]}]}]}]}])";

TEST_F(VideoButtonTest, TheGiftFliesAfterTwoMinutesOfPlayAndFrozenTimeDoesNotCount) {
  Load(kGift);
  auto& gift = Get<FlyRewardControl>("Canvas/Gift");
  TimeManager::SetScale(0);
  // 130 s is longer than the interval of 120, so a countdown that ran on while the scale is 0
  // would have started the gift.
  Frames(60 * 130);
  EXPECT_FALSE(gift.isShowing) << "a frozen game does not count";
  TimeManager::SetScale(1);
  // 119 s is one second short of the interval; the two seconds after it bring the total to 121.
  Frames(60 * 119);
  EXPECT_FALSE(gift.isShowing);
  Frames(60 * 2);
  EXPECT_TRUE(gift.isShowing);
  EXPECT_TRUE(Flyer().activeSelf());
  // About 1200 units of path at 600 a second: the end of the path closes the flight and the countdown starts again.
  Frames(60 * 3);
  EXPECT_FALSE(gift.isShowing);
  EXPECT_FALSE(Flyer().activeSelf());
  // The flight runs from about 120 s to 122 s and the test stops at 124 s, so about 118 of the new
  // 120 s are left.
  EXPECT_GT(gift.nowTime, 115);
}

TEST_F(VideoButtonTest, TheGiftsTuneGivesWayToTheMusicThatPlayedBeforeIt) {
  // The level scene starts "InGame"; a Career run has changed to its own music by the time the gift flies.
  std::string scene = kGift;
  // The count of 20 is the length of the text searched for, its comma included, and must change
  // with it. If kGift no longer holds that text, find gives npos and replace throws.
  scene.replace(scene.find("\"intervalTime\": 120,"), 20, R"("intervalTime": 120, "giftBGMusics": ["GIFT"],)");
  // Position 1 is just behind the opening bracket, so the audio object comes before the canvas.
  // The comma at its end keeps the array valid.
  scene.insert(1, R"({"name": "Audio", "components": [{"type": "AudioManager", "startPlaylist": "InGame"}]},)");
  Load(scene);
  Frames(1);
  engine::AudioManager& audio = *engine::AudioManager::Current();
  ASSERT_EQ(audio.CurrentPlaylistName(), "InGame");
  ASSERT_TRUE(audio.playlistController().Start("Career"));
  // A countdown at zero makes the gift due at once, without two minutes of frames.
  Get<FlyRewardControl>("Canvas/Gift").nowTime = 0;
  Frames(2);
  EXPECT_EQ(audio.CurrentPlaylistName(), "GIFT");
  Frames(60 * 3);
  // Career was started after the scene had loaded, so going back to it shows that the playlist is
  // noted when the gift flies and not taken from startPlaylist.
  EXPECT_EQ(audio.CurrentPlaylistName(), "Career");
  EXPECT_TRUE(audio.IsPlaylistPlaying());
}

TEST_F(VideoButtonTest, AFlyingGiftKeepsOutOfSightWhileThePauseOrTheEndHoldsTheGame) {
  // A tap then would open its dialog, and the dialog's close would start the held game again.
  Load(kGift);
  auto& gift = Get<FlyRewardControl>("Canvas/Gift");
  gift.nowTime = 0;
  Frames(2);
  ASSERT_TRUE(gift.isShowing);
  TimeManager::SetScale(0);
  Frames(1);
  EXPECT_FALSE(Flyer().activeSelf());
  // Five seconds would be enough for the whole flight of about two, so a gift still showing has
  // not moved on in frozen time.
  Frames(60 * 5);
  EXPECT_TRUE(gift.isShowing) << "the flight stands still";
  TimeManager::SetScale(1);
  Frames(1);
  EXPECT_TRUE(Flyer().activeSelf());
  Frames(60 * 3);
  EXPECT_FALSE(gift.isShowing) << "and then goes on to its end";
}

TEST_F(VideoButtonTest, AGiftWithoutAPathWaitsAgain) {
  Load(kGift);
  auto& gift = Get<FlyRewardControl>("Canvas/Gift");
  gift.pathList.clear();
  gift.nowTime = 0;
  Frames(2);
  EXPECT_FALSE(gift.isShowing);
  // One error after two frames: the countdown is set back on the first failure, so the missing
  // path is not tried and logged again in the next frame.
  EXPECT_EQ(log.Count("Empty Gift path", engine::LogLevel::Error), 1);
  EXPECT_GT(gift.nowTime, 100);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Three rows of one, two and three icon slots, with connectors between the slots.
std::string LayoutScene() {
  std::string rows;
  for (int n = 1; n <= 3; ++n) {
    if (n > 1) rows += ",";
    rows += R"({"name": "Row)" + std::to_string(n) + R"(", "components": [{"type": "RectTransform"}], "children": [)";
    // Each icon gets a connector behind it, the last one included, so a full row has one connector
    // more than it has gaps.
    for (int i = 0; i < n; ++i) {
      if (i) rows += ",";
      rows += R"({"name": "Icon)" + std::to_string(i) +
              R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "ImageSpriteSizeSetter"}]},
        {"name": "Link)" +
              std::to_string(i) + R"(", "components": [{"type": "RectTransform"}]})";
    }
    rows += "]}";
  }
  return R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" + rows +
         "]}]";
}

TEST_F(SpinnerVariantTest, AnItemListTakesTheRowWithAsManySlotsAndHidesTheOthers) {
  Load(LayoutScene());
  std::vector<ItemsLayout> layouts(3);
  for (int n = 1; n <= 3; ++n) {
    // Index n - 1 holds the row with n slots, so three items should select layouts[2].
    ItemsLayout& layout = layouts[static_cast<size_t>(n - 1)];
    engine::Transform& row = world().Find("Canvas/Row" + std::to_string(n))->transform();
    layout.layoutRoot = &row.sceneObject();
    for (int i = 0; i < n; ++i) {
      layout.iconImages.emplace_back(
          row.Find("Icon" + std::to_string(i))->sceneObject().GetComponent<ImageSpriteSizeSetter>());
      layout.itemConnectors.emplace_back(&row.Find("Link" + std::to_string(i))->sceneObject());
    }
  }
  RecordList<UnLockItemData> items;
  for (const char* key : {"LotteryRewardCoin1", "removead", "carUnlock7"}) {
    items.push_back(DataExtensions::TryGetCustom<UnLockItemData>(key));
  }
  EXPECT_EQ(ItemsLayout::SetItemLayout(layouts, items), &layouts[2]);
  EXPECT_FALSE(layouts[0].layoutRoot->activeSelf());
  EXPECT_FALSE(layouts[1].layoutRoot->activeSelf());
  EXPECT_TRUE(layouts[2].layoutRoot->activeSelf());
  EXPECT_TRUE(layouts[2].itemConnectors[0]->activeSelf());
  EXPECT_TRUE(layouts[2].itemConnectors[1]->activeSelf());
  EXPECT_FALSE(layouts[2].itemConnectors[2]->activeSelf()) << "no gap after the last item";
  // No row has four slots, so there is nothing to choose: the result is null and the row shown
  // before is hidden too.
  items.push_back(items.front());
  EXPECT_EQ(ItemsLayout::SetItemLayout(layouts, items), nullptr);
  for (const ItemsLayout& layout : layouts) EXPECT_FALSE(layout.layoutRoot->activeSelf());
}

}  // namespace
}  // namespace game
