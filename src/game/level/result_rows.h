// Small parts of the level's HUD: one line of a result panel (count x ratio = reward, counted up), a two-sided result
// block that offers a multiplied rewarded-video version of the payout, the star bar that shows the time still needed
// for the next star, and the tutorial copy of a loader slider.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

class CarParkGameRule;
class RewardResponses;
class UITweenList;

enum class ResultInfoDetailType {
  StarReward = 0,
  TimeReward = 1,
  GoodCountReward = 2,
  MissionCountReward = 3,
  TotalReward = 4
};

/// One line of a result panel: count x ratio = reward.
class ResultInfoDetail : public engine::Component {
 public:
  static void Describe(engine::Type<ResultInfoDetail>& type);

  /// The count and the reward count up from 0 over `numberAnimDuration`; the ratio (times `multi`) is set at once.
  void ShowInfo(int countValue, int ratioValue, int multi);
  /// `ShowInfo` on every line of the list of that type.
  static void ShowInfo(const std::vector<engine::Ref<ResultInfoDetail>>& infoDetails, ResultInfoDetailType infoType,
                       int countValue, int ratioValue, int multi);
  /// Counts the text from head + old to head + target, or sets it at once for a duration of 0 or less.
  static void ChangeNumber(engine::Text* text, int oldNumber, int targetNumber, const std::string& headStr,
                           float numberAnimDuration);

  ResultInfoDetailType infoType = ResultInfoDetailType::StarReward;
  float numberAnimDuration = 0;  ///< Seconds.
  std::string countInfoHead;
  int countInfoValue = 0;
  engine::Ref<engine::Text> countInfo;
  std::string ratioInfoHead = "x";
  int ratioInfoValue = 0;
  engine::Ref<engine::Text> ratioInfo;
  std::string rewardInfoHead;
  int rewardInfoValue = 0;
  engine::Ref<engine::Text> rewardInfo;
};

/// A result block with a plain side (left) and a multiplied rewarded-video side (right).
class AdditionResultReward : public engine::Component {
 public:
  static void Describe(engine::Type<AdditionResultReward>& type);

  void ShowInfo(ResultInfoDetailType infoType, int countValue, int ratioValue);
  /// Plays the block's show sequence; when the multiplied side is not offered it finishes by itself afterwards.
  void Show(std::function<void()> callback);
  void Show() { Show(nullptr); }
  /// After `delayTime` real seconds runs the callback given to Show.
  void Finish(float delayTime);
  void DetectShowCondition();
  void ShowBothSide();
  void ShowSingleSide(bool isLeft, bool withoutTween, float delayTime);
  void ShowLeftSide(float delayTime) { ShowSingleSide(true, false, delayTime); }
  void ShowRightSide(float delayTime) { ShowSingleSide(false, false, delayTime); }
  /// After `delayTime` real seconds pays the extra.
  void GetAdditionReward(float delayTime);

  bool onlyAvalibleInAdReady = true;
  bool isAvaliableNow = false;
  float noAavaliableAutoFinishInDelay = 1;  ///< Seconds.
  bool showRewardNumberAnim = false;
  std::string leftTweenId;
  std::string rightTweenId;
  engine::Ref<UITweenList> tweenList;
  int additionMulti = 1;
  int targetReward = 0;
  std::vector<engine::Ref<engine::SceneObject>> hideInNoAvaliableItems;
  engine::Ref<RewardResponses> additionRewardResponse;
  engine::Ref<ResultInfoDetail> normalTotalInfoDetail;
  engine::Ref<ResultInfoDetail> additionRewardTotalInfoDetail;
  std::vector<engine::Ref<ResultInfoDetail>> normalInfoDetail;
  std::vector<engine::Ref<ResultInfoDetail>> additionRewardInfoDetail;

 private:
  std::function<void()> callback_;
};

/// The star bar: the time still needed for the next star, and a star dropped as the clock passes each threshold.
class ShowUIStarsContr : public engine::Component {
 public:
  static void Describe(engine::Type<ShowUIStarsContr>& type);

  void OnStart() override;
  /// Minutes and seconds, two digits each, joined by ":".
  static void _FreashTime(float time, engine::Text* text);
  void FreshTime();
  /// Places the stars along the bar at their thresholds.
  void FreshStar();

  engine::Ref<CarParkGameRule> carParkGameRule;
  engine::Ref<engine::RectTransform> startPoint;
  engine::Ref<engine::RectTransform> endPoint;
  float totalTime = 0;  ///< The level's clock, seconds.
  std::vector<engine::Ref<engine::Image>> Stars;
  engine::Ref<engine::Text> StarText;
  std::array<bool, 3> showStarFlag{true, true, true};
};

/// A tutorial copy of a loader slider: it drives the real one and fires while the player holds the required value.
class TipSlider : public engine::Component {
 public:
  static void Describe(engine::Type<TipSlider>& type);

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Slider> currentSlier;
  engine::Ref<engine::Slider> targetSlider;
  float requireValue = 0;
  engine::EventList targetEvent;
};

}  // namespace game
