/*
 * Shows the tank kept by OilAdder and the user data record, and turns player input into drain and
 * refills. Each frame the gauge redraws itself and, in the level scene, sets OilAdder's
 * `decreaseOil` from the throttle axis; OilAdder does the draining. When the tank is empty
 * OilAdder posts "OnBuyOil", the gauge opens the pop-up, and the pop-up refills through OilAdder.
 * Leaving the pop-up must raise `postOnBuyOil` again, or later empty tanks would offer nothing.
 */
#include "game/fuel/oil_panels.h"

#include <cmath>

#include "engine/base/text_format.h"
#include "engine/input/input_axes.h"
#include "engine/input/motion.h"
#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/data/records.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/fuel/oil_adder.h"
#include "game/garage/mode_info.h"
#include "game/level/car_park_game_rule.h"
#include "game/rewards/reward_watch_ad_button.h"
#include "game/services/analytics_event.h"
#include "game/services/sdk_manager.h"

namespace game {
namespace {

engine::Registration<FillImage> fillImage("FillImage");
engine::Registration<OiShowlPanel> oiShowlPanel("OiShowlPanel");
engine::Registration<OilAddCanvas> oilAddCanvas("OilAddCanvas");

// An empty or expired reference is skipped, so a layout may leave out any of these objects.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

void FillImage::Describe(engine::Type<FillImage>& type) {
  type.Base<engine::Component>()
      .Field("mask", &FillImage::mask)
      .Field("maskImage", &FillImage::maskImage)
      .Field("offsetMul", &FillImage::offsetMul)
      .Operation("ChangeValue", &FillImage::ChangeValue);
}

void FillImage::ChangeValue(float value) {
  // With `offsetMul` at 0.8, a half-full tank (0.5) fills 0.4 of the image and a full one 0.8.
  if (engine::Image* image = maskImage.Get()) image->SetFillAmount(offsetMul * value);
}

void OiShowlPanel::Describe(engine::Type<OiShowlPanel>& type) {
  type.Base<engine::Component>()
      .Field("pesentText", &OiShowlPanel::pesentText)
      .Field("pesentImage", &OiShowlPanel::pesentImage)
      .Field("fillImg", &OiShowlPanel::fillImg)
      .Field("fillInImage", &OiShowlPanel::fillInImage)
      .Field("remainText", &OiShowlPanel::remainText)
      .Field("warningFlag", &OiShowlPanel::warningFlag)
      .Field("warningSoundName", &OiShowlPanel::warningSoundName)
      .Field("oilWarningLimitMin", &OiShowlPanel::oilWarningLimitMin)
      .Field("vibrateIntervalTimeLimit", &OiShowlPanel::vibrateIntervalTimeLimit)
      .Field("soundTimeLImit", &OiShowlPanel::soundTimeLImit)
      .Field("lastVibrateTime", &OiShowlPanel::lastVibrateTime)
      .Field("lastSoundTime", &OiShowlPanel::lastSoundTime)
      .Field("isInUseMode", &OiShowlPanel::isInUseMode)
      .Field("isUpdateInfo", &OiShowlPanel::isUpdateInfo)
      .Field("useOil", &OiShowlPanel::useOil)
      .Operation("OnBuyOil", &OiShowlPanel::OnBuyOil)
      .Operation("CheckWarningFlag", &OiShowlPanel::CheckWarningFlag)
      .Operation("ToggleWarning", &OiShowlPanel::ToggleWarning)
      .Operation("FreshData", &OiShowlPanel::FreshData)
      .Operation("FreashReduce", &OiShowlPanel::FreashReduce);
}

void OiShowlPanel::OnStart() {
  isInUseMode = ModeInfo::GetSington().IsInCareerMode();
  const auto data = Main::Sington().GetUserData();
  data->gameOil = data->MaxOil.get();  // every start of a gauge fills the tank
  // Called for its side effect: it makes the persistent OilAdder if there is none. It stands
  // before the early return, so Mission levels get one too.
  OilAdder::GetSington();
  // In a scene whose name contains "Garage" the gauge stays visible in either mode.
  if (!isInUseMode && world().activeScene().name().find("Garage") == std::string::npos) {
    transform().SetLocalScale({0, 0, 0});  // Mission levels use no fuel
    return;
  }
  world().notifications().AddObserver(*this, "OnBuyOil");
  useOil = OilAdder::InLevelScene();
  isUpdateInfo = true;
}

void OiShowlPanel::OnFrame() {
  if (!isUpdateInfo) return;
  FreshData();
  ToggleWarning(CheckWarningFlag());
  if (useOil) FreashReduce();
}

void OiShowlPanel::OnDisable() {
  // The drain belongs to this gauge: without it, fuel would go on draining in the menus.
  if (!useOil) return;
  // Existing() rather than GetSington(), so that disabling the gauge while the world is torn down
  // does not make a new OilAdder.
  if (OilAdder* adder = OilAdder::Existing()) adder->decreaseOil = false;
}

// Repeated posts are held back at the source: OilAdder lowers `postOnBuyOil` before it posts, and
// the pop-up raises it again on its way out.
void OiShowlPanel::OnBuyOil() { world().InstantiateTemplate("OilAddCanvas"); }

bool OiShowlPanel::CheckWarningFlag() const {
  OilAdder& adder = OilAdder::GetSington();
  // Outside the level scene a tank that is not full is already refilling, so even 2 units raise no
  // warning there.
  if (adder.CanUpdateOil()) return false;
  return adder.userData()->gameOil.get() <= oilWarningLimitMin;
}

void OiShowlPanel::ToggleWarning(bool flag) {
  if (flag) {
    const float now = world().time().time();
    // The timers start at -1, so with the default 3.3 s the first sound needs `now` above 2.3.
    // They are not reset when the warning ends, so one that comes and goes keeps the same spacing.
    if (now - lastSoundTime > soundTimeLImit) {
      lastSoundTime = now;
      PlaySoundEffect(warningSoundName);
    }
    if (now - lastVibrateTime > vibrateIntervalTimeLimit) {
      lastVibrateTime = now;
      engine::Vibration::Of(world()).Vibrate();
    }
  }
  // Runs on every call, not just on a change, so the flag and the red tint go away on the first
  // frame after a refill.
  SetActive(warningFlag, flag);
  if (engine::Image* image = fillInImage.Get()) {
    image->color = flag ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  }
}

void OiShowlPanel::FreshData() {
  OilAdder& adder = OilAdder::GetSington();
  OilAdder::SetTime(remainText.Get(), adder.remainAddoilTime);
  const float percent = adder.OilPesent();
  // Only the text is rounded; the fills take the exact share. At 62.6 percent the text reads "63%"
  // and the image fills 0.626.
  if (engine::Text* text = pesentText.Get()) text->text = engine::ToText(int64_t{engine::RoundToInt(percent)}) + "%";
  if (engine::Image* image = pesentImage.Get()) image->SetFillAmount(percent / 100);
  if (FillImage* fill = fillImg.Get()) fill->ChangeValue(percent / 100);
}

void OiShowlPanel::FreashReduce() {
  // Rewritten each frame, so letting go of the throttle stops the drain. Holding it after the tank
  // has run dry turns the flag back on, but then a tick only keeps the fuel at 0 until
  // `postOnBuyOil` is raised.
  OilAdder::GetSington().decreaseOil = engine::InputAxes::Of(world()).GetValue("Vertical") != 0;
}

void OilAddCanvas::Describe(engine::Type<OilAddCanvas>& type) {
  type.Base<SDKComponent>()
      .Field("WatchReward", &OilAddCanvas::WatchReward)
      .Field("watchADsMask", &OilAddCanvas::watchADsMask)
      .Field("cashMask", &OilAddCanvas::cashMask)
      .Field("remainTime_OneLife", &OilAddCanvas::remainTime_OneLife)
      .Field("watchAdAwardPesent", &OilAddCanvas::watchAdAwardPesent)
      .Field("garageButton", &OilAddCanvas::garageButton)
      .Field("oilPayMoney", &OilAddCanvas::oilPayMoney)
      .Operation("CheckBuyState", &OilAddCanvas::CheckBuyState)
      .Operation("FreshTime", &OilAddCanvas::FreshTime)
      .Operation("CashBuy", &OilAddCanvas::CashBuy)
      .Operation("OnClose", &OilAddCanvas::OnClose)
      .Operation("OnGarage", &OilAddCanvas::OnGarage)
      .Operation("SuccessWatchADs", &OilAddCanvas::SuccessWatchADs);
}

void OilAddCanvas::OnStart() {
  if (RewardWatchAdButton* button = WatchReward.Get()) {
    // The callbacks hold a Ref instead of `this`: the button may call back after the pop-up is
    // destroyed, and Get() then gives null.
    engine::Ref<OilAddCanvas> self = this;
    button->finishWatchAdAction = [self] {
      if (OilAddCanvas* canvas = self.Get()) canvas->SuccessWatchADs();
    };
    button->availableAction = [self] {
      if (OilAddCanvas* canvas = self.Get()) canvas->OnClickWatchVideo(canvas->WatchReward.Get());
    };
  }
  // The masks are set once directly, so they are right before the first "CheckBuyState"
  // notification arrives.
  CheckBuyState();
  world().notifications().AddObserver(*this, "CheckBuyState");
}

void OilAddCanvas::OnFrame() { FreshTime(); }

void OilAddCanvas::FreshTime() {
  OilAdder& adder = OilAdder::GetSington();
  // With 60 units missing at 6 s each the text shows "06:00". A full tank shows zero at once,
  // without waiting for OilAdder to recompute its time.
  OilAdder::SetTime(remainTime_OneLife.Get(), adder.OilIsFull() ? 0 : adder.remainAddoilTime);
}

void OilAddCanvas::CheckBuyState() {
  if (OilAdder::GetSington().OilIsFull()) {
    SetActive(watchADsMask, true);
    SetActive(cashMask, true);
  } else {
    // An active mask means a covered option. With a price of 500, exactly 500 money keeps the cash
    // option covered and 501 opens it.
    SetActive(watchADsMask, false);
    // Only more money than the price opens the cash option.
    SetActive(cashMask, !(Main::Sington().GetUserData()->money.get() > oilPayMoney));
  }
  SetActive(garageButton, OilAdder::InLevelScene());
}

void OilAddCanvas::OnClickWatchVideo(RewardWatchAdButton* target) {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->WatchRewardAd(target);
}

void OilAddCanvas::GiveFuel() {
  // Not AddPlayerLife, which does nothing in the level scene, where an empty tank opens this
  // pop-up. The sum is capped at the tank size: 70 of 100 plus 50 gives 100.
  OilAdder::GetSington().WatchADsdPlayerLife(watchAdAwardPesent);
  OilAdder::GetSington().EndTruckFreeze();  // a refill ends the empty-tank freeze at once
}

void OilAddCanvas::SuccessWatchADs() {
  PlaySoundEffect("Buy");
  GiveFuel();
  OnClose();
  AnalyticsEvent::LogEventName({"Watch Ad to add oil", "Add oil", world().activeScene().name()});
}

void OilAddCanvas::CashBuy() {
  // The same test as in CheckBuyState, made again because the money may have changed since the
  // mask was last set.
  if (!(Main::Sington().GetUserData()->money.get() > oilPayMoney)) return;
  Main::PayMoeny(oilPayMoney, false, false);
  GiveFuel();
  OnClose();
}

// Closing without a refill does not end the truck's freeze; that runs out by its own timer. If the
// tank is still empty, the next drain tick posts the offer again.
void OilAddCanvas::OnClose() {
  OilAdder::GetSington().postOnBuyOil = true;
  world().Destroy(&sceneObject());
}

void OilAddCanvas::OnGarage() {
  // This path does not go through OnClose, so it raises the flag itself. OilAdder outlives the
  // scene, and a lowered flag would carry over into the next level.
  OilAdder::GetSington().postOnBuyOil = true;
  Loading::LoadScene("Garage", "Loading");
}

}  // namespace game
