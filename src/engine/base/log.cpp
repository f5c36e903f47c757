/*
 * Sends each log line to stderr, to an optional file and to registered callbacks. One shared
 * LogState holds the outputs, and its mutex guards them across threads. Log writes through spdlog
 * under that lock, then calls the callbacks after releasing it. Switching stderr or the file
 * changes the state first and then calls Rebuild to give the logger its new outputs.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

using Sink = std::function<void(LogLevel, std::string_view)>;

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> logger;
  spdlog::sink_ptr stderrSink;
  std::shared_ptr<spdlog::sinks::basic_file_sink_mt> fileSink;
  bool stderrEnabled = true;
  // Ordered by id, so callbacks run in the order they were added. Shared ownership keeps a
  // callback alive while Log is still using its copy of the list.
  std::map<int, std::shared_ptr<const Sink>> sinks;
  int nextId = 1;

  LogState() {
    stderrSink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    logger = std::make_shared<spdlog::logger>("haulyard", stderrSink);
    logger->set_pattern("%H:%M:%S.%e %^%l%$: %v");
    logger->set_level(spdlog::level::info);
    // Info is the lowest level ToSpdlog gives, so each line is flushed as it is written.
    logger->flush_on(spdlog::level::info);
  }

  // Called with the mutex held.
  void Rebuild() {
    std::vector<spdlog::sink_ptr> outputs;
    if (stderrEnabled) {
      outputs.push_back(stderrSink);
    }
    if (fileSink) {
      outputs.push_back(fileSink);
    }
    // With stderr off and no file the list is empty, and lines reach only the callbacks.
    logger->sinks() = outputs;
  }
};

// Never destroyed, so lines logged from static destructors still have somewhere to go.
LogState& State() {
  static LogState* state = new LogState();  // NOLINT(cppcoreguidelines-owning-memory)
  return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  LogState& state = State();
  std::vector<std::shared_ptr<const Sink>> sinks;
  {
    std::lock_guard lock(state.mutex);
    // The line is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    state.logger->log(ToSpdlog(level), "{}", line);
    sinks.reserve(state.sinks.size());
    for (const auto& entry : state.sinks) {
      sinks.push_back(entry.second);
    }
  }
  // The mutex is not recursive; calling without it lets a callback log, or add and remove sinks,
  // without deadlock.
  for (const auto& sink : sinks) {
    (*sink)(level, line);
  }
}

int AddLogSink(std::function<void(LogLevel, std::string_view)> sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const int id = state.nextId++;
  state.sinks.emplace(id, std::make_shared<const Sink>(std::move(sink)));
  return id;
}

void RemoveLogSink(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.erase(id);
}

bool LogToFile(const std::filesystem::path& file) {
  LogState& state = State();
  std::string problem;
  {
    std::lock_guard lock(state.mutex);
    // The old file is let go before the new one opens. An empty path just ends file logging, and
    // after a failed open there is no file output.
    state.fileSink.reset();
    if (!file.empty()) {
      try {
        state.fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), /*truncate=*/true);
        state.fileSink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
      } catch (const spdlog::spdlog_ex& e) {
        problem = e.what();
      }
    }
    state.Rebuild();
  }
  // Reported only after the lock is released, since Log takes the same mutex.
  if (!problem.empty()) {
    LogError("Cannot write the log file {}: {}", file.string(), problem);
    return false;
  }
  return true;
}

void LogToStderr(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrEnabled = enabled;
  state.Rebuild();
}

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

LogCapture::LogCapture() {
  id_ = AddLogSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

// The callback holds `this`, so it is unregistered before the members go.
LogCapture::~LogCapture() { RemoveLogSink(id_); }

// `level` is a minimum, and a line counts once however often it contains `part`.
int LogCapture::Count(std::string_view part, LogLevel level) const {
  int count = 0;
  for (const Line& line : lines_) {
    if (line.level >= level && line.text.find(part) != std::string::npos) {
      ++count;
    }
  }
  return count;
}

}  // namespace engine
