// Components that promotion templates put on scroll views, scroll bars and page carousels: a pager that snaps a list's
// content to pages and flips on a flick, points that mark its page, a list that turns by itself while nobody touches
// the screen, a pull past the end that asks for more games, and a scroll bar with a fixed handle and a wide touch area.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/events.h"

namespace engine {
class CanvasGroup;
class Image;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class Scrollbar;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class PromotScrollList;

/// Axis of a scroll view: horizontal 0, vertical 1.
enum class ScrollAxis { Horizontal, Vertical };

class PromotScrollListPageSelect : public engine::Component, public engine::DragHandler, public engine::EndDragHandler {
 public:
  static void Describe(engine::Type<PromotScrollListPageSelect>& type);

  void Init();
  void CheckAndSetMaxPage();
  void SetMaxPage(int totalCount);
  void SetMaxPage(int totalCount, int countPerPage);
  int GetElementPageIndex(int elementIndex) const;
  void PageStep(int step) { PageStep(step, false); }
  void PageStep(int step, bool withoutTween) { SetAndClampNowPageIndex(_nowPage + step, withoutTween); }
  void SetAndClampNowPageIndex(int pageIndex) { SetAndClampNowPageIndex(pageIndex, false); }
  void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
  void FixToPagePosition();
  void TriggerPageChangeEvent() { pageChangeEvent.Invoke(); }
  float NowPageValue() const { return pageOffset * static_cast<float>(_nowPage); }
  float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
  /// value / pageOffset rounded to the nearest page, halves to the even one; 0 for a page offset of 0.
  int GetPageOffset(float value) const;
  float GetMoveOffset() const;

  int nowPage() const { return _nowPage; }
  int maxPage() const { return _maxPage; }
  void SetMaxPageCount(int pages);
  bool inSnapingPosition() const { return _inSnapingPosition; }
  engine::ScrollView* scrollRect();

  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void OnStart() override { Init(); }
  void OnFrame() override;

  engine::EventList pageChangeEvent;
  engine::Ref<PromotScrollList> scrollList;
  engine::Ref<engine::ScrollView> _scrollRect;
  int pageElementCount = 1;
  float pageOffset = 100;
  bool dragging = false;
  float forceLinerMoveTime = -1;
  float smoothTime = 0.2f;
  float velocity = 0;
  float moveOffset = 0;
  int moveOffsetPageDirection = 1;
  int moveOffsetValueDirection = 1;
  float oldPagePosition = 0;
  float quickPageStepDuration = 0.25f;
  float quickPageStepMinOffset = 30;
  float nowPointDownTime = 0;
  int oldPage = 0;
  bool inited = false;
  float initOffset = 0;
  float oldValue = 0;
  float tempTargetValue = 0;

 private:
  float Getter();
  void Setter(float value);
  float nowValue() { return Getter() - initOffset; }
  void SetNowValue(float value);

  int _nowPage = 0;
  int _maxPage = 5;
  bool _inSnapingPosition = false;
  float _nowValue = 0;
};

/// One point per page of a pager, the current one marked.
class PromotScrollListPagePoint : public engine::Component {
 public:
  static void Describe(engine::Type<PromotScrollListPagePoint>& type);
  void FreshPointIndex() { FreshPointIndex(false); }
  void FreshPointIndex(bool ignorePreState);
  void SetPointState(engine::Image* point, bool flag, bool ignorePreState);
  void FreshPositions();
  /// Where point 0 lies for `pages` points `step` apart under an alignment (0 upper left ... 8 lower right).
  static engine::Vec2 FirstPointPosition(int pages, engine::Vec2 step, int alignment);
  int nowPageIndex() const;
  int pageCount() const;

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<PromotScrollListPageSelect> scrollPageSelect;
  bool alwayFreshPointState = false;
  bool spriteChangeState = true;
  bool useNativeSize = true;
  std::string spriteOn;
  std::string spriteOff;
  bool colorChangeState = false;
  engine::Color colorOn{1, 1, 1, 1};
  engine::Color colorOff{1, 1, 1, 1};
  bool setPointPosiiton = true;
  bool alwaySetPointPosition = false;
  engine::Vec2 pointInitPosition{0, 0};
  engine::Vec2 pointOffset{50, 0};
  int positionAlignment = 4;  ///< MiddleCenter
  engine::Ref<engine::Image> pointTemplate;
  engine::Ref<engine::RectTransform> pointParent;
  std::vector<engine::Ref<engine::Image>> pointList;
  int prePointCount = -1;

 private:
  void CheckPointCount(bool force);
};

/// Shows a window of a pager's points and scrolls the row so that the current one stays in sight, with an arrow at
/// each end while points are hidden there.
class PromotScrollListPagePointArea : public engine::Component {
 public:
  static void Describe(engine::Type<PromotScrollListPagePointArea>& type);
  void FreshPointState();
  /// The row's position on its axis: snapped to whole steps, then moved only as far as needed to keep page `page`
  /// among the `displayCount` visible points. Left where it is when all points fit or the step is 0.
  static float RowPosition(float localOffset, int pages, int displayCount, float step, int page);

  void OnStart() override;
  void OnFrame() override { FreshPointState(); }

  int displayCount = 6;
  engine::Ref<engine::SceneObject> minArrowFlag;
  engine::Ref<engine::Transform> minHidePoint;
  engine::Ref<engine::SceneObject> maxArrowFlag;
  engine::Ref<engine::Transform> maxHidePoint;
  engine::Ref<PromotScrollListPagePoint> pagePoint;
  engine::Ref<engine::RectTransform> pageRect;
  ScrollAxis axisDirection = ScrollAxis::Horizontal;
  float pointOffset = 0;
};

/// A scroll bar handle of fixed size that follows the pointer, with a wider invisible touch area.
class ScrollbarAdjust : public engine::Component,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerDownHandler {
 public:
  static void Describe(engine::Type<ScrollbarAdjust>& type);

  void ClampHandle();
  /// (value - 0.5) x (1 - size).
  float OffsetPercent() const;
  /// offset / length / (1 - size) + 0.5; 0.5 when the handle fills the bar.
  float OffsetValue(float offset, float length) const;
  float MaxOffsetValue() const;
  void UpDateScrollRect() {}

  void OnDrag(engine::PointerEventData& event) override { MoveTo(event); }
  void OnEndDrag(engine::PointerEventData& event) override { MoveTo(event); }
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::RectTransform> scrollBarRect;
  engine::Ref<engine::RectTransform> handle;
  engine::Ref<engine::RectTransform> targetCloneHandle;
  engine::Vec2 targetAnchorPosition{0, 0};
  engine::Ref<engine::RectTransform> expandArea;
  float expandScrollBarAreaValue = 1;
  bool drag = false;

 private:
  void MoveTo(engine::PointerEventData& event);
  bool Vertical() const;
  float Length() const;
};

/// Steps a pager or scrolls a list by one element while nobody touches the screen.
class EmptyTouchAutoActionDeal : public engine::Component {
 public:
  enum class LoopType { Restart, Yoyo };
  static void Describe(engine::Type<EmptyTouchAutoActionDeal>& type);

  void CheckTimeValues();
  void TriggerAutoAction();
  void CaculateScrollRectContentPositionRange();
  void FreshTestInfo();
  float deltaTime() const;
  static int currentScreenTouchCount();

  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<engine::Text> testInfo;
  bool ignoreTimeScale = true;
  float detectTouchDelay = 0;
  float detectTouchDelayLeft = 0;
  float actionIntervalAfterPointUp = 2;
  float actionIntervalAfterPreAction = 1;
  float nextActionTimeLeft = -1;
  engine::EventList addtionActionAfterAutoAction;
  int moveDirection = 1;
  LoopType moveLoopType = LoopType::Restart;
  int maxPageOffset = 0;
  engine::Ref<PromotScrollListPageSelect> pageSelect;
  engine::Ref<engine::ScrollView> scrollRect;
  int elementOffset = 100;
  float scrollContentTweenDuration = 0.5f;
  bool alwayCaculatePositionRange = false;
  ScrollAxis scrollAxis = ScrollAxis::Horizontal;
  engine::Vec2 contentPositionRange{0, 0};

 private:
  void ResetWait();
  void PagerStep();
  void ScrollStep();
  engine::Tween preTweener_;
};

/// Asks for more contents once per pull of the list past its far end, and fades the scroll bar out when idle.
class ScrollRectAdjust : public engine::Component {
 public:
  static void Describe(engine::Type<ScrollRectAdjust>& type);

  void InvokeRequestMoreContensEvent();
  void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft_ = autoHideScrollInterval; }
  bool CheckOutRange();
  /// Vertical when only vertical scrolling is on, horizontal when only horizontal is; both: horizontal, neither:
  /// vertical, with an error line.
  static ScrollAxis GetScrollRectDirectionAxis(const engine::ScrollView& scrollRect);
  static float GetVectorAxisValue(ScrollAxis axis, engine::Vec2 vectorValue);
  /// The element's minimum width (horizontal) or height (vertical); 0 without an element.
  static float GetElementSizeValue(ScrollAxis axis, const engine::LayoutElement* layoutElementPreset);
  /// Left + right (horizontal) or top + bottom (vertical).
  static float GetPaddingValue(const engine::LayoutGroup& gridLayoutGroup, ScrollAxis axis);
  /// The content's lowest and highest anchored position on `axis` inside its view.
  static engine::Vec2 GetPositionRange(const engine::RectTransform& scrollRect,
                                       const engine::RectTransform& scrollContent, ScrollAxis axis);
  /// Whether `position` lies more than `maxOffset` below the range's lower end (`checkMinRange`) or above its upper
  /// end; the range is handed back.
  static bool CheckAnchorPositionRange(engine::Vec2& range, const engine::RectTransform& scrollRect,
                                       const engine::RectTransform& scrollContent, ScrollAxis axis, float position,
                                       float maxOffset, bool checkMinRange);
  /// The content size `elementCount` elements need along the view's axis, with the view as the least size; 0 when the
  /// view scrolls both ways or neither.
  static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                  const engine::LayoutElement* layoutElementPreset, engine::ScrollView* scrollRect,
                                  float additionLayoutSize);
  /// The size along `axis` of `elementCount` elements in a grid, row or column: written into `contentRect` when
  /// given, at least `limitShowAreaRect`'s size when given. A grid takes the element's minimum size as its cells.
  static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                  const engine::LayoutElement* layoutElementPreset, ScrollAxis axis,
                                  engine::RectTransform* contentRect, float additionLayoutSize,
                                  const engine::RectTransform* limitShowAreaRect);

  void OnFrame() override;

  engine::Ref<engine::ScrollView> scrollRect;
  engine::EventList requestMoreContensEvent;
  bool inOutRangeState = false;
  float minOutRangeDuration = 0.5f;
  float minOutRangeOffset = 10;
  float autoHideFadeTime = 1;
  float autoHideScrollInterval = 5;
  engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

 private:
  bool hasSendEvent_ = false;
  float currentOutRangeRangeTime_ = 0;
  float autoHideScrollIntervalTimeLeft_ = 0;
};

}  // namespace game
