/*
 * Plays show and hide animations on one property of a UI object and lets callers drive the tweens
 * that share a name. A play sets the shown and hidden flags, schedules a message, writes a start
 * value unless the tween is relative, then animates to the end value. Completion leads to
 * TweenOver, which raises OnOver and may start the tweens of another name. Reading and changing
 * the property is left to UITweenProperty, which Property builds afresh for each use. By-name
 * calls search the current world each time, so no list of tweens has to be kept in step.
 */
#include "game/ui/widget/ui_tween_old_version.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<UITween_OldVersion> registration("UITween_OldVersion");
engine::Registration<TweenSaver> saverRegistration("TweenSaver");
// The numbers of the enumerators matter as well as their names: Property passes them on as the
// kind of a UITweenProperty, and ChangeToNewVersion casts them to the newer enum.
engine::EnumRegistration<UITween_OldVersion::UITweenType> types(
    "UITween_OldVersion.UITweenType", {{"uiPosition", UITween_OldVersion::UITweenType::uiPosition},
                                       {"uiScale", UITween_OldVersion::UITweenType::uiScale},
                                       {"uiRotate", UITween_OldVersion::UITweenType::uiRotate},
                                       {"uiRectTransfrom", UITween_OldVersion::UITweenType::uiRectTransfrom},
                                       {"uiColor", UITween_OldVersion::UITweenType::uiColor}});

// The state is a deduced type because UITween_OldVersion::State is private and cannot be named
// here. The result refers to one of the arguments, so they must outlive its use. A state other
// than ShowStart and ShowTarget gives `hide`.
template <class T, class S>
const T& Pick(S state, const T& showStart, const T& showTarget, const T& hide) {
  return state == S::ShowStart ? showStart : state == S::ShowTarget ? showTarget : hide;
}

/// Every enabled legacy tween of the scene named `name`, found as the call begins.
std::vector<engine::Ref<UITween_OldVersion>> Search(std::string_view name) {
  std::vector<engine::Ref<UITween_OldVersion>> found;
  engine::World* world = engine::World::CurrentOrNull();
  // With no current world the list is empty, so the by-name calls do nothing and GetIsTweening
  // gives false.
  if (!world) return found;
  for (UITween_OldVersion* tween : world->FindObjectsOfType<UITween_OldVersion>()) {
    // The enabled check is made only here: a tween that an earlier action of the same call
    // disables is still acted on.
    if (tween->enabled() && tween->tweenName == name) found.emplace_back(tween);
  }
  return found;
}

template <class F>
void ForEachNamed(std::string_view name, F act) {
  // tweenName is empty by default, so without this guard an empty id would act on all enabled
  // unnamed tweens at once.
  if (name.empty()) return;
  // Search runs once, before the first action, and the name is not read afterwards. A caller can
  // therefore pass a view of a component's own tweenName even if an action destroys that
  // component.
  for (const engine::Ref<UITween_OldVersion>& entry : Search(name)) {
    // An action can destroy a tween further down the list; its reference then gives null and the
    // entry is skipped.
    if (UITween_OldVersion* tween = entry.Get()) act(*tween);
  }
}

}  // namespace

// The quoted strings are the names reflection knows, so a spelling such as "hideAnimationgCurve"
// does not follow a rename of the C++ member. rectTransform_ and graphic_ are left out because
// they are caches filled at run time.
void UITween_OldVersion::Describe(engine::Type<UITween_OldVersion>& type) {
  type.Base<engine::Component>()
      .Field("tweenType", &UITween_OldVersion::tweenType)
      .Field("tweenName", &UITween_OldVersion::tweenName)
      .Field("showTime", &UITween_OldVersion::showTime)
      .Field("hideTime", &UITween_OldVersion::hideTime)
      .Field("showDelayTime", &UITween_OldVersion::showDelayTime)
      .Field("hideDelayTime", &UITween_OldVersion::hideDelayTime)
      .Field("showEase", &UITween_OldVersion::showEase)
      .Field("useShowAnmation", &UITween_OldVersion::useShowAnmation)
      .Field("useHideAnmation", &UITween_OldVersion::useHideAnmation)
      .Field("showAnimationCurve", &UITween_OldVersion::showAnimationCurve)
      .Field("hideAnimationgCurve", &UITween_OldVersion::hideAnimationgCurve)
      .Field("hideEase", &UITween_OldVersion::hideEase)
      .Field("ignoreTimeScale", &UITween_OldVersion::ignoreTimeScale)
      .Field("showLoopTime", &UITween_OldVersion::showLoopTime)
      .Field("showLoopType", &UITween_OldVersion::showLoopType)
      .Field("hideLoopTime", &UITween_OldVersion::hideLoopTime)
      .Field("hideLoopType", &UITween_OldVersion::hideLoopType)
      .Field("autoPlay", &UITween_OldVersion::autoPlay)
      .Field("autoPlayThisID", &UITween_OldVersion::autoPlayThisID)
      .Field("isTweening", &UITween_OldVersion::isTweening)
      .Field("isRelated", &UITween_OldVersion::isRelated)
      .Field("isTransfromPosition", &UITween_OldVersion::isTransfromPosition)
      .Field("isSprite", &UITween_OldVersion::isSprite)
      .Field("isShow", &UITween_OldVersion::isShow)
      .Field("isHide", &UITween_OldVersion::isHide)
      .Field("useTweenOverCall", &UITween_OldVersion::useTweenOverCall)
      .Field("ShowOverNextIDToPlayer", &UITween_OldVersion::ShowOverNextIDToPlayer)
      .Field("HideOverNextIDToPlayer", &UITween_OldVersion::HideOverNextIDToPlayer)
      .Field("ShowOverNextIDToPlayerDelay", &UITween_OldVersion::ShowOverNextIDToPlayerDelay)
      .Field("HideOverNextIDToPlayerDelay", &UITween_OldVersion::HideOverNextIDToPlayerDelay)
      .Field("showOverIsUseShow", &UITween_OldVersion::showOverIsUseShow)
      .Field("HideOverIsUseShow", &UITween_OldVersion::HideOverIsUseShow)
      .Field("showStartPosition", &UITween_OldVersion::showStartPosition)
      .Field("showTargetPosition", &UITween_OldVersion::showTargetPosition)
      .Field("hidePosition", &UITween_OldVersion::hidePosition)
      .Field("showStartScale", &UITween_OldVersion::showStartScale)
      .Field("showTargetScale", &UITween_OldVersion::showTargetScale)
      .Field("hideScale", &UITween_OldVersion::hideScale)
      .Field("showStartAngle", &UITween_OldVersion::showStartAngle)
      .Field("showTargetAngle", &UITween_OldVersion::showTargetAngle)
      .Field("hideAngle", &UITween_OldVersion::hideAngle)
      .Field("showStartSize", &UITween_OldVersion::showStartSize)
      .Field("showTargetSize", &UITween_OldVersion::showTargetSize)
      .Field("hideSize", &UITween_OldVersion::hideSize)
      .Field("showStartColor", &UITween_OldVersion::showStartColor)
      .Field("showTargetColor", &UITween_OldVersion::showTargetColor)
      .Field("hideColor", &UITween_OldVersion::hideColor)
      .Field("OnOver", &UITween_OldVersion::OnOver)
      .Field("newVersionTween", &UITween_OldVersion::newVersionTween)
      .Operation("Show", &UITween_OldVersion::Show)
      .Operation("Hide", &UITween_OldVersion::Hide)
      .Operation("SetShow", &UITween_OldVersion::SetShow)
      .Operation("SetTarget", &UITween_OldVersion::SetTarget)
      .Operation("SetHide", &UITween_OldVersion::SetHide)
      .Operation("ShowUIByName", &UITween_OldVersion::ShowUIByName)
      .Operation("HideUIByName", &UITween_OldVersion::HideUIByName)
      .Operation("SetUIShowByName", &UITween_OldVersion::SetUIShowByName)
      .Operation("SetUITargetByName", &UITween_OldVersion::SetUITargetByName)
      .Operation("SetUIHideByName", &UITween_OldVersion::SetUIHideByName)
      .Operation("ShowAllThisName", &UITween_OldVersion::ShowAllThisName)
      .Operation("HideAllThisName", &UITween_OldVersion::HideAllThisName)
      .Operation("ChangeToNewVersion", &UITween_OldVersion::ChangeToNewVersion);
}

void TweenSaver::Describe(engine::Type<TweenSaver>& type) {
  type.Base<engine::Component>().Field("tween", &TweenSaver::tween);
}

void UITween_OldVersion::OnCreate() {
  // The flag is a registered field and may hold a value from outside, while no animation of this
  // component has been started yet.
  isTweening = false;
  // Stays null when the object has a plain transform. Sizes, and positions without
  // isTransfromPosition, are then unavailable and their animations do not start.
  rectTransform_ = dynamic_cast<engine::RectTransform*>(&transform());
}

void UITween_OldVersion::OnStart() {
  if (autoPlay) Show();
  // Plays the whole group that shares this name, including this component while it is enabled; an
  // empty name plays nothing.
  if (autoPlayThisID) ShowTween(tweenName);
}

// Bundles the current settings with the components they need. It is built on each call, so a
// change to tweenType, isSprite or isTransfromPosition takes effect at the next use.
UITweenProperty UITween_OldVersion::Property() {
  const int kind = static_cast<int>(tweenType);
  // The graphic is looked up only for a colour tween that is not on a sprite, and kept once found.
  // While none is found, each call looks again.
  if (kind == 4 && !isSprite && !graphic_) graphic_ = GetComponent<engine::Graphic>();
  // The sprite renderer is searched for on each call rather than cached. The canvas group is null
  // because this enum ends at 4 and kind 5 is the one that needs it.
  return UITweenProperty(kind, isTransfromPosition, isSprite, *this, rectTransform_.Get(), graphic_.Get(),
                         kind == 4 && isSprite ? FindSpriteRenderer(sceneObject()) : nullptr, nullptr);
}

// The alternative held by the result follows tweenType: Vec3 for position, scale and angles, Vec2
// for size, Color for colour. UITweenProperty extracts exactly that alternative for the same kind,
// so the two must change together.
UITweenValue UITween_OldVersion::ValueOf(State state) const {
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
      // Colour shares the return after the switch, which also gives a value for a number outside
      // the enum.
      break;
  }
  return Pick(state, showStartColor, showTargetColor, hideColor);
}

// Starts the animation to the shown target or to the hidden value. It writes no start value; Show
// and Hide do that beforehand.
void UITween_OldVersion::Animate(bool show) {
  engine::Tween tween = Property().To(ValueOf(show ? State::ShowTarget : State::Hide), show ? showTime : hideTime);
  // An unavailable property gives an empty handle. Nothing is then animated, so isTweening keeps
  // its value and TweenOver is not called: no OnOver and no follow-up tween.
  if (!tween) return;
  // The completion callback captures `this`, so the tween is linked to the component to keep it
  // from running on a destroyed one.
  tween.SetDelay(show ? showDelayTime : hideDelayTime)
      .SetLoops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
      .SetUnscaled(ignoreTimeScale)
      .SetRelative(isRelated)
      .SetLink(this)
      .OnComplete([this] { TweenOver(); });
  // Set as soon as the tween is made, so the start delay counts as tweening. With showDelayTime
  // 0.2, showTime 0.5 and one loop, the flag is up for about 0.7 seconds.
  isTweening = true;
  // A drawn curve replaces the named ease for its direction; showEase or hideEase is then ignored.
  if (show ? useShowAnmation : useHideAnmation) {
    tween.SetEase((show ? showAnimationCurve : hideAnimationgCurve).ToEase());
  } else {
    tween.SetEase(show ? showEase : hideEase);
  }
}

// The flags change at once, before any delay, and also when the property turns out to be
// unavailable. TweenOver later reads them to choose the follow-up.
void UITween_OldVersion::Show() {
  isShow = true;
  isHide = false;
  // The message has its own delayed call, separate from the animation, so it does not depend on
  // Animate finding a property. It uses the same delay and time scale setting to fall at the start
  // of the movement.
  world()
      .tweens()
      .DelayedCall(
          showDelayTime, [this] { SendMessage("QELOUIShow", {}, engine::Receiver::Optional); }, this)
      .SetUnscaled(ignoreTimeScale);
  // The start value is written now, not after the delay: with showDelayTime 0.3 the object waits
  // at the start value for 0.3 seconds. A relative tween must keep the current value as its base,
  // so nothing is written.
  if (!isRelated) Property().Write(ValueOf(State::ShowStart));
  Animate(true);
}

void UITween_OldVersion::Hide() {
  isShow = false;
  isHide = true;
  world()
      .tweens()
      .DelayedCall(
          hideDelayTime, [this] { SendMessage("QELOUIHide", {}, engine::Receiver::Optional); }, this)
      .SetUnscaled(ignoreTimeScale);
  // Hiding starts from the shown target, not from where the object is. With a shown x of 0 and a
  // hidden x of 300, a call at x 120 jumps to 0 and then moves to 300.
  if (!isRelated) Property().Write(ValueOf(State::ShowTarget));
  Animate(false);
}

void UITween_OldVersion::SetShow() {
  const UITweenProperty property = Property();
  // Stopping comes before writing; a tween still running would overwrite the value on its next
  // step.
  property.Stop();
  property.Write(ValueOf(State::ShowStart));
  // Stop ends tweens without completing them, so TweenOver does not run and the flag has to be
  // cleared here.
  isTweening = false;
}

// Jumps to the shown state with no message, no OnOver and no follow-up tween, but with the same
// flags as Show.
void UITween_OldVersion::SetTarget() {
  isShow = true;
  isHide = false;
  const UITweenProperty property = Property();
  property.Stop();
  property.Write(ValueOf(State::ShowTarget));
  isTweening = false;
}

// The hidden counterpart of SetTarget: flags as after Hide, value written at once.
void UITween_OldVersion::SetHide() {
  isShow = false;
  isHide = true;
  const UITweenProperty property = Property();
  property.Stop();
  property.Write(ValueOf(State::Hide));
  isTweening = false;
}

// Only this component's flag decides for the whole group: if it is already shown, the others are
// not played even if they are hidden. At first both flags are false, so either call goes through.
void UITween_OldVersion::ShowAllThisName() {
  if (!isShow) ShowTween(tweenName);
}

void UITween_OldVersion::HideAllThisName() {
  if (!isHide) HideTween(tweenName);
}

void UITween_OldVersion::TweenOver() {
  // Listeners of OnOver may destroy this component, so a reference is taken first and tested
  // before any member is read again.
  const engine::Ref<UITween_OldVersion> self(this);
  // Cleared before the listeners run, so that one which starts a new animation from OnOver leaves
  // the flag set.
  isTweening = false;
  OnOver.Invoke();
  if (!self || !useTweenOverCall) return;
  // The flags are read after OnOver, so a listener that calls Show or Hide also changes which
  // follow-up is chosen.
  if (isShow && !ShowOverNextIDToPlayer.empty()) {
    Chain(ShowOverNextIDToPlayer, ShowOverNextIDToPlayerDelay, showOverIsUseShow);
  }
  // The reference is tested again because a follow-up without delay runs inside Chain and may
  // destroy this component.
  if (self && isHide && !HideOverNextIDToPlayer.empty()) {
    Chain(HideOverNextIDToPlayer, HideOverNextIDToPlayerDelay, HideOverIsUseShow);
  }
}

// With `next` "panel" and `useShow` false, the tweens named "panel" are hidden once the delay is
// over. An animation of either direction can thus lead to a show or a hide.
void UITween_OldVersion::Chain(const std::string& next, float delay, bool useShow) {
  // The name is copied because a delayed call runs after the referenced string may have changed or
  // gone. The by-name functions are static, so `this` is not captured.
  auto play = [next, useShow] { useShow ? ShowTween(next) : HideTween(next); };
  if (delay == 0) {
    play();
  } else {
    world().tweens().DelayedCall(delay, play, this).SetUnscaled(ignoreTimeScale);
  }
}

// Later calls overwrite the settings of the same UITween, including edits made to it in between.
// This component stays on the object.
UITween* UITween_OldVersion::ChangeToNewVersion() {
  if (!newVersionTween) newVersionTween = sceneObject().AddComponent<UITween>();
  UITween* target = newVersionTween.Get();
  if (!target) return nullptr;
  // The conversion is by number, so 0 to 4 must mean the same kinds in both enums.
  target->tweenType = static_cast<game::UITweenType>(tweenType);
  // The settings are copied one by one; a field added to this class reaches the new tween only
  // through a line of its own here.
  target->tweenName = tweenName;
  target->showTime = showTime;
  target->hideTime = hideTime;
  target->showDelayTime = showDelayTime;
  target->hideDelayTime = hideDelayTime;
  target->showEase = showEase;
  target->useShowAnmation = useShowAnmation;
  target->useHideAnmation = useHideAnmation;
  target->showAnimationCurve = showAnimationCurve;
  target->hideAnimationgCurve = hideAnimationgCurve;
  target->hideEase = hideEase;
  target->ignoreTimeScale = ignoreTimeScale;
  target->showLoopTime = showLoopTime;
  target->showLoopType = showLoopType;
  target->hideLoopTime = hideLoopTime;
  target->hideLoopType = hideLoopType;
  target->autoPlay = autoPlay;
  target->autoPlayThisID = autoPlayThisID;
  target->isTweening = isTweening;
  target->isRelated = isRelated;
  target->isTransfromPosition = isTransfromPosition;
  target->isSprite = isSprite;
  target->isShow = isShow;
  target->isHide = isHide;
  target->useTweenOverCall = useTweenOverCall;
  target->ShowOverNextIDToPlayer = ShowOverNextIDToPlayer;
  target->HideOverNextIDToPlayer = HideOverNextIDToPlayer;
  target->ShowOverNextIDToPlayerDelay = ShowOverNextIDToPlayerDelay;
  target->HideOverNextIDToPlayerDelay = HideOverNextIDToPlayerDelay;
  target->showOverIsUseShow = showOverIsUseShow;
  target->HideOverIsUseShow = HideOverIsUseShow;
  target->showStartPosition = showStartPosition;
  target->showTargetPosition = showTargetPosition;
  target->hidePosition = hidePosition;
  target->showStartAngle = showStartAngle;
  target->showTargetAngle = showTargetAngle;
  target->hideAngle = hideAngle;
  target->showStartScale = showStartScale;
  target->showTargetScale = showTargetScale;
  target->hideScale = hideScale;
  target->showStartSize = showStartSize;
  target->showTargetSize = showTargetSize;
  target->hideSize = hideSize;
  target->showStartColor = showStartColor;
  target->showTargetColor = showTargetColor;
  target->hideColor = hideColor;
  return target;
}

// The search sees the world as it is at the call, so tweens created by a Show are not picked up in
// the same pass.
void UITween_OldVersion::ShowTween(std::string_view tweenId) {
  ForEachNamed(tweenId, [](UITween_OldVersion& tween) { tween.Show(); });
}
void UITween_OldVersion::HideTween(std::string_view tweenId) {
  ForEachNamed(tweenId, [](UITween_OldVersion& tween) { tween.Hide(); });
}
void UITween_OldVersion::SetTweenShow(std::string_view tweenId) {
  ForEachNamed(tweenId, [](UITween_OldVersion& tween) { tween.SetShow(); });
}
void UITween_OldVersion::SetTweenTarget(std::string_view tweenId) {
  ForEachNamed(tweenId, [](UITween_OldVersion& tween) { tween.SetTarget(); });
}
void UITween_OldVersion::SetTweenHide(std::string_view tweenId) {
  ForEachNamed(tweenId, [](UITween_OldVersion& tween) { tween.SetHide(); });
}

// Ids are handled in order, each with its own search. An id listed twice is played twice, and an
// empty one is skipped.
void UITween_OldVersion::ShowTween(const std::vector<std::string>& tweenIds) {
  for (const std::string& id : tweenIds) ShowTween(std::string_view(id));
}
void UITween_OldVersion::HideTween(const std::vector<std::string>& tweenIds) {
  for (const std::string& id : tweenIds) HideTween(std::string_view(id));
}
void UITween_OldVersion::SetTweenShow(const std::vector<std::string>& tweenIds) {
  for (const std::string& id : tweenIds) SetTweenShow(std::string_view(id));
}
void UITween_OldVersion::SetTweenTarget(const std::vector<std::string>& tweenIds) {
  for (const std::string& id : tweenIds) SetTweenTarget(std::string_view(id));
}
void UITween_OldVersion::SetTweenHide(const std::vector<std::string>& tweenIds) {
  for (const std::string& id : tweenIds) SetTweenHide(std::string_view(id));
}

bool UITween_OldVersion::GetIsTweening(std::string_view tweenId) {
  // Unlike the other calls this one searches for an empty name too.
  return std::ranges::any_of(Search(tweenId), [](const engine::Ref<UITween_OldVersion>& entry) {
    // An entry whose component has gone counts as not tweening.
    const UITween_OldVersion* tween = entry.Get();
    return tween && tween->isTweening;
  });
}

}  // namespace game
