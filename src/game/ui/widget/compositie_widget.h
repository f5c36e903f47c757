// A screen made of tab screens, each chosen by its WidgetName through a tab button. The tabs are children of the
// composite and have no row of their own in the screen table: pushing a tab's id opens the composite on that tab.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "game/ui/widget/widget.h"

namespace game {

class ThreeStateButton;

struct TabWidgetElement {
  static void Describe(engine::Type<TabWidgetElement>& type);
  bool operator==(const TabWidgetElement&) const = default;

  WidgetName id = WidgetName::None;
  engine::Ref<ThreeStateButton> tabButton;
  engine::Ref<Widget> tabWidget;  ///< A child of the composite.
};

class CompositieWidget : public Widget {
 public:
  static void Describe(engine::Type<CompositieWidget>& type);

  void OnFrame() override { UpdateWidget(); }

  /// Hides the current tab and shows `id`'s; nothing when `id` is already shown.
  void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
  /// Shows or hides the button of `tabWidget`'s tab; hiding the current tab moves to the first tab still offered.
  void ToggleTabWidget(Widget* tabWidget, bool flag);
  /// Changes to the first tab whose button is active; nothing when none is.
  void ChangeToTopAavaiableWidget();
  /// Once: gives each tab screen its id, hides it and sets its button unchosen.
  void CheckInitTabWidgets();
  /// The first tab of `id`; nullptr when there is none.
  TabWidgetElement* GetTabWidget(WidgetName id);
  /// Orders the tabs as their buttons stand among their siblings.
  void SortTabWidgets();
  /// Updates the screens of `autoUpdateWidgets`; runs every frame.
  void UpdateWidget() override;

  bool hasInited = false;
  TabWidgetElement currentElement;
  std::vector<TabWidgetElement> tabWidgets;
  std::vector<engine::Ref<Widget>> autoUpdateWidgets;
};

}  // namespace game
