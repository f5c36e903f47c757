#include "game/level/continue_offer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ads/ad_provider.h"
#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/data/records.h"
#include "game/core/main.h"
#include "game/core/test_world.h"
#include "game/core/time/time_manager.h"
#include "game/fuel/oil_adder.h"
#include "game/fuel/oil_panels.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/level_content.h"
#include "game/rewards/reward_watch_ad_button.h"

namespace game {
namespace {

// A level with its referee (which spawns the truck and the loader on a flat ground) and the continue panel with its
// two ways to pay.
const char* kScene = R"([
  {"name": "Ground", "components": [{"type": "Transform", "localPosition": [0, -1, 0]},
     {"type": "BoxCollider", "size": [400, 2, 400]}]},
  {"name": "Water", "components": [{"type": "Transform", "localPosition": [-40, 0, 0]},
     {"type": "BoxCollider", "isTrigger": true, "size": [10, 6, 10]}, {"type": "DeadZone"}]},
  {"name": "Referee", "components": [{"type": "CarParkGameRule", "savemePanel": "../Saveme:SavemePanel"}]},
  {"name": "Saveme", "components": [{"type": "SavemePanel", "SavemeLeft": "Left:Text"}, {"type": "Savemebutton"}],
   "children": [
     {"name": "Left", "components": [{"type": "Text", "text": "5"}]},
     {"name": "Cash", "components": [{"type": "cashSaveme", "priceNumber": 1000, "saveme": "..:Savemebutton",
        "panel": "..:SavemePanel"}]},
     {"name": "Video", "components": [{"type": "RewardWatchAdButton"}, {"type": "watchAdToSaveMe",
        "saveButton": ":RewardWatchAdButton", "saveFunction": "..:Savemebutton", "panel": "..:SavemePanel"}]}]}
])";

class ContinueTest : public ::testing::Test {
 protected:
  explicit ContinueTest(bool career = false) {
    // No interstitial covers the level, which would pause it.
    engine::Ads::Of(world()).Configure(engine::AdMode::NoFill, "test-key");
    test.preferences().SetInt("NowTypeIndex", career ? 1 : 0);
    // A bare layout past the tutorial levels, whose tips would freeze the time this test runs on.
    Main::Sington().GetUserData()->nowlevel = 10;
    std::string error;
    auto document = engine::Json::Parse(std::string("{\"objects\": ") + kScene + "}", &error);
    EXPECT_TRUE(document) << error;
    world().LoadSceneFromJson("ingame", *document);
    Run(4);  // the start fade, and the machines settle on the ground
  }
  ~ContinueTest() override {
    for (const auto& line : log.lines()) {
      // The level layouts and tips are not part of this test.
      if (line.text.find("Level/") != std::string::npos || line.text.find("LevelTip") != std::string::npos) continue;
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
  }
  engine::World& world() { return test.world(); }
  void Run(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(1.0 / 60);
      world().Frame(1.0 / 60);
    }
  }
  CarParkGameRule& rule() { return *CarParkGameRule::single.Get(); }
  SavemePanel& panel() { return *SavemePanel::_instance.Get(); }
  engine::WheelVehicle& truck() { return *rule().userCar.Get(); }
  engine::WheelVehicle& loader() { return *rule().userLoader.Get(); }
  auto user() { return Main::Sington().GetUserData(); }
  /// The clock runs out; with 4000 money the referee's failure opens the offer.
  void TimeOut() {
    user()->money = 4000;
    rule().time = 0.01f;
    Run(1.2);
    ASSERT_TRUE(rule().isFail);
    ASSERT_TRUE(panel().isShow);
  }
  void PayCash() { world().Find("Saveme/Cash")->GetComponent<cashSaveme>()->OnCashSave(); }

  engine::LogCapture log;
  LevelContent content;
  testing_support::TestWorld test{content.root()};
};

TEST_F(ContinueTest, ACashContinueAfterATimeOutResumesTheLevel) {
  ASSERT_TRUE(loader().canControl);
  TimeOut();
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
  Run(1);
  EXPECT_EQ(world().Find("Saveme/Left")->GetComponent<engine::Text>()->text, "4");
  user()->money = 1000;
  PayCash();
  EXPECT_TRUE(panel().isShow);  // not more than the price
  user()->money = 1001;
  PayCash();
  EXPECT_EQ(user()->money.get(), 1);
  EXPECT_FALSE(panel().isShow);
  EXPECT_FALSE(rule().isFail);
  EXPECT_NEAR(rule().time, 30, 0.1f);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
  EXPECT_TRUE(loader().canControl);  // the vehicle that had control has it again, and only it
  EXPECT_FALSE(truck().canControl);
  Run(2);
  EXPECT_LT(rule().time, 29);  // the clock runs on
}

TEST_F(ContinueTest, PayingInTheCountdownsLastMomentsDoesNotFailTheLevel) {
  TimeOut();
  Run(5 * SavemePanel::kStepSeconds + 0.4);  // the last step is over; the close is pending
  user()->money = 5000;
  PayCash();
  Run(4);
  EXPECT_FALSE(rule().isFail);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
  EXPECT_EQ(user()->money.get(), 4000);
}

TEST_F(ContinueTest, WithoutAChoiceThePanelClosesAndTheFailStepFollows) {
  TimeOut();
  Run(5 * SavemePanel::kStepSeconds + 1);
  EXPECT_FALSE(panel().isShow);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
  Run(2.1);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0);  // the fail step froze the game
  EXPECT_TRUE(rule().isFail);
}

TEST_F(ContinueTest, AVideoWatchedToItsEndContinuesAndOneLeftUnfinishedHoldsThePanel) {
  TimeOut();
  auto* option = world().Find("Saveme/Video")->GetComponent<watchAdToSaveMe>();
  option->OnClickWatchVideo(option->saveButton.Get());
  EXPECT_TRUE(panel().hasClickWatchAd);
  Run(6);
  EXPECT_TRUE(panel().isShow);  // the countdown's end no longer closes it
  option->saveButton->OnRewardAdCompleted();
  EXPECT_FALSE(panel().isShow);
  EXPECT_FALSE(rule().isFail);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
}

TEST_F(ContinueTest, ACrashIsUndoneAndTheTruckGoesToTheCheckpoint) {
  rule().ChangeToTruck();
  Run(1);
  const engine::Vec3 truckMass = truck().rigidBody()->centerOfMass();
  const engine::Vec3 loaderMass = loader().rigidBody()->centerOfMass();
  user()->money = 4000;
  rule().CarDead();
  Run(0.5);
  ASSERT_TRUE(rule().isFail);
  EXPECT_NE(truck().rigidBody()->centerOfMass(), truckMass);
  Run(6);  // 1.5 s of slowed game time to the crash message, 2 s more to the offer
  ASSERT_TRUE(panel().isShow);
  rule().resetPosition = {20, 1, 30};
  rule().resetAngle = {0, 90, 0};
  user()->money = 5000;
  PayCash();
  EXPECT_EQ(truck().rigidBody()->centerOfMass(), truckMass);
  EXPECT_EQ(loader().rigidBody()->centerOfMass(), loaderMass);
  EXPECT_NEAR(truck().transform().position().x, 20, 0.01f);
  EXPECT_NEAR(truck().transform().position().z, 30, 0.01f);
  EXPECT_TRUE(truck().canControl);
  EXPECT_FALSE(loader().canControl);
  Run(3);
  EXPECT_FALSE(rule().isFail);
  EXPECT_GT(truck().transform().up().y, 0.95f);
}

TEST_F(ContinueTest, WithoutACheckpointAToppledTruckIsRightedOnFirmGround) {
  rule().ChangeToTruck();
  Run(2);
  user()->money = 4000;
  rule().CarDead();
  Run(6);
  ASSERT_TRUE(rule().isFail);
  ASSERT_TRUE(panel().isShow);
  user()->money = 5000;
  PayCash();
  Run(2);
  EXPECT_FALSE(rule().isFail);
  EXPECT_TRUE(truck().canControl);
  EXPECT_GT(truck().transform().up().y, 0.95f);
  EXPECT_LT(truck().transform().position().y, 2);
}

TEST_F(ContinueTest, TheTeleportOutOfADeadZoneIsNotASecondCrash) {
  rule().ChangeToTruck();
  Run(1);
  user()->money = 4000;
  truck().transform().SetPosition({-40, 0.5f, 0});  // into the water
  Run(6);
  ASSERT_TRUE(rule().isFail);
  ASSERT_TRUE(panel().isShow);
  rule().resetPosition = {20, 1, 30};
  PayCash();
  Run(6);
  EXPECT_FALSE(rule().isFail);
  EXPECT_FALSE(panel().isShow);
  EXPECT_TRUE(truck().canControl);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
}

class CareerContinueTest : public ContinueTest {
 protected:
  CareerContinueTest() : ContinueTest(true) {}
};

TEST_F(CareerContinueTest, ACareerContinueAddsFuel) {
  user()->gameOil = 20;
  user()->money = 4000;
  rule().CarDead();
  Run(6);
  ASSERT_TRUE(panel().isShow);
  user()->money = 5000;
  PayCash();
  EXPECT_FLOAT_EQ(user()->gameOil.get(), 70);
}

TEST_F(CareerContinueTest, AnEmptyTankStopsTheTruckFor20SecondsOfRealTime) {
  rule().ChangeToTruck();
  Run(1);
  user()->gameOil = 0;
  OilAdder& adder = OilAdder::GetSington();
  adder.DecreasePLayerLife(adder.decreaseTime);
  Run(0.2);
  EXPECT_FALSE(truck().canControl);
  Run(19.5);
  EXPECT_FALSE(truck().canControl);
  Run(0.5);
  EXPECT_TRUE(truck().canControl);
  // A truck that is gone by the end of the wait is not touched.
  user()->gameOil = 0;
  adder.postOnBuyOil = true;
  adder.DecreasePLayerLife(adder.decreaseTime);
  Run(0.2);
  world().Destroy(&truck().sceneObject());
  Run(21);
  EXPECT_EQ(rule().userCar.Get(), nullptr);
}

TEST_F(CareerContinueTest, AnEmptyTankWhileTheLoaderDrivesNeverHandsTheTruckControl) {
  ASSERT_TRUE(loader().canControl);
  user()->gameOil = 0;
  OilAdder& adder = OilAdder::GetSington();
  adder.DecreasePLayerLife(adder.decreaseTime);
  Run(21);
  EXPECT_FALSE(truck().canControl);
  EXPECT_TRUE(loader().canControl);
  // Nor does a refill: only one machine answers the controls.
  world().InstantiateTemplate("OilAddCanvas");
  Run(0.1);
  ASSERT_NE(world().FindObjectOfType<OilAddCanvas>(), nullptr);
  world().FindObjectOfType<OilAddCanvas>()->SuccessWatchADs();
  EXPECT_GT(user()->gameOil.get(), 0);
  EXPECT_FALSE(truck().canControl);
}

}  // namespace
}  // namespace game
