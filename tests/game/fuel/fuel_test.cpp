#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/input/input_axes.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/game_data_store.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/core/data/records.h"
#include "game/core/main.h"
#include "game/core/test_world.h"
#include "game/fuel/oil_adder.h"
#include "game/fuel/oil_panels.h"

namespace game {
namespace {

// Runs of the game on one profile and one calendar, so that a run can end and a later one start where it left off.
// The shipped player record gives a tank of 100 units that refills at 1.2 s a unit and empties in 120 s of throttle.
class FuelTest : public ::testing::Test {
 protected:
  FuelTest() : preferences(engine::Preferences::InMemory()) {
    clock.SetCalendar({.year = 2026, .month = 6, .day = 1, .hour = 12, .dayOfYear = 152, .secondsOfDay = 43200});
  }
  ~FuelTest() override {
    world.reset();
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  /// A new run of the game, in the scene `scene`; with `gauge` it holds a fuel gauge with its texts.
  void Start(const std::string& scene, bool career, bool gauge = true) {
    world.reset();
    store = std::make_unique<engine::GameDataStore>(*preferences);
    world = std::make_unique<engine::World>(engine::WorldServices{.clock = &clock,
                                                                  .preferences = preferences.get(),
                                                                  .gameData = store.get(),
                                                                  .contentDir = testing_support::ContentDir()});
    preferences->SetInt("NowTypeIndex", career ? 1 : 0);
    const std::string objects =
        gauge ? R"([{"name": "Gauge", "components": [{"type": "OiShowlPanel", "pesentText": "Percent:Text",
                   "remainText": "Remain:Text", "warningFlag": "Warning"}], "children": [
                   {"name": "Percent", "components": [{"type": "Text"}]},
                   {"name": "Remain", "components": [{"type": "Text"}]},
                   {"name": "Warning", "active": false}]}])"
              : "[]";
    std::string error;
    auto document = engine::Json::Parse("{\"objects\": " + objects + "}", &error);
    ASSERT_TRUE(document) << error;
    world->LoadSceneFromJson(scene, *document);
    OilAdder::GetSington();  // as any screen that shows fuel does
    Run(1.0 / 60);
  }
  void Run(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      clock.Advance(1.0 / 60);
      world->Frame(1.0 / 60);
    }
  }
  float Fuel() { return Main::Sington().GetUserData()->gameOil.get(); }
  void SetFuel(float units) { Main::Sington().GetUserData()->gameOil = units; }
  void Throttle(float value) { engine::InputAxes::Of(*world).SetValue("Vertical", value); }
  std::string Shown(const char* path) { return world->Find(path)->GetComponent<engine::Text>()->text; }

  engine::LogCapture log;
  engine::VirtualClock clock;
  std::unique_ptr<engine::Preferences> preferences;
  std::unique_ptr<engine::GameDataStore> store;
  std::unique_ptr<engine::World> world;
};

TEST_F(FuelTest, DrainsOnlyInCareerLevelsWhileTheThrottleIsHeld) {
  struct Case {
    const char* scene;
    bool career;
    float throttle;
    float expected;
  };
  // A tick of 0.1 s lasts seven frames at 60 a second and drains 100 / 120 x 0.1 units: 10 s hold 85 whole ticks.
  for (const Case& c : {Case{"ingame", true, 1, 100 - 85.0f / 12}, Case{"ingame", true, -1, 100 - 85.0f / 12},
                        Case{"ingame", true, 0, 100}, Case{"ingame", false, 1, 100}}) {
    Start(c.scene, c.career);
    Throttle(c.throttle);
    Run(10);
    EXPECT_NEAR(Fuel(), c.expected, 0.05f) << c.career << " " << c.throttle;
  }
  // The Mission gauge shows nothing.
  EXPECT_EQ(world->Find("Gauge")->transform().localScale(), (engine::Vec3{0, 0, 0}));
}

TEST_F(FuelTest, TheDrainStopsWhenTheLevelsGaugeGoes) {
  Start("ingame", true);
  Throttle(1);
  Run(1);
  world->Destroy(world->Find("Gauge"));
  Run(0.1);
  const float left = Fuel();
  Run(5);
  EXPECT_FLOAT_EQ(Fuel(), left);
  EXPECT_LT(left, 100);
}

TEST_F(FuelTest, EveryGaugeStartFillsTheTankAndShowsThePercent) {
  Start("Garage", false, false);
  SetFuel(40);
  Start("Garage", false);
  EXPECT_FLOAT_EQ(Fuel(), 100);
  Run(0.1);
  EXPECT_EQ(Shown("Gauge/Percent"), "100%");
}

TEST_F(FuelTest, LowFuelWarnsAndAnEmptyTankOffersARefillOnce) {
  Start("ingame", true);
  SetFuel(4);
  Run(0.1);
  EXPECT_TRUE(world->Find("Gauge/Warning") != nullptr);
  Throttle(1);
  // 4 units at 1/12 a tick of 0.1 s (seven frames at 60 a second) take under 6 s; the pop-up opens 0.1 s after the
  // tick that finds the tank empty.
  Run(29);
  EXPECT_FLOAT_EQ(Fuel(), 0);
  EXPECT_EQ(world->FindObjectsOfType<OilAddCanvas>().size(), 1u);
  EXPECT_FALSE(OilAdder::GetSington().decreaseOil && OilAdder::GetSington().postOnBuyOil);
  Run(5);
  EXPECT_EQ(world->FindObjectsOfType<OilAddCanvas>().size(), 1u);  // one pop-up at a time
}

TEST_F(FuelTest, RefillByMoneyNeedsMoreThanThePriceAndByVideoAddsTheSame) {
  Start("ingame", true);
  SetFuel(0);
  world->InstantiateTemplate("OilAddCanvas");
  Run(0.1);
  OilAddCanvas* canvas = world->FindObjectOfType<OilAddCanvas>();
  ASSERT_NE(canvas, nullptr);
  auto user = Main::Sington().GetUserData();
  user->money = canvas->oilPayMoney;
  canvas->CashBuy();
  EXPECT_FLOAT_EQ(Fuel(), 0);  // money equal to the price is not enough
  user->money = canvas->oilPayMoney + 1;
  canvas->CashBuy();
  EXPECT_FLOAT_EQ(Fuel(), canvas->watchAdAwardPesent);
  EXPECT_EQ(user->money.get(), 1);
  Run(0.1);
  EXPECT_EQ(world->FindObjectOfType<OilAddCanvas>(), nullptr);

  SetFuel(80);
  world->InstantiateTemplate("OilAddCanvas");
  Run(0.1);
  world->FindObjectOfType<OilAddCanvas>()->SuccessWatchADs();
  EXPECT_FLOAT_EQ(Fuel(), 100);  // up to the tank size
}

TEST_F(FuelTest, RefillsOverTimeOutsideTheLevelAndAcrossARestart) {
  Start("Garage", false, false);
  Run(0.1);
  SetFuel(50);
  Run(6.05);  // five units at 1.2 s
  EXPECT_FLOAT_EQ(Fuel(), 55);
  // Closed for 100 s: 82 or 83 whole units are overdue (by where the unit under way stood), and the part of a unit
  // already waited is dropped.
  SetFuel(10);
  world.reset();
  clock.Advance(100);
  Start("Garage", false, false);
  EXPECT_GE(Fuel(), 10 + 82);
  EXPECT_LE(Fuel(), 10 + 83);
  // Not in the level scene.
  Start("ingame", true, false);
  SetFuel(10);
  Run(10);
  EXPECT_FLOAT_EQ(Fuel(), 10);
}

TEST_F(FuelTest, AStoredTimeFromLastYearDoesNotStopTheRefill) {
  clock.SetCalendar(
      {.year = 2026, .month = 12, .day = 31, .hour = 23, .minute = 59, .dayOfYear = 365, .secondsOfDay = 86340});
  Start("Garage", false, false);
  Run(0.1);
  SetFuel(50);
  world.reset();
  clock.Advance(120);  // now 2027-01-01, day 1: the stored time lies about a year ahead
  Start("Garage", false, false);
  Run(3);
  EXPECT_GE(Fuel(), 51);
  const double stored = std::stod(preferences->GetString("lastRemainTime_Oil"));
  EXPECT_LE(stored - OilAdder::Now(), OilAdder::GetSington().oneLifeWaitTime + 0.01);
}

TEST_F(FuelTest, DurationsShowMinutesUnderAnHourThenHoursOfTheDay) {
  EXPECT_EQ(OilAdder::FormatTime(307), "05:07");
  EXPECT_EQ(OilAdder::FormatTime(59.9f), "00:59");
  EXPECT_EQ(OilAdder::FormatTime(3600), "01:00:00");
  EXPECT_EQ(OilAdder::FormatTime(90000), "01:00:00");
}

}  // namespace
}  // namespace game
