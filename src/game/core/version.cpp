/*
 * Defines both strings once; the header's `extern` gives these const pointers external linkage.
 */
#include "game/core/version.h"

namespace game {
const char* const kProductName = "Haulyard";
const char* const kApplicationId = "com.haulyard.game";
}  // namespace game
