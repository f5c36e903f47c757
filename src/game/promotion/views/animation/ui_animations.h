// Small components that promotion screens put on UI elements: tweens of one property that loop for ever by default
// and run on real time (so they move while the game's time stands still), a colour stepper, a marquee, a fit rule
// for a video or picture, and the device's identity as the promotion client reports it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/ui/widget/ui_tween_values.h"

namespace engine {
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Text;
class VideoPlayer;
}  // namespace engine

namespace game {

/// The settings every member of the tween family shares.
struct AnimationTweenSettings {
  float delay = 0;
  float duration = 1;
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;  ///< -1: endless
  engine::LoopType loopType = engine::LoopType::Restart;
};

/// Tweens a rectangle's anchored position from `startValue` to `endValue`, starting when first enabled.
class AnchorPositionAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<AnchorPositionAnimation>& type);
  void StartTween();
  void EndTween();
  void OnEnable() override;
  void OnDestroy() override;

  float delay = 0;
  float duration = 1;
  engine::Ref<engine::RectTransform> item;
  engine::Vec3 startValue{0};
  engine::Vec3 endValue{0};
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;
  engine::LoopType loopType = engine::LoopType::Restart;

 private:
  bool started_ = false;
};

/// Tweens a rectangle's local angles (degrees).
class RotationAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<RotationAnimation>& type);
  void StartTween();
  void EndTween();
  void OnEnable() override;
  void OnDestroy() override;

  float delay = 0;
  float duration = 1;
  engine::Ref<engine::RectTransform> item;
  engine::Vec3 startValue{0};
  engine::Vec3 endValue{0};
  /// 0 the short way; 1 through every degree from `startValue` to `endValue`; 2 and 3 turn by `endValue` from
  /// `startValue` (about world or local axes).
  int rotateMode = 0;
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;
  engine::LoopType loopType = engine::LoopType::Restart;

 private:
  bool started_ = false;
};

/// Tweens a rectangle's local scale.
class ScaleAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<ScaleAnimation>& type);
  void StartTween();
  void EndTween();
  void OnEnable() override;
  void OnDestroy() override;

  float delay = 0;
  float duration = 1;
  engine::Ref<engine::RectTransform> item;
  engine::Vec3 startValue{1};
  engine::Vec3 endValue{1};
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;
  engine::LoopType loopType = engine::LoopType::Restart;

 private:
  bool started_ = false;
};

/// Tweens a number from `startValue` to `endValue` and colours `item` with the gradient at that number.
class ColorAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<ColorAnimation>& type);
  void StartTween();
  void EndTween();
  void OnEnable() override;
  void OnDestroy() override;

  float delay = 0;
  float duration = 1;
  engine::Ref<engine::Graphic> item;
  float currentValue = 0;
  float startValue = 0;
  float endValue = 1;
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;
  engine::LoopType loopType = engine::LoopType::Restart;
  ColorGradient colorGradient;

 private:
  void Apply();
  bool started_ = false;
};

/// A typewriter: `item` shows the first `currentLength` characters of `tipInfo` as the number runs.
class TextAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<TextAnimation>& type);
  void StartTween();
  void EndTween();
  void OnEnable() override;
  void OnDestroy() override;

  float delay = 0;
  engine::Ref<engine::Text> item;
  std::string tipInfo;
  float currentLength = 0;
  float duration = 1;
  float startValue = 0;
  float endValue = 1;
  engine::Ease easeType = engine::Ease::Linear;
  int loopCount = -1;
  engine::LoopType loopType = engine::LoopType::Restart;

  /// The first `length` characters (counted as letters, not bytes), clamped to the text.
  static std::string Prefix(const std::string& text, float length);

 private:
  void Apply();
  bool started_ = false;
};

/// Steps a graphic through a list of colours, one every `timeInterval` real seconds; the first shows at once.
class ColorImageAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<ColorImageAnimation>& type);
  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<engine::Graphic> item;
  float timeInterval = 1;
  float timeIntervalLeft = 0;
  int nowColorIndex = -1;
  std::vector<engine::Color> colors;
};

enum class ContentScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A marquee: moves `content` through `showArea` and wraps it round, so that it leaves on one side and comes back on
/// the other.
class ContentScrollAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<ContentScrollAnimation>& type);
  void UpdateMoveConfig();
  void OnEnable() override;
  void OnFrame() override;

  /// Wraps `value` into [-h, h] by whole ranges of 2h.
  static float Wrap(float value, float h);

  engine::Ref<engine::RectTransform> showArea;
  engine::Ref<engine::RectTransform> content;
  ContentScrollDirection direction = ContentScrollDirection::RightToLeft;
  float addtionOffset = 0;
  bool ignoreTimeScale = true;
  float moveSpeed = 300;  ///< canvas units a second
  engine::Vec2 nowContentPosition{0};
  bool readyToMove = false;
  bool isHorizontal = true;
  int moveDirectonSign = -1;
  engine::Vec2 showAreaSize{0};
  engine::Vec2 contentSize{0};
  engine::Vec2 moveRange{0};

  static constexpr float maxDefaultFontSizeRatio = 0.89f;

 private:
  engine::Ref<engine::RectTransform> preCheckContent_;
  engine::Ref<engine::Text> preCheckContentText_;
};

enum class AspectAdjustType {
  NoScaling,
  FitVertically,
  FitHorizontally,
  FitInside,
  FitOutside,
  FitBetweenInsideAndOutSide
};

/// Keeps a video or picture element sized to an area by a fit rule, each frame.
class PromotVideoAspectAdjust : public engine::Component {
 public:
  static void Describe(engine::Type<PromotVideoAspectAdjust>& type);
  void FreshImageSize();
  void OnFrame() override { FreshImageSize(); }

  /// The size of a `source` picture fitted into `area` by `type`, rounded up to whole units.
  static engine::Vec2 FittedSize(AspectAdjustType type, engine::Vec2 source, engine::Vec2 area);

  AspectAdjustType adjustType = AspectAdjustType::FitInside;
  engine::Vec2 limitAreaSize{96, 96};
  engine::Ref<engine::RectTransform> limitAreaRect;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::RawImage> videoImage;
  engine::Ref<engine::Image> spriteImage;

 private:
  engine::Vec2 videoSourceSize_{100, 100};
  engine::Vec2 targetSize_{0};
};

/// The device as the promotion client reports it.
class DeviceInfo {
 public:
  static std::string GetUniqueIdentifier();
  static std::string GetLanguage();
  /// The zone of the device's location by region name; "" when the system does not tell.
  static std::string GetLocationZoneName();
};

}  // namespace game
