#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../ui/widgets/widget_fixture.h"
#include "engine/scene/notifications.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cameras/smooth_follow.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/car_park_ui_ctrl.h"
#include "game/level/level_content.h"
#include "game/missions/mission_node.h"
#include "game/rig/joint_item.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A level scene: ground, the follow camera with its presets, the HUD with its panels and rows, and the referee.
const char* kLevel = R"([
  {"name": "Ground", "components": [{"type": "BoxCollider", "size": [1000, 2, 1000], "center": [0, -1, 0]}]},
  {"name": "Rig", "components": [{"type": "SmoothFollow", "cameraList": [
     {"name": "Camera1"}, {"name": "Camera2"}, {"name": "Camera5"}, {"name": "Dead"},
     {"name": "TruckCab", "isFirstPerson": true}, {"name": "LoaderCab", "isFirstPerson": true}]}],
   "children": [{"name": "AnchorPoint"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
     {"type": "CarParkUICtrl", "gameRule": "../Referee:CarParkGameRule", "gameTimeText": "Time:Text",
      "infoText": "Info:Text", "goodText": "Goods:Text", "levelText": "Level:Text", "missionNumber": "Tasks:Text",
      "pause": "Pause", "win": "Win", "fail": "Fail", "result": "Result",
      "rewardBase": {"rewardTotal": "Win/Base:Text"}, "rewardAdd": {"rewardTotal": "Win/Add:Text"},
      "rewardGet": {"rewardTotal": "Win/Get:Text"},
      "rewardBaseCareer": {"good2Num": "Result/Pickups:Text"},
      "nextlevelButton": "Win/Next", "restartButton": "Win/Restart",
      "crankSlider": "Crank:Slider", "shovelSlider": "Shovel:Slider"}],
   "children": [
     {"name": "Crank", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
     {"name": "Shovel", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
     {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Info", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Goods", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Tasks", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
     {"name": "Pause", "active": false, "components": [{"type": "RectTransform"}]},
     {"name": "Fail", "active": false, "components": [{"type": "RectTransform"}]},
     {"name": "Result", "active": false, "components": [{"type": "RectTransform"}], "children": [
       {"name": "Pickups", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
     {"name": "Win", "active": false, "components": [{"type": "RectTransform"}], "children": [
       {"name": "Base", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "Add", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "Get", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "Next", "active": false, "components": [{"type": "RectTransform"}]},
       {"name": "Restart", "active": false, "components": [{"type": "RectTransform"}]}]}]},
  {"name": "Referee", "components": [{"type": "CarParkGameRule", "followCamera": "../Rig:SmoothFollow",
     "cameraList": ["Camera1", "TruckCab", "LoaderCab"], "uiCtrl": "../Canvas:CarParkUICtrl",
     "ingameMission": ":InGameMission"}, {"type": "InGameMission"}]}])";

class RefereeTest : public testing_support::WidgetTest {
 protected:
  RefereeTest() : game_(content_.root()) {
    SetSoundEffectListener([this](std::string_view name) { sounds.emplace_back(name); });
  }
  ~RefereeTest() override {
    SetSoundEffectListener({});
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  engine::World& world() { return game_.world(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world().Frame(1.0 / 60);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  /// Opens the level in Mission mode (`career` false) or Career mode with `money` in the wallet.
  CarParkGameRule& Open(bool career = false, int money = 0) {
    game_.preferences().SetInt("NowTypeIndex", career ? 1 : 0);
    auto user = Main::Sington().GetUserData();
    user->money = money;
    std::string error;
    auto document = engine::Json::Parse(std::string("{\"objects\": ") + kLevel + "}", &error);
    EXPECT_TRUE(document) << error;
    world().LoadSceneFromJson("ingame", *document);
    CarParkGameRule& rule = *CarParkGameRule::single;
    // The layout would place them; here they stand apart on the ground.
    if (rule.userCar) rule.userCar->transform().SetPosition({-6, 0.5f, 0});
    if (rule.userLoader) rule.userLoader->transform().SetPosition({6, 0.5f, 0});
    Frames(1);
    return rule;
  }
  int Money() { return Main::Sington().GetUserData()->money.get(); }
  // Inactive objects too: the first name is a root, the rest a path below it.
  engine::SceneObject& Object(const std::string& path) {
    const size_t slash = path.find('/');
    engine::SceneObject* root = world().Find(path.substr(0, slash));
    if (!root) throw std::runtime_error("no root for " + path);
    if (slash == std::string::npos) return *root;
    engine::Transform* found = root->transform().Find(path.substr(slash + 1));
    if (!found) throw std::runtime_error("no object at " + path);
    return found->sceneObject();
  }
  std::string Shown(const std::string& path) { return Object(path).GetComponent<engine::Text>()->text; }
  bool Active(const std::string& path) { return Object(path).activeInHierarchy(); }
  static void Post(CarParkGameRule& rule, const char* name) { rule.world().notifications().Post(name, nullptr); }

  std::vector<std::string> sounds;

 private:
  LevelContent content_;
  testing_support::TestWorld game_;
};

TEST_F(RefereeTest, MissionStartSpawnsBothMachinesWithTheLoaderInControlAndTheLevelClock) {
  CarParkGameRule& rule = Open();
  ASSERT_TRUE(rule.userCar);
  ASSERT_TRUE(rule.userLoader);
  ASSERT_TRUE(rule.levelObjectParent);
  EXPECT_EQ(rule.levelObjectParent->name(), "Layout");
  EXPECT_TRUE(rule.isInLevelMode);
  EXPECT_TRUE(rule.userLoader->canControl);
  EXPECT_FALSE(rule.userCar->canControl);
  EXPECT_NEAR(rule.time, 240, 0.1f);
  Seconds(2);
  EXPECT_NEAR(rule.time, 238, 0.1f);  // counting down while the loader is driven
  EXPECT_EQ(Shown("Canvas/Level"), "LEVEL1");

  // A switch hands the gate over; only a direct call gives the truck control.
  rule.ChangeToTruck();
  EXPECT_TRUE(rule.userCar->canControl);
  EXPECT_FALSE(rule.userLoader->canControl);
  rule.ChangeToLoader();
  EXPECT_TRUE(rule.userLoader->canControl);
  EXPECT_FALSE(rule.userCar->canControl);

  // With neither in control the clock stands still and the camera keeps its view.
  rule.userLoader->canControl = false;
  const float before = rule.time;
  const int index = rule.nowCameraIndex;
  Seconds(1);
  EXPECT_EQ(rule.time, before);
  rule.CameraNextChange();
  EXPECT_EQ(rule.nowCameraIndex, index);
}

TEST_F(RefereeTest, CareerStartCountsUpFromOne) {
  CarParkGameRule& rule = Open(true);
  EXPECT_FALSE(rule.isInLevelMode);
  ASSERT_TRUE(rule.levelObjectParent);
  rule.userLoader->canControl = false;  // counts up whether or not anyone drives
  Seconds(3);
  EXPECT_NEAR(rule.time, 4, 0.1f);
}

TEST_F(RefereeTest, CameraStepSkipsCabViewsOfTheMachineNotDrivenAndStopsAfterOneLap) {
  CarParkGameRule& rule = Open();
  SmoothFollow& camera = *rule.followCamera;
  // The loader is driven: from the chase view the truck's cab is skipped for the loader's.
  rule.nowCameraIndex = 0;
  rule.CameraNextChange();
  EXPECT_EQ(rule.nowCameraIndex, 2);
  EXPECT_EQ(camera.cameraName, "LoaderCab");
  rule.CameraNextChange();  // past the end wraps to the chase view
  EXPECT_EQ(rule.nowCameraIndex, 0);
  EXPECT_EQ(camera.cameraName, "Camera1");
  // No preset suits: the step gives up after one lap and keeps the view.
  rule.cameraList = {"TruckCab", "Missing"};
  rule.nowCameraIndex = 0;
  rule.SetCameraView();
  EXPECT_EQ(camera.cameraName, "Camera1");
  EXPECT_GE(rule.nowCameraIndex, 0);
  EXPECT_LT(rule.nowCameraIndex, 2);
}

TEST_F(RefereeTest, WinPaysNewStarsAndSecondsLeftOnceAndUnlocksTheNextLevel) {
  CarParkGameRule& rule = Open();
  Main::Sington().GetNowLevelData(1)->hadRewarded = true;  // its reward items are out, so the next level is offered
  rule.userLoader->canControl = false;                     // the clock stands still, so the stars are judged on 140.5 s
  rule.time = 140.5f;
  Post(rule, "MissionComplete");
  EXPECT_TRUE(rule.hasWin);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0.5f);
  Seconds(1.9f);
  EXPECT_FALSE(Active("Canvas/Win"));
  Seconds(0.2f);
  ASSERT_TRUE(Active("Canvas/Win"));
  EXPECT_EQ(TimeManager::scale(), 0);
  // Three new stars at the level's 100, and 140 whole seconds at 2: no video is ready, so the plain row is paid.
  EXPECT_EQ(Main::Sington().GetNowLevelData(1)->nowStars.get(), 3);
  EXPECT_EQ(Shown("Canvas/Win/Base"), "580");
  EXPECT_EQ(Shown("Canvas/Win/Get"), "580");
  EXPECT_EQ(Money(), 580);
  EXPECT_TRUE(Main::Sington().GetNowLevelData(2)->isunlcok.get());
  EXPECT_TRUE(Main::Sington().GetNowLevelData(1)->isCompleted.get());
  EXPECT_TRUE(Active("Canvas/Win/Next"));

  // A further success trigger, or a late press of a reward button, pays nothing more.
  Post(rule, "MissionComplete");
  Seconds(3);
  rule.uiCtrl->GetReward(true);
  EXPECT_EQ(Money(), 580);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "LevelComplete"), 1);

  // The won level cannot fail afterwards, and its pause is refused.
  rule.time = 0;
  rule.CarDead();
  Seconds(4);
  EXPECT_FALSE(rule.isFail);
  EXPECT_FALSE(Active("Canvas/Fail"));
}

TEST_F(RefereeTest, StarsCountEachThresholdPassedStrictlyAndOnlyNewOnesPay) {
  struct Case {
    float time;
    int before;  // stars already earned
    int stars;
    int paid;
  };
  // Level 1: 100 a new star, 2 a second left; thresholds 12, 70 and 135 s.
  for (const Case& c : {Case{70.0f, 0, 1, 100 + 140}, Case{70.5f, 0, 2, 200 + 140}, Case{135.9f, 2, 3, 100 + 270},
                        Case{47.8f, 3, 3, 94}}) {
    SCOPED_TRACE(c.time);
    Main::Sington().GetNowLevelData(1)->nowStars = c.before;
    CarParkGameRule& rule = Open();
    rule.userLoader->canControl = false;
    rule.time = c.time;
    Post(rule, "MissionComplete");
    Seconds(2.2f);
    EXPECT_EQ(Main::Sington().GetNowLevelData(1)->nowStars.get(), c.stars);
    EXPECT_EQ(Money(), c.paid);
  }
}

TEST_F(RefereeTest, TimeOutFailsToTheFailPanelWithTimeFrozenAndExitsThaw) {
  CarParkGameRule& rule = Open();
  rule.time = 0.5f;
  Seconds(0.6f);
  EXPECT_TRUE(rule.isFail);
  EXPECT_EQ(Shown("Canvas/Info"), "Time Out!");
  EXPECT_FALSE(Active("Canvas/Fail"));
  Seconds(1.1f);
  ASSERT_TRUE(Active("Canvas/Fail"));
  EXPECT_EQ(TimeManager::scale(), 0);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TimeOut"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Fail"), 1);
  rule.ShowFailUI();  // the panel opens once
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Fail"), 1);
  rule.OnReset();
  EXPECT_EQ(TimeManager::scale(), 1);
  EXPECT_EQ(Loading::loadName, "ingame");
}

TEST_F(RefereeTest, PauseFreezesTheClockUntilResumeAndIsRefusedWithoutControl) {
  CarParkGameRule& rule = Open();
  rule.ShowPause();
  ASSERT_TRUE(Active("Canvas/Pause"));
  EXPECT_EQ(TimeManager::scale(), 0);
  const float before = rule.time;
  Seconds(2);
  EXPECT_EQ(rule.time, before);
  rule.HidePause();
  EXPECT_EQ(TimeManager::scale(), 1);
  Seconds(1);
  EXPECT_FALSE(Active("Canvas/Pause"));
  EXPECT_LT(rule.time, before);

  rule.userLoader->canControl = false;
  rule.ShowPause();
  EXPECT_EQ(TimeManager::scale(), 1);

  // A run-out clock leaves the loader its control, but the failing level is the continue offer's: a pause (the key
  // reaches the button under the offer) would stay open over the level once a continue lets the time run again.
  rule.userLoader->canControl = true;
  rule.isFail = true;
  rule.ShowPause();
  EXPECT_FALSE(Active("Canvas/Pause"));
}

TEST_F(RefereeTest, ExitsThawTimeAndNextLevelStaysOnTheMap) {
  struct Case {
    const char* name;
    void (CarParkGameRule::*exit)();
    int level;  // where the player stands
    const char* target;
    int levelAfter;
  };
  for (const Case& c : {Case{"garage", &CarParkGameRule::OnGarage, 1, "Garage", 1},
                        Case{"menu", &CarParkGameRule::OnMenu, 1, "Garage", 1},
                        Case{"next", &CarParkGameRule::OnNextLevel, 1, "Ingame", 2},
                        Case{"last of the map", &CarParkGameRule::OnNextLevel, 10, "Garage", 10},
                        Case{"last of all", &CarParkGameRule::OnNextLevel, 40, "Garage", 40}}) {
    SCOPED_TRACE(c.name);
    Main::Sington().GetUserData()->nowlevel = c.level;
    CarParkGameRule& rule = Open();
    rule.ShowPause();
    ASSERT_EQ(TimeManager::scale(), 0);
    (rule.*c.exit)();
    EXPECT_EQ(TimeManager::scale(), 1);
    EXPECT_EQ(Loading::loadName, c.target);
    EXPECT_EQ(Main::Sington().GetUserData()->nowlevel.get(), c.levelAfter);
  }
}

TEST_F(RefereeTest, CareerEndingFreezesTimeAndPaysTheMapRewardAndPickups) {
  CarParkGameRule& rule = Open(true);
  rule.EatGuide(true);
  rule.EatGuide(true);
  Seconds(2.5f);  // each pickup pays 100 once its animation is over
  EXPECT_EQ(Money(), 200);
  Post(rule, "MissionComplete");
  Seconds(2.2f);
  ASSERT_TRUE(Active("Canvas/Result"));
  EXPECT_EQ(TimeManager::scale(), 0);
  EXPECT_TRUE(Main::Sington().GetNowScenelData("scene1")->isPass.get());
  const int reward = Main::Sington().GetNowScenelData("scene1")->completeReward.get();
  // The Career row has no total text of its own: its total is still paid.
  EXPECT_EQ(Money(), 200 + reward + 2 * 100);
  EXPECT_EQ(Shown("Canvas/Result/Pickups"), "x2");
}

TEST_F(RefereeTest, HudClockShowsWholeMinutesAndSeconds) {
  CarParkGameRule& rule = Open();
  rule.userLoader->canControl = false;
  for (const auto& [seconds, shown] :
       std::vector<std::pair<float, std::string>>{{125.9f, "02:05"}, {59.99f, "00:59"}, {65, "01:05"}, {0, "00:00"}}) {
    rule.time = seconds;
    Frames(1);
    EXPECT_EQ(Shown("Canvas/Time"), shown);
  }
  // The task counter shows only in a level that has clearing tasks.
  EXPECT_FALSE(Active("Canvas/Tasks"));
  rule.ingameMission->allMissionNumber = 3;
  rule.ingameMission->nowmMissionNumber = 1;
  Frames(1);
  EXPECT_TRUE(Active("Canvas/Tasks"));
  EXPECT_EQ(Shown("Canvas/Tasks"), "1 / 3");
}

TEST_F(RefereeTest, CrankSliderDrivesTheArmAtItsSpeedAndLandsOnTheTarget) {
  CarParkGameRule& rule = Open();
  CarParkUICtrl& hud = *rule.uiCtrl;
  ASSERT_EQ(hud.rotations.size(), 3u);  // arm, then the two bucket joints of the loader
  hud.crankSliderMoveSpeed = 40;
  hud.crankSlider->SetValue(1);
  hud.freshCrankAndShovelDirection();
  EXPECT_EQ(hud.crankSliderTargetValue, 100);
  Seconds(1);
  EXPECT_NEAR(hud.crankSliderCurrentValue, 40, 1.5f);
  EXPECT_TRUE(hud.freshloaderSliderValue);
  Seconds(1.6f);
  EXPECT_EQ(hud.crankSliderCurrentValue, 100);
  EXPECT_FALSE(hud.freshloaderSliderValue);
  EXPECT_EQ(hud.rotations[0]->GetCurrentValuePercent(), 100);
  // The up button brings the arm back; the shovel side is untouched.
  hud.OnCrankUp(false);
  EXPECT_EQ(hud.crankSliderTargetValue, 0);
  EXPECT_EQ(hud.shovelSliderTargetValue, 0);
}

}  // namespace
}  // namespace game
