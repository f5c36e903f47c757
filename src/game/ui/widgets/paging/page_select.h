// Paged lists: a page index with change events, a swipe pager that moves a value with the finger and settles it on
// the nearest page (a short fast flick steps one page), and the pager that moves a content panel along one axis.
// The settling runs on real time, so a list swipes while the game's time is frozen.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

/// A current page among `maxPage` pages, optionally wrapping round.
class PageSelect : public engine::Component {
 public:
  static void Describe(engine::Type<PageSelect>& type);

  int nowPage() const { return nowPage_; }
  /// Raises pageChangeEvent when the page changes; a step from the first page to the last counts as backwards.
  void SetNowPage(int value);
  int maxPage() const { return maxPage_; }
  /// At least 1; the current page is checked again against the new count.
  void SetMaxPageCount(int value);
  int lastChangeDirection() const { return lastChangeDirection_; }
  void SetLastChangeDirection(int value) { lastChangeDirection_ = value; }

  /// Pages enough for `totalCount` elements at `countPerPage` a page (0 elements give one page).
  void SetMaxPage(int totalCount, int countPerPage);
  void SetMaxPage(int totalCount);
  int GetElementPageIndex(int elementIndex) const;

  bool IsFirstPage() const { return nowPage_ == 0; }
  bool IsLastPage() const { return nowPage_ + 1 == maxPage_; }
  bool IsPrePageActionAble() const { return loop || nowPage_ != 0; }
  bool IsNextPageActionAble() const { return loop || !IsLastPage(); }

  virtual void PageStep(int step);
  virtual void PageStep(int step, bool withoutTween);
  virtual void SetAndClampNowPageIndex(int pageIndex);
  /// Wraps (with `loop`) or clamps the index and makes it the page; `withoutTween` snaps the view there at once.
  virtual void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
  /// Puts the view on the current page at once; nothing here.
  virtual void FixToPagePosition() {}

  void TriggerPageChangeEvent();
  void TriggerPageEndDragEvent();

  engine::EventList pageChangeEvent;
  /// Raised at the end of a drag that changed the page, with the direction (+1 or -1).
  engine::EventList pageEndDragEvnet;
  int elementsCountPerPage = 1;
  bool loop = false;

 private:
  int lastChangeDirection_ = 0;
  int nowPage_ = 0;
  int maxPage_ = 5;
};

/// A pager worked by swiping: the drag moves a value, the page follows it, and on release the value eases to the
/// page's resting value. Page i rests at `pageOffset` × i; what the value drives is up to a derived class.
class PageSelectDragerTypes : public PageSelect, public engine::DragHandler, public engine::EndDragHandler {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  static void Describe(engine::Type<PageSelectDragerTypes>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void FixToPagePosition() override;

  /// One component of a vector; another axis logs an error and reads 0 (or changes nothing).
  static float GetValue(engine::Vec3 vector, Axis axis);
  static void SetValue(engine::Vec3& vector, Axis axis, float value);

  /// Takes the driven thing's value as the origin, once.
  void Init();
  float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
  float NowPageValue() const { return pageOffset * static_cast<float>(nowPage()); }
  /// Pages in a value offset, to the nearest whole page (halves to even); 0 when pages have no distance.
  int GetPageOffset(float value) const;
  /// The drag so far, in value units along `pointerAxis`.
  float GetMoveOffset();
  /// Puts the pointer proxy where the event's finger is (nullptr: where the mouse is, while a finger is down) and
  /// gives its world position.
  engine::Vec3 GetRectTransformPosition(const engine::PointerEventData* eventData);
  /// The pointer's proxy under the pager, made on first use: where the finger is, in the pager's space. A plain
  /// transform, as it is only ever placed and read.
  engine::Transform& pointerTransform();
  engine::Canvas* rootCanvas();

  float nowValue();
  void SetNowValue(float value);
  bool inMoving() const { return inMoving_; }

  virtual float GetNearstTargetValue(float current, float target);
  /// The raw value of the driven thing; 0 here.
  virtual float Getter() { return 0; }
  /// Writes the raw value of the driven thing; nothing here.
  virtual void Setter(float value) { (void)value; }

  bool dragable = true;
  bool draging = false;
  float moveScale = 0.1f;         ///< Value units per unit of pointer travel.
  float moveSpeed = 5;            ///< Share of the remaining distance settled per second.
  float pageOffset = 100;         ///< Value distance between neighbouring pages.
  bool clampeValueLimit = false;  ///< Keep the value between the first and the last page.
  engine::Ref<engine::RectTransform> content;
  Axis valueAxis = Axis::X;
  Axis pointerAxis = Axis::X;
  int oldPage = 0;
  bool inited = false;
  float initOffset = 0;
  float oldValue = 0;
  float moveOffset = 0;
  int moveOffsetPageDirection = 1;
  int moveOffsetValueDirection = 1;
  engine::Vec3 oldPointerLocalPosition{0, 0, 0};
  engine::Vec3 pointerScreenPosition{0, 0, 0};
  engine::Vec3 pointerWorldPosition{0, 0, 0};
  float quickPageStepDuration = 0.25f;  ///< Longest drag, in real seconds, that counts as a flick.
  float quickPageStepMinOffset = 30;    ///< Smallest drag, in value units, that counts as a flick.
  float nowPointDownTime = 0;

 private:
  float nowValue_ = 0;
  bool inMoving_ = false;
  engine::Ref<engine::Transform> pointerTransform_;
  engine::Ref<engine::Canvas> rootCanvas_;
};

/// Moves `content` along `valueAxis` of its anchored position.
class SelectType1 : public PageSelectDragerTypes {
 public:
  static void Describe(engine::Type<SelectType1>& type);

  float Getter() override;
  void Setter(float value) override;
};

}  // namespace game
