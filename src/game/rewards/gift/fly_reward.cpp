/*
 * Runs the flying gift from countdown to payment. FlyRewardControl counts down play time, picks a
 * path and a playlist, and sets FlyFollowSpline moving; a tap opens DialogPanel_FlyReward, which
 * holds the game's time at zero until it is answered. A watched video invokes the control's event
 * list and ends the show, which restarts the countdown and brings the earlier music back.
 * FlyRewards draws an action by weight, and FlyRewardsDemo fills its list with the fuel refill.
 * The dialog keeps its answers as functions that run at most once.
 */
#include "game/rewards/gift/fly_reward.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/spline/spline.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/fuel/oil_adder.h"
#include "game/garage/mode_info.h"
#include "game/services/analytics_event.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widgets/reward/get_reward_anim.h"

namespace game {
namespace {

engine::Registration<FlyFollowSpline> followerRegistration("FlyFollowSpline");
engine::Registration<DialogPanel_FlyReward> dialogRegistration("DialogPanel_FlyReward");
engine::Registration<FlyRewards::ActionConfigure> configureRegistration("ActionConfigure");
engine::Registration<FlyRewards> rewardsRegistration("FlyRewards");
engine::Registration<FlyRewardsDemo> demoRegistration("FlyRewardsDemo");
engine::Registration<ButtonScaleTween_FlyReward> pressRegistration("ButtonScaleTween_FlyReward");
engine::Registration<FlyRewardControl> controlRegistration("FlyRewardControl");
engine::EnumRegistration<FlyFollowSpline::ClampingMode> clampings("ClampingMode",
                                                                  {{"Clamp", FlyFollowSpline::ClampingMode::Clamp},
                                                                   {"Loop", FlyFollowSpline::ClampingMode::Loop},
                                                                   {"PingPong",
                                                                    FlyFollowSpline::ClampingMode::PingPong}});

// Share of the path at which a flight counts as finished: on a path 200 units long, 2 units before
// its end.
constexpr float kPathEnd = 0.99f;
constexpr const char* kGiftQuestion = "Get a gift by watching a short video!";
// ShowInfo recognises the tip by the words "No Ad Available" in this text, so a new wording must
// keep them or change the search there too.
constexpr const char* kNoGiftVideo = "No Ad Available!\n PLEASE CHECK YOUR INTERNET CONNECTION";

std::string SceneName() { return engine::World::Current().activeScene().name(); }

std::string GameClock() { return engine::ToText(engine::World::Current().time().time()); }

// Acts on a real change only, and accepts null. FlyRewardControl::OnFrame calls it on each frame
// of a show, so repeated calls must cost nothing.
void Show(engine::SceneObject* object, bool flag) {
  if (object && object->activeSelf() != flag) object->SetActive(flag);
}

}  // namespace

// --- FlyFollowSpline ---

void FlyFollowSpline::Describe(engine::Type<FlyFollowSpline>& type) {
  type.Base<engine::Component>()
      .Field("needTransformPointFlag", &FlyFollowSpline::needTransformPointFlag)
      .Field("Spline", &FlyFollowSpline::Spline)
      .Field("Clamping", &FlyFollowSpline::Clamping)
      .Field("InitialF", &FlyFollowSpline::InitialF)
      .Field("Speed", &FlyFollowSpline::Speed)
      .Field("Forward", &FlyFollowSpline::Forward)
      .Field("UpdateIn", &FlyFollowSpline::UpdateIn)
      .Field("overEvents", &FlyFollowSpline::overEvents)
      .Operation("ReStart", &FlyFollowSpline::ReStart)
      .Operation("MoveOver", &FlyFollowSpline::MoveOver);
}

// Can be called again for each flight: it puts the position back to the start and sets the
// follower moving. Spline has to be assigned first, because the object is placed on the path here.
void FlyFollowSpline::ReStart() {
  // A start outside the path is pulled to its nearest end: 1.4 becomes 1.
  tf_ = std::clamp(InitialF, 0.0f, 1.0f);
  // The direction comes from Forward alone, so a negative speed is turned positive here.
  Speed = std::abs(Speed);
  engine::Spline* path = Spline.Get();
  // Set before the path is checked: a follower without a usable path stands still, and Move takes
  // it along once a path is assigned.
  moving_ = true;
  if (!path || path->pointCount() < 2) return;
  // The path gives world positions; its points are in its own frame.
  transform().SetPosition(path->GetPointAtPercent(tf_));
}

// This and the next two methods each test UpdateIn for a different value, so one setting never
// advances the follower twice in a frame. The physics step uses its own fixed time.
void FlyFollowSpline::OnFrame() {
  if (UpdateIn == 0) Move(world().time().deltaTime());
}
void FlyFollowSpline::OnLateFrame() {
  if (UpdateIn == 1) Move(world().time().deltaTime());
}
void FlyFollowSpline::OnPhysicsStep() {
  if (UpdateIn == 2) Move(world().time().fixedDeltaTime());
}

// Turns path units a second into a share of the path. At speed 10, a step of 0.02 seconds on a
// path of length 50 adds 10 * 0.02 / 50 = 0.004 to tf_. A path with fewer than two points or no
// length is refused before the division.
void FlyFollowSpline::Move(float seconds) {
  engine::Spline* path = Spline.Get();
  if (!moving_ || !path || path->pointCount() < 2) return;
  const float length = path->length();
  if (length <= 0) return;
  float next = tf_ + static_cast<float>(Dir()) * Speed * seconds / length;
  switch (Clamping) {
    case ClampingMode::Clamp:
      next = std::clamp(next, 0.0f, 1.0f);
      break;
    case ClampingMode::Loop:
      // Keeps the fraction only, in both directions: 1.03 becomes 0.03, and -0.2 becomes 0.8.
      next -= std::floor(next);
      break;
    case ClampingMode::PingPong:
      // Reflects the overshoot at the end and turns round: 1.04 becomes 0.96, now moving backward.
      // Below the start, -0.04 becomes 0.04, moving forward again.
      if (next > 1) {
        next = 2 - next;
        Forward = false;
      } else if (next < 0) {
        next = -next;
        Forward = true;
      }
      break;
  }
  tf_ = next;
  transform().SetPosition(path->GetPointAtPercent(tf_));
  if (tf_ >= kPathEnd) MoveOver();
}

// Raises overEvents once for each ReStart. The flag is cleared before the events run, so a handler
// that calls ReStart leaves the follower moving.
void FlyFollowSpline::MoveOver() {
  if (!moving_) return;
  moving_ = false;
  overEvents.Invoke();
}

// --- DialogPanel_FlyReward ---

void DialogPanel_FlyReward::Describe(engine::Type<DialogPanel_FlyReward>& type) {
  type.Base<engine::Component>()
      .Field("info", &DialogPanel_FlyReward::info)
      .Field("ok", &DialogPanel_FlyReward::ok)
      .Field("yes", &DialogPanel_FlyReward::yes)
      .Field("no", &DialogPanel_FlyReward::no)
      .Field("closeButton", &DialogPanel_FlyReward::closeButton)
      .Field("noADImage", &DialogPanel_FlyReward::noADImage)
      .Field("noImageObject", &DialogPanel_FlyReward::noImageObject)
      .Operation("Open", &DialogPanel_FlyReward::Open)
      .Operation("Close", &DialogPanel_FlyReward::Close)
      .Operation("OnOK", &DialogPanel_FlyReward::OnOK)
      .Operation("OnWatchAdSucceed", &DialogPanel_FlyReward::OnWatchAdSucceed)
      .Operation("OnNoAD", &DialogPanel_FlyReward::OnNoAD)
      .Operation("OnNo", &DialogPanel_FlyReward::OnNo);
}

void DialogPanel_FlyReward::OnStart() {
  // ShowInfo can run before the first OnStart. It sets open_ at once, which keeps this line from
  // hiding a dialog that has just been asked for.
  if (!open_) sceneObject().SetActive(false);
}

// Shows a question (yes and no) or, with isTip, a message with only an OK. The content is filled
// in 0.1 seconds later, in real time: a tip that follows a question is requested while the dialog
// still holds the game's time at 0, where a delay in game time would not run out.
void DialogPanel_FlyReward::ShowInfo(const std::string& text, std::function<void()> OK, bool isTip,
                                     std::function<void()> watchAdSucceed, std::function<void()> noAd,
                                     std::function<void()> noAction) {
  // Set now and not after the delay, so that FlyRewardControl::OnFrame already sees the dialog as
  // open.
  open_ = true;
  world()
      .tweens()
      .DelayedCall(
          0.1f,
          [self = engine::Ref<DialogPanel_FlyReward>(this), text, OK = std::move(OK), isTip,
           watchAdSucceed = std::move(watchAdSucceed), noAd = std::move(noAd), noAction = std::move(noAction)] {
            DialogPanel_FlyReward* dialog = self.Get();
            // The dialog may have been destroyed during the delay, hence the reference in place of
            // a plain pointer.
            if (!dialog) return;
            engine::LogInfo("{}", text);
            if (engine::Text* shown = dialog->info.Get()) shown->text = text;
            dialog->Open();
            // Only the handlers of the shown form are stored; those of the other form keep what
            // they held.
            if (isTip) {
              dialog->OKFunction = OK;
            } else {
              dialog->WatchAdSucceedFunction = watchAdSucceed;
              dialog->NoAdFunction = noAd;
              dialog->NoFunction = noAction;
            }
            Show(dialog->ok.Get(), isTip);
            Show(dialog->yes.Get(), !isTip);
            Show(dialog->no.Get(), !isTip);
            // The text decides the look: the no-video message is shown by noImageObject, other
            // texts by the info label.
            if (text.find("No Ad Available") != std::string::npos) {
              dialog->SetNoAdTip();
            } else {
              dialog->SetHaveAdTip();
            }
          },
          *this)
      .SetUnscaled();
}

// Stops the game's time, which Close starts again. Each way out of the dialog therefore has to end
// in Close, or in another ShowInfo that leads to one.
void DialogPanel_FlyReward::Open() {
  open_ = true;
  sceneObject().SetActive(true);
  transform().SetAsLastSibling();
  UITween::SetTweenHide("DialogPanel");
  UITween::ShowTween("DialogPanel");
  TimeManager::SetScale(0);
}

// Sets the scale to 1 whatever it was before, so closing also ends a pause that something else had
// begun.
void DialogPanel_FlyReward::Close() {
  open_ = false;
  TimeManager::SetScale(1);
  sceneObject().SetActive(false);
}

// Empties the stored function before running it, so a second press finds nothing to run. The
// explicit nullptr is needed because a moved-from std::function has no specified content.
void DialogPanel_FlyReward::RunOnce(std::function<void()>& action) {
  std::function<void()> run = std::move(action);
  action = nullptr;
  if (run) run();
}

void DialogPanel_FlyReward::OnOK() {
  RunOnce(OKFunction);
  Close();
}

// The other two answers are dropped first, so that a late call of theirs has nothing left to run.
// The reward action runs while the game's time still stands; Close then lets it go on.
void DialogPanel_FlyReward::OnWatchAdSucceed() {
  NoAdFunction = nullptr;
  NoFunction = nullptr;
  RunOnce(WatchAdSucceedFunction);
  Close();
}

// For the gift, the stored function leads to FlyRewardControl::OnNoAD, which calls ShowInfo with
// the tip. open_ stays true and the time stays at 0 throughout, until OnOK closes the dialog.
// Without a stored function the dialog just closes.
void DialogPanel_FlyReward::OnNoAD() {
  // The no-video answer opens the tip at once, which takes the dialog over: no Close after it.
  WatchAdSucceedFunction = nullptr;
  NoFunction = nullptr;
  std::function<void()> run = std::move(NoAdFunction);
  NoAdFunction = nullptr;
  if (run) {
    run();
  } else {
    Close();
  }
}

void DialogPanel_FlyReward::OnNo() {
  WatchAdSucceedFunction = nullptr;
  NoAdFunction = nullptr;
  RunOnce(NoFunction);
  Close();
}

// Hides the label and the close button and shows the picture in their place; the OK button that
// ShowInfo turned on remains. SetHaveAdTip reverses all three, since the same dialog object serves
// both forms.
void DialogPanel_FlyReward::SetNoAdTip() {
  if (engine::Text* text = info.Get()) Show(&text->sceneObject(), false);
  Show(closeButton.Get(), false);
  Show(noImageObject.Get(), true);
}

void DialogPanel_FlyReward::SetHaveAdTip() {
  if (engine::Text* text = info.Get()) Show(&text->sceneObject(), true);
  Show(closeButton.Get(), true);
  Show(noImageObject.Get(), false);
}

// --- FlyRewards ---

void FlyRewards::ActionConfigure::Describe(engine::Type<ActionConfigure>& type) {
  type.Field("weight", &ActionConfigure::weight).Field("action", &ActionConfigure::action);
}

void FlyRewards::Describe(engine::Type<FlyRewards>& type) {
  type.Base<engine::Component>()
      .Field("onlyFirstGiftReward", &FlyRewards::onlyFirstGiftReward)
      .Field("firstRewardKey", &FlyRewards::firstRewardKey)
      .Field("firstRewardAction", &FlyRewards::firstRewardAction)
      .Field("actionList", &FlyRewards::actionList)
      .Operation("InvokeRandomAction", &FlyRewards::InvokeRandomAction);
}

// Builds the ranges for a list that came with the component's data. An empty list is skipped, and
// a later SetActionList or AddActionList builds its own.
void FlyRewards::OnStart() {
  if (!actionList.empty()) ApplyList();
}

// Lays the weights end to end and scales them to the span from 0 to 1. Weights 30 and 70 first
// give (0, 30, 30) and (30, 100, 70), then (0, 0.3, 0.3) and (0.3, 1, 0.7). Entry i belongs to
// actionList[i], so a change to the list has to be followed by this call.
void FlyRewards::ApplyList() {
  actionRateList.clear();
  float total = 0;
  for (const ActionConfigure& action : actionList) {
    actionRateList.push_back({total, total + action.weight, action.weight});
    total += action.weight;
  }
  // With no weight at all the division is left out. The ranges stay empty, start equal to end, and
  // no draw falls into them.
  if (total <= 0) return;
  for (engine::Vec3& range : actionRateList) range /= total;
}

void FlyRewards::SetActionList(const std::vector<ActionConfigure>& actions) {
  actionList = actions;
  ApplyList();
}

void FlyRewards::AddActionList(const ActionConfigure& action) {
  actionList.push_back(action);
  ApplyList();
}

// Draws a fraction and finds the range that holds it. The start belongs to a range and the end
// does not, so with ranges 0 to 0.3 and 0.3 to 1 a draw of 0.3 gives index 1. An empty list, or
// one whose weights are all 0, gives -1.
int FlyRewards::GetRandomActionIndex() {
  // A float holds each whole number up to 2^24 exactly, so no step of the draw is rounded.
  const int step = world().random().Range(0, (1 << 24) + 1);
  const float r = static_cast<float>(step) / static_cast<float>(1 << 24);
  for (size_t i = 0; i < actionRateList.size(); ++i) {
    if (actionRateList[i].x <= r && r < actionRateList[i].y) return static_cast<int>(i);
  }
  return -1;
}

void FlyRewards::InvokeRandomAction() {
  // The fixed first reward takes part only if it has a weight. Setting that to 0 makes this
  // component try it once; the stored preference extends this to later sessions when
  // onlyFirstGiftReward is on. If the preference is already set, the call goes on to the weighted
  // draw.
  if (firstRewardAction.weight > 0) {
    firstRewardAction.weight = 0;
    engine::Preferences& prefs = world().preferences();
    if (!onlyFirstGiftReward || prefs.GetInt(firstRewardKey, 0) == 0) {
      prefs.SetInt(firstRewardKey, 1);
      firstRewardAction.action.Invoke();
      engine::LogInfo("{}", firstRewardKey);
      return;
    }
  }
  const int index = GetRandomActionIndex();
  engine::LogInfo("Random Action Index {} --> TIme  {}", index, GameClock());
  // Covers the -1 of a failed draw, and an actionList that was shortened without its ranges being
  // rebuilt.
  if (index < 0 || index >= static_cast<int>(actionList.size())) {
    engine::LogError("Null Action");
    return;
  }
  actionList[static_cast<size_t>(index)].action.Invoke();
}

void FlyRewards::PlayRewardAnim(const std::string& info, engine::Text* rewardValueText, GetRewardAnim* anim,
                                std::function<void()> rewardValueAction) {
  GetRewardAnim::PlayRewardAnim(info, rewardValueText, anim, std::move(rewardValueAction));
}

// --- FlyRewardsDemo ---

void FlyRewardsDemo::Describe(engine::Type<FlyRewardsDemo>& type) {
  // The name "AddOilPercent" is also written into the binding made by InitGiftRewardActions, so
  // the two have to stay equal.
  type.Base<engine::Component>()
      .Field("FlyRewardsAciton", &FlyRewardsDemo::FlyRewardsAciton)
      .Field("moneyRewardText", &FlyRewardsDemo::moneyRewardText)
      .Field("moneyRewarAnim", &FlyRewardsDemo::moneyRewarAnim)
      .Field("moneySoundEffect", &FlyRewardsDemo::moneySoundEffect)
      .Field("oilText", &FlyRewardsDemo::oilText)
      .Field("oilRewardAnim", &FlyRewardsDemo::oilRewardAnim)
      .Field("oilSoundEffect", &FlyRewardsDemo::oilSoundEffect)
      .Operation("AddMoney", &FlyRewardsDemo::AddMoney)
      .Operation("AddOilPercent", &FlyRewardsDemo::AddOilPercent);
}

void FlyRewardsDemo::OnStart() {
  if (ready_) return;
  ready_ = true;
  // The reward displays stay hidden until a reward is shown.
  for (const auto& anim : {moneyRewarAnim, oilRewardAnim}) {
    if (GetRewardAnim* shown = anim.Get()) shown->sceneObject().SetActive(false);
  }
  // Works whether FlyRewards has started or not, since AddActionList rebuilds the ranges itself.
  InitGiftRewardActions();
  // The one reward is fuel, and a level played outside the Career has no tank: no gift flies there.
  if (OilAdder::InLevelScene() && !ModeInfo::GetSington().IsInCareerMode()) {
    if (auto* control = GetComponent<FlyRewardControl>()) {
      Show(control->flyingGift.Get(), false);
      control->SetEnabled(false);
    }
  }
}

// Replaces whatever the list held with a single fuel entry. Its range is (0, 1, 1), so the draw
// leads to AddOilPercent(100), which shows "+ 100%" and refills by 100.
void FlyRewardsDemo::InitGiftRewardActions() {
  FlyRewards* rewards = FlyRewardsAciton.Get();
  if (!rewards) return;
  // A binding rather than a listener: the list copies its entries, and copies keep bindings only.
  FlyRewards::ActionConfigure fuel;
  fuel.weight = 100;
  engine::EventBinding refill;
  refill.target = engine::Ref<engine::Object>(this);
  refill.operation = "AddOilPercent";
  refill.pass = engine::EventBinding::Pass::Constant;
  refill.constant = 100;
  fuel.action.bindings.push_back(refill);
  rewards->actionList.clear();
  rewards->AddActionList(fuel);
}

// The money is added by the action that follows the animation, not at the call. That action holds
// copies of the count and the sound name, so it does not depend on this component still being
// there. Without user data the sound plays but nothing is added.
void FlyRewardsDemo::AddMoney(int count) {
  engine::LogInfo("AddMoneu {} --> TIme {}", count, GameClock());
  const std::string sound = moneySoundEffect;
  FlyRewards::PlayRewardAnim("+" + engine::ToText(count), moneyRewardText.Get(), moneyRewarAnim.Get(), [count, sound] {
    if (RecordRef<UserDataData> user = Main::Sington().GetUserData()) {
      user->money = user->money.get() + count;
    }
    PlaySound(sound);
  });
}

// Follows the same pattern as AddMoney, with the tank in place of the user's money; the percentage
// reaches OilAdder only when the animation's action runs.
void FlyRewardsDemo::AddOilPercent(int percent) {
  engine::LogInfo("AddOil {} --> TIme {}", percent, GameClock());
  const std::string sound = oilSoundEffect;
  FlyRewards::PlayRewardAnim("+ " + engine::ToText(percent) + "%", oilText.Get(), oilRewardAnim.Get(),
                             [percent, sound] {
                               OilAdder::GetSington().WatchADsdPlayerLife(static_cast<float>(percent));
                               PlaySound(sound);
                             });
}

void FlyRewardsDemo::PlaySound(const std::string& soundEffect) {
  if (!soundEffect.empty()) PlaySoundEffect(soundEffect);
}

// --- ButtonScaleTween_FlyReward ---

void ButtonScaleTween_FlyReward::Describe(engine::Type<ButtonScaleTween_FlyReward>& type) {
  type.Base<engine::Component>()
      .Field("isRelative", &ButtonScaleTween_FlyReward::isRelative)
      .Field("scaleTarget", &ButtonScaleTween_FlyReward::scaleTarget)
      .Field("tweenTime", &ButtonScaleTween_FlyReward::tweenTime)
      .Field("ease", &ButtonScaleTween_FlyReward::ease)
      .Field("oldScale", &ButtonScaleTween_FlyReward::oldScale)
      .Field("animRoot", &ButtonScaleTween_FlyReward::animRoot);
}

// Works in real time, so the button also responds while the game's time stands still. Without
// animRoot the component's own transform is scaled.
void ButtonScaleTween_FlyReward::ScaleTo(engine::Vec3 scale) {
  engine::Transform* root = animRoot ? animRoot.Get() : &transform();
  // Measured once, since a later reading could catch the object in the middle of a tween. With
  // oldScale 1, scaleTarget 1.1 and a real scale of 0.5, oldScale becomes 0.5 and scaleTarget 1.1
  // * 0.5 / 1 = 0.55.
  if (isRelative && !measured_) {
    measured_ = true;
    const engine::Vec3 now = root->localScale();
    const engine::Vec3 previous = oldScale;
    oldScale = now;
    scaleTarget = scaleTarget * now / previous;
    if (scale == previous) scale = now;
  }
  world().tweens().Scale(*root, scale, tweenTime).SetEase(ease).SetUnscaled();
}

// --- FlyRewardControl ---

void FlyRewardControl::Describe(engine::Type<FlyRewardControl>& type) {
  type.Base<engine::Component>()
      .Field("intervalTime", &FlyRewardControl::intervalTime)
      .Field("nowTime", &FlyRewardControl::nowTime)
      .Field("giftBGMusics", &FlyRewardControl::giftBGMusics)
      .Field("dialogPanel_FlyReward", &FlyRewardControl::dialogPanel_FlyReward)
      .Field("follower", &FlyRewardControl::follower)
      .Field("pathList", &FlyRewardControl::pathList)
      .Field("flyingGift", &FlyRewardControl::flyingGift)
      .Field("watchAdSucceedEvents", &FlyRewardControl::watchAdSucceedEvents)
      .Field("isShowing", &FlyRewardControl::isShowing)
      .Operation("StartShow", &FlyRewardControl::StartShow)
      .Operation("ShowOver", &FlyRewardControl::ShowOver)
      .Operation("OnClickGift", &FlyRewardControl::OnClickGift)
      .Operation("OnWatchAdSucceed", &FlyRewardControl::OnWatchAdSucceed)
      .Operation("OnNoAD", &FlyRewardControl::OnNoAD)
      .Operation("Close", &FlyRewardControl::Close);
}

// Brings the control to its waiting state: gift hidden and a full interval ahead, whatever nowTime
// was set to. A follower that was not assigned is looked for among the children.
void FlyRewardControl::Init() {
  std::erase_if(pathList, [](const engine::Ref<engine::Spline>& path) { return !path; });
  if (!follower) {
    auto found = sceneObject().GetComponentsInChildren<FlyFollowSpline>(true);
    if (!found.empty()) follower = found.front();
  }
  Show(flyingGift.Get(), false);
  isShowing = false;
  nowTime = intervalTime;
}

void FlyRewardControl::OnFrame() {
  if (isShowing) {
    // While something else holds the game (the pause panel, the end of the level) the gift keeps out of sight: its
    // dialog would start the game's time again when it closes.
    const DialogPanel_FlyReward* dialog = dialogPanel_FlyReward.Get();
    Show(flyingGift.Get(), (dialog && dialog->isOpen()) || world().time().timeScale() > 0);
    return;
  }
  // The countdown uses game time and stands still during a show, so intervalTime runs from the end
  // of one show to the start of the next.
  if (nowTime <= 0) {
    StartShow();
  } else {
    nowTime -= world().time().deltaTime();
  }
}

// Chooses the path before anything else, so that a round without one changes neither the music nor
// the gift.
void FlyRewardControl::StartShow() {
  engine::Spline* path = RandomGiftPath();
  if (!path) {
    // Nothing to fly along: the gift waits for the next round.
    nowTime = intervalTime;
    return;
  }
  ChangeToGiftStateMusic();
  Show(flyingGift.Get(), true);
  isShowing = true;
  if (FlyFollowSpline* flight = follower.Get()) {
    // The path has to be in place before ReStart, which moves the gift to its start point.
    flight->Spline = path;
    flight->ReStart();
  }
  engine::LogInfo("{} StartShow {} --> Time {}", sceneObject().name(), path->sceneObject().name(), GameClock());
}

// The common end of a show, also reached through Close and after a watched video. Calling it with
// no show running restarts the countdown and leaves the music alone, thanks to the check in
// ChangeToNormalMusic.
void FlyRewardControl::ShowOver() {
  engine::LogInfo("{} ShowOver --> Time {}", sceneObject().name(), GameClock());
  Show(flyingGift.Get(), false);
  isShowing = false;
  nowTime = intervalTime;
  ChangeToNormalMusic();
}

engine::Spline* FlyRewardControl::RandomGiftPath() {
  // Cleaned again on each draw, because a path may have been destroyed since Init.
  std::erase_if(pathList, [](const engine::Ref<engine::Spline>& path) { return !path; });
  if (pathList.empty()) {
    engine::LogError("Empty Gift path");
    return nullptr;
  }
  const int n = static_cast<int>(pathList.size());
  // The remainder keeps the index inside the list: with 3 paths a draw of 200 gives 200 % 3 = 2.
  return pathList[static_cast<size_t>(world().random().Range(0, 100 * n) % n)].Get();
}

// Leaves out the playlist that was playing, so that the gift is heard as a change. If nothing else
// is listed, that same playlist is used. Reads gamePlaylist_, which ChangeToGiftStateMusic
// therefore sets first.
std::string FlyRewardControl::RandomGiftBgMusic() {
  std::vector<std::string> choices;
  for (const std::string& name : giftBGMusics) {
    if (name != gamePlaylist_) choices.push_back(name);
  }
  if (choices.empty()) return gamePlaylist_;
  const int n = static_cast<int>(choices.size());
  return choices[static_cast<size_t>(world().random().Range(0, 100 * n) % n)];
}

void FlyRewardControl::ChangeToGiftStateMusic() {
  engine::AudioManager* audio = engine::AudioManager::Current();
  engine::PlaylistController* channel = audio ? audio->FindPlaylistController("PlaylistController") : nullptr;
  if (!channel) return;
  // The music playing now comes back afterwards: the level scene starts with its start playlist, but a Career run
  // changes to its own. With nothing playing, the start playlist is the one to come back to.
  gamePlaylist_ = channel->isPlaying() && !channel->currentPlaylistName().empty() ? channel->currentPlaylistName()
                                                                                  : channel->startPlaylistName();
  giftMusic_ = true;
  channel->Start(RandomGiftBgMusic());
}

void FlyRewardControl::ChangeToNormalMusic() {
  // Without gift music there is nothing to undo, and going on would stop the level's own music.
  if (!giftMusic_) return;
  giftMusic_ = false;
  engine::AudioManager* audio = engine::AudioManager::Current();
  engine::PlaylistController* channel = audio ? audio->FindPlaylistController("PlaylistController") : nullptr;
  if (!channel) return;
  channel->Stop();
  if (!gamePlaylist_.empty()) channel->Start(gamePlaylist_);
  gamePlaylist_.clear();
}

// The dialog keeps these functions and runs them later, so they hold a reference and check it. No
// action is given for a refusal: the dialog only closes, and the show goes on.
void FlyRewardControl::OnClickGift() {
  DialogPanel_FlyReward* dialog = dialogPanel_FlyReward.Get();
  if (!dialog) return;
  engine::Ref<FlyRewardControl> self(this);
  dialog->ShowInfo(
      kGiftQuestion, nullptr, false,
      [self] {
        if (FlyRewardControl* control = self.Get()) control->OnWatchAdSucceed();
      },
      [self] {
        if (FlyRewardControl* control = self.Get()) control->OnNoAD();
      },
      nullptr);
  AnalyticsEvent::LogEventName({"Fly Git On Click Gift", SceneName()});
}

// Pays first and then ends the show. It is called from inside the dialog's own OnWatchAdSucceed,
// which closes the dialog afterwards.
void FlyRewardControl::OnWatchAdSucceed() {
  watchAdSucceedEvents.Invoke();
  ShowOver();
  engine::LogInfo("close");
  AnalyticsEvent::LogEventName({"Fly Git OnWatchAdSucceed", SceneName()});
}

// Turns the question into the tip. ShowOver is not called, so the gift stays in its show and can
// be tapped again.
void FlyRewardControl::OnNoAD() {
  if (DialogPanel_FlyReward* dialog = dialogPanel_FlyReward.Get()) {
    dialog->ShowInfo(kNoGiftVideo, nullptr, true, nullptr, nullptr, nullptr);
  }
}

}  // namespace game
