// The two key enumerations: a member's name is the key of its record in the game data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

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

/// Members and their names, in value order.
constexpr std::array<std::pair<ItemTypeDataKeys, std::string_view>, 12> MemberNames(ItemTypeDataKeys) {
  using enum ItemTypeDataKeys;
  return {{{None, "None"},
           {Vehicle, "Vehicle"},
           {Wheel, "Wheel"},
           {Board, "Board"},
           {Paint, "Paint"},
           {Scene, "Scene"},
           {CashPack, "CashPack"},
           {GameMode, "GameMode"},
           {LotteryChance, "LotteryChance"},
           {RemoveAd, "RemoveAd"},
           {LotteryEmpty, "LotteryEmpty"},
           {GoldPack, "GoldPack"}}};
}

constexpr std::array<std::pair<UnlockTypeDataKeys, std::string_view>, 9> MemberNames(UnlockTypeDataKeys) {
  using enum UnlockTypeDataKeys;
  return {{{None, "None"},
           {Coin, "Coin"},
           {WatchAd, "WatchAd"},
           {CoinAndWatchAd, "CoinAndWatchAd"},
           {Tip, "Tip"},
           {Lottery, "Lottery"},
           {Gold, "Gold"},
           {GoldAndCoin, "GoldAndCoin"},
           {GoldAndWatchAd, "GoldAndWatchAd"}}};
}

/// An enumeration with a member table found by `MemberNames(E{})`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  MemberNames(E{});
};

/// The member's name; "" for a value that names no member.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (const auto& [member, name] : MemberNames(E{})) {
    if (member == value) return name;
  }
  return {};
}

/// The member with exactly that name.
template <NamedEnum E>
constexpr std::optional<E> MemberOf(std::string_view name) {
  for (const auto& [member, memberName] : MemberNames(E{})) {
    if (memberName == name) return member;
  }
  return std::nullopt;
}

}  // namespace game
