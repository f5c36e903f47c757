// The top bar of the menu scenes and the screens that sit beside it on the screen stack.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/notifications.h"
#include "game/ui/widget/widget.h"
#include "game/ui/widget/widget_name.h"

namespace engine {
class RectTransform;
}

namespace game {

class ThreeStateButton;

/// A row of tab buttons over the screen stack. A tab opens its screen and is marked chosen; a tap on a chosen tab
/// closes the top screen. Menu scenes place it; nothing pushes it.
class TopBarW : public Widget {
 public:
  static void Describe(engine::Type<TopBarW>& type);

  /// Becomes the scene's top bar (the newest wins) and joins the buttons' click lists.
  void OnCreate() override;
  /// The first time: resets the tabs, listens for the badge notifications and lights the daily badge.
  void OnStart() override;
  void OnDestroy() override;

  void OnDailyClick();
  void OnDailySpinClick();
  void OnSettingClick();
  void OnPhotoClick();
  void OpenNewsPanel();
  void OnInfoClicked();
  /// Opens `id` and marks `dialogButton` chosen, or closes the top screen when it is chosen already; `tweenName` is
  /// shown or hidden with it. Without a button it only opens `id`.
  void WidgetDialogButtonClick(ThreeStateButton* dialogButton, WidgetName id, const std::string& tweenName = "");
  void SetAllUnchoosed();
  /// Resets the tabs and closes the top screen.
  void OnBack();
  /// The daily badge is lit while today's video bonus is still open.
  void FreshDailyLightState();
  /// After 3 real seconds, FreshDailyLightState.
  void FreshRedPointSymbol();
  void FreshDailySpinButton() {}
  /// Takes off the stack a top screen whose hide tween has ended while it still stood there.
  void ChechTweenOverButtonState();

  static engine::Ref<TopBarW> instance;

  engine::Ref<ThreeStateButton> dailyButton, dailySpinButton, photosButton, infoButton, settingButton, newsButton;

 private:
  struct Listener {
    engine::Ref<ThreeStateButton> button;
    int id;
  };
  std::vector<Listener> listeners_;
  int rewardHandler_ = 0;
};

/// A screen that lays itself out for a scene with or without a top bar: with one, its panel's top edge moves down and
/// its own close button goes.
class WidgetConflictTopBarW : public Widget {
 public:
  static void Describe(engine::Type<WidgetConflictTopBarW>& type);

  void OnCreate() override;
  void CheckAdjust();
  void SetState(bool flag);

  engine::Ref<engine::RectTransform> panelRootAdjustTopAnchor;
  float topBarTopAdjustValue = -80;  ///< Canvas units; the panel's top offset while a top bar exists.
  engine::Ref<engine::SceneObject> closeButton;
  std::vector<engine::Ref<engine::SceneObject>> itemWithTopbar;
  std::vector<engine::Ref<engine::SceneObject>> itemsWithoutTopbar;
  bool hasTopBar = true;
};

/// The daily bonus screen; its contents belong to the daily bonus.
class DailyPanelW : public Widget {
 public:
  static void Describe(engine::Type<DailyPanelW>& type);
  void OnCreate() override {}
  void OnDestroy() override { DestroyWidget(); }
};

/// The level selection screen; its contents belong to the level selection.
class LevelSelectW : public Widget {
 public:
  static void Describe(engine::Type<LevelSelectW>& type);
  void OnCreate() override {}
  void OnDestroy() override { DestroyWidget(); }
};

/// The settings screen, with the daily badge.
class SettingPanelW : public Widget {
 public:
  static void Describe(engine::Type<SettingPanelW>& type);
  void OnCreate() override {}
  /// The daily badge shows while the daily bonus has something to give.
  void OnEnable() override;
  void OnDestroy() override { DestroyWidget(); }
  /// The house-ad panel: shown by hiding the tween "HousedHide", hidden by showing it.
  void ShowHoused();
  void HideHoused();

  engine::Ref<engine::SceneObject> dailyPoint;
};

/// The shop: hides the coin adder while it shows, and slides in its own panel in a level.
class ShopW : public Widget {
 public:
  static void Describe(engine::Type<ShopW>& type);
  void OnCreate() override;
  void OnDestroy() override { DestroyWidget(); }
};

}  // namespace game
