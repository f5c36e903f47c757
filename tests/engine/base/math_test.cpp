/*
 * Pins down the conventions of the maths code: the handedness and order of Euler rotations, the
 * angles read back from a quaternion, rounding of halves, and colours as text. Rotations are
 * compared by what they do to a vector or by their angles, within a tolerance, not by quaternion
 * components.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math, YawNinetyTurnsForwardToRight) {
  ExpectNear(EulerToQuat(Vec3(0, 90, 0)) * Vec3(0, 0, 1), Vec3(1, 0, 0), 1e-6f);
  // Pitch 90 tips forward down, roll 90 turns right to up: the left-handed convention.
  ExpectNear(EulerToQuat(Vec3(90, 0, 0)) * Vec3(0, 0, 1), Vec3(0, -1, 0), 1e-6f);
  ExpectNear(EulerToQuat(Vec3(0, 0, 90)) * Vec3(1, 0, 0), Vec3(0, 1, 0), 1e-6f);
}

TEST(Math, EulerOrderIsZThenXThenY) {
  const Quat q = EulerToQuat(Vec3(30, 40, 50));
  // The rightmost factor acts on the vector first, so this product turns by Z, then X, then Y.
  const Quat manual = EulerToQuat(Vec3(0, 40, 0)) * EulerToQuat(Vec3(30, 0, 0)) * EulerToQuat(Vec3(0, 0, 50));
  ExpectNear(q * Vec3(1, 2, 3), manual * Vec3(1, 2, 3), 1e-5f);
}

TEST(Math, EulerRoundTrip) {
  // Several triples can describe one rotation, so out holds the triple expected back. At pitch 90
  // yaw and roll turn about the same axis, and roll is folded into yaw: 30 - 20 = 10. At pitch
  // -90, read as 270, they add: 30 + 20 = 50.
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
      {{0, 450, 0}, {0, 90, 0}},    {{89, 45, 10}, {89, 45, 10}}, {{271, 180, 359}, {271, 180, 359}},
      {{90, 30, 0}, {90, 30, 0}},   {{90, 30, 20}, {90, 10, 0}},  {{-90, 30, 20}, {270, 50, 0}},
      {{180, 0, 0}, {0, 180, 180}}, {{0, 360, 0}, {0, 0, 0}},     {{45, 0, 0}, {45, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    const Vec3 back = QuatToEuler(EulerToQuat(c.in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
      // The difference is measured round the circle, so 359.999 and 0 count as 0.001 apart, not
      // almost 360.
      float difference = std::fmod(std::abs(back[i] - c.out[i]), 360.0f);
      EXPECT_LT(std::min(difference, 360.0f - difference), 2e-3f) << "axis " << i << " read " << back[i];
    }
  }
}

TEST(Math, RoundToIntHalvesToEven) {
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; 1e10 lies beyond int and is held at
  // its largest value.
  const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},    {2.5f, 2},  {-0.5f, 0}, {-1.5f, -2},
                                         {-2.5f, -2}, {2.4999f, 2}, {2.51f, 3}, {7.0f, 7},  {1e10f, 2147483647}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(RoundToInt(value), expected) << value;
  }
}

TEST(Math, ColorText) {
  const Color c{1, 0.5f, 0, 0.25f};
  EXPECT_EQ(c.ToText(), "1,0.5,0,0.25");
  EXPECT_EQ(Color::Parse(c.ToText()), c);
  // Spaces around the numbers are accepted, and a missing fourth number means an alpha of 1.
  EXPECT_EQ(Color::Parse(" 0.1, 0.2 ,0.3"), (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_FALSE(Color::Parse("1,2"));
  EXPECT_FALSE(Color::Parse("1,2,3,4,5"));
  EXPECT_FALSE(Color::Parse("red"));
}

}  // namespace
}  // namespace engine
