/*
 * Switches the looks of stateful buttons by showing one object and hiding its counterpart.
 * ThreeStateButton is told its state from outside, singly or through the static forms for a whole
 * list, and keeps it in choosed. ONOFF instead reads its toggle per frame and passes the value to
 * SetState.
 */
#include "game/ui/widgets/state_buttons.h"

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/garage/unlock_type_panel.h"

namespace game {
namespace {

engine::Registration<ThreeStateButton> threeStateRegistration("ThreeStateButton");
engine::Registration<ONOFF> onOffRegistration("ONOFF");

}  // namespace

void ThreeStateButton::Describe(engine::Type<ThreeStateButton>& type) {
  type.Base<engine::Component>()
      .Field("_button", &ThreeStateButton::_button)
      .Field("redPoint", &ThreeStateButton::redPoint)
      .Field("selectedObj", &ThreeStateButton::selectedObj)
      .Field("unSelectedObj", &ThreeStateButton::unSelectedObj)
      .Field("choosed", &ThreeStateButton::choosed)
      .Operation<void(bool)>("SetChoosed", &ThreeStateButton::SetChoosed)
      .Operation("SetResPoint", &ThreeStateButton::SetResPoint)
      .Operation<void(bool)>("SetLight", &ThreeStateButton::SetLight)
      .Operation("Reset", &ThreeStateButton::Reset);
}

void ThreeStateButton::SetChoosed(bool setChoosed) {
  UnlockTypePanel::ToggleOjectActive(selectedObj, setChoosed);
  UnlockTypePanel::ToggleOjectActive(unSelectedObj, !setChoosed);
  // This switches the image component, while SetResPoint switches the badge's object. The badge is
  // visible only when both are on, so choosing a button hides it without losing the SetResPoint
  // state.
  if (engine::Image* badge = redPoint.Get()) badge->SetEnabled(!setChoosed);
  choosed = setChoosed;
}

void ThreeStateButton::SetResPoint(bool setEnable) { UnlockTypePanel::ToggleOjectActive(redPoint, setEnable); }

void ThreeStateButton::Reset() {
  _button = GetComponent<engine::Button>();
  // A missing child leaves the former reference in place, whereas _button is overwritten even when
  // no button is found. unSelectedObj is not looked up and has to be assigned by hand.
  if (engine::Transform* badge = transform().Find("RedPoint")) redPoint = badge->GetComponent<engine::Image>();
  if (engine::Transform* chosen = transform().Find("SelectedImage")) selectedObj = &chosen->sceneObject();
}

void ThreeStateButton::SetChoosed(const std::vector<engine::Ref<ThreeStateButton>>& buttons, bool flag) {
  for (const engine::Ref<ThreeStateButton>& entry : buttons) {
    // Empty or destroyed entries are skipped, so a list may have gaps.
    if (ThreeStateButton* button = entry.Get()) button->SetChoosed(flag);
  }
}

void ThreeStateButton::SetChoosed(bool flag, const std::vector<engine::Ref<ThreeStateButton>>& buttons) {
  SetChoosed(buttons, flag);
}

void ThreeStateButton::SetLight(const std::vector<engine::Ref<ThreeStateButton>>& buttons, bool flag) {
  for (const engine::Ref<ThreeStateButton>& entry : buttons) {
    if (ThreeStateButton* button = entry.Get()) button->SetResPoint(flag);
  }
}

void ThreeStateButton::SetLight(bool flag, const std::vector<engine::Ref<ThreeStateButton>>& buttons) {
  SetLight(buttons, flag);
}

void ONOFF::Describe(engine::Type<ONOFF>& type) {
  type.Base<engine::Component>()
      .Field("on", &ONOFF::on)
      .Field("off", &ONOFF::off)
      .Field("toggle", &ONOFF::toggle)
      .Operation("SetState", &ONOFF::SetState);
}

void ONOFF::OnStart() {
  // Replaces a toggle assigned beforehand, even with none.
  toggle = GetComponent<engine::Toggle>();
  if (engine::Toggle* own = toggle.Get()) SetState(own->isOn());
}

void ONOFF::OnFrame() {
  // Polling also catches changes made by code. While a toggle exists, a state set directly through
  // SetState lasts until the next frame.
  if (engine::Toggle* own = toggle.Get()) SetState(own->isOn());
}

void ONOFF::SetState(bool flag) {
  UnlockTypePanel::ToggleOjectActive(on, flag);
  UnlockTypePanel::ToggleOjectActive(off, !flag);
}

}  // namespace game
