#pragma once
// The data of the UI's pictures and of the canvases that hold them. The UI toolkit draws them and lays them out.

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"

namespace engine {

/// A picture under the content folder, such as "textures/ui/bar.png"; empty draws plain colour.
struct SpritePath : ResourcePath {};

/// A canvas: the root of a tree of UI elements drawn over the scene.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  /// Canvases draw in order of this, the highest last (on top).
  int sortingOrder = 0;
};

/// A picture, or a plain rectangle of colour, on a canvas.
class Image : public Component {
 public:
  static void Describe(Type<Image>& type);

  /// 0 to 1, clamped: how much of the picture is drawn, from its left edge.
  void SetFillAmount(float amount);

  Color color{1, 1, 1, 1};  ///< Multiplies the picture; alpha 0 is invisible but still takes taps.
  SpritePath sprite;
  float fillAmount = 1;  ///< 0 to 1; see SetFillAmount.
};

}  // namespace engine
