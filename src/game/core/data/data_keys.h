// The two key enumerations: a member's name is the key of its record in the game data. Their member names are
// registered with the type registry (data_keys.cpp), which is where names and members are looked up.
#pragma once

#include <cstdint>

namespace game {

/// What an unlock item grants.
enum class ItemTypeDataKeys : int32_t {
  None = 0,
  Vehicle = 1,
  Wheel = 2,
  Board = 3,
  Paint = 4,
  Scene = 5,
  CashPack = 6,
  GameMode = 7,
  LotteryChance = 8,
  RemoveAd = 9,
  LotteryEmpty = 10,
  GoldPack = 11,
};

/// How an unlock item may be unlocked. The values are fixed; the numbers between them belong to no member.
/// A way is offered when the unlock-way record's key contains the way's name ("GoldAndCoin" offers Gold and Coin).
enum class UnlockTypeDataKeys : int32_t {
  None = 0,
  Coin = 1,
  WatchAd = 3,
  CoinAndWatchAd = 5,
  Tip = 8,
  Lottery = 9,
  Gold = 11,
  GoldAndCoin = 12,
  GoldAndWatchAd = 13,
};

}  // namespace game
