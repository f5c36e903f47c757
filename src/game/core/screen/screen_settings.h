// Small components that level designers place in scenes to set up the display: keeping the screen awake, lowering
// the drawing resolution, per-layer cull distances of a camera.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// Keeps the display from dimming while the game has focus, and gives the sleep setting back to the system when the
/// game is paused, loses focus or quits. One persistent instance; a copy in a later scene removes itself.
class ScreenSleepManager : public engine::Component {
 public:
  static void Describe(engine::Type<ScreenSleepManager>& type);

  /// The display never dims, when `disableScreenSleepWhenFocuson`.
  void SetScreenNeverSleep();
  /// The display dims as the system says, when `enableScreenSlepWhenQuit`.
  void SetScreenSleepWithSystemSetting();

  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  bool disableScreenSleepWhenFocuson = true;
  bool enableScreenSlepWhenQuit = true;

  static engine::Ref<ScreenSleepManager> _instance;
};

/// Lowers the drawing resolution when the scene starts: fitted to a design size with the display's aspect ratio, or
/// to the design size itself.
class SetScreen : public engine::Component {
 public:
  enum class SetScreenType { DontSet = 0, SetMobileResolutionScale = 1, SetDesignResolutionScale = 2 };

  static void Describe(engine::Type<SetScreen>& type);

  void OnCreate() override;
  /// Applies the rule of `setType`.
  void Set();
  /// The design size widened or heightened to the display's aspect ratio, full screen, when that is smaller than the
  /// display. The chosen size is kept in `scaleWidth` and `scaleHeight`; a size set in the scene is used as it is.
  void SetMobileResolutionScale();
  /// The design size, full screen, on a screen wider than it; else a window of the screen's height.
  void SetDesignResolutionScale();

  SetScreenType setType = SetScreenType::SetMobileResolutionScale;
  int designedWidth = 1280;  ///< Pixels.
  int designedHight = 768;   ///< Pixels.
  bool autoSet = true;       ///< Apply the rule when the component is created.
  int scaleWidth = 0;        ///< Pixels; 0 until the mobile rule chooses.
  int scaleHeight = 0;       ///< Pixels; 0 until the mobile rule chooses.
};

/// Gives the camera on its object one cull distance per layer.
class CameraCullByDistanceWithLayer : public engine::Component {
 public:
  static constexpr int kLayerCount = 32;

  static void Describe(engine::Type<CameraCullByDistanceWithLayer>& type);

  void OnStart() override { SetLayerDistance(); }
  /// Hands `cullDistance` to the camera.
  void SetLayerDistance();
  /// Every layer culls at the camera's far plane.
  void DefaultData();
  /// Layers at 0 or less cull at the camera's far plane.
  void FreashData();

  std::vector<std::string> layerName = std::vector<std::string>(kLayerCount);  ///< Labels, for the designer.
  /// Metres, by layer number; 0 means the camera's far plane.
  std::vector<float> cullDistance = std::vector<float>(kLayerCount, 0.0f);

 private:
  engine::Camera& camera() const;
};

/// Reads the F5 key each frame; nothing is bound to it.
class FullScreenOption : public engine::Component {
 public:
  static void Describe(engine::Type<FullScreenOption>& type);
  void OnFrame() override;
};

}  // namespace game
