/*
 * Checks the garage camera's pitch and yaw limits and the trailing camera's placement, damping and
 * named presets, in a test world whose clock moves by hand. Frame moves the clock and then the
 * world by the same span; Rig builds a follower with its anchor and a target at the origin. Some
 * tests call the camera's step directly to look at a single update, others run many frames and
 * look at the result over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input_axes.h"
#include "engine/scene/world.h"
#include "game/cameras/garage_cameras.h"
#include "game/cameras/smooth_follow.h"
#include "game/core/test_world.h"

namespace game::testing_support {
namespace {

class CamerasTest : public ::testing::Test {
 protected:
  // The clock goes forward before the world runs, so code that reads either one sees the same
  // time. The cast throws if the world's clock is not a virtual one.
  void Frame(double seconds = 1.0 / 60) {
    dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(seconds);
    world().Frame(seconds);
  }
  engine::World& world() { return test.world(); }

  /// A rig with its anchor, following a fresh target at the origin.
  SmoothFollow& Rig() {
    engine::SceneObject* rig = world().CreateObject("Rig");
    world().CreateObject("AnchorPoint", &rig->transform());
    target = world().CreateObject("Target");
    auto* follow = rig->AddComponent<SmoothFollow>();
    follow->target = &target->transform();
    return *follow;
  }

  TestWorld test;
  engine::SceneObject* target = nullptr;
};

TEST_F(CamerasTest, GaragePitchComesIntoItsLimitsFromTheNearerSide) {
  engine::SceneObject* pivot = world().CreateObject("Pivot");
  auto* touch = pivot->AddComponent<CameraTouchCtrl>();
  struct Case {
    float pitch, expected;
  };
  // -30 lies nearer the lower limit: it clamps to 5 instead of gaining a turn and ending at the top.
  for (Case c : {Case{-30, 5}, Case{370, 10}, Case{45, 45}, Case{-300, 60}, Case{100, 80}, Case{0, 5}}) {
    // 370 loses a full turn and becomes 10, -300 gains one and becomes 60; 100 and 0 are simply
    // cut to the limits 80 and 5.
    touch->angle = {c.pitch, 0, 0};
    touch->ClampAngle();
    EXPECT_FLOAT_EQ(touch->angle.x, c.expected) << c.pitch;
  }
  EXPECT_FLOAT_EQ(CameraTouchCtrl::GetAngleOffset(10, 350), -20);
  EXPECT_FLOAT_EQ(CameraTouchCtrl::GetAngleOffset(0, 0), 0);
}

TEST_F(CamerasTest, GarageIdleTurnSwingsBetweenYawLimitsAndStopsForADrag) {
  engine::SceneObject* pivot = world().CreateObject("Pivot");
  auto* touch = pivot->AddComponent<CameraTouchCtrl>();
  touch->angle = {20, 0, 0};
  touch->horizontalAngleLimit = {-60, 60};
  touch->autoRotationSpeed = 30;
  float lowest = 0, highest = 0;
  // Ten seconds at 30 degrees a second are 300 degrees of travel. Going from 0 to one limit takes
  // 2 s and from there to the other 4 s, so both are reached.
  for (int i = 0; i < 60 * 10; ++i) {
    Frame();
    lowest = std::min(lowest, touch->angle.y);
    highest = std::max(highest, touch->angle.y);
  }
  EXPECT_FLOAT_EQ(lowest, -60);
  EXPECT_FLOAT_EQ(highest, 60);
  // A resting finger on the pad does not stop the idle turn; a moving one does.
  touch->horizontalAngleLimit = {0, 360};
  // With no drag speed the finger's input turns nothing, so a change of yaw can come only from the
  // idle turn.
  touch->speed = 0;
  for (auto [input, turns] : {std::pair{0.05f, true}, std::pair{0.2f, false}}) {
    float before = touch->angle.y;
    engine::InputAxes::SecondaryOf(world()).SetValue("TX", input);
    Frame();
    EXPECT_EQ(touch->angle.y != before, turns) << input;
  }
}

TEST_F(CamerasTest, TrailingStepPlacesTheRigBehindAndTurnsTheShortWay) {
  SmoothFollow& follow = Rig();
  follow.distance = 10;
  follow.height = 4;
  follow.distanceScale = 1.5f;
  Frame();  // the first step finds the anchor
  follow.UpdateCamera(true);
  // The scale works on both lengths: 4 x 1.5 = 6 up and 10 x 1.5 = 15 behind a target that faces
  // +z.
  engine::Vec3 at = follow.transform().position();
  EXPECT_NEAR(at.x, 0, 1e-4);
  EXPECT_NEAR(at.y, 6, 1e-4);
  EXPECT_NEAR(at.z, -15, 1e-4);
  EXPECT_GT(follow.transform().forward().z, 0.9f);  // looking at the target

  // Yaw 350 towards 10 with a factor of 0.5 turns through north to 0.
  follow.transform().SetEulerAngles({0, 350, 0});
  target->transform().SetEulerAngles({0, 10, 0});
  follow.rotationDamping = 30;  // 30 x 1/60 = 0.5
  follow.UpdateCamera(false);
  float yaw = follow.transform().eulerAngles().y;
  EXPECT_NEAR(std::min(yaw, 360 - yaw), 0, 1e-3);

  // No damping: it never turns and keeps its height.
  follow.rotationDamping = 0;
  follow.heightDamping = 0;
  float height = follow.transform().position().y;
  target->transform().SetPositionAndRotation({0, 3, 0}, engine::EulerToQuat({0, 90, 0}));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(follow.transform().eulerAngles().y, yaw, 1e-3);
  EXPECT_NEAR(follow.transform().position().y, height, 1e-4);
}

TEST_F(CamerasTest, PresetsSwitchByNameAndAFadedSwitchKeepsTheViewKind) {
  engine::LogCapture log;
  SmoothFollow& follow = Rig();
  world().CreateObject("FirstPersonCameraTarget", &target->transform());
  SmoothFollowData cab;
  cab.name = "TruckCab";
  cab.isFirstPerson = true;
  SmoothFollowData far;
  far.name = "Camera3";
  far.distance = 16;
  follow.cameraList = {cab, far};
  follow.ChangeCameraByName("Camera3");
  EXPECT_EQ(follow.cameraName, "Camera3");
  EXPECT_EQ(follow.distance, 16);
  follow.ChangeCameraByName("Nowhere");
  EXPECT_EQ(follow.cameraName, "Camera3");
  bool logged = false;
  for (const auto& line : log.lines()) logged |= line.text == SmoothFollow::kUnknownCamera;
  EXPECT_TRUE(logged);
  follow.ChangeCameraByName("TruckCab");
  EXPECT_TRUE(follow.isFirstPerson);
  ASSERT_TRUE(follow.firstPersonTarget);
  // The rig is set back to trailing by hand, and the cab preset, itself first-person, is then
  // applied through the fade. FadeChange is called directly instead of waiting for the fade to
  // reach it.
  follow.isFirstPerson = false;
  follow.sfdsave = cab;
  follow.ChangeCameraByNameWithFade("TruckCab", 0, 0);
  follow.FadeChange();
  EXPECT_EQ(follow.cameraName, "TruckCab");
  EXPECT_FALSE(follow.isFirstPerson);  // a faded switch keeps trailing
}

// A machine driving round a circle of 20 m at 8 m/s: after the rig has caught up, its distance to the target and
// its step from frame to frame stay even, at any frame rate.
TEST_F(CamerasTest, TrailingCameraDoesNotShakeAtThirtySixtyOrHundredFortyFourFrames) {
  for (double fps : {30.0, 60.0, 144.0}) {
    TestWorld fresh;
    engine::World& w = fresh.world();
    engine::SceneObject* rig = w.CreateObject("Rig");
    w.CreateObject("AnchorPoint", &rig->transform());
    engine::SceneObject* machine = w.CreateObject("Machine");
    auto* follow = rig->AddComponent<SmoothFollow>();
    follow->target = &machine->transform();
    follow->updateType = SmoothFollowUpdateType::LateFrame;
    follow->distance = 9;
    follow->height = 4;
    follow->rotationDamping = 3;
    follow->heightDamping = 2;
    const double dt = 1.0 / fps;
    std::vector<float> gaps, steps;
    engine::Vec3 last{0, 0, 0};
    for (int i = 0; i < static_cast<int>(fps * 12); ++i) {
      double t = static_cast<double>(i) * dt;
      // Arc length over radius gives the angle: 8 / 20 = 0.4 rad each second. The yaw of a + 90
      // points along the circle, as at a = 0 the machine stands at z = 20 and moves towards +x.
      float a = static_cast<float>(t * 8.0 / 20.0);
      machine->transform().SetPositionAndRotation({20 * std::sin(a), 0, 20 * std::cos(a)},
                                                  engine::EulerToQuat({0, glm::degrees(a) + 90, 0}));
      dynamic_cast<engine::VirtualClock&>(w.clock()).Advance(dt);
      w.Frame(dt);
      engine::Vec3 at = rig->transform().position();
      // The first 6 s are left out while the rig catches up. The last position is still recorded
      // then, so the first step kept is a true one-frame step.
      if (t > 6) {
        gaps.push_back(glm::length(at - machine->transform().position()));
        steps.push_back(glm::length(at - last) / static_cast<float>(dt));
      }
      last = at;
    }
    // Relative spread: gaps from 9.95 to 10 m give 0.005, under the 0.01 allowed. An empty list
    // would be undefined for minmax; six seconds of samples rule that out.
    auto spread = [](const std::vector<float>& values) {
      auto [low, high] = std::ranges::minmax(values);
      return (high - low) / high;
    };
    EXPECT_LT(spread(gaps), 0.01f) << fps;
    EXPECT_LT(spread(steps), 0.01f) << fps;
  }
}

TEST_F(CamerasTest, ShippedPresetsAllFollowWithDamping) {
  engine::SceneObject* rig = world().LoadTemplate("cameras/CameraRig");
  ASSERT_NE(rig, nullptr);
  auto* follow = rig->GetComponent<SmoothFollow>();
  ASSERT_NE(follow, nullptr);
  std::vector<std::string> names;
  for (const SmoothFollowData& preset : follow->cameraList) {
    names.push_back(preset.name);
    EXPECT_GT(preset.rotationDamping, 0) << preset.name;
    EXPECT_GT(preset.heightDamping, 0) << preset.name;
  }
  // ChangeCameraByName keeps the old preset when the name is not listed, so a missing name here
  // would leave the view unchanged.
  for (const char* wanted : {"Camera1", "Camera2", "Camera5", "Dead", "TruckCab", "LoaderCab"}) {
    EXPECT_NE(std::ranges::find(names, wanted), names.end()) << wanted;
  }
}

}  // namespace
}  // namespace game::testing_support
