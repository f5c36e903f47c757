/*
 * Registers the member names of the two key enumerations with the type registry, so that a record
 * key read as text can be matched to a member and back. The work is done by two namespace-scope
 * objects whose constructors run during static initialisation; no function here has to be called.
 * Initialisers in other source files cannot count on the names being there yet. The unnamed
 * namespace keeps both objects private to this source.
 */
#include "game/core/data/data_keys.h"

#include "engine/reflect/type.h"

namespace game {
namespace {

using Item = ItemTypeDataKeys;
using Way = UnlockTypeDataKeys;

// In value order: listings of the members follow it.
engine::EnumRegistration<Item> itemTypes("ItemTypeDataKeys", {{"None", Item::None},
                                                              {"Vehicle", Item::Vehicle},
                                                              {"Wheel", Item::Wheel},
                                                              {"Board", Item::Board},
                                                              {"Paint", Item::Paint},
                                                              {"Scene", Item::Scene},
                                                              {"CashPack", Item::CashPack},
                                                              {"GameMode", Item::GameMode},
                                                              {"LotteryChance", Item::LotteryChance},
                                                              {"RemoveAd", Item::RemoveAd},
                                                              {"LotteryEmpty", Item::LotteryEmpty},
                                                              {"GoldPack", Item::GoldPack}});

// Name and member are paired explicitly, so the gaps in the values need no filler: Coin is 1 and
// WatchAd is 3. A member added to the enumeration is not picked up by itself and needs a pair
// here.
engine::EnumRegistration<Way> unlockTypes("UnlockTypeDataKeys", {{"None", Way::None},
                                                                 {"Coin", Way::Coin},
                                                                 {"WatchAd", Way::WatchAd},
                                                                 {"CoinAndWatchAd", Way::CoinAndWatchAd},
                                                                 {"Tip", Way::Tip},
                                                                 {"Lottery", Way::Lottery},
                                                                 {"Gold", Way::Gold},
                                                                 {"GoldAndCoin", Way::GoldAndCoin},
                                                                 {"GoldAndWatchAd", Way::GoldAndWatchAd}});

}  // namespace
}  // namespace game
