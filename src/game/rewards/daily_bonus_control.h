// The daily bonus calendar: a row of reward days inside the daily screen. Each calendar day the player claims the
// current day's reward once and then, once, an extra by video; consecutive days move along the calendar and a missed
// day starts it again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
class RectTransform;
class HorizontalLayoutGroup;
}  // namespace engine

namespace game {

class RewardWatchAdButton;

/// One calendar day. What it pays is the designer's: `todayReward` and `watchADsReward`.
class OneDayItem : public engine::Component {
 public:
  static void Describe(engine::Type<OneDayItem>& type);

  void OnCreate() override { Int(); }

  virtual void Int() {}
  /// Plays the claim of the day's reward, then runs `callBack`.
  virtual void GetNomalReward(std::function<void()> callBack);
  virtual void GetADsReward(std::function<void()> callBack);
  virtual void SetGetNomalReward(bool /*isNomal*/ = true) {}
  virtual void SetWatchAds() {}
  virtual void SetToHasGet() {}
  virtual void SetTodayChoosed() {}
  /// Pays: `todayReward` for the normal reward, then `watchADsReward` for the extra.
  virtual void InvokeRewardEvent(bool nomalReward = true, bool watchAdsReward = false);

  engine::EventList todayReward;
  engine::EventList watchADsReward;
};

/// The game's day cell: two amounts, an extra-reward offer and a "taken" mark.
class CoinItem : public OneDayItem {
 public:
  static void Describe(engine::Type<CoinItem>& type);

  void Int() override;
  void GetNomalReward(std::function<void()> callBack) override;
  void GetADsReward(std::function<void()> callBack) override;
  void SetWatchAds() override;
  void SetToHasGet() override;
  void SetTodayChoosed() override;
  void InvokeRewardEvent(bool nomalReward = true, bool watchAdsReward = false) override;

  engine::Ref<engine::SceneObject> nomalRewardShow, ADRewardShow, hasGotRewardShow;
  std::string sound;  ///< Sound effect of a claim.
  engine::Ref<engine::Text> nomalReward, ADReward;
  engine::Color TodayRewardTextColor{1, 1, 1, 1};
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> dayText;
  std::vector<engine::Ref<engine::Image>> daybackground;
  engine::SpritePath normaldaybackground, todaybackground;
  engine::Color TodayTextColor{1, 1, 1, 1};

 private:
  void PlayThen(engine::Text* amount, std::function<void()> callBack);
};

class DailyBonusControl : public engine::Component {
 public:
  enum class loopType { continueLastDay = 0, restart = 1 };

  static void Describe(engine::Type<DailyBonusControl>& type);

  /// Checks for a new day, binds the two buttons and shows the state.
  void OnStart() override;
  void OnEnable() override;

  /// On the first start of a day without a claim: clears both flags and finds the current day. Runs once a day.
  void CheckIsNewDay();
  void FreshDayState();
  /// The claim button: pays the day's reward once.
  void OnClickGetRewards();
  void OnClickGetRewards_Delay(float delayTime);
  void GetRewards(bool nomalReward = true, bool watchAdsReward = false);
  /// The video was watched: pays the extra once.
  void FinishWatchAd();
  bool HasGot_NomalReward() const;
  bool HasGot_ADsReward() const;
  /// Refills `dayList` with the day cells among the children, in order.
  void SearchDays();

  /// Today's reward has been claimed: "HasGotReward" is not 0.
  static bool HasGotNomalReward();
  /// Today's video bonus has been claimed: the integer preference "HasGotADsReward" is not 0.
  static bool HasGotAdsReward();
  /// True on the first call of each calendar day: the day of the year is kept in "IsFirstEnter_TodayData".
  static bool TodayIsFirstEnterGame();

  /// Handlers run after each claim, once it is stored. Gives the id for RemoveOnGetReward.
  static int AddOnGetReward(std::function<void()> handler);
  static void RemoveOnGetReward(int id);
  /// Runs the handlers, in the order they were added.
  static void RaiseOnGetReward();

  loopType dayLoop = loopType::restart;
  std::vector<engine::Ref<OneDayItem>> dayList;
  engine::Ref<RewardWatchAdButton> watchAdToGetMoreReward;
  engine::Ref<engine::Button> getRewardButton;
  engine::Ref<engine::SceneObject> tommorwObject;
  std::string NowDay = "NowDay";
  std::string DayNumber = "DayNumber";
  std::string HasGotReward = "HasGotReward";
  std::string HasGotADsReward = "HasGotADsReward";
  /// The day of the year on which the new-day check last ran, so that it advances the calendar once a day.
  std::string CheckedDay = "DailyCheckedDay";

 private:
  OneDayItem* Day(int index) const;
  bool pending_ = false;  ///< A claim is being presented and not yet stored.
  bool bound_ = false;
};

/// A button's click sound, played on each press.
class ButtonSoundOnClick : public engine::Component, public engine::PointerDownHandler {
 public:
  static void Describe(engine::Type<ButtonSoundOnClick>& type);
  /// Adds the audio source of the clip, which does not play by itself.
  void OnStart() override;
  void OnPointerDown(engine::PointerEventData& event) override;

  std::string click = "Click";

 private:
  engine::Ref<engine::AudioSource> source_;
};

/// The designer's day table, written into the cells.
class DayBonusData : public engine::Component {
 public:
  struct dayData {
    static void Describe(engine::Type<dayData>& type);
    bool operator==(const dayData&) const = default;
    std::string dayname = "DAY1";
    engine::SpritePath moneyicon;
    int money = 0;
    int aDMoney = 0;
  };

  static void Describe(engine::Type<DayBonusData>& type);
  void OnStart() override;
  void FreshData();

  engine::Ref<DailyBonusControl> dailyBonusControl;
  std::vector<dayData> datDatas;
};

/// Scrolls the strip of day cells so that the current day is in view.
class DayLayoutMove : public engine::Component {
 public:
  static void Describe(engine::Type<DayLayoutMove>& type);
  void OnStart() override;
  void OnFrame() override;

  void FreshPosition();
  bool doFresh() const;
  int Daynumber() const;

  engine::Ref<engine::RectTransform> LayoutRoot;
  engine::Ref<DailyBonusControl> dailyBonusControl;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
  float offset_XX = 0;
  int showNumber = 5;
  bool AlwaysUpdatePosition = false;

 private:
  float FocusX() const;
  float startX_ = 0;
  float target_ = 0;
  float timer_ = -1;  ///< Seconds into the move; negative while still.
};

}  // namespace game
