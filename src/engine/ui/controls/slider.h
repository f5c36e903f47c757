#pragma once
// Controls that a drag sets: a slider between two values and a scrollbar.

#include "engine/reflect/event_list.h"
#include "engine/ui/controls/button.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between `minValue` and `maxValue`, set by a tap or a drag along its handle's area. The ends are exact: a
/// drag to the end gives `maxValue` itself.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  void OnCreate() override;
  void OnLateFrame() override;

  float value() const { return value_; }
  /// Clamped and, with `wholeNumbers`, rounded; raises onValueChanged (with the new value) when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// 0 at `minValue`, 1 at `maxValue`.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;    ///< Stretched from the start to the value.
  Ref<RectTransform> handleRect;  ///< Placed at the value; its parent is the area a drag moves along.
  EventList onValueChanged;

 private:
  float Clean(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& event);
  float value_ = 0;
  bool created_ = false;
};

/// A handle of `size` (0 to 1 of the bar) at `value` (0 to 1) that a drag moves; scroll views drive it and follow it.
class Scrollbar : public Selectable,
                  public InitializePotentialDragHandler,
                  public BeginDragHandler,
                  public DragHandler {
 public:
  static void Describe(Type<Scrollbar>& type);

  void OnCreate() override;
  void OnLateFrame() override;

  float value() const { return value_; }
  /// Clamped to 0 to 1 (and to the steps when there are some); raises onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;

  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float size = 0.2f;      ///< 0 to 1: the handle's share of the bar.
  int numberOfSteps = 0;  ///< Above 1: the value snaps to that many steps.
  EventList onValueChanged;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  float value_ = 0;
  Vec2 grabOffset_{0, 0};
  bool created_ = false;
};

}  // namespace engine
