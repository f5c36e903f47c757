/*
 * Follows analytics events from the static logging calls to the provider, which a recorder
 * replaces here. Names are cleaned up on the way, and events logged early wait in a queue until
 * the world has run for a little over ten seconds. The recorder has to be in place before the
 * first event, since logging brings the singleton that starts the service into being.
 */
#include "game/services/analytics_event.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/analytics/analytics_provider.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/test_world.h"
#include "game/services/analytics/analytics_sington.h"

namespace game {
namespace {

// Keeps what reaches the service.
class Recorder : public engine::AnalyticsProvider {
 public:
  struct Event {
    std::string name, parameter;
    int64_t value;
  };
  explicit Recorder(std::vector<Event>& events) : events_(events) {}
  // The service asks this when it starts, and the answer leads to the Available status checked in
  // the last test.
  bool CheckDependencies() override { return true; }
  void SetCollectionEnabled(bool) override {}
  void SetUserProperty(std::string_view, std::string_view) override {}
  void SetUserId(std::string_view) override {}
  void SetSessionTimeout(double) override {}
  void LogEvent(std::string_view name, std::string_view parameter, int64_t value) override {
    // The views may not outlive the call, so their text is copied.
    events_.push_back({std::string(name), std::string(parameter), value});
  }

 private:
  std::vector<Event>& events_;
};

class AnalyticsEventTest : public ::testing::Test {
 protected:
  AnalyticsEventTest() { engine::Analytics::Of(world()).Use(std::make_unique<Recorder>(events)); }
  engine::World& world() { return test.world(); }
  // The clock and the frames are separate and have to advance together. The half added before the
  // cast rounds to the nearest count, so 8.4 s gives 504 frames even if the product falls just
  // below that.
  void Run(double seconds) {
    for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
      dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(1.0 / 60);
      world().Frame(1.0 / 60);
    }
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name);
    return names;
  }

  engine::LogCapture log;
  testing_support::TestWorld test;
  std::vector<Recorder::Event> events;
};

// Blanks at the ends are dropped and each inner one becomes an underscore, so two in a row stay
// two. A name that starts with a digit gets a prefix, and one made only of blanks is reported and
// not sent.
TEST_F(AnalyticsEventTest, NamesAreNormalisedAndHeldBackUntilJustAfterTheFirstTenSeconds) {
  Run(2.5);
  AnalyticsEvent::LogUnlockItemClickEvent(AnalyticsEvent::_vehicle, "car2", AnalyticsEvent::_byCoins);
  AnalyticsEvent::LogEventName("3 stars");
  AnalyticsEvent::LogEventName("  two  blanks ");
  AnalyticsEvent::LogEventName("   ");
  EXPECT_EQ(log.Count("Error Empty Event Name. ", engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count("change from 3_stars to Event_3_stars", engine::LogLevel::Error), 1);
  Run(8.4);  // 10.9 s
  EXPECT_TRUE(events.empty());
  // The queue empties between 10.9 and 11.1 s, in the order in which the events were logged.
  Run(0.2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Unlock_Vehicle_car2_ByCoins_Clicked", "Event_3_stars", "two__blanks"}));
  EXPECT_NE(world().Find("AnalyticsSington"), nullptr);

  AnalyticsEvent::LogEventHit("Level Time", "seconds", 95);  // from 10 s on, at once
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[3].parameter, "seconds");
  EXPECT_EQ(events[3].value, 95);
}

// The running value takes the place of {0}, or is added at the end when the name has none. The
// first ten seconds are passed beforehand so that events arrive at once.
TEST_F(AnalyticsEventTest, CountersEndTheNameWithTheirRunningValue) {
  Run(10);
  AnalyticsEvent::LogEventCount("rating display times {0}");
  AnalyticsEvent::LogEventCount("rating display times {0}");
  AnalyticsEvent::LogEventCount("rating display times {0}");
  AnalyticsEvent::LogEventCount("open menu");
  AnalyticsEvent::LogEventCount("", "interstitial popup times {0}");
  AnalyticsEvent::LogEventCount("GamePause", "interstitial popup times {0}");
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"rating_display_times_1", "rating_display_times_2", "rating_display_times_3",
                                      "open_menu_1", "GamePause_interstitial_popup_times_1"}));
  // The count is stored under the text as the caller wrote it, not under the cleaned name, so
  // changing that text starts a new count.
  EXPECT_EQ(test.preferences().GetInt("rating display times {0}", 0), 3);
}

TEST_F(AnalyticsEventTest, TheSingletonStartsTheServiceOnce) {
  AnalyticsSington& first = AnalyticsSington::Sington();
  // The start takes effect over the following frames, so a few have to run before the status is
  // read.
  Run(0.1);
  EXPECT_TRUE(first.analyticsInitialized);
  EXPECT_EQ(first.dependencyStatus, AnalyticsDependencyStatus::Available);
  EXPECT_EQ(&AnalyticsSington::Sington(), &first);
}

}  // namespace
}  // namespace game
