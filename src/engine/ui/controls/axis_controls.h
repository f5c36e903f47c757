#pragma once
// On-screen controls that feed the named input axes: a button that holds an axis while pressed, a steering wheel
// turned by a finger, and a touch pad whose drags give the finger's speed. Each works with several fingers on the
// screen at once: it follows the finger that went down on it.

#include <string>

#include "engine/reflect/event_list.h"
#include "engine/ui/controls/button.h"

namespace engine {

/// A control that tells when it is pressed and let go, by a finger or by its key: pedals, arm and steering buttons.
class HoldButton : public Selectable {
 public:
  static void Describe(Type<HoldButton>& type);

  void OnDisable() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

  bool held() const { return held_; }

  EventList onDown;  ///< The control went down.
  EventList onUp;    ///< It was let go (also when it is switched off while held).

 protected:
  virtual void Pressed(bool down);

 private:
  bool held_ = false;
};

/// Holds a named axis of the primary registry at `axisValue` while pressed and sets it to 0 when let go.
class AxisButton : public HoldButton {
 public:
  static void Describe(Type<AxisButton>& type);

  void OnFrame() override;

  std::string axisName = "Vertical";
  float axisValue = 1;  ///< Written while pressed; may change while held (a drive or reverse switch).

 protected:
  void Pressed(bool down) override;
};

/// Holds a named axis of the primary registry at `value` every frame while enabled, and sets it to 0 when switched
/// off: a throttle that the game holds for the player. A control later in the hierarchy that writes the same axis in
/// the same frame wins (a brake pedal over it).
class AxisHold : public Component {
 public:
  static void Describe(Type<AxisHold>& type);
  void OnFrame() override;
  void OnDisable() override;

  std::string axisName = "Vertical";
  float value = 1;
};

/// A steering wheel: a finger that goes down on it turns it about its middle, up to `maxAngle` either way, and the
/// axis reads the turn as -1 (full left) to 1 (full right). Let go, it springs back to the middle.
class SteeringWheel : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<SteeringWheel>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

  /// Degrees, positive clockwise (to the right).
  float angle() const { return angle_; }
  bool held() const { return finger_ != kNoFinger; }
  /// -1 to 1; 0 when `maxAngle` is not above 0.
  float value() const;

  std::string axisName = "Horizontal";
  float maxAngle = 180;     ///< Degrees of turn for a full lock.
  float returnSpeed = 540;  ///< Degrees a second back to the middle once let go.
  Ref<Transform> wheel;     ///< The picture that turns; this object's own transform when none.

 private:
  static constexpr int kNoFinger = -1000;
  /// The finger's direction from the middle in degrees, counter-clockwise; nothing too near the middle.
  bool FingerAngle(Vec2 screenPoint, float& degrees) const;
  void Show();
  int finger_ = kNoFinger;
  float lastFingerAngle_ = 0;
  bool hasFingerAngle_ = false;
  float angle_ = 0;
};

/// An area that turns drags into two axes: the finger's speed in screen pixels a second times `sensitivity`, 0 while
/// it rests or is lifted. By default it feeds the secondary registry, which the garage camera reads.
class TouchPad : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<TouchPad>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

  std::string horizontalAxisName = "TX";
  std::string verticalAxisName = "TY";
  float sensitivity = 0.3f;
  bool secondaryRegistry = true;  ///< False: the primary registry.

 private:
  static constexpr int kNoFinger = -1000;
  void Write(Vec2 value);
  int finger_ = kNoFinger;
  Vec2 last_{0, 0};
};

}  // namespace engine
