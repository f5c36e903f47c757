// The game's single access point to its data: the player record, the money and gold wallet and the stock of unlock
// items. It lives on the persistent object "Main", made on first use.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/core/data/property_interfaces.h"
#include "game/core/data/records.h"

namespace engine {
class GameDataStore;
}

namespace game {

class Main : public engine::Component {
 public:
  /// By name: the wallet and stock operations (unlock items by their key), GetBalance(isGoldMoney) for reading the
  /// wallet, and the player-record operations that take and give plain values.
  static void Describe(engine::Type<Main>& type);

  /// The instance; the first call makes the object "Main", loads the game data and runs the one-time stock check.
  static Main& Sington();

  // Wallet. Money is also called coins in prices.
  /// Whether the balance (gold when `isGoldMoney`, else money) is at least `count`.
  static bool CheckEnoughtMoney(int count, bool isGoldMoney);
  /// The same against the item's gold or coin price.
  static bool CheckEnoughtMoney(const RecordRef<UnLockItemData>& item, bool isGoldMoney);
  /// Adds `countOffset` to the balance; a payment larger than the balance is refused (false, nothing changes).
  static bool AdjustMoney(int countOffset, bool playSoundEffect, bool isGoldMoney);
  static void EarnMoney(int count, bool playSoundEffect, bool isGoldMoney);
  static bool PayMoeny(int count, bool playSoundEffect, bool isGoldMoney);
  /// Pays the item's gold or coin price.
  static bool PayMoeny(const RecordRef<UnLockItemData>& item, bool playSoundEffect, bool isGoldMoney);

  // Stock: -1 unlimited, 0 sold out, n more may be taken.
  /// Takes one unit of stock, and one of the linked `firstPurchaseUnlock` item in turn.
  static void SellUnlockItems(const RecordRef<UnLockItemData>& item);
  template <IPropertyUnLockItem T>
  static void SellUnlockItems(const T& record) {
    SellUnlockItems(record.unLockItem.get());
  }
  /// True unless the stock is 0.
  static bool CheckUnlockItemsAvailable(const RecordRef<UnLockItemData>& item);
  /// The one-time normalisation: every locked truck and map may be sold once, every owned one no more.
  static void CheckUnlockItemGoodCount();
  /// Stock 1 when `available`, else 0; unlimited stock is left alone.
  static void CheckUnlockItemGoodCount(const RecordRef<UnLockItemData>& item, bool available);
  template <class T>
  requires IPropertyIsunlcok<T> && IPropertyUnLockItem<T>
  static void CheckUnlockItemGoodCount(const T& record) {
    CheckUnlockItemGoodCount(record.unLockItem.get(), !record.isunlcok.get());
  }
  template <class T>
  requires IPropertyIsunlcok<T> && IPropertyUnLockItem<T>
  static void CheckUnlockItemGoodCount(const RecordList<T>& records) {
    for (const auto& record : records) {
      if (record) CheckUnlockItemGoodCount(*record);
    }
  }

  // Records.
  /// The player record. Everyone reads and writes the player through this one object.
  RecordRef<UserDataData> GetUserData();
  /// A fresh lookup of "level" + `levelIndex`; none when absent.
  RecordRef<LevelDataData> GetNowLevelData(int levelIndex);
  RecordRef<SceneDataData> GetNowScenelData(std::string_view sceneName);
  const engine::GameDataStore& GetGameDate();
  const std::vector<std::string>* GetKeysBySchema(std::string_view schemaName);
  /// The chosen truck from 0: "car3" gives 2.
  int GetUserCarIndex();
  int GoodsNum(int level);
  /// Saves money, truck, map and level of the player record as they stand.
  void SaveUserData();

  /// The preference that marks the one-time stock check as done.
  static constexpr std::string_view kStockCheckedKey = "HasCheckUnlockItemGoodCount";

  static inline engine::Ref<Main> _Sington;
  RecordRef<UserDataData> _userData;
  std::array<int, 40> goodsNum = MakeGoodsNum();

 private:
  static constexpr std::array<int, 40> MakeGoodsNum() {
    std::array<int, 40> table{};
    table.fill(16);
    return table;
  }
};

}  // namespace game
