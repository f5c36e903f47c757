// The rewarded-video buttons that build a feature of their own or show their state another way: the button family's
// item form, the gift's two-look button, the watch/wait/no-video trio and its breathing effect, the two-button form,
// the shop's free coins and the level skip.
#pragma once

#include <string>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "game/rewards/reward_watch_ad_button.h"
#include "game/services/sdk_component.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

/// The plain button as the daily and spin screens hold it; the same rules as RewardWatchAdButton.
class RewardWatchAdButtonItem : public RewardWatchAdButton {
 public:
  static void Describe(engine::Type<RewardWatchAdButtonItem>& type);
};

/// The gift dialog's video button: two objects, both set again on every change.
class WatchAdWitchTwoStates_FlyReward : public SDKComponent {
 public:
  static void Describe(engine::Type<WatchAdWitchTwoStates_FlyReward>& type);

  void OnCreate() override { SetAdState(); }
  void OnFrame() override { CheckVidwoAdPreloadState(); }

  void SetAdState();
  void CheckVidwoAdPreloadState();
  void OnClickWatchVideo();
  void OnRewardAdCompleted() override;

  bool adStateFlag = false;
  bool preAdStateFalg = true;
  engine::Ref<engine::SceneObject> availableObject;
  engine::Ref<engine::SceneObject> noAvailableObject;
  engine::EventList onNoAvailable;
  engine::EventList OnReward;
};

/// A slow breathing of a video button, and a push while pressed.
class WatchAdGetRewardButtonEffect : public engine::Component,
                                     public engine::PointerDownHandler,
                                     public engine::PointerUpHandler {
 public:
  static void Describe(engine::Type<WatchAdGetRewardButtonEffect>& type);

  void OnFrame() override;
  void OnPointerDown(engine::PointerEventData&) override { pressed_ = true; }
  void OnPointerUp(engine::PointerEventData&) override { pressed_ = false; }

  bool clickEffect = true;
  bool IsAnimate = true;
  float animteValue = 0.1f;  ///< How far the breathing grows.
  float clickvalue = 0.1f;   ///< How far a press grows.

 private:
  float pulse_ = 1;
  float direction_ = 1;
  bool pressed_ = false;
};

/// Watch, wait and no-video buttons; a completion within half a second of the last pays once.
class WatchAdGetReward : public SDKComponent {
 public:
  static void Describe(engine::Type<WatchAdGetReward>& type);

  void OnStart() override;
  void OnFrame() override;

  void FreshButtonState();
  static void ToggleButton(engine::Button* target, bool flag);
  void OnWatchVideo();
  void OnRewardAdCompleted() override;

  engine::Ref<engine::Button> watchAdButton, waitAdButton, noAdButton;
  float keepTime = 0;
  engine::EventList OnReward;
  bool autoAddWatchAdButtonEffect = true;

 private:
  bool available_ = false;
  bool waiting_ = false;  ///< Never set: the wait button stays hidden.
};

/// Watch and no-video buttons.
class WatchADsGetRewardNoWait : public SDKComponent {
 public:
  static void Describe(engine::Type<WatchADsGetRewardNoWait>& type);

  void OnStart() override;
  void OnFrame() override;

  void OnWatchVideo();
  void OnRewardAdCompleted() override;
  void OnNoAD();

  engine::Ref<engine::Button> watchAdButton, noAdButton;
  float keepTime = 0;
  engine::EventList OnReward;

 private:
  void Switch();
  bool available_ = false;
};

/// The shop's free coins: three videos of `coinCount` each, then a wait of ten minutes of wall-clock time, kept across
/// restarts. Its looks are the tweens "WatchAd", "NoAdToWatch" and "Wait".
class ShopWacthAd : public SDKComponent {
 public:
  static void Describe(engine::Type<ShopWacthAd>& type);

  void OnStart() override;
  void OnFrame() override;

  void OnWatchVideo();
  void OnRewardAdCompleted() override;
  void ChangeCoin(int count);

  /// Day of the year times 86400 plus the seconds since midnight: the stamp the wait is stored in.
  static double NowStamp();
  static constexpr double kWaitSeconds = 600;
  static constexpr int kVideosBeforeWait = 3;

  bool nowAdState = false;
  bool wait = false;
  double lastTime = 0;  ///< When the wait ends, as a stamp.
  engine::Ref<engine::Text> text;
  int coinCount = 1000;

 private:
  void ShowLooks(bool watch, bool noAd, bool waiting);
  void ReadLastTime();
  bool looksPending_ = false;
};

/// Skips the next level for a video; hidden on the last level and when the next one is open already.
class WatchADsToSkipLevel : public engine::Component {
 public:
  static void Describe(engine::Type<WatchADsToSkipLevel>& type);

  void OnStart() override;
  void OnFrame() override { FreshState(); }

  void OnClickWatchVideo(RewardWatchAdButton* target);
  void SuccessSkipLevel();
  void FreshState();

  static constexpr int kLevelCount = 40;

  engine::Ref<RewardWatchAdButton> watchADToSkipLevel;

 private:
  bool paid_ = false;
};

}  // namespace game
