/*
 * Opens real windows, offscreen where needed, and checks drawing, event delivery and the choice of
 * video driver, along with the spelling of key names. Only one window may be open at a time, so
 * every test lets its own go out of scope before the next opens another. The last test changes the
 * process environment, which the others also depend on, and puts it back at the end.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Lookup ignores case, the Android back key counts as Escape, and an unknown or empty name gives
// an empty string.
TEST(CanonicalKeyName, SpellsKeysTheStandardWay) {
  struct {
    const char* given;
    const char* expected;
  } cases[] = {{"escape", "Escape"}, {"Space", "Space"},    {"a", "A"},    {"W", "W"}, {"left", "Left"},
               {"F5", "F5"},         {"AC Back", "Escape"}, {"nokey", ""}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(CanonicalKeyName(c.given), c.expected) << c.given;
}

// Drawing offscreen where there is no display, so this runs on machines without one.
TEST(Window, ClearsToAColourAndReadsItBack) {
  std::string error;
  WindowOptions options;
  options.offscreenFallback = true;
  options.width = 64;
  options.height = 48;
  options.vsync = false;
  auto window = Window::Open(options, &error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->width(), 64);
  EXPECT_EQ(window->height(), 48);

  window->Clear(Color{1.0f, 0.5f, 0.0f, 1.0f});
  PixelImage image = window->ReadPixels();
  ASSERT_EQ(image.rgba.size(), 64u * 48u * 4u);
  // Looks at the first, middle and last pixel. The image holds 64*48*4 = 12288 bytes, so the
  // middle offset, 6144, is a multiple of 4 and falls on a red byte.
  for (size_t at : {size_t{0}, image.rgba.size() / 2, image.rgba.size() - 4}) {
    EXPECT_EQ(image.rgba[at], 255);
    // Half of 255 is 127.5, which may be rounded to either side.
    EXPECT_NEAR(image.rgba[at + 1], 128, 1);
    EXPECT_EQ(image.rgba[at + 2], 0);
    EXPECT_EQ(image.rgba[at + 3], 255);
  }
  window->Swap();

  // Only one window at a time.
  EXPECT_FALSE(Window::Open(options, &error));
  EXPECT_NE(error.find("already open"), std::string::npos);
}

TEST(Window, PumpsQueuedEventsInOrder) {
  std::string error;
  auto window = Window::Open({.offscreenFallback = true}, &error);
  ASSERT_TRUE(window) << error;
  std::vector<PlatformEvent> events;
  window->PollEvents(events);  // whatever opening the window said
  events.clear();

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->PollEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, PlatformEventKind::KeyDown);
  EXPECT_EQ(events[0].key, "Escape");
  EXPECT_EQ(events[1].kind, PlatformEventKind::Quit);
}

// With no display, or one that refuses the window, a tool still gets a context and draws offscreen; the player's
// program is told why there is no window instead of drawing where nobody sees it.
TEST(Window, FallsBackToOffscreenWithoutADisplayOnlyWhenAllowed) {
  struct Saved {
    std::string name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // The value is copied into a string because the pointer from getenv need not survive the
    // unsetenv below.
    saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    unsetenv(name);
  }
  // The first round leaves DISPLAY unset; the second names a display that is expected not to
  // answer.
  for (const char* display : {"", ":97"}) {
    if (*display) setenv("DISPLAY", display, 1);
    std::string error;
    EXPECT_FALSE(Window::Open({}, &error)) << display;
    EXPECT_EQ(error, "cannot open a window: no display") << display;
    WindowOptions tool;
    tool.offscreenFallback = true;
    // Declared inside the loop so that it is closed before the next round opens another.
    auto window = Window::Open(tool, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->driver(), "offscreen") << display;
    EXPECT_FALSE(window->HasDisplay());
    window->Clear(Color{0, 0, 1, 1});
    // Byte 2 is the blue of the first pixel.
    EXPECT_EQ(window->ReadPixels().rgba[2], 255);
  }
  for (const Saved& s : saved) {
    if (s.value) {
      setenv(s.name.c_str(), s.value->c_str(), 1);
    } else {
      unsetenv(s.name.c_str());
    }
  }
}

}  // namespace
}  // namespace engine
