/*
 * Checks the named input axes that game code reads, whether an on-screen control or the keyboard
 * feeds them. Each world has a main and a secondary registry with separate values. A value set on
 * an axis takes precedence over the keys, and setting it to zero hands the axis back to them.
 */
#include "engine/input/input_axes.h"

#include <gtest/gtest.h>

#include "engine/input/keyboard.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

TEST(InputAxesTest, AxesAreRegisteredSetReadAndUnregistered) {
  World world{WorldServices{}};
  InputAxes& axes = InputAxes::Of(world);
  EXPECT_EQ(axes.GetValue("LeftVertical"), 0);  // nobody feeds it
  EXPECT_FALSE(axes.Exists("LeftVertical"));
  // Exists asks for a registered axis; Knows is also true for one that keys can feed, such as
  // "Jump" below.
  EXPECT_FALSE(axes.Knows("LeftVertical"));
  EXPECT_TRUE(axes.Knows("Jump")) << "keys feed it";
  VirtualAxis& axis = axes.Register("LeftVertical");
  // Registering a name twice returns the same axis, so two controls can share it.
  EXPECT_EQ(&axes.Register("LeftVertical"), &axis);
  axes.SetAxisNegative("LeftVertical");
  EXPECT_EQ(axes.GetValue("LeftVertical"), -1);
  // The reference is the registry's own axis, so a direct write shows up in lookups.
  axis.value = 0.25f;
  EXPECT_EQ(axes.Find("LeftVertical")->value, 0.25f);
  EXPECT_TRUE(axes.Knows("LeftVertical"));
  axes.Unregister("LeftVertical");
  EXPECT_FALSE(axes.Exists("LeftVertical"));
  EXPECT_FALSE(axes.Knows("LeftVertical"));
  EXPECT_EQ(axes.GetValue("LeftVertical"), 0);
  // The secondary registry keeps its own values.
  InputAxes::SecondaryOf(world).SetValue("TX", 0.5f);
  EXPECT_EQ(InputAxes::SecondaryOf(world).GetValue("TX"), 0.5f);
  EXPECT_EQ(axes.GetValue("TX"), 0);
}

TEST(InputAxesTest, KeysFeedTheDrivingAxesUnlessAControlHoldsThem) {
  World world{WorldServices{}};
  InputAxes& axes = InputAxes::Of(world);
  Keyboard& keys = Keyboard::Of(world);
  struct Case {
    const char* key;
    const char* axis;
    float value;
  };
  for (Case c : {Case{"Left", "Horizontal", -1}, Case{"D", "Horizontal", 1}, Case{"W", "Vertical", 1},
                 Case{"Down", "Vertical", -1}, Case{"Space", "Jump", 1}}) {
    keys.Press(c.key, true);
    EXPECT_EQ(axes.GetValue(c.axis), c.value) << c.key;
    keys.Press(c.key, false);
    // Releasing the key returns the axis to zero, which keeps the cases independent.
    EXPECT_EQ(axes.GetValue(c.axis), 0) << c.key;
  }
  keys.Press("Right", true);
  axes.SetValue("Horizontal", -0.4f);  // the on-screen wheel
  EXPECT_EQ(axes.GetValue("Horizontal"), -0.4f);
  axes.SetAxisZero("Horizontal");
  // Right is still held, so its 1 shows again once the control lets go.
  EXPECT_EQ(axes.GetValue("Horizontal"), 1);
  keys.Press("A", true);  // both ways at once cancel
  // Right gives 1 and A gives -1, which sum to 0.
  EXPECT_EQ(axes.GetValue("Horizontal"), 0);
}

}  // namespace
}  // namespace engine
