// A gauge: a fill bar with a moving pole, a colour that shifts towards a warning colour as it fills, a warning picture
// inside a band of fill, and a text of the current value over the total.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ImageSlot : public engine::Component {
 public:
  static void Describe(engine::Type<ImageSlot>& type);

  void OnFrame() override;

  /// Starts the gauge empty with maximum `max` and total `target`; the target bar and pole show the total.
  void Init(float max, float target);
  /// Shows `currentValue`: the fill, pole and colour follow its share of the maximum (0 to 1).
  void FreshInfo(float currentValue);
  /// Draws the text, fill, pole and colour for the current value.
  void SetPercentSlot();
  /// Shows (scale 1) or hides (scale 0) the warning picture.
  void ToggleWarning(bool warnFlag);

  std::string head;
  std::string middle = "/";
  std::string trail = "t";
  bool integeter = false;  ///< Numbers are cut to integers before formatting.
  bool onlyShowTotal = false;
  engine::Ref<engine::Text> text;
  std::string strFormat = "f0";  ///< The number format of each number.
  float maxSlot = 0;
  float targetSlot = 0;  ///< The total to reach, shown as the second number.
  float currentSlot = 0;
  engine::Ref<engine::Image> currentImage;  ///< Filled to `currentPercent`.
  engine::Ref<engine::Image> targetImage;   ///< Filled to the total's share by Init.
  engine::Ref<engine::Image> colorChangeImage;
  engine::Color normalColor{1, 1, 1, 1};   ///< At an empty gauge.
  engine::Color warningColor{1, 1, 1, 1};  ///< At a full gauge.
  float currentPercent = 0;                ///< 0 to 1.
  engine::Ref<engine::Image> targetPoleImage;
  engine::Ref<engine::Image> currentPoleImage;
  engine::Vec3 targetPoleStartLocalPosition{0};
  engine::Vec3 targetPoleEndLocalPosition{0};
  engine::Ref<engine::Image> warningImage;
  engine::Vec2 warningFillValue{0};  ///< The warning shows while `currentPercent` lies in [x, y].

 private:
  std::string Number(float value) const;
  /// `value` over `maxSlot`, 0 for a gauge without a maximum.
  float Share(float value) const;
  void MovePole(float fraction);
};

}  // namespace game
