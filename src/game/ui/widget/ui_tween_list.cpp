/*
 * Plays groups of UI tweens one after another and lets pointer events show or hide tweens by name.
 * Showing and hiding share one scheduler, which starts the first eligible group inside the call
 * and queues the later ones as delayed calls. The hide order is a separate list derived from the
 * show list, so it must be built before a hide that doesn't rebuild it. The trigger works apart
 * from the lists and reaches its tweens through the by-name operations.
 */
#include "game/ui/widget/ui_tween_list.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<TweenElement> elementRegistration("TweenElement");
engine::Registration<UITweenList> listRegistration("UITweenList");
engine::Registration<UITBtnTrigger> triggerRegistration("UITBtnTrigger");
engine::EnumRegistration<UITBtnTrigger::UITweenButtonEventType> triggerTypes(
    "UITBtnTrigger.UITweenButtonEventType", {{"OnClick", UITBtnTrigger::UITweenButtonEventType::OnClick},
                                             {"OnUp", UITBtnTrigger::UITweenButtonEventType::OnUp},
                                             {"OnDown", UITBtnTrigger::UITweenButtonEventType::OnDown}});

}  // namespace

void TweenElement::Describe(engine::Type<TweenElement>& type) { type.Field("items", &TweenElement::items); }

// An empty group, or one whose references are all null, counts as inactive.
bool TweenElement::CheckIfActiveItems() const {
  return std::ranges::any_of(items, [](const engine::Ref<UITween>& entry) {
    const UITween* item = entry.Get();
    return item && item->sceneObject().activeSelf() && item->sceneObject().activeInHierarchy();
  });
}

void UITweenList::Describe(engine::Type<UITweenList>& type) {
  type.Base<engine::Component>()
      .Field("ignoreInactiveItemDelay", &UITweenList::ignoreInactiveItemDelay)
      .Field("showInterval", &UITweenList::showInterval)
      .Field("hideInterval", &UITweenList::hideInterval)
      .Field("hideElemntWithReverOrder", &UITweenList::hideElemntWithReverOrder)
      .Field("elementList", &UITweenList::elementList)
      .Field("elementHideList", &UITweenList::elementHideList)
      .Operation("ShowTweens", &UITweenList::ShowTweens)
      .Operation("HideTweens", &UITweenList::HideTweens)
      .Operation("SetTweensInitShow", &UITweenList::SetTweensInitShow)
      .Operation("SetTweenInitHide", &UITweenList::SetTweenInitHide);
}

float UITweenList::Stagger(const std::vector<TweenElement>& groups, float interval, const GroupAction& action) {
  const float step = interval > 0 ? interval : 0.0f;
  int started = 0;
  for (const TweenElement& group : groups) {
    // Activity is judged now, not when the delayed call fires. Skipping before the count rises
    // lets the next group take this one's slot.
    if (ignoreInactiveItemDelay && !group.CheckIfActiveItems()) continue;
    const float at = step * static_cast<float>(started);
    if (at > 0) {
      world()
          .tweens()
          .DelayedCall(
              at, [action, items = group.items] { action(items); }, this)
          .SetUnscaled(true);
    } else {
      action(group.items);
    }
    ++started;
  }
  return step * static_cast<float>(started);
}

float UITweenList::ShowTweens(bool setInitState) {
  // This must precede the stagger, which starts its first group at once; later groups then wait at
  // their start values.
  if (setInitState) SetTweensInitShow();
  return Stagger(elementList, showInterval,
                 [](const std::vector<engine::Ref<UITween>>& items) { UITween::ShowTween(items, true); });
}

float UITweenList::HideTweens(bool setInitState) {
  // Unlike the show, this only rebuilds the list and moves no tween.
  if (setInitState) RebuildHideList();
  return Stagger(elementHideList, hideInterval,
                 [](const std::vector<engine::Ref<UITween>>& items) { UITween::HideTween(items, true); });
}

void UITweenList::SetTweensInitShow() {
  for (const TweenElement& group : elementList) UITween::SetTweenShow(group.items);
}

void UITweenList::SetTweenInitHide() {
  RebuildHideList();
  for (const TweenElement& group : elementHideList) UITween::SetTweenTarget(group.items);
}

void UITweenList::RebuildHideList() {
  // Replaces whatever the hide list held. Only the groups are reversed; items keep their order
  // within each group.
  elementHideList = elementList;
  if (hideElemntWithReverOrder) std::ranges::reverse(elementHideList);
}

void UITBtnTrigger::Describe(engine::Type<UITBtnTrigger>& type) {
  type.Base<engine::Component>()
      .Field("eventType", &UITBtnTrigger::type)  // files name a component's type by "type"
      .Field("useShow", &UITBtnTrigger::useShow)
      .Field("ids", &UITBtnTrigger::ids)
      .Operation("Trigger", &UITBtnTrigger::Trigger);
}

void UITBtnTrigger::OnPointerClick(engine::PointerEventData&) {
  // Each handler checks the type, so a tap that raises press, release and click triggers once.
  if (type == UITweenButtonEventType::OnClick) Trigger();
}

void UITBtnTrigger::OnPointerUp(engine::PointerEventData&) {
  if (type == UITweenButtonEventType::OnUp) Trigger();
}

void UITBtnTrigger::OnPointerDown(engine::PointerEventData&) {
  if (type == UITweenButtonEventType::OnDown) Trigger();
}

void UITBtnTrigger::Trigger() {
  const std::vector<std::string> names = ids;  // a shown tween may change this list
  for (const std::string& name : names) {
    if (useShow) {
      UITween::ShowTween(std::string_view(name), true);
    } else {
      UITween::HideTween(std::string_view(name), true);
    }
  }
}

}  // namespace game
