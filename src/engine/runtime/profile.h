#pragma once
// Keeping a profile to one copy of the game, and finding the game's content.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Keeps other copies of the game off one profile while it lives: a second copy is refused at start instead of
/// mixing its writes with the first one's.
class ProfileLock {
 public:
  /// Locks the profile folder `root` (which must exist). Nullptr and `error` when another copy holds it.
  static std::unique_ptr<ProfileLock> Take(const std::filesystem::path& root, std::string* error);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

 private:
  explicit ProfileLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

/// The content folder: `given` when not empty (it must exist), else the one that belongs to this program, found
/// beside it (build/<preset>/bin/../../../content) or in the source tree it was built from.
std::optional<std::filesystem::path> FindContentFolder(const std::filesystem::path& given, std::string* error);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// A new empty folder under the system's temporary folder, for a profile that lasts one run.
std::optional<std::filesystem::path> MakeThrowawayFolder(const std::string& prefix, std::string* error);

}  // namespace engine
