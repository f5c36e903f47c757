#include "game/rewards/reward_watch_ad_button.h"

#include "engine/reflect/type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/ui/dialogs/info_windows.h"

namespace game {
namespace {

engine::Registration<RewardWatchAdButton> registration("RewardWatchAdButton");

}  // namespace

void RewardWatchAdButton::Describe(engine::Type<RewardWatchAdButton>& type) {
  type.Base<SDKComponent>()
      .Field("adStateFlag", &RewardWatchAdButton::adStateFlag)
      .Field("preAdStateFalg", &RewardWatchAdButton::preAdStateFalg)
      .Field("showNoVailableAdDialog", &RewardWatchAdButton::showNoVailableAdDialog)
      .Field("setna", &RewardWatchAdButton::setna)
      .Field("adStateAvailableText", &RewardWatchAdButton::adStateAvailableText)
      .Field("adStateNoAvailableText", &RewardWatchAdButton::adStateNoAvailableText)
      .Field("adStateImage", &RewardWatchAdButton::adStateImage)
      .Field("availableSprite", &RewardWatchAdButton::availableSprite)
      .Field("noAvailableSprite", &RewardWatchAdButton::noAvailableSprite)
      .Operation("SetAdState", &RewardWatchAdButton::SetAdState)
      .Operation("OnClickWatchVideo", &RewardWatchAdButton::OnClickWatchVideo);
}

engine::Button* RewardWatchAdButton::button() const { return GetComponent<engine::Button>(); }

void RewardWatchAdButton::OnFrame() {
  SDKManager* sdk = SDKManager::Instance();
  adStateFlag = sdk && sdk->IsRewardAdReady();
  if (adStateFlag != preAdStateFalg) SetAdState();
}

void RewardWatchAdButton::SetAdState() {
  if (engine::Text* text = adStateNoAvailableText.Get()) text->sceneObject().SetActive(!adStateFlag);
  if (engine::Text* text = adStateAvailableText.Get()) text->sceneObject().SetActive(adStateFlag);
  if (engine::Image* image = adStateImage.Get()) {
    const engine::SpritePath& sprite = adStateFlag ? availableSprite : noAvailableSprite;
    if (!sprite.path.empty()) {
      image->sprite = sprite;
      if (setna) image->SetNativeSize();
    }
  }
  preAdStateFalg = adStateFlag;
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
