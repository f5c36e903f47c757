/*
 * Checks the provider that writes analytics events to a local file by logging events and reading
 * the file back as JSON. One test covers the form of the lines and the collection switch, the
 * other the size limit and the file moved aside.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../temp_folder.h"
#include "engine/analytics/analytics_provider.h"
#include "engine/base/json.h"

namespace engine {
namespace {

// A line that does not parse fails the test but is left out of the result, so the remaining lines
// are still checked. A file that cannot be opened gives an empty list.
std::vector<Json> Lines(const std::filesystem::path& file) {
  std::vector<Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::string error;
    auto parsed = Json::Parse(line, &error);
    EXPECT_TRUE(parsed) << error;
    if (parsed) lines.push_back(*parsed);
  }
  return lines;
}

TEST(LocalAnalytics, AppendsOneJsonLineAnEventAndNothingWhileCollectionIsOff) {
  TempFolder folder;
  LocalAnalyticsProvider provider(folder / "analytics.jsonl");
  provider.LogEvent("rating_display_times_3");
  // The value does not fit in 32 bits, so a narrowing on the way to the file would show.
  provider.LogEvent("Level_Complete", "seconds", 9000000000);
  provider.SetCollectionEnabled(false);
  provider.LogEvent("dropped");
  provider.SetCollectionEnabled(true);
  // Unescaped, the newline would split this event over two lines and upset the count below.
  provider.LogEvent("quote\"and\nnewline");

  const auto lines = Lines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Dump(), R"({"name":"rating_display_times_3","parameter":"","value":0})");
  EXPECT_EQ(lines[1].Dump(), R"({"name":"Level_Complete","parameter":"seconds","value":9000000000})");
  EXPECT_EQ(lines[2]["name"].AsString(), "quote\"and\nnewline");
}

TEST(LocalAnalytics, AFullFileIsMovedAsideSoAtMostTwiceTheLimitIsKept) {
  TempFolder folder;
  const auto file = folder / "analytics.jsonl";
  LocalAnalyticsProvider provider(file, 1000);
  // At roughly 45 bytes a line this writes about nine times the limit, so the file is moved aside
  // repeatedly.
  for (int i = 0; i < 200; ++i) provider.LogEvent("Event_" + std::to_string(i));
  EXPECT_LE(std::filesystem::file_size(file), 1000u);
  EXPECT_LE(std::filesystem::file_size(folder / "analytics.jsonl.1"), 1000u);
  const auto lines = Lines(file);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["name"].AsString(), "Event_199");
  // No event may be lost at the changeover. If the current file holds 10 lines, they are events
  // 190 to 199, and the older file must end with 189.
  EXPECT_EQ(Lines(folder / "analytics.jsonl.1").back()["name"].AsString(),
            "Event_" + std::to_string(199 - static_cast<int>(lines.size())));
}

}  // namespace
}  // namespace engine
