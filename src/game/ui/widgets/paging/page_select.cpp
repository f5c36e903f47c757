/*
 * Pages a panel by dragging or by calls. PageSelect holds the page index and count and raises the
 * change event; PageSelectDragerTypes adds a scroll value, where page n rests at n times
 * pageOffset; SelectType1 ties that value to the panel's anchored position through Getter and
 * Setter. OnDrag records the starting state, OnFrame turns the pointer's offset into page and
 * value, and OnEndDrag may add a quick swipe step. With no drag under way, OnFrame eases the value
 * to the current page. Values are relative to the position Init recorded.
 */
#include "game/ui/widgets/paging/page_select.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

using Axis = PageSelectDragerTypes::Axis;

engine::Registration<PageSelect> pageSelectRegistration("PageSelect");
engine::Registration<PageSelectDragerTypes> dragerRegistration("PageSelectDragerTypes");
engine::Registration<SelectType1> selectType1Registration("SelectType1");
engine::EnumRegistration<Axis> axes("Axis", {{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});

// The enum can hold a number that names no axis, and the callers use it to index a vector, so it
// is checked first.
bool ValidAxis(Axis axis) {
  if (axis == Axis::X || axis == Axis::Y || axis == Axis::Z) return true;
  engine::LogError("Error Axis :{}", static_cast<int>(axis));
  return false;
}

}  // namespace

// --- PageSelect ---

void PageSelect::Describe(engine::Type<PageSelect>& type) {
  // PageStep, SetAndClampNowPageIndex and SetMaxPage are overloaded, so a signature is spelled out
  // to select each one that is registered.
  type.Base<engine::Component>()
      .Field("pageChangeEvent", &PageSelect::pageChangeEvent)
      .Field("pageEndDragEvnet", &PageSelect::pageEndDragEvnet)
      .Field("elementsCountPerPage", &PageSelect::elementsCountPerPage)
      .Property("nowPage", &PageSelect::nowPage, &PageSelect::SetNowPage)
      .Property("maxPage", &PageSelect::maxPage, &PageSelect::SetMaxPageCount)
      .Property("lastChangeDirection", &PageSelect::lastChangeDirection, &PageSelect::SetLastChangeDirection)
      .Field("loop", &PageSelect::loop)
      .Operation<void(int)>("PageStep", &PageSelect::PageStep)
      .Operation<void(int)>("SetAndClampNowPageIndex", &PageSelect::SetAndClampNowPageIndex)
      .Operation<void(int)>("SetMaxPage", &PageSelect::SetMaxPage)
      .Operation<void(int, int)>("SetMaxPage", &PageSelect::SetMaxPage)
      .Operation("GetElementPageIndex", &PageSelect::GetElementPageIndex)
      .Operation("IsFirstPage", &PageSelect::IsFirstPage)
      .Operation("IsLastPage", &PageSelect::IsLastPage)
      .Operation("IsPrePageActionAble", &PageSelect::IsPrePageActionAble)
      .Operation("IsNextPageActionAble", &PageSelect::IsNextPageActionAble)
      .Operation("FixToPagePosition", &PageSelect::FixToPagePosition);
}

void PageSelect::SetNowPage(int value) {
  // Setting the same page again raises no event. The value is stored as it comes;
  // SetAndClampNowPageIndex is what brings an index into range.
  if (value == nowPage_) return;
  const int old = nowPage_;
  nowPage_ = value;
  // A step from the first page to the last is a step back round the end.
  lastChangeDirection_ = value < old || (old == 0 && value == maxPage_ - 1) ? -1 : 1;
  // Raised last, so listeners already read the new page and direction.
  TriggerPageChangeEvent();
}

void PageSelect::SetMaxPageCount(int value) {
  if (value == maxPage_) return;
  maxPage_ = value < 2 ? 1 : value;
  // The new count must be stored first, as the clamp reads it. Going from 10 pages to 3 while on
  // page 7 moves to page 2, or to page 1 when looping, and raises the change event.
  SetAndClampNowPageIndex(nowPage_);
}

void PageSelect::SetMaxPage(int totalCount, int countPerPage) {
  // Stored first, because the other overload divides by it.
  elementsCountPerPage = countPerPage;
  SetMaxPage(totalCount);
}

void PageSelect::SetMaxPage(int totalCount) {
  const int64_t perPage = elementsCountPerPage;
  // Rounds up: with 10 per page, 21 elements give 20 / 10 + 1 = 3 pages and 20 give 19 / 10 + 1 =
  // 2. The 64-bit type keeps the subtraction from overflowing, and the clamp below leaves at least
  // one page for an empty list.
  const int64_t count = perPage == 0 ? 1 : (static_cast<int64_t>(totalCount) - 1) / perPage + 1;
  const int pages = static_cast<int>(std::clamp<int64_t>(count, 1, INT32_MAX));
  if (pages == maxPage_) return;
  maxPage_ = pages;
  SetAndClampNowPageIndex(nowPage_);
}

int PageSelect::GetElementPageIndex(int elementIndex) const {
  return elementsCountPerPage == 0 ? 0 : elementIndex / elementsCountPerPage;
}

void PageSelect::PageStep(int step) { SetAndClampNowPageIndex(nowPage_ + step); }

void PageSelect::PageStep(int step, bool withoutTween) { SetAndClampNowPageIndex(nowPage_ + step, withoutTween); }

void PageSelect::SetAndClampNowPageIndex(int pageIndex) { SetAndClampNowPageIndex(pageIndex, false); }

void PageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
  if (loop) {
    // Round the ends as often as it takes: 7 of 5 pages is page 2, -1 is page 4.
    if (maxPage_ > 0) pageIndex = (pageIndex % maxPage_ + maxPage_) % maxPage_;
  } else {
    // The inner max keeps the upper bound from falling below 0, since std::clamp requires ordered
    // bounds.
    pageIndex = std::clamp(pageIndex, 0, std::max(maxPage_ - 1, 0));
  }
  SetNowPage(pageIndex);
  // Runs even when the page did not change, so it also ends an easing move under way. Without it a
  // dragged pager glides to the page in OnFrame.
  if (withoutTween) FixToPagePosition();
}

void PageSelect::TriggerPageChangeEvent() { pageChangeEvent.Invoke(); }

// Passes the last direction, -1 or 1, to the listeners.
void PageSelect::TriggerPageEndDragEvent() { pageEndDragEvnet.Invoke(engine::Value(lastChangeDirection_)); }

// --- PageSelectDragerTypes ---

void PageSelectDragerTypes::Describe(engine::Type<PageSelectDragerTypes>& type) {
  type.Base<PageSelect>()
      .Field("dragable", &PageSelectDragerTypes::dragable)
      .Field("draging", &PageSelectDragerTypes::draging)
      .Field("moveScale", &PageSelectDragerTypes::moveScale)
      .Field("moveSpeed", &PageSelectDragerTypes::moveSpeed)
      .Field("pageOffset", &PageSelectDragerTypes::pageOffset)
      .Field("clampeValueLimit", &PageSelectDragerTypes::clampeValueLimit)
      .Field("content", &PageSelectDragerTypes::content)
      .Field("valueAxis", &PageSelectDragerTypes::valueAxis)
      .Field("pointerAxis", &PageSelectDragerTypes::pointerAxis)
      .Field("oldPage", &PageSelectDragerTypes::oldPage)
      .Field("inited", &PageSelectDragerTypes::inited)
      .Field("initOffset", &PageSelectDragerTypes::initOffset)
      .Field("oldValue", &PageSelectDragerTypes::oldValue)
      .Field("moveOffset", &PageSelectDragerTypes::moveOffset)
      .Field("moveOffsetPageDirection", &PageSelectDragerTypes::moveOffsetPageDirection)
      .Field("moveOffsetValueDirection", &PageSelectDragerTypes::moveOffsetValueDirection)
      .Field("quickPageStepDuration", &PageSelectDragerTypes::quickPageStepDuration)
      .Field("quickPageStepMinOffset", &PageSelectDragerTypes::quickPageStepMinOffset)
      .Field("nowPointDownTime", &PageSelectDragerTypes::nowPointDownTime)
      .Operation("nowValue", &PageSelectDragerTypes::nowValue)
      .Operation("SetNowValue", &PageSelectDragerTypes::SetNowValue)
      .Operation("Init", &PageSelectDragerTypes::Init)
      .Operation("PageValue", &PageSelectDragerTypes::PageValue)
      .Operation("NowPageValue", &PageSelectDragerTypes::NowPageValue)
      .Operation("GetPageOffset", &PageSelectDragerTypes::GetPageOffset);
}

float PageSelectDragerTypes::GetValue(engine::Vec3 vector, Axis axis) {
  if (!ValidAxis(axis)) return 0;
  return vector[static_cast<int>(axis)];
}

void PageSelectDragerTypes::SetValue(engine::Vec3& vector, Axis axis, float value) {
  if (ValidAxis(axis)) vector[static_cast<int>(axis)] = value;
}

void PageSelectDragerTypes::OnStart() { Init(); }

void PageSelectDragerTypes::Init() {
  if (inited) return;
  // Set before SetNowValue, which calls Init itself and would otherwise recurse without end.
  inited = true;
  // Wherever the content stands now becomes value 0. If it starts at 40, a value of -1280 is later
  // written as -1240.
  initOffset = Getter();
  SetNowValue(0);
}

float PageSelectDragerTypes::nowValue() {
  Init();
  return nowValue_;
}

void PageSelectDragerTypes::SetNowValue(float value) {
  // nowValue and this method both make sure of Init, so they can be used before OnStart has run.
  Init();
  if (clampeValueLimit) {
    const float last = pageOffset * static_cast<float>(maxPage() - 1);
    // pageOffset may be negative, so the bounds are sorted: 5 pages at -1280 give a last value of
    // -5120 and a range from -5120 to 0.
    value = std::clamp(value, std::min(0.0f, last), std::max(0.0f, last));
  }
  nowValue_ = value;
  Setter(value + initOffset);
}

int PageSelectDragerTypes::GetPageOffset(float value) const {
  // Pages without a distance between them are all at offset 0.
  if (pageOffset == 0) return 0;
  // Rounding changes the page about half way: at -1280 per page, a value of -600 is 0.47 and gives
  // 0, while -700 is 0.55 and gives 1.
  return engine::RoundToInt(value / pageOffset);
}

float PageSelectDragerTypes::GetNearstTargetValue(float current, float target) {
  (void)current;
  return target;
}

engine::Transform& PageSelectDragerTypes::pointerTransform() {
  if (engine::Transform* made = pointerTransform_.Get()) return *made;
  // A child of the pager, made on first use. Placing it at the pointer in world space and reading
  // its local position gives the pointer in the pager's own units, so a scaled pager still
  // measures drags correctly.
  engine::Transform& proxy = world().CreateObject("pointerTransform", &transform())->transform();
  proxy.SetLocalPosition(engine::Vec3(0));
  proxy.SetLocalRotation(engine::Quat(1, 0, 0, 0));
  proxy.SetLocalScale(engine::Vec3(1));
  pointerTransform_ = &proxy;
  return proxy;
}

engine::Canvas* PageSelectDragerTypes::rootCanvas() {
  // Kept once found; while there is no canvas, each call looks again.
  if (!rootCanvas_) {
    engine::Canvas* canvas = sceneObject().GetComponentInParent<engine::Canvas>();
    rootCanvas_ = canvas ? canvas->rootCanvas() : nullptr;
  }
  return rootCanvas_.Get();
}

engine::Vec3 PageSelectDragerTypes::GetRectTransformPosition(const engine::PointerEventData* eventData) {
  engine::Transform& proxy = pointerTransform();
  if (eventData) {
    pointerScreenPosition = engine::Vec3(eventData->position, 0);
  } else {
    const engine::Pointer& pointer = engine::Pointer::Of(world());
    // With neither an event nor a touch, the proxy stays where it was last put.
    if (pointer.touchCount() == 0) return proxy.position();
    pointerScreenPosition = engine::Vec3(pointer.fingers().front().position, 0);
  }
  // Every canvas of this engine, camera-space ones too, lies in screen pixels, so the world point is the screen
  // point at the pager's depth.
  pointerWorldPosition = engine::Vec3(pointerScreenPosition.x, pointerScreenPosition.y, transform().position().z);
  proxy.SetPosition(pointerWorldPosition);
  return proxy.position();
}

float PageSelectDragerTypes::GetMoveOffset() {
  // Measured from where the drag began, not from the previous frame, so it is the whole distance
  // so far.
  return GetValue((pointerTransform().localPosition() - oldPointerLocalPosition) * moveScale, pointerAxis);
}

void PageSelectDragerTypes::OnDrag(engine::PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !dragable) return;
  GetRectTransformPosition(&eventData);
  // Later events of the same drag only move the proxy; the starting state below is recorded once.
  if (draging || !eventData.dragging) return;
  // Takes the value as it stands, not the page's resting value, so content caught in mid-glide
  // does not jump.
  oldValue = nowValue();
  nowPointDownTime = 0;
  oldPage = nowPage();
  oldPointerLocalPosition = pointerTransform().localPosition();
  draging = true;
}

void PageSelectDragerTypes::OnEndDrag(engine::PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !dragable) return;
  GetRectTransformPosition(&eventData);
  draging = false;
  moveOffset = GetMoveOffset();
  // A quick swipe: the drag was too short to change the page by distance, but it was brief and
  // passed the minimum offset. The time is the sum OnFrame gathered since the drag began.
  if (nowPage() == oldPage && nowPointDownTime < quickPageStepDuration &&
      std::abs(moveOffset) >= quickPageStepMinOffset) {
    // The sign of the product picks the way: an offset of -60 with pageOffset -1280 and direction
    // 1 is positive, so the pager goes to the next page.
    SetAndClampNowPageIndex(nowPage() +
                            (moveOffset * pageOffset * static_cast<float>(moveOffsetPageDirection) > 0 ? 1 : -1));
  }
  moveOffset = 0;
  oldValue = pageOffset * static_cast<float>(nowPage());
  // Raised only when the drag led to another page, by distance or by swipe.
  if (nowPage() != oldPage) TriggerPageEndDragEvent();
}

void PageSelectDragerTypes::OnFrame() {
  // Unscaled time keeps the pager moving when game time is slowed or stopped.
  const float dt = world().time().unscaledDeltaTime();
  if (draging) {
    nowPointDownTime += dt;
    moveOffset = GetMoveOffset();
    // Counted from oldPage, because the offset covers the whole drag; adding it to the current
    // page would step again every frame. From page 2, an offset of -700 at -1280 per page and
    // direction 1 gives page 3.
    SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
    SetNowValue(oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection));
    inMoving_ = true;
    return;
  }
  const float current = nowValue();
  const float target = GetNearstTargetValue(current, pageOffset * static_cast<float>(nowPage()));
  if (current == target) return;
  // Moving by a fraction of the rest would only creep closer, so the last 0.1 is closed in one
  // step; the equality test above then ends the movement.
  if (std::abs(current - target) > 0.1f) {
    // With moveSpeed 10 and a frame of 0.02 seconds, a fifth of the way is covered: from 0 towards
    // -1280 goes to -256. The cap at 1 stops a long frame from overshooting.
    SetNowValue(current + (target - current) * std::clamp(moveSpeed * dt, 0.0f, 1.0f));
    inMoving_ = true;
  } else {
    SetNowValue(target);
    inMoving_ = false;
  }
}

void PageSelectDragerTypes::FixToPagePosition() { SetNowValue(pageOffset * static_cast<float>(nowPage())); }

// --- SelectType1 ---

void SelectType1::Describe(engine::Type<SelectType1>& type) { type.Base<PageSelectDragerTypes>(); }

float SelectType1::Getter() {
  engine::RectTransform* panel = content.Get();
  // Without a panel the start offset is 0 and Setter does nothing, so paging still works on the
  // value alone.
  return panel ? GetValue(panel->anchoredPosition3D(), valueAxis) : 0.0f;
}

void SelectType1::Setter(float value) {
  engine::RectTransform* panel = content.Get();
  if (!panel) return;
  // The whole position is read first, so that the other two axes keep their values.
  engine::Vec3 position = panel->anchoredPosition3D();
  SetValue(position, valueAxis, value);
  panel->SetAnchoredPosition3D(position);
}

}  // namespace game
