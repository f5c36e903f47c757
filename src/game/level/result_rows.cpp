/*
 * Fills and paces the numbers and stars of a level's HUD. A result block passes each count and
 * ratio to the matching lines on both of its sides, then plays its show sequence and, if the
 * multiplied side is not available, finishes by itself after a delay. DetectShowCondition has to
 * run before Show, which reads the flag it sets. The star bar checks the referee's clock once a
 * second against the three thresholds of the current level record. The tutorial slider takes its
 * start value from the real slider and from then on drives it every frame.
 */
#include "game/level/result_rows.h"

#include <string>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/main.h"
#include "game/garage/unlock_type_panel.h"
#include "game/level/car_park_game_rule.h"
#include "game/level/car_park_ui_ctrl.h"
#include "game/rewards/reward_responses.h"
#include "game/services/sdk_manager.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widget/ui_tween_list.h"
#include "game/ui/widgets/reward/text_number_change_anim.h"

namespace game {
namespace {
engine::EnumRegistration<ResultInfoDetailType> detailTypes("ResultInfoDetailType",
                                                           {{"StarReward", ResultInfoDetailType::StarReward},
                                                            {"TimeReward", ResultInfoDetailType::TimeReward},
                                                            {"GoodCountReward", ResultInfoDetailType::GoodCountReward},
                                                            {"MissionCountReward",
                                                             ResultInfoDetailType::MissionCountReward},
                                                            {"TotalReward", ResultInfoDetailType::TotalReward}});
engine::Registration<ResultInfoDetail> detailRegistration("ResultInfoDetail");
engine::Registration<AdditionResultReward> additionRegistration("AdditionResultReward");
engine::Registration<ShowUIStarsContr> starsRegistration("ShowUIStarsContr");
engine::Registration<TipSlider> tipSliderRegistration("TipSlider");

// The level record the star bar measures against.
RecordRef<LevelDataData> CurrentLevel() {
  Main& main = Main::Sington();
  // The level number is read on each call, so a change of level is picked up without restarting
  // the component.
  return main.GetNowLevelData(main.GetUserData()->nowlevel.get());
}
}  // namespace

// --- ResultInfoDetail ---

void ResultInfoDetail::Describe(engine::Type<ResultInfoDetail>& type) {
  type.Base<engine::Component>()
      .Field("infoType", &ResultInfoDetail::infoType)
      .Field("numberAnimDuration", &ResultInfoDetail::numberAnimDuration)
      .Field("countInfoHead", &ResultInfoDetail::countInfoHead)
      .Field("countInfoValue", &ResultInfoDetail::countInfoValue)
      .Field("countInfo", &ResultInfoDetail::countInfo)
      .Field("ratioInfoHead", &ResultInfoDetail::ratioInfoHead)
      .Field("ratioInfoValue", &ResultInfoDetail::ratioInfoValue)
      .Field("ratioInfo", &ResultInfoDetail::ratioInfo)
      .Field("rewardInfoHead", &ResultInfoDetail::rewardInfoHead)
      .Field("rewardInfoValue", &ResultInfoDetail::rewardInfoValue)
      .Field("rewardInfo", &ResultInfoDetail::rewardInfo)
      .Operation("ShowInfo", static_cast<void (ResultInfoDetail::*)(int, int, int)>(&ResultInfoDetail::ShowInfo));
}

void ResultInfoDetail::ShowInfo(int countValue, int ratioValue, int multi) {
  countInfoValue = countValue;
  ChangeNumber(countInfo.Get(), 0, countValue, countInfoHead, numberAnimDuration);
  // The stored ratio already includes the multiplier, so the line reads as count times ratio
  // without a further factor.
  ratioInfoValue = ratioValue * multi;
  ChangeNumber(ratioInfo.Get(), 0, ratioInfoValue, ratioInfoHead, 0);
  // A count of 3, a ratio of 50 and a multi of 2 show 3, x100 and 300.
  rewardInfoValue = ratioValue * multi * countValue;
  ChangeNumber(rewardInfo.Get(), 0, rewardInfoValue, rewardInfoHead, numberAnimDuration);
}

void ResultInfoDetail::ShowInfo(const std::vector<engine::Ref<ResultInfoDetail>>& infoDetails,
                                ResultInfoDetailType infoType, int countValue, int ratioValue, int multi) {
  for (const auto& detail : infoDetails) {
    // Null entries are skipped, and a type that has no line in the list is not an error: its
    // figures are just not shown.
    if (detail && detail->infoType == infoType) detail->ShowInfo(countValue, ratioValue, multi);
  }
}

void ResultInfoDetail::ChangeNumber(engine::Text* text, int oldNumber, int targetNumber, const std::string& headStr,
                                    float numberAnimDuration) {
  // A line may lack any of its three texts. ShowInfo still stores the values, so they can be read
  // from the fields.
  if (!text) return;
  if (numberAnimDuration > 0) {
    TextNumberChangeAnim::ChangeNumber(text, oldNumber, targetNumber, numberAnimDuration, headStr);
  } else {
    text->text = headStr + engine::ToText(targetNumber);
  }
}

// --- AdditionResultReward ---

void AdditionResultReward::Describe(engine::Type<AdditionResultReward>& type) {
  type.Base<engine::Component>()
      .Field("onlyAvalibleInAdReady", &AdditionResultReward::onlyAvalibleInAdReady)
      .Field("isAvaliableNow", &AdditionResultReward::isAvaliableNow)
      .Field("noAavaliableAutoFinishInDelay", &AdditionResultReward::noAavaliableAutoFinishInDelay)
      .Field("showRewardNumberAnim", &AdditionResultReward::showRewardNumberAnim)
      .Field("leftTweenId", &AdditionResultReward::leftTweenId)
      .Field("rightTweenId", &AdditionResultReward::rightTweenId)
      .Field("tweenList", &AdditionResultReward::tweenList)
      .Field("additionMulti", &AdditionResultReward::additionMulti)
      .Field("targetReward", &AdditionResultReward::targetReward)
      .Field("hideInNoAvaliableItems", &AdditionResultReward::hideInNoAvaliableItems)
      .Field("additionRewardResponse", &AdditionResultReward::additionRewardResponse)
      .Field("normalTotalInfoDetail", &AdditionResultReward::normalTotalInfoDetail)
      .Field("additionRewardTotalInfoDetail", &AdditionResultReward::additionRewardTotalInfoDetail)
      .Field("normalInfoDetail", &AdditionResultReward::normalInfoDetail)
      .Field("additionRewardInfoDetail", &AdditionResultReward::additionRewardInfoDetail)
      .Operation("ShowInfo", &AdditionResultReward::ShowInfo)
      .Operation("Show", static_cast<void (AdditionResultReward::*)()>(&AdditionResultReward::Show))
      .Operation("Finish", &AdditionResultReward::Finish)
      .Operation("DetectShowCondition", &AdditionResultReward::DetectShowCondition)
      .Operation("ShowBothSide", &AdditionResultReward::ShowBothSide)
      .Operation("ShowSingleSide", &AdditionResultReward::ShowSingleSide)
      .Operation("ShowLeftSide", &AdditionResultReward::ShowLeftSide)
      .Operation("ShowRightSide", &AdditionResultReward::ShowRightSide)
      .Operation("GetAdditionReward", &AdditionResultReward::GetAdditionReward);
}

void AdditionResultReward::ShowInfo(ResultInfoDetailType infoType, int countValue, int ratioValue) {
  // With showRewardNumberAnim both sides show the plain figures, and the multiplier is applied
  // only when the extra is paid. Without it the right side shows the full sum: for additionMulti
  // 1, a count of 3 and a ratio of 50, the left reads 150 and the right 300.
  const int factor = showRewardNumberAnim ? 1 : additionMulti + 1;
  // Lines in the two lists take the single rewards. The total goes to the two dedicated total
  // lines and never to the lists.
  if (infoType != ResultInfoDetailType::TotalReward) {
    ResultInfoDetail::ShowInfo(normalInfoDetail, infoType, countValue, ratioValue, 1);
    ResultInfoDetail::ShowInfo(additionRewardInfoDetail, infoType, countValue, ratioValue, factor);
    return;
  }
  if (normalTotalInfoDetail) normalTotalInfoDetail->ShowInfo(countValue, ratioValue, 1);
  if (additionRewardTotalInfoDetail) additionRewardTotalInfoDetail->ShowInfo(countValue, ratioValue, factor);
  // The extra is the difference between the two sides, 300 - 150 = 150 in the same example,
  // because the plain reward is not part of it. Only a TotalReward call sets it, so that call must
  // come before GetAdditionReward pays.
  if (!showRewardNumberAnim) targetReward = countValue * ratioValue * additionMulti;
}

void AdditionResultReward::DetectShowCondition() {
  if (onlyAvalibleInAdReady) {
    SDKManager* sdk = SDKManager::Instance();
    // A missing SDK manager counts as no ad ready.
    isAvaliableNow = sdk && sdk->IsRewardAdReady();
    if (isAvaliableNow) {
      ShowBothSide();
    } else {
      // Only the plain side is put in place, at once and without a tween.
      ShowSingleSide(true, true, 0);
    }
  } else {
    isAvaliableNow = true;
    ShowBothSide();
  }
  // Runs after both branches, so the listed objects follow the flag whichever way it was decided.
  UnlockTypePanel::ToggleOjectActive(hideInNoAvaliableItems, isAvaliableNow);
}

void AdditionResultReward::ShowBothSide() {
  UITween::SetTweenShow(leftTweenId);
  UITween::SetTweenShow(rightTweenId);
}

void AdditionResultReward::ShowSingleSide(bool isLeft, bool withoutTween, float delayTime) {
  // The ids and options are copied into the closure, so changing the fields during the delay does
  // not alter which side appears.
  auto apply = [left = leftTweenId, right = rightTweenId, isLeft, withoutTween] {
    // The side shown tweens in (unless told not to); the side hidden jumps out at once.
    UITween::ToggleToState(left, isLeft, true, isLeft ? withoutTween : true);
    UITween::ToggleToState(right, !isLeft, true, isLeft ? true : withoutTween);
  };
  // A delay of 0 or less applies the change before this call returns, so a caller may rely on the
  // new state straight away.
  if (delayTime <= 0) {
    apply();
  } else {
    // Unscaled time keeps the switch on schedule when the game's time scale is changed or set to
    // 0.
    world().tweens().DelayedCall(delayTime, apply, this).SetUnscaled();
  }
}

// The new callback replaces the earlier one, and Show() without arguments replaces it with an
// empty one.
void AdditionResultReward::Show(std::function<void()> callback) {
  callback_ = std::move(callback);
  const float duration = tweenList ? tweenList->ShowTweens(false) : 0;
  // A show sequence of 2 s and the default delay of 1 s finish after 3 s. When the multiplied side
  // is available nothing is scheduled here, and the callback waits for a separate call to Finish.
  if (!isAvaliableNow) Finish(duration + noAavaliableAutoFinishInDelay);
}

void AdditionResultReward::Finish(float delayTime) {
  engine::LogInfo("AdditionResultReward : {} Finish With Delay :{}", sceneObject().name(), delayTime);
  world()
      .tweens()
      .DelayedCall(
          delayTime,
          [this] {
            // The callback is read when the delay ends, so a Show in the meantime changes what
            // runs. It is not cleared afterwards, and another Finish runs it again.
            if (callback_) callback_();
          },
          this)
      .SetUnscaled();
}

// The fields are read when the delay ends, not when this is called, so targetReward may still be
// set during the wait.
void AdditionResultReward::GetAdditionReward(float delayTime) {
  world()
      .tweens()
      .DelayedCall(
          delayTime,
          [this] {
            RewardResponses* response = additionRewardResponse.Get();
            if (!response) return;
            // The choice matches ShowInfo: in the animated mode targetReward is not computed, so
            // the response gets the multiplier; otherwise it gets the exact extra.
            if (showRewardNumberAnim) {
              response->CoinReward_AdditionMulti(additionMulti);
            } else {
              response->CoinReward(targetReward);
            }
          },
          this)
      .SetUnscaled();
}

// --- ShowUIStarsContr ---

void ShowUIStarsContr::Describe(engine::Type<ShowUIStarsContr>& type) {
  type.Base<engine::Component>()
      .Field("carParkGameRule", &ShowUIStarsContr::carParkGameRule)
      .Field("startPoint", &ShowUIStarsContr::startPoint)
      .Field("endPoint", &ShowUIStarsContr::endPoint)
      .Field("totalTime", &ShowUIStarsContr::totalTime)
      .Field("Stars", &ShowUIStarsContr::Stars)
      .Field("StarText", &ShowUIStarsContr::StarText)
      .Operation("FreshTime", &ShowUIStarsContr::FreshTime)
      .Operation("FreshStar", &ShowUIStarsContr::FreshStar);
}

// Without a level record nothing is shown and the repeating check is not started.
void ShowUIStarsContr::OnStart() {
  auto record = CurrentLevel();
  if (!record) return;
  totalTime = record->Time.get();
  // The bar opens with the three-star threshold, the first one the clock will pass.
  _FreashTime(record->g3st.get(), StarText.Get());
  // Called once directly because the repeating call first fires after a second.
  FreshTime();
  InvokeRepeating("FreshTime", 1, 1);
}

void ShowUIStarsContr::_FreashTime(float time, engine::Text* text) {
  if (!text) return;
  const int minutes = static_cast<int>(time / 60);
  // Fractions are cut off, not rounded: 125.7 s gives 2 minutes and 5.7 s, shown as 02:05.
  const int seconds = static_cast<int>(time - 60.0f * static_cast<float>(minutes));
  text->text = engine::Format("{0:D2}:{1:D2}", minutes, seconds);
}

void ShowUIStarsContr::FreshTime() {
  CarParkGameRule* rule = carParkGameRule.Get();
  auto record = CurrentLevel();
  if (!rule || !record) return;
  const float time = rule->time;
  // The checks are separate, so a clock that jumps past several thresholds drops all those stars
  // in one call. With thresholds of 120, 60 and 30 s and a time of 50, stars 3 and 2 go and the
  // text ends at 00:30. The comparison is strict: at exactly 120 the third star stays. Each flag
  // lets its tween play only once.
  if (time < record->g3st.get() && showStarFlag[2]) {
    _FreashTime(record->g2st.get(), StarText.Get());
    UITween::ShowTween("ShowStar3");
    showStarFlag[2] = false;
  }
  if (time < record->g2st.get() && showStarFlag[1]) {
    _FreashTime(record->g1st.get(), StarText.Get());
    UITween::ShowTween("ShowStar2");
    showStarFlag[1] = false;
  }
  // No further threshold follows the last star, so the text is left as it is.
  if (time < record->g1st.get() && showStarFlag[0]) {
    UITween::ShowTween("ShowStar1");
    showStarFlag[0] = false;
  }
}

void ShowUIStarsContr::FreshStar() {
  auto record = CurrentLevel();
  // totalTime is the divisor below, so nothing is placed until OnStart or the scene has given it a
  // positive value.
  if (!record || !startPoint || !endPoint || totalTime <= 0) return;
  // The order must match Stars: index 0 is the one-star threshold, index 2 the three-star one.
  const float thresholds[] = {record->g1st.get(), record->g2st.get(), record->g3st.get()};
  const float span = startPoint->anchoredPosition().x - endPoint->anchoredPosition().x;
  for (size_t i = 0; i < Stars.size() && i < 3; ++i) {
    engine::Image* star = Stars[i].Get();
    auto* rect = star ? dynamic_cast<engine::RectTransform*>(&star->transform()) : nullptr;
    if (!rect) continue;
    const engine::Vec2 at = rect->anchoredPosition();
    // With a clock of 300 s, a threshold of 150 and a span of 200, x becomes 150 / 300 * 200 =
    // 100. The height is kept.
    rect->SetAnchoredPosition({thresholds[i] / totalTime * span, at.y});
  }
}

// --- TipSlider ---

void TipSlider::Describe(engine::Type<TipSlider>& type) {
  type.Base<engine::Component>()
      .Field("currentSlier", &TipSlider::currentSlier)
      .Field("targetSlider", &TipSlider::targetSlider)
      .Field("requireValue", &TipSlider::requireValue)
      .Field("targetEvent", &TipSlider::targetEvent);
}

// The real slider is recognised by its object's name: a copy named like the crank slider drives
// the crank, and a copy with any other name drives the shovel. A copy that starts on the goal is
// moved by 0.01, so a goal of 1 starts at 0.99 and a goal of 0 at 0.01.
void TipSlider::OnStart() {
  CarParkGameRule* rule = CarParkGameRule::instanse.Get();
  CarParkUICtrl* hud = rule ? rule->uiCtrl.Get() : nullptr;
  if (!hud || !currentSlier) return;
  engine::Slider* crank = hud->crankSlider.Get();
  const bool isCrank = crank && crank->sceneObject().name() == currentSlier->sceneObject().name();
  targetSlider = isCrank ? crank : hud->shovelSlider.Get();
  if (!targetSlider) return;
  // Taking over the real value first keeps the machine from jumping when OnFrame starts to write
  // the copy's value back.
  currentSlier->SetValue(targetSlider->value());
  // The goal must not be met before the player moves the slider.
  if (currentSlier->value() == requireValue)
    currentSlier->SetValue(requireValue + (requireValue != 0 ? -0.01f : 0.01f));
}

void TipSlider::OnFrame() {
  if (!currentSlier || !targetSlider) return;
  targetSlider->SetValue(currentSlier->value());
  // The match is exact and the event fires on every frame it holds, so listeners must cope with
  // repeated calls.
  if (currentSlier->value() == requireValue) targetEvent.Invoke();
}

}  // namespace game
