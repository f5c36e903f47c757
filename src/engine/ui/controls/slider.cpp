/*
 * Works out a value from where the pointer lies along an area, and shows it through the anchors of
 * the fill and the handle, which are fractions of their parent. In both controls a new value goes
 * through Set, which limits it, stores it, redraws, and raises onValueChanged last, and then only
 * if the value changed, the caller wants notice and OnCreate has run. OnLateFrame redraws as well,
 * because public fields can change without a setter. A slider puts its value under the pointer,
 * while a scrollbar keeps the grabbed point of its handle there.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

static Registration<Slider> sliderRegistration("Slider");
static Registration<Scrollbar> scrollbarRegistration("Scrollbar");
static EnumRegistration<SliderDirection> directions("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                                        {"RightToLeft", SliderDirection::RightToLeft},
                                                                        {"BottomToTop", SliderDirection::BottomToTop},
                                                                        {"TopToBottom", SliderDirection::TopToBottom}});

namespace {

// The result indexes a Vec2: 0 for x, 1 for y.
int AxisOf(SliderDirection direction) {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection direction) {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// Where along `area` (0 to 1 from the start of `direction`) the screen point lies; nothing for a hidden area.
std::optional<float> FractionAlong(const RectTransform& area, SliderDirection direction, Vec2 screen) {
  auto local = ScreenToLocal(area, screen);
  if (!local) return std::nullopt;
  Rect rect = area.rect();
  int axis = AxisOf(direction);
  if (rect.size[axis] <= 0) return std::nullopt;
  // In an area 200 wide starting at -100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when the
  // direction runs right to left. Points beyond the ends count as the ends.
  float t = std::clamp(((*local)[axis] - rect.min[axis]) / rect.size[axis], 0.0f, 1.0f);
  return Reversed(direction) ? 1 - t : t;
}

}  // namespace

// normalizedValue is marked as neither saved nor copied, since it follows from value and the
// range.
void Slider::Describe(Type<Slider>& type) {
  type.Base<Selectable>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Property("value", &Slider::value, &Slider::SetValue)
      .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
      .NotSaved()
      .NotCopied()
      .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::OnCreate() {
  Selectable::OnCreate();
  // Until this is set, Set stores values without raising onValueChanged. The value is then limited
  // again to the range as it stands now, also without an event.
  created_ = true;
  value_ = Clean(value_);
  UpdateVisuals();
}

void Slider::OnLateFrame() {
  Selectable::OnLateFrame();
  UpdateVisuals();
}

float Slider::Clean(float value) const {
  // The range may run backwards, with minValue above maxValue; std::clamp needs its limits in
  // order.
  float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  float clean = std::clamp(value, low, high);
  if (wholeNumbers) clean = static_cast<float>(RoundToInt(clean));
  return clean;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A backward range works: from 10 to 0, a value of 2.5
  // gives -7.5 / -10 = 0.75.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  float t = std::clamp(normalized, 0.0f, 1.0f);
  // The ends give the end values exactly, not min plus a rounded product.
  SetValue(t <= 0 ? minValue : t >= 1 ? maxValue : minValue + (maxValue - minValue) * t);
}

void Slider::Set(float value, bool notify) {
  float clean = Clean(value);
  // Compared after cleaning, so with whole numbers a move from 3 to 3.2 raises nothing.
  bool changed = clean != value_;
  value_ = clean;
  UpdateVisuals();
  // The event comes last, so a listener that reads the slider finds the new value and the moved
  // handle, and one that sets the same value again doesn't start another event.
  if (changed && notify && created_) onValueChanged.Invoke(Value(value_));
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  int axis = AxisOf(direction);
  bool reversed = Reversed(direction);
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 low = fill->anchorMin(), high = fill->anchorMax();
    // At 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed. The other axis
    // keeps its anchors.
    low[axis] = reversed ? 1 - t : 0;
    high[axis] = reversed ? 1 : t;
    // This runs every frame, so anchors are written only when they differ.
    if (fill->anchorMin() != low) fill->SetAnchorMin(low);
    if (fill->anchorMax() != high) fill->SetAnchorMax(high);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 low = handle->anchorMin(), high = handle->anchorMax();
    // Both anchors meet at one point, so the handle keeps its own size along the axis and only its
    // place changes.
    low[axis] = high[axis] = reversed ? 1 - t : t;
    if (handle->anchorMin() != low) handle->SetAnchorMin(low);
    if (handle->anchorMax() != high) handle->SetAnchorMax(high);
  }
}

void Slider::SetFromPointer(const PointerEventData& event) {
  if (!IsInteractable()) return;
  RectTransform* handle = handleRect.Get();
  RectTransform* fill = fillRect.Get();
  // The pointer is measured in the parent of the handle, or else of the fill, because the anchors
  // set in UpdateVisuals are fractions of that same rectangle. The slider's own rectangle serves
  // when neither gives an area.
  auto* area = handle ? ObjectCast<RectTransform>(handle->parent())
               : fill ? ObjectCast<RectTransform>(fill->parent())
                      : nullptr;
  if (!area) area = ObjectCast<RectTransform>(&transform());
  if (!area) return;
  // If the point can't be placed in the area, the value stays as it was.
  if (auto t = FractionAlong(*area, direction, event.position)) SetNormalizedValue(*t);
}

// A press alone already moves the value to the pointer, before any drag.
void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  SetFromPointer(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& event) { SetFromPointer(event); }

void Scrollbar::Describe(Type<Scrollbar>& type) {
  type.Base<Selectable>()
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("size", &Scrollbar::size)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Property("value", &Scrollbar::value, &Scrollbar::SetValue)
      .Operation("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

void Scrollbar::OnCreate() {
  Selectable::OnCreate();
  created_ = true;
  UpdateVisuals();
}

void Scrollbar::OnLateFrame() {
  Selectable::OnLateFrame();
  // ScrollView writes `size` straight into the field, so the handle's length has to be brought up
  // to date here.
  UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
  float clean = std::clamp(value, 0.0f, 1.0f);
  // Five steps leave four gaps: 0.3 becomes 1.2, rounds to 1 and gives 0.25. With 0 or 1 steps the
  // value runs smoothly, and the division by zero that one step would cause is avoided.
  if (numberOfSteps > 1) {
    float steps = static_cast<float>(numberOfSteps - 1);
    clean = static_cast<float>(RoundToInt(clean * steps)) / steps;
  }
  bool changed = clean != value_;
  value_ = clean;
  UpdateVisuals();
  if (changed && notify && created_) onValueChanged.Invoke(Value(value_));
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  float share = std::clamp(size, 0.0f, 1.0f);
  // The value is spread over the part the handle leaves free, so at 1 its far end just touches the
  // end of the area. With size 0.25 and value 0.2 it spans 0.15 to 0.4, or 0.6 to 0.85 when
  // reversed.
  float start = value_ * (1 - share);
  int axis = AxisOf(direction);
  Vec2 low = handle->anchorMin(), high = handle->anchorMax();
  low[axis] = Reversed(direction) ? 1 - start - share : start;
  high[axis] = low[axis] + share;
  if (handle->anchorMin() != low) handle->SetAnchorMin(low);
  if (handle->anchorMax() != high) handle->SetAnchorMax(high);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData&) {}

void Scrollbar::OnBeginDrag(PointerEventData& event) {
  // Cleared first, so a drag that starts off the handle doesn't reuse the last grab and brings the
  // handle's middle to the pointer.
  grabOffset_ = {0, 0};
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  // Grabbed on the handle: it keeps its place under the finger instead of jumping its middle there.
  if (auto local = ScreenToLocal(*handle, event.pressPosition); local && handle->rect().Contains(*local)) {
    grabOffset_ = *local - handle->rect().center();
  }
}

void Scrollbar::OnDrag(PointerEventData& event) {
  if (!IsInteractable()) return;
  RectTransform* handle = handleRect.Get();
  auto* area = handle ? ObjectCast<RectTransform>(handle->parent()) : nullptr;
  if (!area) return;
  auto local = ScreenToLocal(*area, event.position);
  if (!local) return;
  int axis = AxisOf(direction);
  Rect rect = area->rect();
  float share = std::clamp(size, 0.0f, 1.0f);
  float travel = rect.size[axis] * (1 - share);
  // A handle as long as its area has nowhere to go, and dividing by the travel would fail.
  if (travel <= 0) return;
  // From the pointer back to the handle's low end: less the grab offset, then half the handle's
  // length. In an area of 200 starting at 0 with size 0.25, the travel is 150; a pointer at 100
  // with no grab offset puts the low end at 75, which gives 0.5.
  float handleStart = (*local)[axis] - grabOffset_[axis] - rect.size[axis] * share * 0.5f - rect.min[axis];
  float t = std::clamp(handleStart / travel, 0.0f, 1.0f);
  SetValue(Reversed(direction) ? 1 - t : t);
}

}  // namespace engine
