#pragma once
// A scroll view: a content rectangle dragged inside a viewport, with inertia, and a spring, a hard stop or nothing at
// its edges. It runs on real time, so it scrolls while the game's time is frozen.

#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Scrollbar;

enum class MovementType {
  Unrestricted,  ///< The content goes wherever it is dragged.
  Elastic,       ///< It can be pulled past its edges and springs back.
  Clamped,       ///< It stops at its edges.
};

class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  /// 0 to 1 on each axis: (0, 0) shows the content's lower left, (1, 1) its upper right.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);

  /// Canvas units a second.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }
  /// Moves the content by `offset` in the middle of whatever it does, a drag included, without a jump: for lists
  /// that wrap their content round.
  void ShiftContent(Vec2 offset);
  /// The content's and the viewport's rectangles in the viewport's space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  ///< Its own rectangle when none is set.
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  ///< Seconds the spring takes to bring the content back, roughly.
  bool inertia = true;
  float decelerationRate = 0.135f;  ///< The share of its speed the content keeps after one second.
  float scrollSensitivity = 1;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  EventList onValueChanged;  ///< With the normalized position.

 private:
  RectTransform* View() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  void UpdateScrollbars();
  void BindScrollbars();

  Vec2 velocity_{0, 0};
  Vec2 pointerStart_{0, 0};
  Vec2 contentStart_{0, 0};
  Vec2 previousPosition_{0, 0};
  Vec2 lastNormalized_{-1, -1};
  bool dragging_ = false;
  int horizontalListener_ = 0;
  int verticalListener_ = 0;
  bool settingScrollbars_ = false;
};

}  // namespace engine
