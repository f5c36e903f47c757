/*
 * Turns the linear progress of a tween into eased progress, by a formula picked from the enum or
 * by a designer's curve of keys. The free Evaluate clamps its input, hands the flash eases to
 * their own function, answers the two ends exactly and computes the rest in one switch on top of
 * small shared helpers. EaseCurve::Evaluate is a separate path that finds the two keys around the
 * time and blends between them. Nothing here keeps state from one evaluation to the next.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

// Names for content files, so that a tween there reads "showEase": "OutBack".
EnumRegistration<Ease> easeNames("Ease", {{"Unset", Ease::Unset},           {"Linear", Ease::Linear},
                                          {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
                                          {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
                                          {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                                          {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                                          {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
                                          {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
                                          {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
                                          {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
                                          {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
                                          {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
                                          {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
                                          {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
                                          {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
                                          {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
                                          {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
                                          {"Flash", Ease::Flash},           {"InFlash", Ease::InFlash},
                                          {"OutFlash", Ease::OutFlash},     {"InOutFlash", Ease::InOutFlash}});
EnumRegistration<LoopType> loopNames("LoopType", {{"Restart", LoopType::Restart},
                                                  {"Yoyo", LoopType::Yoyo},
                                                  {"Incremental", LoopType::Incremental}});

constexpr float kPi = 3.14159265358979f;

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// Polynomial eases of degree n.
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 the first gives 4 * 0.125 = 0.5 and
// the second 1 - 1 / 2 = 0.5.
float InOutPower(float t, int n) {
  if (t < 0.5f) return Power(2, n - 1) * Power(t, n);
  return 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas that meet at 1, since n is d * d. The first climbs to 1 at t = 1 / d; the later
// ones dip to 0.75, 0.9375 and 0.984375. At t = 0.5 the second applies: t becomes about -0.045 and
// the result is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

struct ElasticShape {
  float amplitude;
  float period;
  float shift;  // where the sine starts, so the curve meets 0 and 1 at its ends
};

// An amplitude below 1 is raised to 1, because the arcsine of 1 / amplitude exists only from there
// up. At 1 both returns agree: a period of 0.3 gives a shift of 0.075, a quarter wave.
ElasticShape MakeElastic(EaseShape shape, float defaultPeriod) {
  float amplitude = std::isnan(shape.overshootOrAmplitude) ? 1 : shape.overshootOrAmplitude;
  float period = shape.period > 0 ? shape.period : defaultPeriod;
  if (amplitude < 1) return {1, period, period / 4};
  return {amplitude, period, period / (2 * kPi) * std::asin(1 / amplitude)};
}

// The decaying sine of the elastic eases: `decay` is the exponent of the envelope, `phase` the time along the wave.
float ElasticWave(const ElasticShape& e, float decay, float phase) {
  // With decay and phase both 0 this is -1 whatever the amplitude, because the shift cancels it.
  // The elastic eases rely on that to land on 0, 0.5 or 1 where their wave starts.
  return e.amplitude * std::exp2(decay) * std::sin((phase - e.shift) * 2 * kPi / e.period);
}

// Blends a triangle wave with the straight run t. With 3 strokes at t = 0.25 the wave is at 0.75;
// InFlash weighs it 0.75 and gives 0.625, OutFlash weighs it 0.25 and gives 0.375.
float FlashEase(Ease ease, float t, EaseShape shape) {
  int strokes = std::isnan(shape.overshootOrAmplitude) ? 3 : std::max(1, int(std::lround(shape.overshootOrAmplitude)));
  float x = t * float(strokes);
  // At t = 1, x equals the stroke count, so the cap keeps the last stroke with `within` at 1
  // instead of opening one stroke too many.
  int stroke = std::min(int(x), strokes - 1);
  float within = x - float(stroke);
  float wave = stroke % 2 == 0 ? within : 1 - within;
  // How strongly the flashing departs from a straight run: "in" flashes early, "out" late.
  float weight = 1;
  // The weight falls to 0 at t = 1, so InFlash ends at 1 even with an even number of strokes.
  if (ease == Ease::InFlash) weight = 1 - t;
  if (ease == Ease::OutFlash) weight = t;
  if (ease == Ease::InOutFlash) weight = std::abs(2 * t - 1);
  return t + (wave - t) * weight;
}

}  // namespace

float Evaluate(Ease ease, float t, EaseShape shape) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Must come before the exact ends below, because a flash with an even number of strokes may end
  // at 0. The range test needs the four flash eases to stay next to each other in the enum.
  if (ease >= Ease::Flash && ease <= Ease::InOutFlash) return FlashEase(ease, t, shape);
  // Some formulas miss their ends: InExpo would give 2^-10, about 0.001, at 0.
  if (t == 0) return 0;
  if (t == 1) return 1;
  float overshoot = std::isnan(shape.overshootOrAmplitude) ? 1.70158f : shape.overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    // Has to stay the same ease as kDefaultEase and the default branch.
    case Ease::Unset:
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Power(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InElastic:
      return -ElasticWave(MakeElastic(shape, 0.3f), 10 * (t - 1), t - 1);
    case Ease::OutElastic:
      return ElasticWave(MakeElastic(shape, 0.3f), -10 * t, t) + 1;
    case Ease::InOutElastic: {
      ElasticShape e = MakeElastic(shape, 0.45f);
      // u runs from -1 to 1. At u = 0 the wave is -1, so both halves give 0.5 there.
      float u = 2 * t - 1;
      return t < 0.5f ? -ElasticWave(e, 10 * u, u) / 2 : ElasticWave(e, -10 * u, u) / 2 + 1;
    }
    case Ease::InBack:
      // Negative until t passes overshoot / (overshoot + 1), about 0.63 for the usual overshoot;
      // this is the pull back before the start.
      return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
      float s = overshoot * 1.525f;
      float u = 2 * t;
      // Both halves give 0.5 at u = 1 for any s, so a changed overshoot causes no jump in the
      // middle.
      if (u < 1) return u * u * ((s + 1) * u - s) / 2;
      u -= 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    // A number outside the enum, which stored integers can hold, still eases.
    default:
      return OutPower(t, 2);
  }
}

float EaseCurve::Evaluate(float t) const {
  if (keys.empty()) return std::clamp(t, 0.0f, 1.0f);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two returns above leave t strictly between the first and last key, so `next` is neither
  // the first key nor the end. At exactly a key's time the segment after that key is used.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  float span = b.time - a.time;
  // A step holds the earlier key's value until the later key's time. An infinite slope must not
  // reach the sum below, where it would give infinity or NaN.
  if (span <= 0 || !std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  float s = (t - a.time) / span;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Slopes are per unit of time while s runs from 0 to 1 within the segment, hence the factor
  // span: a slope of 2 over a span of 0.5 counts as 1.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
