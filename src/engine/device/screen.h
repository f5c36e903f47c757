#pragma once
// The screen as the game sees it: the display it runs on, the resolution it draws at, and whether the display may
// dim. The game writes its wishes here; the program that owns the window reads them and carries them out.
//
// On a phone the display is the whole screen; on a desktop it is the game's window. A lower resolution than the
// display's is drawn at that size and scaled up to fill it.

#include <functional>
#include <vector>

namespace engine {

class World;

/// Which way up the screen shows the game. The device's own position uses 1 to 4 as well, and 0 when it names none.
enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,  ///< as a request: turn with the device, among the allowed directions
};

class Screen {
 public:
  /// Sleep time-out: the display never dims while the game runs.
  static constexpr int kNeverSleep = -1;
  /// Sleep time-out: the display dims as the system's own setting says.
  static constexpr int kSystemSetting = -2;

  /// The screen of `world`, made on first use with a 1280 x 720 display; it ends with the world.
  static Screen& Of(World& world);

  /// The display's current size in pixels.
  int displayWidth() const { return displayWidth_; }
  int displayHeight() const { return displayHeight_; }
  /// The resolution the game draws at, in pixels: the display's size until the game sets one.
  int width() const { return width_; }
  int height() const { return height_; }
  bool fullScreen() const { return fullScreen_; }
  /// The game has set a resolution; until then it follows the display.
  bool resolutionSet() const { return resolutionSet_; }
  /// Asks to draw at `width` x `height` pixels, covering the whole display or in a window. Sizes below 1 are refused.
  void SetResolution(int width, int height, bool fullScreen);

  /// kNeverSleep, kSystemSetting, or seconds without input before the display dims.
  int sleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int timeout);

  /// The orientation shown now. A phone turns to what the game requests; on a desktop the window's shape decides:
  /// landscape while it is at least as wide as it is high, else portrait, each the requested way up when it asks
  /// for one of that shape.
  ScreenOrientation orientation() const;
  /// The request: a fixed orientation, or AutoRotation among the directions allowed below.
  ScreenOrientation requestedOrientation() const { return requested_; }
  void RequestOrientation(ScreenOrientation orientation);
  /// The directions auto-rotation may turn to.
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  /// The device's physical position; a desktop has no sensor, so it is the screen's orientation.
  ScreenOrientation deviceOrientation() const { return orientation(); }

  /// For the program that owns the window: the display's size changed. A resolution the game never set follows it.
  void SetDisplaySize(int width, int height);
  /// Calls `listener` after each change of the resolution or the sleep time-out; gives its id for RemoveListener.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);

 private:
  void Changed();

  struct Listener {
    int id;
    std::function<void()> call;
  };
  int displayWidth_ = 1280;
  int displayHeight_ = 720;
  int width_ = 1280;
  int height_ = 720;
  bool fullScreen_ = true;
  bool resolutionSet_ = false;
  int sleepTimeout_ = kSystemSetting;
  ScreenOrientation requested_ = ScreenOrientation::AutoRotation;
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
