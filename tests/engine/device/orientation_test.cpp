#include <gtest/gtest.h>

#include "engine/device/screen.h"

namespace engine::testing {
namespace {

using O = ScreenOrientation;

// On a desktop the window's shape decides; the request only picks which way up within that shape.
TEST(ScreenOrientationTest, FollowsTheWindowsShape) {
  struct Case {
    int width, height;
    O request;
    bool portraitAllowed;
    O shown;
  };
  const Case cases[] = {
      {1280, 720, O::AutoRotation, true, O::LandscapeLeft},
      {720, 1280, O::AutoRotation, true, O::Portrait},
      {720, 720, O::Portrait, true, O::LandscapeLeft},  // a square counts as landscape: the window rules
      {1280, 720, O::LandscapeRight, true, O::LandscapeRight},
      {720, 1280, O::PortraitUpsideDown, true, O::PortraitUpsideDown},
      {720, 1280, O::LandscapeLeft, true, O::Portrait},
      {720, 1280, O::AutoRotation, false, O::PortraitUpsideDown},  // only upside down is allowed
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.autorotateToPortrait = c.portraitAllowed;
    screen.RequestOrientation(c.request);
    screen.SetDisplaySize(c.width, c.height);
    EXPECT_EQ(screen.orientation(), c.shown) << c.width << "x" << c.height << " asking " << static_cast<int>(c.request);
    EXPECT_EQ(screen.deviceOrientation(), screen.orientation());
  }
}

TEST(ScreenOrientationTest, ATurnOfTheWindowIsAChange) {
  Screen screen;
  screen.SetResolution(1280, 720, false);  // a set resolution does not follow the display, but the orientation does
  int changes = 0;
  screen.AddListener([&] { ++changes; });
  screen.SetDisplaySize(1600, 900);
  EXPECT_EQ(changes, 0);
  screen.SetDisplaySize(900, 1600);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(screen.orientation(), O::Portrait);
  screen.RequestOrientation(O::PortraitUpsideDown);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace engine::testing
