/*
 * Runs two timed displays of a screen. MoreGameAnimation checks every frame whether promotion is
 * enabled, switches between two objects, and cycles through waiting, a frame animation and a shake
 * tween, with timer and isPlaying holding its place in the cycle. TipCtrl has no frame work: each
 * of its two methods shows one tip and schedules the other.
 */
#include "game/ui/widgets/screen/promotion_and_tips.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/services/promotion_client.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widgets/sprites/ui_animation.h"

namespace game {
namespace {

engine::Registration<MoreGameAnimation> moreGameRegistration("MoreGameAnimation");
engine::Registration<TipCtrl> tipRegistration("TipCtrl");

constexpr float kTipSeconds = 4;

// Called every frame for both objects, so SetActive is reached only when the state really has to
// change.
void ShowExactly(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* one = object.Get(); one && one->activeSelf() != shown) one->SetActive(shown);
}

}  // namespace

void MoreGameAnimation::Describe(engine::Type<MoreGameAnimation>& type) {
  type.Base<engine::Component>()
      .Field("hasPromote", &MoreGameAnimation::hasPromote)
      .Field("hasObject", &MoreGameAnimation::hasObject)
      .Field("noObject", &MoreGameAnimation::noObject)
      .Field("timeDuration", &MoreGameAnimation::timeDuration)
      .Field("yoAnimation", &MoreGameAnimation::yoAnimation)
      .Field("uitweenname", &MoreGameAnimation::uitweenname)
      .Operation("EndPlayAnimation", &MoreGameAnimation::EndPlayAnimation);
}

bool MoreGameAnimation::PromotionEnabled() { return PromotionClient::EnablePromot(); }

void MoreGameAnimation::OnStart() {
  // The first shake comes on the first frame the button is shown.
  timer = timeDuration;
}

void MoreGameAnimation::OnFrame() {
  const bool promoted = PromotionEnabled();
  ShowExactly(hasObject, promoted);
  ShowExactly(noObject, !promoted);
  engine::SceneObject* shown = hasObject.Get();
  if (!shown || !shown->activeSelf()) return;
  // Time is added only while the button is shown, because the return above skips this line. With a
  // timeDuration of 5 the timer starts at 5, so the first frame with any elapsed time passes the
  // strict comparison below.
  timer += world().time().unscaledDeltaTime();
  if (isPlaying || timer <= timeDuration) return;
  UiAnimation* animation = yoAnimation.Get();
  // Without an animation isPlaying stays false and the timer keeps growing, so play starts on the
  // first frame that finds one.
  if (!animation) return;
  // Set before PlayOnce, so that a finish action run during that call would not have its reset
  // overwritten.
  isPlaying = true;
  // The animation keeps its finish action; it may outlive this button.
  animation->PlayOnce(
      [self = engine::Ref<MoreGameAnimation>(this)] {
        if (MoreGameAnimation* button = self.Get()) button->EndPlayAnimation();
      },
      true);
}

void MoreGameAnimation::EndPlayAnimation() {
  // The timer went on counting during the animation; clearing it here makes the wait start from
  // the animation's end.
  timer = 0;
  isPlaying = false;
  UITween::ShowTween(uitweenname, true);
}

void TipCtrl::Describe(engine::Type<TipCtrl>& type) {
  type.Base<engine::Component>().Operation("ShowTip1", &TipCtrl::ShowTip1).Operation("ShowTip2", &TipCtrl::ShowTip2);
}

void TipCtrl::OnStart() {
  // Tip 2 first in 51 cases of 100.
  if (world().random().Range(0, 100) <= 50) {
    ShowTip2();
  } else {
    ShowTip1();
  }
}

void TipCtrl::ShowTip1() {
  UITween::HideTween("Tip2", true);
  UITween::ShowTween("Tip1", true);
  // The delayed call uses the name registered in Describe. Each method schedules the other, so the
  // single call in OnStart keeps the alternation going.
  Invoke("ShowTip2", kTipSeconds);
}

void TipCtrl::ShowTip2() {
  UITween::HideTween("Tip1", true);
  UITween::ShowTween("Tip2", true);
  Invoke("ShowTip1", kTipSeconds);
}

}  // namespace game
