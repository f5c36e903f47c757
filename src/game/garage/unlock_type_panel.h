// The unlock widget: the one component through which a lockable thing (a truck, a map, a mode, an upgrade step, one
// paint or wheel) is paid for with coins, gold or a rewarded video. The owner binds it to an unlock item and a success
// callback; the widget takes one unit of stock and calls back, and the owner marks its own record unlocked.
//
// The class also carries the small object, button and record helpers that screens across the game use.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/core/data/data_keys.h"
#include "game/core/data/property_interfaces.h"
#include "game/core/data/records.h"
#include "game/services/sdk_manager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The name of a way as the unlock-way keys contain it ("Coin", "WatchAd", "Gold", ...).
std::string_view WayName(UnlockTypeDataKeys way);

class UnlockTypePanel : public SDKComponent {
 public:
  using Callback = std::function<void()>;

  static void Describe(engine::Type<UnlockTypePanel>& type);

  // Binding.
  /// Binds `unLockItem` (none keeps the bound one), stores both callbacks and shows the ways with `availableFlag`.
  void SetUnlockType(const RecordRef<UnLockItemData>& item, Callback unlockSuccessCallback, bool availableFlag,
                     Callback callbackAfterFirstpurchase = nullptr);
  /// The record's unlock item, offered while the record is locked.
  template <class T>
  requires IPropertyUnLockItem<T> && IPropertyIsunlcok<T>
  void SetUnlockData(const T& itemData, Callback unlockSuccessCallback, Callback callbackAfterFirstpurchase = nullptr) {
    SetUnlockType(itemData.unLockItem.get(), std::move(unlockSuccessCallback), !itemData.isunlcok.get(),
                  std::move(callbackAfterFirstpurchase));
  }
  void SetUnlockType(bool availableFlag);
  void SetAvailable(bool flag) { SetUnlockType(flag); }
  /// Shows the ways of an explicit way key.
  void SetUnlockType(std::string_view unlockType, bool availableFlag);
  void SetUnlockSuccessCallback(Callback unlockSuccessCallback, Callback callbackAfterFirstpurchase = nullptr);
  /// Installs the six analytics hooks for `keyword`; an empty keyword clears them.
  void SetUnlockAnalyticsAction(const std::string& keyword);
  void SetUnlockAnalyticsAction(Callback coinClick, Callback coinSuccess, Callback watchClick, Callback watchSuccess,
                                Callback goldClick, Callback goldSuccess);
  void UpdatePriceTexts();
  void UpdateCoinPriceText();
  void UpdateGoldPriceText();

  void OnCreate() override { ShowWatchAdState(); }
  /// Follows the availability of a rewarded video, so the video way says up front when there is none.
  void OnFrame() override;
  /// Shows `watchAdAvailableText` while a video is ready and `watchAdNoAvailableText` while none is.
  void ShowWatchAdState();

  // The way buttons.
  void UnLockByCashBuy() { UnLockByCashOrGold(false); }
  void UnLockByGoldBuy() { UnLockByCashOrGold(true); }
  void UnLockByCashOrGold(bool isGoldMoney);
  void UnLockByWatchAd();
  void OnRewardAdCompleted() override;
  /// The yes answer of the not-enough-coins question: opens the shop over the current screen.
  void GoShop();
  /// A player short of gold is told so.
  void ShowNoEnoughGold();

  // The way tests on a key: an empty key offers every way.
  static bool UnlockTypeAvailable(std::string_view unlockType, UnlockTypeDataKeys targetType);
  static bool UnlockTypeAvailable(const RecordRef<UnlockTypeData>& unlockType, UnlockTypeDataKeys targetType);
  static bool OnlyUnlockTypeAvailable(std::string_view unlockType, UnlockTypeDataKeys targetType);
  static bool OnlyUnlockTypeAvailable(const RecordRef<UnlockTypeData>& unlockType, UnlockTypeDataKeys targetType);
  static bool CoinUnlockAvailable(std::string_view key) { return UnlockTypeAvailable(key, UnlockTypeDataKeys::Coin); }
  static bool WatchUnlockAvailable(std::string_view key) {
    return UnlockTypeAvailable(key, UnlockTypeDataKeys::WatchAd);
  }
  static bool GoldUnlockAvailable(std::string_view key) { return UnlockTypeAvailable(key, UnlockTypeDataKeys::Gold); }
  static bool OnlyCoinUnlockAvailable(std::string_view key) {
    return OnlyUnlockTypeAvailable(key, UnlockTypeDataKeys::Coin);
  }
  static bool OnlyWatchUnlockAvailable(std::string_view key) {
    return OnlyUnlockTypeAvailable(key, UnlockTypeDataKeys::WatchAd);
  }
  static bool OnlyGoldUnlockAvailable(std::string_view key) {
    return OnlyUnlockTypeAvailable(key, UnlockTypeDataKeys::Gold);
  }

  // Object helpers.
  /// Sets the object's own active flag to `flag` when it differs; nothing for none.
  static void ToggleOjectActive(engine::SceneObject* object, bool flag) {
    if (object && object->activeSelf() != flag) object->SetActive(flag);
  }
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static void ToggleOjectActive(T* component, bool flag) {
    if (component) ToggleOjectActive(&component->sceneObject(), flag);
  }
  template <class T>
  static void ToggleOjectActive(const engine::Ref<T>& item, bool flag) {
    ToggleOjectActive(item.Get(), flag);
  }
  template <class T>
  static void ToggleOjectActive(const std::vector<engine::Ref<T>>& items, bool flag) {
    for (const engine::Ref<T>& item : items) ToggleOjectActive(item.Get(), flag);
  }
  template <class T>
  static void ToggleOjectActive(const std::vector<T*>& items, bool flag) {
    for (T* item : items) ToggleOjectActive(item, flag);
  }
  static void ToggleButtonInteractable(engine::Button* button, bool flag);
  static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool flag);
  static void InvokeAction(const Callback& action) {
    if (action) action();
  }
  static void InvokeAction(const engine::EventList& events) { events.Invoke(); }
  static std::string GetActionInfo(const Callback& action);

  // Record helpers.
  /// The picture stored under a resource path such as "Icon/car1"; an empty path when there is none.
  static engine::SpritePath GetIcon(std::string_view iconPath);
  template <class T>
  requires std::is_base_of_v<IData, T>
  static std::string GetIconPath(const T& item) {
    std::string icon;
    if constexpr (IPropertyIcon<T>) icon = item.icon.get();
    if constexpr (IPropertyUnLockItem<T>) {
      if (icon.empty() && item.unLockItem.get()) icon = item.unLockItem->firstPurchaseIcon.get();
    }
    return icon;
  }
  template <class T>
  requires std::is_base_of_v<IData, T>
  static engine::SpritePath GetIcon(const T& item) { return GetIcon(GetIconPath(item)); }
  template <class T>
  requires std::is_base_of_v<IData, T>
  static std::string GetInfo(const T& item) {
    std::string info;
    if constexpr (IPropertyInfo<T>) info = item.info.get();
    if constexpr (IPropertyUnLockItem<T>) {
      if (info.empty() && item.unLockItem.get()) info = item.unLockItem->info.get();
    }
    return info;
  }
  template <class T>
  requires std::is_base_of_v<IData, T>
  static std::string GetShowName(const T& item) {
    std::string name;
    if constexpr (IPropertyShowName<T>) name = item.showName.get();
    if constexpr (IPropertyUnLockItem<T>) {
      if (name.empty() && item.unLockItem.get()) name = item.unLockItem->info.get();
    }
    return name;
  }
  template <class T>
  static void AddList(std::vector<T>& showList, std::vector<T>& hideList, const std::vector<T>& items, bool flag) {
    std::vector<T>& to = flag ? showList : hideList;
    to.insert(to.end(), items.begin(), items.end());
  }
  template <class T>
  static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
    for (const T& item : items) {
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == item) {
          list.erase(it);
          break;
        }
      }
    }
  }

  std::string analyticsKeyWord;
  RecordRef<UnLockItemData> unLockItem;
  engine::EventList successAdditionAction;
  Callback successCallback;
  bool checkCallbackAfterFirstPurchase = false;
  Callback successCallbackAfterFirstpurchase;
  engine::Ref<engine::SceneObject> unlockTypesRoot;
  engine::Ref<engine::SceneObject> unlockTypeMaskRoot;
  engine::Ref<engine::Text> coinPriceText;
  engine::Ref<engine::SceneObject> coinUnlockRoot, coinUnlockMaskRoot;
  Callback coinClickAnalyticsAction, coinSuccessAnalyticsAction;
  engine::Ref<engine::SceneObject> watchUnlockRoot, watchUnlockMaskRoot;
  Callback watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;
  engine::Ref<engine::Text> watchAdAvailableText, watchAdNoAvailableText;
  bool watchAdReady = false;  ///< A rewarded video is ready; refreshed each frame.
  engine::Ref<engine::Text> goldPriceText;
  engine::Ref<engine::SceneObject> goldUnlockRoot, goldUnlockMaskRoot;
  Callback goldClickAnalyticsAction, goldSuccessAnalyticsAction;

 private:
  bool watchAdStateShown = false;  // the state last shown is watchAdReady
  void UnlockSuccess();
  static void RunClickHook(const Callback& hook);
};

}  // namespace game
