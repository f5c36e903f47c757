#include "engine/ui/controls/axis_controls.h"

#include <gtest/gtest.h>

#include "engine/input/input_axes.h"
#include "engine/input/keyboard.h"
#include "engine/input/motion.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A gas pedal at (200, 360), a brake pedal with a key at (400, 360), a wheel of 300 px round (640, 360) and a
// touch pad filling the right edge.
const char* kControls = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Gas", "components": [{"type": "RectTransform", "anchoredPosition": [-440, 0], "sizeDelta": [120, 160]},
       {"type": "Image"}, {"type": "AxisButton", "axisName": "Vertical", "axisValue": 1}]},
    {"name": "Brake", "components": [{"type": "RectTransform", "anchoredPosition": [-240, 0], "sizeDelta": [120, 160]},
       {"type": "Image"}, {"type": "AxisButton", "axisName": "Vertical", "axisValue": -1, "key": "B"}]},
    {"name": "Wheel", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
       {"type": "SteeringWheel", "maxAngle": 180, "returnSpeed": 360, "wheel": "Rim"}],
     "children": [{"name": "Rim", "components": [{"type": "RectTransform"}]}]},
    {"name": "Pad", "components": [{"type": "RectTransform", "anchoredPosition": [500, 0], "sizeDelta": [200, 600]},
       {"type": "Image"}, {"type": "TouchPad", "sensitivity": 0.5}]}]}])";

TEST_F(UiTest, ButtonsHoldTheirAxisWhilePressedByFingerOrKey) {
  Load(kControls);
  InputAxes& axes = InputAxes::Of(*world);
  Finger(FingerEvent::Kind::Down, {200, 360});
  Frames(2);
  EXPECT_EQ(axes.GetValue("Vertical"), 1);
  // A second finger on the brake wins while both are down; lifting it gives the axis back to the gas.
  Finger(FingerEvent::Kind::Down, {400, 360}, 1);
  Frames(2);
  EXPECT_EQ(axes.GetValue("Vertical"), -1);
  Finger(FingerEvent::Kind::Up, {400, 360}, 1);
  Frames(2);
  EXPECT_EQ(axes.GetValue("Vertical"), 1);
  Finger(FingerEvent::Kind::Up, {200, 360});
  Frames(1);
  EXPECT_EQ(axes.GetValue("Vertical"), 0);
  // The key that a button names presses it.
  Keyboard::Of(*world).Press("B", true);
  Frames(1);
  EXPECT_EQ(axes.GetValue("Vertical"), -1);
  EXPECT_TRUE(Get<AxisButton>("Canvas/Brake").held());
  Keyboard::Of(*world).Press("B", false);
  Frames(1);
  EXPECT_EQ(axes.GetValue("Vertical"), 0);
}

TEST_F(UiTest, WheelTurnsWithTheFingerUpToItsLockAndSpringsBack) {
  Load(kControls);
  auto& wheel = Get<SteeringWheel>("Canvas/Wheel");
  InputAxes& axes = InputAxes::Of(*world);
  // From the top of the wheel a quarter turn clockwise, to its right side: 90 of 180 degrees.
  Finger(FingerEvent::Kind::Down, {640, 480});
  Frames(1);
  for (int step = 1; step <= 9; ++step) {
    float a = glm::radians(90.0f - 10.0f * static_cast<float>(step));
    Finger(FingerEvent::Kind::Moved, {640 + 120 * std::cos(a), 360 + 120 * std::sin(a)});
    Frames(1);
  }
  EXPECT_NEAR(wheel.angle(), 90, 0.01);
  EXPECT_NEAR(axes.GetValue("Horizontal"), 0.5f, 1e-4);
  EXPECT_NEAR(world->Find("Canvas/Wheel/Rim")->transform().localEulerAngles().z, 270, 0.01);  // clockwise
  // On round past the lock: it stops at full right.
  for (int step = 1; step <= 27; ++step) {
    float a = glm::radians(-10.0f * static_cast<float>(step));
    Finger(FingerEvent::Kind::Moved, {640 + 120 * std::cos(a), 360 + 120 * std::sin(a)});
    Frames(1);
  }
  EXPECT_EQ(wheel.angle(), 180);
  EXPECT_EQ(axes.GetValue("Horizontal"), 1);
  Finger(FingerEvent::Kind::Up, {760, 360});
  Frames(30);  // half a second at 360 degrees a second
  EXPECT_EQ(wheel.angle(), 0);
  EXPECT_EQ(axes.GetValue("Horizontal"), 0);
  wheel.maxAngle = 0;  // a wheel with no lock reads 0, not a division by zero
  EXPECT_EQ(wheel.value(), 0);
}

TEST_F(UiTest, TouchPadGivesTheFingerSpeedToTheSecondaryAxes) {
  Load(kControls);
  InputAxes& pad = InputAxes::SecondaryOf(*world);
  Finger(FingerEvent::Kind::Down, {1140, 360});
  Frames(1);
  Finger(FingerEvent::Kind::Moved, {1150, 355});  // 10 px right and 5 down in one frame of 1/60 s
  Frames(1);
  EXPECT_NEAR(pad.GetValue("TX"), 10 * 60 * 0.5f, 0.5f);
  EXPECT_NEAR(pad.GetValue("TY"), -5 * 60 * 0.5f, 0.5f);
  EXPECT_EQ(InputAxes::Of(*world).GetValue("TX"), 0);
  Frames(1);  // resting
  EXPECT_EQ(pad.GetValue("TX"), 0);
  Finger(FingerEvent::Kind::Up, {1150, 355});
  Frames(1);
  EXPECT_EQ(pad.GetValue("TY"), 0);
}

TEST_F(UiTest, TiltKeysLeanTheDeviceGraduallyWithoutASensor) {
  Tilt& tilt = Tilt::Of(*world);
  EXPECT_FALSE(tilt.hasSensor());
  EXPECT_EQ(tilt.acceleration().x, 0);
  Keyboard::Of(*world).Press(Tilt::kRightKey, true);
  Frames(3);
  float early = tilt.acceleration().x;
  EXPECT_GT(early, 0);
  EXPECT_LT(early, Tilt::kKeyLean);  // it eases in
  Frames(30);
  EXPECT_NEAR(tilt.acceleration().x, Tilt::kKeyLean, 1e-6);
  EXPECT_NEAR(glm::length(tilt.acceleration()), 1, 1e-5);  // still one g
  Keyboard::Of(*world).Press(Tilt::kRightKey, false);
  Keyboard::Of(*world).Press(Tilt::kLeftKey, true);
  Frames(60);
  EXPECT_NEAR(tilt.acceleration().x, -Tilt::kKeyLean, 1e-6);
  // A sensor's reading replaces the keys.
  tilt.SetSensorReading(Vec3(0.25f, -0.5f, -0.8f));
  EXPECT_EQ(tilt.acceleration().x, 0.25f);
  Vibration::Of(*world).Vibrate();
  EXPECT_EQ(Vibration::Of(*world).count(), 1);
}

}  // namespace
}  // namespace engine::testing
