// Picture operations of the photo mode: fitting the wanted picture size to the screen, making, copying and filling
// pictures, resampling, and stamping a logo into a corner. Pictures are engine pictures: x from the left, y from the
// bottom, pixel (x, y) at x + width * y.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/picture.h"

namespace game {

/// Where a logo sits on a picture.
enum class TextureAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class TextureUtility {
 public:
  /// The largest size, in steps of 0.05 of `screenSize`, whose longer side fits the longer side of `initSize`,
  /// floored to multiples of 8. The one-argument form takes the renderer's screen size.
  static engine::Vec2 GetFitScreenshotSize(engine::Vec2 initSize);
  static engine::Vec2 GetFitScreenshotSize(engine::Vec2 initSize, engine::Vec2 screenSize);

  /// A copy of `source` with the logo stamped at `logoAnchor`, each logo pixel's alpha times `logoAlpha`; the
  /// picture's alpha stays. Without a logo, `source` as it is. A logo larger than the picture is clipped.
  static engine::Picture CombineTexture(const engine::Picture& source, const engine::Picture* logoTexture,
                                        TextureAnchor logoAnchor, float logoAlpha);
  /// An opaque picture filled with one colour (its alpha is lost).
  static engine::Picture CreateColorTexture(engine::Color targetColor, engine::Vec2 size);
  static engine::Picture CreateColorTexture(engine::Color targetColor, int width, int height);
  static engine::Picture CreateTexture(int width, int height, engine::PixelFormat format);
  static engine::Picture InstanceTexture(const engine::Picture& source) { return source; }
  /// Resampled bilinearly to the target size (integer parts), sampled at (x / width, y / height).
  static engine::Picture ScaleTexture(const engine::Picture& source, engine::Vec2 targetSize);
  static engine::Picture ScaleTexture(const engine::Picture& source, int targetWidth, int targetHeight);

  /// Where pixel (smallX, smallY) of a small picture lands on a big one for an anchor; the logo sits flush against
  /// the chosen edges.
  static void GetIndex(TextureAnchor anchor, int smallWidth, int smallHeight, int bigWidth, int bigHeight, int smallX,
                       int smallY, int& bigX, int& bigY);
  static float CaculateCombineAlpha(float alpha1, float alpha2) { return alpha1 + alpha2 - alpha1 * alpha2; }
  static float CaculateCombineRGB(float rgb1, float alpha1, float rgb2, float alpha2) {
    (void)alpha1;
    return rgb2 * alpha2 + (1 - alpha2) * rgb1;
  }
  /// The stamping blend: colour mixed by the addition's alpha times `additionStrength`, alpha of the source.
  static engine::Color CaculateCombineColor(engine::Color sourceColor, engine::Color additionColor,
                                            float additionStrength);
};

}  // namespace game
