#pragma once
// The pictures the renderer draws with. A picture is decoded when it is loaded, so its size is known at once, also
// without a graphics context (tests, tools); it reaches the graphics card lazily, when it is first drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/ui_batch.h"

namespace engine {

class World;

enum class PixelFormat {
  Rgba8,  ///< Four bytes a pixel: r, g, b, a.
  R8,     ///< One byte a pixel (coverage of a glyph atlas, a mask).
  Rgb8,   ///< Three bytes a pixel: r, g, b; opaque (photos).
};

class Textures {
 public:
  /// The textures of `world`, made on first use; they end with the world.
  static Textures& Of(World& world);

  explicit Textures(std::string contentDir);
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  /// A picture under the content folder ("textures/ui/panel.png"; PNG, JPG or SVG), decoded now and kept: loading
  /// the same path again gives the same texture. A missing or broken picture is one logged error naming it, and 0.
  TextureId Load(std::string_view contentPath);
  /// The texture a camera draws into, made on first use under `name` at `width` by `height` pixels and made anew
  /// when the size changes; Load with the name gives it too (at 256 by 256 until the camera has drawn).
  TextureId CameraTexture(std::string_view name, int width, int height);
  /// Whether a path names a camera's texture ("camera:minimap") rather than a picture file.
  static bool IsCameraTexture(std::string_view path) { return path.starts_with("camera:"); }
  /// Pixels; (0, 0) for 0, a released or an unknown texture.
  Vec2 Size(TextureId id) const;
  /// A texture of `width` by `height` pixels, rows top first; `pixels` may be null for a cleared one. 0 when the size
  /// is not positive.
  TextureId Create(int width, int height, PixelFormat format, const void* pixels);
  /// A cube texture of six square faces of `size` pixels, with no mip levels, for reflections: the renderer draws
  /// into it (Renderer::RenderToCube), so it keeps no pixels of its own. 0 when the size is not positive or the format
  /// is not a colour one (Rgba8 or Rgb8).
  TextureId CreateCube(int size, PixelFormat format);
  /// Whether the texture is a cube.
  bool IsCube(TextureId id) const;
  /// Replaces a rectangle of a created texture (rows top first, tightly packed). A rectangle that does not fit is
  /// refused with a logged error.
  void Update(TextureId id, int x, int y, int width, int height, const void* pixels);
  /// Frees the texture; its id then reads as unknown. Loaded pictures are forgotten too (a later Load decodes anew).
  void Release(TextureId id);

  /// The content path a picture was loaded from; empty for made textures and unknown ids.
  const std::string& Path(TextureId id) const;
  /// How the texture keeps its pixels.
  PixelFormat Format(TextureId id) const;
  /// The decoded pixels, rows top first, for tests and tools; empty for an unknown texture.
  const std::vector<uint8_t>& Pixels(TextureId id) const;

  // --- For the renderer, with its graphics context current ---

  /// The graphics card's name of the texture, uploading it (or its changes) first; a white texture for 0 and
  /// unknown ids. A cube binds as a cube (and its faces are made on first use).
  uint32_t Bind(TextureId id);
  /// Whether to repeat (ground) rather than clamp (UI) at the edges; a texture clamps unless told otherwise.
  void SetRepeat(TextureId id, bool repeat);
  /// Anisotropic filtering for pictures drawn at a slant (ground), from 1 (off) up; the renderer sets it on a graphics
  /// card that has it, never on the software driver, which it can stall for seconds.
  void SetAnisotropy(float level) { anisotropy_ = level; }
  /// Frees every graphics-card copy; the pixels stay, so they can be uploaded again into a new context.
  void ForgetGpuCopies();

 private:
  struct Entry;
  Entry* Find(TextureId id);
  const Entry* Find(TextureId id) const;
  TextureId Add(std::unique_ptr<Entry> entry);

  std::string contentDir_;
  std::vector<std::unique_ptr<Entry>> entries_;  // slot = id's low 20 bits - 1
  std::vector<uint16_t> generations_;
  std::vector<uint32_t> freeSlots_;
  std::unordered_map<std::string, TextureId> loaded_;
  uint32_t white_ = 0;
  float anisotropy_ = 1;
};

}  // namespace engine
