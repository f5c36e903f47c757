/*
 * Turns pointer events into pressed and hovered flags and, once a frame, into a tint; on this base
 * it builds buttons that raise a click event and toggles that flip a flag. Each change of a
 * toggle's flag runs through Toggle::Set, which updates the mark, has the group turn the others
 * off and then raises the event. A toggle joins its group's list only while active: OnEnable puts
 * it in and OnDisable takes it out. While a group switches members off it holds its own
 * allowSwitchOff at true and then puts it back, because Set would otherwise refuse to turn off the
 * last one.
 */
#include "engine/ui/controls/button.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace engine {

static Registration<Selectable> selectableRegistration("Selectable");
static Registration<Button> buttonRegistration("Button");
static Registration<Toggle> toggleRegistration("Toggle");
static Registration<ToggleGroup> toggleGroupRegistration("ToggleGroup");
static EnumRegistration<SelectableTransition> transitions("SelectableTransition",
                                                          {{"None", SelectableTransition::None},
                                                           {"ColorTint", SelectableTransition::ColorTint}});

void Selectable::Describe(Type<Selectable>& type) {
  type.Base<Component>()
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("transition", &Selectable::transition)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("key", &Selectable::key)
      .Operation("IsInteractable", &Selectable::IsInteractable)
      .Operation("isPressed", &Selectable::isPressed)
      .Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::OnCreate() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UiSystem::Of(world()); }

// Clears the three flags so that a control switched off while held does not come back pressed, and
// sets the tint to white whatever the transition is.
void Selectable::OnDisable() {
  pressed_ = hovered_ = keyHeld_ = false;
  if (Graphic* graphic = targetGraphic.Get()) graphic->SetTint({1, 1, 1, 1});
}

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(sceneObject()).interactable; }

// The tint is worked out anew here instead of in the pointer handlers, so a change of
// `interactable` or of a canvas group shows without any event. Disabled wins over pressed, and
// pressed over hovered.
void Selectable::OnLateFrame() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic || transition != SelectableTransition::ColorTint) return;
  Color tint = !IsInteractable() ? disabledColor
               : isPressed()     ? pressedColor
               : hovered_        ? highlightedColor
                                 : normalColor;
  graphic->SetTint(tint);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}
// Does not ask IsInteractable, so a control that is disabled while held still lets go.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Button::Describe(Type<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick).Operation("Press", &Button::Press);
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

// `isOn` is bound as a property, so a write by name goes through SetIsOn with its mark and group
// rules instead of straight into the flag.
void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Selectable>()
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
      .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

// The flag starts true, so setting it to true while loading returns early from Set and leaves the
// mark alone; ShowMark here brings the mark in line in that case too.
void Toggle::OnCreate() {
  Selectable::OnCreate();
  created_ = true;
  ShowMark();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetGroup(group.Get());
}

// Leaves the list but keeps `group`, so OnEnable can join the same group again, then at the end of
// the list.
void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* own = group.Get()) {
    std::erase_if(own->toggles_, [this](const Ref<Toggle>& one) { return one.Get() == this || !one; });
  }
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (ToggleGroup* old = group.Get(); old && old != newGroup) {
    std::erase_if(old->toggles_, [this](const Ref<Toggle>& one) { return one.Get() == this || !one; });
  }
  group = newGroup;
  // An inactive toggle only remembers its group; OnEnable calls SetGroup again to enter the list.
  if (!newGroup || !isActiveAndEnabled()) return;
  bool listed = std::ranges::any_of(newGroup->toggles_, [this](const Ref<Toggle>& one) { return one.Get() == this; });
  if (!listed) newGroup->toggles_.emplace_back(this);
  // A toggle that joins while on turns the others off (quietly, as on loading).
  if (isOn_) newGroup->NotifyToggleOn(*this, false);
}

void Toggle::ShowMark() {
  if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* own = group.Get();
  // The last one on in a group that must keep one stays on.
  if (!on && own && !own->allowSwitchOff && isActiveAndEnabled() && own->ActiveToggles().size() <= 1) return;
  // The flag changes before the group is told and before the event, so handlers already see the
  // new state. When B comes on while A is on, A's event (false) is raised first, then B's (true).
  isOn_ = on;
  ShowMark();
  if (on && own && isActiveAndEnabled()) own->NotifyToggleOn(*this, notify);
  // While a file or a copy sets its fields, nothing is told yet.
  if (notify && created_) onValueChanged.Invoke(Value(on));
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Base<Component>()
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Operation("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
      .Operation("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& one : toggles_) {
    if (Toggle* toggle = one.Get(); toggle && toggle->isOn()) on.push_back(toggle);
  }
  return on;
}

// ActiveToggles returns a separate list, so handlers that make toggles join or leave do not
// disturb this loop.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (Toggle* toggle : ActiveToggles()) {
    if (sendCallback) {
      toggle->SetIsOn(false);
    } else {
      toggle->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  bool keep = allowSwitchOff;
  allowSwitchOff = true;  // so the others may go off
  // A copy, because the events raised below may enable or disable toggles and so change toggles_.
  // Each reference is checked again when its turn comes.
  std::vector<Ref<Toggle>> toggles = toggles_;
  for (const Ref<Toggle>& one : toggles) {
    Toggle* other = one.Get();
    if (!other || other == &toggle || !other->isOn()) continue;
    if (sendCallback) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = keep;
}

}  // namespace engine
