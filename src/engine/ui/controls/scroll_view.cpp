/*
 * Turns pointer, wheel and scrollbar input into the content's anchored position. The drag and
 * wheel handlers move the content at once; OnLateFrame then runs the spring or the inertia,
 * measures the speed of a drag, updates the scrollbars and raises onValueChanged, in that order.
 * CalculateOffset compares the content's rectangle with the view's, and the drag, wheel and frame
 * code use it to find how far a move goes past an edge. velocity_ carries the speed of a drag over
 * into the coasting after it, and previousPosition_ must hold last frame's place for that speed to
 * come out right.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_system.h"

namespace engine {

static Registration<ScrollView> registration("ScrollView");
static EnumRegistration<MovementType> movementTypes("MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                                     {"Elastic", MovementType::Elastic},
                                                                     {"Clamped", MovementType::Clamped}});

namespace {

// How far content pulled `over` past its edge shows: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
  // The result has the sign of `over` and stays below viewSize however far the pull goes. In a
  // view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5. An empty view returns 0
  // before the division.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` to `target` taking about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps an elasticity of 0 from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // The polynomial stands in for e^x, so `decay` stays between 0 and 1 even in a long frame. With
  // smoothTime 0.1 and dt 0.02, x is 0.4 and the polynomial 1.492, very close to e^0.4.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = dt > 0 ? (result - target) / dt : 0;
  }
  return result;
}

}  // namespace

// normalizedPosition is worked out from where the content lies, so it is marked as neither saved
// nor copied; the content's own position is the state.
void ScrollView::Describe(Type<ScrollView>& type) {
  type.Base<Component>()
      .Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movementType", &ScrollView::movementType)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollView::verticalScrollbar)
      .Field("onValueChanged", &ScrollView::onValueChanged)
      .Property("normalizedPosition", &ScrollView::normalizedPosition, &ScrollView::SetNormalizedPosition)
      .NotSaved()
      .NotCopied()
      .Operation("StopMovement", &ScrollView::StopMovement)
      .Operation("SetHorizontalNormalizedPosition", &ScrollView::SetHorizontalNormalizedPosition)
      .Operation("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
}

void ScrollView::OnCreate() {
  UiSystem::Of(world());
  BindScrollbars();
  // Without this, a drag in the very first frame would measure its speed from (0, 0) instead of
  // from where the content stands.
  if (RectTransform* c = content.Get()) previousPosition_ = c->anchoredPosition();
}

// Runs at creation and again each late frame, so a scrollbar assigned later is still picked up. A
// listener id of 0 means not bound yet, which keeps repeated calls from adding a second listener.
void ScrollView::BindScrollbars() {
  // A scrollbar that is dragged scrolls the view.
  if (Scrollbar* bar = horizontalScrollbar.Get(); bar && horizontalListener_ == 0) {
    horizontalListener_ = bar->onValueChanged.AddListener([this](const Value& value) {
      // UpdateScrollbars raises settingScrollbars_ while it writes to the bars, so the view's own
      // update can't come back here as if the user had dragged the bar.
      if (!settingScrollbars_ && std::holds_alternative<float>(value))
        SetHorizontalNormalizedPosition(std::get<float>(value));
    });
  }
  if (Scrollbar* bar = verticalScrollbar.Get(); bar && verticalListener_ == 0) {
    verticalListener_ = bar->onValueChanged.AddListener([this](const Value& value) {
      if (!settingScrollbars_ && std::holds_alternative<float>(value))
        SetVerticalNormalizedPosition(std::get<float>(value));
    });
  }
}

// A drag cut short by disabling may get no end event here, so the flag and the speed are dropped;
// otherwise the content could follow the pointer or coast once enabled again.
void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

// The listeners hold `this`, so they must leave the scrollbars before the view goes.
void ScrollView::OnDestroy() {
  if (Scrollbar* bar = horizontalScrollbar.Get(); bar && horizontalListener_)
    bar->onValueChanged.RemoveListener(horizontalListener_);
  if (Scrollbar* bar = verticalScrollbar.Get(); bar && verticalListener_)
    bar->onValueChanged.RemoveListener(verticalListener_);
  horizontalListener_ = verticalListener_ = 0;
}

RectTransform* ScrollView::View() const {
  if (RectTransform* view = viewport.Get()) return view;
  return ObjectCast<RectTransform>(&transform());
}

Rect ScrollView::ViewBounds() const {
  RectTransform* view = View();
  return view ? view->rect() : Rect{};
}

// Measures the content's four corners in the view's space and takes the box around them, so scaled
// or rotated content is covered too. Without content or a view the rectangle is empty.
Rect ScrollView::ContentBounds() const {
  RectTransform* c = content.Get();
  RectTransform* view = View();
  if (!c || !view) return {};
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (Vec3 corner : c->GetWorldCorners()) {
    Vec2 local(view->InverseTransformPoint(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  return {low, high - low};
}

// How far the content must move, after moving by `delta`, to come back inside its edges (0 where it is inside).
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset(0, 0);
  // Zero on both axes means no edges: neither the spring nor the clamp ever acts.
  if (movementType == MovementType::Unrestricted) return offset;
  Rect bounds = ContentBounds();
  Rect view = ViewBounds();
  RectTransform* c = content.Get();
  Vec2 pivot = c ? c->pivot() : Vec2(0.5f, 0.5f);
  bool axes[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    float low = bounds.min[axis] + delta[axis];
    float high = bounds.max()[axis] + delta[axis];
    // Content smaller than the view counts as the view's size, placed by its pivot.
    float excess = view.size[axis] - bounds.size[axis];
    // With a view from 0 to 100, content 40 wide and a pivot of 0.5, the excess of 60 adds 30 on
    // each side, so the content rests in the middle. A pivot of 0 rests it at the low edge, a
    // pivot of 1 at the high edge.
    if (excess > 0) {
      low -= excess * pivot[axis];
      high += excess * (1 - pivot[axis]);
    }
    // A gap at the low edge gives a negative offset, one at the high edge a positive offset. The
    // widened extent is at least as long as the view, so both gaps can't be open at once.
    if (low > view.min[axis]) {
      offset[axis] = view.min[axis] - low;
    } else if (high < view.max()[axis]) {
      offset[axis] = view.max()[axis] - high;
    }
  }
  return offset;
}

// An axis that is switched off keeps its present coordinate, whatever the caller asks for. An
// unchanged position is not written again.
void ScrollView::SetContentPosition(Vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) c->SetAnchoredPosition(position);
}

// OnDrag builds the position from contentStart_ and OnLateFrame measures speed from
// previousPosition_. Both move along with the content; otherwise the next drag event would undo
// the shift, or the shift would count as a burst of speed.
void ScrollView::ShiftContent(Vec2 offset) {
  RectTransform* c = content.Get();
  if (!c) return;
  c->SetAnchoredPosition(c->anchoredPosition() + offset);
  contentStart_ += offset;
  previousPosition_ += offset;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollView::OnBeginDrag(PointerEventData& event) {
  RectTransform* view = View();
  RectTransform* c = content.Get();
  if (!view || !c || !isActiveAndEnabled()) return;
  // From where the finger went down, so the content stays under the finger from the first pixel of the drag.
  auto local = ScreenToLocal(*view, event.pressPosition);
  // With dragging_ still false, the OnDrag calls that follow do nothing.
  if (!local) return;
  pointerStart_ = *local;
  contentStart_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& event) {
  if (!dragging_) return;
  RectTransform* view = View();
  RectTransform* c = content.Get();
  if (!view || !c) return;
  auto local = ScreenToLocal(*view, event.position);
  if (!local) return;
  // Counted from the start of the drag rather than from the last event, so rubber-band damping and
  // rounding don't pile up from one event to the next.
  Vec2 position = contentStart_ + (*local - pointerStart_);
  // The bounds are measured where the content is now, so CalculateOffset needs the step from
  // there, not the position itself.
  Vec2 offset = CalculateOffset(position - c->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect bounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has already brought the position back to the edge; taking off its damped part
      // lets some of the pull show. Pulled 100 past the edge of a 100 view, the offset is -100 and
      // the content ends about 35.5 past it.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], bounds.size[axis]);
    }
  }
  SetContentPosition(position);
}

// velocity_ is left as it is: from the next late frame on it drives the coasting, or the spring if
// the content lies past an edge.
void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEventData& event) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vec2 delta = event.scrollDelta;
  // A wheel scrolls the one axis there is.
  if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
  if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
  // A positive wheel y lowers the content, which brings its upper part into view.
  delta.y = -delta.y;
  Vec2 position = c->anchoredPosition() + delta * scrollSensitivity;
  // Only clamped content is corrected here. Elastic content may pass its edge, and OnLateFrame
  // springs it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
  SetContentPosition(position);
}

void ScrollView::OnLateFrame() {
  RectTransform* c = content.Get();
  if (!c) return;
  BindScrollbars();
  float dt = static_cast<float>(world().time().unscaledDeltaTime());
  Vec2 offset = CalculateOffset({0, 0});
  // A drag owns the position, so the spring and the inertia wait for it to end. Content at rest
  // inside its edges skips the work.
  if (!dragging_ && dt > 0 && (offset != Vec2(0, 0) || velocity_ != Vec2(0, 0))) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Each axis is handled by itself: one may spring back while the other still coasts.
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        float target = position[axis] + offset[axis];
        position[axis] = SmoothDamp(position[axis], target, speed, elasticity, dt);
        // Settled within a fraction of a unit: it lands on the edge itself rather than creeping on for ever.
        if (std::abs(speed) < 1) {
          speed = 0;
          if (std::abs(target - position[axis]) < 0.5f) position[axis] = target;
        }
        velocity_[axis] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowing independent of the frame rate. At 0.135, a
        // speed of 1000 falls to about 367 after half a second, however many frames that takes.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      Vec2 back = CalculateOffset(position - c->anchoredPosition());
      position += back;
    }
    SetContentPosition(position);
  }
  // The speed moves a share of dt * 10 towards the latest measurement, a sixth at 60 frames a
  // second, so one uneven frame hardly alters the release. A finger held still before letting go
  // brings the speed down towards zero.
  if (dragging_ && inertia && dt > 0) {
    Vec2 moved = (c->anchoredPosition() - previousPosition_) / dt;
    velocity_ = velocity_ + (moved - velocity_) * std::min(1.0f, dt * 10);
  }
  // Must come after the speed is measured, which needs last frame's position.
  previousPosition_ = c->anchoredPosition();
  UpdateScrollbars();
  // Compared once a frame after all movement, so several moves within a frame raise at most one
  // event.
  Vec2 normalized = normalizedPosition();
  if (normalized != lastNormalized_) {
    bool first = lastNormalized_.x < 0;
    lastNormalized_ = normalized;
    if (!first) onValueChanged.Invoke(Value(normalized));
  }
}

// With a view from 0 to 100 and content 300 wide starting at -50, the room is 200 and the result
// 50 / 200 = 0.25. Content pulled past an edge gives values below 0 or above 1.
Vec2 ScrollView::normalizedPosition() const {
  Rect bounds = ContentBounds();
  Rect view = ViewBounds();
  Vec2 result(0, 0);
  for (int axis = 0; axis < 2; ++axis) {
    float room = bounds.size[axis] - view.size[axis];
    // Content that fits has no room to scroll and would divide by zero or by a negative number, so
    // the result is just one end or the other.
    if (room <= 0) {
      result[axis] = view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
      continue;
    }
    result[axis] = (view.min[axis] - bounds.min[axis]) / room;
  }
  return result;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetHorizontalNormalizedPosition(position.x);
  SetVerticalNormalizedPosition(position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  Rect bounds = ContentBounds();
  Rect view = ViewBounds();
  float room = bounds.size.x - view.size.x;
  // The inverse of normalizedPosition: for 0.25 with a room of 200 and a view starting at 0, the
  // content's low edge belongs at -50. The value is not limited to 0 to 1.
  float wantedMin = view.min.x - value * room;
  Vec2 position = c->anchoredPosition();
  position.x += wantedMin - bounds.min.x;
  bool keep = horizontal;
  // SetContentPosition ignores an axis that is switched off, so it is switched on for this one
  // call: code and scrollbars can still place an axis that can't be dragged.
  horizontal = true;
  SetContentPosition(position);
  horizontal = keep;
  // Left-over speed would carry the content away from the place just set.
  velocity_.x = 0;
}

// Works like the horizontal setter, with 0 at the bottom of the content and 1 at its top.
void ScrollView::SetVerticalNormalizedPosition(float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  Rect bounds = ContentBounds();
  Rect view = ViewBounds();
  float room = bounds.size.y - view.size.y;
  float wantedMin = view.min.y - value * room;
  Vec2 position = c->anchoredPosition();
  position.y += wantedMin - bounds.min.y;
  bool keep = vertical;
  vertical = true;
  SetContentPosition(position);
  vertical = keep;
  velocity_.y = 0;
}

void ScrollView::UpdateScrollbars() {
  Rect bounds = ContentBounds();
  Rect view = ViewBounds();
  Vec2 normalized = normalizedPosition();
  settingScrollbars_ = true;
  if (Scrollbar* bar = horizontalScrollbar.Get()) {
    // The handle's length shows the share of the content in view: a view of 200 over content of
    // 800 gives 0.25. Empty content gives a full-length handle.
    bar->size = bounds.size.x > 0 ? std::clamp(view.size.x / bounds.size.x, 0.0f, 1.0f) : 1;
    bar->SetValueWithoutNotify(normalized.x);
  }
  if (Scrollbar* bar = verticalScrollbar.Get()) {
    bar->size = bounds.size.y > 0 ? std::clamp(view.size.y / bounds.size.y, 0.0f, 1.0f) : 1;
    bar->SetValueWithoutNotify(normalized.y);
  }
  settingScrollbars_ = false;
}

}  // namespace engine
