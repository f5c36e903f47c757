#pragma once
// Where a player's things are kept, and where the game's content is found.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// The files and folders of one profile.
struct ProfileFolders {
  std::filesystem::path root;         ///< The folder the game hands to its code as the profile folder.
  std::filesystem::path preferences;  ///< preferences.db
  std::filesystem::path settings;     ///< settings.json
  std::filesystem::path log;          ///< haulyard.log
  std::filesystem::path analytics;    ///< analytics.jsonl
  std::filesystem::path cache;        ///< cache/
  std::filesystem::path pictures;     ///< pictures/

  /// Everything inside `dir`, as --profile DIR asks.
  static ProfileFolders In(const std::filesystem::path& dir);
  /// The user's own folders: data (preferences, log, analytics, pictures) in $XDG_DATA_HOME/haulyard, settings in
  /// $XDG_CONFIG_HOME/haulyard and the cache in $XDG_CACHE_HOME/haulyard, each with its usual fallback under $HOME.
  static std::optional<ProfileFolders> UserDefault(std::string* error);
};

/// Makes every folder of the profile; false and `error`, naming the folder, when one cannot be made.
bool PrepareProfile(const ProfileFolders& folders, std::string* error);

/// Keeps other copies of the game off one profile while it lives: a second copy is refused at start instead of
/// mixing its writes with the first one's.
class ProfileLock {
 public:
  /// Locks the profile folder `root` (which must exist). Nullptr and `error` when another copy holds it.
  static std::unique_ptr<ProfileLock> Take(const std::filesystem::path& root, const std::string& program,
                                           std::string* error);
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
