// Whole-file reading and writing, and the folders of a player's profile.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file. On failure nothing, and `error` (when set) says "cannot read FILE: reason".
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error);

/// Replaces the file's contents so that a crash or a full disk leaves either the old or the new file, never a part:
/// writes a temporary file beside it, flushes it to disk and renames it over the file. Creates missing folders.
/// On failure the old file is untouched and `error` says "cannot write FILE: reason".
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view data, std::string* error);

/// Where one player's files lie.
struct ProfilePaths {
  std::filesystem::path preferences;  ///< preferences.db
  std::filesystem::path settings;     ///< settings.json
  std::filesystem::path log;          ///< <app>.log
  std::filesystem::path analytics;    ///< analytics.jsonl
  std::filesystem::path cache;        ///< cache/ (may be emptied at any time)
  std::filesystem::path pictures;     ///< pictures/
};

/// Everything inside one folder, as given by --profile DIR.
ProfilePaths ProfileIn(const std::filesystem::path& folder, std::string_view appName = "haulyard");

/// The user's own folders: preferences, analytics and pictures in $XDG_DATA_HOME/<app> (~/.local/share/<app>),
/// settings in $XDG_CONFIG_HOME/<app> (~/.config/<app>), the cache in $XDG_CACHE_HOME/<app> (~/.cache/<app>) and the
/// log in $XDG_STATE_HOME/<app> (~/.local/state/<app>). Relative XDG variables are ignored, as the standard says.
ProfilePaths DefaultProfile(std::string_view appName = "haulyard");

/// Creates the folders of a profile that are missing; false with "cannot create FOLDER: reason" on failure.
bool CreateProfileFolders(const ProfilePaths& paths, std::string* error);

}  // namespace engine
