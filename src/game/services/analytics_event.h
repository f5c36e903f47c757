// Counted analytics events: how often the player saw or tapped a screen, kept across restarts.
#pragma once

#include <string_view>

namespace game {

class AnalyticsEvent {
 public:
  /// Raises the integer preference named `eventName` by one and sends one event: the name with the new count in
  /// place of "{0}", or the name, a blank and the count. An empty name does nothing.
  static void LogEventCount(std::string_view eventName);
};

}  // namespace game
