// The game's record classes, one per schema of the data document. Each is its list of fields in declaration order;
// a field's name constant is the field name + "Key".
#pragma once

#include <string>
#include <string_view>

#include "game/core/data/record.h"

namespace game {

/// An unlock way ("Coin", "GoldAndWatchAd", ...): only the key matters.
class UnlockTypeData : public IData {
 public:
  using IData::IData;
  // Make passes this text to Fill, which compares it with the store's schema for the key; a
  // mismatch logs an error and gives no record. It must equal the schema name in the data
  // document.
  static constexpr std::string_view Schema = "UnlockType";

  // The text is both the document's field name and the tail of the saved key, so changing it cuts
  // the field off from values in the document and from values already saved. The field keeps just
  // a view of it, so the characters must outlive the field.
  static constexpr std::string_view TypeNameKey = "TypeName";
  // The initializer registers the field with this object. For the record "Coin" it is saved under
  // "Coin_TypeName".
  Saved<std::string> TypeName{this, TypeNameKey};
};

/// A kind of grant ("Vehicle", "CashPack", ...): only the key matters.
class ItemTypeData : public IData {
 public:
  using IData::IData;
  static constexpr std::string_view Schema = "ItemType";

  static constexpr std::string_view TypeNameKey = "TypeName";
  // The saved key holds the record key and the field name but not the schema. An item type and an
  // unlock type with the same key would share one saved value here.
  Saved<std::string> TypeName{this, TypeNameKey};
};

/// Something unlockable or grantable, with its price and stock.
class UnLockItemData : public IData {
 public:
  using IData::IData;
  // A field that names an unlock item ends up empty when its key belongs to another schema.
  static constexpr std::string_view Schema = "UnLockItem";

  static constexpr std::string_view goodCountKey = "goodCount";
  static constexpr std::string_view coinKey = "coin";
  static constexpr std::string_view goldKey = "gold";
  static constexpr std::string_view firstPurchaseUnlockKey = "firstPurchaseUnlock";
  static constexpr std::string_view firstPurchaseIconKey = "firstPurchaseIcon";
  static constexpr std::string_view infoKey = "info";
  static constexpr std::string_view unlockTypeKey = "unlockType";
  static constexpr std::string_view itemTypeKey = "itemType";

  // Taking one from a stock of 3 with -= 1 stores 2 and saves it at once. Test for -1 before
  // subtracting, as the field would go on to -2. With no value in the document or the store it
  // starts at 0, which reads as sold out.
  Saved<int> goodCount{this, goodCountKey};  ///< Stock: -1 unlimited, 0 sold out, n more may be taken.
  Saved<int> coin{this, coinKey};            ///< Price in money.
  Saved<int> gold{this, goldKey};            ///< Price in gold.
  // Kept as a key, so loading this item does not load the linked one, and two items may name each
  // other without endless nesting. A key that names no record is not reported at load.
  Saved<std::string> firstPurchaseUnlock{this, firstPurchaseUnlockKey};  ///< Linked item sold with this one.
  Saved<std::string> firstPurchaseIcon{this, firstPurchaseIconKey};
  Saved<std::string> info{this, infoKey};
  // Each load makes a new object, so compare by key or with the field's own ==, not by pointer.
  Saved<RecordRef<UnlockTypeData>> unlockType{this, unlockTypeKey};
  // The arrow throws NullReference when this is empty; check get() first where a record may lack a
  // type.
  Saved<RecordRef<ItemTypeData>> itemType{this, itemTypeKey};
};

/// A paint, wheel or board of a truck.
class ItemData : public IData {
 public:
  using IData::IData;
  // Paints, wheels and boards share this schema, so loading cannot notice a wheel's key in a paint
  // field.
  static constexpr std::string_view Schema = "Item";

  static constexpr std::string_view isunlcokKey = "isunlcok";
  static constexpr std::string_view moneyKey = "money";
  static constexpr std::string_view resouceKey = "resouce";
  static constexpr std::string_view iconKey = "icon";
  static constexpr std::string_view paintcolorKey = "paintcolor";
  static constexpr std::string_view unLockItemKey = "unLockItem";

  // Saved as the integer 1 or 0, and a saved value reads as true just when it is 1. The document
  // may give true, false or an integer.
  Saved<bool> isunlcok{this, isunlcokKey};
  Saved<int> money{this, moneyKey};
  Saved<std::string> resouce{this, resouceKey};  ///< Texture name under "CarTex/".
  Saved<std::string> icon{this, iconKey};
  // The document gives three or four numbers. With three, alpha becomes 1, so [0.5, 0, 0] loads as
  // (0.5, 0, 0, 1). Any other shape is logged and the field keeps its value.
  Saved<engine::Color> paintcolor{this, paintcolorKey};
  // Two items naming the same key hold two separate objects. A change through one is saved under
  // the shared key, but the other shows it only after loading its saved values again.
  Saved<RecordRef<UnLockItemData>> unLockItem{this, unLockItemKey};
};

/// A truck: ownership, upgrades, driving values and its paints, wheels and boards.
class CarData : public IData {
 public:
  using IData::IData;
  // Filling a truck also fills what it names. The longest chain is truck, item, unlock item,
  // unlock type: four levels, well within the limit of 16.
  static constexpr std::string_view Schema = "Car";

  static constexpr std::string_view isunlcokKey = "isunlcok";
  static constexpr std::string_view nowLevelKey = "nowLevel";
  static constexpr std::string_view maxLevelKey = "maxLevel";
  static constexpr std::string_view upDateMoneyKey = "upDateMoney";
  static constexpr std::string_view speedKey = "speed";
  static constexpr std::string_view handlKey = "handl";
  static constexpr std::string_view capacityKey = "capacity";
  static constexpr std::string_view speedAddKey = "speedAdd";
  static constexpr std::string_view handlAddKey = "handlAdd";
  static constexpr std::string_view iconKey = "icon";
  static constexpr std::string_view toshowKey = "toshow";
  static constexpr std::string_view unLockItemKey = "unLockItem";
  static constexpr std::string_view upgradeItemKey = "upgradeItem";
  static constexpr std::string_view nowpaintKey = "nowpaint";
  static constexpr std::string_view nowwheelKey = "nowwheel";
  static constexpr std::string_view temppaintKey = "temppaint";
  static constexpr std::string_view tempwheelKey = "tempwheel";
  static constexpr std::string_view paint_listKey = "paint_list";
  static constexpr std::string_view wheel_listKey = "wheel_list";
  static constexpr std::string_view borad_listKey = "borad_list";
  static constexpr std::string_view nowLanLevelKey = "nowLanLevel";
  static constexpr std::string_view fullUpdatekeyKey = "fullUpdatekey";

  Saved<bool> isunlcok{this, isunlcokKey};
  // Adding 1 at level 2 stores 3 and saves it at once. The field knows nothing of maxLevel, so the
  // caller must keep to that limit.
  Saved<int> nowLevel{this, nowLevelKey};  ///< Upgrade level.
  Saved<int> maxLevel{this, maxLevelKey};
  Saved<int> upDateMoney{this, upDateMoneyKey};
  Saved<float> speed{this, speedKey};
  Saved<float> handl{this, handlKey};
  Saved<float> capacity{this, capacityKey};
  // This class does not add the gain to speed; whoever reads the two fields has to combine them.
  Saved<float> speedAdd{this, speedAddKey};  ///< Gain per upgrade level.
  Saved<float> handlAdd{this, handlAddKey};  ///< Gain per upgrade level.
  Saved<std::string> icon{this, iconKey};
  Saved<std::string> toshow{this, toshowKey};  ///< Garage model, loaded as "ShowBus/" + toshow.
  Saved<RecordRef<UnLockItemData>> unLockItem{this, unLockItemKey};
  Saved<RecordRef<UnLockItemData>> upgradeItem{this, upgradeItemKey};
  // Assignment compares keys, so giving it another object with the same key does nothing and the
  // old object stays. Just the key is saved, not the item's own fields.
  Saved<RecordRef<ItemData>> nowpaint{this, nowpaintKey};
  Saved<RecordRef<ItemData>> nowwheel{this, nowwheelKey};
  // Saved like any other field, so a preview survives a reload unless it is cleared. Assigning an
  // empty reference clears it and saves the empty key.
  Saved<RecordRef<ItemData>> temppaint{this, temppaintKey};  ///< Being previewed.
  Saved<RecordRef<ItemData>> tempwheel{this, tempwheelKey};  ///< Being previewed.
  // An entry whose key finds no record stays as a null slot. Positions therefore match the list of
  // keys, but entries need a null check before use.
  SavedList<ItemData> paint_list{this, paint_listKey};
  SavedList<ItemData> wheel_list{this, wheel_listKey};
  SavedList<ItemData> borad_list{this, borad_listKey};
  Saved<int> nowLanLevel{this, nowLanLevelKey};
  Saved<std::string> fullUpdatekey{this, fullUpdatekeyKey};

  // Call this after changing the list in place, or the change is lost with the object. It writes
  // all keys in order, and from then on the saved list wins over the document's, even if the
  // document later gains entries.
  void Set_paint_list() { paint_list.Save(); }
  void Set_wheel_list() { wheel_list.Save(); }
  // Saves which boards are listed. Changes to a board's own fields are saved by those fields.
  void Set_borad_list() { borad_list.Save(); }
};

/// A map.
class SceneDataData : public IData {
 public:
  using IData::IData;
  static constexpr std::string_view Schema = "SceneData";

  static constexpr std::string_view isunlcokKey = "isunlcok";
  static constexpr std::string_view isPassKey = "isPass";
  static constexpr std::string_view moneyKey = "money";
  static constexpr std::string_view watchadKey = "watchad";
  static constexpr std::string_view itemSkinKey = "itemSkin";
  static constexpr std::string_view weathIndexKey = "weathIndex";
  static constexpr std::string_view completeRewardKey = "completeReward";
  static constexpr std::string_view lightKey = "light";
  static constexpr std::string_view sceneNameKey = "sceneName";
  static constexpr std::string_view iconKey = "icon";
  static constexpr std::string_view roadTextureKey = "roadTexture";
  static constexpr std::string_view cliffTextureKey = "cliffTexture";
  static constexpr std::string_view groundTextureKey = "groundTexture";
  static constexpr std::string_view twoTextureKey = "twoTexture";
  static constexpr std::string_view bottomTextureKey = "bottomTexture";
  static constexpr std::string_view infoKey = "info";
  static constexpr std::string_view sceneShowNameKey = "sceneShowName";
  static constexpr std::string_view showNameKey = "showName";
  static constexpr std::string_view unLockItemKey = "unLockItem";

  Saved<bool> isunlcok{this, isunlcokKey};
  Saved<bool> isPass{this, isPassKey};   ///< The map's Career run was completed.
  Saved<int> money{this, moneyKey};      ///< Unlock price in money.
  // A map that leaves this out, with nothing saved, starts at 0 and not at -1, so the document has
  // to state -1 to withdraw the offer.
  Saved<int> watchad{this, watchadKey};  ///< -1 when the map offers no rewarded-video unlock.
  Saved<int> itemSkin{this, itemSkinKey};
  Saved<int> weathIndex{this, weathIndexKey};
  Saved<int> completeReward{this, completeRewardKey};
  Saved<float> light{this, lightKey};
  Saved<std::string> sceneName{this, sceneNameKey};
  Saved<std::string> icon{this, iconKey};
  // Loading checks that this is a text, not that a texture of that name exists.
  Saved<std::string> roadTexture{this, roadTextureKey};
  Saved<std::string> cliffTexture{this, cliffTextureKey};
  Saved<std::string> groundTexture{this, groundTextureKey};
  Saved<std::string> twoTexture{this, twoTextureKey};
  Saved<std::string> bottomTexture{this, bottomTextureKey};
  Saved<std::string> info{this, infoKey};
  Saved<std::string> sceneShowName{this, sceneShowNameKey};
  Saved<std::string> showName{this, showNameKey};
  Saved<RecordRef<UnLockItemData>> unLockItem{this, unLockItemKey};
};

/// A level, "level" + its number.
class LevelDataData : public IData {
 public:
  using IData::IData;
  static constexpr std::string_view Schema = "LevelData";

  static constexpr std::string_view isunlcokKey = "isunlcok";
  static constexpr std::string_view hadRewardedKey = "hadRewarded";
  static constexpr std::string_view isCompletedKey = "isCompleted";
  static constexpr std::string_view unlockMoneyKey = "unlockMoney";
  static constexpr std::string_view hpKey = "hp";
  static constexpr std::string_view nowStarsKey = "nowStars";
  static constexpr std::string_view moneyKey = "money";
  static constexpr std::string_view itemBounsRatioKey = "itemBounsRatio";
  static constexpr std::string_view weatherKey = "weather";
  static constexpr std::string_view TimeKey = "Time";
  static constexpr std::string_view g3stKey = "g3st";
  static constexpr std::string_view g2stKey = "g2st";
  static constexpr std::string_view g1stKey = "g1st";
  static constexpr std::string_view bestKey = "best";
  static constexpr std::string_view startFreightTimeKey = "startFreightTime";
  static constexpr std::string_view showNameKey = "showName";
  static constexpr std::string_view belongsceneKey = "belongscene";
  static constexpr std::string_view backupRewardItemKeyKey = "backupRewardItemKey";
  static constexpr std::string_view levelRewardItemsKey = "levelRewardItems";

  Saved<bool> isunlcok{this, isunlcokKey};
  Saved<bool> hadRewarded{this, hadRewardedKey};
  Saved<bool> isCompleted{this, isCompletedKey};
  Saved<int> unlockMoney{this, unlockMoneyKey};
  Saved<int> hp{this, hpKey};
  // The field enforces neither the range nor the best: with 3 stored, assigning 2 saves 2 under
  // "level3_nowStars" for level 3. Compare before assigning.
  Saved<int> nowStars{this, nowStarsKey};              ///< Best star count, 0 to 3.
  Saved<int> money{this, moneyKey};                    ///< Money per newly earned star.
  Saved<int> itemBounsRatio{this, itemBounsRatioKey};  ///< Money per second left.
  Saved<int> weather{this, weatherKey};
  Saved<float> Time{this, TimeKey};  ///< Level clock, seconds.
  // The three limits count time left, not time used, so they should fall from g3st to g1st. With
  // limits of 30, 20 and 10, finishing with 25 seconds left means two stars. Loading does not
  // check their order.
  Saved<float> g3st{this, g3stKey};  ///< Seconds left for three stars.
  Saved<float> g2st{this, g2stKey};  ///< Seconds left for two stars.
  Saved<float> g1st{this, g1stKey};  ///< Seconds left for one star.
  Saved<float> best{this, bestKey};
  Saved<float> startFreightTime{this, startFreightTimeKey};
  Saved<std::string> showName{this, showNameKey};
  // Being a key, it does not load the map along with the level.
  Saved<std::string> belongscene{this, belongsceneKey};  ///< Key of the map.
  Saved<std::string> backupRewardItemKey{this, backupRewardItemKeyKey};
  // Loading rebuilds the list from the saved keys when they differ from the document's; equal
  // lists keep the objects already made.
  SavedList<UnLockItemData> levelRewardItems{this, levelRewardItemsKey};

  void Set_levelRewardItems() { levelRewardItems.Save(); }
};

/// The player: wallet, choices and fuel. One record, key "UserData".
class UserDataData : public IData {
 public:
  using IData::IData;
  static constexpr std::string_view Schema = "UserData";

  static constexpr std::string_view moneyKey = "money";
  static constexpr std::string_view goldKey = "gold";
  static constexpr std::string_view nowlevelKey = "nowlevel";
  static constexpr std::string_view gameOilKey = "gameOil";
  static constexpr std::string_view MaxOilKey = "MaxOil";
  static constexpr std::string_view oilAddTimeKey = "oilAddTime";
  static constexpr std::string_view oilUseEmptyTimeKey = "oilUseEmptyTime";
  static constexpr std::string_view nowcarKey = "nowcar";
  static constexpr std::string_view nowSceneKey = "nowScene";

  // There is no floor: taking 50 from 30 stores and saves -20, so check the balance first. Sums
  // beyond the range of int are not caught either.
  Saved<int> money{this, moneyKey};
  Saved<int> gold{this, goldKey};
  // Level 3 has the record key "level3". Without a document or saved value this is 0, below the
  // first level, so the document must supply a start.
  Saved<int> nowlevel{this, nowlevelKey};  ///< Current level number, from 1.
  // Each different value assigned is written to the store at once, so draining fuel in small steps
  // means as many writes. It is not clamped to MaxOil.
  Saved<float> gameOil{this, gameOilKey};  ///< Fuel in the tank now.
  Saved<float> MaxOil{this, MaxOilKey};
  Saved<float> oilAddTime{this, oilAddTimeKey};            ///< Seconds per refill unit.
  // With MaxOil at 10 and 200 here, one second of driving takes 10 / 200 = 0.05. A record without
  // a value has 0, which must not be used as a divisor.
  Saved<float> oilUseEmptyTime{this, oilUseEmptyTimeKey};  ///< Seconds of driving that drain a full tank.
  // Assigning does not check that a truck with this key exists.
  Saved<std::string> nowcar{this, nowcarKey};              ///< Key of the chosen truck.
  Saved<std::string> nowScene{this, nowSceneKey};          ///< Key of the chosen map.
};

/// A prize of the prize spinner.
class LotteryData : public IData {
 public:
  using IData::IData;
  static constexpr std::string_view Schema = "Lottery";

  static constexpr std::string_view lotteryListOrderKey = "lotteryListOrder";
  static constexpr std::string_view repeatbilityKey = "repeatbility";
  static constexpr std::string_view probabilityKey = "probability";
  static constexpr std::string_view showNameKey = "showName";
  static constexpr std::string_view iconKey = "icon";
  static constexpr std::string_view backupUnlockItemKeyKey = "backupUnlockItemKey";
  static constexpr std::string_view infoKey = "info";
  static constexpr std::string_view unLockItemKey = "unLockItem";

  Saved<int> lotteryListOrder{this, lotteryListOrderKey};
  Saved<int> repeatbility{this, repeatbilityKey};
  // As weights, the values need not add up to 1: two prizes with 1 and 3 stand at one and three
  // chances in four.
  Saved<float> probability{this, probabilityKey};  ///< Weight in the draw.
  Saved<std::string> showName{this, showNameKey};
  Saved<std::string> icon{this, iconKey};
  // A plain key, looked up by its user, while unLockItem below is resolved when the prize is
  // loaded.
  Saved<std::string> backupUnlockItemKey{this, backupUnlockItemKeyKey};
  Saved<std::string> info{this, infoKey};
  Saved<RecordRef<UnLockItemData>> unLockItem{this, unLockItemKey};
};

}  // namespace game
