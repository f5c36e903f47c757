/*
 * Works out picture sizes from the screen and builds pictures pixel by pixel: stamped with a logo,
 * filled with one colour or resampled. Nothing is kept between calls, and the source pictures stay
 * unchanged because the results are returned by value. Stamping uses most of the helpers: GetIndex
 * finds where a logo pixel lands, and CaculateCombineColor mixes it with the picture's pixel
 * there. The Vec2 forms of CreateColorTexture and ScaleTexture cut the size to whole pixels and
 * pass it to the integer forms.
 */
#include "game/photo/texture_utility.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace game {

engine::Vec2 TextureUtility::GetFitScreenshotSize(engine::Vec2 initSize) {
  engine::Vec2 screen(1280, 720);
  // 1280 x 720 stands in while there is no current world, and so no renderer to ask.
  if (engine::World* world = engine::World::CurrentOrNull()) screen = engine::Renderer::Of(*world).screenSize();
  return GetFitScreenshotSize(initSize, screen);
}

engine::Vec2 TextureUtility::GetFitScreenshotSize(engine::Vec2 initSize, engine::Vec2 screenSize) {
  float width = screenSize.x;
  float height = screenSize.y;
  const float longest = std::max(width, height);
  const float target = std::max(initSize.x, initSize.y);
  // A screen that already fits keeps its size, as nothing is enlarged. For a 1920 x 1080 screen
  // and a wanted 1280 x 720, the ratio 0.667 gives 13 whole steps, a factor of 0.65 and 1248 x
  // 702.
  if (longest > target) {
    // Single-precision steps of 0.05, as the fitted size has always been computed.
    const float steps = static_cast<float>(static_cast<int>((target / longest) / 0.05f));
    const float factor = 0.05f * steps;
    width *= factor;
    height *= factor;
  }
  // Each side is floored by itself, so the aspect ratio can shift a little: 1248 x 702 becomes
  // 1248 x 696.
  const float fitWidth = static_cast<float>(static_cast<int>(width / 8) * 8);
  const float fitHeight = static_cast<float>(static_cast<int>(height / 8) * 8);
  engine::LogInfo("Screen Size ({0}, {1}), Target Size ({2}, {3})", screenSize.x, screenSize.y, fitWidth, fitHeight);
  return {fitWidth, fitHeight};
}

void TextureUtility::GetIndex(TextureAnchor anchor, int smallWidth, int smallHeight, int bigWidth, int bigHeight,
                              int smallX, int smallY, int& bigX, int& bigY) {
  // The anchor's number encodes a 3 x 3 grid: 5 (MiddleRight) gives column 2, row 1. Values above
  // 8 count as the lower right corner.
  const int value = static_cast<int>(anchor);
  const int column = value > 8 ? 2 : value % 3;
  const int row = value > 8 ? 2 : value / 3;
  if (column == 0) {
    bigX = smallX;
  } else if (column == 1) {
    bigX = smallX + (bigWidth - smallWidth) / 2;
  } else {
    bigX = smallX + bigWidth - smallWidth;
  }
  // Rows count from the top but y runs from the bottom, so the upper row is the one that adds the
  // height difference.
  if (row == 0) {
    bigY = smallY + bigHeight - smallHeight;
  } else if (row == 1) {
    bigY = smallY + (bigHeight - smallHeight) / 2;
  } else {
    bigY = smallY;
  }
}

engine::Color TextureUtility::CaculateCombineColor(engine::Color sourceColor, engine::Color additionColor,
                                                   float additionStrength) {
  // With alpha 0.5 and strength 0.5 the share is 0.25, so 0.2 stamped with 1.0 becomes 0.25 + 0.75
  // * 0.2 = 0.4.
  const float a = additionColor.a * additionStrength;
  return {CaculateCombineRGB(sourceColor.r, sourceColor.a, additionColor.r, a),
          CaculateCombineRGB(sourceColor.g, sourceColor.a, additionColor.g, a),
          CaculateCombineRGB(sourceColor.b, sourceColor.a, additionColor.b, a), sourceColor.a};
}

engine::Picture TextureUtility::CombineTexture(const engine::Picture& source, const engine::Picture* logoTexture,
                                               TextureAnchor logoAnchor, float logoAlpha) {
  if (logoTexture == nullptr || logoTexture->empty()) return source;
  engine::Picture result = source;
  const int bw = source.width();
  const int bh = source.height();
  const int sw = logoTexture->width();
  const int sh = logoTexture->height();
  for (int x = 0; x < sw; ++x) {
    for (int y = 0; y < sh; ++y) {
      int bx = 0;
      int by = 0;
      // The offset is negative for an oversized logo: 140 wide, centred on 100, it is -20, and
      // logo columns 20 to 119 remain.
      GetIndex(logoAnchor, sw, sh, bw, bh, x, y, bx, by);
      if (bx < 0 || by < 0 || bx >= bw || by >= bh) continue;  // a logo larger than the picture is clipped
      result.SetPixel(bx, by, CaculateCombineColor(source.GetPixel(bx, by), logoTexture->GetPixel(x, y), logoAlpha));
    }
  }
  return result;
}

engine::Picture TextureUtility::CreateColorTexture(engine::Color targetColor, engine::Vec2 size) {
  return CreateColorTexture(targetColor, static_cast<int>(size.x), static_cast<int>(size.y));
}

engine::Picture TextureUtility::CreateColorTexture(engine::Color targetColor, int width, int height) {
  engine::Picture picture(width, height, engine::PixelFormat::Rgb8);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.SetPixel(x, y, targetColor);
  }
  return picture;
}

engine::Picture TextureUtility::CreateTexture(int width, int height, engine::PixelFormat format) {
  return engine::Picture(width, height, format);
}

engine::Picture TextureUtility::ScaleTexture(const engine::Picture& source, engine::Vec2 targetSize) {
  return ScaleTexture(source, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
}

engine::Picture TextureUtility::ScaleTexture(const engine::Picture& source, int targetWidth, int targetHeight) {
  engine::Picture result(targetWidth, targetHeight, source.format());
  const auto w = static_cast<float>(targetWidth);
  const auto h = static_cast<float>(targetHeight);
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      // Samples sit at the left and bottom edges of the target pixels: a width of 4 reads at 0,
      // 0.25, 0.5 and 0.75, never at 1.
      result.SetPixel(x, y, source.GetPixelBilinear(static_cast<float>(x) / w, static_cast<float>(y) / h));
    }
  }
  return result;
}

}  // namespace game
