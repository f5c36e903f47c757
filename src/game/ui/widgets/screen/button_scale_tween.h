// Press feedback for any button: it grows while pressed and shrinks back when released, or, in pulse mode, grows and
// shrinks once and then runs its click handlers. Real time, so it answers while the game's time is frozen.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/events.h"

namespace game {

class ButtonScaleTween : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::PointerExitHandler {
 public:
  static void Describe(engine::Type<ButtonScaleTween>& type);

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;

  /// Stops the transform's tweens where they stand and scales to `value`.
  void DOScale(engine::Vec3 value);
  /// Sets `oldValue` at once, then scales to `value` and back, and runs `onClickEvent` at the end.
  void DOScale(engine::Vec3 oldValue, engine::Vec3 value);

  /// The transform that scales: `animRoot`, or this object's own.
  engine::Transform& targetObject() const;

  bool onlyOnClickEvent = false;  ///< Pulse then click, instead of growing while held.
  engine::EventList onClickEvent;
  bool isRelative = true;  ///< The scales below are relative to the object's own scale at the first press.
  engine::Vec3 scaleTarget{1.1f, 1.1f, 1.1f};
  float tweenTime = 0.3f;  ///< Real seconds of each scale tween.
  engine::Ease ease = engine::Ease::OutExpo;
  engine::Vec3 oldScale{1, 1, 1};
  engine::Ref<engine::Transform> animRoot;

 private:
  void CaculateScaleValue();

  bool hasCaculateScaleValue = false;
};

}  // namespace game
