// The fuel gauge (level HUD and garage), the refill pop-up and the masked fill bar.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/services/sdk_component.h"

namespace engine {
class Image;
class Mask;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class RewardWatchAdButton;

/// A fill bar under a mask: the mask's image shows a share of the value.
class FillImage : public engine::Component {
 public:
  static void Describe(engine::Type<FillImage>& type);

  /// The mask image's fill amount becomes `offsetMul` x `value`.
  void ChangeValue(float value);

  engine::Ref<engine::Mask> mask;
  engine::Ref<engine::Image> maskImage;
  float offsetMul = 0.8f;
};

/// The fuel gauge. Every start fills the tank. In Mission levels it hides itself (Career alone uses fuel); in the level
/// scene it drives the drain while the throttle is held, and it opens the refill pop-up when the tank runs dry.
class OiShowlPanel : public engine::Component {
 public:
  static void Describe(engine::Type<OiShowlPanel>& type);

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  /// The "OnBuyOil" handler: opens the refill pop-up (template "OilAddCanvas").
  void OnBuyOil();
  /// Low fuel and no refill under way.
  bool CheckWarningFlag() const;
  void ToggleWarning(bool flag);
  void FreshData();
  /// Drains while the "Vertical" axis is held either way.
  void FreashReduce();

  engine::Ref<engine::Text> pesentText;
  engine::Ref<engine::Image> pesentImage;
  engine::Ref<FillImage> fillImg;
  engine::Ref<engine::Image> fillInImage;  ///< Tinted red on low fuel.
  engine::Ref<engine::Text> remainText;    ///< Time until the tank is full.
  engine::Ref<engine::SceneObject> warningFlag;
  std::string warningSoundName;
  float oilWarningLimitMin = 5;        ///< Units at or under which the warning runs.
  float vibrateIntervalTimeLimit = 2;  ///< Seconds between vibrations.
  float soundTimeLImit = 3.3f;         ///< Seconds between warning sounds.
  float lastVibrateTime = -1;
  float lastSoundTime = -1;
  bool isInUseMode = false;  ///< The Career mode is on.
  bool isUpdateInfo = false;
  bool useOil = false;  ///< In the level scene: drives the drain.
};

/// The refill pop-up: fuel for a rewarded video or for money, or the way to the garage.
class OilAddCanvas : public SDKComponent {
 public:
  static void Describe(engine::Type<OilAddCanvas>& type);

  void OnStart() override;
  void OnFrame() override;

  /// Both options covered with a full tank; the cash one also unless the player has more than the price.
  void CheckBuyState();
  void FreshTime();
  void CashBuy();
  void OnClose();
  void OnGarage();
  void OnClickWatchVideo(RewardWatchAdButton* target);
  /// The video was watched to its end.
  void SuccessWatchADs();

  engine::Ref<RewardWatchAdButton> WatchReward;
  engine::Ref<engine::SceneObject> watchADsMask;
  engine::Ref<engine::SceneObject> cashMask;
  engine::Ref<engine::Text> remainTime_OneLife;
  float watchAdAwardPesent = 50;  ///< Units given by the video and by the cash refill.
  engine::Ref<engine::SceneObject> garageButton;
  int oilPayMoney = 0;

 private:
  void GiveFuel();
};

}  // namespace game
