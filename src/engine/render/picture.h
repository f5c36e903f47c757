#pragma once
// A picture in memory with pixel access: what is stamped, resampled and written to picture files. Pixels are read
// and written as colours with components from 0 to 1, at x from the left and y from the bottom; the bytes are kept
// rows top first, as textures and picture files keep them, so a picture goes to either without turning it over.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/window.h"
#include "engine/render/textures.h"

namespace engine {

class Picture {
 public:
  Picture() = default;
  /// Black (and opaque, for Rgba8) pixels; an empty picture when a side is not positive.
  Picture(int width, int height, PixelFormat format = PixelFormat::Rgb8);
  /// The pixels read back from a frame, in `format` (an Rgb8 picture drops the alpha).
  static Picture FromImage(const PixelImage& image, PixelFormat format = PixelFormat::Rgb8);
  /// The pixels of a texture (its decoded or made pixels, not what a camera drew into it on the graphics card).
  static Picture FromTexture(const Textures& textures, TextureId id);

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  /// Bytes per pixel: 1, 3 or 4.
  int channels() const;

  /// Outside the picture reads the nearest edge pixel; an empty picture reads clear black.
  Color GetPixel(int x, int y) const;
  /// Outside the picture it is ignored. Components are clamped to 0..1; a format without alpha drops it.
  void SetPixel(int x, int y, Color color);
  /// The bilinear sample at `u`, `v` from 0 to 1 across the picture (pixel centres at (i + 0.5) / size), clamped at
  /// the edges.
  Color GetPixelBilinear(float u, float v) const;
  /// All pixels, pixel (x, y) at x + width * y.
  std::vector<Color> GetPixels() const;
  /// Writes all pixels from such a list; a list of another length is ignored.
  void SetPixels(const std::vector<Color>& pixels);

  /// Rows top first, `channels()` bytes a pixel, tightly packed.
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  size_t Offset(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::Rgb8;
  std::vector<uint8_t> bytes_;
};

}  // namespace engine
