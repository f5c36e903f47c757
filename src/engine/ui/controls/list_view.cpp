/*
 * Shows a long list with few cell objects: only the cells in view exist as active objects, and
 * those that leave it are pooled and used again. ReloadData asks the data source for the count and
 * sizes and lays out the start of each cell; RefreshActive then compares the scroll position with
 * those starts and recycles or fetches cells. A looping list is laid out three times over, and
 * Wrap keeps the position near the middle copy. JumpToDataIndex moves the content at once or by a
 * tween, and Snap uses it after a drag to settle on a cell. Scroll position is measured from the
 * list's start and grows towards its end in both directions.
 */
#include "engine/ui/controls/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"

namespace engine {

static Registration<ListViewCell> cellRegistration("ListViewCell");
static Registration<ListView> listRegistration("ListView");
static EnumRegistration<ListDirection> directions("ListDirection", {{"Vertical", ListDirection::Vertical},
                                                                    {"Horizontal", ListDirection::Horizontal}});
static EnumRegistration<ListTweenType> tweenTypes("ListTweenType", {{"Immediate", ListTweenType::Immediate},
                                                                    {"Linear", ListTweenType::Linear},
                                                                    {"OutQuad", ListTweenType::OutQuad}});

void ListViewCell::Describe(Type<ListViewCell>& type) {
  type.Base<Component>()
      .Field("dataIndex", &ListViewCell::dataIndex)
      .Field("cellIndex", &ListViewCell::cellIndex)
      .Field("parentScroller", &ListViewCell::parentScroller)
      .Operation("RefreshCellView", &ListViewCell::RefreshCellView);
}

void ListView::Describe(Type<ListView>& type) {
  type.Base<Component>()
      .Field("scrollDirection", &ListView::scrollDirection)
      .Field("spacing", &ListView::spacing)
      .Field("paddingStart", &ListView::paddingStart)
      .Field("paddingEnd", &ListView::paddingEnd)
      .Field("loop", &ListView::loop)
      .Field("snapping", &ListView::snapping)
      .Field("snapVelocityThreshold", &ListView::snapVelocityThreshold)
      .Field("snapWatchOffset", &ListView::snapWatchOffset)
      .Field("snapJumpToOffset", &ListView::snapJumpToOffset)
      .Field("snapCellCenterOffset", &ListView::snapCellCenterOffset)
      .Field("snapTweenType", &ListView::snapTweenType)
      .Field("snapTweenTime", &ListView::snapTweenTime)
      .Field("dataNumberMuti", &ListView::dataNumberMuti)
      .Field("centerNumber", &ListView::centerNumber)
      .Field("DragEndEvent", &ListView::DragEndEvent)
      .Field("dataSource", &ListView::dataSource)
      .Operation("ReloadData", &ListView::ReloadData)
      .Operation("RefreshActiveCellViews", &ListView::RefreshActiveCellViews)
      .Operation("RefreshActive", &ListView::RefreshActive)
      .Operation("Snap", &ListView::Snap)
      .Operation("OnDragEndIndex", &ListView::OnDragEndIndex)
      .Operation("NumberOfCells", &ListView::NumberOfCells);
}

ScrollView* ListView::Scroll() const { return GetComponent<ScrollView>(); }

RectTransform* ListView::Content() const {
  ScrollView* scroll = Scroll();
  return scroll ? scroll->content.Get() : nullptr;
}

// Null when no source is set or when the component does not implement ListViewDataSource; callers
// must check.
ListViewDataSource* ListView::Source() const { return dynamic_cast<ListViewDataSource*>(dataSource.Get()); }

// Only marks the list as not loaded. The next OnLateFrame or JumpToDataIndex does the reload, so
// several changes in one frame cost one.
void ListView::SetDataSource(Component* source) {
  dataSource = source;
  loaded_ = false;
}

// The direction and the loop setting reach the scroll view only here; changing them later does not
// update it.
void ListView::OnCreate() {
  if (ScrollView* scroll = Scroll()) {
    bool vertical = scrollDirection == ListDirection::Vertical;
    scroll->vertical = vertical;
    scroll->horizontal = !vertical;
    // A looping list has no ends for the scroll view to stop at.
    if (loop) scroll->movementType = MovementType::Unrestricted;
  } else {
    LogError("{}: a list view needs a ScrollView on its object", Component::Describe());
  }
}

float ListView::ViewSize() const {
  ScrollView* scroll = Scroll();
  if (!scroll) return 0;
  return scroll->ViewBounds().size[scrollDirection == ListDirection::Vertical ? 1 : 0];
}

// The length of the whole content, with all copies when looping. The spacing after the last cell
// is left out: three cells of 100 with spacing 10 and no padding start at 0, 110 and 220, so the
// size is 220 + 100 = 320. The remainder is needed because starts_ may hold three entries for each
// size.
float ListView::scrollSize() const {
  if (starts_.empty()) return paddingStart + paddingEnd;
  size_t n = sizes_.size();
  return starts_.back() + sizes_[(starts_.size() - 1) % n] + paddingEnd;
}

// Vertical content moves up as the list scrolls on, so y grows with the position; horizontal
// content moves left, so x is negated. SetScrollPosition must mirror this.
float ListView::scrollPosition() const {
  RectTransform* content = Content();
  if (!content) return 0;
  Vec2 at = content->anchoredPosition();
  return scrollDirection == ListDirection::Vertical ? at.y : -at.x;
}

void ListView::SetScrollPosition(float position) {
  RectTransform* content = Content();
  if (!content) return;
  Vec2 at = content->anchoredPosition();
  if (scrollDirection == ListDirection::Vertical) {
    at.y = position;
  } else {
    at.x = -position;
  }
  content->SetAnchoredPosition(at);
}

float ListView::CellStart(int cellIndex) const {
  if (cellIndex < 0 || cellIndex >= static_cast<int>(starts_.size())) return 0;
  return starts_[static_cast<size_t>(cellIndex)];
}

// Finds the last cell that starts at or before the position, so the gap after a cell belongs to
// it. With starts 0, 110 and 220, position 105 gives 0 and 110 gives 1. Positions outside the list
// give the first or last cell; -1 comes back only for an empty list.
int ListView::CellAt(float position) const {
  if (starts_.empty()) return -1;
  auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  if (after == starts_.begin()) return 0;
  return static_cast<int>(after - starts_.begin()) - 1;
}

// The factor runs from 0 (start) to 1 (end) and is clamped. The old cells go to the pool first,
// since their indices belong to the old layout.
void ListView::ReloadData(float scrollPositionFactor) {
  for (const Ref<ListViewCell>& one : active_) {
    if (ListViewCell* cell = one.Get()) Recycle(*cell);
  }
  active_.clear();
  sizes_.clear();
  starts_.clear();
  // Set even when the source or content is missing, so the list does not try again by itself; it
  // then takes another ReloadData or SetDataSource.
  loaded_ = true;
  ListViewDataSource* source = Source();
  RectTransform* content = Content();
  if (!source || !content) return;
  int count = std::max(0, source->GetNumberOfCells(*this));
  // Negative sizes become 0, so that a size cannot make the starts run backwards; CellAt's binary
  // search needs them in order.
  for (int i = 0; i < count; ++i) sizes_.push_back(std::max(0.0f, source->GetCellViewSize(*this, i)));
  int copies = loop && count > 0 ? 3 : 1;
  float at = paddingStart;
  for (int copy = 0; copy < copies; ++copy) {
    for (int i = 0; i < count; ++i) {
      starts_.push_back(at);
      at += sizes_[static_cast<size_t>(i)] + spacing;
    }
  }
  // The content runs along the axis from the list's start; the cells are placed in it.
  bool vertical = scrollDirection == ListDirection::Vertical;
  content->SetAnchorMin(vertical ? Vec2(0, 1) : Vec2(0, 0));
  content->SetAnchorMax(vertical ? Vec2(1, 1) : Vec2(0, 1));
  content->SetPivot(vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  content->SetSizeDelta(vertical ? Vec2(0, scrollSize()) : Vec2(scrollSize(), 0));
  // From the first cell of one copy to the first of the next, so it includes the spacing after the
  // last cell: 330 for three cells of 100 with spacing 10.
  float copyLength = count > 0 && loop ? starts_[static_cast<size_t>(count)] - starts_[0] : 0;
  // Without looping, a size of 320 in a view of 200 leaves room for 120, and factor 0.5 gives
  // position 60. When looping, the position starts from the middle copy: 330 + 330 * 0.5 = 495.
  float room = std::max(0.0f, (loop ? copyLength : scrollSize()) - (loop ? 0 : ViewSize()));
  SetScrollPosition((loop ? copyLength : 0) + room * std::clamp(scrollPositionFactor, 0.0f, 1.0f));
  RefreshActive();
}

// Moves the content by one whole copy when it strays more than half a copy from the middle one's
// start. The copies hold the same records, so the list looks unchanged. With a copy length of 330,
// position 160 becomes 490 and 500 becomes 170. It waits while a tween runs, because the tween
// writes positions worked out before the shift.
void ListView::Wrap() {
  if (!loop || sizes_.empty() || tween_.IsActive()) return;
  size_t n = sizes_.size();
  float copyLength = starts_[n] - starts_[0];
  if (copyLength <= 0) return;
  float position = scrollPosition();
  float shift = 0;
  if (position < copyLength * 0.5f) shift = copyLength;
  if (position > copyLength * 1.5f) shift = -copyLength;
  if (shift == 0) return;
  ScrollView* scroll = Scroll();
  if (!scroll) return;
  scroll->ShiftContent(scrollDirection == ListDirection::Vertical ? Vec2(0, shift) : Vec2(-shift, 0));
}

// Switches the cell off and keeps it for GetCellView. The caller must take it out of active_.
void ListView::Recycle(ListViewCell& cell) {
  cell.sceneObject().SetActive(false);
  cell.dataIndex = -1;
  cell.cellIndex = -1;
  pool_.emplace_back(&cell);
}

// Hands out a pooled cell made from the same template, or makes a new one under the content. A
// pooled cell is not reset, so it may still show its former record until it is filled again. Null
// when the copy fails.
ListViewCell* ListView::GetCellView(ListViewCell& cellTemplate) {
  std::erase_if(pool_, [](const Ref<ListViewCell>& one) { return !one; });
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    ListViewCell* cell = it->Get();
    if (cell->template_ == cellTemplate.handle()) {
      pool_.erase(it);
      cell->sceneObject().SetActive(true);
      return cell;
    }
  }
  ListViewCell* cell = world().Instantiate(cellTemplate, Content());
  if (!cell) return nullptr;
  cell->template_ = cellTemplate.handle();
  cell->sceneObject().SetActive(true);
  return cell;
}

void ListView::RefreshActive() {
  ListViewDataSource* source = Source();
  RectTransform* content = Content();
  std::erase_if(active_, [](const Ref<ListViewCell>& one) { return !one; });
  if (!source || !content || starts_.empty()) return;
  size_t n = sizes_.size();
  float from = scrollPosition();
  float to = from + ViewSize();
  int first = CellAt(from), last = CellAt(to);
  // Recycling comes before fetching, so a cell that has just left the view can serve one that
  // enters it in the same call. With starts 0, 110 and 220 and a view of 200, scrolling from 0 to
  // 120 frees cell 0 before cell 2 is asked for.
  std::erase_if(active_, [&](const Ref<ListViewCell>& one) {
    ListViewCell* cell = one.Get();
    if (cell->cellIndex >= first && cell->cellIndex <= last) return false;
    Recycle(*cell);
    return true;
  });
  bool vertical = scrollDirection == ListDirection::Vertical;
  for (int index = first; index <= last && index >= 0; ++index) {
    bool shown =
        std::ranges::any_of(active_, [index](const Ref<ListViewCell>& one) { return one->cellIndex == index; });
    // Cell indices run through all copies, data indices through one: with three records, cell 4
    // shows record 1.
    int dataIndex = static_cast<int>(static_cast<size_t>(index) % n);
    float size = sizes_[static_cast<size_t>(dataIndex)];
    ListViewCell* cell = nullptr;
    if (!shown) {
      cell = source->GetCellView(*this, dataIndex, index);
      // The cell is not listed, so the next refresh asks the source for it again.
      if (!cell) continue;
      cell->dataIndex = dataIndex;
      cell->cellIndex = index;
      cell->parentScroller = this;
      if (&cell->transform() != content && cell->transform().parent() != content) {
        cell->transform().SetParent(content, false);
      }
      active_.emplace_back(cell);
    } else {
      for (const Ref<ListViewCell>& one : active_) {
        if (one->cellIndex == index) cell = one.Get();
      }
    }
    if (auto* rect = dynamic_cast<RectTransform*>(&cell->transform())) {
      float start = CellStart(index);
      rect->SetAnchorMin(vertical ? Vec2(0, 1) : Vec2(0, 0));
      rect->SetAnchorMax(vertical ? Vec2(1, 1) : Vec2(0, 1));
      rect->SetPivot(vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
      rect->SetSizeDelta(vertical ? Vec2(0, size) : Vec2(size, 0));
      rect->SetAnchoredPosition(vertical ? Vec2(0, -start) : Vec2(start, 0));
    }
  }
  // New cells were added at the end, but scrolling back brings in lower indices; sorting keeps
  // activeCells in list order.
  std::ranges::sort(active_, {}, [](const Ref<ListViewCell>& one) { return one->cellIndex; });
}

// Has the cells in view redraw themselves without asking the source for counts or sizes. When
// those change, ReloadData is needed.
void ListView::RefreshActiveCellViews() {
  for (const Ref<ListViewCell>& one : active_) {
    if (ListViewCell* cell = one.Get()) world().Guard(cell, "RefreshCellView", [cell] { cell->RefreshCellView(); });
  }
}

std::vector<ListViewCell*> ListView::activeCells() const {
  std::vector<ListViewCell*> cells;
  for (const Ref<ListViewCell>& one : active_) {
    if (ListViewCell* cell = one.Get()) cells.push_back(cell);
  }
  return cells;
}

// Brings the point at `cellOffset` of the cell to `scrollerOffset` of the view, both as fractions.
// For a start of 220, size 100, spacing 10, a view of 200 and both offsets 0.5 with useSpacing,
// the target is 220 + 55 - 2.5 - 100 = 172.5. A list of 320 that does not loop then clamps it to
// 120.
void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                               ListTweenType tweenType, float tweenTime, std::function<void()> jumpComplete) {
  if (!loaded_ && Source()) ReloadData(0);
  if (sizes_.empty()) {
    if (jumpComplete) jumpComplete();
    return;
  }
  int n = static_cast<int>(sizes_.size());
  // Brings any index into range, negative ones too: with three records, -1 becomes 2.
  int wrapped = ((dataIndex % n) + n) % n;
  float view = ViewSize();
  float size = sizes_[static_cast<size_t>(wrapped)];
  // The spacing after a cell counts as part of it, so its middle lies between its neighbours' gaps.
  float cellLength = useSpacing ? size + spacing : size;
  auto targetOf = [&](int cell) {
    return CellStart(cell) + cellOffset * cellLength - (useSpacing ? spacing * 0.5f * cellOffset : 0) -
           scrollerOffset * view;
  };
  float current = scrollPosition();
  int cell = wrapped;
  float target = targetOf(cell);
  if (loop) {
    // The copy nearest where the list stands, so the jump takes the short way.
    for (int copy = 1; copy < 3; ++copy) {
      float other = targetOf(wrapped + copy * n);
      if (std::abs(other - current) < std::abs(target - current)) {
        target = other;
        cell = wrapped + copy * n;
      }
    }
  } else {
    // The inner max keeps the upper bound at 0 when the content is shorter than the view.
    target = std::clamp(target, 0.0f, std::max(0.0f, scrollSize() - view));
  }
  // Stops the former tween and the scroll view's own motion, which would otherwise keep moving the
  // content against this jump.
  tween_.Kill();
  if (ScrollView* scroll = Scroll()) scroll->StopMovement();
  if (tweenType == ListTweenType::Immediate || tweenTime <= 0) {
    SetScrollPosition(target);
    RefreshActive();
    if (jumpComplete) jumpComplete();
    return;
  }
  tween_ = world()
               .tweens()
               .Value<float>(current, target, tweenTime,
                             [this](float position) {
                               SetScrollPosition(position);
                               // Refreshed at each step, so the cells passed on the way are there
                               // to see.
                               RefreshActive();
                             })
               .SetEase(tweenType == ListTweenType::Linear ? Ease::Linear : Ease::OutQuad)
               .SetUnscaled()
               .SetLink(this)
               .OnComplete([jumpComplete] {
                 if (jumpComplete) jumpComplete();
               });
}

// Settles on the cell lying at the `snapWatchOffset` fraction of the view, then reports its record
// once the jump is done.
void ListView::Snap() {
  if (sizes_.empty()) return;
  int n = static_cast<int>(sizes_.size());
  int cell = CellAt(scrollPosition() + ViewSize() * snapWatchOffset);
  if (cell < 0) return;
  snappedCell_ = cell;
  // For a source that repeats its records `dataNumberMuti` times: 12 cells and a factor of 3 make
  // 4 records, so data index 10 with centerNumber 1 reports 11 % 4 = 3. Both max calls keep the
  // divisors above 0.
  int records = std::max(1, n / std::max(1, dataNumberMuti));
  int dataIndex = cell % n;
  JumpToDataIndex(
      dataIndex, snapJumpToOffset, snapCellCenterOffset, true, snapTweenType, snapTweenTime,
      [this, dataIndex, records] { OnDragEndIndex(((dataIndex + centerNumber) % records + records) % records); });
}

void ListView::OnDragEndIndex(int index) { DragEndEvent.Invoke(Value(index)); }

void ListView::OnBeginDrag(PointerEventData&) {
  // A running jump would pull against the finger, and a snap still waiting from the last drag is
  // dropped.
  tween_.Kill();
  snapWaiting_ = false;
}

void ListView::OnEndDrag(PointerEventData&) {
  // Only asks for a snap; OnLateFrame carries it out.
  if (snapping) snapWaiting_ = true;
}

void ListView::OnLateFrame() {
  if (!loaded_ && Source()) ReloadData(0);
  // Comes before the refresh, so that cells are chosen for the shifted position.
  Wrap();
  RefreshActive();
  ScrollView* scroll = Scroll();
  if (!snapWaiting_ || !scroll || scroll->dragging() || tween_.IsActive()) return;
  float speed = std::abs(scroll->velocity()[scrollDirection == ListDirection::Vertical ? 1 : 0]);
  // Waits frame by frame until the list has slowed enough.
  if (speed > snapVelocityThreshold) return;
  // Cleared first, so each drag snaps once.
  snapWaiting_ = false;
  Snap();
}

}  // namespace engine
