/*
 * Shows which of three ways, coins, rewarded video or gold, can pay for the bound item, and
 * carries out the payment. Binding stores the item and the callbacks, then turns the item's way
 * key into live or masked roots. A way button runs its click hook, settles its own condition
 * (enough money, or a completed video) and ends in UnlockSuccess, which takes the stock and calls
 * the owner back. Those later steps read the stored item, callbacks and hooks, so the panel has to
 * be bound before a button is pressed.
 */
#include "game/garage/unlock_type_panel.h"

#include <exception>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/services/analytics_event.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/widget/widget_manager.h"

namespace game {
namespace {

engine::Registration<UnlockTypePanel> registration("UnlockTypePanel");

// Way words of the unlock events.
constexpr std::string_view kByCoins = "ByCoins";
constexpr std::string_view kByWatchAd = "ByWatch Ad";
constexpr std::string_view kByGold = "ByGold";

}  // namespace

// The name comes from the reflected enum, so it follows the registration of UnlockTypeDataKeys. A
// value without a name gives an empty view.
std::string_view WayName(UnlockTypeDataKeys way) {
  if (const engine::EnumInfo* info = engine::FindEnum(typeid(UnlockTypeDataKeys))) {
    if (const std::string* name = info->NameOf(static_cast<int64_t>(way))) return *name;
  }
  return "";
}

// These strings are the names by which data and by-name calls reach the members. "GoShop" is also
// passed as text in UnLockByCashOrGold, so the two have to change together.
void UnlockTypePanel::Describe(engine::Type<UnlockTypePanel>& type) {
  type.Base<SDKComponent>()
      .Field("analyticsKeyWord", &UnlockTypePanel::analyticsKeyWord)
      .Field("successAdditionAction", &UnlockTypePanel::successAdditionAction)
      .Field("unlockTypesRoot", &UnlockTypePanel::unlockTypesRoot)
      .Field("unlockTypeMaskRoot", &UnlockTypePanel::unlockTypeMaskRoot)
      .Field("coinPriceText", &UnlockTypePanel::coinPriceText)
      .Field("coinUnlockRoot", &UnlockTypePanel::coinUnlockRoot)
      .Field("coinUnlockMaskRoot", &UnlockTypePanel::coinUnlockMaskRoot)
      .Field("watchUnlockRoot", &UnlockTypePanel::watchUnlockRoot)
      .Field("watchUnlockMaskRoot", &UnlockTypePanel::watchUnlockMaskRoot)
      .Field("watchAdAvailableText", &UnlockTypePanel::watchAdAvailableText)
      .Field("watchAdNoAvailableText", &UnlockTypePanel::watchAdNoAvailableText)
      .Field("goldPriceText", &UnlockTypePanel::goldPriceText)
      .Field("goldUnlockRoot", &UnlockTypePanel::goldUnlockRoot)
      .Field("goldUnlockMaskRoot", &UnlockTypePanel::goldUnlockMaskRoot)
      .Operation("UnLockByCashBuy", &UnlockTypePanel::UnLockByCashBuy)
      .Operation("UnLockByGoldBuy", &UnlockTypePanel::UnLockByGoldBuy)
      .Operation("UnLockByWatchAd", &UnlockTypePanel::UnLockByWatchAd)
      .Operation("OnRewardAdCompleted", &UnlockTypePanel::OnRewardAdCompleted)
      .Operation("GoShop", &UnlockTypePanel::GoShop)
      .Operation("UpdatePriceTexts", &UnlockTypePanel::UpdatePriceTexts)
      .Operation("SetAvailable", &UnlockTypePanel::SetAvailable);
}

void UnlockTypePanel::SetUnlockType(const RecordRef<UnLockItemData>& item, Callback unlockSuccessCallback,
                                    bool availableFlag, Callback callbackAfterFirstpurchase) {
  // The item has to be in place before the last call, which derives the way key from it.
  if (item) unLockItem = item;
  SetUnlockSuccessCallback(std::move(unlockSuccessCallback), std::move(callbackAfterFirstpurchase));
  SetUnlockType(availableFlag);
}

// With no item bound, or an item without a way record, the key stays empty and all three ways are
// offered.
void UnlockTypePanel::SetUnlockType(bool availableFlag) {
  std::string key;
  if (unLockItem && unLockItem->unlockType.get()) key = unLockItem->unlockType.get()->Key;
  SetUnlockType(key, availableFlag);
}

// A way on offer shows its live root or its mask, never both, and a way not on offer hides both.
// For the key "CoinWatchAd" with availableFlag true, the live coin and video roots show; with
// false their masks show instead. Gold stays hidden in both cases.
void UnlockTypePanel::SetUnlockType(std::string_view unlockType, bool availableFlag) {
  ToggleOjectActive(unlockTypesRoot, availableFlag);
  ToggleOjectActive(unlockTypeMaskRoot, !availableFlag);
  // The rows refer to the panel's own fields instead of copying them, so the table is good only
  // within this call.
  struct Way {
    UnlockTypeDataKeys way;
    engine::Ref<engine::SceneObject>& live;
    engine::Ref<engine::SceneObject>& mask;
  };
  const Way ways[] = {{UnlockTypeDataKeys::Coin, coinUnlockRoot, coinUnlockMaskRoot},
                      {UnlockTypeDataKeys::WatchAd, watchUnlockRoot, watchUnlockMaskRoot},
                      {UnlockTypeDataKeys::Gold, goldUnlockRoot, goldUnlockMaskRoot}};
  for (const Way& way : ways) {
    const bool offered = UnlockTypeAvailable(unlockType, way.way);
    // Prices are read from the bound item, even when the way key was passed in explicitly. The
    // video way has no price to refresh.
    if (offered && way.way == UnlockTypeDataKeys::Coin) UpdateCoinPriceText();
    if (offered && way.way == UnlockTypeDataKeys::Gold) UpdateGoldPriceText();
    ToggleOjectActive(way.live, offered && availableFlag);
    ToggleOjectActive(way.mask, offered && !availableFlag);
  }
}

void UnlockTypePanel::SetUnlockSuccessCallback(Callback unlockSuccessCallback, Callback callbackAfterFirstpurchase) {
  successCallback = std::move(unlockSuccessCallback);
  // The flag is taken before the move on the next line, after which the parameter's content is
  // unspecified.
  checkCallbackAfterFirstPurchase = callbackAfterFirstpurchase != nullptr;
  successCallbackAfterFirstpurchase = std::move(callbackAfterFirstpurchase);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
  analyticsKeyWord = keyword;
  if (keyword.empty()) {
    SetUnlockAnalyticsAction(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return;
  }
  // The hooks read the keyword when they run, so a later keyword needs no new hooks.
  // The events read "Unlock", the keyword, an empty word, the way word and "Clicked" or "Success".
  auto hook = [self = engine::Ref<UnlockTypePanel>(this)](std::string_view way, bool success) {
    // `way` is captured as a view, not a copy. The text passed to `hook` must outlive the stored
    // hooks, as the literals behind the constants above do.
    return [self, way, success] {
      // The panel is looked up again at each run, and a hook that finds it gone logs nothing.
      UnlockTypePanel* panel = self.Get();
      if (!panel) return;
      if (success) {
        AnalyticsEvent::LogUnlockItemSuccessEvent(panel->analyticsKeyWord, "", way);
      } else {
        AnalyticsEvent::LogUnlockItemClickEvent(panel->analyticsKeyWord, "", way);
      }
    };
  };
  // The order is click, then success, for coins, video and gold. All six parameters share one
  // type, so a swapped pair would still compile and would log the wrong event.
  SetUnlockAnalyticsAction(hook(kByCoins, false), hook(kByCoins, true), hook(kByWatchAd, false), hook(kByWatchAd, true),
                           hook(kByGold, false), hook(kByGold, true));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(Callback coinClick, Callback coinSuccess, Callback watchClick,
                                               Callback watchSuccess, Callback goldClick, Callback goldSuccess) {
  coinClickAnalyticsAction = std::move(coinClick);
  coinSuccessAnalyticsAction = std::move(coinSuccess);
  watchAdClickAnalyticsAction = std::move(watchClick);
  watchAdSuccessAnalyticsAction = std::move(watchSuccess);
  goldClickAnalyticsAction = std::move(goldClick);
  goldSuccessAnalyticsAction = std::move(goldSuccess);
}

void UnlockTypePanel::UpdatePriceTexts() {
  UpdateCoinPriceText();
  UpdateGoldPriceText();
}

// Without a text or a bound item, the label keeps what it last showed.
void UnlockTypePanel::UpdateCoinPriceText() {
  if (engine::Text* text = coinPriceText.Get(); text && unLockItem) text->text = std::to_string(unLockItem->coin.get());
}

void UnlockTypePanel::UpdateGoldPriceText() {
  if (engine::Text* text = goldPriceText.Get(); text && unLockItem) text->text = std::to_string(unLockItem->gold.get());
}

void UnlockTypePanel::OnFrame() {
  SDKManager* sdk = SDKManager::Instance();
  const bool ready = sdk && sdk->IsRewardAdReady();
  // Objects are toggled only when readiness changes. The second test forces the first showing,
  // when "not ready" equals the field's initial false and would pass for no change.
  if (ready != watchAdReady || !watchAdStateShown) {
    watchAdReady = ready;
    ShowWatchAdState();
  }
}

void UnlockTypePanel::ShowWatchAdState() {
  SDKManager* sdk = SDKManager::Instance();
  // Readiness is read again because OnCreate calls this directly, before a frame has set it. No
  // SDK manager counts as no video.
  watchAdReady = sdk && sdk->IsRewardAdReady();
  ToggleOjectActive(watchAdAvailableText, watchAdReady);
  ToggleOjectActive(watchAdNoAvailableText, !watchAdReady);
  watchAdStateShown = true;
}

// An exception from a click hook is logged and dropped, so failed analytics cannot stop the
// purchase that follows. Only types derived from std::exception are caught.
void UnlockTypePanel::RunClickHook(const Callback& hook) {
  if (!hook) return;
  try {
    hook();
  } catch (const std::exception& error) {
    engine::LogError("Invoke Click Action Error:{}", error.what());
  }
}

void UnlockTypePanel::UnLockByCashOrGold(bool isGoldMoney) {
  // The click is reported before the money check, so an attempt the player cannot afford counts as
  // a click but not as a success.
  RunClickHook(isGoldMoney ? goldClickAnalyticsAction : coinClickAnalyticsAction);
  if (Main::CheckEnoughtMoney(unLockItem, isGoldMoney)) {
    // Payment comes first; the success hook and the unlock run only once it has returned.
    Main::PayMoeny(unLockItem, true, isGoldMoney);
    InvokeAction(isGoldMoney ? goldSuccessAnalyticsAction : coinSuccessAnalyticsAction);
    UnlockSuccess();
    return;
  }
  if (isGoldMoney) {
    ShowNoEnoughGold();
    return;
  }
  // Being short of coins leads to a question whose yes answer runs GoShop by name, while being
  // short of gold, handled above, only shows a message.
  InfoWindowsCtrl::AddInfo(&sceneObject(), InfoWindowsCtrl::notenoughMoney, "GoShop", false, "", false, 0);
}

void UnlockTypePanel::ShowNoEnoughGold() { InfoWindowsCtrl::AddInfo(&sceneObject(), "Not enough gold!", "", true); }

void UnlockTypePanel::GoShop() {
  if (WidgetManager* manager = WidgetManager::Instance()) {
    manager->Push(WidgetName::CompositeShops, WidgetName::ShopPanle, true, true, false, false, true);
  }
}

void UnlockTypePanel::UnLockByWatchAd() {
  RunClickHook(watchAdClickAnalyticsAction);
  if (SDKManager* sdk = SDKManager::Instance(); sdk && sdk->IsRewardAdReady()) {
    // Nothing is unlocked at this point. The panel hands itself over, and the unlock follows from
    // OnRewardAdCompleted.
    sdk->WatchRewardAd(this);
    return;
  }
  InfoWindowsCtrl::AddInfo(&sceneObject(), InfoWindowsCtrl::notAdCheckinternet, "", true);
}

void UnlockTypePanel::OnRewardAdCompleted() {
  InvokeAction(watchAdSuccessAnalyticsAction);
  UnlockSuccess();
}

// Shared end of the three ways. The stock is taken before the owner's callback, so the callback
// sees the item after the sale. The scene's listeners come next and the first-purchase callback
// last.
void UnlockTypePanel::UnlockSuccess() {
  if (!DataExtensions::IsNullOrEmpty(unLockItem)) Main::SellUnlockItems(unLockItem);
  if (successCallback) {
    // A copy: the callback may bind this widget anew.
    Callback callback = successCallback;
    callback();
  } else {
    // A missing callback is only logged; the steps below still run.
    engine::LogError("Success Callback is null");
  }
  // A listener that throws is logged here, so the first-purchase callback still gets its turn.
  try {
    successAdditionAction.Invoke();
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
  if (checkCallbackAfterFirstPurchase && successCallbackAfterFirstpurchase) {
    Callback callback = successCallbackAfterFirstpurchase;
    callback();
  }
}

// This is a substring test, so one key can name several ways: "CoinWatchAd" contains "Coin" and
// "WatchAd" but not "Gold". A new way whose name contains another's would match that one's test
// too.
bool UnlockTypePanel::UnlockTypeAvailable(std::string_view unlockType, UnlockTypeDataKeys targetType) {
  return unlockType.empty() || unlockType.find(WayName(targetType)) != std::string_view::npos;
}

bool UnlockTypePanel::UnlockTypeAvailable(const RecordRef<UnlockTypeData>& unlockType, UnlockTypeDataKeys targetType) {
  return UnlockTypeAvailable(KeyOf(unlockType), targetType);
}

// The whole key has to equal the name: "Coin" passes for Coin, "CoinWatchAd" does not. Unlike in
// UnlockTypeAvailable, an empty key does not stand for all ways.
bool UnlockTypePanel::OnlyUnlockTypeAvailable(std::string_view unlockType, UnlockTypeDataKeys targetType) {
  return unlockType == WayName(targetType);
}

bool UnlockTypePanel::OnlyUnlockTypeAvailable(const RecordRef<UnlockTypeData>& unlockType,
                                              UnlockTypeDataKeys targetType) {
  return unlockType && OnlyUnlockTypeAvailable(unlockType->Key, targetType);
}

void UnlockTypePanel::ToggleButtonInteractable(engine::Button* button, bool flag) {
  // The field is written only on a difference, and a null button is skipped, so lists may hold
  // empty references.
  if (button && button->interactable != flag) button->interactable = flag;
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool flag) {
  for (const auto& button : buttons) ToggleButtonInteractable(button.Get(), flag);
}

std::string UnlockTypePanel::GetActionInfo(const Callback& action) {
  if (!action) return " null Action";
  // The type name comes from std::type_info, so its spelling differs between compilers; use it for
  // display, not for comparison.
  return std::string(" -> null target --> ") + action.target_type().name() + " -- ";
}

engine::SpritePath UnlockTypePanel::GetIcon(std::string_view iconPath) {
  engine::SpritePath sprite;
  if (iconPath.empty()) return sprite;
  // Resource paths name a folder and a picture: "Icon/car1" is textures/icons/car1 as PNG or SVG.
  std::string path(iconPath);
  // Only the first slash splits the path. "Icon/car1" gives the folder "Icon", lowercased and then
  // mapped to "icons", and the name "car1"; a bare "car1" gives the same result. The name keeps
  // its case, which matters on case-sensitive file systems.
  const size_t slash = path.find('/');
  std::string folder = slash == std::string::npos ? "icons" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (folder == "icon") folder = "icons";
  engine::World* world = engine::World::CurrentOrNull();
  // PNG is tried first and wins when both files exist.
  for (const char* ending : {".png", ".svg"}) {
    const std::string candidate = "textures/" + folder + "/" + name + ending;
    // Without a world there is no content folder to check, so the PNG path is returned untested.
    if (!world || std::filesystem::exists(world->contentDir() / candidate)) {
      sprite.path = candidate;
      return sprite;
    }
  }
  // Neither file exists, so the path stays empty and callers can test for that.
  return sprite;
}

}  // namespace game
