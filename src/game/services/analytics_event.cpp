/*
 * Turns keywords into analytics event names and sends them to the engine's provider. The item and
 * unlock helpers only choose words and their order; InfoBuilder joins them and LogEventHit
 * normalises the result, then either sends it through LogToAnalytics or schedules that call when
 * the game has just started. LogEventCount first raises a stored counter and puts its value into
 * the name, then takes the same path. The static methods ignore the component's own switch, which
 * LogAnalyticsEvent and the CheckLogEvent overload for a component respect.
 */
#include "game/services/analytics_event.h"

#include <exception>
#include <string>

#include "engine/analytics/analytics_provider.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/services/analytics/analytics_sington.h"

namespace game {
namespace {

engine::Registration<AnalyticsEvent> registration("AnalyticsEvent");

// For log lines only; the start-up delay is worked out from the double-precision clock instead.
float Realtime() { return engine::World::Current().time().realtimeSinceStartup(); }

// Text made only of blanks gives an empty string, which LogEventHit then rejects.
std::string Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlank);
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

void AnalyticsEvent::Describe(engine::Type<AnalyticsEvent>& type) {
  type.Base<engine::Component>()
      .Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord)
      .Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet)
      .Operation("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent)
      .Operation<void(std::string_view)>("LogEventCount", &AnalyticsEvent::LogEventCount);
}

// The separator depends on a word's place, not on what follows: "Map", "", "Show" gives "Map
// Show", but "Map", "" gives "Map " with a blank at the end, which LogEventHit trims off.
std::string AnalyticsEvent::InfoBuilder(const std::vector<std::string_view>& words) {
  std::string info;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i].empty()) continue;
    info += words[i];
    if (i + 1 < words.size()) info += ' ';
  }
  return info;
}

void AnalyticsEvent::LogEventName(const std::vector<std::string_view>& words) { LogEventHit(InfoBuilder(words)); }

void AnalyticsEvent::LogEventName(std::string_view eventCategory) { LogEventHit(eventCategory); }

void AnalyticsEvent::LogEventHit(std::string_view eventName, std::string_view parameterName, int64_t parameterValue) {
  // Trimming comes before the replacement below, or blanks at the ends would turn into
  // underscores: " 2 Fast " becomes "2 Fast", then "2_Fast", and finally "Event_2_Fast".
  std::string name = Trim(eventName);
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  // Must stay ahead of the first-letter test, because front() on an empty string is undefined.
  if (name.empty()) {
    engine::LogError("Error Empty Event Name. {}", Realtime());
    return;
  }
  if (eventStartLetters.find(name.front()) == std::string_view::npos) {
    std::string repaired = std::string(eventStartHeader) + name;
    engine::LogError("Event Name Start with letter, change from {} to {} --> {}", name, repaired, Realtime());
    name = std::move(repaired);
  }
  engine::World& world = engine::World::Current();
  const double now = world.time().realtimeAsDouble();
  if (now < kEarliestSendSeconds) {
    // Called for its side effect: the singleton exists from now on, so its own start-up can run
    // during the wait.
    AnalyticsSington::Sington();
    // The service is not ready this early; the event leaves one second after the mark.
    const double delay = kEarliestSendSeconds - now + 1;
    engine::LogInfo(" delay {}s action bacause too early whill cause crash{}", delay, Realtime());
    // At 4 s the delay is 10 - 4 + 1 = 7, so the event leaves at about 11 s. The lambda owns
    // copies of both strings, since the caller's views may be gone by then, and it calls
    // LogToAnalytics directly, without a second look at the clock. Unscaled time keeps the wait in
    // step with the real-time clock used for the delay.
    world.tweens()
        .DelayedCall(static_cast<float>(delay), [name, parameter = std::string(parameterName),
                                                 parameterValue] { LogToAnalytics(name, parameter, parameterValue); })
        .SetUnscaled();
    return;
  }
  LogToAnalytics(name, parameterName, parameterValue);
}

void AnalyticsEvent::LogToAnalytics(std::string_view eventName, std::string_view parameterName,
                                    int64_t parameterValue) {
  AnalyticsSington::Sington();
  try {
    engine::AnalyticsProvider& provider = engine::Analytics::Of(engine::World::Current()).provider();
    // Without a parameter name the value is dropped.
    if (parameterName.empty()) {
      provider.LogEvent(eventName);
    } else {
      provider.LogEvent(eventName, parameterName, parameterValue);
    }
  } catch (const std::exception& error) {
    engine::LogError("analytics event {} failed: {}", eventName, error.what());
  }
}

void AnalyticsEvent::LogItemShowEvent(std::string_view itemType) { LogEventName({itemType, _show}); }
void AnalyticsEvent::LogItemShowEvent(std::string_view itemType, std::string_view keyword) {
  LogEventName({itemType, keyword, _show});
}
void AnalyticsEvent::LogItemShowMenuEvent(std::string_view itemType) { LogEventName({itemType, _showMenu}); }
void AnalyticsEvent::LogItemShowMenuEvent(std::string_view itemType, std::string_view keyword) {
  LogEventName({itemType, keyword, _showMenu});
}
void AnalyticsEvent::LogItemClickEvent(std::string_view itemType) { LogEventName({itemType, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(std::string_view itemType, std::string_view keyword) {
  LogEventName({itemType, keyword, _clicked});
}
void AnalyticsEvent::LogItemClickEvent(std::string_view itemType, std::string_view keyword,
                                       std::string_view buttonType) {
  LogEventName({itemType, keyword, buttonType, _clicked});
}
void AnalyticsEvent::LogItemSuccessEvent(std::string_view itemType) { LogEventName({itemType, _success}); }
void AnalyticsEvent::LogItemSuccessEvent(std::string_view itemType, std::string_view keyword) {
  LogEventName({itemType, keyword, _success});
}
void AnalyticsEvent::LogItemSuccessEvent(std::string_view itemType, std::string_view keyword,
                                         std::string_view buttonType) {
  LogEventName({itemType, keyword, buttonType, _success});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(std::string_view itemType) {
  LogEventName({_unlock, itemType, _showMenu});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(std::string_view itemType, std::string_view keyword) {
  LogEventName({_unlock, itemType, keyword, _showMenu});
}
void AnalyticsEvent::LogUnlockItemClickEvent(std::string_view itemType, std::string_view unlockType) {
  LogEventName({_unlock, itemType, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemClickEvent(std::string_view itemType, std::string_view keyword,
                                             std::string_view unlockType) {
  LogEventName({_unlock, itemType, keyword, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(std::string_view itemType, std::string_view unlockType) {
  LogEventName({_unlock, itemType, unlockType, _success});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(std::string_view itemType, std::string_view keyword,
                                               std::string_view unlockType) {
  LogEventName({_unlock, itemType, keyword, unlockType, _success});
}
void AnalyticsEvent::LogUnlockGameModeClick(std::string_view keyword, std::string_view unlockType) {
  LogEventName({_unlock, _gameMode, keyword, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockGameModeSuccess(std::string_view keyword, std::string_view unlockType) {
  LogEventName({_unlock, _gameMode, keyword, unlockType, _success});
}
void AnalyticsEvent::LogUnlockGameModeShowMenu(std::string_view keyword, std::string_view unlockType) {
  // The mode and keyword are joined without a blank, so "Race" and "Coins" end up as
  // "GameModeRace_Coins_Show_Menu". The joined text needs a named local because the word list
  // holds only views.
  const std::string modeAndKeyword = std::string(_gameMode) + std::string(keyword);
  LogEventName({modeAndKeyword, unlockType, _showMenu});
}

// The raw name, including any "{0}", is the preference key, so rewording an event starts its count
// again from 1. On the third call "Race {0} Won" is sent as "Race_3_Won" and "Race Won" as
// "Race_Won_3". The number is fixed at the call, even if sending is delayed.
void AnalyticsEvent::LogEventCount(std::string_view eventName) {
  if (eventName.empty()) return;
  const int count = AddAndGetCountValue(eventName);
  std::string event(eventName);
  if (event.find("{0}") != std::string::npos) {
    // The search resumes at the place just filled; the digits put there cannot form a new "{0}",
    // so the loop ends.
    for (auto at = event.find("{0}"); at != std::string::npos; at = event.find("{0}", at)) {
      event.replace(at, 3, std::to_string(count));
    }
  } else {
    event += " " + std::to_string(count);
  }
  LogEventName(event);
}

void AnalyticsEvent::LogEventCount(std::string_view itemKey, std::string_view eventType) {
  // Tested here because the joined key, such as "_Open", would not be empty and would pass the
  // check in the other overload.
  if (itemKey.empty()) return;
  LogEventCount(std::string(itemKey) + "_" + std::string(eventType));
}

int AnalyticsEvent::AddAndGetCountValue(std::string_view countPrefsKey) {
  engine::Preferences& preferences = engine::World::Current().preferences();
  // A key not stored yet reads as 0, so the first call returns 1.
  const int count = preferences.GetInt(countPrefsKey, 0) + 1;
  preferences.SetInt(countPrefsKey, count);
  return count;
}

// The blank is added even when one part is empty.
std::string AnalyticsEvent::GetFullAnalyticsKeyName(std::string_view menuAnalyticsName,
                                                    std::string_view itemAnalyticsKey) {
  return std::string(menuAnalyticsName) + " " + std::string(itemAnalyticsKey);
}

void AnalyticsEvent::LogAnalyticsEvent(std::string_view eventCategory) {
  if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

// The parameter hides the member of the same name; being static, this reads only what the caller
// passes. An empty action is skipped, as calling an empty std::function throws.
void AnalyticsEvent::CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& action) {
  if (sendAnalyticsEvnet && action) action();
}

// A pointer to a derived screen picks this overload rather than the bool one, and a null item logs
// nothing.
void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& action) {
  if (item != nullptr && action && item->sendAnalyticsEvnet) action();
}

}  // namespace game
