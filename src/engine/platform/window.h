#pragma once
// The game's one window with its OpenGL ES 3.0 context. Without a display the tools may draw offscreen, so that
// their tests and screenshots run on machines with no screen; the player's program says it has no display instead.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/events.h"

namespace engine {

struct WindowOptions {
  std::string title = "Haulyard";
  int width = 1280;   ///< Window size in points (pixels on a normal screen).
  int height = 720;   ///< Window size in points.
  bool vsync = true;  ///< Off for benchmarks and for fast-forwarding, so that Swap never waits for the screen.
  bool resizable = true;
  /// Draws offscreen even where there is a display: a context for screenshots of a program that shows no window.
  bool offscreen = false;
  /// Without a display (or with one that refuses the window), draws offscreen instead of failing. For tools only: a
  /// player would otherwise see nothing at all.
  bool offscreenFallback = false;
};

/// Pixels read back from the drawn frame: rows top first, four bytes (r, g, b, a) each.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

class Window {
 public:
  /// Opens the window and makes its context current. With no display (or a display that refuses the window) it fails
  /// with "cannot open a window: no display" (or the refusal), unless `offscreenFallback` lets it draw offscreen, which
  /// it says in the log. Only one window can be open at a time; on failure `error` says why and nullptr comes back.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int width() const;   ///< Drawable width in pixels.
  int height() const;  ///< Drawable height in pixels.
  /// False when drawing offscreen, with nothing on a screen.
  bool HasDisplay() const;
  /// The video driver in use, such as "x11", "wayland" or "offscreen".
  const std::string& driver() const;
  /// Whether Swap waits for the screen; false when vsync was not asked for or the system cannot do it.
  bool vsync() const;
  /// The context's renderer, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
  const std::string& renderer() const;

  /// Windowed at `width` x `height` pixels, or covering the whole display when `fullScreen`. The new size arrives as
  /// a Resized event.
  void SetMode(int width, int height, bool fullScreen);
  /// Whether the system may dim the display and start its screen saver while the game runs (its own setting says
  /// when); when not, the display stays awake.
  void AllowScreenSaver(bool allowed);
  bool ScreenSaverAllowed() const;

  /// Takes every event that arrived since the last call, in order, and appends them to `out`.
  void PollEvents(std::vector<PlatformEvent>& out);
  /// Fills the whole frame with one colour.
  void Clear(const Color& color);
  /// Shows the drawn frame.
  void Swap();
  /// The frame drawn so far (before Swap).
  PixelImage ReadPixels() const;

 private:
  struct State;
  explicit Window(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace engine
