/*
 * Checks key states across frames and how the screen resolution follows the display. Key-down and
 * key-up last until the next world frame, while the held state lasts until release.
 */
#include "engine/input/keyboard.h"

#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

TEST(KeyboardTest, PressesLastOneFrameAndNamesMatchInAnyCase) {
  World world{WorldServices{}};
  Keyboard& keys = Keyboard::Of(world);
  keys.Press("F5", true);
  keys.Press("f5", true);  // a repeat of the held key
  EXPECT_TRUE(keys.GetKeyDown("f5"));
  EXPECT_TRUE(keys.GetKey("F5"));
  world.Frame(1.0 / 60);
  EXPECT_FALSE(keys.GetKeyDown("F5"));
  EXPECT_TRUE(keys.GetKey("F5"));
  keys.Press("F5", false);
  // A release is seen at once, without waiting for a frame.
  EXPECT_TRUE(keys.GetKeyUp("F5"));
  EXPECT_FALSE(keys.GetKey("F5"));
  world.Frame(1.0 / 60);
  EXPECT_FALSE(keys.GetKeyUp("F5"));
}

TEST(ScreenTest, ResolutionFollowsTheDisplayUntilTheGameSetsOne) {
  World world{WorldServices{}};
  Screen& screen = Screen::Of(world);
  int changes = 0;
  screen.AddListener([&] { ++changes; });
  screen.SetDisplaySize(2400, 1080);
  EXPECT_EQ(screen.width(), 2400);
  screen.SetResolution(1706, 768, true);
  screen.SetDisplaySize(2000, 1000);
  EXPECT_EQ(screen.width(), 1706);
  EXPECT_EQ(screen.displayWidth(), 2000);
  screen.SetResolution(0, 768, true);  // refused
  // The first display size and the accepted resolution make two changes; the later display size
  // and the refused resolution notify nobody.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace engine
