/*
 * Drives a gauge from two calls: Init sets the maximum and total and empties it, and FreshInfo
 * takes a new current value. Both store the value and its share in the fields, then let
 * SetPercentSlot redraw text, fill, pole and tint from them. OnFrame separately compares the share
 * with the warning band. Each picture and the label are optional and are skipped when their
 * reference is empty.
 */
#include "game/ui/widgets/image_slot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<ImageSlot> registration("ImageSlot");

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void ImageSlot::Describe(engine::Type<ImageSlot>& type) {
  type.Base<engine::Component>()
      .Field("head", &ImageSlot::head)
      .Field("middle", &ImageSlot::middle)
      .Field("trail", &ImageSlot::trail)
      .Field("integeter", &ImageSlot::integeter)
      .Field("onlyShowTotal", &ImageSlot::onlyShowTotal)
      .Field("text", &ImageSlot::text)
      .Field("strFormat", &ImageSlot::strFormat)
      .Field("maxSlot", &ImageSlot::maxSlot)
      .Field("targetSlot", &ImageSlot::targetSlot)
      .Field("currentSlot", &ImageSlot::currentSlot)
      .Field("currentImage", &ImageSlot::currentImage)
      .Field("targetImage", &ImageSlot::targetImage)
      .Field("colorChangeImage", &ImageSlot::colorChangeImage)
      .Field("normalColor", &ImageSlot::normalColor)
      .Field("warningColor", &ImageSlot::warningColor)
      .Field("currentPercent", &ImageSlot::currentPercent)
      .Field("targetPoleImage", &ImageSlot::targetPoleImage)
      .Field("currentPoleImage", &ImageSlot::currentPoleImage)
      .Field("targetPoleStartLocalPosition", &ImageSlot::targetPoleStartLocalPosition)
      .Field("targetPoleEndLocalPosition", &ImageSlot::targetPoleEndLocalPosition)
      .Field("warningImage", &ImageSlot::warningImage)
      .Field("warningFillValue", &ImageSlot::warningFillValue)
      .Operation("Init", &ImageSlot::Init)
      .Operation("FreshInfo", &ImageSlot::FreshInfo)
      .Operation("SetPercentSlot", &ImageSlot::SetPercentSlot)
      .Operation("ToggleWarning", &ImageSlot::ToggleWarning);
}

// Not clamped, so a value of 60 with a maximum of 50 gives 1.2; callers clamp where they need 0 to
// 1.
float ImageSlot::Share(float value) const { return maxSlot != 0 ? value / maxSlot : 0.0f; }

void ImageSlot::FreshInfo(float currentValue) {
  // The value is kept as given while the share is clamped, so 60 of 50 still reads as 60 in the
  // text beside a full bar.
  currentSlot = currentValue;
  currentPercent = Clamp01(Share(currentValue));
  SetPercentSlot();
}

void ImageSlot::Init(float max, float target) {
  // The maximum and total are taken before drawing, so the text shows the new total at once.
  currentSlot = 0;
  currentPercent = 0;
  maxSlot = max;
  targetSlot = target;
  SetPercentSlot();
  if (engine::Image* bar = targetImage.Get()) bar->SetFillAmount(Share(targetSlot));
  // Comes after SetPercentSlot, which puts the same pole at the empty end; the next FreshInfo
  // moves it to the current share.
  MovePole(Clamp01(Share(targetSlot)));
}

std::string ImageSlot::Number(float value) const {
  // Cuts towards zero before the format is applied: 2.9 becomes 2 and -2.9 becomes -2.
  return engine::ToText(integeter ? std::trunc(value) : value, strFormat);
}

void ImageSlot::MovePole(float fraction) {
  if (engine::Image* pole = currentPoleImage.Get()) {
    // A straight blend between the two ends: from x 0 to x 200, a fraction of 0.25 puts the pole
    // at x 50.
    pole->transform().SetLocalPosition(targetPoleStartLocalPosition +
                                       (targetPoleEndLocalPosition - targetPoleStartLocalPosition) * fraction);
  }
}

void ImageSlot::SetPercentSlot() {
  if (engine::Text* label = text.Get()) {
    label->text =
        onlyShowTotal ? Number(targetSlot) + trail : head + Number(currentSlot) + middle + Number(targetSlot) + trail;
  }
  // Clamped again because currentPercent is a public field and can be set without FreshInfo.
  const float fraction = Clamp01(currentPercent);
  if (engine::Image* bar = currentImage.Get()) bar->SetFillAmount(currentPercent);
  MovePole(fraction);
  if (engine::Image* tinted = colorChangeImage.Get()) {
    tinted->color = {normalColor.r + (warningColor.r - normalColor.r) * fraction,
                     normalColor.g + (warningColor.g - normalColor.g) * fraction,
                     normalColor.b + (warningColor.b - normalColor.b) * fraction,
                     normalColor.a + (warningColor.a - normalColor.a) * fraction};
  }
}

void ImageSlot::OnFrame() {
  // Both ends count as inside, so a band of 0.8 to 1 includes a full gauge. The test runs each
  // frame, so a ToggleWarning call from elsewhere lasts only until the next one.
  ToggleWarning(warningFillValue.x <= currentPercent && currentPercent <= warningFillValue.y);
}

void ImageSlot::ToggleWarning(bool warnFlag) {
  engine::Image* warning = warningImage.Get();
  if (!warning) return;
  const engine::Vec3 wanted(warnFlag ? 1.0f : 0.0f);
  const engine::Vec3 difference = warning->transform().localScale() - wanted;
  // This runs every frame, so the scale is written only when it really changes. The squared length
  // is compared, which makes the tolerance about 0.00001.
  if (glm::dot(difference, difference) < 1e-10f) return;
  warning->transform().SetLocalScale(wanted);
}

}  // namespace game
