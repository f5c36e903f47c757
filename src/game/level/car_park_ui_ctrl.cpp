/*
 * Runs the in-level HUD: the clock and task counter, the pause and end panels, the loader's crank
 * and shovel controls, and the reward payout. Each frame refreshes the texts and, while a slider
 * move is unfinished, steps the loader's joints towards it. Buttons and sliders only set target
 * percentages; the stepping code turns those into joint positions. The game rule opens the panels
 * and passes in reward figures, which have to be filled in before a payment because the payment
 * reads the total stored with the chosen row. One paid flag for each reward panel keeps it from
 * paying twice.
 */
#include "game/level/car_park_ui_ctrl.h"

#include <cmath>
#include <string>

#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/axis_controls.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/main.h"
#include "game/core/utility/extensity_values.h"
#include "game/level/car_park_game_rule.h"
#include "game/rig/joint_item.h"
#include "game/services/sdk_manager.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widgets/image_slot.h"
#include "game/ui/widgets/reward/get_reward_anim.h"

namespace game {
namespace {
engine::Registration<CarParkUICtrl> registration("CarParkUICtrl");
engine::Registration<RewardInfo> rewardInfoRegistration("RewardInfo");

constexpr const char* kServoSound = "Servo_LargeRobot02";

// This helper and the two below accept an unset reference and do nothing, so a scene may leave out
// parts of the HUD.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void ShowObject(const engine::Ref<engine::SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

void ScaleObject(const engine::Ref<engine::SceneObject>& object, float scale) {
  if (object) object->transform().SetLocalScale(engine::Vec3(scale));
}

// A missing SDK counts as no ad, which makes the reward panels pay the plain row at once instead
// of offering a choice.
bool RewardAdReady() {
  SDKManager* sdk = SDKManager::Instance();
  return sdk && sdk->IsRewardAdReady();
}

void ReplayWinReward() {
  UITween::SetTweenShow("winReward");
  UITween::ShowTween("winReward");
}
}  // namespace

// --- RewardInfo ---

void RewardInfo::Describe(engine::Type<RewardInfo>& type) {
  // The exposed names are plain strings, separate from the members, so renaming a member in code
  // does not rename its field here.
  type.Field("good1Price", &RewardInfo::good1Price)
      .Field("good1Num", &RewardInfo::good1Num)
      .Field("good1Total", &RewardInfo::good1Total)
      .Field("good2Price", &RewardInfo::good2Price)
      .Field("good2Num", &RewardInfo::good2Num)
      .Field("good2Total", &RewardInfo::good2Total)
      .Field("rewardTotal", &RewardInfo::rewardTotal);
}

// Prices and counts are written with a leading x, totals as bare numbers: price 100 and count 2
// read "x100" and "x2", with "200" as the total. The caller works out the totals; nothing is
// multiplied here.
void RewardInfo::SetValue(int _good1Price, int _good1Num, int _good1Total, int _goood2Price, int _good2Num,
                          int _good2Total, int _rewardTotal) {
  auto times = [](int number) { return "x" + engine::ToText(number); };
  SetText(good1Price, times(_good1Price));
  SetText(good1Num, times(_good1Num));
  SetText(good1Total, engine::ToText(_good1Total));
  SetText(good2Price, times(_goood2Price));
  SetText(good2Num, times(_good2Num));
  SetText(good2Total, engine::ToText(_good2Total));
  SetText(rewardTotal, engine::ToText(_rewardTotal));
  // Kept as a number so that the payment does not depend on the text, which may be unset.
  total_ = _rewardTotal;
}

// Copies the texts as they are displayed, skipping any label missing on either side. The number is
// copied regardless, so Total agrees with the source even without labels.
void RewardInfo::CopyValue(const RewardInfo& targetvalue) {
  auto copy = [](const engine::Ref<engine::Text>& to, const engine::Ref<engine::Text>& from) {
    if (to && from) to->text = from->text;
  };
  copy(good1Price, targetvalue.good1Price);
  copy(good1Num, targetvalue.good1Num);
  copy(good1Total, targetvalue.good1Total);
  copy(good2Price, targetvalue.good2Price);
  copy(good2Num, targetvalue.good2Num);
  copy(good2Total, targetvalue.good2Total);
  copy(rewardTotal, targetvalue.rewardTotal);
  total_ = targetvalue.total_;
}

int RewardInfo::Total() const { return total_; }

// --- CarParkUICtrl ---

void CarParkUICtrl::Describe(engine::Type<CarParkUICtrl>& type) {
  // ToggleLoaderSliderControl is registered twice under one name. It is overloaded, so each
  // registration needs a cast to pick the member pointer it means.
  type.Base<SDKComponent>()
      .Field("gameRule", &CarParkUICtrl::gameRule)
      .Field("gameTimeText", &CarParkUICtrl::gameTimeText)
      .Field("goodText", &CarParkUICtrl::goodText)
      .Field("infoText", &CarParkUICtrl::infoText)
      .Field("levelText", &CarParkUICtrl::levelText)
      .Field("missionNumber", &CarParkUICtrl::missionNumber)
      .Field("pause", &CarParkUICtrl::pause)
      .Field("win", &CarParkUICtrl::win)
      .Field("fail", &CarParkUICtrl::fail)
      .Field("result", &CarParkUICtrl::result)
      .Field("blackmask", &CarParkUICtrl::blackmask)
      .Field("startmask", &CarParkUICtrl::startmask)
      .Field("bg", &CarParkUICtrl::bg)
      .Field("sprites", &CarParkUICtrl::sprites)
      .Field("isShowFail", &CarParkUICtrl::isShowFail)
      .Field("crankSlider", &CarParkUICtrl::crankSlider)
      .Field("shovelSlider", &CarParkUICtrl::shovelSlider)
      .Field("crankSliderTargetValue", &CarParkUICtrl::crankSliderTargetValue)
      .Field("crankSliderCurrentValue", &CarParkUICtrl::crankSliderCurrentValue)
      .Field("shovelSliderTargetValue", &CarParkUICtrl::shovelSliderTargetValue)
      .Field("shovelSliderCurrentValue", &CarParkUICtrl::shovelSliderCurrentValue)
      .Field("crankSliderMoveSpeed", &CarParkUICtrl::crankSliderMoveSpeed)
      .Field("shovelSliderMoveSpeed", &CarParkUICtrl::shovelSliderMoveSpeed)
      .Field("freshloaderSliderValue", &CarParkUICtrl::freshloaderSliderValue)
      .Field("crankSliderMask", &CarParkUICtrl::crankSliderMask)
      .Field("shovelSliderMask", &CarParkUICtrl::shovelSliderMask)
      .Field("currentSliderControlState", &CarParkUICtrl::currentSliderControlState)
      .Field("hideLoaderSliderControl", &CarParkUICtrl::hideLoaderSliderControl)
      .Field("changeVehicleToTruckEvent", &CarParkUICtrl::changeVehicleToTruckEvent)
      .Field("changeVehicleToLoaderEvent", &CarParkUICtrl::changeVehicleToLoaderEvent)
      .Field("CrankObj", &CarParkUICtrl::CrankObj)
      .Field("ShovelObj", &CarParkUICtrl::ShovelObj)
      .Field("crankUp", &CarParkUICtrl::crankUp)
      .Field("crankDown", &CarParkUICtrl::crankDown)
      .Field("shoveUp", &CarParkUICtrl::shoveUp)
      .Field("shoveDown", &CarParkUICtrl::shoveDown)
      .Field("rotations", &CarParkUICtrl::rotations)
      .Field("controlRoots", &CarParkUICtrl::controlRoots)
      .Field("controlButtons", &CarParkUICtrl::controlButtons)
      .Field("missionInfo", &CarParkUICtrl::missionInfo)
      .Field("tipEvents", &CarParkUICtrl::tipEvents)
      .Field("rewardBase", &CarParkUICtrl::rewardBase)
      .Field("rewardAdd", &CarParkUICtrl::rewardAdd)
      .Field("rewardGet", &CarParkUICtrl::rewardGet)
      .Field("rewardBaseCareer", &CarParkUICtrl::rewardBaseCareer)
      .Field("rewardAddCareer", &CarParkUICtrl::rewardAddCareer)
      .Field("rewardGetCareer", &CarParkUICtrl::rewardGetCareer)
      .Field("multipleNum", &CarParkUICtrl::multipleNum)
      .Field("addExtra", &CarParkUICtrl::addExtra)
      .Field("compareRootLevel", &CarParkUICtrl::compareRootLevel)
      .Field("rewardRootLevel", &CarParkUICtrl::rewardRootLevel)
      .Field("watchAdItemLevel", &CarParkUICtrl::watchAdItemLevel)
      .Field("compareRootCareer", &CarParkUICtrl::compareRootCareer)
      .Field("rewardRootCareer", &CarParkUICtrl::rewardRootCareer)
      .Field("watchAdItemCareer", &CarParkUICtrl::watchAdItemCareer)
      .Field("nextlevelButton", &CarParkUICtrl::nextlevelButton)
      .Field("restartButton", &CarParkUICtrl::restartButton)
      .Field("rewardText", &CarParkUICtrl::rewardText)
      .Field("rewardAnim", &CarParkUICtrl::rewardAnim)
      .Field("rewardOilText", &CarParkUICtrl::rewardOilText)
      .Field("rewardOilAnim", &CarParkUICtrl::rewardOilAnim)
      .Operation("ShowInfo", &CarParkUICtrl::ShowInfo)
      .Operation("FreashGoodData", &CarParkUICtrl::FreashGoodData)
      .Operation("FreashTime", &CarParkUICtrl::FreashTime)
      .Operation("ChangeUI", &CarParkUICtrl::ChangeUI)
      .Operation("OpenPause", &CarParkUICtrl::OpenPause)
      .Operation("ClosePause", &CarParkUICtrl::ClosePause)
      .Operation("OpenWin", &CarParkUICtrl::OpenWin)
      .Operation("OpenFail", &CarParkUICtrl::OpenFail)
      .Operation("OpenResult", &CarParkUICtrl::OpenResult)
      .Operation("OnTriggerTipEvent", &CarParkUICtrl::OnTriggerTipEvent)
      .Operation("ChangeVehicle", &CarParkUICtrl::ChangeVehicle)
      .Operation("FreshControlState", &CarParkUICtrl::FreshControlState)
      .Operation("ToggleControlRoot", &CarParkUICtrl::ToggleControlRoot)
      .Operation("InitLoaderSlider", &CarParkUICtrl::InitLoaderSlider)
      .Operation("ToggleLoaderSliderControl",
                 static_cast<void (CarParkUICtrl::*)(bool)>(&CarParkUICtrl::ToggleLoaderSliderControl))
      .Operation("ToggleLoaderSliderControl",
                 static_cast<void (CarParkUICtrl::*)(bool, bool)>(&CarParkUICtrl::ToggleLoaderSliderControl))
      .Operation("freshCrankAndShovelDirection", &CarParkUICtrl::freshCrankAndShovelDirection)
      .Operation("FreshLoaderCrankAndShovel", &CarParkUICtrl::FreshLoaderCrankAndShovel)
      .Operation("InitRotations", &CarParkUICtrl::InitRotations)
      .Operation("OnCrankUp", &CarParkUICtrl::OnCrankUp)
      .Operation("OnCrankDown", &CarParkUICtrl::OnCrankDown)
      .Operation("OnShovelUp", &CarParkUICtrl::OnShovelUp)
      .Operation("OnShovelDown", &CarParkUICtrl::OnShovelDown)
      .Operation("ToggleCrankUp", &CarParkUICtrl::ToggleCrankUp)
      .Operation("ToggleShovlUp", &CarParkUICtrl::ToggleShovlUp)
      .Operation("ChangeToHide", &CarParkUICtrl::ChangeToHide)
      .Operation("ChangeToShovel", &CarParkUICtrl::ChangeToShovel)
      .Operation("ChangeToCrank", &CarParkUICtrl::ChangeToCrank)
      .Operation("SetRewardInfo", &CarParkUICtrl::SetRewardInfo)
      .Operation("SetCareerRewardInfo", &CarParkUICtrl::SetCareerRewardInfo)
      .Operation("GetReward", &CarParkUICtrl::GetReward)
      .Operation("GetCareerReward", &CarParkUICtrl::GetCareerReward);
}

// Puts the HUD into its opening state: crank controls shown, both sliders at 0, and the button for
// lowering the crank visible.
void CarParkUICtrl::OnStart() {
  Main& main = Main::Sington();
  SetText(levelText, "LEVEL" + engine::ToText(main.GetUserData()->nowlevel.get()));
  if (blackmask) world().Destroy(blackmask, 0.5f);
  ChangeToCrank();
  // Needed after ChangeToCrank, which sends the crank up but, unlike its handling of the shovel,
  // does not swap the crank's two buttons.
  ToggleCrankUp(false);
  // The start mask stays for 3 seconds and then fades for 2, both in real time, so a changed time
  // scale does not hold it up. It is switched off only when the fade completes, as an alpha of 0
  // alone would leave the object active.
  if (engine::CanvasGroup* mask = startmask.Get()) {
    mask->sceneObject().SetActive(true);
    engine::Tweens& tweens = world().tweens();
    tweens
        .DelayedCall(
            3,
            [this, mask] {
              world()
                  .tweens()
                  .To<float>(
                      mask, [mask] { return mask->alpha; }, [mask](float a) { mask->alpha = a; }, 0.0f, 2)
                  .SetEase(engine::Ease::OutExpo)
                  .SetUnscaled()
                  .OnComplete([mask] { mask->sceneObject().SetActive(false); });
            },
            this)
        .SetUnscaled();
  }
  ChangeUI();
}

void CarParkUICtrl::OnFrame() {
  FreashTime();
  ShowGoodPlateOnceCounted();
  // The flag is raised by a slider change and cleared once both joints arrive, so an idle loader
  // is not driven every frame.
  if (freshloaderSliderValue) FreshLoaderCrankAndShovel();
}

void CarParkUICtrl::ChangeUI() {
  const std::string map = Main::Sington().GetUserData()->nowScene.get();
  const char* keys[] = {"scene1", "scene2", "scene3", "scene4"};
  for (size_t i = 0; i < 4; ++i) {
    // The position in the list picks the sprite: "scene1" takes sprites[0] and "scene4" takes
    // sprites[3]. An unknown scene name or a list that is too short leaves the background as it
    // was.
    if (map == keys[i] && bg && i < sprites.size()) bg->sprite = sprites[i];
  }
}

void CarParkUICtrl::FreashTime() {
  CarParkGameRule* rule = gameRule.Get();
  if (!rule) return;
  // Both casts cut towards zero: 125.7 seconds gives 2 minutes and 5 seconds. A clock that stopped
  // just below zero, such as -0.01, therefore still reads 0 and 0.
  const int minutes = static_cast<int>(rule->time / 60);
  const int seconds = static_cast<int>(rule->time - 60.0f * static_cast<float>(minutes));
  SetText(gameTimeText, engine::Format(timeInfoFormat, minutes, seconds));
  int now = 0;
  int all = 0;
  // When no counts are available, the counter keeps its last text and visibility.
  if (!MissionCounts(now, all)) return;
  SetText(missionNumber, engine::Format(missionInfoFormat, now, all));
  // A level without clearing tasks shows no "0 / 0".
  if (engine::Text* counter = missionNumber.Get()) {
    // Compares first so that SetActive is called only on a change, not on every frame.
    if (counter->sceneObject().activeSelf() != (all > 0)) counter->sceneObject().SetActive(all > 0);
  }
}

void CarParkUICtrl::ShowGoodPlateOnceCounted() {
  // The plate counts the truck's own load pieces, which only a conveyor or the loader's heap run puts in the bed;
  // ore poured by hand is not counted, so the plate waits for the first count instead of showing " 0 t" (or the
  // bed counter's start-up figure) beside a full bed.
  engine::Text* plate = goodText.Get();
  CarParkGameRule* rule = gameRule.Get();
  if (!plate || !rule) return;
  // This only ever turns on. Once a load has been counted the plate stays visible, even if the
  // goods later drop back to 0.
  if (rule->nowGoods > 0) goodsCounted_ = true;
  if (plate->sceneObject().activeSelf() != goodsCounted_) plate->sceneObject().SetActive(goodsCounted_);
}

void CarParkUICtrl::ShowInfo(const std::string& info) {
  SetText(infoText, info);
  UITween::ShowTween("ShowInfo");
}

void CarParkUICtrl::FreashGoodData(const std::string& info) { SetText(goodText, info); }

void CarParkUICtrl::OpenPause() {
  ShowObject(pause, true);
  UITween::ShowTween("Pause");
}

// The panel is switched off half a second after the hide tween starts, which gives the tween time
// to play. The callback holds its own copy of the reference and does not read the member later.
void CarParkUICtrl::ClosePause() {
  UITween::HideTween("Pause");
  engine::Ref<engine::SceneObject> panel = pause;
  // Unscaled, so the delay is half a real second whatever the time scale is.
  world()
      .tweens()
      .DelayedCall(
          0.5f, [panel] { ShowObject(panel, false); }, this)
      .SetUnscaled();
}

void CarParkUICtrl::OpenWin() {
  ShowObject(win, true);
  UITween::ShowTween("win");
}

void CarParkUICtrl::OpenFail() {
  // The first call wins. A repeat neither plays the sound nor restarts the tween, and nothing here
  // lowers the flag again.
  if (isShowFail) return;
  PlaySoundEffect("Fail");
  ShowObject(fail, true);
  UITween::ShowTween("Fail");
  isShowFail = true;
}

void CarParkUICtrl::OpenResult() {
  ShowObject(result, true);
  UITween::ShowTween("result");
}

void CarParkUICtrl::OnTriggerTipEvent(const std::string& eventName) {
  // A copy, as a tip's action may change the list.
  const std::vector<TipEvent> events = tipEvents;
  for (const TipEvent& tip : events) {
    // The loop does not stop at the first match: every tip with this name is invoked, in list
    // order. An unknown name does nothing.
    if (tip.eventName == eventName) tip.Invoke();
  }
}

void CarParkUICtrl::ChangeVehicle(bool truckFlag) {
  if (truckFlag) {
    changeVehicleToTruckEvent.Invoke();
  } else {
    changeVehicleToLoaderEvent.Invoke();
  }
  // Comes after the switch event, so the buttons are released once its handlers have been called.
  FreshControlState();
}

// Sends each control button a pointer-up event, so that one held during a vehicle change does not
// stay pressed with no finger on it.
void CarParkUICtrl::FreshControlState() {
  // The list is collected once, and only if it is still empty, so buttons assigned beforehand are
  // kept as they are.
  if (controlButtons.empty() && controlRoots) {
    for (engine::AxisButton* button : controlRoots->GetComponentsInChildren<engine::AxisButton>(true))
      controlButtons.emplace_back(button);
  }
  for (const auto& button : controlButtons) {
    if (!button) continue;
    engine::PointerEventData up;
    button->OnPointerUp(up);
  }
}

void CarParkUICtrl::ToggleControlRoot(bool flag) { ShowObject(controlRoots, flag); }

// --- Loader sliders ---

void CarParkUICtrl::freshCrankAndShovelDirection() {
  // Slider values become whole percentages with the fraction cut off: 0.567 turns into 56. A
  // missing slider leaves its target unchanged.
  if (crankSlider) crankSliderTargetValue = static_cast<float>(static_cast<int>(crankSlider->value() * 100));
  if (shovelSlider) shovelSliderTargetValue = static_cast<float>(static_cast<int>(shovelSlider->value() * 100));
  // Takes the first step now instead of waiting for the next frame.
  FreshLoaderCrankAndShovel();
  // Has to follow the step above, which can clear the flag. If the joints were already at their
  // targets, the next frame runs one more step and clears it.
  freshloaderSliderValue = true;
  // The blade follows the slider and not the arm's current position, so it switches as soon as the
  // slider passes 0.9, while the arm may still be travelling. OnCrankDown sets 1 and turns it on;
  // OnCrankUp sets 0 and turns it off.
  if (crankSlider) ToggleBlade(crankSlider->value() > 0.9f);
}

// Moves both percentages one frame closer to their targets and passes them to the joints. The
// movement uses game time, so it stops while the time scale is 0.
void CarParkUICtrl::FreshLoaderCrankAndShovel() {
  const float dt = world().time().deltaTime();
  auto step = [dt](float& current, float target, float speed) {
    const float reach = speed * dt;
    // Landing exactly on a target that is within reach avoids swinging back and forth around it.
    // At speed 30 and a 0.02 second frame the reach is 0.6: from 10 towards 50 the value becomes
    // 10.6, while from 49.5 it becomes 50.
    if (std::fabs(target - current) <= reach) {
      current = target;
    } else {
      current += target > current ? reach : -reach;
    }
  };
  step(crankSliderCurrentValue, crankSliderTargetValue, crankSliderMoveSpeed);
  step(shovelSliderCurrentValue, shovelSliderTargetValue, shovelSliderMoveSpeed);
  InitRotations();
  // The order of the list matters: entry 0 is the arm, and entries 1 and 2 both follow the shovel
  // percentage. Entries that are absent or unset are skipped.
  auto joint = [this](size_t index) { return index < rotations.size() ? rotations[index].Get() : nullptr; };
  if (RotationItem* arm = joint(0)) arm->SetPercentValue(static_cast<int>(crankSliderCurrentValue));
  for (size_t i : {size_t{1}, size_t{2}}) {
    if (RotationItem* bucket = joint(i)) bucket->SetPercentValue(static_cast<int>(shovelSliderCurrentValue));
  }
  // Both values must have arrived. If only one has, the stepping goes on, and the finished one
  // simply stays at its target.
  if (ExtensityMethodLibrary::ExtensityValueMethod::FloatEqule(crankSliderCurrentValue, crankSliderTargetValue) &&
      ExtensityMethodLibrary::ExtensityValueMethod::FloatEqule(shovelSliderCurrentValue, shovelSliderTargetValue))
    freshloaderSliderValue = false;
}

void CarParkUICtrl::InitRotations() {
  // Fills the list only once. If the rule or the loader is not there yet it stays empty, and since
  // each step calls this again, the joints are picked up when the loader appears.
  if (!rotations.empty() || !gameRule || !gameRule->userLoader) return;
  for (RotationItem* item : gameRule->userLoader->sceneObject().GetComponentsInChildren<RotationItem>(false))
    rotations.emplace_back(item);
}

// Jumps to the slider positions without travel. The first call sets the targets, the current
// values are then made equal to them, and the last call writes the joints and clears the moving
// flag.
void CarParkUICtrl::InitLoaderSlider() {
  freshCrankAndShovelDirection();
  crankSliderCurrentValue = crankSliderTargetValue;
  shovelSliderCurrentValue = shovelSliderTargetValue;
  FreshLoaderCrankAndShovel();
}

void CarParkUICtrl::ToggleLoaderSliderControl(bool flag) { ToggleLoaderSliderControl(flag, true); }

// Callers always pass `ignorePreState`: the state is applied whatever it was.
void CarParkUICtrl::ToggleLoaderSliderControl(bool flag, bool) {
  currentSliderControlState = flag;
  // The joints must be known before their positions can be read below.
  InitRotations();
  if (flag) {
    auto percent = [this](size_t index) {
      RotationItem* item = index < rotations.size() ? rotations[index].Get() : nullptr;
      return item ? static_cast<float>(item->GetCurrentValuePercent()) : 0.0f;
    };
    // Reads the loader's real pose back into both the target and the current value, so that taking
    // control does not make the joints move. An unknown joint reads as 0, and the shovel is read
    // from entry 1 only.
    crankSliderTargetValue = crankSliderCurrentValue = percent(0);
    shovelSliderTargetValue = shovelSliderCurrentValue = percent(1);
    if (crankSlider) crankSlider->SetValue(crankSliderTargetValue / 100);
    if (shovelSlider) shovelSlider->SetValue(shovelSliderTargetValue / 100);
    ScaleObject(crankSliderMask, 1);
    ScaleObject(shovelSliderMask, 1);
  } else {
    hideLoaderSliderControl.Invoke();
    // The masks are hidden by scaling them to 0, so their objects stay active; the branch above
    // restores them with a scale of 1.
    ScaleObject(crankSliderMask, 0);
    ScaleObject(shovelSliderMask, 0);
  }
}

// Up is slider position 0 and down is position 1. The sound is optional because the mode changes
// below reset the controls silently.
void CarParkUICtrl::OnCrankUp(bool playSound) {
  if (crankSlider) crankSlider->SetValue(0);
  freshCrankAndShovelDirection();
  if (playSound) PlaySoundEffect(kServoSound);
}

void CarParkUICtrl::OnCrankDown(bool playSound) {
  if (crankSlider) crankSlider->SetValue(1);
  freshCrankAndShovelDirection();
  if (playSound) PlaySoundEffect(kServoSound);
}

// Besides moving the shovel, this swaps the two buttons so that the only one offered is the
// opposite move. OnCrankUp and OnCrankDown leave the crank's buttons to ToggleCrankUp.
void CarParkUICtrl::OnShovelUp(bool playSound) {
  ShowObject(shoveDown, true);
  ShowObject(shoveUp, false);
  if (shovelSlider) shovelSlider->SetValue(0);
  freshCrankAndShovelDirection();
  if (playSound) PlaySoundEffect(kServoSound);
}

void CarParkUICtrl::OnShovelDown(bool playSound) {
  ShowObject(shoveDown, false);
  ShowObject(shoveUp, true);
  if (shovelSlider) shovelSlider->SetValue(1);
  freshCrankAndShovelDirection();
  if (playSound) PlaySoundEffect(kServoSound);
}

// Changes only which button is visible, always exactly one of the two, and does not move the arm.
void CarParkUICtrl::ToggleCrankUp(bool flag) {
  ShowObject(crankUp, flag);
  ShowObject(crankDown, !flag);
}

void CarParkUICtrl::ToggleShovlUp(bool flag) {
  ShowObject(shoveUp, flag);
  ShowObject(shoveDown, !flag);
}

// The three mode changes differ only in which control group they show. Each one also sends both
// sliders back to 0, so a position set in the previous mode is not kept and the joints travel
// back.
void CarParkUICtrl::ChangeToCrank() {
  ShowObject(CrankObj, true);
  ShowObject(ShovelObj, false);
  OnShovelUp(false);
  OnCrankUp(false);
}

void CarParkUICtrl::ChangeToShovel() {
  ShowObject(CrankObj, false);
  ShowObject(ShovelObj, true);
  OnShovelUp(false);
  OnCrankUp(false);
}

void CarParkUICtrl::ChangeToHide() {
  ShowObject(CrankObj, false);
  ShowObject(ShovelObj, false);
  OnShovelUp(false);
  OnCrankUp(false);
}

// --- Reward panels ---

namespace {
// Fills the plain row and the increased row from the same figures. Counts stay the same in both,
// while prices and totals become value * multi + extra.
void FillRows(RewardInfo& base, RewardInfo& add, int multi, int extra, int good1Price, int good1Num, int good2Price,
              int good2Num) {
  const int total1 = good1Price * good1Num;
  const int total2 = good2Price * good2Num;
  const int total = total1 + total2;
  base.SetValue(good1Price, good1Num, total1, good2Price, good2Num, total2, total);
  auto more = [multi, extra](int value) { return value * multi + extra; };
  // The extra is added once to the grand total, not once for each part. With prices 100 and 5,
  // counts 2 and 12, multi 2 and extra 10, the plain total is 260 and the increased one 260 * 2 +
  // 10 = 530.
  add.SetValue(more(good1Price), good1Num, more(total1), more(good2Price), good2Num, more(total2), more(total));
}
}  // namespace

void CarParkUICtrl::SetRewardInfo(int good1Price, int good1Num, int good2Price, int good2Num) {
  FillRows(rewardBase, rewardAdd, multipleNum, addExtra, good1Price, good1Num, good2Price, good2Num);
  // The rows must already be filled, because with no ad ready this pays the plain row immediately.
  SettleRewards(false, !RewardAdReady());
}

void CarParkUICtrl::SetCareerRewardInfo(int good1Price, int good1Num, int good2Price, int good2Num) {
  FillRows(rewardBaseCareer, rewardAddCareer, multipleNum, addExtra, good1Price, good1Num, good2Price, good2Num);
  // The choice of an increased reward is offered only after a win. Without one, or without a rule
  // to ask, the plain row is paid at once even if an ad is ready.
  const bool won = gameRule && gameRule->hasWin;
  SettleRewards(true, !RewardAdReady() || !won);
}

// Either pays the plain row now and shows the reward view, or shows the comparison view and leaves
// the payment to GetReward or GetCareerReward. The Mission and Career panels share these steps and
// differ only in the objects used.
void CarParkUICtrl::SettleRewards(bool career, bool payAtOnce) {
  engine::Ref<engine::SceneObject>& compareRoot = career ? compareRootCareer : compareRootLevel;
  engine::Ref<engine::SceneObject>& rewardRoot = career ? rewardRootCareer : rewardRootLevel;
  if (payAtOnce) {
    if (gameRule) gameRule->ShowRateOver();
    Pay(career, false);
    ShowObject(compareRoot, false);
    ShowObject(rewardRoot, true);
  } else {
    ShowObject(compareRoot, true);
    ShowObject(rewardRoot, false);
  }
  ReplayWinReward();
}

void CarParkUICtrl::GetReward(bool isAdd) { TakeReward(false, isAdd); }

void CarParkUICtrl::GetCareerReward(bool isAdd) { TakeReward(true, isAdd); }

void CarParkUICtrl::TakeReward(bool career, bool isAdd) {
  // A panel pays once: a second press, or a press after the plain row was paid at once, changes nothing.
  if (career ? careerRewardPaid_ : rewardPaid_) return;
  // Also refreshes the next-level and restart buttons, through SetNextButton.
  if (gameRule) gameRule->ShowRateOver();
  ShowObject(career ? compareRootCareer : compareRootLevel, false);
  ShowObject(career ? rewardRootCareer : rewardRootLevel, true);
  ReplayWinReward();
  // The ad item is hidden after the increased row is taken and shown after the plain one.
  ShowObject(career ? watchAdItemCareer : watchAdItemLevel, !isAdd);
  Pay(career, isAdd);
}

// The single place where panel rewards are credited, used both for immediate payment and for a
// button press.
void CarParkUICtrl::Pay(bool career, bool isAdd) {
  bool& paid = career ? careerRewardPaid_ : rewardPaid_;
  if (paid) return;
  // Set before the money is given out, so that a call arriving during the payment finds the panel
  // already paid.
  paid = true;
  RewardInfo& taken = career ? (isAdd ? rewardAddCareer : rewardBaseCareer) : (isAdd ? rewardAdd : rewardBase);
  RewardInfo& got = career ? rewardGetCareer : rewardGet;
  Main::EarnMoney(taken.Total(), false, false);
  // The final view copies the row that was credited, so it displays the same figures the player
  // received.
  got.CopyValue(taken);
}

// EatGuide passes its payment in as onDone, so the money is added when that callback runs and not
// by this call.
void CarParkUICtrl::ShowCashReward(int amount, std::function<void()> onDone) {
  GetRewardAnim::PlayRewardAnim(amount, rewardText.Get(), rewardAnim.Get(), std::move(onDone));
}

void CarParkUICtrl::ShowOilReward(int amount, std::function<void()> onDone) {
  // The amount goes in as ready-made text because it needs a sign and a unit: 15 is displayed as
  // "+15%".
  GetRewardAnim::PlayRewardAnim("+" + engine::ToText(amount) + "%", rewardOilText.Get(), rewardOilAnim.Get(),
                                std::move(onDone));
}

}  // namespace game
