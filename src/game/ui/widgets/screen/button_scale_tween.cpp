/*
 * Answers pointer events by tweening the scale of targetObject(). In hold mode a press scales to
 * scaleTarget and a release or exit scales back to oldScale; in pulse mode the press alone runs
 * the whole out-and-back tween and then the click handlers. Every handler calls CaculateScaleValue
 * first, so both scales are settled before a tween uses them.
 */
#include "game/ui/widgets/screen/button_scale_tween.h"

#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<ButtonScaleTween> registration("ButtonScaleTween");

}  // namespace

void ButtonScaleTween::Describe(engine::Type<ButtonScaleTween>& type) {
  type.Base<engine::Component>()
      .Field("onlyOnClickEvent", &ButtonScaleTween::onlyOnClickEvent)
      .Field("onClickEvent", &ButtonScaleTween::onClickEvent)
      .Field("isRelative", &ButtonScaleTween::isRelative)
      .Field("scaleTarget", &ButtonScaleTween::scaleTarget)
      .Field("tweenTime", &ButtonScaleTween::tweenTime)
      .Field("ease", &ButtonScaleTween::ease)
      .Field("oldScale", &ButtonScaleTween::oldScale)
      .Field("animRoot", &ButtonScaleTween::animRoot)
      .Operation<void(engine::Vec3)>("DOScale", &ButtonScaleTween::DOScale);
}

engine::Transform& ButtonScaleTween::targetObject() const {
  engine::Transform* root = animRoot.Get();
  return root ? *root : transform();
}

// Runs once, because it overwrites its own inputs and a second pass could read a scale in
// mid-tween. An object at scale 2 with oldScale 1 and scaleTarget 1.1 gets a target of 2 × 1.1 / 1
// = 2.2 and an oldScale of 2.
void ButtonScaleTween::CaculateScaleValue() {
  if (!isRelative || hasCaculateScaleValue) return;
  hasCaculateScaleValue = true;
  const engine::Vec3 own = targetObject().localScale();
  // Per component; an old scale of 0 would divide by zero, so such a component keeps its target as it is.
  for (int i = 0; i < 3; ++i) {
    if (oldScale[i] != 0) scaleTarget[i] = own[i] * scaleTarget[i] / oldScale[i];
  }
  // Replaced only after the loop, which still divides by the old value.
  oldScale = own;
}

void ButtonScaleTween::OnPointerDown(engine::PointerEventData&) {
  CaculateScaleValue();
  if (onlyOnClickEvent) {
    DOScale(oldScale, scaleTarget);
  } else {
    DOScale(scaleTarget);
  }
}

void ButtonScaleTween::OnPointerUp(engine::PointerEventData&) {
  CaculateScaleValue();
  if (!onlyOnClickEvent) DOScale(oldScale);
}

void ButtonScaleTween::OnPointerExit(engine::PointerEventData&) {
  CaculateScaleValue();
  if (!onlyOnClickEvent) DOScale(oldScale);
}

void ButtonScaleTween::DOScale(engine::Vec3 value) {
  engine::Transform& target = targetObject();
  engine::Tweens& tweens = world().tweens();
  // Stops the running tween first, or two tweens would write the same scale.
  tweens.Kill(target);
  tweens.Scale(target, value, tweenTime).SetEase(ease).SetUnscaled();
}

void ButtonScaleTween::DOScale(engine::Vec3 oldValue, engine::Vec3 value) {
  engine::Transform& target = targetObject();
  engine::Tweens& tweens = world().tweens();
  tweens.Kill(target);
  // The return loop ends at the value the tween started from, so a press in mid-pulse must start
  // from the rest scale again.
  target.SetLocalScale(oldValue);
  // Two yoyo loops of tweenTime each: at 0.3 seconds the handlers run after 0.6. The link ties the
  // tween to this component, which the callback uses, as the target may belong to another object.
  tweens.Scale(target, value, tweenTime)
      .SetEase(ease)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetUnscaled()
      .SetLink(*this)
      .OnComplete([this] { onClickEvent.Invoke(); });
}

}  // namespace game
