// The daily bonus calendar.
//
// TODO: the calendar screen itself (claiming the day's bonus, normally or by video, and its red badge) comes with the
// rewards. What is here is what other screens read of it.
#pragma once

#include <functional>

namespace game {

class DailyBonusControl {
 public:
  /// Today's video bonus has been claimed: the integer preference "HasGotADsReward" is not 0.
  static bool HasGotAdsReward();
  /// True on the first call of each calendar day: the day of the year is kept in "IsFirstEnter_TodayData".
  static bool TodayIsFirstEnterGame();

  /// Handlers run after each claim, once it is stored. Gives the id for RemoveOnGetReward.
  static int AddOnGetReward(std::function<void()> handler);
  static void RemoveOnGetReward(int id);
  /// Runs the handlers, in the order they were added.
  static void RaiseOnGetReward();
};

}  // namespace game
