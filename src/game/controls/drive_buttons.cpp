/*
 * Turns presses on the driving buttons into axis values. ThrottleCtrl1 writes its axis at once on
 * press and release, while MobileButtonDirHandle only sets flags in its handlers and lets OnFrame
 * move the axis gradually. DirCtrl writes no axis itself: it sets the value that the AxisButton it
 * refers to carries. The handlers are exposed as named operations in Describe.
 */
#include "game/controls/drive_buttons.h"

#include <algorithm>

#include "engine/input/input_axes.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/axis_controls.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace game {
namespace {

engine::Registration<ThrottleCtrl1> throttleRegistration("ThrottleCtrl1");
engine::Registration<MobileButtonDirHandle> dirHandleRegistration("MobileButtonDirHandle");
engine::Registration<DirCtrl> dirRegistration("DirCtrl");

constexpr engine::Color kLit{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ThrottleCtrl1::Describe(engine::Type<ThrottleCtrl1>& type) {
  type.Base<engine::Component>()
      .Field("gears", &ThrottleCtrl1::gears)
      .Field("Name", &ThrottleCtrl1::Name)
      .Operation("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown)
      .Operation("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
}

void ThrottleCtrl1::OnThrottleDown() {
  const engine::Toggle* gear = gears.Get();
  // The gear is read at the moment of the press, so moving the switch while the pedal is held has
  // no effect until the next press.
  engine::InputAxes::Of(world()).SetValue(Name, !gear || gear->isOn() ? 1.0f : -1.0f);
}

void ThrottleCtrl1::OnThrottleUp() { engine::InputAxes::Of(world()).SetAxisZero(Name); }

void MobileButtonDirHandle::Describe(engine::Type<MobileButtonDirHandle>& type) {
  type.Base<engine::Component>()
      .Field("axisName", &MobileButtonDirHandle::axisName)
      .Field("responseSpeed", &MobileButtonDirHandle::responseSpeed)
      .Field("nowValue", &MobileButtonDirHandle::nowValue)
      .Field("axisValue", &MobileButtonDirHandle::axisValue)
      .Field("returnToCentreSpeed", &MobileButtonDirHandle::returnToCentreSpeed)
      .Field("isDown", &MobileButtonDirHandle::isDown)
      .Field("isAdd", &MobileButtonDirHandle::isAdd)
      .NotSaved()
      .Field("isSub", &MobileButtonDirHandle::isSub)
      .NotSaved()
      .Field("lastDir", &MobileButtonDirHandle::lastDir)
      .NotSaved()
      .Operation("OnAddDown", &MobileButtonDirHandle::OnAddDown)
      .Operation("OnAddUp", &MobileButtonDirHandle::OnAddUp)
      .Operation("OnSubDown", &MobileButtonDirHandle::OnSubDown)
      .Operation("OnSubUp", &MobileButtonDirHandle::OnSubUp);
}

// The axis exists for as long as the component is enabled; OnDisable takes it out under the same
// name, so axisName must not change in between.
void MobileButtonDirHandle::OnEnable() { engine::InputAxes::Of(world()).Register(axisName); }

void MobileButtonDirHandle::OnDisable() { engine::InputAxes::Of(world()).Unregister(axisName); }

void MobileButtonDirHandle::OnAddDown() {
  isAdd = true;
  // Clearing the other flag makes the later press win. If add is pressed while sub is held and
  // then released, both flags are off and the axis returns to 0 until a new press.
  isSub = false;
  lastDir = 1;
}

void MobileButtonDirHandle::OnAddUp() { isAdd = false; }

void MobileButtonDirHandle::OnSubDown() {
  isSub = true;
  isAdd = false;
  lastDir = -1;
}

void MobileButtonDirHandle::OnSubUp() { isSub = false; }

void MobileButtonDirHandle::OnFrame() {
  float target = isAdd ? 1.0f : isSub ? -1.0f : 0.0f;
  // A negative speed counts as 0 and holds the axis still. It would otherwise give std::clamp a
  // lower bound above its upper one, which is undefined.
  float step = std::max(responseSpeed, 0.0f) * world().time().deltaTime();
  // Moves by the remaining distance but at most one step, so the target is met exactly and not
  // passed. At speed 3 and 0.02 s a frame the step is 0.06: from 0 the axis reaches 1 in 17
  // frames, the last one moving only 0.04.
  nowValue += std::clamp(target - nowValue, -step, step);
  engine::InputAxes::Of(world()).SetValue(axisName, nowValue);
}

void DirCtrl::Describe(engine::Type<DirCtrl>& type) {
  type.Base<engine::Component>()
      .Field("button", &DirCtrl::button)
      .Field("dButton", &DirCtrl::dButton)
      .Field("rButton", &DirCtrl::rButton)
      .Field("toggle", &DirCtrl::toggle)
      .Operation("OnUp", &DirCtrl::OnUp)
      .Operation("OnDown", &DirCtrl::OnDown)
      .Operation("OnToggleDown", &DirCtrl::OnToggleDown);
}

// Starts in drive, so that the throttle value and the two marks agree before the first press.
void DirCtrl::OnStart() { OnUp(); }

// Selects drive: the throttle gives +1 and dButton is lit. OnDown is the mirror image for reverse.
// Each reference is tested by itself, so a set without marks still changes gear.
void DirCtrl::OnUp() {
  if (engine::AxisButton* throttle = button.Get()) throttle->axisValue = 1;
  if (engine::Image* mark = dButton.Get()) mark->color = kLit;
  if (engine::Image* mark = rButton.Get()) mark->color = kGrey;
}

void DirCtrl::OnDown() {
  if (engine::AxisButton* throttle = button.Get()) throttle->axisValue = -1;
  if (engine::Image* mark = rButton.Get()) mark->color = kLit;
  if (engine::Image* mark = dButton.Get()) mark->color = kGrey;
}

void DirCtrl::OnToggleDown() {
  const engine::Toggle* gear = toggle.Get();
  // Only a toggle that is present and on gives +1; a missing one gives -1, whereas the pedal's
  // missing gear switch counts as forward. The marks keep their colours here.
  if (engine::AxisButton* throttle = button.Get()) throttle->axisValue = gear && gear->isOn() ? 1.0f : -1.0f;
}

}  // namespace game
