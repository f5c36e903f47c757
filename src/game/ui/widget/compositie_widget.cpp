/*
 * Switches a composite screen between its tab screens, hiding the current one and showing the next
 * while the tab buttons follow. ChangeToWidget does the switching; ToggleTabWidget and
 * ChangeToTopAavaiableWidget decide when to call it and with which id. The first use runs
 * CheckInitTabWidgets, which must come before lookups by a screen's m_id because it writes those
 * ids. The order of tabWidgets matters, as the first tab with an active button is the fallback.
 */
#include "game/ui/widget/compositie_widget.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/garage/unlock_type_panel.h"
#include "game/ui/widgets/state_buttons.h"

namespace game {
namespace {

engine::Registration<TabWidgetElement> elementRegistration("TabWidgetElement");
engine::Registration<CompositieWidget> registration("CompositieWidget");

// A tab without a button gets -1 and so sorts before the others: indices 2, missing and 0 end up
// as missing, 0, 2.
int SiblingIndexOf(const TabWidgetElement& element) {
  const ThreeStateButton* button = element.tabButton.Get();
  return button ? button->transform().GetSiblingIndex() : -1;
}

}  // namespace

void TabWidgetElement::Describe(engine::Type<TabWidgetElement>& type) {
  type.Field("id", &TabWidgetElement::id)
      .Field("tabButton", &TabWidgetElement::tabButton)
      .Field("tabWidget", &TabWidgetElement::tabWidget);
}

void CompositieWidget::Describe(engine::Type<CompositieWidget>& type) {
  type.Base<Widget>()
      .Field("hasInited", &CompositieWidget::hasInited)
      .Field("currentElement", &CompositieWidget::currentElement)
      .Field("tabWidgets", &CompositieWidget::tabWidgets)
      .Field("autoUpdateWidgets", &CompositieWidget::autoUpdateWidgets)
      .Operation("ChangeToTopAavaiableWidget", &CompositieWidget::ChangeToTopAavaiableWidget)
      .Operation("CheckInitTabWidgets", &CompositieWidget::CheckInitTabWidgets)
      .Operation("SortTabWidgets", &CompositieWidget::SortTabWidgets)
      .Operation("ChangeToWidget", &CompositieWidget::ChangeToWidget)
      .Operation("ToggleTabWidget", &CompositieWidget::ToggleTabWidget)
      .Operation("GetTabWidget", &CompositieWidget::GetTabWidget);
}

void CompositieWidget::CheckInitTabWidgets() {
  if (hasInited) return;
  // Set before the loop, so a call that comes back here from SetHide or SetChoosed returns at
  // once.
  hasInited = true;
  for (TabWidgetElement& element : tabWidgets) {
    if (Widget* tab = element.tabWidget.Get()) {
      // Later comparisons and lookups go by the screen's m_id, so it has to match the element's
      // id.
      tab->m_id = element.id;
      tab->SetHide();
    }
    if (ThreeStateButton* button = element.tabButton.Get()) button->SetChoosed(false);
  }
}

TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) {
  auto at = std::ranges::find(tabWidgets, id, &TabWidgetElement::id);
  // Points into tabWidgets, so it is valid only until the list is sorted, grows or shrinks.
  return at == tabWidgets.end() ? nullptr : &*at;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
  CheckInitTabWidgets();
  if (Widget* current = currentElement.tabWidget.Get(); current && current->m_id == id) return;
  TabWidgetElement* element = GetTabWidget(id);
  // An unknown id is logged and leaves the current tab shown and chosen.
  if (!element) {
    engine::LogError("{} -> Didn't contain target widget :{} -> {}", sceneObject().name(), game::ToText(id),
                     engine::ToText(world().time().time()));
    return;
  }
  const TabWidgetElement next = *element;  // the list may change under the calls below
  if (Widget* current = currentElement.tabWidget.Get()) {
    current->Hide(isPlayHideTween);
    if (ThreeStateButton* button = currentElement.tabButton.Get()) button->SetChoosed(false);
  }
  if (ThreeStateButton* button = next.tabButton.Get()) button->SetChoosed(true);
  if (Widget* tab = next.tabWidget.Get()) {
    tab->transform().SetAsLastSibling();
    tab->Show(isPlayShowTween);
  }
  // Assigned last, so code run by Hide or Show still finds the old tab in currentElement.
  currentElement = next;
}

void CompositieWidget::ChangeToTopAavaiableWidget() {
  for (const TabWidgetElement& element : tabWidgets) {
    const ThreeStateButton* button = element.tabButton.Get();
    if (button && button->sceneObject().activeSelf()) {
      ChangeToWidget(element.id, true, true);
      return;
    }
  }
}

void CompositieWidget::ToggleTabWidget(Widget* tabWidget, bool flag) {
  CheckInitTabWidgets();
  if (!tabWidget) return;
  TabWidgetElement* element = GetTabWidget(tabWidget->m_id);
  if (!element) return;
  // Comes before the search for a replacement, which looks at active buttons and would otherwise
  // pick the tab being hidden again.
  UnlockTypePanel::ToggleOjectActive(element->tabButton.Get(), flag);
  // The first test is needed because two empty references compare equal: without it, a tab with no
  // screen would count as current while nothing is shown.
  const bool isCurrent = currentElement.tabWidget && element->tabWidget == currentElement.tabWidget;
  if (isCurrent && !flag) {
    ChangeToTopAavaiableWidget();
  } else if (ThreeStateButton* button = element->tabButton.Get()) {
    button->SetChoosed(false);
  }
}

// Stable, so tabs with the same index, such as several without buttons, keep their order.
void CompositieWidget::SortTabWidgets() { std::ranges::stable_sort(tabWidgets, {}, SiblingIndexOf); }

void CompositieWidget::UpdateWidget() {
  // The list must not hold this composite itself, or the call would recurse without end.
  for (const engine::Ref<Widget>& entry : autoUpdateWidgets) {
    if (Widget* widget = entry.Get()) widget->UpdateWidget();
  }
}

}  // namespace game
