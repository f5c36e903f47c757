// Which addresses from the promotion server a view may open: web pages and store pages, never a file, a program or
// anything else a hostile server might name.
#pragma once

#include <string>

namespace game {

/// http, https, or a store address ("market://", "itms-apps://"), in any letter case.
bool IsOpenablePromotLink(const std::string& address);

}  // namespace game
