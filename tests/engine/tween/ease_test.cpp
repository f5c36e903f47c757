/*
 * Pins the easing functions and keyed curves to known values, with no world or tween around them.
 * Evaluate is called directly with a progress and, in some cases, a shape that replaces the
 * default overshoot or stroke count. EaseCurve is built from keys and sampled inside and outside
 * their range.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i <= int(kLastEase); ++i) {
    Ease ease = Ease(i);
    EXPECT_EQ(Evaluate(ease, 0), 0) << i;
    EXPECT_EQ(Evaluate(ease, 1), 1) << i;
    EXPECT_EQ(Evaluate(ease, -0.5f), 0) << i;  // progress is clamped
    EXPECT_EQ(Evaluate(ease, 1.5f), 1) << i;
  }
}

TEST(Ease, MidValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InBack dips below zero: 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0877. Unset gives the same 0.75
  // as OutQuad.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},         {Ease::Unset, 0.5f, 0.75f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::Flash, 0.5f, 0.5f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
}

TEST(Ease, ShapeChangesOvershootAndStrokes) {
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, {0}), 0.125f, 1e-6f);  // no overshoot is a plain cubic
  EXPECT_EQ(Evaluate(Ease::Flash, 1, {2}), 0);                    // an even number of strokes returns to the start
}

TEST(EaseCurve, EvaluatesHermiteSegmentsAndHoldsOutside) {
  // Keys are time, value, incoming and outgoing slope. Flat slopes give 3t^2 - 2t^3, so 0.25
  // yields 0.1875 - 0.03125.
  EaseCurve smooth{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_EQ(smooth.Evaluate(-1), 0);
  EXPECT_EQ(smooth.Evaluate(2), 1);

  float inf = std::numeric_limits<float>::infinity();
  // An infinite outgoing slope holds the first value until the next key.
  EaseCurve step{{{0, 0, 0, inf}, {1, 1, 0, 0}}};
  EXPECT_EQ(step.Evaluate(0.9f), 0);

  EXPECT_FLOAT_EQ(EaseCurve{}.Evaluate(0.3f), 0.3f);  // never drawn: linear
}

}  // namespace
}  // namespace engine
