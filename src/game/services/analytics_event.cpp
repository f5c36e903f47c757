#include "game/services/analytics_event.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace game {

void AnalyticsEvent::LogEventCount(std::string_view eventName) {
  if (eventName.empty()) return;
  engine::Preferences& preferences = engine::World::Current().preferences();
  const int count = preferences.GetInt(eventName, 0) + 1;
  preferences.SetInt(eventName, count);
  std::string event(eventName);
  if (event.find("{0}") != std::string::npos) {
    for (auto at = event.find("{0}"); at != std::string::npos; at = event.find("{0}", at)) {
      event.replace(at, 3, std::to_string(count));
    }
  } else {
    event += " " + std::to_string(count);
  }
  // TODO: hand the event to the analytics service once the game has one; until then the log keeps it.
  engine::LogInfo("analytics event: {}", event);
}

}  // namespace game
