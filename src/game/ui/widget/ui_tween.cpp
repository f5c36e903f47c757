/*
 * Animates one property of an object between a show start, a show target and a hide value, and
 * lets callers drive groups of such tweens by name. Enabled components register in totalTweenList;
 * the static calls collect matches through Named and run Show, Hide or a jump on each. Show and
 * Hide write a starting value, then Animate builds the engine tween, whose completion runs
 * TweenOver for callbacks, root activation and chained tweens. The isShow and isHide flags are set
 * as soon as a call is made, not when its animation ends. The colour gradient kind takes its own
 * path, because it animates currentGradient and derives the colour from it.
 */
#include "game/ui/widget/ui_tween.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

engine::Registration<UITween> registration("UITween");
engine::EnumRegistration<UITweenType> types("UITweenType", {{"uiPosition", UITweenType::uiPosition},
                                                            {"uiScale", UITweenType::uiScale},
                                                            {"uiRotate", UITweenType::uiRotate},
                                                            {"uiRectTransfrom", UITweenType::uiRectTransfrom},
                                                            {"uiColor", UITweenType::uiColor},
                                                            {"CanvasGroupAlpha", UITweenType::CanvasGroupAlpha},
                                                            {"uiColorGradient", UITweenType::uiColorGradient}});

// Returns a reference to one of the three arguments, so the same helper reads in ValueOf and is
// assigned through in Capture. A state other than the first two selects the hide value.
template <class T, class S>
T& Pick(S state, T& showStart, T& showTarget, T& hide) {
  return state == S::ShowStart ? showStart : state == S::ShowTarget ? showTarget : hide;
}

// Without a current world the time is printed as 0, so a call made outside a scene can still be
// logged.
void LogMissingItem() {
  const engine::World* world = engine::World::CurrentOrNull();
  engine::LogError("Target Item is null. --> {}", engine::ToText(world ? world->time().time() : 0.0f));
}

}  // namespace

// Holds the enabled tweens, without duplicates, in the order they were enabled. A disabled tween
// is absent and cannot be reached by name.
std::vector<engine::Ref<UITween>> UITween::totalTweenList;

// The three Update...Value methods and UpdateCurrentGradientColorValue also have an overload that
// takes a list; Operation<void()> selects the one without arguments.
void UITween::Describe(engine::Type<UITween>& type) {
  type.Base<engine::Component>()
      .Field("tweenType", &UITween::tweenType)
      .Field("tweenName", &UITween::tweenName)
      .Field("showTime", &UITween::showTime)
      .Field("hideTime", &UITween::hideTime)
      .Field("showDelayTime", &UITween::showDelayTime)
      .Field("hideDelayTime", &UITween::hideDelayTime)
      .Field("showEase", &UITween::showEase)
      .Field("useShowAnmation", &UITween::useShowAnmation)
      .Field("useHideAnmation", &UITween::useHideAnmation)
      .Field("showAnimationCurve", &UITween::showAnimationCurve)
      .Field("hideAnimationgCurve", &UITween::hideAnimationgCurve)
      .Field("hideEase", &UITween::hideEase)
      .Field("ignoreTimeScale", &UITween::ignoreTimeScale)
      .Field("showLoopTime", &UITween::showLoopTime)
      .Field("hideLoopTime", &UITween::hideLoopTime)
      .Field("showLoopType", &UITween::showLoopType)
      .Field("hideLoopType", &UITween::hideLoopType)
      .Field("autoPlay", &UITween::autoPlay)
      .Field("autoPlayThisID", &UITween::autoPlayThisID)
      .Field("isTweening", &UITween::isTweening)
      .Field("isRelated", &UITween::isRelated)
      .Field("isTransfromPosition", &UITween::isTransfromPosition)
      .Field("isSprite", &UITween::isSprite)
      .Field("isShow", &UITween::isShow)
      .Field("isHide", &UITween::isHide)
      .Field("useTweenOverCall", &UITween::useTweenOverCall)
      .Field("ShowOverNextIDToPlayer", &UITween::ShowOverNextIDToPlayer)
      .Field("HideOverNextIDToPlayer", &UITween::HideOverNextIDToPlayer)
      .Field("ShowOverNextIDToPlayerDelay", &UITween::ShowOverNextIDToPlayerDelay)
      .Field("HideOverNextIDToPlayerDelay", &UITween::HideOverNextIDToPlayerDelay)
      .Field("showOverIsUseShow", &UITween::showOverIsUseShow)
      .Field("HideOverIsUseShow", &UITween::HideOverIsUseShow)
      .Field("showStartPosition", &UITween::showStartPosition)
      .Field("showTargetPosition", &UITween::showTargetPosition)
      .Field("hidePosition", &UITween::hidePosition)
      .Field("showStartScale", &UITween::showStartScale)
      .Field("showTargetScale", &UITween::showTargetScale)
      .Field("hideScale", &UITween::hideScale)
      .Field("showStartAngle", &UITween::showStartAngle)
      .Field("showTargetAngle", &UITween::showTargetAngle)
      .Field("hideAngle", &UITween::hideAngle)
      .Field("showStartSize", &UITween::showStartSize)
      .Field("showTargetSize", &UITween::showTargetSize)
      .Field("hideSize", &UITween::hideSize)
      .Field("showStartColor", &UITween::showStartColor)
      .Field("showTargetColor", &UITween::showTargetColor)
      .Field("hideColor", &UITween::hideColor)
      .Field("startAlpha", &UITween::startAlpha)
      .Field("showTargetAlpha", &UITween::showTargetAlpha)
      .Field("hideAlpha", &UITween::hideAlpha)
      .Field("colorGradient", &UITween::colorGradient)
      .Field("currentGradient", &UITween::currentGradient)
      .Field("showStartColorGradient", &UITween::showStartColorGradient)
      .Field("showTargetColorGradient", &UITween::showTargetColorGradient)
      .Field("hideColorGradient", &UITween::hideColorGradient)
      .Field("hideActive", &UITween::hideActive)
      .Field("showActive", &UITween::showActive)
      .Field("rootTarget", &UITween::rootTarget)
      .Field("TweenStartEvent", &UITween::TweenStartEvent)
      .Field("TweenOverEvent", &UITween::TweenOverEvent)
      .Field("m_handler", &UITween::m_handler)
      .Operation("Show", &UITween::Show)
      .Operation("Hide", &UITween::Hide)
      .Operation("SetShow", &UITween::SetShow)
      .Operation("SetTarget", &UITween::SetTarget)
      .Operation("SetHide", &UITween::SetHide)
      .Operation("ShowUIByName", &UITween::ShowUIByName)
      .Operation("HideUIByName", &UITween::HideUIByName)
      .Operation("SetUIShowByName", &UITween::SetUIShowByName)
      .Operation("SetUITargetByName", &UITween::SetUITargetByName)
      .Operation("SetUIHideByName", &UITween::SetUIHideByName)
      .Operation("ShowAllThisName", &UITween::ShowAllThisName)
      .Operation("HideAllThisName", &UITween::HideAllThisName)
      .Operation<void()>("UpdateShowStartValue", &UITween::UpdateShowStartValue)
      .Operation<void()>("UpdateTargetValue", &UITween::UpdateTargetValue)
      .Operation<void()>("UpdateHideValue", &UITween::UpdateHideValue)
      .Operation<void()>("UpdateCurrentGradientColorValue", &UITween::UpdateCurrentGradientColorValue)
      .Operation("SetGradientValue", &UITween::SetGradientValue)
      .Operation("CheckAndAddCanvasGroup", &UITween::CheckAndAddCanvasGroup);
}

// --- Lifecycle and registry ---

void UITween::OnCreate() {
  // isTweening is a described field and may arrive set, yet no animation of this component is
  // running at its creation.
  isTweening = false;
  ApplyRoot();
}

void UITween::OnEnable() { Register(*this); }

// At start rather than at the first enabling, so that a call by name reaches the tweens of the whole scene.
void UITween::OnStart() {
  // autoPlay starts this tween alone; autoPlayThisID starts the registered tweens that share its
  // name, whether or not they are shown already.
  if (autoPlay) Show();
  if (autoPlayThisID) ShowTween(tweenName, true);
}

void UITween::OnDisable() {
  std::erase_if(totalTweenList, [this](const engine::Ref<UITween>& entry) { return entry.Get() == this; });
}

void UITween::Register(UITween& tween) {
  // The world whose reset callback is in place. It keeps the callback from being added again for
  // each tween, and is cleared on reset so that a new world, even at the same address, gets its
  // own.
  static engine::World* resetWith = nullptr;
  if (resetWith != &tween.world()) {
    resetWith = &tween.world();
    tween.world().OnReset([] {
      totalTweenList.clear();
      resetWith = nullptr;
    });
  }
  // Checked because a component can be enabled again while still listed; a double entry would play
  // it twice for one call by name.
  if (std::ranges::find(totalTweenList, engine::Ref<UITween>(&tween)) == totalTweenList.end()) {
    totalTweenList.emplace_back(&tween);
  }
}

// Returns a copy, so a tween that enables or disables others while it plays may change
// totalTweenList without upsetting the caller's loop. Names must match exactly.
std::vector<engine::Ref<UITween>> UITween::Named(std::string_view name) {
  std::vector<engine::Ref<UITween>> found;
  // An empty name matches nothing. Otherwise one call with an empty name would play the unnamed
  // tweens of the whole scene.
  if (name.empty()) return found;
  for (const engine::Ref<UITween>& entry : totalTweenList) {
    if (UITween* tween = entry.Get(); tween && tween->tweenName == name) found.push_back(entry);
  }
  return found;
}

// --- The property ---

engine::RectTransform* UITween::GetRectTrandform() {
  // The cast gives null on an object with a plain transform. Only a found component is kept, so a
  // failed lookup is tried again at the next call; the three getters below work the same way.
  if (!rectTransform_) rectTransform_ = dynamic_cast<engine::RectTransform*>(&transform());
  return rectTransform_.Get();
}

engine::Graphic* UITween::GetImage() {
  if (!graphic_) graphic_ = GetComponent<engine::Graphic>();
  return graphic_.Get();
}

engine::Component* UITween::GetSpriteRender() {
  if (!spriteRenderer_) spriteRenderer_ = FindSpriteRenderer(sceneObject());
  return spriteRenderer_.Get();
}

engine::CanvasGroup* UITween::GetCanvasGroup() {
  if (!canvasGroup_) canvasGroup_ = GetComponent<engine::CanvasGroup>();
  return canvasGroup_.Get();
}

// Adds the group when it is missing, which GetCanvasGroup does not do. In this file only Capture
// calls it, so playing an alpha tween does not add one.
engine::CanvasGroup* UITween::CheckAndAddCanvasGroup() {
  if (engine::CanvasGroup* group = GetCanvasGroup()) return group;
  canvasGroup_ = sceneObject().AddComponent<engine::CanvasGroup>();
  return canvasGroup_.Get();
}

// Builds a new value at each call, so Stop works through a different UITweenProperty than the one
// Animate used. Components a kind does not need are passed as null and not even looked up.
UITweenProperty UITween::Property() {
  // The tests for 4 and 5 below rely on the numeric values of UITweenType; reordering its
  // enumerators would hand over the wrong components.
  const int kind = static_cast<int>(tweenType);
  return UITweenProperty(kind, isTransfromPosition, isSprite, *this, GetRectTrandform(),
                         kind == 4 && !isSprite ? GetImage() : nullptr,
                         kind == 4 && isSprite ? GetSpriteRender() : nullptr, kind == 5 ? GetCanvasGroup() : nullptr);
}

UITweenValue UITween::ValueOf(State state) const {
  switch (tweenType) {
    case UITweenType::uiPosition:
      return Pick(state, showStartPosition, showTargetPosition, hidePosition);
    case UITweenType::uiScale:
      return Pick(state, showStartScale, showTargetScale, hideScale);
    case UITweenType::uiRotate:
      return Pick(state, showStartAngle, showTargetAngle, hideAngle);
    case UITweenType::uiRectTransfrom:
      return Pick(state, showStartSize, showTargetSize, hideSize);
    case UITweenType::uiColor:
      return Pick(state, showStartColor, showTargetColor, hideColor);
    case UITweenType::CanvasGroupAlpha:
      return Pick(state, startAlpha, showTargetAlpha, hideAlpha);
    // Leaves the switch for the return below, since a gradient's value is a position on
    // colorGradient and not a colour.
    case UITweenType::uiColorGradient:
      break;
  }
  return GradientOf(state);
}

float UITween::GradientOf(State state) const {
  return Pick(state, showStartColorGradient, showTargetColorGradient, hideColorGradient);
}

// Writes the value at once with no animation and leaves flags, events and the root to the caller.
void UITween::Jump(State state) {
  if (tweenType == UITweenType::uiColorGradient) {
    SetGradientValue(GradientOf(state));
  } else {
    Property().Write(ValueOf(state));
  }
}

engine::TweenId UITween::GradientTweenId() const {
  // Puts the index in the upper 32 bits and the serial in the lower, so each component has its own
  // id: index 3 with serial 7 gives 12884901895. The cast to unsigned 64 bits comes first because
  // the shift would not fit a 32-bit type.
  return static_cast<int64_t>((uint64_t{handle().index} << 32) | handle().serial);
}

// Must take the same branch as Animate: a gradient tween is found by its id, the other kinds
// through the property.
void UITween::Stop() {
  if (tweenType == UITweenType::uiColorGradient) {
    world().tweens().KillById(GradientTweenId());
  } else {
    Property().Stop();
  }
}

void UITween::Animate(bool show) {
  const State to = show ? State::ShowTarget : State::Hide;
  const float seconds = show ? showTime : hideTime;
  engine::Tween tween;
  if (tweenType == UITweenType::uiColorGradient) {
    // The getter reads currentGradient, so the animation begins where Jump or an earlier run left
    // it. The setter also recolours the target at each step.
    tween = world().tweens().To<float>(
        this, [this] { return currentGradient; }, [this](float value) { SetGradientValue(value); }, GradientOf(to),
        seconds);
    // Without this id Stop could not find the gradient tween.
    tween.SetId(GradientTweenId());
  } else {
    tween = Property().To(ValueOf(to), seconds);
  }
  if (!tween) return;  // the object lacks what the kind animates
  // The link ties the tween to this component, which the completion callback needs because it
  // captures the bare pointer.
  tween.SetDelay(show ? showDelayTime : hideDelayTime)
      .SetLoops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
      .SetUnscaled(ignoreTimeScale)
      .SetRelative(isRelated)
      .SetLink(this)
      .OnComplete([this] { TweenOver(); });
  // True from here on, so it covers the delay too. It is not set when no tween was made, as
  // TweenOver would then never clear it.
  isTweening = true;
  // A curve, when switched on for this direction, replaces the ease; the two are not combined.
  if (show ? useShowAnmation : useHideAnmation) {
    tween.SetEase((show ? showAnimationCurve : hideAnimationgCurve).ToEase());
  } else {
    tween.SetEase(show ? showEase : hideEase);
  }
}

void UITween::ApplyRoot() {
  engine::SceneObject* root = rootTarget.Get();
  if (!root) return;
  // With neither flag set the root stays as it is, which is the case at creation for a tween that
  // has no state yet. Should both be set, hideActive has the last word.
  if (isShow) root->SetActive(showActive);
  if (isHide) root->SetActive(hideActive);
}

// --- Show, hide and jumps ---

void UITween::Show() {
  // Activated whatever showActive says, so the animation can be seen. showActive takes effect at
  // the end, through ApplyRoot.
  if (engine::SceneObject* root = rootTarget.Get()) root->SetActive(true);
  isShow = true;
  isHide = false;
  engine::Tweens& tweens = world().tweens();
  // Owned by this component, so neither fires once it is gone.
  tweens
      .DelayedCall(
          showDelayTime, [this] { SendMessage("QELOUIShow", {}, engine::Receiver::Optional); }, this)
      .SetUnscaled(ignoreTimeScale);
  // Runs on real time, while the message above follows ignoreTimeScale. With a delay of 0.5 at
  // half speed and ignoreTimeScale off, the event comes after 0.5 real seconds and the message
  // after 1.
  tweens
      .DelayedCall(
          showDelayTime, [this] { TweenStartEvent.Invoke(); }, this)
      .SetUnscaled(true);
  // Happens before the delay, so the object waits at its start value during showDelayTime. A
  // relative tween starts from where the object is.
  if (!isRelated) Jump(State::ShowStart);
  Animate(true);
}

void UITween::Hide() {
  isShow = false;
  isHide = true;
  // The root is not touched here: it stays active during the animation, and TweenOver applies
  // hideActive at the end.
  world()
      .tweens()
      .DelayedCall(
          hideDelayTime, [this] { SendMessage("QELOUIHide", {}, engine::Receiver::Optional); }, this)
      .SetUnscaled(ignoreTimeScale);
  // Hiding starts from the full show value even when a show is only partly done. With alpha at
  // 0.4, a target of 1 and a hide value of 0, it jumps to 1 and then fades to 0.
  if (!isRelated) Jump(State::ShowTarget);
  Animate(false);
}

// Puts the tween where a show would begin, so it counts as hidden: ShowTween will play it even
// without ingorePreState, and the root gets hideActive.
void UITween::SetShow() {
  isShow = false;
  isHide = true;
  TweenStartEvent.Invoke();
  // Stopped before the jump, or a running animation would overwrite the value at its next step.
  // isTweening is cleared by hand below and does not depend on a completion callback.
  Stop();
  Jump(State::ShowStart);
  isTweening = false;
  ApplyRoot();
}

// The jump that counts as shown. Unlike the other two it fires no event.
void UITween::SetTarget() {
  isShow = true;
  isHide = false;
  Stop();
  Jump(State::ShowTarget);
  isTweening = false;
  ApplyRoot();
}

void UITween::SetHide() {
  isShow = false;
  isHide = true;
  // Fired before the value is written: listeners see the new flags but still the old position,
  // size or colour. OverCallBack is not called by a jump.
  TweenOverEvent.Invoke();
  Stop();
  Jump(State::Hide);
  isTweening = false;
  ApplyRoot();
}

void UITween::PerformOnHideTweens(const std::function<void()>& callback) {
  (void)callback;
  Hide();
}

void UITween::TweenOver() {
  // The callbacks below may destroy this component, so it is looked up again through this
  // reference after each before a member is touched.
  const engine::Ref<UITween> self(this);
  if (OverCallBack) {
    // Taken first, so a callback that sets a new one for the next animation keeps it.
    std::function<void()> call = std::move(OverCallBack);
    OverCallBack = nullptr;
    call();
    if (!self) return;
  }
  TweenOverEvent.Invoke();
  if (!self) return;
  isTweening = false;
  // Where a finished hide switches the root off, if hideActive is false. It comes before the
  // chain, so the next tween starts with the root already settled.
  ApplyRoot();
  // Guards the chained names only; the callback, the event and the root are handled in any case.
  if (!useTweenOverCall) return;
  if (isShow && !ShowOverNextIDToPlayer.empty()) {
    Chain(ShowOverNextIDToPlayer, ShowOverNextIDToPlayerDelay, showOverIsUseShow);
  }
  // Tested again because a chain with no delay plays at once and may have destroyed this
  // component.
  if (self && isHide && !HideOverNextIDToPlayer.empty()) {
    Chain(HideOverNextIDToPlayer, HideOverNextIDToPlayerDelay, HideOverIsUseShow);
  }
}

void UITween::Chain(const std::string& next, float delay, bool useShow) {
  // The name is captured by value, as the delayed call outlives this function's arguments. Passing
  // true plays tweens that are already in the wanted state, which is what lets two tweens that
  // name each other repeat.
  auto play = [next, useShow] { useShow ? ShowTween(next, true) : HideTween(next, true); };
  if (delay == 0) {
    play();
  } else {
    // Owned by this component, unlike the immediate call, and counted in the same kind of time as
    // its animation.
    world().tweens().DelayedCall(delay, play, this).SetUnscaled(ignoreTimeScale);
  }
}

// --- Shortcuts ---

void UITween::ShowUIByName() { ShowTween(tweenName, true); }
void UITween::HideUIByName() { HideTween(tweenName, true); }
// The three jumps below act on the registered tweens that share this one's name, not just on this
// one.
void UITween::SetUIShowByName() { SetTweenShow(tweenName); }
void UITween::SetUITargetByName() { SetTweenTarget(tweenName); }
void UITween::SetUIHideByName() { SetTweenHide(tweenName); }

void UITween::ShowAllThisName() {
  // This tween's own state decides for the group. If it is shown, nothing plays even when others
  // are hidden; if not, the whole group plays, including those already shown.
  if (!isShow) ShowTween(tweenName, true);
}

void UITween::HideAllThisName() {
  if (!isHide) HideTween(tweenName, true);
}

// --- By name ---

void UITween::ShowTween(std::string_view tweenId, bool ingorePreState) { ShowTween(Named(tweenId), ingorePreState); }

void UITween::ShowTween(UITween* item, bool ingorePreState) {
  // A null item is logged, whereas a name that matches no tween passes silently, since the loop
  // over its matches is empty.
  if (!item) return LogMissingItem();
  if (ingorePreState || !item->isShow) item->Show();
}

void UITween::ShowTween(const std::vector<std::string>& tweenIds, bool ingorePreState) {
  // Without ingorePreState a name listed twice plays once, because Show sets isShow straight away
  // and the second turn skips it.
  for (const std::string& id : tweenIds) ShowTween(std::string_view(id), ingorePreState);
}

void UITween::ShowTween(bool ingorePreState, const std::vector<std::string>& tweenIds) {
  ShowTween(tweenIds, ingorePreState);
}

void UITween::ShowTween(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState) {
  for (const engine::Ref<UITween>& entry : items) {
    if (UITween* item = entry.Get(); item && (ingorePreState || !item->isShow)) item->Show();
  }
}

// Differs from the overload above only in the order of its arguments.
void UITween::ShowTween(bool ingorePreState, const std::vector<engine::Ref<UITween>>& items) {
  ShowTween(items, ingorePreState);
}

void UITween::HideTween(std::string_view tweenId, bool ingorePreState) { HideTween(Named(tweenId), ingorePreState); }

void UITween::HideTween(UITween* item, bool ingorePreState) {
  if (!item) return LogMissingItem();
  // Tests isHide and not the absence of isShow. The two are separate flags, so a tween with both
  // false can be shown and hidden alike.
  if (ingorePreState || !item->isHide) item->Hide();
}

void UITween::HideTween(const std::vector<std::string>& tweenIds, bool ingorePreState) {
  for (const std::string& id : tweenIds) HideTween(std::string_view(id), ingorePreState);
}

void UITween::HideTween(bool ingorePreState, const std::vector<std::string>& tweenIds) {
  HideTween(tweenIds, ingorePreState);
}

void UITween::HideTween(const std::vector<engine::Ref<UITween>>& items, bool ingorePreState) {
  for (const engine::Ref<UITween>& entry : items) {
    // The state is read at each item's turn, so it takes in what earlier items in the list have
    // caused.
    if (UITween* item = entry.Get(); item && (ingorePreState || !item->isHide)) item->Hide();
  }
}

void UITween::HideTween(bool ingorePreState, const std::vector<engine::Ref<UITween>>& items) {
  HideTween(items, ingorePreState);
}

void UITween::SetTweenShow(std::string_view tweenId) { SetTweenShow(Named(tweenId)); }
void UITween::SetTweenTarget(std::string_view tweenId) { SetTweenTarget(Named(tweenId)); }
// The jumps have no test of the earlier state: a tween already there jumps again and, for SetShow
// and SetHide, fires its event again.
void UITween::SetTweenHide(std::string_view tweenId) { SetTweenHide(Named(tweenId)); }

void UITween::SetTweenShow(UITween* item) { item ? item->SetShow() : LogMissingItem(); }
void UITween::SetTweenTarget(UITween* item) { item ? item->SetTarget() : LogMissingItem(); }
void UITween::SetTweenHide(UITween* item) { item ? item->SetHide() : LogMissingItem(); }

void UITween::SetTweenShow(const std::vector<std::string>& tweenIds) {
  for (const std::string& id : tweenIds) SetTweenShow(std::string_view(id));
}
void UITween::SetTweenTarget(const std::vector<std::string>& tweenIds) {
  for (const std::string& id : tweenIds) SetTweenTarget(std::string_view(id));
}
void UITween::SetTweenHide(const std::vector<std::string>& tweenIds) {
  for (const std::string& id : tweenIds) SetTweenHide(std::string_view(id));
}

void UITween::SetTweenShow(const std::vector<engine::Ref<UITween>>& items) { JumpEach(items, &UITween::SetShow); }
void UITween::SetTweenTarget(const std::vector<engine::Ref<UITween>>& items) { JumpEach(items, &UITween::SetTarget); }
void UITween::SetTweenHide(const std::vector<engine::Ref<UITween>>& items) { JumpEach(items, &UITween::SetHide); }

// Shared loop of the three jumps; the member pointer says which one. Items destroyed since the
// list was made are passed over without a log entry.
void UITween::JumpEach(const std::vector<engine::Ref<UITween>>& items, void (UITween::*jump)()) {
  for (const engine::Ref<UITween>& entry : items) {
    if (UITween* item = entry.Get()) (item->*jump)();
  }
}

bool UITween::GetIsTweening(std::string_view tweenId) {
  // One running tween of the name is enough. An unknown or empty name gives false, and a tween
  // still in its delay counts as running.
  return std::ranges::any_of(Named(tweenId), [](const engine::Ref<UITween>& entry) {
    const UITween* tween = entry.Get();
    return tween && tween->isTweening;
  });
}

void UITween::ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState, bool withoutTween) {
  ToggleToState(Named(tweenName), showFlag, ingorePreState, withoutTween);
}

void UITween::ToggleToState(const std::vector<engine::Ref<UITween>>& items, bool showFlag, bool ingorePreState,
                            bool withoutTween) {
  // For showFlag true and withoutTween true the tweens land on their target; with withoutTween
  // false they animate there. ingorePreState matters only for the animated calls, as jumps take no
  // notice of it.
  if (showFlag) {
    withoutTween ? SetTweenTarget(items) : ShowTween(items, ingorePreState);
  } else {
    withoutTween ? SetTweenHide(items) : HideTween(items, ingorePreState);
  }
}

void UITween::ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween,
                            const std::vector<engine::Ref<UITween>>& items) {
  ToggleToState(items, showFlag, ingorePreState, withoutTween);
}

// --- Values ---

engine::Vec3 UITween::GetPositionValue() {
  // isTransfromPosition chooses between the local position and the anchored position. Stored
  // values belong to one of them, so changing the flag gives the same numbers another meaning.
  if (isTransfromPosition) return transform().localPosition();
  engine::RectTransform* rect = GetRectTrandform();
  // Without a RectTransform the position reads as zero, and SetPositionValue then does nothing.
  return rect ? rect->anchoredPosition3D() : engine::Vec3(0);
}

void UITween::SetPositionValue(engine::Vec3 value) {
  if (isTransfromPosition) return transform().SetLocalPosition(value);
  if (engine::RectTransform* rect = GetRectTrandform()) rect->SetAnchoredPosition3D(value);
}

engine::Vec3 UITween::GetRotationValue() const { return transform().localEulerAngles(); }
void UITween::SetRotationValue(engine::Vec3 value) { transform().SetLocalEulerAngles(value); }
engine::Vec3 UITween::GetScaleValue() const { return transform().localScale(); }
void UITween::SetScaleValue(engine::Vec3 value) { transform().SetLocalScale(value); }

engine::Vec2 UITween::GetUiRectSizeValue() {
  engine::RectTransform* rect = GetRectTrandform();
  return rect ? rect->sizeDelta() : engine::Vec2(0);
}

void UITween::SetUiRectSizeValue(engine::Vec2 value) {
  if (engine::RectTransform* rect = GetRectTrandform()) rect->SetSizeDelta(value);
}

engine::Color UITween::uIComponentColor() {
  if (isSprite) return SpriteColor(GetSpriteRender());
  engine::Graphic* graphic = GetImage();
  // White stands in for a missing graphic. Capture checks for the component first, so this white
  // is not stored as if it had been read.
  return graphic ? graphic->color : engine::Color{1, 1, 1, 1};
}

void UITween::SetuIComponentColor(engine::Color value) {
  if (isSprite) return SetSpriteColor(GetSpriteRender(), value);
  if (engine::Graphic* graphic = GetImage()) graphic->color = value;
}

float UITween::AlphaValue() {
  engine::CanvasGroup* group = GetCanvasGroup();
  // Reads 0 without a group, which cannot be told from a group that is fully transparent.
  return group ? group->alpha : 0.0f;
}

void UITween::SetAlphaValue(float value) {
  if (engine::CanvasGroup* group = GetCanvasGroup()) group->alpha = value;
}

void UITween::SetGradientValue(float value) {
  // Stored first, because the update below takes its position on the gradient from this field and
  // not from an argument.
  currentGradient = value;
  UpdateCurrentGradientColorValue();
}

void UITween::UpdateCurrentGradientColorValue() { SetuIComponentColor(colorGradient.Evaluate(currentGradient)); }

void UITween::UpdateCurrentGradientColorValue(const std::vector<engine::Ref<UITween>>& items) {
  for (const engine::Ref<UITween>& entry : items) {
    if (UITween* item = entry.Get()) item->UpdateCurrentGradientColorValue();
  }
}

// The reverse of Jump: reads the object's present value and stores it as one of the three states.
// Only the fields of the current tweenType change.
void UITween::Capture(State state) {
  switch (tweenType) {
    case UITweenType::uiPosition:
      Pick(state, showStartPosition, showTargetPosition, hidePosition) = GetPositionValue();
      break;
    case UITweenType::uiScale:
      Pick(state, showStartScale, showTargetScale, hideScale) = GetScaleValue();
      break;
    case UITweenType::uiRotate:
      Pick(state, showStartAngle, showTargetAngle, hideAngle) = GetRotationValue();
      break;
    case UITweenType::uiRectTransfrom:
      Pick(state, showStartSize, showTargetSize, hideSize) = GetUiRectSizeValue();
      break;
    case UITweenType::uiColor:
      if (isSprite ? GetSpriteRender() != nullptr : GetImage() != nullptr) {
        Pick(state, showStartColor, showTargetColor, hideColor) = uIComponentColor();
      }
      break;
    case UITweenType::CanvasGroupAlpha:
      // Adds a missing group, so the pointer can be used directly. Capturing alpha may therefore
      // change the object itself.
      Pick(state, startAlpha, showTargetAlpha, hideAlpha) = CheckAndAddCanvasGroup()->alpha;
      break;
    case UITweenType::uiColorGradient:
      Pick(state, showStartColorGradient, showTargetColorGradient, hideColorGradient) = currentGradient;
      break;
  }
}

// With the object placed by hand, these three record its value as the start, the target or the
// hide state.
void UITween::UpdateShowStartValue() { Capture(State::ShowStart); }
void UITween::UpdateTargetValue() { Capture(State::ShowTarget); }
void UITween::UpdateHideValue() { Capture(State::Hide); }

// The list forms let each item capture its own value according to its own tweenType, and skip
// items that are gone.
void UITween::UpdateShowStartValue(const std::vector<engine::Ref<UITween>>& items) {
  for (const engine::Ref<UITween>& entry : items) {
    if (UITween* item = entry.Get()) item->UpdateShowStartValue();
  }
}

void UITween::UpdateTargetValue(const std::vector<engine::Ref<UITween>>& items) {
  for (const engine::Ref<UITween>& entry : items) {
    if (UITween* item = entry.Get()) item->UpdateTargetValue();
  }
}

void UITween::UpdateHideValue(const std::vector<engine::Ref<UITween>>& items) {
  for (const engine::Ref<UITween>& entry : items) {
    if (UITween* item = entry.Get()) item->UpdateHideValue();
  }
}

// Copies settings field by field and starts nothing. The cached component references are not
// copied, so the target goes on using components of its own object. A new field on the class has
// to be added here by hand to be carried over.
void UITween::PaterConfigureFromTemplateTween(UITween& target, const UITween& source) {
  target.tweenType = source.tweenType;
  // Takes effect for calls by name at once, without registering again, because totalTweenList
  // holds references and compares names at each call.
  target.tweenName = source.tweenName;
  target.showTime = source.showTime;
  target.hideTime = source.hideTime;
  target.showDelayTime = source.showDelayTime;
  target.hideDelayTime = source.hideDelayTime;
  target.showEase = source.showEase;
  target.useShowAnmation = source.useShowAnmation;
  target.useHideAnmation = source.useHideAnmation;
  target.showAnimationCurve = source.showAnimationCurve;
  target.hideAnimationgCurve = source.hideAnimationgCurve;
  target.hideEase = source.hideEase;
  target.ignoreTimeScale = source.ignoreTimeScale;
  target.showLoopTime = source.showLoopTime;
  target.hideLoopTime = source.hideLoopTime;
  target.showLoopType = source.showLoopType;
  target.hideLoopType = source.hideLoopType;
  target.autoPlay = source.autoPlay;
  target.autoPlayThisID = source.autoPlayThisID;
  target.isTweening = source.isTweening;
  target.isRelated = source.isRelated;
  target.isTransfromPosition = source.isTransfromPosition;
  target.isSprite = source.isSprite;
  target.isShow = source.isShow;
  target.isHide = source.isHide;
  target.useTweenOverCall = source.useTweenOverCall;
  target.ShowOverNextIDToPlayer = source.ShowOverNextIDToPlayer;
  target.HideOverNextIDToPlayer = source.HideOverNextIDToPlayer;
  target.ShowOverNextIDToPlayerDelay = source.ShowOverNextIDToPlayerDelay;
  target.HideOverNextIDToPlayerDelay = source.HideOverNextIDToPlayerDelay;
  target.showOverIsUseShow = source.showOverIsUseShow;
  target.HideOverIsUseShow = source.HideOverIsUseShow;
  target.showStartPosition = source.showStartPosition;
  target.showTargetPosition = source.showTargetPosition;
  target.hidePosition = source.hidePosition;
  target.showStartScale = source.showStartScale;
  target.showTargetScale = source.showTargetScale;
  target.hideScale = source.hideScale;
  target.showStartAngle = source.showStartAngle;
  target.showTargetAngle = source.showTargetAngle;
  target.hideAngle = source.hideAngle;
  target.showStartSize = source.showStartSize;
  target.showTargetSize = source.showTargetSize;
  target.hideSize = source.hideSize;
  target.showStartColor = source.showStartColor;
  target.showTargetColor = source.showTargetColor;
  target.hideColor = source.hideColor;
  target.startAlpha = source.startAlpha;
  target.showTargetAlpha = source.showTargetAlpha;
  target.hideAlpha = source.hideAlpha;
  target.hideActive = source.hideActive;
  target.showActive = source.showActive;
  // A root that is the source's own object becomes the target's own object, so a copy switches
  // itself and not its template. Any other root is shared by both, and none stays none.
  const engine::SceneObject* root = source.rootTarget.Get();
  if (!root) {
    target.rootTarget = nullptr;
  } else if (root == &source.sceneObject()) {
    target.rootTarget = &target.sceneObject();
  } else {
    target.rootTarget = source.rootTarget;
  }
  // Both tweens then hold the callback. TweenOver clears only its own, so each calls it once at
  // the end of its next animation.
  target.OverCallBack = source.OverCallBack;
  target.TweenStartEvent = source.TweenStartEvent;
  target.TweenOverEvent = source.TweenOverEvent;
}

}  // namespace game
