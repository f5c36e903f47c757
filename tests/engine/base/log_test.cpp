/*
 * Sends log lines through a sink, a scoped capture and a file at once, then compares what each
 * received. Sink and file are global to the process, so the test removes both when it is done with
 * them.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

TEST(Log, SinksAndFileReceiveLines) {
  // The process id keeps test processes that run at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("log_test_" + std::to_string(getpid()) + ".log");
  ASSERT_TRUE(LogToFile(file));
  std::vector<std::string> seen;
  // The sink gets level and message apart; the file holds them joined, as in "warning: 2 of
  // three".
  const int id = AddLogSink([&](LogLevel level, std::string_view line) {
    seen.push_back(std::string(LogLevelName(level)) + " " + std::string(line));
  });
  {
    LogCapture capture;
    LogWarning("{} of {}", 2, "three");
    LogError("plain");
    EXPECT_EQ(capture.Count("of three", LogLevel::Warning), 1);
    EXPECT_EQ(capture.Count("", LogLevel::Error), 1);
  }
  // The sink goes before the next line is logged, so "after" must reach the file but not seen.
  RemoveLogSink(id);
  LogInfo("after");
  LogToFile({});
  EXPECT_EQ(seen, (std::vector<std::string>{"warning 2 of three", "error plain"}));
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("warning: 2 of three"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("after"), std::string::npos);
  // A folder that cannot exist, because a file stands in its place.
  EXPECT_FALSE(LogToFile(file / "inner.log"));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
