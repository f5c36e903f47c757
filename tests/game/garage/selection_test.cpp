// The map and level screen, the mode screen and the level grid, on the shipped content.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/ad_provider.h"
#include "engine/base/clock.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"
#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/core/test_world.h"
#include "game/garage/mode_info.h"
#include "game/garage/selection/level_select.h"
#include "game/garage/selection/mode_select.h"
#include "game/garage/selection/older_map.h"
#include "game/garage/selection/scene_select.h"
#include "game/garage/unlock_type_panel.h"
#include "game/rewards/lottery/lottery_screens.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/widget/widget_manager.h"

namespace game {
namespace {

// Length of one simulated frame in seconds; Play feeds the same value to the clock and to the
// world so that the two never drift apart.
constexpr double kFrame = 1.0 / 60;

// Runs the world for a stretch of virtual time, advancing the clock just before each frame so that
// code reading the clock and code reading the frame's delta see the same time. Adding 0.5 before
// the cast rounds to the nearest whole frame, so 0.5 s gives 30 frames and a quotient just under a
// whole number does not lose one. The cast throws if the world runs on any other kind of clock.
void Play(engine::World& world, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
    dynamic_cast<engine::VirtualClock&>(world.clock()).Advance(kFrame);
    world.Frame(kFrame);
  }
}

// The tests use the returned record without a null check, so the key has to exist in the shipped
// content.
RecordRef<LevelDataData> Level(const std::string& key) { return DataExtensions::TryGetCustom<LevelDataData>(key); }

// Finds a map's card by its record key. Cards with no record bound are skipped, and null means
// that no card matched, which callers assert on before using the result.
SceneButton* Card(engine::World& world, const std::string& map) {
  for (SceneButton* card : world.FindObjectsOfType<SceneButton>()) {
    if (card->data && card->data->Key == map) return card;
  }
  return nullptr;
}

// Matches on the level number an icon carries, not on its place in the list, and passes over empty
// references.
LevelIcon* Icon(SceneButton& card, int level) {
  for (const auto& icon : card.levelList) {
    if (icon.Get() && icon->level == level) return icon.Get();
  }
  return nullptr;
}

// Both overloads look at the whole chain of parents, so an object under a hidden panel counts as
// inactive. Null counts as inactive too, which means that a false result does not tell a hidden
// object from an unbound reference.
bool Active(const engine::Component* component) { return component && component->sceneObject().activeInHierarchy(); }
bool Active(const engine::SceneObject* object) { return object && object->activeInHierarchy(); }

// The map and level cards open in the garage, as its Play and the mode screen open them.
void OpenMapScreen(engine::World& world) {
  // A second of frames follows the load and another follows the push, so start-up work and
  // transitions have run before a test reads the cards.
  world.LoadScene("Garage");
  Play(world, 1);
  WidgetManager::Instance()->Push(WidgetName::LevelSelectPanel, true, true, false);
  Play(world, 1);
}

// Sets up the level records first and opens the screen afterwards, because the cards are expected
// to show the state they find on opening.
TEST(SceneSelect, CardsShowLocksAndStarsAndTurnToTheChosenMapsLevels) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  // The result is dropped: the call is here to bring the game's data up before the first record is
  // looked up.
  Main::Sington();
  Level("level1")->nowStars = 2;
  Level("level1")->isCompleted = true;
  Level("level1")->hadRewarded = true;  // no hand-out in this test
  // Level 2 is opened but given no stars, and level 3 is left as shipped, which yields the three
  // states checked below: open with stars, open without, and locked.
  Level("level2")->isunlcok = true;
  OpenMapScreen(world);

  SceneButton* quarry = Card(world, "scene1");
  SceneButton* sand = Card(world, "scene2");
  ASSERT_TRUE(quarry && sand);
  EXPECT_EQ(world.FindObjectsOfType<SceneButton>().size(), 4u) << "one card a map";
  EXPECT_FALSE(Active(quarry->lockImage.Get()));
  EXPECT_TRUE(Active(sand->lockImage.Get())) << "a locked map shows its lock";
  EXPECT_TRUE(Active(sand->unlockType.Get())) << "and its unlock widget";

  // The Mission mode turns the chosen map to its levels.
  EXPECT_FALSE(quarry->sceneUnlock->activeSelf());
  ASSERT_EQ(quarry->levelList.size(), 10u);
  struct Row {
    int level;
    bool locked;
    int lit;
  };
  for (const Row& row : {Row{1, false, 2}, Row{2, false, 0}, Row{3, true, 0}}) {
    LevelIcon* icon = Icon(*quarry, row.level);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->islock, row.locked) << "level " << row.level;
    int lit = 0;
    // A star counts as lit by its picture, not by being active: its sprite path must equal the
    // icon's own lightStar path. Each match adds one, so level 1 must reach 2.
    for (const auto& star : icon->stars) lit += star->sprite.path == icon->lightStar;
    EXPECT_EQ(lit, row.locked ? 0 : row.lit) << "level " << row.level;
    // A locked level hides its star row by scaling it to zero, so an active check would not notice
    // the difference.
    EXPECT_EQ(icon->star->transform().localScale().x, row.locked ? 0.0f : 1.0f);
  }

  // Choosing another map turns the first back; a locked map shows no levels.
  sand->OnClick();
  // The turn of the cards gets a second to finish before either side is read.
  Play(world, 1);
  // sceneUnlock was off while quarry showed its levels, so finding it on again means the card has
  // turned back. Sand has it on as well, although it is now the chosen map, because it is locked.
  EXPECT_TRUE(quarry->sceneUnlock->activeSelf());
  EXPECT_TRUE(sand->sceneUnlock->activeSelf());
  // The choice is stored even though the map is locked.
  EXPECT_EQ(Main::Sington().GetUserData()->nowScene.get(), "scene2");
}

TEST(SceneSelect, ALevelOpensTheLevelSceneThroughTheLoadingScene) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  OpenMapScreen(world);
  SceneButton* quarry = Card(world, "scene1");
  ASSERT_NE(quarry, nullptr);
  // loadName is static and keeps its last value, so it is emptied before each tap whose effect is
  // checked. No frame runs between tap and check: only the request for a scene is tested, not the
  // load itself.
  Loading::loadName.clear();
  Icon(*quarry, 1)->OnClick();
  EXPECT_EQ(Loading::loadName, "ingame");
  EXPECT_EQ(Main::Sington().GetUserData()->nowlevel.get(), 1);
  EXPECT_EQ(InfoWindowsCtrl::Current(), nullptr);

  // The Career mode: the first tap chooses, the second starts the map's run from its first stretch.
  Loading::loadName.clear();
  // Level 1 was chosen by the tap above, so the number is moved to 5; otherwise the final check
  // for 1 would pass even if the Career start never reset it.
  Main::Sington().GetUserData()->nowlevel = 5;
  ModeInfo::GetSington().SetNowModeType(ModeInfo::ModeTypes::Career);
  quarry->OnClick();
  EXPECT_TRUE(Loading::loadName.empty()) << "the first tap only chooses";
  EXPECT_TRUE(Active(quarry->tapText.Get()));
  quarry->OnClick();
  EXPECT_EQ(Loading::loadName, "ingame");
  EXPECT_EQ(Main::Sington().GetUserData()->nowlevel.get(), 1);
}

// Follows one reward through its three steps: opening the screen marks it as handed out, claiming
// the dialog pays it, and opening the screen again does neither.
TEST(SceneSelect, ACompletedLevelHandsOutItsRewardOnceAndPaysIt) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  Main::Sington();
  Level("level1")->isCompleted = true;
  const int money = Main::Sington().GetUserData()->money.get();
  OpenMapScreen(world);
  EXPECT_TRUE(Level("level1")->hadRewarded.get());
  auto dialogs = world.FindObjectsOfType<LotteryItemClaimDialog>();
  ASSERT_EQ(dialogs.size(), 1u) << "the item is shown to be claimed";
  // The flag is already set here but the money is unchanged, so the payment hangs on the claim
  // alone.
  EXPECT_EQ(Main::Sington().GetUserData()->money.get(), money);
  // Claimed twice in a row on purpose: the balance must rise by 500, not by 1000.
  dialogs[0]->OnClaim();
  dialogs[0]->OnClaim();
  EXPECT_EQ(Main::Sington().GetUserData()->money.get(), money + 500) << "the level's cash pack, once";

  OpenMapScreen(world);
  EXPECT_EQ(Main::Sington().GetUserData()->money.get(), money + 500) << "once";
}

TEST(SceneSelect1, TheMapScreenChoosesBuysAndGoesOnToTheGarage) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  world.LoadScene("SceneSelect");
  Play(world, 1);
  // The same lookup as Card, for the card type of this separate map scene.
  auto card = [&](const std::string& map) -> SceneButton1* {
    for (SceneButton1* each : world.FindObjectsOfType<SceneButton1>()) {
      if (each->data && each->data->Key == map) return each;
    }
    return nullptr;
  };
  ASSERT_EQ(world.FindObjectsOfType<SceneButton1>().size(), 4u) << "one card a map";
  SceneButton1* quarry = card("scene1");
  SceneButton1* sand = card("scene2");
  ASSERT_TRUE(quarry && sand);
  EXPECT_FALSE(world.FindObjectOfType<SceneSelect>()) << "the map and level cards are the garage's";

  // An unchosen card only chooses; the chosen open one goes on to the garage.
  Loading::loadName.clear();
  sand->OnClick();
  Play(world, 0.5);
  EXPECT_EQ(Main::Sington().GetUserData()->nowScene.get(), "scene2");
  EXPECT_TRUE(Active(sand->outLine.Get()));
  EXPECT_FALSE(Active(quarry->outLine.Get()));
  EXPECT_TRUE(Active(sand->lockImage.Get()));
  // Sand is the chosen card by now, so this second tap would go on to the garage if the map were
  // open.
  sand->OnClick();
  EXPECT_TRUE(Loading::loadName.empty()) << "a locked map goes nowhere";

  // Buying with exactly the price leaves nothing and opens the map.
  Main::Sington().GetUserData()->money = sand->data->money.get();
  // Confirms the purchase directly, with no dialog opened first. The balance equals the price, so
  // the comparison has to accept equality.
  sand->BuyYes();
  Play(world, 0.5);
  EXPECT_EQ(Main::Sington().GetUserData()->money.get(), 0);
  EXPECT_TRUE(sand->data->isunlcok.get());
  EXPECT_FALSE(Active(sand->lockImage.Get()));
  // Sand stayed chosen through the purchase, so a single tap is enough to go on.
  sand->OnClick();
  EXPECT_EQ(Loading::loadName, "Garage");
}

TEST(LevelSelectRewardTypes, ASoldOutRewardGivesWayToTheBackupOnce) {
  testing_support::TestWorld test;
  Main::Sington();
  RecordRef<LevelDataData> level = Level("level3");
  RecordRef<UnLockItemData> first = level->levelRewardItems[0];
  // Copied before the check runs, because the swap empties the field on the record.
  const std::string backup = level->backupRewardItemKey.get();
  ASSERT_FALSE(backup.empty());
  first->goodCount = 0;
  LevelSelectRewardTypes::CheckRewardItems(*level);
  // Still one item: the backup replaces the sold-out reward and is not added beside it.
  ASSERT_EQ(level->levelRewardItems.size(), 1u);
  EXPECT_EQ(level->levelRewardItems[0]->Key, backup);
  EXPECT_TRUE(level->backupRewardItemKey.get().empty());
  // Without a backup nothing changes again.
  LevelSelectRewardTypes::CheckRewardItems(*level);
  EXPECT_EQ(level->levelRewardItems.size(), 1u);
}

TEST(ModeSelect, TheCareerUnlockTheModeAndTheChosenMapSurviveARestart) {
  engine::TempFolder folder;
  const std::filesystem::path file = folder.path() / "preferences.db";
  // Each call stands for one launch of the game, with its own preferences, store and world; the
  // file, declared outside, is all that carries over. The world is declared last and so destroyed
  // first, while the store and preferences it points to still exist.
  auto run = [&](const std::function<void(engine::World&)>& turn) {
    std::string error;
    std::unique_ptr<engine::Preferences> preferences = engine::Preferences::Open(file, &error);
    ASSERT_NE(preferences, nullptr) << error;
    engine::GameDataStore store(*preferences);
    engine::World world(engine::WorldServices{
        .preferences = preferences.get(), .gameData = &store, .contentDir = testing_support::ContentDir()});
    engine::Ads::Of(world).Configure(engine::AdMode::NoFill, "test-key");  // the video way finds no video
    OpenMapScreen(world);
    turn(world);
    Play(world, kFrame);  // the frame's end commits the preferences
  };
  run([](engine::World& world) {
    EXPECT_EQ(ModeInfo::GetSington().nowModeType(), ModeInfo::ModeTypes::Mission) << "a fresh profile";
    EXPECT_FALSE(ModeInfo::GetSington().CareerIsUnlock());
    world.FindObjectOfType<SceneButtonShow>()->Topage();
    WidgetManager::Instance()->Push(WidgetName::ModesSelectPanel, true, true, false);
    Play(world, 0.5);
    auto* career = world.FindObjectOfType<ModeSelect_Career>();
    ASSERT_NE(career, nullptr);
    EXPECT_FALSE(career->isUnlock());
    // Not chosen, yet its card shows the lock and the price of its own unlock item.
    EXPECT_FALSE(Active(career->selectFlags.front().Get()));
    EXPECT_FALSE(Active(career->hasUnLockStateItems.front().Get()));
    EXPECT_TRUE(Active(career->lockStateItems.front().Get()));
    EXPECT_EQ(career->unLockType->coinPriceText->text, "10000");
    career->unLockType->UnLockByWatchAd();  // no video: the tip says so
    // A missing window gives null here, so the assertion below reports it instead of the test
    // crashing.
    const engine::Transform* window = world.Find("FWindow") ? &world.Find("FWindow")->transform() : nullptr;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSiblingIndex(), window->parent()->childCount() - 1) << "the tip above the mode screen";
    InfoWindowsCtrl::ClearInfo();
    career->UnlockSuccess();  // the widget's success, whichever way paid
    // Selecting the mode only marks it; PlayMode then confirms it and returns to the map screen.
    world.FindObjectOfType<ModeSelect>()->OnModeSelect(career, false);
    career->PlayMode();
    Play(world, 1);
    EXPECT_FALSE(WidgetManager::Instance()->GetWidget(WidgetName::ModesSelectPanel));
    EXPECT_TRUE(WidgetManager::Instance()->CheckTopWidget(WidgetName::LevelSelectPanel)) << "the map screen again";
    EXPECT_EQ(world.FindObjectsOfType<SceneSelect>().size(), 1u) << "the scene's own, not a second one";
    EXPECT_TRUE(Active(Card(world, "scene1")->tapText.Get())) << "the cards follow the Career mode";
  });
  run([](engine::World& world) {
    EXPECT_TRUE(ModeInfo::GetSington().CareerIsUnlock());
    EXPECT_EQ(ModeInfo::GetSington().nowModeType(), ModeInfo::ModeTypes::Career);
    EXPECT_EQ(Main::Sington().GetUserData()->nowScene.get(), "scene1");
    // The default of -1 keeps a missing entry apart from a stored index, so only a value written
    // by the first run can pass.
    EXPECT_EQ(world.preferences().GetInt("LastChooseModeIndex", -1), 1);
  });
}

}  // namespace
}  // namespace game
