/*
 * Plays the splash scene frame by frame and checks which scene follows, how long that takes and
 * what is left in the preferences and the log. The first test loads the scene by name; the others
 * build one holding a single SplashScreen with fields of their choice. The stored hasStartUpBefore
 * value separates a first start from a later one, so a test that needs a later start sets it
 * before loading.
 */
#include "game/splash/splash_screen.h"

#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "game/services/sdk_manager.h"
#include "game/services/service_fixture.h"

namespace game {
namespace {

class SplashTest : public testing_support::ServiceTest {
 protected:
  // The fragment is pasted directly after the type's value, so it must begin with a comma and keep
  // the whole text valid JSON.
  void LoadSplash(const std::string& fields) {
    world().LoadSceneFromJson(
        "Splash",
        *engine::Json::Parse(
            R"({"objects": [{"name": "Splash", "components": [{"type": "SplashScreen")" + fields + "}]}]}", nullptr));
  }
  /// Seconds until the scene is another one; at most `limit`.
  double RunUntilLeft(double limit) {
    double seconds = 0;
    // A scene that never changes ends the loop at the limit, so the caller's check of the scene
    // name then fails instead of hanging.
    while (scene() == "Splash" && seconds < limit) {
      Run(1.0 / 60);
      seconds += 1.0 / 60;
    }
    return seconds;
  }
};

TEST_F(SplashTest, TheGameStartsOnTheSplashAndReachesTheTitleOnceTheLogosHaveShown) {
  world().LoadScene("Splash");
  EXPECT_EQ(scene(), "Splash");
  // Two logos: 0.5 s in, 0.5 s held, 0.5 s out, then 0.5 s in and held for good.
  const double left = RunUntilLeft(10);
  EXPECT_GE(left, 2.5);
  EXPECT_LT(left, 3.0);
  EXPECT_EQ(scene(), "Cover");
  EXPECT_NE(SDKManager::Instance(), nullptr);
  EXPECT_EQ(prefs().GetInt("hasStartUpBefore"), 1);
  EXPECT_EQ(prefs().GetInt("splashscreen display times {0}"), 1);
  EXPECT_EQ(log.Count("open address"), 0);
}

TEST_F(SplashTest, ALaterStartOffersTheMoreGamesListWhichFailsAndStillReleasesTheTitle) {
  prefs().SetInt("hasStartUpBefore", 1);
  LoadSplash(R"(, "showSplashLoadingAd": true)");
  RunUntilLeft(5);
  EXPECT_EQ(scene(), "Cover");
  EXPECT_EQ(log.Count("SplashScreen.CheckShowAd, showSplashLoadingAd:(True), ignoreMoreGameList:(True)"), 1);
  EXPECT_EQ(log.Count("ShowInterstitialAdByCheckAllAdTypes:"), 1);
}

TEST_F(SplashTest, TheFirstStartGoesToItsOwnSceneWithoutTheSplashAd) {
  LoadSplash(R"(, "firstStartUpScene": "Help", "showSplashLoadingAd": true)");
  // One logo or none: the load begins after 1 s.
  EXPECT_LT(RunUntilLeft(5), 2.0);
  EXPECT_EQ(scene(), "Help");
  EXPECT_EQ(log.Count("diable showSplashLoadingAd while directly enter Help"), 1);
  EXPECT_EQ(log.Count("ShowInterstitialAdByCheckAllAdTypes:"), 0);
  EXPECT_EQ(prefs().GetInt("hasStartUpBefore"), 1);
}

}  // namespace
}  // namespace game
