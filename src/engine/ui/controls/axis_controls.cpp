/*
 * Turns touches on UI controls into named values in `InputAxes`. Pointer events only note which
 * finger holds a control or that a button is pressed; the wheel and the pad then follow their
 * finger in `OnFrame`, looking it up by id in `Pointer`. A finger that is no longer listed counts
 * as lifted, even if no up event came. Disabling a control lets go of its hold and clears or
 * removes its axes, so no input stays stuck.
 */
#include "engine/ui/controls/axis_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_axes.h"
#include "engine/input/pointer.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

Registration<HoldButton> holdRegistration("HoldButton");
Registration<AxisButton> axisRegistration("AxisButton");
Registration<AxisHold> holdAxisRegistration("AxisHold");
Registration<SteeringWheel> wheelRegistration("SteeringWheel");
Registration<TouchPad> padRegistration("TouchPad");

// Null when the finger is no longer on the screen. Callers use the result at once and keep only
// the id between frames.
const Pointer::Finger* FindFinger(World& world, int id) {
  for (const Pointer::Finger& finger : Pointer::Of(world).fingers()) {
    if (finger.id == id) return &finger;
  }
  return nullptr;
}

}  // namespace

void HoldButton::Describe(Type<HoldButton>& type) {
  type.Base<Selectable>()
      .Field("onDown", &HoldButton::onDown)
      .Field("onUp", &HoldButton::onUp)
      .Operation("held", &HoldButton::held);
}

void HoldButton::OnDisable() {
  // Gives a press cut short its `onUp`, so handlers that started something on `onDown` can end it.
  if (held_) Pressed(false);
  Selectable::OnDisable();
}

void HoldButton::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!held_ && IsInteractable()) Pressed(true);
}

void HoldButton::OnPointerUp(PointerEventData& event) {
  Selectable::OnPointerUp(event);
  // `IsInteractable` is not asked here: a button locked while held must still be released.
  if (held_) Pressed(false);
}

void HoldButton::Pressed(bool down) {
  // Set before the handlers run: one that disables the button from `onUp` then finds it released,
  // and `OnDisable` does not send a second `onUp`.
  held_ = down;
  (down ? onDown : onUp).Invoke();
}

void AxisButton::Describe(Type<AxisButton>& type) {
  type.Base<HoldButton>().Field("axisName", &AxisButton::axisName).Field("axisValue", &AxisButton::axisValue);
}

void AxisButton::Pressed(bool down) {
  // Written before the base call, so that `onDown` and `onUp` handlers already read the new axis
  // value.
  InputAxes::Of(world()).SetValue(axisName, down ? axisValue : 0);
  HoldButton::Pressed(down);
}

void AxisButton::OnFrame() {
  // Written only while held, so that a released button does not hold its axis at 0 against another one.
  if (held()) InputAxes::Of(world()).SetValue(axisName, axisValue);
}

void AxisHold::Describe(Type<AxisHold>& type) {
  type.Base<Component>().Field("axisName", &AxisHold::axisName).Field("value", &AxisHold::value);
}

void AxisHold::OnFrame() { InputAxes::Of(world()).SetValue(axisName, value); }

// `OnFrame` no longer runs to overwrite the axis, so the last value would otherwise remain.
void AxisHold::OnDisable() { InputAxes::Of(world()).SetValue(axisName, 0); }

void SteeringWheel::Describe(Type<SteeringWheel>& type) {
  type.Base<Component>()
      .Field("axisName", &SteeringWheel::axisName)
      .Field("maxAngle", &SteeringWheel::maxAngle)
      .Field("returnSpeed", &SteeringWheel::returnSpeed)
      .Field("wheel", &SteeringWheel::wheel)
      .Operation("angle", &SteeringWheel::angle)
      .Operation("value", &SteeringWheel::value)
      .Operation("held", &SteeringWheel::held);
}

void SteeringWheel::OnEnable() {
  UiSystem::Of(world());
  InputAxes::Of(world()).Register(axisName);
}

void SteeringWheel::OnDisable() {
  finger_ = kNoFinger;
  angle_ = 0;
  Show();
  InputAxes::Of(world()).SetValue(axisName, 0);
}

// An angle of 50 with a `maxAngle` of 200 gives 0.25. The clamp matters when `maxAngle` is lowered
// while the wheel is turned further than that.
float SteeringWheel::value() const { return maxAngle > 0 ? std::clamp(angle_ / maxAngle, -1.0f, 1.0f) : 0.0f; }

// Gives the finger's direction from the centre, from -180 to 180 degrees and counter-clockwise
// from the right. Returns false and leaves `degrees` as it was when the point has no local
// position or lies in the hub, which for a 200 x 300 rectangle has a radius of 30.
bool SteeringWheel::FingerAngle(Vec2 screenPoint, float& degrees) const {
  auto local = ScreenToLocal(transform(), screenPoint);
  if (!local) return false;
  Rect rect = RectOf(transform());
  Vec2 offset = *local - rect.center();
  // Near the hub a small move swings the direction wildly.
  float hub = 0.15f * std::min(rect.size.x, rect.size.y);
  if (glm::length(offset) < hub) return false;
  degrees = glm::degrees(std::atan2(offset.y, offset.x));
  return true;
}

void SteeringWheel::OnPointerDown(PointerEventData& event) {
  // The first finger keeps the wheel; others are ignored until it lifts.
  if (held()) return;
  finger_ = event.pointerId;
  // A press inside the hub has no direction yet. The first one measured outside it then serves as
  // the starting point and does not turn the wheel.
  hasFingerAngle_ = FingerAngle(event.position, lastFingerAngle_);
}

void SteeringWheel::OnPointerUp(PointerEventData& event) {
  if (event.pointerId == finger_) finger_ = kNoFinger;
}

void SteeringWheel::OnFrame() {
  const Pointer::Finger* finger = held() ? FindFinger(world(), finger_) : nullptr;
  if (held() && !finger) finger_ = kNoFinger;
  if (finger) {
    float now = 0;
    if (FingerAngle(finger->position, now)) {
      // A clockwise move from -170 to 170 crosses the seam: the difference is -340, which
      // `remainder` brings to 20. Without that the wheel would jump almost a full turn back.
      if (hasFingerAngle_) {
        // The short way round, clockwise positive.
        float turn = std::remainder(lastFingerAngle_ - now, 360.0f);
        float limit = std::max(maxAngle, 0.0f);
        angle_ = std::clamp(angle_ + turn, -limit, limit);
      }
      // Stored even when the clamp stopped the wheel, so a finger that went past the limit moves
      // it again as soon as it turns back.
      lastFingerAngle_ = now;
      hasFingerAngle_ = true;
    }
  } else {
    float step = std::max(returnSpeed, 0.0f) * world().time().unscaledDeltaTime();
    // Stops at 0 from either side without overshooting: an angle of 3 with a step of 5 becomes 0,
    // not -2.
    angle_ = angle_ > 0 ? std::max(angle_ - step, 0.0f) : std::min(angle_ + step, 0.0f);
  }
  Show();
  InputAxes::Of(world()).SetValue(axisName, value());
}

void SteeringWheel::Show() {
  Transform* turned = wheel ? wheel.Get() : &transform();
  // A positive turn about z is counter-clockwise on the screen.
  turned->SetLocalEulerAngles({0, 0, -angle_});
}

void TouchPad::Describe(Type<TouchPad>& type) {
  type.Base<Component>()
      .Field("horizontalAxisName", &TouchPad::horizontalAxisName)
      .Field("verticalAxisName", &TouchPad::verticalAxisName)
      .Field("sensitivity", &TouchPad::sensitivity)
      .Field("secondaryRegistry", &TouchPad::secondaryRegistry);
}

void TouchPad::Write(Vec2 value) {
  InputAxes& axes = secondaryRegistry ? InputAxes::SecondaryOf(world()) : InputAxes::Of(world());
  axes.SetValue(horizontalAxisName, value.x);
  axes.SetValue(verticalAxisName, value.y);
}

void TouchPad::OnEnable() {
  UiSystem::Of(world());
  Write({0, 0});
}

// Removes the axes from the registry, where the other controls here set theirs to 0.
void TouchPad::OnDisable() {
  finger_ = kNoFinger;
  InputAxes& axes = secondaryRegistry ? InputAxes::SecondaryOf(world()) : InputAxes::Of(world());
  axes.Unregister(horizontalAxisName);
  axes.Unregister(verticalAxisName);
}

void TouchPad::OnPointerDown(PointerEventData& event) {
  if (finger_ != kNoFinger) return;
  finger_ = event.pointerId;
  // Movement is measured from the press, so touching down elsewhere on the pad causes no jump.
  last_ = event.position;
}

void TouchPad::OnPointerUp(PointerEventData& event) {
  if (event.pointerId == finger_) finger_ = kNoFinger;
}

void TouchPad::OnFrame() {
  const Pointer::Finger* finger = finger_ != kNoFinger ? FindFinger(world(), finger_) : nullptr;
  if (!finger) {
    finger_ = kNoFinger;
    Write({0, 0});
    return;
  }
  float dt = world().time().unscaledDeltaTime();
  Vec2 moved = finger->position - last_;
  last_ = finger->position;
  // The axes carry a speed, not a distance, so the frame rate does not change them: with a
  // sensitivity of 0.1, moving 10 in 0.02 seconds and 5 in 0.01 both give 50. The test avoids
  // dividing by a zero frame time.
  Write(dt > 0 ? moved * (sensitivity / dt) : Vec2(0, 0));
}

}  // namespace engine
