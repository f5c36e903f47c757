// The game's random source: seeded, and the same numbers for the same seed on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 20260101;

  explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }

  /// Starts the sequence of `seed` over.
  void Seed(uint64_t seed);

  /// 32 uniformly random bits.
  uint32_t Next();
  /// Uniform in [0, 1), in steps of 2^-24.
  float Value01();
  /// Uniform integer in [min, maxExclusive); `min` when the range is empty.
  int Range(int min, int maxExclusive);
  /// Uniform in [min, max); `min` when max <= min.
  float Range(float min, float max);

 private:
  uint64_t state_ = 0;
  uint64_t increment_ = 0;
};

}  // namespace engine
