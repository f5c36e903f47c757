#include "game/rewards/reward_watch_ad_button.h"

#include "engine/reflect/type.h"
#include "engine/ui/controls/button.h"
#include "game/ui/dialogs/info_windows.h"

namespace game {
namespace {

engine::Registration<RewardWatchAdButton> registration("RewardWatchAdButton");

}  // namespace

void RewardWatchAdButton::Describe(engine::Type<RewardWatchAdButton>& type) {
  type.Base<SDKComponent>()
      .Field("adStateFlag", &RewardWatchAdButton::adStateFlag)
      .Field("showNoVailableAdDialog", &RewardWatchAdButton::showNoVailableAdDialog)
      .Operation("OnClickWatchVideo", &RewardWatchAdButton::OnClickWatchVideo);
}

engine::Button* RewardWatchAdButton::button() const { return GetComponent<engine::Button>(); }

void RewardWatchAdButton::OnFrame() {
  // TODO: the button's texts and picture for a ready and a missing video come with the rewards screens.
  SDKManager* sdk = SDKManager::Instance();
  adStateFlag = sdk && sdk->IsRewardAdReady();
}

void RewardWatchAdButton::OnClickWatchVideo() {
  if (SDKManager* sdk = SDKManager::Instance(); sdk && sdk->IsRewardAdReady()) {
    if (availableAction) availableAction();
    if (availableActionButton) availableActionButton(button());
    return;
  }
  if (noAvailableAction) noAvailableAction();
  if (noAvailableActionButton) noAvailableActionButton(button());
  if (showNoVailableAdDialog) {
    InfoWindowsCtrl::AddInfo(&sceneObject(), InfoWindowsCtrl::checkinternet, "", true);
  }
}

void RewardWatchAdButton::OnRewardAdCompleted() {
  if (finishWatchAdAction) finishWatchAdAction();
  if (finishWatchAdActionButton) finishWatchAdActionButton(button());
}

}  // namespace game
