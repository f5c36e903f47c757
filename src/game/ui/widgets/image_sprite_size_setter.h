// A picture box: shows any picture at its own size, or shrunk into the box the image was laid out with, keeping its
// proportions and never enlarging it. A picture changed by anyone is refitted, and a size a layout disturbed is
// restored.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace engine {
class RectTransform;
}

namespace game {

class ImageSpriteSizeSetter : public engine::Component {
 public:
  static void Describe(engine::Type<ImageSpriteSizeSetter>& type);

  void OnEnable() override;
  void OnFrame() override;

  /// Shows `targetSprite`, fitted at once when the component is enabled.
  void SetSprite(const engine::SpritePath& targetSprite);
  /// Sizes the image for its picture: the picture's own size, or fitted into `viewSize`.
  void CaculateSize();
  /// `viewSize` becomes the image's rect size.
  void UpdateViewSizeize();
  /// Looks up the image on this object and takes its size as the box.
  void GetTargetComponent();
  /// For authoring: the same as GetTargetComponent.
  void Reset() { GetTargetComponent(); }

  /// The image on this object; the first look-up takes its size as the box.
  engine::Image* view();
  /// The image's rect transform, or this component's own when there is no image.
  engine::RectTransform* rectTransform();

  engine::Vec2 viewSize{96, 96};  ///< The box a picture is fitted into.
  bool setNativeSize = true;      ///< Own size only; no fitting.
  engine::Vec2 targetSize{100, 100};
  engine::Vec3 sizeScale{1, 1, 0};  ///< Box-to-own ratios in x and y; z the scale applied.
  engine::Vec2 sourceSize{100, 100};
  engine::SpritePath preSprite;  ///< The picture last fitted.

 private:
  bool SpriteChanged(const engine::Image& image) const;

  engine::Ref<engine::Image> _view;
  engine::Vec4 preSpriteRect_{0};  // with `preSprite`: one picture of a shared texture
};

}  // namespace game
