#include "game/fuel/oil_adder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/base/clock.h"
#include "engine/base/text_format.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/data/records.h"
#include "game/core/main.h"
#include "game/level/car_park_game_rule.h"
#include "game/services/sdk_manager.h"

namespace game {
namespace {

engine::Registration<OilAdder> registration("OilAdder");

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(y); });
}

double ParseTime(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)end;
  return error == std::errc{} ? value : 0;
}

}  // namespace

void OilAdder::Describe(engine::Type<OilAdder>& type) {
  type.Base<SDKComponent>()
      .Field("remainAddoilTime", &OilAdder::remainAddoilTime)
      .Field("lastLifeTime", &OilAdder::lastLifeTime)
      .Field("oneLifeWaitTime", &OilAdder::oneLifeWaitTime)
      .Field("decreaseTime", &OilAdder::decreaseTime)
      .Field("lastRemainTime_Oil", &OilAdder::lastRemainTime_Oil)
      .Field("postOnBuyOil", &OilAdder::postOnBuyOil)
      .Field("showADsFlag", &OilAdder::showADsFlag)
      .Field("decreaseOil", &OilAdder::decreaseOil)
      .Field("waitTimeToCheckDecreaseOil", &OilAdder::waitTimeToCheckDecreaseOil)
      .Operation("WatchADsdPlayerLife", &OilAdder::WatchADsdPlayerLife)
      .Operation("AddPlayerLife", &OilAdder::AddPlayerLife)
      .Operation("DecreasePLayerLife", &OilAdder::DecreasePLayerLife)
      .Operation("OilPesent", &OilAdder::OilPesent)
      .Operation("OilIsFull", &OilAdder::OilIsFull)
      .Operation("OilIsEnough", &OilAdder::OilIsEnough)
      .Operation("CanUpdateOil", &OilAdder::CanUpdateOil)
      .Operation("CanAddOil", &OilAdder::CanAddOil)
      .Operation("DelayPost", &OilAdder::DelayPost);
}

OilAdder& OilAdder::GetSington() {
  if (OilAdder* existing = sington.Get()) return *existing;
  engine::World& world = engine::World::Current();
  engine::SceneObject* object = world.CreateObject("OilAdderSington");
  world.KeepAcrossScenes(*object);
  OilAdder* made = object->AddComponent<OilAdder>();
  sington = made;
  world.OnReset([] { sington = nullptr; });
  return *made;
}

RecordRef<UserDataData> OilAdder::userData() const { return Main::Sington().GetUserData(); }

double OilAdder::Now() {
  const engine::LocalTime now = engine::World::Current().clock().Now();
  return static_cast<double>(now.dayOfYear) * 86400.0 + now.secondsOfDay;
}

bool OilAdder::InLevelScene() { return SameLetters(engine::World::Current().activeScene().name(), kLevelScene); }

void OilAdder::OnStart() {
  StartClock();
  StartRoutine(DecreaseRoutine());
  showADsFlag = true;
}

void OilAdder::StartClock() {
  if (clockStarted_) return;
  clockStarted_ = true;
  const auto data = userData();
  oneLifeWaitTime = data->oilAddTime.get() / data->MaxOil.get();
  decreaseTime = data->MaxOil.get() / data->oilUseEmptyTime.get() * waitTimeToCheckDecreaseOil;
  engine::Preferences& preferences = world().preferences();
  if (preferences.GetInt(kFirstStartKey, 0) == 0) {
    preferences.SetInt(kFirstStartKey, 1);
    RestartClock();
  }
  lastLifeTime = ParseTime(preferences.GetString(lastRemainTime_Oil));
}

void OilAdder::RestartClock() {
  engine::Preferences& preferences = world().preferences();
  preferences.SetString(lastRemainTime_Oil, engine::ToText(Now() + oneLifeWaitTime));
  lastLifeTime = ParseTime(preferences.GetString(lastRemainTime_Oil));
}

void OilAdder::OnFrame() {
  StartClock();
  const auto data = userData();
  // A stored time more than one unit ahead cannot have been set by this clock: the calendar went back, most often
  // across New Year, when the day of year starts again at 1. Waiting for it would stop the refill for up to a year.
  if (lastLifeTime - Now() > oneLifeWaitTime) RestartClock();

  if (CanUpdateOil()) {
    const float d = static_cast<float>(lastLifeTime - Now());
    if (d < -oneLifeWaitTime) {
      // Overdue by several units (a pause, a restart): the part of a unit already waited is dropped.
      AddPlayerLife(std::trunc(std::abs(d / oneLifeWaitTime)));
      RestartClock();
      remainAddoilTime = (data->MaxOil.get() - data->gameOil.get()) * oneLifeWaitTime + d;
    } else if (d <= 0) {
      AddPlayerLife(1);
      RestartClock();
      remainAddoilTime = (data->MaxOil.get() - data->gameOil.get()) * oneLifeWaitTime + d;
    }
    return;
  }
  remainAddoilTime = (data->MaxOil.get() - data->gameOil.get()) * oneLifeWaitTime;
  // No overdue time piles up while the tank is full or the player is in a level.
  if (lastLifeTime - Now() <= 0) RestartClock();
}

engine::Routine OilAdder::DecreaseRoutine() {
  for (;;) {
    co_await engine::WaitSeconds(waitTimeToCheckDecreaseOil);  // game time: stands still while the game is frozen
    if (decreaseOil) DecreasePLayerLife(decreaseTime);
  }
}

void OilAdder::WatchADsdPlayerLife(float i) {
  const auto data = userData();
  if (data->gameOil.get() < data->MaxOil.get()) data->gameOil = std::min(data->gameOil.get() + i, data->MaxOil.get());
}

void OilAdder::AddPlayerLife(float i) {
  if (!InLevelScene()) WatchADsdPlayerLife(i);
}

void OilAdder::DecreasePLayerLife(float i) {
  const auto data = userData();
  if (data->gameOil.get() > 0) {
    data->gameOil -= i;  // may end slightly below 0; the next tick sets it to 0
    return;
  }
  data->gameOil = 0;
  if (!postOnBuyOil) return;
  postOnBuyOil = false;
  if (showADsFlag) {
    if (SDKManager* sdk = SDKManager::Instance())
      sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
    showADsFlag = false;
  }
  Invoke("DelayPost", 0.1f);
}

void OilAdder::DelayPost() {
  world().notifications().Post("OnBuyOil", this);
  decreaseOil = false;
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  engine::WheelVehicle* truck = rule ? rule->userCar.Get() : nullptr;
  if (!truck) return;
  // Only a truck that was being driven is frozen and later given back its control: the loader may be the one that
  // ran the tank dry, and handing the truck control then would leave two machines answering the controls.
  if (truck->canControl) frozenTruck_ = truck;
  truck->canControl = false;
  if (engine::RigidBody* body = truck->rigidBody()) {
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
  }
  // The call belongs to the truck, so a truck that is gone by then (the level was left) is not touched.
  world()
      .tweens()
      .DelayedCall(
          kTruckFreezeSeconds, [] { OilAdder::GetSington().EndTruckFreeze(); }, *truck)
      .SetUnscaled();
}

void OilAdder::EndTruckFreeze() {
  engine::WheelVehicle* truck = frozenTruck_.Get();
  frozenTruck_ = nullptr;
  if (truck) truck->canControl = true;
}

float OilAdder::OilPesent() const {
  const auto data = userData();
  if (data->MaxOil.get() == 100) return data->gameOil.get();
  return data->gameOil.get() / data->MaxOil.get() * 100;
}

bool OilAdder::OilIsFull() const {
  const auto data = userData();
  return data->gameOil.get() >= data->MaxOil.get();
}

bool OilAdder::OilIsEnough() const {
  const auto data = userData();
  return data->gameOil.get() >= 0.05f * data->MaxOil.get();
}

bool OilAdder::CanUpdateOil() const { return !InLevelScene() && !OilIsFull(); }

bool OilAdder::CanAddOil() const { return !InLevelScene(); }

std::string OilAdder::FormatTime(float seconds) {
  const auto total = static_cast<int64_t>(std::max(0.0f, seconds));  // whole seconds, as a duration shows them
  if (seconds < 3600) {
    return engine::Format("{0:D2}:{1:D2}", total / 60, total % 60);
  }
  return engine::Format("{0:D2}:{1:D2}:{2:D2}", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

void OilAdder::SetTime(engine::Text* text, float time) {
  if (text) text->text = FormatTime(time);
}

}  // namespace game
