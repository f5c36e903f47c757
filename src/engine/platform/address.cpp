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

bool AllowedScheme(std::string_view address) {
  auto colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(address.substr(0, colon));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 4> kAllowed = {"http", "https", "mailto", "market"};
  return std::find(kAllowed.begin(), kAllowed.end(), scheme) != kAllowed.end();
}

}  // namespace

void SetAddressOpening(AddressOpening opening) { g_opening = opening; }
AddressOpening GetAddressOpening() { return g_opening; }

bool OpenAddress(std::string_view address) {
  bool control = std::any_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (control || !AllowedScheme(address)) {
    LogWarning("refused to open the address \"{}\": only http, https, mailto and market addresses open", address);
    return false;
  }
  if (g_opening == AddressOpening::LogOnly) {
    LogInfo("open address {} (logged, not opened)", address);
    return true;
  }
  LogInfo("open address {}", address);
  std::string text(address);
  if (SDL_OpenURL(text.c_str()) != 0) {
    LogWarning("the system could not open {}: {}", address, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
