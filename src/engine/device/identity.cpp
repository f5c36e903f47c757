/*
 * Gives the device a lasting random id and works out its language and time zone from the
 * environment. DeviceId reads and writes the preferences it is handed, so a later call with the
 * same store finds the id made earlier. SystemLanguage picks one locale variable and leaves the
 * parsing to LanguageOfLocale, while LocationZoneName tries its sources in turn.
 */
#include "engine/device/identity.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "engine/storage/preferences.h"

namespace engine {
namespace {

constexpr std::string_view kIdKey = "device.id";

// ISO 639 codes and the names the game uses for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 42> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},   {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},   {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"}, {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is defined only for EOF and unsigned char values, so the lambda's parameter keeps
  // bytes above 127 from arriving as negative numbers.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

std::string DeviceId(Preferences& preferences) {
  std::string id = preferences.GetString(kIdKey);
  // Only the length decides: text of any other length, empty included, is replaced by a new id.
  if (id.size() == 32) return id;
  std::random_device source;
  static constexpr char kHex[] = "0123456789abcdef";
  id.clear();
  for (int word = 0; word < 4; ++word) {
    unsigned int bits = source();
    // The lowest four bits come first, so a word of 0x1234abcd adds "dcba4321"; four such words
    // make up the length checked above.
    for (int digit = 0; digit < 8; ++digit, bits >>= 4) id += kHex[bits & 0xf];
  }
  preferences.SetString(kIdKey, id);
  return id;
}

std::string LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
  if (name.empty() || name == "c" || name == "posix") return "English";
  std::string language = name.substr(0, name.find_first_of("_-"));
  // "pt_BR.UTF-8" is "pt_br" by now and splits into "pt" and "br"; without a separator the
  // territory stays empty.
  std::string territory = language.size() < name.size() ? name.substr(language.size() + 1) : "";
  // Chinese is settled ahead of the table because its name depends on the territory; a bare "zh"
  // gives the simplified one.
  if (language == "zh") {
    bool traditional = territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant";
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  if (language == "vi") return "Vietnamese";
  for (const auto& [code, languageName] : kLanguages) {
    if (code == language) return std::string(languageName);
  }
  return "Unknown";
}

std::string LocationZoneName() {
  // An empty TZ counts as unset, and a leading colon is dropped: ":Europe/Berlin" gives
  // "Europe/Berlin".
  if (const char* tz = std::getenv("TZ"); tz && *tz) return *tz == ':' ? tz + 1 : tz;
  std::string zone;
  if (std::ifstream file("/etc/timezone"); file && std::getline(file, zone) && !zone.empty()) return zone;
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
  if (error) return {};
  const std::string text = target.string();
  constexpr std::string_view kZoneFolder = "zoneinfo/";
  const size_t at = text.find(kZoneFolder);
  // In "/usr/share/zoneinfo/Europe/Berlin" the folder is found at 11 and is 9 long, so the name
  // starts at 20.
  return at == std::string::npos ? std::string() : text.substr(at + kZoneFolder.size());
}

std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with any text decides, even when its language comes out as "Unknown".
    if (value && *value) return LanguageOfLocale(value);
  }
  return "English";
}

}  // namespace engine
