#pragma once

#include <limits>
#include <vector>

namespace engine {

/// The standard easing functions. The numbering is stable: templates store eases as these integers.
enum class Ease {
  Unset = 0,  ///< Behaves as the default, OutQuad.
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,  ///< Back and forth between start and end; an odd number of strokes ends at the end.
  InFlash,
  OutFlash,
  InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr Ease kLastEase = Ease::InOutFlash;

/// Shape parameters of an ease. NaN and 0 pick each ease's usual value.
struct EaseShape {
  /// Overshoot of Back (1.70158), amplitude of Elastic (1), number of strokes of Flash (3).
  float overshootOrAmplitude = std::numeric_limits<float>::quiet_NaN();
  float period = 0;  ///< Elastic period as a fraction of the duration (0.3; 0.45 for InOutElastic).
};

/// The eased progress for `t` in [0, 1]; t is clamped. Every ease gives exactly 0 at 0 and 1 at 1, except that Flash,
/// OutFlash and InOutFlash with an even number of strokes end at 0; between the ends Back and Elastic leave [0, 1].
float Evaluate(Ease ease, float t, EaseShape shape = {});

/// One key of an ease curve: a value at a time with the slopes on either side (value per unit of time).
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< Slope arriving at the key; infinite makes the segment before it a step.
  float outTangent = 0;  ///< Slope leaving the key; infinite makes the segment after it a step.
  bool operator==(const CurveKey&) const = default;
};

/// A designer-drawn ease: cubic Hermite segments between keys, flat before the first key and after the last.
struct EaseCurve {
  std::vector<CurveKey> keys;  ///< In order of time.

  /// An empty curve eases linearly, so a curve switched on but never drawn still reaches its end.
  float Evaluate(float t) const;
  bool operator==(const EaseCurve&) const = default;
};

}  // namespace engine
