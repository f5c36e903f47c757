// Promotion screens and the screen's orientation: a canvas follows the window's shape, a request for rotation holds
// a fixed orientation until the screen turns, and closing the screen brings the game's own settings back.
#include <gtest/gtest.h>

#include "../core/test_world.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "game/promotion/client/promot_orientation.h"

namespace game {
namespace {

class OrientationTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world().Frame(1.0 / 60);
  }
  engine::World& world() { return test_.world(); }
  testing_support::TestWorld test_;
};

TEST_F(OrientationTest, ACanvasFollowsTheScreenAndItsStateObjectsSwitch) {
  engine::SceneObject* canvas = world().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {1920, 1080};
  engine::SceneObject* portraitOnly = world().CreateObject("PortraitOnly", &canvas->transform());
  engine::SceneObject* landscapeOnly = world().CreateObject("LandscapeOnly", &canvas->transform());
  engine::SceneObject* holder = world().CreateObject("Holder", &canvas->transform());
  holder->SetActive(false);
  auto* follower = holder->AddComponent<PromotCanvasOrientation>();
  follower->portraitStateItems.emplace_back(portraitOnly);
  follower->landscapeStateItems.emplace_back(landscapeOnly);
  holder->SetActive(true);
  Frames(3);
  EXPECT_EQ(scaler->referenceResolution, (engine::Vec2{1920, 1080}));
  EXPECT_FALSE(portraitOnly->activeSelf());
  EXPECT_TRUE(landscapeOnly->activeSelf());

  engine::Screen::Of(world()).SetDisplaySize(720, 1280);  // the window is turned on its side
  Frames(90);                                             // past the delay after enabling
  EXPECT_EQ(scaler->referenceResolution, (engine::Vec2{1080, 1920}));
  EXPECT_TRUE(portraitOnly->activeSelf());
  EXPECT_FALSE(landscapeOnly->activeSelf());

  engine::Screen::Of(world()).SetDisplaySize(1280, 720);
  Frames(5);
  EXPECT_EQ(scaler->referenceResolution, (engine::Vec2{1920, 1080}));
}

TEST_F(OrientationTest, RotationWaitsForTheScreenToTurnAndTheGamesSettingsComeBack) {
  PromotOrientationManager* manager = PromotOrientationManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(PromotOrientationManager::Instance(), manager);
  ScreenOrientationConfig game = manager->oldInitOrientationConfig;
  // Both landscapes allowed while the window is landscape: landscape is held, rotation comes with the first turn.
  manager->SetOrientationConfig(ScreenOrientation::AutoRotation, true, true, true, false);
  EXPECT_TRUE(manager->needCheckScreenRotation);
  EXPECT_TRUE(manager->tempOrientation == ScreenOrientation::LandscapeLeft ||
              manager->tempOrientation == ScreenOrientation::LandscapeRight);
  Frames(2);
  EXPECT_TRUE(manager->needCheckScreenRotation);
  engine::Screen::Of(world()).SetDisplaySize(720, 1280);
  Frames(2);
  EXPECT_FALSE(manager->needCheckScreenRotation);
  engine::Screen& screen = engine::Screen::Of(world());
  EXPECT_EQ(screen.requestedOrientation(), ScreenOrientation::AutoRotation);
  EXPECT_TRUE(screen.autorotateToPortrait);
  EXPECT_FALSE(screen.autorotateToPortraitUpsideDown);

  // A fixed orientation ends the wait and goes to the screen at once.
  manager->SetOrientationConfig(ScreenOrientation::PortraitUpsideDown, false, false, false, true);
  EXPECT_FALSE(manager->needCheckScreenRotation);
  EXPECT_EQ(screen.orientation(), ScreenOrientation::PortraitUpsideDown);

  manager->SetToInitOrientationConfig();
  EXPECT_EQ(manager->target.orientation, game.orientation);
  EXPECT_EQ(manager->target.autorotateToLandscapeLeft, game.autorotateToLandscapeLeft);
}

}  // namespace
}  // namespace game
