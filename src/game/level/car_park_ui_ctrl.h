// The level's HUD: clock and mission counter, goods and info lines, the start mask, the pause, win, fail and result
// panels with their reward rows, and the loader's controls: two sliders (crank for the arm, shovel for the bucket)
// whose values the loader's rotary joints follow smoothly, with up and down buttons and the snow blade switch.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/ui/image.h"
#include "game/services/sdk_component.h"
#include "game/ui/screens/tips.h"

namespace engine {
class AxisButton;
class CanvasGroup;
class Image;
class SceneObject;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class CarParkGameRule;
class GetRewardAnim;
class ImageSlot;
class RotationItem;

/// One reward row: two goods, each price x count = total, and the grand total. Every text is optional.
struct RewardInfo {
  static void Describe(engine::Type<RewardInfo>& type);

  /// Prices and counts show as "x" + number, the totals as the bare number.
  void SetValue(int _good1Price, int _good1Num, int _good1Total, int _goood2Price, int _good2Num, int _good2Total,
                int _rewardTotal);
  /// Each present text takes the text of the same element of `targetvalue`.
  void CopyValue(const RewardInfo& targetvalue);
  /// The grand total as shown; a row without a total text reads the total it was last given.
  int Total() const;

  engine::Ref<engine::Text> good1Price;
  engine::Ref<engine::Text> good1Num;
  engine::Ref<engine::Text> good1Total;
  engine::Ref<engine::Text> good2Price;
  engine::Ref<engine::Text> good2Num;
  engine::Ref<engine::Text> good2Total;
  engine::Ref<engine::Text> rewardTotal;

 private:
  int total_ = 0;
};

class CarParkUICtrl : public SDKComponent {
 public:
  static void Describe(engine::Type<CarParkUICtrl>& type);

  void OnStart() override;
  void OnFrame() override;

  static constexpr const char* timeInfoFormat = "{0:D2}:{1:D2}";
  static constexpr const char* missionInfoFormat = "{0} / {1}";

  /// `infoText` shows `info` and the tween "ShowInfo" plays.
  void ShowInfo(const std::string& info);
  void FreashGoodData(const std::string& info);
  void FreashTime();
  void ChangeUI();
  void OpenPause();
  void ClosePause();
  void OpenWin();
  /// Only the first call plays the sound and opens the panel.
  void OpenFail();
  void OpenResult();
  /// Runs every tip event named `eventName`.
  void OnTriggerTipEvent(const std::string& eventName);
  void ChangeVehicle(bool truckFlag);
  /// Releases every on-screen driving button, so that no axis stays held after a switch.
  void FreshControlState();
  void ToggleControlRoot(bool flag);

  // Loader controls. Positions are percents 0..100 of each joint's range; the sliders hold 0..1.
  void InitLoaderSlider();
  void ToggleLoaderSliderControl(bool flag);
  void ToggleLoaderSliderControl(bool flag, bool ignorePreState);
  /// Takes the sliders' values as new targets, and lowers the blade when the crank stands above 0.9.
  void freshCrankAndShovelDirection();
  /// One step of the shown positions toward the targets, written to the joints.
  void FreshLoaderCrankAndShovel();
  void InitRotations();
  void OnCrankUp(bool playSound = true);
  void OnCrankDown(bool playSound = true);
  void OnShovelUp(bool playSound = true);
  void OnShovelDown(bool playSound = true);
  void ToggleCrankUp(bool flag);
  void ToggleShovlUp(bool flag);
  void ChangeToHide();
  void ChangeToShovel();
  void ChangeToCrank();

  // Reward panels.
  /// Fills the Mission rows and either pays the plain row at once (no video ready) or lets the player choose.
  void SetRewardInfo(int good1Price, int good1Num, int good2Price, int good2Num);
  /// The same on the Career rows; a run that was not won pays the plain row at once.
  void SetCareerRewardInfo(int good1Price, int good1Num, int good2Price, int good2Num);
  /// The player's choice: `isAdd` takes the rewarded-video row, else the plain row.
  void GetReward(bool isAdd);
  void GetCareerReward(bool isAdd);
  /// The money pickup's "+amount" animation; `onDone` runs when it ends, even if the scene has changed by then.
  void ShowCashReward(int amount, std::function<void()> onDone);
  /// The fuel pickup's "+amount%" animation, the same way.
  void ShowOilReward(int amount, std::function<void()> onDone);

  engine::Ref<CarParkGameRule> gameRule;
  engine::Ref<engine::Text> gameTimeText;
  engine::Ref<engine::Text> goodText;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> missionNumber;
  engine::Ref<engine::SceneObject> pause;
  engine::Ref<engine::SceneObject> win;
  engine::Ref<engine::SceneObject> fail;
  engine::Ref<engine::SceneObject> result;
  engine::Ref<engine::SceneObject> blackmask;
  engine::Ref<engine::CanvasGroup> startmask;
  engine::Ref<engine::Image> bg;
  std::vector<engine::SpritePath> sprites;  ///< The background picture of each map, scene1 to scene4.
  bool isShowFail = false;

  engine::Ref<engine::Slider> crankSlider;
  engine::Ref<engine::Slider> shovelSlider;
  float crankSliderTargetValue = 0;
  float crankSliderCurrentValue = 0;
  float shovelSliderTargetValue = 0;
  float shovelSliderCurrentValue = 0;
  float crankSliderMoveSpeed = 2;   ///< Percent a game second.
  float shovelSliderMoveSpeed = 2;  ///< Percent a game second.
  bool freshloaderSliderValue = false;
  engine::Ref<engine::SceneObject> crankSliderMask;
  engine::Ref<engine::SceneObject> shovelSliderMask;
  bool currentSliderControlState = true;
  engine::EventList hideLoaderSliderControl;
  engine::EventList changeVehicleToTruckEvent;
  engine::EventList changeVehicleToLoaderEvent;
  engine::Ref<engine::SceneObject> CrankObj;
  engine::Ref<engine::SceneObject> ShovelObj;
  engine::Ref<engine::SceneObject> crankUp;
  engine::Ref<engine::SceneObject> crankDown;
  engine::Ref<engine::SceneObject> shoveUp;
  engine::Ref<engine::SceneObject> shoveDown;
  std::vector<engine::Ref<RotationItem>> rotations;  ///< [0] the arm, [1] and [2] the bucket.
  engine::Ref<engine::SceneObject> controlRoots;
  std::vector<engine::Ref<engine::AxisButton>> controlButtons;
  engine::Ref<ImageSlot> missionInfo;
  std::vector<TipEvent> tipEvents;

  RewardInfo rewardBase;
  RewardInfo rewardAdd;
  RewardInfo rewardGet;
  RewardInfo rewardBaseCareer;
  RewardInfo rewardAddCareer;
  RewardInfo rewardGetCareer;
  int multipleNum = 1;  ///< Multiplier of the rewarded-video row.
  int addExtra = 0;     ///< Added to every figure of the rewarded-video row.
  engine::Ref<engine::SceneObject> compareRootLevel;
  engine::Ref<engine::SceneObject> rewardRootLevel;
  engine::Ref<engine::SceneObject> watchAdItemLevel;
  engine::Ref<engine::SceneObject> compareRootCareer;
  engine::Ref<engine::SceneObject> rewardRootCareer;
  engine::Ref<engine::SceneObject> watchAdItemCareer;
  engine::Ref<engine::SceneObject> nextlevelButton;
  engine::Ref<engine::SceneObject> restartButton;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<GetRewardAnim> rewardAnim;
  engine::Ref<engine::Text> rewardOilText;
  engine::Ref<GetRewardAnim> rewardOilAnim;

 private:
  void SettleRewards(bool career, bool payAtOnce);
  void TakeReward(bool career, bool isAdd);
  void Pay(bool career, bool isAdd);
  // What the HUD asks of the level's other parts (level_links.cpp).
  bool MissionCounts(int& now, int& all) const;
  void ShowGoodPlateOnceCounted();
  void ToggleBlade(bool down);

  // A panel's reward is paid once, whatever is pressed after.
  bool rewardPaid_ = false;
  bool careerRewardPaid_ = false;
  bool goodsCounted_ = false;  ///< the bed has counted a load piece: the goods plate is shown from then on
};

}  // namespace game
