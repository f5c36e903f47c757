// The garage's bars: a PropertyDisplayer shows up to three values of one property (current, at full upgrade,
// maximum) as texts and ProcessBar layers; a ProcessBar shows a progress 0 to 1 as a fill, a position, an angle, a
// scale, an alpha and a colour at once, moving there over real time.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ProcessBar : public engine::Component {
 public:
  static void Describe(engine::Type<ProcessBar>& type);

  void OnFrame() override;

  /// Aims at `value` rounded to a multiple of `unit` (halves to even).
  void Fill(float value);
  static void Fill(ProcessBar* bar, float value) {
    if (bar) bar->Fill(value);
  }
  static void Fill(const std::vector<engine::Ref<ProcessBar>>& bars, float value) {
    for (const auto& bar : bars) Fill(bar.Get(), value);
  }
  /// One step towards the target; the first fill, `withoutTween` or a stopped engine jump there.
  void FreshProcess();
  /// Applies `value` (clamped to 0..1) to every indicator that is set.
  void ShowProcess(float value);

  float currentProces = -1;  ///< Shown progress; negative until the first fill.
  float targetProcess = 0;
  bool withoutTween = false;
  bool useLerp = false;
  float tweenMoveSpeed = 100;  ///< Progress a second (linear) or fraction factor a second (lerp).
  float unit = 0.001f;
  engine::Ref<engine::Image> slotImage;
  engine::Vec2 fillAcountRange{0, 1};
  engine::Ref<engine::Transform> positionIndicator;
  engine::Vec3 startPosition{0, 0, 0}, endPosition{0, 0, 0};
  engine::Ref<engine::Transform> rotationIndicator;
  engine::Vec3 startEuler{0, 0, 0}, endEuler{0, 0, 0};
  engine::Ref<engine::Transform> scaleIndicator;
  engine::Vec3 startScale{1, 1, 1}, endScale{1, 1, 1};
  engine::Ref<engine::Graphic> colorIndication;
  engine::Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  engine::Ref<engine::CanvasGroup> canvasGroupAlphaIndication;
  engine::Vec2 alphaValues{0, 1};
};

class PropertyDisplayer : public engine::Component {
 public:
  static void Describe(engine::Type<PropertyDisplayer>& type);

  void Fill(float currentValue);
  void Fill(float currentValue, float targetValue);
  void Fill(float currentValue, float targetValue, float maxValue);
  /// `headerStr` + the value in `valueStringForamt` + `trailStr`.
  void FillInfoValue(engine::Text* text, float value) const;
  /// `_trailStr` with "{0}" replaced by the full value.
  std::string trailStr() const;

  static void SetFullValue(const std::vector<engine::Ref<PropertyDisplayer>>& displayers, float fullValue);
  static void Fill(const std::vector<engine::Ref<PropertyDisplayer>>& displayers, float currentValue);
  static void Fill(const std::vector<engine::Ref<PropertyDisplayer>>& displayers, float currentValue,
                   float targetValue);
  static void Fill(const std::vector<engine::Ref<PropertyDisplayer>>& displayers, float currentValue, float targetValue,
                   float maxValue);
  /// A format with "D" or "d" truncates to an integer; others format a real number; empty gives the plain text.
  static std::string ValueToStringWithFormatCheck(float value, const std::string& valueFormat);
  static bool RequireIntFormat(const std::string& valueFormat);

  float fullValue = 1;
  std::string headerStr;
  std::string valueStringForamt = "D1";
  std::string _trailStr;
  engine::Ref<engine::Text> maxInfoText;
  engine::Ref<ProcessBar> max;
  engine::Ref<engine::Text> targetInfoText;
  engine::Ref<ProcessBar> target;
  engine::Ref<engine::Text> currentInfoText;
  engine::Ref<ProcessBar> current;

 private:
  float Share(float value) const { return fullValue != 0 ? value / fullValue : 0; }
};

}  // namespace game
