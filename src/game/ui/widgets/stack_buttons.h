// Buttons around the screen stack: back, push (or close) a screen, and take the whole stack off to put it back
// later. Their delays are real seconds, so they work while the game's time is frozen.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/ui/widget/widget_manager.h"
#include "game/ui/widget/widget_name.h"

namespace engine {
class Button;
}

namespace game {

class ThreeStateButton;

/// Closes the top screen, puts cached screens back, or leaves for `backSceneName`, at most once a `clickMinInterval`.
class MainBackButton : public engine::Component {
 public:
  static void Describe(engine::Type<MainBackButton>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// OnBackClick after `actionDelayTime` real seconds.
  void OnBackClickWithDelay();
  /// The back action, unless the last one was less than `clickMinInterval` real seconds ago.
  void OnBackClick();
  /// There is something to go back to: cached screens, a screen on the stack, or a scene.
  static bool NeedBackButton(const std::string& backSceneName);
  /// Puts the cached screens back onto an empty stack, else closes the top screen, else loads `backSceneName`;
  /// false when there was nothing to do. Posts "SetAllUnchoosed" from `aSender` in every case.
  static bool OnBackAction(engine::Component* aSender, const std::string& backSceneName = "");

  engine::Ref<engine::Button> backButton;  ///< The button on this object when none is set.
  float actionDelayTime = 0.3f;            ///< Real seconds from the click to the action.
  std::string backSceneName;
  float clickMinInterval = 1;    ///< Real seconds.
  float lastClickTime = -1;      ///< Real time of the last accepted back action.
  bool checkifNeedItem = false;  ///< Show the button only while there is something to go back to.
  std::vector<engine::Ref<engine::SceneObject>> conflitItems;  ///< Shown exactly while the button is hidden.

 private:
  int listener_ = 0;
};

/// Pushes its screen, or closes it when it is on top; looks chosen while its screen is on top.
class WidgetButton : public engine::Component {
 public:
  static void Describe(engine::Type<WidgetButton>& type);

  void OnStart() override;
  void OnFrame() override;

  void OnButtonClickWithDelay();
  void OnButtonClick();
  void OnPushClick();
  void OnPopClick();
  /// Makes a copy of the screen's template outside the stack.
  void OnIntiObject();
  static bool CheckTopWidget(WidgetName id);

  bool togglePushAndPopClick = true;  ///< A click while the screen is on top closes it.
  bool addCanvas = false;             ///< The click copies the template instead of pushing.
  float actionDelayTime = 0.3f;       ///< Real seconds.
  engine::Ref<engine::Button> button;
  engine::Ref<ThreeStateButton> widgetStateItem;
  WidgetPushData widgetData;

 private:
};

/// Takes every screen off the stack into a cache that outlives scenes, and puts them back in their former order.
class WidgetPopAndCacheButton : public engine::Component {
 public:
  static void Describe(engine::Type<WidgetPopAndCacheButton>& type);

  void OnStart() override;

  /// Puts the cache back when it holds screens, else caches the stack.
  void OnButtonClick();
  /// Pops every screen without show tweens, remembering each (bottom screen first).
  static void CacheWidgets();
  /// Pushes the cached screens back, bottom first, and empties the cache.
  static void PushCacheWidgets();
  /// True when screens are cached and the stack is empty; with `pushCache` the cache is pushed back either way.
  static bool CheckPushCacheWidgets(bool pushCache = false);
  static int cacheWidgetCount() { return static_cast<int>(cacheWidgets.size()); }

  /// Bottom screen first; shared by all such buttons.
  static std::vector<WidgetPushData> cacheWidgets;

  engine::Ref<engine::Button> button;

 private:
};

}  // namespace game
