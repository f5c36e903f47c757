// The engine's one log. Lines go to standard error (on by default), to a file when one is set, and to every sink.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line. Safe from any thread; sinks are called on the writing thread, outside any lock of the log.
void Log(LogLevel level, std::string_view line);

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Adds a receiver of every later line; gives its id for RemoveLogSink.
int AddLogSink(std::function<void(LogLevel, std::string_view)> sink);
void RemoveLogSink(int id);

/// Writes later lines to `file` too, replacing its contents and any file set before; an empty path stops file
/// output. False (and an error line) when the file cannot be opened.
bool LogToFile(const std::filesystem::path& file);
void LogToStderr(bool enabled);

/// "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

/// Collects lines while it lives; for tests that assert on what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  /// How many lines at `level` or above hold `part`.
  int Count(std::string_view part, LogLevel level = LogLevel::Info) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<Line> lines_;
};

}  // namespace engine
