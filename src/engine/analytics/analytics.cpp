/*
 * Keeps a world's analytics on disk as one JSON object a line. Analytics::Of finds or makes the
 * world's entry, and provider() makes the local writer on first use unless Use has set another.
 * LogEvent appends one line a call, moving the file aside first when the line would take it past
 * its limit.
 */
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/analytics/analytics_provider.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

LocalAnalyticsProvider::LocalAnalyticsProvider(std::filesystem::path file, int64_t limitBytes)
    : file_(std::move(file)), limit_(limitBytes) {}

void LocalAnalyticsProvider::SetUserProperty(std::string_view name, std::string_view value) {
  LogInfo("analytics user property {} = {}", name, value);
}

void LocalAnalyticsProvider::SetUserId(std::string_view id) { userId_ = id; }

void LocalAnalyticsProvider::LogEvent(std::string_view name, std::string_view parameter, int64_t value) {
  if (!enabled_ || file_.empty()) return;
  Json line = Json::MakeObject();
  line["name"] = Json(std::string(name));
  line["parameter"] = Json(std::string(parameter));
  line["value"] = Json(value);
  const std::string text = line.Dump() + "\n";

  std::error_code ec;
  // With a limit of 1000 bytes, a file of 980 and a line of 30, the sum of 1010 moves the file
  // aside and the line starts a new one. A file that does not exist yet sets ec, which skips the
  // check.
  const auto size = std::filesystem::file_size(file_, ec);
  if (!ec && static_cast<int64_t>(size + text.size()) > limit_) {
    // The older half goes aside, replacing the one before it: the file never grows past its limit.
    std::filesystem::path aside = file_;
    aside += ".1";
    std::filesystem::rename(file_, aside, ec);
    // A file that cannot be moved is deleted instead, along with the events in it.
    if (ec) std::filesystem::remove(file_, ec);
  }
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (!out || !(out << text)) LogWarning("cannot write {}", file_.string());
}

Analytics& Analytics::Of(World& world) {
  // One a world, found by the world's address and forgotten when the world ends.
  static std::vector<std::pair<const World*, std::unique_ptr<Analytics>>> all;
  for (auto& [owner, analytics] : all) {
    if (owner == &world) return *analytics;
  }
  auto analytics = std::make_unique<Analytics>();
  analytics->world_ = &world;
  all.emplace_back(&world, std::move(analytics));
  const World* owner = &world;
  world.OnReset([owner] { std::erase_if(all, [owner](const auto& entry) { return entry.first == owner; }); });
  return *all.back().second;
}

AnalyticsProvider& Analytics::provider() {
  if (!provider_) {
    // A world with no profile folder (a test's) keeps no file.
    const auto& folder = world_->profileDir();
    // An empty path makes LogEvent return before it writes anything.
    provider_ = std::make_unique<LocalAnalyticsProvider>(folder.empty() ? folder : folder / "analytics.jsonl");
  }
  return *provider_;
}

void Analytics::Use(std::unique_ptr<AnalyticsProvider> provider) { provider_ = std::move(provider); }

}  // namespace engine
