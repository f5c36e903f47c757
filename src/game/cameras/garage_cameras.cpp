/*
 * Turns two garage pivots by Euler angles. In both classes OnFrame changes a wanted angle, by
 * drift or by drag, has ClampAngle bring it within its limits, and eases the shown angle towards
 * it before writing that to the transform. Both remember their starting angle when first enabled
 * and go back to it on the "ResetCamera" notification. The toggles take the angles over from the
 * transform, so that control resumes from where the object stands.
 */
#include "game/cameras/garage_cameras.h"

#include <algorithm>
#include <cmath>

#include "engine/device/screen.h"
#include "engine/input/input_axes.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<AutoRotation> autoRegistration("AutoRotation");
engine::Registration<CameraTouchCtrl> touchRegistration("CameraTouchCtrl");
engine::EnumRegistration<AutoRotation::Axis> axes("AutoRotation.Axis", {{"X", AutoRotation::Axis::X},
                                                                        {"Y", AutoRotation::Axis::Y},
                                                                        {"Z", AutoRotation::Axis::Z}});

// Relies on the enum values 0, 1 and 2 being the vector's x, y and z.
float& On(engine::Vec3& vector, AutoRotation::Axis axis) { return vector[static_cast<int>(axis)]; }

engine::Vec3 Towards(engine::Vec3 from, engine::Vec3 to, float dt) {
  // Covers a share of the remaining way: at 0.02 s a frame that is a tenth. From 0.2 s on the
  // share is held at 1, so a slow frame lands on the goal and does not overshoot.
  return from + (to - from) * std::clamp(5.0f * dt, 0.0f, 1.0f);
}

}  // namespace

void AutoRotation::Describe(engine::Type<AutoRotation>& type) {
  type.Base<engine::Component>()
      .Field("axis", &AutoRotation::axis)
      .Field("speed", &AutoRotation::speed)
      .Field("scale", &AutoRotation::scale)
      .Field("angle", &AutoRotation::angle)
      .Field("nowAngle", &AutoRotation::nowAngle)
      .Field("oldAngle", &AutoRotation::oldAngle)
      .Field("limit", &AutoRotation::limit)
      .Field("autoRotationSpeed", &AutoRotation::autoRotationSpeed)
      .Field("resetRotationWithoutTween", &AutoRotation::resetRotationWithoutTween)
      .Operation("ResetCamera", &AutoRotation::ResetCamera)
      .Operation("ToggleCameraControl", &AutoRotation::ToggleCameraControl)
      .Operation("ClampAngle", &AutoRotation::ClampAngle);
}

void AutoRotation::OnEnable() {
  // Later enabling must not run this again: it would replace the reset angle with the current one
  // and add the observer a second time.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  oldAngle = nowAngle = angle;
  world().notifications().AddObserver(*this, "ResetCamera");
}

void AutoRotation::OnFrame() {
  const float dt = world().time().deltaTime();
  On(angle, axis) += autoRotationSpeed * dt;
  ClampAngle();
  nowAngle = Towards(nowAngle, angle, dt);
  transform().SetLocalEulerAngles(nowAngle);
}

void AutoRotation::ClampAngle() {
  // Without a limit the angle goes on growing past 360; ResetCamera takes the whole turns off the
  // shown one.
  if (limit.y - limit.x >= 360) return;
  float& value = On(angle, axis);
  // Turns back only when heading outwards. With limits 0 to 90 and speed 3, a value of 90.05 flips
  // the speed to -3 and is set to 90; the next frame moves inwards and does not flip it again.
  if ((autoRotationSpeed < 0 && value < limit.x) || (autoRotationSpeed > 0 && value > limit.y)) {
    autoRotationSpeed = -autoRotationSpeed;
  }
  // The upper bound is raised to the lower one if they are swapped, as std::clamp needs them in
  // order; limits of 50 and 10 then hold the angle at 50.
  value = std::clamp(value, limit.x, std::max(limit.x, limit.y));
}

void AutoRotation::ResetCamera(const engine::Notification&) {
  angle = oldAngle;
  // Drops whole turns, so 725 becomes 5 and -725 becomes -5. Without this an eased reset would
  // spin back through every turn made so far.
  nowAngle.y -= 360.0f * std::trunc(nowAngle.y / 360.0f);
  if (resetRotationWithoutTween) nowAngle = angle;
}

void AutoRotation::ToggleCameraControl(bool flag) {
  if (flag) {
    angle = transform().eulerAngles();
    // Clamped before it is copied, so that the shown angle also starts within the limits.
    ClampAngle();
    nowAngle = angle;
  }
  SetEnabled(flag);
}

void CameraTouchCtrl::Describe(engine::Type<CameraTouchCtrl>& type) {
  type.Base<engine::Component>()
      .Field("cameraTransform", &CameraTouchCtrl::cameraTransform)
      .Field("touchRotation", &CameraTouchCtrl::touchRotation)
      .Field("speed", &CameraTouchCtrl::speed)
      .Field("angle", &CameraTouchCtrl::angle)
      .Field("nowAngle", &CameraTouchCtrl::nowAngle)
      .Field("oldAngle", &CameraTouchCtrl::oldAngle)
      .Field("scale", &CameraTouchCtrl::scale)
      .Field("verticalLimit", &CameraTouchCtrl::verticalLimit)
      .Field("horizontalAngleLimit", &CameraTouchCtrl::horizontalAngleLimit)
      .Field("autoRotation", &CameraTouchCtrl::autoRotation)
      .Field("autoRotationSpeed", &CameraTouchCtrl::autoRotationSpeed)
      .Field("xInput", &CameraTouchCtrl::xInput)
      .Operation("ResetCamera", &CameraTouchCtrl::ResetCamera)
      .Operation("ToggleCameraControl", &CameraTouchCtrl::ToggleCameraControl)
      .Operation("ClampAngle", &CameraTouchCtrl::ClampAngle)
      .Operation("GetAngleOffset", &CameraTouchCtrl::GetAngleOffset);
}

void CameraTouchCtrl::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  oldAngle = nowAngle = angle;
  world().notifications().AddObserver(*this, "ResetCamera");
  // A drag across the whole screen turns the camera as far on any screen.
  int width = engine::Screen::Of(world()).width();
  // On a screen 2560 wide a speed of 0.5 becomes 0.25. It multiplies the field in place, so it too
  // must run only once.
  if (width > 0) speed *= 1280.0f / static_cast<float>(width);
}

void CameraTouchCtrl::OnFrame() {
  const float dt = world().time().deltaTime();
  if (touchRotation) {
    const engine::InputAxes& pad = engine::InputAxes::SecondaryOf(world());
    xInput = pad.GetValue("TX");
    angle.y += xInput * speed * dt;
    angle.x -= pad.GetValue("TY") * speed * dt;
  } else {
    // Cleared so that an old drag value does not hold back the drift below while touch is off.
    xInput = 0;
  }
  // The drift waits while a sideways drag exceeds 0.1; a purely vertical drag does not stop it.
  if (std::abs(xInput) <= 0.1f && autoRotation) angle.y += autoRotationSpeed * dt;
  ClampAngle();
  nowAngle = Towards(nowAngle, angle, dt);
  transform().SetLocalEulerAngles(nowAngle);
}

float CameraTouchCtrl::GetAngleOffset(float angle1, float angle2) {
  float difference = angle1 - angle2;
  // The sign is lost here, so the result tells how far apart the angles are but not which way. 350
  // and 10 differ by 340, which comes out as -20; 725 and 5 give 0.
  float d = std::abs(difference - 360.0f * std::trunc(difference / 360.0f));
  return d <= 180.0f ? d : d - 360.0f;
}

void CameraTouchCtrl::ClampAngle() {
  const float lower = verticalLimit.x;
  const float upper = std::max(verticalLimit.x, verticalLimit.y);
  // Measured round the circle. With limits 5 and 80, a pitch read back as 350 is 15 from the lower
  // and 90 from the upper, so it loses a turn, becomes -10 and clamps to 5.
  float toLower = std::abs(GetAngleOffset(angle.x, lower));
  float toUpper = std::abs(GetAngleOffset(angle.x, upper));
  // Whole turns come off towards the nearer limit only: a pitch of -30 nearer 5 than 80 stays below and clamps to 5,
  // where adding a turn would have thrown it to the top.
  if (toLower < toUpper) {
    while (angle.x > upper) angle.x -= 360.0f;
  } else {
    while (angle.x < lower) angle.x += 360.0f;
  }
  angle.x = std::clamp(angle.x, lower, upper);

  if (horizontalAngleLimit.y - horizontalAngleLimit.x < 360) {
    if ((autoRotationSpeed < 0 && angle.y < horizontalAngleLimit.x) ||
        (autoRotationSpeed > 0 && angle.y > horizontalAngleLimit.y)) {
      // As with the turntable, only a drift heading outwards turns back. A drag beyond the upper
      // limit while the drift is already negative leaves its direction alone.
      autoRotationSpeed = -autoRotationSpeed;
    }
    angle.y = std::clamp(angle.y, horizontalAngleLimit.x, std::max(horizontalAngleLimit.x, horizontalAngleLimit.y));
  }
}

// Sets the shown angle too, so the view jumps back without easing; the next OnFrame writes it to
// the transform.
void CameraTouchCtrl::ResetCamera(const engine::Notification&) { angle = nowAngle = oldAngle; }

void CameraTouchCtrl::ToggleCameraControl(bool touch, bool automatic) {
  if (touch || automatic) {
    angle = transform().localEulerAngles();
    ClampAngle();
    nowAngle = angle;
    // Written at once, so that a pitch outside the limits is corrected before the next frame's
    // easing. With both flags off the angles are left alone and the component is disabled.
    transform().SetLocalEulerAngles(nowAngle);
  }
  touchRotation = touch;
  autoRotation = automatic;
  SetEnabled(touch || automatic);
}

}  // namespace game
