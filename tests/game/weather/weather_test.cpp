// A map's weather: the record's preset, applied 0.3 s of game time after the scene starts (waiting while time stands
// still), a random one for -1, a whole sky that keeps the scene's ambient colour, and an index out of range refused.
#include "game/weather/weather.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/lights.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/main.h"
#include "game/core/test_world.h"

namespace game {
namespace {

using engine::Color;

// Length of one simulated frame in seconds, so 15 frames make 0.25 s and 20 make about 0.33 s, on
// either side of the 0.3 s delay.
constexpr double kFrame = 1.0 / 60;

// Raw pointers to what MakeScene builds in a world. Nothing here frees them, so use them only
// while that world lives.
struct Scene {
  engine::Light* sun = nullptr;
  engine::Sky* sky = nullptr;
  engine::Sky* dusk = nullptr;  ///< a whole sky one preset shows
  engine::SceneObject* rain = nullptr;
  WhetherChange* weather = nullptr;
};

// A sun, a sky, the rain, and four presets told apart by the sun's intensity (1 to 4); the fourth shows a whole sky.
Scene MakeScene(engine::World& world) {
  Scene s;
  s.sun = world.CreateObject("Sun")->AddComponent<engine::Light>();
  s.sky = world.CreateObject("Sky")->AddComponent<engine::Sky>();
  s.sky->topColor = {0.1f, 0.2f, 0.3f, 1};
  engine::SceneObject* dusk = world.CreateObject("Dusk");
  s.dusk = dusk->AddComponent<engine::Sky>();
  // Disabled, so this sky only supplies values for the fourth preset; the tests read the result
  // from the scene's own sky.
  s.dusk->SetEnabled(false);
  s.dusk->horizonColor = {0.9f, 0.5f, 0.2f, 1};
  s.dusk->fogEnd = 90;
  s.rain = world.CreateObject("Rain");
  s.rain->SetActive(false);
  engine::SceneObject* holder = world.CreateObject("Weather");
  // Kept inactive while the fields and presets are filled in. Each test activates the holder
  // itself, after any SetMap call, so the weather does not start half set up.
  holder->SetActive(false);
  s.weather = holder->AddComponent<WhetherChange>();
  s.weather->light = s.sun;
  s.weather->rain = s.rain;
  for (int i = 0; i < 4; ++i) {
    WeatherData preset;
    preset.lightValue = static_cast<float>(i + 1);
    preset.lightColor = {1, 0.5f, 0, 1};
    // Blue runs 0, 0.25, 0.5, 0.75. These quarters are exact in a float, so the tests can compare
    // colours with plain equality.
    preset.skyBoxColor = {0, 0, static_cast<float>(i) / 4, 1};
    preset.skyColor = {0.5f, 0.5f, 0.5f, 1};
    preset.rain = i == 1;
    if (i == 3) preset.skyBox = s.dusk;
    s.weather->weatherList.push_back(preset);
  }
  return s;
}

// Names the current scene and sets the index in that same scene's record, so both must use one
// key. Call it before activating the weather holder.
void SetMap(int weathIndex) {
  Main& main = Main::Sington();
  main.GetUserData()->nowScene = std::string("scene3");
  main.GetNowScenelData("scene3")->weathIndex = weathIndex;
}

TEST(WeatherTest, TheMapsPresetComesAFifthOfASecondInAndWaitsWhileTimeStandsStill) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  SetMap(1);
  Scene s = MakeScene(world);
  s.weather->sceneObject().SetActive(true);
  world.time().SetTimeScale(0);
  // Sixty frames are a full second of frame time, over three times the delay, yet none of it
  // counts at time scale 0.
  for (int i = 0; i < 60; ++i) world.Frame(kFrame);
  EXPECT_EQ(s.sun->intensity, 1) << "frozen time: still waiting";
  world.time().SetTimeScale(1);
  for (int i = 0; i < 15; ++i) world.Frame(kFrame);
  EXPECT_EQ(s.sun->intensity, 1) << "a quarter of a second in";
  for (int i = 0; i < 5; ++i) world.Frame(kFrame);
  EXPECT_EQ(s.sun->intensity, 2);
  EXPECT_EQ(s.sun->color, (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(s.sky->horizonColor, (Color{0, 0, 0.25f, 1}));
  EXPECT_EQ(s.sky->topColor, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(s.rain->activeSelf());
}

TEST(WeatherTest, MinusOneDrawsAnyOfTheFourAnewEachStart) {
  std::set<float> seen;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    testing_support::TestWorld test;
    // Fixed seeds make the draws repeatable, and a fresh world per seed gives each draw its own
    // start.
    test.world().random().Seed(seed);
    SetMap(-1);
    Scene s = MakeScene(test.world());
    s.weather->sceneObject().SetActive(true);
    // Half a second, enough for the delayed preset to be in place before the intensity is read.
    for (int i = 0; i < 30; ++i) test.world().Frame(kFrame);
    seen.insert(s.sun->intensity);
  }
  EXPECT_EQ(seen, (std::set<float>{1, 2, 3, 4}));
}

TEST(WeatherTest, AWholeSkyKeepsTheAmbientColourAndAnIndexOutOfRangeAppliesNothing) {
  testing_support::TestWorld test;
  Scene s = MakeScene(test.world());
  s.weather->sceneObject().SetActive(true);
  // Applied by a direct call with no frame run, so the start delay plays no part here.
  s.weather->SetWeatherData(3);
  EXPECT_EQ(s.sky->horizonColor, s.dusk->horizonColor);
  EXPECT_EQ(s.sky->fogEnd, 90);
  EXPECT_EQ(s.sky->topColor, (Color{0.1f, 0.2f, 0.3f, 1})) << "the scene's ambient colour stays";

  engine::LogCapture log;
  // -1 means a random draw only in the map's record; passed directly it is refused, like 4, one
  // past the last preset. The intensity stays at preset 3's value, 4.
  for (int index : {-1, 4}) s.weather->SetWeatherData(index);
  EXPECT_EQ(log.Count("no weather", engine::LogLevel::Error), 2);
  EXPECT_EQ(s.sun->intensity, 4);

  s.sun->intensity = 2.5f;
  // Works the other way round: the scene's present light and sky are written into preset 0,
  // replacing its intensity of 1 and its black sky colour.
  s.weather->GetWeatherData(0);
  EXPECT_EQ(s.weather->weatherList[0].lightValue, 2.5f);
  EXPECT_EQ(s.weather->weatherList[0].skyBoxColor, s.dusk->horizonColor);
}

}  // namespace
}  // namespace game
