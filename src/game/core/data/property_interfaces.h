// One concept per field name of the records: generic code asks for a record "with an unlock item" or "with an
// icon" and takes trucks, maps and items alike.
#pragma once

#include <type_traits>

#include "game/core/data/records.h"

namespace game::property_detail {

// True when the field's declared type, without const and reference, is exactly Want. No conversion
// is considered: a plain int does not pass for Saved<int>, though a Saved<int> reads as an int.
// Code behind these concepts can therefore count on a field that saves itself and not on a mere
// number.
template <class Field, class Want>
concept Is = std::is_same_v<std::remove_cvref_t<Field>, Want>;

}  // namespace game::property_detail

namespace game {

// Here r is a notional object that is never built, of type T without const and reference, so
// UnlockTypeData& and const UnlockTypeData& get the same answer. A type with no such member makes
// the concept false instead of stopping the build. Passing does not promise that the caller's own
// object may be written to.
template <class T>
concept IPropertyTypeName = requires(std::remove_cvref_t<T>& r) {
  // The inner requires makes the answer of Is count. Without it the line would just ask whether
  // the expression compiles, and a member of the right name but the wrong type would pass.
  requires property_detail::Is<decltype(r.TypeName), Saved<std::string>>;
};
template <class T>
concept IPropertyGoodCount = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.goodCount), Saved<int>>;
};
template <class T>
concept IPropertyCoin = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.coin), Saved<int>>;
};
// Met by UnLockItemData, where gold is a price, and by UserDataData, where it is the player's
// balance. A function that takes both must not assume which of the two it holds.
template <class T>
concept IPropertyGold = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.gold), Saved<int>>;
};
// The linked item is a text key here, not a reference, so code using this concept has to look the
// record up itself.
template <class T>
concept IPropertyFirstPurchaseUnlock = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.firstPurchaseUnlock), Saved<std::string>>;
};
// UnLockItemData has this field but no icon field, so it meets this concept and fails
// IPropertyIcon.
template <class T>
concept IPropertyFirstPurchaseIcon = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.firstPurchaseIcon), Saved<std::string>>;
};
template <class T>
concept IPropertyInfo = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.info), Saved<std::string>>;
};
// Want is the reference inside its Saved wrapper. The arrow on such a field reaches the
// UnlockTypeData directly and throws when the field names no record.
template <class T>
concept IPropertyUnlockType = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.unlockType), Saved<RecordRef<UnlockTypeData>>>;
};
// Template arguments must match too: a reference to UnlockTypeData under this field name would not
// pass.
template <class T>
concept IPropertyItemType = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.itemType), Saved<RecordRef<ItemTypeData>>>;
};
// The name must match the member letter for letter. If it is changed on one side only, the concept
// turns false without an error here, and overloads that depend on it drop out. Items, trucks, maps
// and levels meet it.
template <class T>
concept IPropertyIsunlcok = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.isunlcok), Saved<bool>>;
};
// The same name carries different meanings: the unlock price of a map, the reward per new star of
// a level, the balance of the player. The concept checks name and type, so meaning stays the
// caller's concern.
template <class T>
concept IPropertyMoney = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.money), Saved<int>>;
};
template <class T>
concept IPropertyResouce = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.resouce), Saved<std::string>>;
};
// Met by items, trucks, maps and prizes. Levels have no such field.
template <class T>
concept IPropertyIcon = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.icon), Saved<std::string>>;
};
template <class T>
concept IPropertyPaintcolor = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.paintcolor), Saved<engine::Color>>;
};
// Met by items, trucks, maps and prizes, which lets one function treat their unlocking alike. The
// reference may still be empty; the concept speaks of the type, not the value.
template <class T>
concept IPropertyUnLockItem = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.unLockItem), Saved<RecordRef<UnLockItemData>>>;
};
// This is the truck's upgrade level. UserDataData has nowlevel with a small l, which is a separate
// member with its own concept, IPropertyNowlevel.
template <class T>
concept IPropertyNowLevel = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.nowLevel), Saved<int>>;
};
template <class T>
concept IPropertyMaxLevel = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.maxLevel), Saved<int>>;
};
template <class T>
concept IPropertyUpDateMoney = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.upDateMoney), Saved<int>>;
};
// An int field named speed would fail, as Saved<int> and Saved<float> are unrelated types.
template <class T>
concept IPropertySpeed = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.speed), Saved<float>>;
};
template <class T>
concept IPropertyHandl = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.handl), Saved<float>>;
};
template <class T>
concept IPropertyCapacity = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.capacity), Saved<float>>;
};
template <class T>
concept IPropertySpeedAdd = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.speedAdd), Saved<float>>;
};
template <class T>
concept IPropertyHandlAdd = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.handlAdd), Saved<float>>;
};
template <class T>
concept IPropertyToshow = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.toshow), Saved<std::string>>;
};
// The type is the same as for IPropertyUnLockItem, so the field name alone keeps the two apart.
// CarData meets both.
template <class T>
concept IPropertyUpgradeItem = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.upgradeItem), Saved<RecordRef<UnLockItemData>>>;
};
// The chosen paint is a reference, so its ItemData is loaded along with the truck. The player's
// chosen truck, in contrast, is a text key.
template <class T>
concept IPropertyNowpaint = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.nowpaint), Saved<RecordRef<ItemData>>>;
};
template <class T>
concept IPropertyNowwheel = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.nowwheel), Saved<RecordRef<ItemData>>>;
};
// Has the same type as nowpaint, and so the same habit: assigning a different item saves it at
// once, preview or not.
template <class T>
concept IPropertyTemppaint = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.temppaint), Saved<RecordRef<ItemData>>>;
};
template <class T>
concept IPropertyTempwheel = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.tempwheel), Saved<RecordRef<ItemData>>>;
};
// Asks for SavedList, not Saved. In-place changes to such a list are not saved until its Save
// runs, so code written for Saved fields cannot be reused for it unchanged.
template <class T>
concept IPropertyPaint_list = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.paint_list), SavedList<ItemData>>;
};
template <class T>
concept IPropertyWheel_list = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.wheel_list), SavedList<ItemData>>;
};
template <class T>
concept IPropertyBorad_list = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.borad_list), SavedList<ItemData>>;
};
template <class T>
concept IPropertyNowLanLevel = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.nowLanLevel), Saved<int>>;
};
template <class T>
concept IPropertyFullUpdatekey = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.fullUpdatekey), Saved<std::string>>;
};
template <class T>
concept IPropertyIsPass = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.isPass), Saved<bool>>;
};
// An int, not a flag: -1 has a meaning of its own, so a test for nonzero would misread it.
template <class T>
concept IPropertyWatchad = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.watchad), Saved<int>>;
};
template <class T>
concept IPropertyItemSkin = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.itemSkin), Saved<int>>;
};
// Belongs to maps, while the similar weather field belongs to levels. Neither concept accepts the
// other record.
template <class T>
concept IPropertyWeathIndex = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.weathIndex), Saved<int>>;
};
template <class T>
concept IPropertyCompleteReward = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.completeReward), Saved<int>>;
};
template <class T>
concept IPropertyLight = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.light), Saved<float>>;
};
template <class T>
concept IPropertySceneName = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.sceneName), Saved<std::string>>;
};
template <class T>
concept IPropertyRoadTexture = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.roadTexture), Saved<std::string>>;
};
template <class T>
concept IPropertyCliffTexture = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.cliffTexture), Saved<std::string>>;
};
template <class T>
concept IPropertyGroundTexture = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.groundTexture), Saved<std::string>>;
};
template <class T>
concept IPropertyTwoTexture = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.twoTexture), Saved<std::string>>;
};
template <class T>
concept IPropertyBottomTexture = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.bottomTexture), Saved<std::string>>;
};
// Maps have sceneName, sceneShowName and showName side by side, each a text. Picking the wrong
// concept compiles for a map, so take care which name is wanted.
template <class T>
concept IPropertySceneShowName = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.sceneShowName), Saved<std::string>>;
};
// Wider than IPropertySceneShowName: maps, levels and prizes meet it.
template <class T>
concept IPropertyShowName = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.showName), Saved<std::string>>;
};
template <class T>
concept IPropertyHadRewarded = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.hadRewarded), Saved<bool>>;
};
template <class T>
concept IPropertyIsCompleted = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.isCompleted), Saved<bool>>;
};
template <class T>
concept IPropertyUnlockMoney = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.unlockMoney), Saved<int>>;
};
template <class T>
concept IPropertyHp = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.hp), Saved<int>>;
};
template <class T>
concept IPropertyNowStars = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.nowStars), Saved<int>>;
};
template <class T>
concept IPropertyItemBounsRatio = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.itemBounsRatio), Saved<int>>;
};
template <class T>
concept IPropertyWeather = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.weather), Saved<int>>;
};
// The member starts with a capital T, and C++ names are case-sensitive, so a field called time
// would not pass.
template <class T>
concept IPropertyTime = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.Time), Saved<float>>;
};
template <class T>
concept IPropertyG3st = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.g3st), Saved<float>>;
};
template <class T>
concept IPropertyG2st = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.g2st), Saved<float>>;
};
template <class T>
concept IPropertyG1st = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.g1st), Saved<float>>;
};
template <class T>
concept IPropertyBest = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.best), Saved<float>>;
};
template <class T>
concept IPropertyStartFreightTime = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.startFreightTime), Saved<float>>;
};
// The map is named by its key as text. The arrow operator is not available on this field; the
// record must be made from the key.
template <class T>
concept IPropertyBelongscene = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.belongscene), Saved<std::string>>;
};
template <class T>
concept IPropertyBackupRewardItemKey = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.backupRewardItemKey), Saved<std::string>>;
};
// A list like the truck's paints, but of UnLockItemData, so code for SavedList<ItemData> does not
// fit it.
template <class T>
concept IPropertyLevelRewardItems = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.levelRewardItems), SavedList<UnLockItemData>>;
};
template <class T>
concept IPropertyNowlevel = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.nowlevel), Saved<int>>;
};
template <class T>
concept IPropertyGameOil = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.gameOil), Saved<float>>;
};
// The capital M is part of the member's name, unlike in maxLevel.
template <class T>
concept IPropertyMaxOil = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.MaxOil), Saved<float>>;
};
template <class T>
concept IPropertyOilAddTime = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.oilAddTime), Saved<float>>;
};
template <class T>
concept IPropertyOilUseEmptyTime = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.oilUseEmptyTime), Saved<float>>;
};
// UserDataData stores the truck's key, so meeting this concept gives access to no CarData.
template <class T>
concept IPropertyNowcar = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.nowcar), Saved<std::string>>;
};
template <class T>
concept IPropertyNowScene = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.nowScene), Saved<std::string>>;
};
template <class T>
concept IPropertyLotteryListOrder = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.lotteryListOrder), Saved<int>>;
};
template <class T>
concept IPropertyRepeatbility = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.repeatbility), Saved<int>>;
};
template <class T>
concept IPropertyProbability = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.probability), Saved<float>>;
};
// A prize has this text key and also an unLockItem reference. The two concepts are independent,
// and meeting one says nothing of the other.
template <class T>
concept IPropertyBackupUnlockItemKey = requires(std::remove_cvref_t<T>& r) {
  requires property_detail::Is<decltype(r.backupUnlockItemKey), Saved<std::string>>;
};

}  // namespace game
