// The promotion client's log. Every line carries the same prefix and the real time since start-up; the chatty
// lines (Log) appear only while the debug switch is on, the rest always.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace game {

class PromotDebug {
 public:
  /// Failure texts of the client.
  static constexpr std::string_view WaitForLastOneRequest = "Wait For Last One Request";
  static constexpr std::string_view HasDisablePromot = "Has Disable Promot";
  static constexpr std::string_view HasReachTheEnd = "Has Reach The End";
  /// {0} the message, {1} the real seconds since start-up.
  static constexpr std::string_view additionInfoFormat = "PromotSystem:\t{0} -> Time:{1}";

  static bool showDebugLog() { return showDebugLog_; }
  static void SetDebug(bool debugFlag);

  /// Information, only while the switch is on. A context object is named after the line, to trace it.
  static void Log(std::string_view message, const engine::Object* context = nullptr);
  /// Information, always.
  static void PrintMessage(std::string_view message, const engine::Object* context = nullptr);
  static void LogWarning(std::string_view message, const engine::Object* context = nullptr);
  static void LogError(std::string_view message, const engine::Object* context = nullptr);
  /// A warning, always, preceded by " <- todo test log -> ".
  static void LogToDoTestInfo(std::string_view message, const engine::Object* context = nullptr);
  /// The message in the line format, not written. Braces in the message stay as they are.
  static std::string AppendInfo(std::string_view message);

 private:
  static inline bool showDebugLog_ = false;
};

}  // namespace game
