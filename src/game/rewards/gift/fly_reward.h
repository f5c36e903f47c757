// The flying gift: at intervals of play a gift crosses the screen along one of several paths, with music of its own;
// a tap offers it for a rewarded video, and a watched video pays a reward picked by weight (fuel, in this game).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/events.h"

namespace engine {
class Image;
class Spline;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GetRewardAnim;

/// Moves its object along a path at a steady speed; the end of the path raises `overEvents`.
class FlyFollowSpline : public engine::Component {
 public:
  enum class ClampingMode { Clamp = 0, Loop = 1, PingPong = 2 };

  static void Describe(engine::Type<FlyFollowSpline>& type);

  void OnStart() override { ReStart(); }
  void OnFrame() override;
  void OnLateFrame() override;
  void OnPhysicsStep() override;

  /// Places the follower at `InitialF` of its path and sets it moving.
  void ReStart();
  void MoveOver();
  float TF() const { return tf_; }
  int Dir() const { return Forward ? 1 : -1; }
  void SetDir(int value) { Forward = value >= 0; }

  bool needTransformPointFlag = true;
  engine::Ref<engine::Spline> Spline;
  ClampingMode Clamping = ClampingMode::Clamp;
  float InitialF = 0;  ///< Start, as a share of the path.
  float Speed = 1;     ///< Path units a second.
  bool Forward = true;
  int UpdateIn = 0;  ///< 0 each frame, 1 late in each frame, 2 each physics step.
  engine::EventList overEvents;

 private:
  void Move(float seconds);
  float tf_ = 0;
  bool moving_ = false;
};

/// The gift's own question: watch a video for the gift, or not. The game stands still while it is open.
class DialogPanel_FlyReward : public engine::Component {
 public:
  static void Describe(engine::Type<DialogPanel_FlyReward>& type);

  void OnStart() override;

  void ShowInfo(const std::string& info, std::function<void()> OK, bool isTip, std::function<void()> watchAdSucceed,
                std::function<void()> noAd, std::function<void()> no);
  void Open();
  /// Shown and holding the game's time.
  bool isOpen() const { return open_; }
  void Close();
  void OnOK();
  void OnWatchAdSucceed();
  void OnNoAD();
  void OnNo();
  void SetNoAdTip();
  void SetHaveAdTip();

  engine::Ref<engine::Text> info;
  engine::Ref<engine::SceneObject> ok, yes, no, closeButton;
  engine::Ref<engine::Image> noADImage;
  engine::Ref<engine::SceneObject> noImageObject;

 private:
  static void RunOnce(std::function<void()>& action);
  std::function<void()> OKFunction, WatchAdSucceedFunction, NoAdFunction, NoFunction;
  bool open_ = false;
};

/// Picks one of its actions by weight; the first gift of an installation can be a fixed one.
class FlyRewards : public engine::Component {
 public:
  struct ActionConfigure {
    static void Describe(engine::Type<ActionConfigure>& type);
    float weight = 0;
    engine::EventList action;
  };

  static void Describe(engine::Type<FlyRewards>& type);

  void OnStart() override;

  void SetActionList(const std::vector<ActionConfigure>& actions);
  void AddActionList(const ActionConfigure& action);
  /// The drawn action's index, or -1.
  int GetRandomActionIndex();
  void InvokeRandomAction();
  /// Shows `info` on `rewardValueText` with its animation, then runs `rewardValueAction`.
  static void PlayRewardAnim(const std::string& info, engine::Text* rewardValueText, GetRewardAnim* anim,
                             std::function<void()> rewardValueAction);

  bool onlyFirstGiftReward = true;
  std::string firstRewardKey = "GiftFlyRewardFirstReward";
  ActionConfigure firstRewardAction;
  std::vector<ActionConfigure> actionList;
  std::vector<engine::Vec3> actionRateList;  ///< Range start, range end and weight of each action, as fractions.

 private:
  void ApplyList();
};

/// The game's gift rewards: fuel for the tank.
class FlyRewardsDemo : public engine::Component {
 public:
  static void Describe(engine::Type<FlyRewardsDemo>& type);

  void OnStart() override;

  void InitGiftRewardActions();
  void AddMoney(int count);
  void AddOilPercent(int percent);
  static void PlaySound(const std::string& soundEffect);

  engine::Ref<FlyRewards> FlyRewardsAciton;
  engine::Ref<engine::Text> moneyRewardText, oilText;
  engine::Ref<GetRewardAnim> moneyRewarAnim, oilRewardAnim;
  std::string moneySoundEffect = "GetReward";
  std::string oilSoundEffect = "GetReward";

 private:
  bool ready_ = false;
};

/// Press feedback of the gift button, in real time.
class ButtonScaleTween_FlyReward : public engine::Component,
                                   public engine::PointerDownHandler,
                                   public engine::PointerUpHandler,
                                   public engine::PointerExitHandler {
 public:
  static void Describe(engine::Type<ButtonScaleTween_FlyReward>& type);

  void OnPointerDown(engine::PointerEventData&) override { ScaleTo(scaleTarget); }
  void OnPointerUp(engine::PointerEventData&) override { ScaleTo(oldScale); }
  void OnPointerExit(engine::PointerEventData&) override { ScaleTo(oldScale); }

  bool isRelative = false;
  engine::Vec3 scaleTarget{1.1f, 1.1f, 1.1f};
  float tweenTime = 0.3f;
  engine::Ease ease = engine::Ease::OutExpo;
  engine::Vec3 oldScale{1, 1, 1};
  engine::Ref<engine::Transform> animRoot;

 private:
  void ScaleTo(engine::Vec3 scale);
  bool measured_ = false;
};

/// Runs the gift: the countdown, the flight, its music and the dialog.
class FlyRewardControl : public engine::Component {
 public:
  static void Describe(engine::Type<FlyRewardControl>& type);

  void OnStart() override { Init(); }
  void OnFrame() override;

  void Init();
  void StartShow();
  void ShowOver();
  void OnClickGift();
  void OnWatchAdSucceed();
  void OnNoAD();
  void Close() { ShowOver(); }
  void ChangeToGiftStateMusic();
  void ChangeToNormalMusic();
  engine::Spline* RandomGiftPath();
  std::string RandomGiftBgMusic();
  FlyFollowSpline* flyFollowSpline() const { return follower.Get(); }

  float intervalTime = 120;  ///< Seconds of play between flights.
  float nowTime = 120;       ///< Seconds left until the next flight.
  std::vector<std::string> giftBGMusics{"GIFT"};
  engine::Ref<DialogPanel_FlyReward> dialogPanel_FlyReward;
  engine::Ref<FlyFollowSpline> follower;
  std::vector<engine::Ref<engine::Spline>> pathList;
  engine::Ref<engine::SceneObject> flyingGift;
  engine::EventList watchAdSucceedEvents;
  bool isShowing = false;

 private:
  std::string gamePlaylist_;
  bool giftMusic_ = false;
};

}  // namespace game
