/*
 * Reads whole files, replaces them through a temporary file, and works out and creates the folders
 * of a profile. Failures come back as an empty or false result plus an optional message, with the
 * system's error number turned into text. A small guard owns each raw descriptor, so early returns
 * close it too. The profile functions only compute paths; CreateProfileFolders makes the folders,
 * and WriteFileAtomic makes the one its target needs.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

std::string Reason(int code) { return std::strerror(code); }

// Gives false in every case, so a caller can report and leave in one statement. A null `error`
// drops the message.
bool Fail(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
  return false;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  // A negative number means a failed open or an earlier Close, and there is nothing to release.
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  // Two owners would close the same number twice, and the system may have handed it to another
  // open in between.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and gives whether that worked (a late write error can show up only here).
  bool Close() {
    const int fd = fd_;
    // Cleared before the close, so the destructor does not close the number again even when this
    // close reports an error.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::filesystem::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
  const char* value = std::getenv(variable);
  // Only an absolute value counts: "/data" is used as it is, while "data" or an empty text falls
  // through to the folder under HOME, or under /tmp when HOME is unset or empty.
  if (value != nullptr && value[0] == '/') {
    return value;
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr && home[0] != '\0' ? home : "/tmp") / fallbackUnderHome;
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    Fail(error, "cannot read " + file.string() + ": " + Reason(errno));
    return std::nullopt;
  }
  std::string data;
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    // A signal interrupted the read before it gave data; trying again loses nothing.
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      Fail(error, "cannot read " + file.string() + ": " + Reason(errno));
      return std::nullopt;
    }
    // Zero bytes means the end of the file. The size is not asked for beforehand, so a file that
    // grows meanwhile is read to its current end.
    if (count == 0) {
      break;
    }
    data.append(buffer, static_cast<size_t>(count));
  }
  return data;
}

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view data, std::string* error) {
  const std::string failure = "cannot write " + file.string() + ": ";
  std::error_code code;
  // A bare name such as "a.json" has an empty parent; "." gives the folder steps below something
  // they can open.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::create_directories(folder, code);
  if (code) {
    return Fail(error, failure + code.message());
  }
  // The process number keeps two processes apart and the counter keeps calls within one apart:
  // "a.json.tmp-412-0", then "a.json.tmp-412-1". The file lies beside its target because a rename
  // cannot cross file systems.
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path temporary =
      file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    return Fail(error, failure + Reason(errno));
  }
  // Takes the error number by value, because the close and the unlink may change errno before the
  // message is built.
  const auto discard = [&](int problem) {
    fd.Close();
    ::unlink(temporary.c_str());
    return Fail(error, failure + Reason(problem));
  };
  size_t written = 0;
  while (written < data.size()) {
    const ssize_t count = ::write(fd.get(), data.data() + written, data.size() - written);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return discard(errno);
    }
    // A write may accept fewer bytes than offered; the next turn continues from here.
    written += static_cast<size_t>(count);
  }
  // The contents must reach the disk before the rename, or a power cut could leave the new name on
  // an incomplete file.
  if (::fsync(fd.get()) != 0) {
    return discard(errno);
  }
  // The descriptor is given up whether or not this works, so the failures from here on remove the
  // temporary file themselves instead of calling `discard`.
  if (!fd.Close()) {
    const int problem = errno;
    ::unlink(temporary.c_str());
    return Fail(error, failure + Reason(problem));
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int problem = errno;
    ::unlink(temporary.c_str());
    return Fail(error, failure + Reason(problem));
  }
  // The rename itself lives in the folder: flush that too, so the new name survives a power cut.
  Descriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new file is already in place, so a folder that cannot be opened or flushed does not turn
  // the result into a failure.
  if (folderFd.get() >= 0) {
    ::fsync(folderFd.get());
  }
  return true;
}

ProfilePaths ProfileIn(const std::filesystem::path& folder, std::string_view appName) {
  ProfilePaths paths;
  paths.preferences = folder / "preferences.db";
  paths.settings = folder / "settings.json";
  paths.log = folder / (std::string(appName) + ".log");
  paths.analytics = folder / "analytics.jsonl";
  paths.cache = folder / "cache";
  paths.pictures = folder / "pictures";
  return paths;
}

ProfilePaths DefaultProfile(std::string_view appName) {
  const std::string app(appName);
  const std::filesystem::path data = XdgFolder("XDG_DATA_HOME", ".local/share") / app;
  // Starts from the single-folder layout and then redirects settings, cache and log; preferences,
  // analytics and pictures stay in the data folder.
  ProfilePaths paths = ProfileIn(data, appName);
  paths.settings = XdgFolder("XDG_CONFIG_HOME", ".config") / app / "settings.json";
  paths.cache = XdgFolder("XDG_CACHE_HOME", ".cache") / app;
  paths.log = XdgFolder("XDG_STATE_HOME", ".local/state") / app / (app + ".log");
  return paths;
}

bool CreateProfileFolders(const ProfilePaths& paths, std::string* error) {
  for (const std::filesystem::path& folder :
       {paths.preferences.parent_path(), paths.settings.parent_path(), paths.log.parent_path(),
        paths.analytics.parent_path(), paths.cache, paths.pictures}) {
    std::error_code code;
    // An empty parent stands for the current folder, which needs no creating.
    if (!folder.empty()) {
      std::filesystem::create_directories(folder, code);
    }
    if (code) {
      return Fail(error, "cannot create " + folder.string() + ": " + code.message());
    }
  }
  return true;
}

}  // namespace engine
