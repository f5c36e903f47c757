// The values a UI tween is authored with (a drawn ease, a colour gradient) and the one property it animates on its
// object, shared by the current and the legacy tween.
#pragma once

#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Component;
class Graphic;
class RectTransform;
class SceneObject;
template <class T>
class Type;
}  // namespace engine

namespace game {

/// One key of a drawn ease: the eased value at a time of the pass (both 0 to 1) and the slopes on either side.
struct UICurveKey {
  static void Describe(engine::Type<UICurveKey>& type);
  bool operator==(const UICurveKey&) const = default;

  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// A designer-drawn ease; an empty one eases linearly.
struct UIAnimationCurve {
  static void Describe(engine::Type<UIAnimationCurve>& type);
  bool operator==(const UIAnimationCurve&) const = default;
  engine::EaseCurve ToEase() const;

  std::vector<UICurveKey> keys;
};

struct GradientColorKey {
  static void Describe(engine::Type<GradientColorKey>& type);
  bool operator==(const GradientColorKey&) const = default;

  engine::Color color{1, 1, 1, 1};  ///< Its alpha is not used: the alpha keys give the alpha.
  float time = 0;                   ///< 0 to 1.
};

struct GradientAlphaKey {
  static void Describe(engine::Type<GradientAlphaKey>& type);
  bool operator==(const GradientAlphaKey&) const = default;

  float alpha = 1;
  float time = 0;  ///< 0 to 1.
};

/// Colour and alpha keys blended linearly between them; before the first key and after the last the end key holds.
/// A new gradient is white from end to end.
struct ColorGradient {
  static void Describe(engine::Type<ColorGradient>& type);
  bool operator==(const ColorGradient&) const = default;
  /// The colour at `time` (0 to 1).
  engine::Color Evaluate(float time) const;

  std::vector<GradientColorKey> colorKeys{{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}};
  std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};
};

/// A value of one of the properties a UI tween animates: position, angles or scale (Vec3), rect size (Vec2), colour,
/// or canvas alpha (float).
using UITweenValue = std::variant<engine::Vec3, engine::Vec2, engine::Color, float>;

/// The property of kinds 0 to 5 on one object: what the tween writes, animates and stops.
class UITweenProperty {
 public:
  /// `kind` is the number of the tween kind (0 position to 5 canvas alpha). The components are the tween's cached
  /// ones; each may be none.
  UITweenProperty(int kind, bool isTransfromPosition, bool isSprite, engine::Component& owner,
                  engine::RectTransform* rect, engine::Graphic* graphic, engine::Component* spriteRenderer,
                  engine::CanvasGroup* canvasGroup);

  /// The object has what the kind needs: a rect transform for sizes and anchored positions, a graphic or sprite
  /// renderer for colours, a canvas group for alpha.
  bool available() const;
  UITweenValue Read() const;
  void Write(const UITweenValue& value) const;
  /// A tween of the property to `end` over `seconds`; an empty handle when the property is not available.
  engine::Tween To(const UITweenValue& end, float seconds) const;
  /// Ends, without completing, the tweens of the component that carries the property.
  void Stop() const;

 private:
  int kind_;
  bool isTransfromPosition_;
  bool isSprite_;
  engine::Component& owner_;
  engine::RectTransform* rect_;
  engine::Graphic* graphic_;
  engine::Component* sprite_;
  engine::CanvasGroup* group_;
};

/// The first component on `object` of the registered type "SpriteRenderer" that has a colour field "color"; the engine
/// draws UI only, so none unless such a renderer is registered.
engine::Component* FindSpriteRenderer(const engine::SceneObject& object);
/// The colour of such a renderer; white for none.
engine::Color SpriteColor(const engine::Component* spriteRenderer);
void SetSpriteColor(engine::Component* spriteRenderer, engine::Color color);

}  // namespace game
