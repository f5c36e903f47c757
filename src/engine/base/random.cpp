#include "engine/base/random.h"

#include <cmath>

namespace engine {

// A permuted congruential generator (32-bit output, 64-bit state): small, fast and statistically sound.
void Random::Seed(uint64_t seed) {
  state_ = 0;
  increment_ = (seed << 1u) | 1u;
  Next();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  Next();
}

uint32_t Random::Next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

float Random::Value01() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) {
    return min;
  }
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  // Multiply-and-shift with rejection of the few values that would make low results likelier.
  uint64_t product = static_cast<uint64_t>(Next()) * span;
  auto low = static_cast<uint32_t>(product);
  if (low < span) {
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<uint64_t>(Next()) * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32u));
}

float Random::Range(float min, float max) {
  if (!(max > min)) {
    return min;
  }
  const float value = min + (max - min) * Value01();
  return value < max ? value : std::nextafter(max, min);  // rounding can reach max on wide ranges
}

}  // namespace engine
