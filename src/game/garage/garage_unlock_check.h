// What the garage checks on arrival.
//
// TODO: the checks on entering the garage (the first visit of the day opens the daily bonus) come with the garage.
#pragma once

namespace game {

class GarageUnlockCheck {
 public:
  /// The daily bonus has something to show: a new day has begun since the last claim ("NowDay" differs from today's
  /// day of the year), or today's video bonus is still open.
  static bool CheckDailyShow();
};

}  // namespace game
