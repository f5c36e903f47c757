/*
 * Keeps a set of application ids for each world, filled from a text file. SetFile stores the path
 * and loads it through Reload, which rebuilds the whole set, and IsInstalled looks only at that
 * set, never at the file.
 */
#include "engine/device/installed_applications.h"

#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

InstalledApplications& InstalledApplications::Of(World& world) {
  // One list a world, found by the world's address and forgotten when the world ends.
  static std::vector<std::pair<const World*, std::unique_ptr<InstalledApplications>>> lists;
  for (auto& [owner, list] : lists) {
    if (owner == &world) return *list;
  }
  lists.emplace_back(&world, std::make_unique<InstalledApplications>());
  const World* owner = &world;
  world.OnReset([owner] { std::erase_if(lists, [owner](const auto& entry) { return entry.first == owner; }); });
  return *lists.back().second;
}

void InstalledApplications::SetFile(std::filesystem::path file) {
  file_ = std::move(file);
  Reload();
}

void InstalledApplications::Reload() {
  // Cleared before the path is checked, so that an empty path or an unreadable file leaves no old
  // ids behind.
  ids_.clear();
  if (file_.empty()) return;
  std::ifstream in(file_);
  std::string line;
  while (std::getline(in, line)) {
    // Blanks at both ends go, as does the "\r" of Windows line ends, which would otherwise spoil
    // the exact match in IsInstalled.
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    size_t last = line.find_last_not_of(" \t\r");
    ids_.insert(line.substr(first, last - first + 1));
  }
}

bool InstalledApplications::IsInstalled(std::string_view applicationId) const { return ids_.contains(applicationId); }

}  // namespace engine
