#pragma once
// Which other applications are installed on the device. On the desktop a text file stands in for the system's list:
// one application id a line, read when it is set and again each time the window regains focus, as a player may
// install something while away.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class World;

class InstalledApplications {
 public:
  /// The list of `world`, made on first use with no file (nothing installed); it ends with the world.
  static InstalledApplications& Of(World& world);

  /// Reads the list from `file` (empty for none). A missing file means nothing is installed.
  void SetFile(std::filesystem::path file);
  /// Reads the file again.
  void Reload();
  /// True when `applicationId` (such as "com.example.game") is on the list.
  bool IsInstalled(std::string_view applicationId) const;
  const std::set<std::string, std::less<>>& ids() const { return ids_; }

 private:
  std::filesystem::path file_;
  std::set<std::string, std::less<>> ids_;
};

}  // namespace engine
