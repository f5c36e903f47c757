// Analytics events: names built from a fixed vocabulary and the callers' keywords, normalised, held back during the
// first seconds after start-up, and counters kept across restarts whose running value ends the name. As a component
// it is the base of screens that log events themselves, giving them a keyword and an on/off switch.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class AnalyticsEvent : public engine::Component {
 public:
  static void Describe(engine::Type<AnalyticsEvent>& type);

  std::string analyticsKeyWord;
  bool sendAnalyticsEvnet = true;  ///< Subclasses log only while set.

  static constexpr std::string_view eventStartHeader = "Event_";
  static constexpr std::string_view eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  /// Events are held back until this much real time has passed since start-up.
  static constexpr double kEarliestSendSeconds = 10;

  static constexpr std::string_view _unlock = "Unlock";
  static constexpr std::string_view _upgrade = "Upgrade";
  static constexpr std::string_view _vehicle = "Vehicle";
  static constexpr std::string_view _map = "Map";
  static constexpr std::string_view _paint = "Paint";
  static constexpr std::string_view _wheel = "Wheel";
  static constexpr std::string_view _gameMode = "GameMode";
  static constexpr std::string_view _unlockVehicle = "UnlockVehicle";
  static constexpr std::string_view _unlockScene = "UnlockMap";
  static constexpr std::string_view _unlockPaint = "UnlockPaint";
  static constexpr std::string_view _unlockWheel = "UnlockWheel";
  static constexpr std::string_view _unlockGameMode = "UnlockGameMode";
  static constexpr std::string_view _upgradeVehicle = "UpgradeVehicle";
  static constexpr std::string_view _freeCoin = "Free Coins";
  static constexpr std::string_view _addOil = "Add Oil";
  static constexpr std::string_view _flyGift = "Fly Gift";
  static constexpr std::string_view _clicked = "Clicked";
  static constexpr std::string_view _success = "Success";
  static constexpr std::string_view _coins = "Coins";
  static constexpr std::string_view _watchAd = "Watch Ad";
  static constexpr std::string_view _gold = "Gold";
  static constexpr std::string_view _by = "By";
  static constexpr std::string_view _byCoins = "ByCoins";
  static constexpr std::string_view _byWatchAd = "ByWatch Ad";
  static constexpr std::string_view _byGold = "ByGold";
  static constexpr std::string_view _show = "Show";
  static constexpr std::string_view _showMenu = "Show Menu";
  static constexpr std::string_view _showButton = "Show Button";
  static constexpr std::string_view _inGamePlay = "InGamePlay";
  static constexpr std::string_view _houseAdBaner = "HouseAdBanner";
  static constexpr std::string_view _houseAdNewsPanel = "HouseAdNewsPanel";
  static constexpr std::string_view _houseAdInterstitial = "HouseAdInterstitial";

  /// The non-empty words joined by blanks.
  static std::string InfoBuilder(const std::vector<std::string_view>& words);
  static void LogEventName(const std::vector<std::string_view>& words);
  static void LogEventName(std::string_view eventCategory);
  /// Normalises the name (blanks become "_", a leading non-letter gets "Event_") and sends it, or schedules it for
  /// just after the first 10 s of real time. An empty name is dropped with an error line.
  static void LogEventHit(std::string_view eventName, std::string_view parameterName = {}, int64_t parameterValue = 0);
  /// Hands the event to the analytics service at once; its failures are logged, never passed on.
  static void LogToAnalytics(std::string_view eventName, std::string_view parameterName, int64_t parameterValue);

  static void LogItemShowEvent(std::string_view itemType);
  static void LogItemShowEvent(std::string_view itemType, std::string_view keyword);
  static void LogItemShowMenuEvent(std::string_view itemType);
  static void LogItemShowMenuEvent(std::string_view itemType, std::string_view keyword);
  static void LogItemClickEvent(std::string_view itemType);
  static void LogItemClickEvent(std::string_view itemType, std::string_view keyword);
  static void LogItemClickEvent(std::string_view itemType, std::string_view keyword, std::string_view buttonType);
  static void LogItemSuccessEvent(std::string_view itemType);
  static void LogItemSuccessEvent(std::string_view itemType, std::string_view keyword);
  static void LogItemSuccessEvent(std::string_view itemType, std::string_view keyword, std::string_view buttonType);
  static void LogUnlockItemShowMenuEvent(std::string_view itemType);
  static void LogUnlockItemShowMenuEvent(std::string_view itemType, std::string_view keyword);
  static void LogUnlockItemClickEvent(std::string_view itemType, std::string_view unlockType);
  static void LogUnlockItemClickEvent(std::string_view itemType, std::string_view keyword, std::string_view unlockType);
  static void LogUnlockItemSuccessEvent(std::string_view itemType, std::string_view unlockType);
  static void LogUnlockItemSuccessEvent(std::string_view itemType, std::string_view keyword,
                                        std::string_view unlockType);
  static void LogUnlockGameModeClick(std::string_view keyword, std::string_view unlockType);
  static void LogUnlockGameModeSuccess(std::string_view keyword, std::string_view unlockType);
  static void LogUnlockGameModeShowMenu(std::string_view keyword, std::string_view unlockType);

  /// Raises the integer preference named `eventName` by one and sends one event: the name with the new count in
  /// place of "{0}", or the name, a blank and the count. An empty name does nothing.
  static void LogEventCount(std::string_view eventName);
  /// Counts itemKey + "_" + eventType; nothing for an empty item key.
  static void LogEventCount(std::string_view itemKey, std::string_view eventType);
  /// Adds one to the integer under the key and gives the new value.
  static int AddAndGetCountValue(std::string_view countPrefsKey);
  static std::string GetFullAnalyticsKeyName(std::string_view menuAnalyticsName, std::string_view itemAnalyticsKey);

  /// LogEventName(eventCategory) while sendAnalyticsEvnet is set.
  void LogAnalyticsEvent(std::string_view eventCategory);
  static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& action);
  static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& action);
};

}  // namespace game
