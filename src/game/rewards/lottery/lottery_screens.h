// The spin screen (prize table in, prize out, granted by its kind and shown in the reward popup), its free daily
// spin, and the small claim dialog that the map and level screens show level rewards in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/core/data/records.h"
#include "game/rewards/lottery/lottery_control.h"
#include "game/services/analytics_event.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LotteryItemClaimDialog;

class LotteryReward : public engine::Component {
 public:
  static void Describe(engine::Type<LotteryReward>& type);

  /// Loads the prize table into the spinner.
  void OnStart() override;
  /// A spin still running, or a prize not yet announced, is granted now: leaving the screen or the game must not
  /// lose it.
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void StartAction();
  void StartAction(int forceRewardIndex);
  void StartActionWithDelay(float delayTime);
  /// Shows the free-spin button when `flag` and the free first spin is still to come.
  void ToggleLotteryButton(bool flag);
  /// The video-spin button stays offered after every prize, whatever `flag` says.
  void ToggleWatchAdButton(bool flag);
  void ShowLotteryButtonWithDelay(float delayTime);
  /// The spinner's prize: counts it and grants it by its kind.
  void OnReward(LotteryBaseElement* cell);
  void RefreshData();
  void CarReward(const LotteryBaseElement::ViewData& record);
  void ItemReward(const LotteryBaseElement::ViewData& record);
  void RemoveAdReward();
  void OnNoAd();
  void GetTestButtons();
  void OnTestButtonClick(engine::Button* button);

  std::string analyticsKeyWord = "Lottery";
  engine::Ref<engine::Button> lotteryButton;
  engine::Ref<engine::SceneObject> watchaAdButton;
  engine::Ref<LotteryBaseControl> lottery;
  engine::Ref<LotteryItemClaimDialog> claimDialog;
  RecordList<LotteryData> datas;
  std::vector<std::shared_ptr<LotteryBaseElement::ViewData>> viewDatas;
  engine::Ref<engine::Transform> testButtonParent;
  std::vector<engine::Ref<engine::Button>> testButtons;
  engine::EventList additionInitAction;
  engine::EventList emptyRewardAction;
  engine::EventList autoLotteryChangceRewardAction;
  engine::EventList rewardHasAction;

 private:
  void LoadDatas();
  /// Counts a prize received: the free first spin is used and the forced-prize count moves on.
  static void CountPrize();
  /// Grants the pending prize, and the prizes of spins won but not yet started, without their popups.
  void GrantPending();
  void GrantQuietly(const LotteryBaseElement::ViewData& prize);
  void ShowPopup(const LotteryBaseElement::ViewData& record, std::function<void()> backAction = nullptr);

  /// The prize of the spin under way, from its start until the spinner announces it.
  std::shared_ptr<LotteryBaseElement::ViewData> pending_;
  /// Spins won ("spin again") and waiting for their start.
  int delayedSpins_ = 0;
};

/// The free first spin and the daily spin button.
class DailyLotteryReward : public AnalyticsEvent {
 public:
  static void Describe(engine::Type<DailyLotteryReward>& type);

  void OnStart() override;

  void FreshDailySpinButton();
  void FinishSpinAction();
  void DailyNormalSpinButtonClick();
  void ValidateRound_WithoutCheck();

  static bool HasGetFirstFreeSpin();
  static int HasGotRewardIndex();
  static bool HasUsedNormalSpin();
  static void SetHasUsedNormalSpin(bool flag);
  static bool HasUsedWatchAdSpin();
  static void SetHasUsedWatchAdSpin(bool flag);

  static constexpr std::string_view hasGotFirstFree = "HaveHasGotFirstFree";
  static constexpr std::string_view hasGetRewardIndex = "HasGetRewardIndex";
  static constexpr std::string_view usedNormalSpinPrefsKey = "UsedNormalSpin_Day";
  static constexpr std::string_view usedWatchadSpinPrefsKey = "UsedWatchAdSpin_day";
  static constexpr std::string_view hasGotFirstSpinRewardKey = "GotFirstSpinReward";
  static constexpr std::string_view hasOpenSpinPanel = "HasSpinPanel";

  engine::Ref<LotteryReward> lotteryReward;
  engine::Ref<engine::Button> normalButton;
  engine::Ref<engine::SceneObject> additionSpinButtons;
  engine::Ref<engine::SceneObject> watchadbutton;
};

/// A popup that shows one item and pays it when the player claims it.
class LotteryItemClaimDialog : public engine::Component {
 public:
  static void Describe(engine::Type<LotteryItemClaimDialog>& type);

  void OnCreate() override { latest_ = this; }
  void OnStart() override { Init(); }
  /// An item still waiting for its claim is granted when the dialog goes with its scene.
  void OnDestroy() override;

  void Init();
  void ShowClaimDialog(const engine::SpritePath& iconSprite, std::string_view info, std::function<void()> callback);
  /// Without a dialog the callback runs at once.
  static void ShowClaimDialog(LotteryItemClaimDialog* claimDialog, const engine::SpritePath& iconSprite,
                              std::string_view info, std::function<void()> callback);
  /// The scene's dialog, made from its template on the top canvas when there is none; none without a canvas.
  static LotteryItemClaimDialog* SceneDialog(engine::Component& asker);
  /// The claim button: hides the dialog and runs the pending action once.
  void OnClaim();

  engine::Ref<engine::Text> infoText;
  bool setNativeSize = true;
  std::vector<engine::Ref<engine::Image>> icons;
  engine::EventList showClaimAdditionAction;
  engine::EventList onClaimAdditionAction;

 private:
  static inline engine::Ref<LotteryItemClaimDialog> latest_;  ///< The newest dialog, shown or not.
  std::function<void()> claimCallback_;
  bool shown_ = false;
};

}  // namespace game
