/*
 * Polls video readiness each frame and swaps two objects to match, touching them only when the
 * answer differs from the one last shown. A click reads readiness again, then either passes this
 * button to the SDK manager as the receiver or runs the fallback event. A completed video
 * refreshes the look and runs the reward event.
 */
#include "game/rewards/watch_ad_button_with_two_states.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "game/services/sdk_manager.h"
#include "game/ui/dialogs/info_windows.h"

namespace game {
namespace {

engine::Registration<WatchAdButtonWithTwoStates> registration("WatchAdButtonWithTwoStates");

bool VideoReady() {
  SDKManager* sdk = SDKManager::Instance();
  return sdk && sdk->IsRewardAdReady();
}

}  // namespace

void WatchAdButtonWithTwoStates::Describe(engine::Type<WatchAdButtonWithTwoStates>& type) {
  type.Base<SDKComponent>()
      .Field("adStateFlag", &WatchAdButtonWithTwoStates::adStateFlag)
      .Field("preAdStateFalg", &WatchAdButtonWithTwoStates::preAdStateFalg)
      .Field("availableObject", &WatchAdButtonWithTwoStates::availableObject)
      .Field("noAvailableObject", &WatchAdButtonWithTwoStates::noAvailableObject)
      .Field("onNoAvailable", &WatchAdButtonWithTwoStates::onNoAvailable)
      .Field("OnReward", &WatchAdButtonWithTwoStates::OnReward)
      .Operation("SetAdState", &WatchAdButtonWithTwoStates::SetAdState)
      .Operation("CheckVidwoAdPreloadState", &WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState)
      .Operation("OnClickWatchVideo", &WatchAdButtonWithTwoStates::OnClickWatchVideo)
      .Operation("OnNoAd", &WatchAdButtonWithTwoStates::OnNoAd);
}

void WatchAdButtonWithTwoStates::OnCreate() { SetAdState(); }

void WatchAdButtonWithTwoStates::OnFrame() { CheckVidwoAdPreloadState(); }

void WatchAdButtonWithTwoStates::SetAdState() {
  // Until the first poll this shows whatever adStateFlag held at creation.
  ToggleActive(availableObject.Get(), adStateFlag);
  ToggleActive(noAvailableObject.Get(), !adStateFlag);
  // Remembering the shown state keeps the per-frame check idle until readiness changes again.
  preAdStateFalg = adStateFlag;
}

void WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState() {
  adStateFlag = VideoReady();
  if (adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
  CheckVidwoAdPreloadState();
  // A true flag means VideoReady has just found an SDKManager, so the instance is used below
  // without a null test.
  if (adStateFlag) {
    SDKManager::Instance()->WatchRewardAd(this);
  } else {
    onNoAvailable.Invoke();
  }
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
  // Refreshing first lets the handlers of OnReward read a current adStateFlag.
  CheckVidwoAdPreloadState();
  OnReward.Invoke();
}

void WatchAdButtonWithTwoStates::OnNoAd() {
  InfoWindowsCtrl::AddInfo(&sceneObject(), "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.", "", true);
}

void WatchAdButtonWithTwoStates::ToggleActive(engine::SceneObject* target, bool flag) {
  if (target && target->activeSelf() != flag) target->SetActive(flag);
}

}  // namespace game
