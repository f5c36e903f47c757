/*
 * Locks a profile folder against a second running copy, locates the content folder and makes
 * temporary profile folders. Failures come back as a null or empty result, with the reason in
 * `error` when the caller passed one.
 */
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

// One of the two subfolders is enough. The error_code overload makes a path that cannot be read
// count as false instead of throwing.
bool LooksLikeContent(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "data", ec) || fs::is_directory(folder / "scenes", ec);
}

}  // namespace

std::unique_ptr<ProfileLock> ProfileLock::Take(const fs::path& root, std::string* error) {
  // A lock on the folder itself, so that no file of the profile is held and the lock goes with the process.
  int descriptor = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    if (error) *error = "cannot open the profile folder " + root.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other copy
  // to end.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    int code = errno;
    close(descriptor);
    if (error) {
      // Either program may hold it, and which one is not known here.
      *error = code == EWOULDBLOCK
                   ? "another copy of the game (haulyard or haulyard-dev) is using the profile " + root.string()
                   : "cannot lock the profile folder " + root.string() + ": " + std::strerror(code);
    }
    return nullptr;
  }
  return std::unique_ptr<ProfileLock>(new ProfileLock(descriptor));
}

// Closing the descriptor releases the lock.
ProfileLock::~ProfileLock() { close(descriptor_); }

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable link the current folder stands in for the program's.
  if (ec) return fs::current_path(ec);
  return self.parent_path();
}

std::optional<fs::path> FindContentFolder(const fs::path& given, std::string* error) {
  std::error_code ec;
  if (!given.empty()) {
    // A folder given by hand only has to exist; it is not tested for `data` or `scenes`, and a bad
    // one does not fall back to the candidates.
    if (!fs::is_directory(given, ec)) {
      if (error) *error = "--content: no folder " + given.string();
      return std::nullopt;
    }
    return fs::absolute(given, ec).lexically_normal();
  }
  // Three levels up from the program: /w/build/dev/bin leads to /w/content. This candidate goes
  // first, so it wins over the source tree.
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
  // mkdtemp replaces the six X in place, so afterwards `pattern` holds the real folder name.
  if (mkdtemp(pattern.data()) == nullptr) {
    if (error) *error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return fs::path(pattern);
}

}  // namespace engine
