#pragma once
// A ray for the casts: where it starts and which way it goes.

#include "engine/base/math.h"

namespace engine {

/// `direction` may have any length but zero; the casts take its direction only.
struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

}  // namespace engine
