#pragma once
// The analytics service as the game sees it: events by name, alone or with one named integer parameter, and user
// properties. The local provider keeps them in a file of the profile; nothing leaves the machine.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class World;

class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;

  /// True when the service can collect (the local one always can).
  virtual bool CheckDependencies() = 0;
  virtual void SetCollectionEnabled(bool on) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetSessionTimeout(double seconds) = 0;
  /// An event alone (an empty `parameter`) or with one parameter.
  virtual void LogEvent(std::string_view name, std::string_view parameter = {}, int64_t value = 0) = 0;
};

/// Appends one JSON line {"name", "parameter", "value"} an event to a file. When the file would pass its size limit
/// it is moved aside to "<name>.1" (replacing an older one) and a new file begins, so at most twice the limit is kept.
/// With an empty file name events are dropped.
class LocalAnalyticsProvider : public AnalyticsProvider {
 public:
  static constexpr int64_t kDefaultLimitBytes = 1 << 20;

  explicit LocalAnalyticsProvider(std::filesystem::path file, int64_t limitBytes = kDefaultLimitBytes);

  bool CheckDependencies() override { return true; }
  void SetCollectionEnabled(bool on) override { enabled_ = on; }
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetUserId(std::string_view id) override;
  void SetSessionTimeout(double seconds) override { sessionTimeout_ = seconds; }
  void LogEvent(std::string_view name, std::string_view parameter = {}, int64_t value = 0) override;

  const std::filesystem::path& file() const { return file_; }
  bool collectionEnabled() const { return enabled_; }
  const std::string& userId() const { return userId_; }

 private:
  std::filesystem::path file_;
  int64_t limit_;
  bool enabled_ = true;
  double sessionTimeout_ = 1800;
  std::string userId_;
};

/// The analytics of a world: the local provider writing analytics.jsonl in the profile folder, made on first use,
/// unless another was handed in. It ends with the world.
class Analytics {
 public:
  static Analytics& Of(World& world);

  AnalyticsProvider& provider();
  void Use(std::unique_ptr<AnalyticsProvider> provider);

 private:
  World* world_ = nullptr;
  std::unique_ptr<AnalyticsProvider> provider_;
  friend class AnalyticsAccess;
};

}  // namespace engine
