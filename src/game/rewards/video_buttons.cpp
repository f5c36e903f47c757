#include "game/rewards/video_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/core/time/time_manager.h"
#include "game/rewards/reward_responses.h"
#include "game/services/analytics_event.h"
#include "game/services/sdk_manager.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<RewardWatchAdButtonItem> itemRegistration("RewardWatchAdButtonItem");
engine::Registration<WatchAdWitchTwoStates_FlyReward> giftRegistration("WatchAdWitchTwoStates_FlyReward");
engine::Registration<WatchAdGetRewardButtonEffect> effectRegistration("WatchAdGetRewardButtonEffect");
engine::Registration<WatchAdGetReward> trioRegistration("WatchAdGetReward");
engine::Registration<WatchADsGetRewardNoWait> pairRegistration("WatchADsGetRewardNoWait");
engine::Registration<ShopWacthAd> shopRegistration("ShopWacthAd");
engine::Registration<WatchADsToSkipLevel> skipRegistration("WatchADsToSkipLevel");

constexpr float kGuardSeconds = 0.5f;

bool VideoReady() {
  SDKManager* sdk = SDKManager::Instance();
  return sdk && sdk->IsRewardAdReady();
}

void Show(engine::SceneObject* object, bool flag) {
  if (object && object->activeSelf() != flag) object->SetActive(flag);
}

engine::Preferences& Prefs() { return engine::World::Current().preferences(); }

}  // namespace

// --- RewardWatchAdButtonItem ---

void RewardWatchAdButtonItem::Describe(engine::Type<RewardWatchAdButtonItem>& type) {
  // The same fields as the plain button; its picture's native-size flag is "setna" there too.
  type.Base<RewardWatchAdButton>();
}

// --- WatchAdWitchTwoStates_FlyReward ---

void WatchAdWitchTwoStates_FlyReward::Describe(engine::Type<WatchAdWitchTwoStates_FlyReward>& type) {
  type.Base<SDKComponent>()
      .Field("adStateFlag", &WatchAdWitchTwoStates_FlyReward::adStateFlag)
      .Field("preAdStateFalg", &WatchAdWitchTwoStates_FlyReward::preAdStateFalg)
      .Field("availableObject", &WatchAdWitchTwoStates_FlyReward::availableObject)
      .Field("noAvailableObject", &WatchAdWitchTwoStates_FlyReward::noAvailableObject)
      .Field("onNoAvailable", &WatchAdWitchTwoStates_FlyReward::onNoAvailable)
      .Field("OnReward", &WatchAdWitchTwoStates_FlyReward::OnReward)
      .Operation("SetAdState", &WatchAdWitchTwoStates_FlyReward::SetAdState)
      .Operation("OnClickWatchVideo", &WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo);
}

void WatchAdWitchTwoStates_FlyReward::SetAdState() {
  if (engine::SceneObject* object = availableObject.Get()) object->SetActive(adStateFlag);
  if (engine::SceneObject* object = noAvailableObject.Get()) object->SetActive(!adStateFlag);
  preAdStateFalg = adStateFlag;
}

void WatchAdWitchTwoStates_FlyReward::CheckVidwoAdPreloadState() {
  adStateFlag = VideoReady();
  if (adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo() {
  CheckVidwoAdPreloadState();
  if (adStateFlag) {
    SDKManager::Instance()->WatchRewardAd(this);
  } else {
    onNoAvailable.Invoke();
  }
}

void WatchAdWitchTwoStates_FlyReward::OnRewardAdCompleted() {
  CheckVidwoAdPreloadState();
  OnReward.Invoke();
}

// --- WatchAdGetRewardButtonEffect ---

void WatchAdGetRewardButtonEffect::Describe(engine::Type<WatchAdGetRewardButtonEffect>& type) {
  type.Base<engine::Component>()
      .Field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect)
      .Field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate)
      .Field("animteValue", &WatchAdGetRewardButtonEffect::animteValue)
      .Field("clickvalue", &WatchAdGetRewardButtonEffect::clickvalue);
}

void WatchAdGetRewardButtonEffect::OnFrame() {
  const float delta = world().time().deltaTime();
  if (IsAnimate) {
    pulse_ += 0.2f * delta * direction_;
    if (pulse_ < 1) direction_ = 1;
    if (pulse_ > 1 + animteValue) direction_ = -1;
  }
  const float press = clickEffect && pressed_ ? 1.0f : 0.0f;
  const float target = pulse_ * (1 + clickvalue * press);
  const float now = transform().localScale().x;
  const float step = std::clamp(target - now, -delta, delta);
  transform().SetLocalScale(engine::Vec3(now + step, now + step, transform().localScale().z));
}

// --- WatchAdGetReward ---

void WatchAdGetReward::Describe(engine::Type<WatchAdGetReward>& type) {
  type.Base<SDKComponent>()
      .Field("watchAdButton", &WatchAdGetReward::watchAdButton)
      .Field("waitAdButton", &WatchAdGetReward::waitAdButton)
      .Field("noAdButton", &WatchAdGetReward::noAdButton)
      .Field("keepTime", &WatchAdGetReward::keepTime)
      .Field("OnReward", &WatchAdGetReward::OnReward)
      .Field("autoAddWatchAdButtonEffect", &WatchAdGetReward::autoAddWatchAdButtonEffect)
      .Operation("FreshButtonState", &WatchAdGetReward::FreshButtonState)
      .Operation("OnWatchVideo", &WatchAdGetReward::OnWatchVideo);
}

void WatchAdGetReward::OnStart() {
  if (autoAddWatchAdButtonEffect) {
    if (engine::Button* watch = watchAdButton.Get()) watch->sceneObject().AddComponent<WatchAdGetRewardButtonEffect>();
    for (const auto& still : {waitAdButton, noAdButton}) {
      if (engine::Button* button = still.Get()) {
        button->sceneObject().AddComponent<WatchAdGetRewardButtonEffect>()->IsAnimate = false;
      }
    }
  }
  if (engine::Button* watch = watchAdButton.Get()) {
    watch->onClick.AddListener([self = engine::Ref<WatchAdGetReward>(this)](const engine::Value&) {
      if (WatchAdGetReward* owner = self.Get()) owner->OnWatchVideo();
    });
  }
  available_ = VideoReady();
  FreshButtonState();
}

void WatchAdGetReward::OnFrame() {
  available_ = VideoReady();
  FreshButtonState();
  if (keepTime > 0) keepTime -= world().time().unscaledDeltaTime();
}

void WatchAdGetReward::FreshButtonState() {
  ToggleButton(watchAdButton.Get(), available_ && !waiting_);
  ToggleButton(noAdButton.Get(), !available_ && !waiting_);
  ToggleButton(waitAdButton.Get(), waiting_);
}

void WatchAdGetReward::ToggleButton(engine::Button* target, bool flag) {
  if (target) Show(&target->sceneObject(), flag);
}

void WatchAdGetReward::OnWatchVideo() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->WatchRewardAd(this);
}

void WatchAdGetReward::OnRewardAdCompleted() {
  engine::LogInfo("{}OnRewardAdCompleted", sceneObject().name());
  if (keepTime > 0) return;
  keepTime = kGuardSeconds;
  available_ = VideoReady();
  FreshButtonState();
  OnReward.Invoke();
}

// --- WatchADsGetRewardNoWait ---

void WatchADsGetRewardNoWait::Describe(engine::Type<WatchADsGetRewardNoWait>& type) {
  type.Base<SDKComponent>()
      .Field("watchAdButton", &WatchADsGetRewardNoWait::watchAdButton)
      .Field("noAdButton", &WatchADsGetRewardNoWait::noAdButton)
      .Field("keepTime", &WatchADsGetRewardNoWait::keepTime)
      .Field("OnReward", &WatchADsGetRewardNoWait::OnReward)
      .Operation("OnWatchVideo", &WatchADsGetRewardNoWait::OnWatchVideo)
      .Operation("OnNoAD", &WatchADsGetRewardNoWait::OnNoAD);
}

void WatchADsGetRewardNoWait::OnStart() {
  if (engine::Button* watch = watchAdButton.Get()) {
    watch->onClick.AddListener([self = engine::Ref<WatchADsGetRewardNoWait>(this)](const engine::Value&) {
      if (WatchADsGetRewardNoWait* owner = self.Get()) owner->OnWatchVideo();
    });
  }
  Switch();
}

void WatchADsGetRewardNoWait::Switch() {
  available_ = VideoReady();
  if (watchAdButton) Show(&watchAdButton->sceneObject(), available_);
  if (noAdButton) Show(&noAdButton->sceneObject(), !available_);
}

void WatchADsGetRewardNoWait::OnFrame() {
  Switch();
  if (keepTime > 0) keepTime -= world().time().deltaTime();
}

void WatchADsGetRewardNoWait::OnWatchVideo() {
  if (SDKManager* sdk = SDKManager::Instance()) sdk->WatchRewardAd(this);
}

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
  if (keepTime > 0) return;
  keepTime = kGuardSeconds;
  if (watchAdButton) Show(&watchAdButton->sceneObject(), false);
  if (noAdButton) Show(&noAdButton->sceneObject(), true);
  OnReward.Invoke();
}

void WatchADsGetRewardNoWait::OnNoAD() {
  InfoWindowsCtrl::AddInfo(&sceneObject(), "No Ad Available \n PLEASE CHECK YOUR INTERNET CONNECTION.", "", true);
}

// --- ShopWacthAd ---

void ShopWacthAd::Describe(engine::Type<ShopWacthAd>& type) {
  type.Base<SDKComponent>()
      .Field("nowAdState", &ShopWacthAd::nowAdState)
      .Field("wait", &ShopWacthAd::wait)
      .Field("text", &ShopWacthAd::text)
      .Field("coinCount", &ShopWacthAd::coinCount)
      .Operation("OnWatchVideo", &ShopWacthAd::OnWatchVideo)
      .Operation("ChangeCoin", &ShopWacthAd::ChangeCoin);
}

double ShopWacthAd::NowStamp() {
  const engine::LocalTime now = engine::World::Current().clock().Now();
  return now.dayOfYear * 86400.0 + now.hour * 3600.0 + now.minute * 60.0 + now.second;
}

void ShopWacthAd::ReadLastTime() {
  // A stamp that is not a number reads as 0, which has long passed.
  double stamp = 0;
  if (!engine::ParseDouble(Prefs().GetString("LastReTime", "0"), stamp)) stamp = 0;
  lastTime = stamp;
}

void ShopWacthAd::ShowLooks(bool watch, bool noAd, bool waiting) {
  const auto look = [](const char* name, bool shown) {
    if (shown) {
      UITween::SetTweenTarget(name);
    } else {
      UITween::SetTweenHide(name);
    }
  };
  look("WatchAd", watch);
  look("NoAdToWatch", noAd);
  look("Wait", waiting);
}

void ShopWacthAd::OnStart() {
  looksPending_ = true;
  nowAdState = VideoReady();
  if (Prefs().GetInt("CanWatch", 1) == 1) {
    wait = false;
    ShowLooks(nowAdState, !nowAdState, false);
  } else {
    ReadLastTime();
    wait = true;
    ShowLooks(false, false, true);
  }
}

void ShopWacthAd::OnFrame() {
  if (looksPending_) {
    // The looks' own tweens settle when they start, after this: the first frame shows the state again.
    looksPending_ = false;
    ShowLooks(!wait && nowAdState, !wait && !nowAdState, wait);
  }
  const bool ready = VideoReady();
  if (ready && !nowAdState) {
    nowAdState = true;
    if (!wait) ShowLooks(true, false, false);
  } else if (!ready && nowAdState && !wait) {
    // The offer follows the video going as well, so a tap never finds nothing to play.
    nowAdState = false;
    ShowLooks(false, true, false);
  }
  if (!wait) return;
  const double left = lastTime - NowStamp();
  if (engine::Text* minutes = text.Get()) {
    minutes->text = engine::ToText(static_cast<int>(std::ceil(std::max(left, 0.0) / 60)));
  }
  // More than the whole wait left means the stamp is of another year: the wait is over.
  if (left <= 0 || left > kWaitSeconds) {
    wait = false;
    Prefs().SetInt("CanWatch", 1);
    ShowLooks(nowAdState, !nowAdState, false);
  }
}

void ShopWacthAd::OnWatchVideo() {
  if (wait) return;
  if (SDKManager* sdk = SDKManager::Instance()) sdk->WatchRewardAd(this);
}

void ShopWacthAd::OnRewardAdCompleted() {
  AnalyticsEvent::LogEventName({"Watch Free Coin Ad", "Coin Count :" + engine::ToText(coinCount)});
  engine::LogInfo("{}OnRewardAdCompleted -> Add Coin Count :{}", sceneObject().name(), coinCount);
  ChangeCoin(coinCount);
  Prefs().SetString("LastReTime", engine::ToText(NowStamp() + kWaitSeconds));
  const int times = Prefs().GetInt("CanWatchTimes", 0) + 1;
  if (times >= kVideosBeforeWait) {
    Prefs().SetInt("CanWatch", 0);
    Prefs().SetInt("CanWatchTimes", 0);
    wait = true;
  } else {
    Prefs().SetInt("CanWatchTimes", times);
  }
  nowAdState = false;
  ReadLastTime();
  ShowLooks(false, false, true);
}

void ShopWacthAd::ChangeCoin(int count) {
  if (RecordRef<UserDataData> user = Main::Sington().GetUserData()) user->money = user->money.get() + count;
}

// --- WatchADsToSkipLevel ---

void WatchADsToSkipLevel::Describe(engine::Type<WatchADsToSkipLevel>& type) {
  type.Base<engine::Component>()
      .Field("watchADToSkipLevel", &WatchADsToSkipLevel::watchADToSkipLevel)
      .Operation("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel)
      .Operation("FreshState", &WatchADsToSkipLevel::FreshState);
}

void WatchADsToSkipLevel::OnStart() {
  RewardWatchAdButton* button = watchADToSkipLevel.Get();
  if (!button) return;
  engine::Ref<WatchADsToSkipLevel> self(this);
  button->finishWatchAdAction = [self] {
    if (WatchADsToSkipLevel* skip = self.Get()) skip->SuccessSkipLevel();
  };
  button->availableActionButton = [self](engine::Button*) {
    if (WatchADsToSkipLevel* skip = self.Get()) skip->OnClickWatchVideo(skip->watchADToSkipLevel.Get());
  };
}

void WatchADsToSkipLevel::OnClickWatchVideo(RewardWatchAdButton* target) {
  if (SDKManager* sdk = SDKManager::Instance(); sdk && target) sdk->WatchRewardAd(target);
}

void WatchADsToSkipLevel::FreshState() {
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  const int next = user ? user->nowlevel.get() + 1 : kLevelCount + 1;
  bool shown = next <= kLevelCount;
  if (shown) {
    RecordRef<LevelDataData> level = Main::Sington().GetNowLevelData(next);
    shown = level && !level->isunlcok.get();
  }
  const float scale = shown ? 1.0f : 0.0f;
  if (transform().localScale().x != scale) transform().SetLocalScale(engine::Vec3(scale));
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
  // One skip a level: a completion that arrives twice does not skip two.
  if (paid_) return;
  paid_ = true;
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  const int next = user ? user->nowlevel.get() + 1 : kLevelCount + 1;
  RecordRef<LevelDataData> level = next <= kLevelCount ? Main::Sington().GetNowLevelData(next) : nullptr;
  if (!level) {
    Loading::LoadScene("Garage", "Loading");
    return;
  }
  level->isunlcok = true;
  user->nowlevel = next;
  TimeManager::SetScale(1);
  Loading::LoadScene(world().activeScene().name(), "Loading");
}

}  // namespace game
