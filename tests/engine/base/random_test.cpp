/*
 * Checks that the generator repeats its sequence for equal seeds, keeps to its half-open ranges
 * and spreads integers evenly.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint32_t x = a.Next();
    EXPECT_EQ(x, b.Next());
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    const int r = a.Range(-1, 2);
    ASSERT_GE(r, -1);
    ASSERT_LT(r, 2);
    // r is -1, 0 or 1, so r + 1 indexes the three counters.
    ++counts[r + 1];
    const float f = a.Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LT(f, 3.0f);
    const float v = a.Value01();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
  for (int count : counts) {
    // About 1000 are expected in each; 850 is nearly six standard deviations lower.
    EXPECT_GT(count, 850);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(1.0f, 1.0f), 1.0f);
  // The full int range is one span; it must not overflow.
  a.Range(INT32_MIN, INT32_MAX);
}

TEST(Random, DefaultSeedIsFixed) {
  Random a, b;
  // Moves b on, so that the match below can come only from seeding again.
  b.Next();
  b.Seed(Random::kDefaultSeed);
  EXPECT_EQ(a.Next(), b.Next());
}

}  // namespace
}  // namespace engine
