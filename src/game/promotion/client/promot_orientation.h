// Screen orientation for the promotion screens. The game runs in landscape; a promotion screen may ask for other
// orientations while it shows, and its canvas follows the screen's shape. `PromotOrientationManager` captures the
// game's own settings once, applies another set on request (holding a fixed orientation until the device turns
// before it allows rotation) and restores the game's set afterwards. `PromotCanvasOrientation` keeps a canvas's
// reference resolution and its portrait-only and landscape-only objects in step with the screen.
//
// The settings go to the engine's screen; on a desktop its orientation is the window's shape.
#pragma once

#include <string>
#include <vector>

#include "engine/device/screen.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {
class CanvasScaler;
}

namespace game {

using ScreenOrientation = engine::ScreenOrientation;
std::string ToText(ScreenOrientation orientation);

/// A set of orientation settings: one fixed orientation, or rotation among the allowed directions.
struct ScreenOrientationConfig {
  std::string name;
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  bool autorotateToLandscapeRight = false;
  bool autorotateToLandscapeLeft = false;
  bool autorotateToPortrait = false;
  bool autorotateToPortraitUpsideDown = false;

  /// The settings in force now; with more than one direction allowed the orientation reads AutoRotation.
  static ScreenOrientationConfig GetOrientationConfig();
  /// The game's own settings, captured on the first call.
  static ScreenOrientationConfig& InitOrientationConfig();
  static bool CheckIsAutoRotation(const ScreenOrientationConfig& config);
  /// PortraitUpsideDown gives Portrait, both landscapes LandscapeLeft, anything else the screen's direction.
  static ScreenOrientation ClampScreenDirectionType(ScreenOrientation target);
  std::string ToString() const;

  static void Describe(engine::Type<ScreenOrientationConfig>& type);
};

class PromotOrientationManager : public engine::Component {
 public:
  static void Describe(engine::Type<PromotOrientationManager>& type);

  /// The manager, made once a run (a persistent object of its own name); nullptr once it is gone.
  static PromotOrientationManager* Instance();
  void RenameInstance();

  /// The screen's orientation; on a desktop the window's shape decides it.
  static ScreenOrientation screenOrientation();
  /// LandscapeLeft for either landscape, else Portrait.
  static ScreenOrientation screenDirection();
  /// The device's physical position; on a desktop the screen's orientation.
  static int deviceOrientation();
  static ScreenOrientation deviceDirection();

  void SetOrientationConfig(const ScreenOrientationConfig& config);
  void SetOrientationConfig(ScreenOrientation orientation, bool autorotateToLandscapeRight,
                            bool autorotateToLandscapeLeft, bool autorotateToPortrait,
                            bool autorotateToPortraitUpsideDown);
  void SetToInitOrientationConfig() { SetOrientationConfig(oldInitOrientationConfig); }
  static bool CheckIsAvailableOrientation(ScreenOrientation orientation, const ScreenOrientationConfig& config);
  static void SetScreenOrientationAndCheckUpsideDown(ScreenOrientation orientation, bool& allowPortraitUpsideDown);
  static bool GetTargetScreenDirection(int deviceOrientation, ScreenOrientation& direction);
  std::string GetTargetConfigInfo() const;

  void OnFrame() override;

  bool useOldDefaultSet = false;
  ScreenOrientationConfig oldInitOrientationConfig;
  ScreenOrientationConfig target;
  ScreenOrientation preOrientation = ScreenOrientation::AutoRotation;
  ScreenOrientation tempOrientation = ScreenOrientation::AutoRotation;
  bool needCheckScreenRotation = false;
  bool hasSetAutoRotation = false;
  bool allowPortraitUpsideDown = true;
};

class PromotCanvasOrientation : public engine::Component {
 public:
  static void Describe(engine::Type<PromotCanvasOrientation>& type);

  engine::CanvasScaler* rootCanvasScaler();
  ScreenOrientation canvasDirection();
  void CheckCanvasOrientation();
  void SetCanvasToOrientation(ScreenOrientation target);
  void SetScreenStateItems();
  void SetScreenStateItems(ScreenOrientation state);
  void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Invoke(); }
  void ChangeDeviceToTargetScreenOrientation();
  void ChangeDeviceBackToScreenOrientation();

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  bool showDebugLog = false;
  engine::EventList _canvasOrientationChangeEvent;
  std::vector<engine::Ref<engine::SceneObject>> portraitStateItems;
  std::vector<engine::Ref<engine::SceneObject>> landscapeStateItems;
  bool inChangeCanvasOrientation = false;
  bool detectCanvasOrientation = true;
  float detectCanvasOrientationDelay = 1;  ///< Seconds after enabling before the canvas follows the screen.
  float detectCanvasOrientationLeft = 0.5f;
  bool setDeviceOrientation = false;  ///< Apply `targetScreenOrientation` while enabled.
  ScreenOrientationConfig targetScreenOrientation;

 private:
  engine::Routine SetCanvasOrientation(ScreenOrientation target);
  engine::Ref<engine::CanvasScaler> _rootCanvasScaler;
  bool searched_ = false;
};

}  // namespace game
