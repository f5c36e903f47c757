#include "game/promotion/views/items/promot_links.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace game {

bool IsOpenablePromotLink(const std::string& address) {
  std::string lower = address;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (std::string_view scheme : {"http://", "https://", "market://", "itms-apps://", "itms-appss://"}) {
    if (lower.starts_with(scheme) && lower.size() > scheme.size()) return true;
  }
  return false;
}

}  // namespace game
