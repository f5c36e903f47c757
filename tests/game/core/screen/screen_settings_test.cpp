/*
 * Checks three components that pass settings to the device screen or the camera: the resolution
 * chosen on activation, the sleep timeout during pause and loss of focus, and the cull distances
 * per layer. Each test lets the component act through activation, a frame or an application event,
 * then reads the result from the engine object.
 */
#include "game/core/screen/screen_settings.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "game/core/test_world.h"

namespace game {
namespace {

class ScreenSettingsTest : public ::testing::Test {
 protected:
  engine::World& world() { return test.world(); }
  engine::Screen& screen() { return engine::Screen::Of(world()); }

  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(ScreenSettingsTest, SetScreenFitsTheDesignSizeToTheDisplay) {
  using Type = SetScreen::SetScreenType;
  struct Case {
    Type type;
    int displayWidth, displayHeight;
    int width, height;  // the resolution afterwards
    const char* line;   // nullptr: no line at all
  };
  // The first display ends at a height of 768: 2400 * 768 / 1080 = 1706.67, cut to 1706. The
  // second ends at a width of 1280: 1536 * 1280 / 2048 = 960. The third keeps its size and logs
  // nothing.
  const Case cases[] = {
      {Type::SetMobileResolutionScale, 2400, 1080, 1706, 768, "SetMobileResolutionScale:1706:768"},
      {Type::SetMobileResolutionScale, 2048, 1536, 1280, 960, "SetMobileResolutionScale:1280:960"},
      {Type::SetMobileResolutionScale, 1280, 720, 1280, 720, nullptr},
      {Type::DontSet, 2400, 1080, 2400, 1080, "Don't Set Screen Resolution!"},
  };
  for (const Case& c : cases) {
    testing_support::TestWorld fresh;
    engine::Screen& display = engine::Screen::Of(fresh.world());
    display.SetDisplaySize(c.displayWidth, c.displayHeight);
    engine::SceneObject* object = fresh.world().CreateObject("Screen");
    // The object is inactive while the component is added, so setType is in place before the
    // component acts on activation.
    object->SetActive(false);
    object->AddComponent<SetScreen>()->setType = c.type;
    // Drops lines from the setup, so the count below covers the activation alone.
    log.Clear();
    object->SetActive(true);
    EXPECT_EQ(display.width(), c.width) << c.displayWidth;
    EXPECT_EQ(display.height(), c.height) << c.displayWidth;
    if (c.line) {
      ASSERT_EQ(log.lines().size(), 1u) << c.displayWidth;
      EXPECT_EQ(log.lines()[0].text, c.line);
    } else {
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    }
  }
}

TEST_F(ScreenSettingsTest, SleepIsHandedBackOnPauseAndASecondManagerRemovesItself) {
  auto* manager = world().CreateObject("ScreenSleepManager")->AddComponent<ScreenSleepManager>();
  world().Frame(1.0 / 60);
  EXPECT_EQ(screen().sleepTimeout(), engine::Screen::kNeverSleep);
  world().SetApplicationPaused(true);
  EXPECT_EQ(screen().sleepTimeout(), engine::Screen::kSystemSetting);
  world().SetApplicationPaused(false);
  world().SetApplicationFocus(false);
  EXPECT_EQ(screen().sleepTimeout(), engine::Screen::kSystemSetting);
  EXPECT_EQ(log.Count("OnApplicationFocus:False sleepTimeout:-2"), 1);

  // A first manager turns sleep off within a frame, as seen above. Had this second one done so
  // too, the timeout would read kNeverSleep here.
  world().CreateObject("Later")->AddComponent<ScreenSleepManager>();
  world().Frame(1.0 / 60);
  EXPECT_EQ(screen().sleepTimeout(), engine::Screen::kSystemSetting);
  EXPECT_EQ(world().Find("Later"), nullptr);
  EXPECT_EQ(ScreenSleepManager::_instance.Get(), manager);
}

TEST_F(ScreenSettingsTest, CullDistancesReachTheCameraWithZeroMeaningTheFarPlane) {
  engine::SceneObject* object = world().CreateObject("Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->farClipPlane = 500;
  auto* cull = object->AddComponent<CameraCullByDistanceWithLayer>();
  // The index is the layer. The other entries stay 0, which the camera must treat as its far plane
  // of 500.
  cull->cullDistance[8] = 120;
  world().Frame(1.0 / 60);
  EXPECT_EQ(camera->CullDistanceOf(8), 120);
  EXPECT_EQ(camera->CullDistanceOf(0), 500);
  // Afterwards the array holds the distances in effect: 120 stays and the 0 of layer 0 becomes
  // 500.
  cull->FreashData();
  EXPECT_EQ(cull->cullDistance[8], 120);
  EXPECT_EQ(cull->cullDistance[0], 500);
}

}  // namespace
}  // namespace game
