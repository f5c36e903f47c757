#pragma once
// A long list shown through a few recycled cells: a data source says how many cells there are, how long each is
// along the scroll axis, and fills a cell for a data index. The list can loop (its end joins its start) and snap a
// cell to a place in the view when a drag ends, and then tells which cell stands there.
//
// It lies on an object with a ScrollView whose content the cells are placed in; the scroll view does the dragging.

#include <functional>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/events.h"

namespace engine {

class ListView;
class RectTransform;
class ScrollView;

/// The base of a list's cells: the data index it shows now and the list it belongs to.
class ListViewCell : public Component {
 public:
  static void Describe(Type<ListViewCell>& type);
  /// Fills the cell again from its data (after the data changed); the base does nothing.
  virtual void RefreshCellView() {}

  int dataIndex = -1;
  int cellIndex = -1;  ///< The position in the whole (looped) list.
  Ref<ListView> parentScroller;

 private:
  friend class ListView;
  ObjectHandle template_;  // the cell template it was made from, for its pool
};

/// What a list asks of its data; a component that implements it is set as the list's data source.
class ListViewDataSource {
 public:
  virtual ~ListViewDataSource() = default;
  virtual int GetNumberOfCells(ListView& list) = 0;
  /// Canvas units along the scroll axis.
  virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
  /// A cell filled for `dataIndex`, usually from `list.GetCellView(template)`.
  virtual ListViewCell* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

enum class ListDirection { Vertical, Horizontal };
enum class ListTweenType { Immediate, Linear, OutQuad };

class ListView : public Component, public BeginDragHandler, public EndDragHandler {
 public:
  static void Describe(Type<ListView>& type);

  void OnCreate() override;
  void OnLateFrame() override;

  void OnBeginDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  /// The data source: a component of any type that implements ListViewDataSource.
  void SetDataSource(Component* source);
  /// Asks the data source again for everything and places the cells; `scrollPositionFactor` 0 to 1 puts the view at
  /// that share of the list (looped lists start in their middle copy).
  void ReloadData(float scrollPositionFactor = 0);
  /// Fills the visible cells again without recycling them.
  void RefreshActiveCellViews();
  /// Places and fills the cells that the current position shows.
  void RefreshActive();
  /// Jumps so that `dataIndex` stands at `scrollerOffset` of the view (0 its start, 1 its end), with the cell's own
  /// point `cellOffset` (0 its start, 1 its end) there; `jumpComplete` runs once it stands.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       ListTweenType tweenType = ListTweenType::Immediate, float tweenTime = 0,
                       std::function<void()> jumpComplete = nullptr);
  /// Moves the cell at the snap watch point of the view to the snap place; raises DragEndEvent when it stands.
  void Snap();
  /// Raises DragEndEvent with `index`.
  void OnDragEndIndex(int index);

  /// A cell from the pool of `cellTemplate` (the template's object, anywhere), or a new copy of it under the content.
  ListViewCell* GetCellView(ListViewCell& cellTemplate);
  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  /// The cells in view, in list order.
  std::vector<ListViewCell*> activeCells() const;
  /// Canvas units from the start of the list to the start of the view.
  float scrollPosition() const;
  void SetScrollPosition(float position);
  float scrollSize() const;
  bool isTweening() const { return tween_.IsActive(); }

  ListDirection scrollDirection = ListDirection::Horizontal;
  float spacing = 0;
  float paddingStart = 0, paddingEnd = 0;
  bool loop = false;
  bool snapping = false;
  float snapVelocityThreshold = 100;  ///< Canvas units a second below which a released list snaps.
  float snapWatchOffset = 0.5f;       ///< Where in the view (0 start, 1 end) the cell that snaps is found.
  float snapJumpToOffset = 0.5f;      ///< Where in the view it is brought.
  float snapCellCenterOffset = 0.5f;  ///< Which point of the cell is brought there.
  ListTweenType snapTweenType = ListTweenType::OutQuad;
  float snapTweenTime = 0.3f;
  int dataNumberMuti = 1;  ///< How many times the data source repeats its records.
  int centerNumber = 0;    ///< From the snapped cell, how many cells on the centred one stands.
  EventList DragEndEvent;  ///< After a snap: (snapped cell + centerNumber) mod (cells / dataNumberMuti).
  Ref<Component> dataSource;

 private:
  ScrollView* Scroll() const;
  RectTransform* Content() const;
  float ViewSize() const;
  float CellStart(int cellIndex) const;  // from the list's start, looped copies included
  int CellAt(float position) const;
  void Recycle(ListViewCell& cell);
  void Wrap();
  ListViewDataSource* Source() const;

  std::vector<float> sizes_;   // per data index
  std::vector<float> starts_;  // per cell of the whole list (three copies when looping)
  std::vector<Ref<ListViewCell>> active_;
  std::vector<Ref<ListViewCell>> pool_;
  Tween tween_;
  bool snapWaiting_ = false;
  bool loaded_ = false;
  int snappedCell_ = -1;
};

}  // namespace engine
