/*
 * Turns dragging, waiting and scrolling on a scroll view into page changes, position markers,
 * handle movement and requests for more content. The pager owns the page index and page count: a
 * drag or a step changes the index, and the frame update then glides the content to that page. The
 * page points read both numbers from the pager and build one marker per page, and the point area
 * slides that row so the current marker stays visible. The idle timer drives the pager, a scroll
 * view or both while nothing touches the screen. The pull detector works from the content's
 * position range, and its static size helpers set the content's length. The pager's frame update
 * does nothing until its initialisation has recorded the starting offset.
 */
#include "game/promotion/views/lists/scroll_adjusters.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/input/pointer.h"
#include "engine/reflect/type.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/promotion/views/lists/list_layout_math.h"
#include "game/promotion/views/lists/promot_scroll_list.h"

namespace game {
namespace {

engine::Registration<PromotScrollListPageSelect> pagerRegistration("PromotScrollListPageSelect");
engine::Registration<PromotScrollListPagePoint> pointsRegistration("PromotScrollListPagePoint");
engine::Registration<EmptyTouchAutoActionDeal> autoRegistration("EmptyTouchAutoActionDeal");
engine::Registration<ScrollRectAdjust> pullRegistration("ScrollRectAdjust");
engine::Registration<PromotScrollListPagePointArea> areaRegistration("PromotScrollListPagePointArea");
engine::Registration<ScrollbarAdjust> barRegistration("ScrollbarAdjust");
engine::EnumRegistration<ScrollAxis> axes("ScrollAxis",
                                          {{"Horizontal", ScrollAxis::Horizontal}, {"Vertical", ScrollAxis::Vertical}});
// The registered name differs from the C++ type: the nested LoopType is known to reflection as
// EmptyTouchLoopType.
engine::EnumRegistration<EmptyTouchAutoActionDeal::LoopType> loops(
    "EmptyTouchLoopType",
    {{"Restart", EmptyTouchAutoActionDeal::LoopType::Restart}, {"Yoyo", EmptyTouchAutoActionDeal::LoopType::Yoyo}});

// Feeds the time shown in this file's error messages. Without a current world it gives 0, so
// logging still works.
float RealTime() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->time().realtimeSinceStartup() : 0;
}

// The scroll axis of a view that scrolls one way; nothing for both or neither.
std::optional<int> OneAxis(const engine::ScrollView& view) {
  if (view.horizontal && !view.vertical) return 0;
  if (view.vertical && !view.horizontal) return 1;
  return std::nullopt;
}

// A critically damped approach of `current` to `target`, with `velocity` as its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of exp(-x) that needs no call to exp. At x = 1 it gives 1 / 2.715,
  // about 0.368, which matches the exact value to three digits.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    // Because result is set to the target first, the quotient is 0, so the stored velocity ends at
    // rest and the next glide does not inherit speed from this one.
    result = target;
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
  }
  return result;
}

}  // namespace

// --- Pager ---

void PromotScrollListPageSelect::Describe(engine::Type<PromotScrollListPageSelect>& type) {
  // PageStep and SetAndClampNowPageIndex are overloaded, so the casts select the versions that
  // take a single int; without them the member pointers would be ambiguous.
  type.Base<engine::Component>()
      .Field("pageChangeEvent", &PromotScrollListPageSelect::pageChangeEvent)
      .Field("scrollList", &PromotScrollListPageSelect::scrollList)
      .Field("scrollRect", &PromotScrollListPageSelect::_scrollRect)
      .Field("pageElementCount", &PromotScrollListPageSelect::pageElementCount)
      .Field("_nowPage", &PromotScrollListPageSelect::_nowPage)
      .Field("_maxPage", &PromotScrollListPageSelect::_maxPage)  // kept as set for a scroll view without a list
      .Field("pageOffset", &PromotScrollListPageSelect::pageOffset)
      .Field("forceLinerMoveTime", &PromotScrollListPageSelect::forceLinerMoveTime)
      .Field("smoothTime", &PromotScrollListPageSelect::smoothTime)
      .Field("moveOffsetPageDirection", &PromotScrollListPageSelect::moveOffsetPageDirection)
      .Field("moveOffsetValueDirection", &PromotScrollListPageSelect::moveOffsetValueDirection)
      .Field("quickPageStepDuration", &PromotScrollListPageSelect::quickPageStepDuration)
      .Field("quickPageStepMinOffset", &PromotScrollListPageSelect::quickPageStepMinOffset)
      .Operation("PageStep",
                 static_cast<void (PromotScrollListPageSelect::*)(int)>(&PromotScrollListPageSelect::PageStep))
      .Operation("SetAndClampNowPageIndex", static_cast<void (PromotScrollListPageSelect::*)(int)>(
                                                &PromotScrollListPageSelect::SetAndClampNowPageIndex))
      .Operation("FixToPagePosition", &PromotScrollListPageSelect::FixToPagePosition)
      .Operation("nowPage", &PromotScrollListPageSelect::nowPage)
      .Operation("maxPage", &PromotScrollListPageSelect::maxPage);
}

// Resolves the view on every call: the list's own view wins and is copied into _scrollRect, which
// otherwise keeps the value it was configured with. A list that gets its view late is therefore
// picked up without a new Init.
engine::ScrollView* PromotScrollListPageSelect::scrollRect() {
  if (PromotScrollList* list = scrollList.Get(); list && list->scrollRect && list->scrollRect != _scrollRect) {
    _scrollRect = list->scrollRect;
  }
  return _scrollRect.Get();
}

// Reads the content's raw anchored position on the scroll axis, with initOffset still included. It
// also returns 0 when the view or content is missing or the axis is ambiguous, so a caller cannot
// tell that from a content that really stands at 0.
float PromotScrollListPageSelect::Getter() {
  engine::ScrollView* view = scrollRect();
  if (!view || !view->content) return 0;
  std::optional<int> axis = OneAxis(*view);
  if (!axis) {
    engine::LogError("{}->  Error Scroll Direction Config! ->{}", view->sceneObject().name(), RealTime());
    return 0;
  }
  engine::Vec2 at = view->content->anchoredPosition();
  return *axis == 0 ? at.x : at.y;
}

// Writes the raw position on the scroll axis, leaves the other axis as it was and forces z to 0.
// With no view, no content or no single axis nothing moves.
void PromotScrollListPageSelect::Setter(float value) {
  engine::ScrollView* view = scrollRect();
  if (!view || !view->content) return;
  std::optional<int> axis = OneAxis(*view);
  if (!axis) {
    engine::LogError("{}->  Error Scroll Direction Config! ->{}", view->sceneObject().name(), RealTime());
    return;
  }
  engine::Vec3 at = view->content->anchoredPosition3D();
  (*axis == 0 ? at.x : at.y) = value;
  at.z = 0;
  view->content->SetAnchoredPosition3D(at);
}

// Page values are relative to where the content stood at Init. With initOffset 20 and a value of
// -300 the content goes to -280, while _nowValue holds -300.
void PromotScrollListPageSelect::SetNowValue(float value) {
  _nowValue = value;
  Setter(initOffset + value);
}

// Runs once, and a drag triggers it too if nothing did before. Inertia and elastic movement are
// switched off, since either would move the content on its own while OnFrame is gliding it to a
// page; the log tells that the scene's settings were overridden.
void PromotScrollListPageSelect::Init() {
  if (inited) return;
  inited = true;
  if (engine::ScrollView* view = scrollRect()) {
    if (view->inertia) {
      view->inertia = false;
      engine::LogError("{}->  ScrollRect.inertia should be false {}", view->sceneObject().name(), RealTime());
    }
    if (view->movementType == engine::MovementType::Elastic) {
      view->movementType = engine::MovementType::Unrestricted;
      engine::LogError("{}->  ScrollRect.movementType can't be Elastic {}", view->sceneObject().name(), RealTime());
    }
  }
  // This must be read before anything calls SetNowValue, because every later page position is
  // added to it. A content already scrolled at this moment makes that position its zero.
  initOffset = Getter();
  _nowValue = 0;
  TriggerPageChangeEvent();
  CheckAndSetMaxPage();
}

// Keeps at least one page and clamps the current page to the new count: going from 5 pages to 2
// while on index 4 lands on index 1. An unchanged count returns early, so the call made from
// OnFrame does not raise page changes by itself.
void PromotScrollListPageSelect::SetMaxPageCount(int pages) {
  int next = std::max(pages, 1);
  if (next == _maxPage) return;
  _maxPage = next;
  SetAndClampNowPageIndex(_nowPage);
}

// Derives the page count from the list's records. Seven records at three per page give 6 / 3 + 1 =
// 3 pages; an empty list gives -1 / 3 + 1 = 1, since integer division drops the fraction.
void PromotScrollListPageSelect::CheckAndSetMaxPage() {
  PromotScrollList* list = scrollList.Get();
  // With a bare scroll view there is nothing to count, so the configured or explicitly set page
  // count stays.
  if (!list && _scrollRect) return;
  int last = list ? list->infoCount() - 1 : -1;
  SetMaxPageCount(pageElementCount > 0 ? last / pageElementCount + 1 : 1);
}

// Same rounding up as for the list. When a list is assigned, the next OnFrame recounts from its
// records and replaces this result.
void PromotScrollListPageSelect::SetMaxPage(int totalCount) {
  SetMaxPageCount(pageElementCount > 0 ? (totalCount - 1) / pageElementCount + 1 : 1);
}

// Stores countPerPage first, so that later recounts and GetElementPageIndex use the same page size
// as this call.
void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
  pageElementCount = countPerPage;
  int pages = countPerPage > 0 ? (totalCount - 1) / countPerPage + 1 : 1;
  if (std::max(pages, 1) != _maxPage) SetMaxPageCount(pages);
}

// Element indices start at 0: with three per page, element 7 is on page 7 / 3 = 2. A page size of
// zero or less puts everything on page 0.
int PromotScrollListPageSelect::GetElementPageIndex(int elementIndex) const {
  return pageElementCount > 0 ? elementIndex / pageElementCount : 0;
}

// Changes the index and leaves the content where it is unless withoutTween is set; otherwise
// OnFrame carries the content there over the following frames. TriggerPageChangeEvent is called
// even when the clamped index equals the old one.
void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
  _nowPage = std::clamp(pageIndex, 0, std::max(_maxPage - 1, 0));
  TriggerPageChangeEvent();
  if (withoutTween) FixToPagePosition();
}

void PromotScrollListPageSelect::FixToPagePosition() { SetNowValue(NowPageValue()); }

// Converts a drag distance into whole pages, signed. With a pageOffset of 300, a distance of 160
// gives 1, 150 gives 0 and 450 gives 2. A pageOffset of 0 yields no page movement instead of a
// division by zero.
int PromotScrollListPageSelect::GetPageOffset(float value) const {
  if (pageOffset == 0) return 0;
  return static_cast<int>(std::nearbyint(value / pageOffset));  // the default rounding: halves to even
}

// The cast is needed because Getter goes through scrollRect, which may refresh the cached view.
float PromotScrollListPageSelect::GetMoveOffset() const {
  return const_cast<PromotScrollListPageSelect*>(this)->Getter() - oldPagePosition;
}

// The first drag event takes a snapshot of value, page and position, and later ones return at
// once, so OnFrame can measure the whole drag from one fixed start.
void PromotScrollListPageSelect::OnDrag(engine::PointerEventData&) {
  if (dragging) return;
  // Has to come before the snapshot: a first Init resets _nowValue and records initOffset.
  Init();
  oldValue = nowValue();
  nowPointDownTime = 0;
  oldPage = _nowPage;
  oldPagePosition = Getter();
  dragging = true;
}

// Ends the drag and recognises a quick flick. A drag that already crossed to another page gets no
// extra step; OnFrame then settles the content on whichever page is current.
void PromotScrollListPageSelect::OnEndDrag(engine::PointerEventData&) {
  dragging = false;
  moveOffset = Getter() - oldPagePosition;
  if (_nowPage == oldPage && nowPointDownTime < quickPageStepDuration &&
      std::abs(moveOffset) >= quickPageStepMinOffset) {
    // The sign of the product tells the direction, whichever way pages are laid out. With
    // moveOffset -40, pageOffset 300 and direction -1 the product is 12000, so the flick goes one
    // page forward.
    bool forward = moveOffset * pageOffset * static_cast<float>(moveOffsetPageDirection) > 0;
    SetAndClampNowPageIndex(_nowPage + (forward ? 1 : -1));
  }
  moveOffset = 0;
  // Read after the possible flick step, so that it is the value of the page the content is heading
  // for.
  oldValue = NowPageValue();
}

// While dragging, follows the content and updates the page from the distance moved; afterwards
// moves the content toward the current page. It runs on unscaled time, so a paused game still
// pages.
void PromotScrollListPageSelect::OnFrame() {
  if (!inited) return;
  CheckAndSetMaxPage();
  float seconds = world().time().unscaledDeltaTime();
  if (dragging) {
    nowPointDownTime += seconds;
    moveOffset = Getter() - oldPagePosition;
    // Counted from the page at the start of the drag, not from the current one; adding the total
    // distance to _nowPage each frame would count it again and again.
    SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
    // Bookkeeping only: the content is not written here, since it is already moving with the drag.
    // The value is where the glide starts once the drag ends.
    _nowValue = oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection);
    _inSnapingPosition = true;
    return;
  }
  float target = NowPageValue();
  tempTargetValue = target;
  float current = nowValue();
  if (current == target) {
    _inSnapingPosition = false;
    return;
  }
  float next = target;
  if (forceLinerMoveTime > 0) {
    // Constant speed: one page width takes forceLinerMoveTime seconds. With 300 units, 0.5 s and a
    // frame of 0.016 s the step is 9.6 units; a remaining distance no larger than that jumps
    // straight to the target.
    float step = std::abs(pageOffset) / forceLinerMoveTime * seconds;
    if (std::abs(target - current) > step) next = current + (target > current ? step : -step);
  } else if (std::abs(target - current) > 0.1f) {
    // Within 0.1 units this branch is skipped and next is the target itself, so the exact
    // comparison above succeeds on the next frame and the glide ends.
    next = SmoothDamp(current, target, velocity, smoothTime, seconds);
  }
  SetNowValue(next);
  // Stays true on the frame that reaches the target; the following frame clears it.
  _inSnapingPosition = true;
}

// --- Page points ---

void PromotScrollListPagePoint::Describe(engine::Type<PromotScrollListPagePoint>& type) {
  type.Base<engine::Component>()
      .Field("scrollPageSelect", &PromotScrollListPagePoint::scrollPageSelect)
      .Field("alwayFreshPointState", &PromotScrollListPagePoint::alwayFreshPointState)
      .Field("spriteChangeState", &PromotScrollListPagePoint::spriteChangeState)
      .Field("useNativeSize", &PromotScrollListPagePoint::useNativeSize)
      .Field("spriteOn", &PromotScrollListPagePoint::spriteOn)
      .Field("spriteOff", &PromotScrollListPagePoint::spriteOff)
      .Field("colorChangeState", &PromotScrollListPagePoint::colorChangeState)
      .Field("colorOn", &PromotScrollListPagePoint::colorOn)
      .Field("colorOff", &PromotScrollListPagePoint::colorOff)
      .Field("setPointPosiiton", &PromotScrollListPagePoint::setPointPosiiton)
      .Field("alwaySetPointPosition", &PromotScrollListPagePoint::alwaySetPointPosition)
      .Field("pointOffset", &PromotScrollListPagePoint::pointOffset)
      .Field("positionAlignment", &PromotScrollListPagePoint::positionAlignment)
      .Field("pointTemplate", &PromotScrollListPagePoint::pointTemplate)
      .Field("pointParent", &PromotScrollListPagePoint::pointParent)
      .Operation("FreshPointIndex",
                 static_cast<void (PromotScrollListPagePoint::*)()>(&PromotScrollListPagePoint::FreshPointIndex))
      .Operation("nowPageIndex", &PromotScrollListPagePoint::nowPageIndex)
      .Operation("pageCount", &PromotScrollListPagePoint::pageCount);
}

int PromotScrollListPagePoint::nowPageIndex() const { return scrollPageSelect ? scrollPageSelect->nowPage() : 0; }
int PromotScrollListPagePoint::pageCount() const { return scrollPageSelect ? scrollPageSelect->maxPage() : 0; }

engine::Vec2 PromotScrollListPagePoint::FirstPointPosition(int pages, engine::Vec2 step, int alignment) {
  float a = static_cast<float>(pages - 1);
  alignment = std::clamp(alignment, 0, 8);
  int column = alignment % 3;  // left, centre, right
  int row = alignment / 3;     // upper, middle, lower
  float x = column == 0 ? 0 : column == 1 ? -0.5f * a * step.x : -a * step.x;
  float y = row == 0 ? -a * step.y : row == 1 ? -0.5f * a * step.y : 0;
  return {x, y};
}

// Fills in what the scene left out. A template is built only when sprites change state at their
// native size, because the sprite then supplies the dimensions; in other setups without a template
// no points are made.
void PromotScrollListPagePoint::OnStart() {
  if (!pointParent)
    pointParent = engine::Ref<engine::RectTransform>(sceneObject().GetComponent<engine::RectTransform>());
  if (!pointTemplate && spriteChangeState && useNativeSize) {
    engine::SceneObject* made =
        world().CreateObject("PointTemplate", pointParent.Get(), std::make_unique<engine::RectTransform>());
    auto* image = made->AddComponent<engine::Image>();
    image->sprite.path = spriteOn;
    image->SetNativeSize();
    // A template is never a point of its own: the pager may already have counted its pages and made none.
    made->SetActive(false);
    pointTemplate = engine::Ref<engine::Image>(image);
  }
  // Forces the first write, so that points copied from the template do not keep its look.
  FreshPointIndex(true);
}

// Matches the number of points to the pager. A single page shows no points at all. The comparison
// with the previous count avoids rebuilding each time; force skips it when a point has been
// destroyed, as the count alone would not reveal that.
void PromotScrollListPagePoint::CheckPointCount(bool force) {
  int pages = pageCount();
  int count = pages == 1 ? 0 : pages;
  if (!force && count == prePointCount) return;
  prePointCount = count;
  // Drops destroyed entries, makes missing points and deactivates surplus ones, which stay in
  // pointList for reuse. pointList can therefore be longer than the page count.
  PromotScrollList::MakeItems(pointList, pointTemplate.Get(), count, pointParent.Get());
  FreshPositions();
}

// Updates the count before the states, so that a page added since the last call already has its
// point. Without a pager nothing is touched.
void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
  if (!scrollPageSelect) return;
  CheckPointCount(false);
  bool missing = false;
  for (size_t i = 0; i < pointList.size(); ++i) {
    if (!pointList[i]) {
      missing = true;
      continue;
    }
    SetPointState(pointList[i].Get(), static_cast<int>(i) == nowPageIndex(), ignorePreState);
  }
  // Done after the loop because MakeItems erases from and appends to pointList, which would upset
  // the indices while iterating.
  if (missing) CheckPointCount(true);
}

// Places point i at the first position plus i steps, using the pager's current page count. With
// setPointPosiiton off, positions are left to whatever else arranges the points.
void PromotScrollListPagePoint::FreshPositions() {
  if (!scrollPageSelect || !setPointPosiiton) return;
  pointInitPosition = FirstPointPosition(pageCount(), pointOffset, positionAlignment);
  for (size_t i = 0; i < pointList.size(); ++i) {
    if (auto* rect = pointList[i] ? pointList[i]->sceneObject().GetComponent<engine::RectTransform>() : nullptr) {
      rect->SetAnchoredPosition(pointInitPosition + pointOffset * static_cast<float>(i));
    }
  }
}

// Writes sprite and colour only when they differ from the wanted state, which spares needless
// changes when called every frame; ignorePreState writes them regardless.
void PromotScrollListPagePoint::SetPointState(engine::Image* point, bool flag, bool ignorePreState) {
  if (!point) return;
  if (spriteChangeState) {
    const std::string& wanted = flag ? spriteOn : spriteOff;
    if (ignorePreState || point->sprite.path != wanted) {
      point->sprite.path = wanted;
      if (useNativeSize) point->SetNativeSize();
    }
  }
  if (colorChangeState) {
    engine::Color wanted = flag ? colorOn : colorOff;
    engine::Color now = point->color;
    float distance = (now.r - wanted.r) * (now.r - wanted.r) + (now.g - wanted.g) * (now.g - wanted.g) +
                     (now.b - wanted.b) * (now.b - wanted.b) + (now.a - wanted.a) * (now.a - wanted.a);
    // The distance is squared, so 1e-10 corresponds to a colour difference of 0.00001; smaller
    // differences count as equal.
    if (ignorePreState || distance >= 1e-10f) point->color = wanted;
  }
}

void PromotScrollListPagePoint::OnFrame() {
  if (alwayFreshPointState) FreshPointIndex(false);
  if (alwaySetPointPosition) FreshPositions();
}

// --- The window of points ---

void PromotScrollListPagePointArea::Describe(engine::Type<PromotScrollListPagePointArea>& type) {
  type.Base<engine::Component>()
      .Field("displayCount", &PromotScrollListPagePointArea::displayCount)
      .Field("minArrowFlag", &PromotScrollListPagePointArea::minArrowFlag)
      .Field("minHidePoint", &PromotScrollListPagePointArea::minHidePoint)
      .Field("maxArrowFlag", &PromotScrollListPagePointArea::maxArrowFlag)
      .Field("maxHidePoint", &PromotScrollListPagePointArea::maxHidePoint)
      .Field("pagePoint", &PromotScrollListPagePointArea::pagePoint)
      .Field("pageRect", &PromotScrollListPagePointArea::pageRect);
}

// Finds the row offset that keeps the current page's point inside a window of displayCount points,
// assuming a row centred on its pivot. Trace for 10 pages, 5 shown, step 20 and page 6: maxOffset
// is 50, the allowed range is -50 to 10, and a row at 50 moves to 10, where point 6 takes the last
// visible place.
float PromotScrollListPagePointArea::RowPosition(float localOffset, int pages, int displayCount, float step, int page) {
  int countOffset = pages - displayCount;
  // When all points fit in the window the row stays where it is; this also keeps a zero step out
  // of the division below.
  if (countOffset <= 0 || step == 0) return localOffset;
  float maxOffset = step * static_cast<float>(countOffset) * 0.5f;
  float low = std::min(-maxOffset, maxOffset), high = std::max(-maxOffset, maxOffset);
  // The current point in the first visible place, and in the last.
  float minLocal = std::clamp(maxOffset - step * static_cast<float>(page), low, high);
  float maxLocal = std::clamp(maxOffset - step * static_cast<float>(page + 1 - displayCount), low, high);
  // Rounds to a whole number of steps from maxOffset, so that points line up with the window's
  // places: with maxOffset 50 and step 20, an offset of 15 becomes 50 - 20 = 30.
  float snapped = maxOffset + step * std::trunc((localOffset - maxOffset) / step);
  if (snapped < minLocal) snapped = minLocal;
  if (snapped > maxLocal) snapped = maxLocal;
  return snapped;
}

void PromotScrollListPagePointArea::OnStart() {
  PromotScrollListPagePoint* points = pagePoint.Get();
  if (!points) return;
  // RowPosition relies on a row centred on its origin, so alignment 4 and the centred pivot are
  // imposed whatever the scene says.
  if (points->positionAlignment != 4) {
    points->positionAlignment = 4;
    points->FreshPositions();
  }
  if (!pageRect)
    pageRect = engine::Ref<engine::RectTransform>(points->sceneObject().GetComponent<engine::RectTransform>());
  if (pageRect) pageRect->SetPivot({0.5f, 0.5f});
  axisDirection = points->pointOffset.x > points->pointOffset.y ? ScrollAxis::Horizontal : ScrollAxis::Vertical;
  int axis = axisDirection == ScrollAxis::Horizontal ? 0 : 1;
  pointOffset = points->pointOffset[axis];
  if (auto* own = sceneObject().GetComponent<engine::RectTransform>()) {
    // The window is as long as the points it shows: five points 20 apart make it 100. The absolute
    // value keeps the size positive for a negative offset.
    own->SetSizeWithCurrentAnchors(axis == 0 ? engine::RectAxis::Horizontal : engine::RectAxis::Vertical,
                                   std::abs(pointOffset) * static_cast<float>(displayCount));
  }
}

// Slides the row, then hides the points outside the two marks and shows an arrow on each side
// where something is hidden. The row must move first, since the tests below compare world
// positions.
void PromotScrollListPagePointArea::FreshPointState() {
  PromotScrollListPagePoint* points = pagePoint.Get();
  engine::RectTransform* row = pageRect.Get();
  if (!points || !row) return;
  int axis = axisDirection == ScrollAxis::Horizontal ? 0 : 1;
  engine::Vec2 at = row->anchoredPosition();
  at[axis] = RowPosition(at[axis], points->pageCount(), displayCount, pointOffset, points->nowPageIndex());
  row->SetAnchoredPosition(at);
  // Without both arrows there are no marks to compare with, so only the row's position is kept up
  // to date.
  if (!minArrowFlag || !maxArrowFlag) return;
  engine::Transform* low = minHidePoint ? minHidePoint.Get() : &minArrowFlag->transform();
  engine::Transform* high = maxHidePoint ? maxHidePoint.Get() : &maxArrowFlag->transform();
  float lowMark = low->position()[axis], highMark = high->position()[axis];
  bool hidesLow = false, hidesHigh = false;
  // pointList may hold parked points beyond the page count; these must not switch an arrow on.
  int count = std::min(points->pageCount(), static_cast<int>(points->pointList.size()));
  for (int i = 0; i < count; ++i) {
    engine::Image* point = points->pointList[static_cast<size_t>(i)].Get();
    if (!point) continue;
    float where = point->transform().position()[axis];
    bool hidden = where < lowMark || where > highMark;
    hidesLow |= where < lowMark;
    hidesHigh |= where > highMark;
    // Disables the image and leaves the object active, because the active flag is how MakeItems
    // tells used points from parked ones.
    if (point->enabled() == hidden) point->SetEnabled(!hidden);
  }
  if (minArrowFlag->activeSelf() != hidesLow) minArrowFlag->SetActive(hidesLow);
  if (maxArrowFlag->activeSelf() != hidesHigh) maxArrowFlag->SetActive(hidesHigh);
}

// --- Scroll bar with a fixed handle ---

void ScrollbarAdjust::Describe(engine::Type<ScrollbarAdjust>& type) {
  type.Base<engine::Component>()
      .Field("scrollbar", &ScrollbarAdjust::scrollbar)
      .Field("scrollRect", &ScrollbarAdjust::scrollRect)
      .Field("scrollBarRect", &ScrollbarAdjust::scrollBarRect)
      .Field("handle", &ScrollbarAdjust::handle)
      .Field("targetCloneHandle", &ScrollbarAdjust::targetCloneHandle)
      .Field("expandArea", &ScrollbarAdjust::expandArea)
      .Field("expandScrollBarAreaValue", &ScrollbarAdjust::expandScrollBarAreaValue);
}

bool ScrollbarAdjust::Vertical() const {
  engine::Scrollbar* bar = scrollbar.Get();
  return bar && (bar->direction == engine::SliderDirection::BottomToTop ||
                 bar->direction == engine::SliderDirection::TopToBottom);
}

// The bar's extent along its direction. Without a scrollbar reference it falls back to the width,
// since Vertical is then false.
float ScrollbarAdjust::Length() const {
  engine::RectTransform* rect = scrollBarRect.Get();
  if (!rect) return 0;
  engine::Vec2 size = rect->rect().size;
  return Vertical() ? size.y : size.x;
}

// Handle offset from the bar's centre as a fraction of the bar's length. Value 1 with a handle
// size of 0.2 gives 0.5 * 0.8 = 0.4, so on a bar of length 100 the handle's centre is 40 from the
// middle.
float ScrollbarAdjust::OffsetPercent() const {
  engine::Scrollbar* bar = scrollbar.Get();
  return bar ? (bar->value() - 0.5f) * (1 - bar->size) : 0;
}

// The inverse of OffsetPercent, taking an offset in units: 40 on a length of 100 with a handle
// size of 0.2 gives 0.4 / 0.8 + 0.5 = 1. The result is not limited to 0..1; OnFrame does that.
float ScrollbarAdjust::OffsetValue(float offset, float length) const {
  engine::Scrollbar* bar = scrollbar.Get();
  float free = bar ? 1 - bar->size : 0;
  // A handle that fills the bar has nowhere to go: it stays in the middle.
  if (!(free > 0) || length == 0) return 0.5f;
  return offset / length / free + 0.5f;
}

// The farthest the handle's centre may lie from the middle, as a fraction of the length, with the
// handle still inside the bar.
float ScrollbarAdjust::MaxOffsetValue() const {
  engine::Scrollbar* bar = scrollbar.Get();
  return bar ? (1 - bar->size) * 0.5f : 0;
}

// Replaces the visible handle by two copies, one that moves and one that is transparent and
// widened across the bar. The copies are kept in fields, so enabling the component again reuses
// them and only resets their layout.
void ScrollbarAdjust::OnEnable() {
  engine::RectTransform* source = handle.Get();
  engine::RectTransform* bar = scrollBarRect.Get();
  if (!source || !bar) return;
  // Only the image is switched off. The copies are cloned from this object afterwards, so each has
  // its own image switched on again below.
  if (auto* image = source->sceneObject().GetComponent<engine::Image>()) image->SetEnabled(false);
  auto copyOf = [&](const char* name) -> engine::RectTransform* {
    engine::SceneObject* copy = world().Instantiate(source->sceneObject(), source->parent());
    if (!copy) return nullptr;
    copy->SetName(name);
    return copy->GetComponent<engine::RectTransform>();
  };
  if (!expandArea) {
    expandArea = engine::Ref<engine::RectTransform>(copyOf("ExpandScrollArea"));
    if (expandArea) {
      if (auto* image = expandArea->sceneObject().GetComponent<engine::Image>()) {
        image->SetEnabled(true);
        image->color = {1, 1, 1, 0};
      }
    }
  }
  if (!targetCloneHandle) {
    targetCloneHandle = engine::Ref<engine::RectTransform>(copyOf("MovingHandle"));
    if (targetCloneHandle) {
      if (auto* image = targetCloneHandle->sceneObject().GetComponent<engine::Image>()) {
        image->SetEnabled(true);
        // The scrollbar must point at the copy's image, as the original handle's image is now
        // disabled.
        if (scrollbar) scrollbar->targetGraphic = engine::Ref<engine::Graphic>(image);
      }
    }
  }
  engine::Vec2 size = bar->rect().size;
  // Centred anchors and pivot make the anchored position a plain offset from the parent's centre,
  // which is what OffsetPercent and OffsetValue calculate with.
  for (engine::RectTransform* rect : {expandArea.Get(), targetCloneHandle.Get()}) {
    if (!rect) continue;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetLocalEulerAngles({0, 0, 0});
    rect->SetLocalScale({1, 1, 1});
    rect->SetAnchoredPosition({0, 0});
  }
  if (engine::RectTransform* area = expandArea.Get()) {
    // Widens the area across the bar and keeps its length: a vertical bar of 10 by 200 with a
    // factor of 4 gets an area of 40 by 200.
    engine::Vec2 wide = size;
    (Vertical() ? wide.x : wide.y) *= expandScrollBarAreaValue;
    area->SetSizeDelta(wide);
  }
}

// Puts the handle under the pointer and then pulls it back onto the bar. When the screen point
// cannot be converted, the handle keeps its place and is only clamped.
void ScrollbarAdjust::MoveTo(engine::PointerEventData& event) {
  engine::RectTransform* moving = targetCloneHandle.Get();
  if (!moving || !moving->parent()) return;
  if (std::optional<engine::Vec2> local = engine::ScreenToLocal(*moving->parent(), event.position)) {
    targetAnchorPosition = *local;
    moving->SetAnchoredPosition(*local);
  }
  ClampHandle();
}

void ScrollbarAdjust::OnPointerDown(engine::PointerEventData& event) {
  drag = true;
  MoveTo(event);
}

void ScrollbarAdjust::OnPointerUp(engine::PointerEventData& event) {
  MoveTo(event);
  // From here on OnFrame places the handle from the scrollbar's value again, where it took the
  // value from the handle during the drag.
  drag = false;
}

// Holds the handle on the bar's axis by zeroing the other coordinate and limits it to the ends.
// With a length of 100 and a handle size of 0.2 the limit is 40 either way.
void ScrollbarAdjust::ClampHandle() {
  engine::RectTransform* moving = targetCloneHandle.Get();
  if (!moving) return;
  float limit = MaxOffsetValue() * Length();
  engine::Vec2 at = moving->anchoredPosition();
  if (Vertical()) {
    at = {0, std::clamp(at.y, -limit, limit)};
  } else {
    at = {std::clamp(at.x, -limit, limit), 0};
  }
  moving->SetAnchoredPosition(at);
}

// Couples handle and scrollbar in one direction at a time: while dragging, the handle sets the
// value; otherwise the value sets the handle. Doing both in one frame would make them fight.
void ScrollbarAdjust::OnFrame() {
  engine::RectTransform* moving = targetCloneHandle.Get();
  engine::Scrollbar* bar = scrollbar.Get();
  engine::RectTransform* barRect = scrollBarRect.Get();
  if (!moving || !bar || !barRect) {
    // A missing reference switches the component off, so the check does not repeat every frame.
    SetEnabled(false);
    return;
  }
  engine::Vec2 size = barRect->rect().size;
  (Vertical() ? size.y : size.x) *= bar->size;
  moving->SetSizeDelta(size);
  float length = Length();
  // In these directions the value grows toward negative offsets, so the sign is flipped both ways.
  // On a TopToBottom bar of length 100 with handle size 0.2, a handle at +40 counts as -40 and
  // gives value 0.
  bool reversed =
      bar->direction == engine::SliderDirection::RightToLeft || bar->direction == engine::SliderDirection::TopToBottom;
  if (drag) {
    float offset = Vertical() ? moving->anchoredPosition().y : moving->anchoredPosition().x;
    float value = OffsetValue(reversed ? -offset : offset, length);
    bar->SetValue(std::clamp(value, 0.0f, 1.0f));
  } else {
    float offset = OffsetPercent() * length * (reversed ? -1.0f : 1.0f);
    moving->SetAnchoredPosition(Vertical() ? engine::Vec2(0, offset) : engine::Vec2(offset, 0));
  }
}

// --- The list that turns by itself ---

void EmptyTouchAutoActionDeal::Describe(engine::Type<EmptyTouchAutoActionDeal>& type) {
  type.Base<engine::Component>()
      .Field("testInfo", &EmptyTouchAutoActionDeal::testInfo)
      .Field("ignoreTimeScale", &EmptyTouchAutoActionDeal::ignoreTimeScale)
      .Field("detectTouchDelay", &EmptyTouchAutoActionDeal::detectTouchDelay)
      .Field("actionIntervalAfterPointUp", &EmptyTouchAutoActionDeal::actionIntervalAfterPointUp)
      .Field("actionIntervalAfterPreAction", &EmptyTouchAutoActionDeal::actionIntervalAfterPreAction)
      .Field("addtionActionAfterAutoAction", &EmptyTouchAutoActionDeal::addtionActionAfterAutoAction)
      .Field("moveDirection", &EmptyTouchAutoActionDeal::moveDirection)
      .Field("moveLoopType", &EmptyTouchAutoActionDeal::moveLoopType)
      .Field("maxPageOffset", &EmptyTouchAutoActionDeal::maxPageOffset)
      .Field("pageSelect", &EmptyTouchAutoActionDeal::pageSelect)
      .Field("scrollRect", &EmptyTouchAutoActionDeal::scrollRect)
      .Field("elementOffset", &EmptyTouchAutoActionDeal::elementOffset)
      .Field("scrollContentTweenDuration", &EmptyTouchAutoActionDeal::scrollContentTweenDuration)
      .Field("alwayCaculatePositionRange", &EmptyTouchAutoActionDeal::alwayCaculatePositionRange)
      .Operation("TriggerAutoAction", &EmptyTouchAutoActionDeal::TriggerAutoAction);
}

float EmptyTouchAutoActionDeal::deltaTime() const {
  return ignoreTimeScale ? world().time().unscaledDeltaTime() : world().time().deltaTime();
}

int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? engine::Pointer::Of(*world).touchCount() : 0;
}

// The wait after a touch uses its own interval when that is positive and otherwise falls back to
// the interval between two actions.
void EmptyTouchAutoActionDeal::ResetWait() {
  nextActionTimeLeft = actionIntervalAfterPointUp > 0 ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

void EmptyTouchAutoActionDeal::OnEnable() {
  detectTouchDelayLeft = detectTouchDelay;
  ResetWait();
}

void EmptyTouchAutoActionDeal::OnFrame() {
  CheckTimeValues();
  FreshTestInfo();
}

// Any touch on the screen restarts the wait in full, so automatic turning resumes only after a
// whole interval without touches.
void EmptyTouchAutoActionDeal::CheckTimeValues() {
  float seconds = deltaTime();
  if (detectTouchDelayLeft > 0) detectTouchDelayLeft -= seconds;
  if (currentScreenTouchCount() > 0) {
    ResetWait();
    return;
  }
  nextActionTimeLeft -= seconds;
  if (nextActionTimeLeft < 0) TriggerAutoAction();
}

// One automatic turn: the pager, the scroll view, then the extra event, which therefore runs after
// both have been told to move. The pager and the view are each optional.
void EmptyTouchAutoActionDeal::TriggerAutoAction() {
  // Set before the steps because ScrollStep limits its tween to the time left until the next
  // action; the expired, negative value would cut that tween to zero seconds.
  nextActionTimeLeft = actionIntervalAfterPreAction;
  PagerStep();
  ScrollStep();
  addtionActionAfterAutoAction.Invoke();
}

// Turns one page and decides what happens at the ends. With 5 pages and a maxPageOffset of 1 the
// last page used is index 3; going forward from there, Yoyo reverses to page 2 and Restart jumps
// to page 0.
void EmptyTouchAutoActionDeal::PagerStep() {
  PromotScrollListPageSelect* pager = pageSelect.Get();
  if (!pager) return;
  int p = pager->nowPage();
  int last = pager->maxPage() - maxPageOffset - 1;
  bool atEnd = (moveDirection == -1 && p == 0) || (moveDirection == 1 && p >= last);
  // A direction other than 1 or -1 is passed on as the step itself, without any end handling.
  if (moveDirection != 1 && moveDirection != -1) {
    pager->PageStep(moveDirection);
  } else if (!atEnd) {
    pager->PageStep(moveDirection);
  } else if (moveLoopType == LoopType::Yoyo) {
    // The reversed direction is stored in the field, so the following turns continue that way
    // until the other end.
    moveDirection = -moveDirection;
    pager->PageStep(moveDirection);
  } else {
    // Restart serves both directions: from any page but the first it goes to page 0, and from page
    // 0 to the last one used.
    pager->SetAndClampNowPageIndex(p != 0 ? 0 : last);
  }
}

void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
  engine::ScrollView* view = scrollRect.Get();
  if (!view || !view->content) return;
  scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*view);
  auto* viewRect = view->sceneObject().GetComponent<engine::RectTransform>();
  if (!viewRect) return;
  int axis = scrollAxis == ScrollAxis::Horizontal ? 0 : 1;
  engine::RectTransform& content = *view->content;
  contentPositionRange =
      list_layout::GetPositionRange(viewRect->rect().size[axis], content.rect().size[axis], content.anchorMin()[axis],
                                    content.anchorMax()[axis], content.pivot()[axis]);
}

// Moves the content by one elementOffset in the current direction, with the same end rules as the
// pager, but measured on the content's position range.
void EmptyTouchAutoActionDeal::ScrollStep() {
  engine::ScrollView* view = scrollRect.Get();
  if (!view || !view->content) return;
  // A range of (0, 0) counts as not yet calculated. Otherwise the stored range is reused, so
  // content that changes size needs alwayCaculatePositionRange.
  if (alwayCaculatePositionRange || contentPositionRange == engine::Vec2(0, 0))
    CaculateScrollRectContentPositionRange();
  // The earlier tween is completed before the position is read, so that a new step does not start
  // from a halfway position.
  if (preTweener_) preTweener_.Complete();
  engine::RectTransform* content = view->content.Get();
  int axis = scrollAxis == ScrollAxis::Horizontal ? 0 : 1;
  float a = content->anchoredPosition()[axis];
  float low = contentPositionRange.x, high = contentPositionRange.y;
  float target;
  bool atEnd = (moveDirection == -1 && a <= low) || (moveDirection == 1 && a >= high);
  if (atEnd && moveLoopType == LoopType::Yoyo) {
    moveDirection = -moveDirection;
    target = a + static_cast<float>(moveDirection * elementOffset);
  } else if (atEnd) {
    target = a <= low ? high : low;
  } else {
    target = a + static_cast<float>(moveDirection * elementOffset);
  }
  // The last step may be shorter than elementOffset: at -950 in a range from -1000 to 0, a step of
  // -100 stops at -1000. Ordering the bounds first matters, as std::clamp is undefined when the
  // lower one is larger.
  target = std::clamp(target, std::min(low, high), std::max(low, high));
  // The tween never outlasts the wait for the next action: a duration of 0.5 s with 0.3 s left
  // becomes 0.3 s.
  float seconds = std::min(scrollContentTweenDuration, std::max(nextActionTimeLeft, 0.0f));
  preTweener_ = world().tweens().To<float>(
      *content, [content, axis] { return content->anchoredPosition()[axis]; },
      [content, axis](float v) {
        engine::Vec2 at = content->anchoredPosition();
        at[axis] = v;
        content->SetAnchoredPosition(at);
      },
      target, seconds);
  // Uses the same clock as the countdown, so a slowed or paused time scale affects the movement
  // and the wait alike.
  preTweener_.SetUnscaled(ignoreTimeScale).SetLink(*this);
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
  engine::Text* text = testInfo.Get();
  if (!text) return;
  text->text = engine::Format(
      "{0} -> TouchDelay {1} -> DelayLeft {2:f1} -> AfterPointUp {3}\n-> actionInterval {4} -> nextTimeLeft {5:f1}, "
      "Count1 {6}",
      sceneObject().name(), detectTouchDelay, detectTouchDelayLeft, actionIntervalAfterPointUp,
      actionIntervalAfterPreAction, nextActionTimeLeft, currentScreenTouchCount());
}

// --- Pull for more ---

void ScrollRectAdjust::Describe(engine::Type<ScrollRectAdjust>& type) {
  type.Base<engine::Component>()
      .Field("scrollRect", &ScrollRectAdjust::scrollRect)
      .Field("requestMoreContensEvent", &ScrollRectAdjust::requestMoreContensEvent)
      .Field("minOutRangeDuration", &ScrollRectAdjust::minOutRangeDuration)
      .Field("minOutRangeOffset", &ScrollRectAdjust::minOutRangeOffset)
      .Field("autoHideFadeTime", &ScrollRectAdjust::autoHideFadeTime)
      .Field("autoHideScrollInterval", &ScrollRectAdjust::autoHideScrollInterval)
      .Field("autoHideScrollbarCanvasGroup", &ScrollRectAdjust::autoHideScrollbarCanvasGroup)
      .Operation("ResetAutoHideTimeLeft", &ScrollRectAdjust::ResetAutoHideTimeLeft)
      .Operation("InvokeRequestMoreContensEvent", &ScrollRectAdjust::InvokeRequestMoreContensEvent);
}

// Always answers with an axis. If both directions are enabled it logs and takes horizontal; if
// neither is, it logs and takes vertical.
ScrollAxis ScrollRectAdjust::GetScrollRectDirectionAxis(const engine::ScrollView& view) {
  if (view.vertical && !view.horizontal) return ScrollAxis::Vertical;
  if (view.horizontal && !view.vertical) return ScrollAxis::Horizontal;
  engine::LogError("{}-> Unknow scroll Direction {}", view.sceneObject().name(), RealTime());
  return view.horizontal ? ScrollAxis::Horizontal : ScrollAxis::Vertical;
}

float ScrollRectAdjust::GetVectorAxisValue(ScrollAxis axis, engine::Vec2 vectorValue) {
  return axis == ScrollAxis::Horizontal ? vectorValue.x : vectorValue.y;
}

// The preset's minimum size stands for the size of one element. Without a preset it is 0.
float ScrollRectAdjust::GetElementSizeValue(ScrollAxis axis, const engine::LayoutElement* layoutElementPreset) {
  if (!layoutElementPreset) return 0;
  return axis == ScrollAxis::Horizontal ? layoutElementPreset->minWidth : layoutElementPreset->minHeight;
}

float ScrollRectAdjust::GetPaddingValue(const engine::LayoutGroup& gridLayoutGroup, ScrollAxis axis) {
  const engine::RectOffset& padding = gridLayoutGroup.padding;
  return static_cast<float>(axis == ScrollAxis::Horizontal ? padding.left + padding.right
                                                           : padding.top + padding.bottom);
}

engine::Vec2 ScrollRectAdjust::GetPositionRange(const engine::RectTransform& scrollRect,
                                                const engine::RectTransform& scrollContent, ScrollAxis axis) {
  int i = axis == ScrollAxis::Horizontal ? 0 : 1;
  return list_layout::GetPositionRange(scrollRect.rect().size[i], scrollContent.rect().size[i],
                                       scrollContent.anchorMin()[i], scrollContent.anchorMax()[i],
                                       scrollContent.pivot()[i]);
}

// Tests one side of the range per call and also hands the range back. With a range of -500 to 0
// and maxOffset 50, the minimum side is exceeded below -550 and the maximum side above 50.
bool ScrollRectAdjust::CheckAnchorPositionRange(engine::Vec2& range, const engine::RectTransform& scrollRect,
                                                const engine::RectTransform& scrollContent, ScrollAxis axis,
                                                float position, float maxOffset, bool checkMinRange) {
  range = GetPositionRange(scrollRect, scrollContent, axis);
  return checkMinRange ? position < range.x - maxOffset : position > range.y + maxOffset;
}

// Works for a view that scrolls along exactly one axis; otherwise it returns 0 and resizes
// nothing. It passes the view's content to be resized and the view's own rect as the smallest size
// allowed.
float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset,
                                           engine::ScrollView* scrollRect, float additionLayoutSize) {
  if (!scrollRect || scrollRect->horizontal == scrollRect->vertical) return 0;
  ScrollAxis axis = scrollRect->horizontal ? ScrollAxis::Horizontal : ScrollAxis::Vertical;
  return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, axis, scrollRect->content.Get(),
                            additionLayoutSize, scrollRect->sceneObject().GetComponent<engine::RectTransform>());
}

// Calculates the content length for elementCount elements and, when contentRect is given, applies
// it. Both error returns come before that, so a failed call leaves the content's size unchanged.
float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* layoutElementPreset, ScrollAxis axis,
                                           engine::RectTransform* contentRect, float additionLayoutSize,
                                           const engine::RectTransform* limitShowAreaRect) {
  if (!layoutGroup) {
    engine::LogError("target layoutGroup is null.  {}", RealTime());
    return 0;
  }
  int along = axis == ScrollAxis::Horizontal ? 0 : 1;
  int across = 1 - along;
  float padding = GetPaddingValue(*layoutGroup, axis);
  float size = 0;
  if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup)) {
    // A side effect to know about: the preset's minimum size overwrites the grid's cell size, so
    // the calculated length and the actual layout agree.
    if (layoutElementPreset) grid->cellSize = {layoutElementPreset->minWidth, layoutElementPreset->minHeight};
    ScrollAxis other = axis == ScrollAxis::Horizontal ? ScrollAxis::Vertical : ScrollAxis::Horizontal;
    float gridSize = 0;
    if (auto* own = grid->sceneObject().GetComponent<engine::RectTransform>()) gridSize = own->rect().size[across];
    // A line narrower than one cell still holds one, so that the line count never divides by zero.
    int perLine = std::max(1, list_layout::GetMaxElementCount(gridSize, grid->cellSize[across], grid->spacing[across],
                                                              GetPaddingValue(*grid, other)));
    // Rounds up to whole lines. Ten elements at three per line give 12 / 3 = 4 lines; with cells
    // of 100, spacing 10 and padding 20 the size is 20 + 400 + 30 = 450.
    int lines = (elementCount + perLine - 1) / perLine;
    size = padding + additionLayoutSize + grid->cellSize[along] * static_cast<float>(lines) +
           grid->spacing[along] * static_cast<float>(lines - 1);
  } else if (auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layoutGroup)) {
    if (!layoutElementPreset) {
      engine::LogError("target layoutElementPreset is null.  {}", RealTime());
      return 0;
    }
    size =
        padding + additionLayoutSize +
        list_layout::GetMinLayoutSize(elementCount, GetElementSizeValue(axis, layoutElementPreset), line->spacing, 0);
  } else {
    // Other layouts ask for their padding and the extra room only.
    size = padding + additionLayoutSize;
  }
  // Content shorter than the visible area is stretched to fill it: 450 in a view of 800 becomes
  // 800.
  if (limitShowAreaRect) size = std::max(size, limitShowAreaRect->rect().size[along]);
  if (contentRect) {
    contentRect->SetSizeWithCurrentAnchors(along == 0 ? engine::RectAxis::Horizontal : engine::RectAxis::Vertical,
                                           size);
  }
  return size;
}

// The flag is set before the event is raised, so handlers already see the request as sent. A call
// from outside counts as well: it blocks the automatic request until the content has been back in
// range.
void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
  hasSendEvent_ = true;
  requestMoreContensEvent.Invoke();
}

// Looks at the far end only, so pulling at the start of the list never asks for more. A view that
// scrolls both ways counts as out of range when either axis is.
bool ScrollRectAdjust::CheckOutRange() {
  engine::ScrollView* view = scrollRect.Get();
  auto* viewRect = view ? view->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!viewRect || !view->content) return false;
  engine::RectTransform& content = *view->content;
  engine::Vec2 at = content.anchoredPosition(), range{0, 0};
  // Pulled past the far end: left of a row's end, above a column's.
  bool out = false;
  if (view->horizontal)
    out = CheckAnchorPositionRange(range, *viewRect, content, ScrollAxis::Horizontal, at.x, minOutRangeOffset, true);
  if (view->vertical) {
    out = CheckAnchorPositionRange(range, *viewRect, content, ScrollAxis::Vertical, at.y, minOutRangeOffset, false) ||
          out;
  }
  return out;
}

// Fades the scrollbar out after a quiet period and asks for more content after a long enough pull.
// Both use unscaled time.
void ScrollRectAdjust::OnFrame() {
  float seconds = world().time().unscaledDeltaTime();
  if (engine::CanvasGroup* group = autoHideScrollbarCanvasGroup.Get(); group && autoHideScrollIntervalTimeLeft_ > 0) {
    autoHideScrollIntervalTimeLeft_ -= seconds;
    float left = autoHideScrollIntervalTimeLeft_;
    // Full opacity until autoHideFadeTime remains, then a linear fade: with a fade time of 0.5 s
    // and 0.2 s left, alpha is 0.4. The frame on which the timer runs out writes 0, and the block
    // then rests until the timer is set again.
    group->alpha = left > autoHideFadeTime ? 1
                   : autoHideFadeTime > 0  ? std::clamp(left / autoHideFadeTime, 0.0f, 1.0f)
                                           : 0.0f;
  }
  if (!scrollRect) return;
  inOutRangeState = CheckOutRange();
  if (inOutRangeState) {
    currentOutRangeRangeTime_ += seconds;
    // One request per pull: the content must stay outside without a break for longer than
    // minOutRangeDuration, and it must come back in range before another request can be sent.
    if (currentOutRangeRangeTime_ > minOutRangeDuration && !hasSendEvent_) InvokeRequestMoreContensEvent();
  } else {
    hasSendEvent_ = false;
    currentOutRangeRangeTime_ = 0;
  }
}

}  // namespace game
