// The player's settings: a table of known keys with defaults, read from settings.json and overridden by KEY=VALUE
// options. Values are checked as they are set, so a bad one is reported at start with the file or option that held it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  struct Known {
    std::string_view key;
    std::string_view defaultValue;
    std::string_view meaning;
  };
  /// Every key the game knows, with its default text and meaning, in the order --help shows them.
  static std::span<const Known> Table();

  Settings();

  /// Reads a JSON object of settings, such as {"ads.mode": "no-fill", "graphics": {"msaa": 0}} (nested objects join
  /// their keys with "."). A missing file leaves the settings as they are and is fine. On any problem nothing is
  /// changed and `error` holds one message that starts with the file's name.
  bool LoadFile(const std::filesystem::path& file, std::string* error);
  /// Sets one value from "KEY=VALUE"; on a problem nothing is changed and `error` holds one message that starts with
  /// "--set KEY=VALUE". Relative file names are taken from the working folder (from the file's folder in LoadFile).
  bool Apply(std::string_view assignment, std::string* error);

  /// The value's text; flags read "on" or "off". Throws std::invalid_argument for a key not in the table.
  const std::string& GetString(std::string_view key) const;
  /// A flag setting (graphics.shadows). Throws std::invalid_argument for another key.
  bool GetBool(std::string_view key) const;
  /// A number setting (graphics.msaa: 0, 2, 4, 8 or 16 samples; -1 for "auto", which leaves the choice to the
  /// renderer). Throws std::invalid_argument for another key.
  int GetInt(std::string_view key) const;

 private:
  // Checks and normalises one value; gives the problem, or "" when the value is good.
  static std::string Check(std::string_view key, std::string& value, const std::filesystem::path& base);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
