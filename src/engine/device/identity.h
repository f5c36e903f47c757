#pragma once
// Who and where the device is, as far as the game may know: an id of its own and the language of the system.

#include <string>
#include <string_view>

namespace engine {

class Preferences;

/// This device's id: 32 lowercase hexadecimal digits, made at random on first need and kept in `preferences` under
/// "device.id", so it stays the same from run to run of one profile.
std::string DeviceId(Preferences& preferences);

/// The language of the system's messages, by name: "English", "German", "ChineseSimplified", "ChineseTraditional"...
/// From LC_ALL, then LC_MESSAGES, then LANG (the first one set); "English" for the plain "C" and "POSIX" locales or
/// none, "Unknown" for a language not in the table.
std::string SystemLanguage();
/// The system's time zone by region name ("Europe/Berlin"): TZ, else /etc/timezone, else the zone file that
/// /etc/localtime links to; empty when none of them tells.
std::string LocationZoneName();
/// The same for one locale name such as "pt_BR.UTF-8" or "zh_TW".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace engine
