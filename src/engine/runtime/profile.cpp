#include "engine/runtime/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#ifndef HAULYARD_SOURCE_DIR
#define HAULYARD_SOURCE_DIR ""
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> XdgFolder(const char* variable, const char* fallbackUnderHome, std::string* error) {
  const char* value = std::getenv(variable);
  // The XDG rules ignore relative paths.
  if (value != nullptr && *value == '/') return fs::path(value) / "haulyard";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home != '/') {
    if (error) *error = std::string("neither $") + variable + " nor $HOME is set; give a folder with --profile DIR";
    return std::nullopt;
  }
  return fs::path(home) / fallbackUnderHome / "haulyard";
}

bool MakeFolder(const fs::path& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    if (error) {
      *error = "cannot make the profile folder " + folder.string() + ": " +
               (ec ? ec.message() : std::string("a file of that name is in the way"));
    }
    return false;
  }
  return true;
}

bool LooksLikeContent(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "data", ec) || fs::is_directory(folder / "scenes", ec);
}

}  // namespace

ProfileFolders ProfileFolders::In(const fs::path& dir) {
  ProfileFolders f;
  f.root = dir;
  f.preferences = dir / "preferences.db";
  f.settings = dir / "settings.json";
  f.log = dir / "haulyard.log";
  f.analytics = dir / "analytics.jsonl";
  f.cache = dir / "cache";
  f.pictures = dir / "pictures";
  return f;
}

std::optional<ProfileFolders> ProfileFolders::UserDefault(std::string* error) {
  auto data = XdgFolder("XDG_DATA_HOME", ".local/share", error);
  auto config = XdgFolder("XDG_CONFIG_HOME", ".config", error);
  auto cache = XdgFolder("XDG_CACHE_HOME", ".cache", error);
  if (!data || !config || !cache) return std::nullopt;
  ProfileFolders f = In(*data);
  f.settings = *config / "settings.json";
  f.cache = *cache;
  return f;
}

bool PrepareProfile(const ProfileFolders& folders, std::string* error) {
  for (const fs::path& folder : {folders.root, folders.settings.parent_path(), folders.cache, folders.pictures}) {
    if (!MakeFolder(folder, error)) return false;
  }
  return true;
}

std::unique_ptr<ProfileLock> ProfileLock::Take(const fs::path& root, const std::string& program, std::string* error) {
  // A lock on the folder itself, so that no file of the profile is held and the lock goes with the process.
  int descriptor = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    if (error) *error = "cannot open the profile folder " + root.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    int code = errno;
    close(descriptor);
    if (error) {
      *error = code == EWOULDBLOCK ? "another copy of " + program + " is using the profile " + root.string()
                                   : "cannot lock the profile folder " + root.string() + ": " + std::strerror(code);
    }
    return nullptr;
  }
  return std::unique_ptr<ProfileLock>(new ProfileLock(descriptor));
}

ProfileLock::~ProfileLock() { close(descriptor_); }

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return self.parent_path();
}

std::optional<fs::path> FindContentFolder(const fs::path& given, std::string* error) {
  std::error_code ec;
  if (!given.empty()) {
    if (!fs::is_directory(given, ec)) {
      if (error) *error = "--content: no folder " + given.string();
      return std::nullopt;
    }
    return fs::absolute(given, ec).lexically_normal();
  }
  std::vector<fs::path> candidates = {ProgramFolder() / "../../../content"};
  if (*HAULYARD_SOURCE_DIR != '\0') candidates.push_back(fs::path(HAULYARD_SOURCE_DIR) / "content");
  for (const fs::path& candidate : candidates) {
    if (LooksLikeContent(candidate)) return fs::weakly_canonical(candidate, ec);
  }
  if (error) {
    *error = "no content folder beside the program (" + candidates.front().lexically_normal().string() +
             "); give one with --content DIR";
  }
  return std::nullopt;
}

std::optional<fs::path> MakeThrowawayFolder(const std::string& prefix, std::string* error) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    if (error) *error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return fs::path(pattern);
}

}  // namespace engine
