/*
 * Screens an address by its characters and scheme, rewrites store addresses to web form, then logs
 * the result or hands it to SDL. OpenAddress runs these steps in that order and stops at the first
 * refusal. One program-wide setting, log-only at the start, decides whether SDL is called at all.
 */
#include "engine/platform/address.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

AddressOpening g_opening = AddressOpening::LogOnly;

// Schemes compare in lower case, so "HTTPS:" passes like "https:". Text without a colon is
// refused, and a drive path such as "C:/x" yields the scheme "c" and is refused too.
bool AllowedScheme(std::string_view address) {
  auto colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(address.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 4> kAllowed = {"http", "https", "mailto", "market"};
  return std::find(kAllowed.begin(), kAllowed.end(), scheme) != kAllowed.end();
}

// The desktop has no store program: a store address opens as the store's web page. "market://details?id=X" is the
// app's page, "market://search?q=..." a search; other store addresses lie under the store's app pages.
std::string WebFormOf(std::string_view address) {
  constexpr std::string_view kMarket = "market://";
  if (address.size() < kMarket.size()) return std::string(address);
  std::string scheme(address.substr(0, kMarket.size()));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme != kMarket) return std::string(address);
  std::string_view rest = address.substr(kMarket.size());
  if (rest.starts_with("search")) return "https://play.google.com/store/" + std::string(rest);
  return "https://play.google.com/store/apps/" + std::string(rest);
}

}  // namespace

std::string StoreWebAddress(std::string_view address) { return WebFormOf(address); }

void SetAddressOpening(AddressOpening opening) { g_opening = opening; }
AddressOpening GetAddressOpening() { return g_opening; }

bool OpenAddress(std::string_view address) {
  // Taking bytes as unsigned keeps UTF-8 bytes of 0x80 and above from turning negative and
  // counting as control characters.
  bool control = std::any_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (control || !AllowedScheme(address)) {
    LogWarning("refused to open the address \"{}\": only http, https, mailto and market addresses open", address);
    return false;
  }
  std::string text = WebFormOf(address);
  if (g_opening == AddressOpening::LogOnly) {
    LogInfo("open address {} (logged, not opened)", text);
    return true;
  }
  LogInfo("open address {}", text);
  if (SDL_OpenURL(text.c_str()) != 0) {
    LogWarning("the system could not open {}: {}", address, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
