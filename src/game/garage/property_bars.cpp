/*
 * Draws values as moving bars with text beside them. PropertyDisplayer writes the text for the
 * current, target and maximum values and passes each one's share to a ProcessBar. The bar rounds
 * the share to its unit, keeps it as targetProcess and moves currentProces towards it frame by
 * frame. ShowProcess then maps the current value onto whichever image, transforms, canvas group
 * and graphic are assigned. The text changes at once while the bar may still be moving, and
 * fullValue must be set before Fill because the text is composed there.
 */
#include "game/garage/property_bars.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<ProcessBar> barRegistration("ProcessBar");
engine::Registration<PropertyDisplayer> displayerRegistration("PropertyDisplayer");

// Does not limit `t`; ShowProcess passes a value already clamped to 0..1.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

}  // namespace

void ProcessBar::Describe(engine::Type<ProcessBar>& type) {
  // Fill is overloaded, so the cast below picks the member that takes one float.
  type.Base<engine::Component>()
      .Field("currentProces", &ProcessBar::currentProces)
      .Field("targetProcess", &ProcessBar::targetProcess)
      .Field("withoutTween", &ProcessBar::withoutTween)
      .Field("useLerp", &ProcessBar::useLerp)
      .Field("tweenMoveSpeed", &ProcessBar::tweenMoveSpeed)
      .Field("unit", &ProcessBar::unit)
      .Field("slotImage", &ProcessBar::slotImage)
      .Field("fillAcountRange", &ProcessBar::fillAcountRange)
      .Field("positionIndicator", &ProcessBar::positionIndicator)
      .Field("startPosition", &ProcessBar::startPosition)
      .Field("endPosition", &ProcessBar::endPosition)
      .Field("rotationIndicator", &ProcessBar::rotationIndicator)
      .Field("startEuler", &ProcessBar::startEuler)
      .Field("endEuler", &ProcessBar::endEuler)
      .Field("scaleIndicator", &ProcessBar::scaleIndicator)
      .Field("startScale", &ProcessBar::startScale)
      .Field("endScale", &ProcessBar::endScale)
      .Field("colorIndication", &ProcessBar::colorIndication)
      .Field("startColor", &ProcessBar::startColor)
      .Field("endColor", &ProcessBar::endColor)
      .Field("canvasGroupAlphaIndication", &ProcessBar::canvasGroupAlphaIndication)
      .Field("alphaValues", &ProcessBar::alphaValues)
      .Operation("Fill", static_cast<void (ProcessBar::*)(float)>(&ProcessBar::Fill))
      .Operation("FreshProcess", &ProcessBar::FreshProcess)
      .Operation("ShowProcess", &ProcessBar::ShowProcess);
}

void ProcessBar::OnFrame() {
  // Only a bar without tween rests at its target. A tweening bar is redrawn every frame, so a
  // value passed straight to ShowProcess lasts only until its next frame.
  if (withoutTween && currentProces == targetProcess) return;
  FreshProcess();
}

void ProcessBar::Fill(float value) {
  // A unit of zero or less would break the division below; the replacement is written back to the
  // field and stays.
  if (unit <= 0) unit = 0.001f;
  // With a unit of 0.25, 0.6 gives 2.4, rounds to 2 and becomes 0.5. A half goes to the even step:
  // 0.625 gives 2.5 and also ends at 0.5, while 0.875 gives 3.5 and ends at 1.
  targetProcess = unit * std::nearbyint(value / unit);  // the default rounding mode sends halves to even
  // This takes one step of the motion at once, in addition to the step OnFrame takes.
  FreshProcess();
}

void ProcessBar::FreshProcess() {
  // A negative currentProces makes the bar jump straight to its target instead of sweeping up from
  // below zero.
  if (currentProces < 0 || withoutTween) {
    currentProces = targetProcess;
  } else {
    // Unscaled time keeps the bar moving while game time is slowed or stopped.
    const float delta = world().time().unscaledDeltaTime();
    if (useLerp) {
      // Covers a fraction of the remaining gap, so the bar slows as it nears the target: speed 5
      // and a frame of 0.02 s give 0.1, moving 0 towards 1 as 0.1, then 0.19. The limit of 1 keeps
      // a long frame from overshooting.
      currentProces += (targetProcess - currentProces) * std::min(1.0f, std::max(0.0f, tweenMoveSpeed * delta));
    } else {
      const float step = tweenMoveSpeed * delta;
      const float gap = targetProcess - currentProces;
      // Constant speed: 0.5 over 0.1 s is a step of 0.05. A gap of 0.03 is within that step, so
      // the bar lands exactly on the target instead of swinging around it.
      currentProces = std::abs(gap) <= step ? targetProcess : currentProces + (gap > 0 ? step : -step);
    }
  }
  ShowProcess(currentProces);
}

void ProcessBar::ShowProcess(float value) {
  // Only the drawn value is limited; currentProces and targetProcess may lie outside 0..1. Each
  // output below is optional, and its start may be larger than its end, which makes it run
  // backwards.
  const float p = std::clamp(value, 0.0f, 1.0f);
  if (engine::Image* image = slotImage.Get()) {
    image->SetFillAmount(Lerp(fillAcountRange.x, fillAcountRange.y, p));
  }
  if (engine::Transform* t = positionIndicator.Get()) t->SetLocalPosition(Lerp(startPosition, endPosition, p));
  // The angles are blended per axis, not along the shortest turn: from 0 to 270 degrees, the
  // midpoint is 135.
  if (engine::Transform* t = rotationIndicator.Get()) t->SetLocalEulerAngles(Lerp(startEuler, endEuler, p));
  if (engine::Transform* t = scaleIndicator.Get()) t->SetLocalScale(Lerp(startScale, endScale, p));
  if (engine::CanvasGroup* group = canvasGroupAlphaIndication.Get()) {
    group->alpha = Lerp(alphaValues.x, alphaValues.y, p);
  }
  if (engine::Graphic* graphic = colorIndication.Get()) {
    graphic->color = engine::Color{Lerp(startColor.r, endColor.r, p), Lerp(startColor.g, endColor.g, p),
                                   Lerp(startColor.b, endColor.b, p), Lerp(startColor.a, endColor.a, p)};
  }
}

void PropertyDisplayer::Describe(engine::Type<PropertyDisplayer>& type) {
  type.Base<engine::Component>()
      .Field("fullValue", &PropertyDisplayer::fullValue)
      .Field("headerStr", &PropertyDisplayer::headerStr)
      .Field("valueStringForamt", &PropertyDisplayer::valueStringForamt)
      .Field("_trailStr", &PropertyDisplayer::_trailStr)
      .Field("maxInfoText", &PropertyDisplayer::maxInfoText)
      .Field("max", &PropertyDisplayer::max)
      .Field("targetInfoText", &PropertyDisplayer::targetInfoText)
      .Field("target", &PropertyDisplayer::target)
      .Field("currentInfoText", &PropertyDisplayer::currentInfoText)
      .Field("current", &PropertyDisplayer::current);
}

bool PropertyDisplayer::RequireIntFormat(const std::string& valueFormat) {
  // A "D" or "d" anywhere in the format counts, not just at its start.
  return valueFormat.find_first_of("Dd") != std::string::npos;
}

std::string PropertyDisplayer::ValueToStringWithFormatCheck(float value, const std::string& valueFormat) {
  if (valueFormat.empty()) return engine::ToText(value);
  // The cast drops the fraction instead of rounding: 3.9 is shown as 3 and -3.9 as -3.
  if (RequireIntFormat(valueFormat)) return engine::ToText(static_cast<int64_t>(value), valueFormat);
  return engine::ToText(value, valueFormat);
}

// Puts fullValue in place of the first "{0}", so "/{0}" with a full value of 100 becomes a slash
// followed by 100. Later placeholders stay as they are, and a trail without one is returned
// unchanged.
std::string PropertyDisplayer::trailStr() const {
  const size_t at = _trailStr.find("{0}");
  if (at == std::string::npos) return _trailStr;
  std::string text = _trailStr;
  text.replace(at, 3, engine::ToText(fullValue));
  return text;
}

void PropertyDisplayer::FillInfoValue(engine::Text* text, float value) const {
  if (text) text->text = headerStr + ValueToStringWithFormatCheck(value, valueStringForamt) + trailStr();
}

// The text gets the raw value and the bar its share. Target and maximum keep what they showed
// before.
void PropertyDisplayer::Fill(float currentValue) {
  FillInfoValue(currentInfoText.Get(), currentValue);
  ProcessBar::Fill(current.Get(), Share(currentValue));
}

// Each longer overload calls the shorter one first, so a change to the handling of the current
// value reaches all three.
void PropertyDisplayer::Fill(float currentValue, float targetValue) {
  Fill(currentValue);
  FillInfoValue(targetInfoText.Get(), targetValue);
  ProcessBar::Fill(target.Get(), Share(targetValue));
}

void PropertyDisplayer::Fill(float currentValue, float targetValue, float maxValue) {
  Fill(currentValue, targetValue);
  FillInfoValue(maxInfoText.Get(), maxValue);
  ProcessBar::Fill(max.Get(), Share(maxValue));
}

// Only stores the value: texts already written keep the old one until the next Fill. Empty
// references in the list are skipped, as in the list versions of Fill below.
void PropertyDisplayer::SetFullValue(const std::vector<engine::Ref<PropertyDisplayer>>& displayers, float value) {
  for (const auto& one : displayers) {
    if (PropertyDisplayer* displayer = one.Get()) displayer->fullValue = value;
  }
}

void PropertyDisplayer::Fill(const std::vector<engine::Ref<PropertyDisplayer>>& displayers, float currentValue) {
  for (const auto& one : displayers) {
    if (PropertyDisplayer* displayer = one.Get()) displayer->Fill(currentValue);
  }
}

void PropertyDisplayer::Fill(const std::vector<engine::Ref<PropertyDisplayer>>& displayers, float currentValue,
                             float targetValue) {
  for (const auto& one : displayers) {
    if (PropertyDisplayer* displayer = one.Get()) displayer->Fill(currentValue, targetValue);
  }
}

void PropertyDisplayer::Fill(const std::vector<engine::Ref<PropertyDisplayer>>& displayers, float currentValue,
                             float targetValue, float maxValue) {
  for (const auto& one : displayers) {
    if (PropertyDisplayer* displayer = one.Get()) displayer->Fill(currentValue, targetValue, maxValue);
  }
}

}  // namespace game
