/*
 * Keeps pixels as bytes and converts them to and from colours on access. Offset is the one place
 * that turns a coordinate counted from the bottom into a position in the rows kept top first, and
 * GetPixel and SetPixel both go through it. The bilinear sample and the whole-list calls are built
 * on those two. The code relies on the byte list being exactly width times height times channels
 * long, so the factories return an empty picture when their source does not match.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Adding 0.5 rounds to the nearest byte, as the cast alone cuts off: 0.5 becomes 128, and a byte
// that went through FromByte comes back unchanged.
uint8_t ToByte(float c) { return static_cast<uint8_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }
float FromByte(uint8_t b) { return static_cast<float>(b) / 255.0f; }

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Picture::Picture(int width, int height, PixelFormat format) : format_(format) {
  // Checked before the sizes are cast, since a negative side would become a huge size_t.
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  bytes_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels()), 0);
  if (format == PixelFormat::Rgba8) {
    for (size_t i = 3; i < bytes_.size(); i += 4) bytes_[i] = 255;
  }
}

Picture Picture::FromImage(const PixelImage& image, PixelFormat format) {
  const size_t count = static_cast<size_t>(std::max(0, image.width)) * static_cast<size_t>(std::max(0, image.height));
  if (count == 0 || image.rgba.size() != count * 4) return {};
  Picture picture(image.width, image.height, format);
  const auto step = static_cast<size_t>(picture.channels());
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* from = &image.rgba[i * 4];
    uint8_t* to = &picture.bytes_[i * step];
    if (format == PixelFormat::R8) {
      // One channel keeps the red byte alone, not a brightness mixed from all three.
      to[0] = from[0];
      continue;
    }
    std::copy(from, from + step, to);
  }
  return picture;
}

Picture Picture::FromTexture(const Textures& textures, TextureId id) {
  const Vec2 size = textures.Size(id);
  Picture picture(static_cast<int>(size.x), static_cast<int>(size.y), textures.Format(id));
  const std::vector<uint8_t>& pixels = textures.Pixels(id);
  if (picture.empty() || pixels.size() != picture.bytes_.size()) return {};
  picture.bytes_ = pixels;
  return picture;
}

int Picture::channels() const {
  switch (format_) {
    case PixelFormat::R8:
      return 1;
    case PixelFormat::Rgb8:
      return 3;
    case PixelFormat::Rgba8:
      break;
  }
  return 4;
}

// The picture must not be empty, as the clamps need an upper bound of at least 0. In a 4 by 3 Rgb8
// picture, (1, 0) is in row 2, at byte (2 * 4 + 1) * 3 = 27.
size_t Picture::Offset(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const int row = height_ - 1 - y;  // y counts from the bottom, rows are kept top first
  return (static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
         static_cast<size_t>(channels());
}

Color Picture::GetPixel(int x, int y) const {
  if (empty()) return {0, 0, 0, 0};
  const uint8_t* p = &bytes_[Offset(x, y)];
  switch (format_) {
    case PixelFormat::R8:
      return {FromByte(p[0]), FromByte(p[0]), FromByte(p[0]), 1};
    case PixelFormat::Rgb8:
      return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), 1};
    case PixelFormat::Rgba8:
      break;
  }
  return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

void Picture::SetPixel(int x, int y, Color color) {
  // Offset would clamp a point outside to the edge and overwrite a pixel there, so it is turned
  // away first. This also covers an empty picture.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &bytes_[Offset(x, y)];
  p[0] = ToByte(color.r);
  if (format_ == PixelFormat::R8) return;
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  if (format_ == PixelFormat::Rgba8) p[3] = ToByte(color.a);
}

Color Picture::GetPixelBilinear(float u, float v) const {
  if (empty()) return {0, 0, 0, 0};
  // Taking off half a pixel puts whole numbers at pixel centres: with a width of 4, u = 0.5 gives
  // 1.5, an even mix of columns 1 and 2.
  const float px = u * static_cast<float>(width_) - 0.5f;
  const float py = v * static_cast<float>(height_) - 0.5f;
  // Floor rather than a plain cast, which rounds towards zero: at u = 0 px is -0.5, giving column
  // -1 and a weight of 0.5, and GetPixel clamps -1 to column 0.
  const float fx = std::floor(px);
  const float fy = std::floor(py);
  const auto x0 = static_cast<int>(fx);
  const auto y0 = static_cast<int>(fy);
  const float tx = px - fx;
  const float ty = py - fy;
  const Color bottom = Mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  const Color top = Mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Mix(bottom, top, ty);
}

std::vector<Color> Picture::GetPixels() const {
  std::vector<Color> pixels;
  pixels.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) pixels.push_back(GetPixel(x, y));
  }
  return pixels;
}

void Picture::SetPixels(const std::vector<Color>& pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return;
  size_t i = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) SetPixel(x, y, pixels[i++]);
  }
}

}  // namespace engine
