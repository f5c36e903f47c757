/*
 * Keeps an image sized for its picture, whoever changes it. SetSprite fits at once, while OnFrame
 * watches for a different picture or a disturbed size and calls the same CaculateSize. The box is
 * measured when view() first finds the image, and this has to come before any fitting, because
 * fitting overwrites the very rect size that is measured.
 */
#include "game/ui/widgets/image_sprite_size_setter.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

engine::Registration<ImageSpriteSizeSetter> registration("ImageSpriteSizeSetter");

}  // namespace

void ImageSpriteSizeSetter::Describe(engine::Type<ImageSpriteSizeSetter>& type) {
  type.Base<engine::Component>()
      .Field("_view", &ImageSpriteSizeSetter::_view)
      .Field("viewSize", &ImageSpriteSizeSetter::viewSize)
      .Field("setNativeSize", &ImageSpriteSizeSetter::setNativeSize)
      .Field("targetSize", &ImageSpriteSizeSetter::targetSize)
      .Field("sizeScale", &ImageSpriteSizeSetter::sizeScale)
      .Field("sourceSize", &ImageSpriteSizeSetter::sourceSize)
      .Field("preSprite", &ImageSpriteSizeSetter::preSprite)
      .Operation("SetSprite", &ImageSpriteSizeSetter::SetSprite)
      .Operation("CaculateSize", &ImageSpriteSizeSetter::CaculateSize)
      .Operation("UpdateViewSizeize", &ImageSpriteSizeSetter::UpdateViewSizeize)
      .Operation("GetTargetComponent", &ImageSpriteSizeSetter::GetTargetComponent)
      .Operation("Reset", &ImageSpriteSizeSetter::Reset);
}

engine::Image* ImageSpriteSizeSetter::view() {
  // Tried again on each call until an image is found. When _view is already set, viewSize stays as
  // it is.
  if (!_view) GetTargetComponent();
  return _view.Get();
}

engine::RectTransform* ImageSpriteSizeSetter::rectTransform() {
  engine::Image* image = view();
  // Null when the transform is not a rect transform, so callers check the result.
  return dynamic_cast<engine::RectTransform*>(image ? &image->transform() : &transform());
}

void ImageSpriteSizeSetter::GetTargetComponent() {
  _view = GetComponent<engine::Image>();
  UpdateViewSizeize();
}

void ImageSpriteSizeSetter::UpdateViewSizeize() {
  if (!_view) return;
  if (engine::RectTransform* rect = dynamic_cast<engine::RectTransform*>(&_view->transform())) {
    viewSize = rect->rect().size;
  }
}

void ImageSpriteSizeSetter::OnEnable() {
  if (engine::Image* image = view()) {
    // The present picture counts as already handled, so OnFrame reacts to later changes.
    preSprite = image->sprite;
    preSpriteRect_ = image->spriteRect;
  }
}

void ImageSpriteSizeSetter::SetSprite(const engine::SpritePath& targetSprite) {
  engine::Image* image = view();
  if (!image) return;
  image->sprite = targetSprite;
  if (enabled()) CaculateSize();
}

bool ImageSpriteSizeSetter::SpriteChanged(const engine::Image& image) const {
  return !(image.sprite == preSprite) || image.spriteRect != preSpriteRect_;
}

void ImageSpriteSizeSetter::OnFrame() {
  engine::Image* image = view();
  if (!image) return;
  if (SpriteChanged(*image)) return CaculateSize();
  if (setNativeSize) return;
  engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  const engine::Vec2 size = rect->rect().size;
  // Compared as whole numbers: a width of 64.4 against a target of 64 does not cause a refit.
  if (static_cast<int>(size.x) != static_cast<int>(targetSize.x) ||
      static_cast<int>(size.y) != static_cast<int>(targetSize.y)) {
    CaculateSize();
  }
}

void ImageSpriteSizeSetter::CaculateSize() {
  engine::Image* image = view();
  if (!image) return;
  // Recorded before sizing, so the next OnFrame sees no change and does not fit again.
  preSprite = image->sprite;
  preSpriteRect_ = image->spriteRect;
  // The native size must be applied first, because the rect is read back below as the picture's
  // own size.
  image->SetNativeSize();
  if (setNativeSize) return;
  engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  sourceSize = rect->rect().size;
  sizeScale.x = sourceSize.x != 0 ? viewSize.x / sourceSize.x : 1.0f;
  sizeScale.y = sourceSize.y != 0 ? viewSize.y / sourceSize.y : 1.0f;
  // The smaller ratio keeps the proportions and the 1 prevents enlarging. In a 96 by 96 box, a 192
  // by 128 picture has ratios 0.5 and 0.75 and becomes 96 by 64; a 48 by 32 one has ratios 2 and 3
  // and stays as it is.
  sizeScale.z = std::min({1.0f, sizeScale.x, sizeScale.y});
  targetSize = {std::ceil(sizeScale.z * sourceSize.x), std::ceil(sizeScale.z * sourceSize.y)};
  rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, targetSize.x);
  rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, targetSize.y);
}

}  // namespace game
