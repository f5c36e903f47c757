/*
 * Keeps pictures in main memory under numeric ids and copies them to the graphics card when they
 * are first bound. Loading, creating and updating touch just the memory side and mark the entry as
 * changed; Bind uploads a changed entry and clears the mark. Those steps therefore work without a
 * graphics context, while Bind, ForgetGpuCopies and the release of an uploaded texture need it
 * current. An id carries a slot and a generation, so one kept after its texture was released is
 * recognised as unknown instead of reaching the slot's next owner.
 */
#include "engine/render/textures.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

EnumRegistration<PixelFormat> formats("PixelFormat", {{"Rgba8", PixelFormat::Rgba8},
                                                      {"R8", PixelFormat::R8},
                                                      {"Rgb8", PixelFormat::Rgb8}});

// The low 20 bits of an id hold the slot, counted from 1, and the 12 above them the generation.
// Generation 1 in slot 5 gives 0x100005; 0 is never handed out and means no texture.
constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

size_t BytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::R8:
      return 1;
    case PixelFormat::Rgb8:
      return 3;
    case PixelFormat::Rgba8:
      break;
  }
  return 4;
}

}  // namespace

// For flat pictures the pixels lie row by row without padding, width * height * bytes per pixel in
// all. The path does more than name the file: it selects mipmaps in Bind and tells Release which
// cache key to drop.
struct Textures::Entry {
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Rgba8;
  std::vector<uint8_t> pixels;
  std::string path;  // loaded pictures only
  bool repeat = false;
  bool cube = false;  // six faces drawn by the renderer; no pixels here
  // 0 until the first Bind, and again after ForgetGpuCopies.
  uint32_t gl = 0;
  bool dirty = true;  // the pixels changed since the upload
};

// The entries own their objects through pointers, so a returned reference survives growth of the
// list. The reset callback removes the entry, or a later world at the same address would be given
// the old world's textures.
Textures& Textures::Of(World& world) {
  static std::vector<std::pair<const World*, std::unique_ptr<Textures>>> all;
  for (auto& [owner, textures] : all) {
    if (owner == &world) return *textures;
  }
  all.emplace_back(&world, std::make_unique<Textures>(world.contentDir().string()));
  const World* owner = &world;
  world.OnReset([owner] { std::erase_if(all, [owner](const auto& entry) { return entry.first == owner; }); });
  return *all.back().second;
}

Textures::Textures(std::string contentDir) : contentDir_(std::move(contentDir)) {}

// Graphics-card copies are freed by the context that ends with the window; deleting names here would need it
// current, which it no longer is when a world ends after its window.
Textures::~Textures() = default;

// Gives null for 0, for a slot never used, for a released texture and for an id of an earlier
// generation; the other methods rely on this check.
Textures::Entry* Textures::Find(TextureId id) {
  uint32_t slot = id & kSlotMask;
  if (slot == 0 || slot > entries_.size()) return nullptr;
  if (generations_[slot - 1] != (id >> kSlotBits) || !entries_[slot - 1]) return nullptr;
  return entries_[slot - 1].get();
}

const Textures::Entry* Textures::Find(TextureId id) const { return const_cast<Textures*>(this)->Find(id); }

// A reused slot keeps the generation that Release has already advanced: the first texture is
// 0x100001, and after its release the next one in that slot is 0x200001.
TextureId Textures::Add(std::unique_ptr<Entry> entry) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    entries_[slot - 1] = std::move(entry);
  } else {
    entries_.push_back(std::move(entry));
    generations_.push_back(1);
    slot = static_cast<uint32_t>(entries_.size());
  }
  return (static_cast<uint32_t>(generations_[slot - 1]) << kSlotBits) | slot;
}

// Asking again with the same size gives the same id; another size releases the old texture, so ids
// of it held elsewhere become unknown. The entry made here has no path, so Release leaves the
// cache alone and the key is overwritten below.
TextureId Textures::CameraTexture(std::string_view name, int width, int height) {
  std::string key(name);
  if (auto found = loaded_.find(key); found != loaded_.end() && found->second != 0) {
    const Vec2 size = Size(found->second);
    if (static_cast<int>(size.x) == width && static_cast<int>(size.y) == height) return found->second;
    Release(found->second);
  }
  TextureId made = Create(width, height, PixelFormat::Rgba8, nullptr);
  loaded_[key] = made;
  return made;
}

TextureId Textures::Load(std::string_view contentPath) {
  std::string key(contentPath);
  if (key.empty()) return 0;
  // A remembered 0 counts as found too, so a file that failed to decode is not tried or logged
  // again.
  if (auto found = loaded_.find(key); found != loaded_.end()) return found->second;
  // The size is a starting one; a later CameraTexture call with another size replaces the texture
  // and its id.
  if (IsCameraTexture(key)) return CameraTexture(key, 256, 256);
  std::filesystem::path file = std::filesystem::path(contentDir_) / key;
  SDL_Surface* decoded = IMG_Load(file.c_str());
  if (decoded == nullptr) {
    LogError("cannot load the picture {}: {}", key, IMG_GetError());
    loaded_[key] = 0;  // said once; it stays plain white
    return 0;
  }
  // On a little-endian machine this packed format lies in memory as R, G, B, A bytes, the order
  // that Bind uploads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(decoded);
  if (rgba == nullptr) {
    LogError("cannot load the picture {}: {}", key, SDL_GetError());
    return 0;
  }
  auto entry = std::make_unique<Entry>();
  entry->width = rgba->w;
  entry->height = rgba->h;
  entry->path = key;
  entry->pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because the surface's pitch may include padding that the entry's pixels do
  // not have.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&entry->pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  TextureId id = Add(std::move(entry));
  loaded_[key] = id;
  return id;
}

Vec2 Textures::Size(TextureId id) const {
  const Entry* entry = Find(id);
  return entry ? Vec2(static_cast<float>(entry->width), static_cast<float>(entry->height)) : Vec2(0, 0);
}

const std::string& Textures::Path(TextureId id) const {
  static const std::string none;
  const Entry* entry = Find(id);
  return entry ? entry->path : none;
}

PixelFormat Textures::Format(TextureId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->format : PixelFormat::Rgba8;
}

// Empty for an unknown id and for a cube. The reference points into the entry and ends with its
// release.
const std::vector<uint8_t>& Textures::Pixels(TextureId id) const {
  static const std::vector<uint8_t> none;
  const Entry* entry = Find(id);
  return entry ? entry->pixels : none;
}

// The caller's pixels must be tightly packed: 100 by 50 takes 5000 bytes as R8 and 20000 as Rgba8.
// Null gives all zeros.
TextureId Textures::Create(int width, int height, PixelFormat format, const void* pixels) {
  if (width <= 0 || height <= 0) {
    LogError("a texture of {}x{} pixels cannot be made", width, height);
    return 0;
  }
  auto entry = std::make_unique<Entry>();
  entry->width = width;
  entry->height = height;
  entry->format = format;
  size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * BytesPerPixel(format);
  entry->pixels.assign(bytes, 0);
  if (pixels) std::memcpy(entry->pixels.data(), pixels, bytes);
  return Add(std::move(entry));
}

// R8 is refused because Bind lays out cube faces as RGB or RGBA only.
TextureId Textures::CreateCube(int size, PixelFormat format) {
  if (size <= 0 || format == PixelFormat::R8) {
    LogError("a cube texture of {} pixels in that format cannot be made", size);
    return 0;
  }
  auto entry = std::make_unique<Entry>();
  entry->width = size;
  entry->height = size;
  entry->format = format;
  entry->cube = true;
  return Add(std::move(entry));
}

bool Textures::IsCube(TextureId id) const {
  const Entry* entry = Find(id);
  return entry && entry->cube;
}

void Textures::Update(TextureId id, int x, int y, int width, int height, const void* pixels) {
  Entry* entry = Find(id);
  if (!entry || pixels == nullptr || entry->cube) {
    LogError("cannot update texture {}: it does not exist or is a cube", id);
    return;
  }
  // The rectangle must lie wholly inside the texture; nothing is clipped, and an empty one is
  // refused.
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > entry->width || y + height > entry->height) {
    LogError("cannot update texture {} at {},{} by {}x{}: it is {}x{}", id, x, y, width, height, entry->width,
             entry->height);
    return;
  }
  size_t pixel = BytesPerPixel(entry->format);
  size_t row = static_cast<size_t>(width) * pixel;
  for (int r = 0; r < height; ++r) {
    // Source rows are packed to the rectangle's width, target rows to the texture's. In an Rgba8
    // texture 10 wide, x = 2 and y = 1 start at byte (1 * 10 + 2) * 4 = 48.
    std::memcpy(&entry->pixels[(static_cast<size_t>(y + r) * static_cast<size_t>(entry->width) + x) * pixel],
                static_cast<const uint8_t*>(pixels) + static_cast<size_t>(r) * row, row);
  }
  entry->dirty = true;
}

void Textures::Release(TextureId id) {
  Entry* entry = Find(id);
  if (!entry) return;
  if (entry->gl != 0) glDeleteTextures(1, &entry->gl);
  // Forgets the path, so that the next Load reads the file again instead of returning a dead id.
  if (!entry->path.empty()) loaded_.erase(entry->path);
  uint32_t slot = id & kSlotMask;
  entries_[slot - 1].reset();
  // Twelve bits of generation: an old id of a reused slot reads as unknown for 4095 reuses.
  uint16_t next = static_cast<uint16_t>((generations_[slot - 1] + 1) & 0xfff);
  // After 4095 the masked count is 0; it is set to 1, as an id of generation 0 would be a bare
  // slot number.
  generations_[slot - 1] = next == 0 ? 1 : next;
  freeSlots_.push_back(slot);
}

void Textures::SetRepeat(TextureId id, bool repeat) {
  if (Entry* entry = Find(id); entry && entry->repeat != repeat) {
    entry->repeat = repeat;
    // Wrapping is set only during an upload, so a change has to ask for one.
    entry->dirty = true;
  }
}

// Binds to the active texture unit, as a cube map or a flat texture according to the entry, and
// returns the name. An unknown id, 0 included, binds one shared white pixel.
uint32_t Textures::Bind(TextureId id) {
  Entry* entry = Find(id);
  if (!entry) {
    if (white_ == 0) {
      const uint8_t white[4] = {255, 255, 255, 255};
      glGenTextures(1, &white_);
      glBindTexture(GL_TEXTURE_2D, white_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
      // The default filter expects mipmaps; without this the single-level texture would be
      // incomplete and sample as black.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, white_);
    return white_;
  }
  bool fresh = entry->gl == 0;
  if (fresh) glGenTextures(1, &entry->gl);
  if (entry->cube) {
    glBindTexture(GL_TEXTURE_CUBE_MAP, entry->gl);
    if (entry->dirty) {
      const bool opaque = entry->format == PixelFormat::Rgb8;
      // Null data reserves storage without content. The six face constants are consecutive: +x,
      // -x, +y, -y, +z, -z.
      for (GLenum face = 0; face < 6; ++face) {
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, opaque ? GL_RGB8 : GL_RGBA8, entry->width, entry->width,
                     0, opaque ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      }
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
      }
      entry->dirty = false;
    }
    return entry->gl;
  }
  glBindTexture(GL_TEXTURE_2D, entry->gl);
  if (entry->dirty) {
    GLint inside = GL_RGBA8;
    GLenum layout = GL_RGBA;
    if (entry->format == PixelFormat::R8) {
      inside = GL_R8;
      layout = GL_RED;
    } else if (entry->format == PixelFormat::Rgb8) {
      inside = GL_RGB8;
      layout = GL_RGB;
    }
    // Rows have no padding: an Rgb8 row 5 pixels wide is 15 bytes, where the default alignment of
    // 4 would step 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, inside, entry->width, entry->height, 0, layout, GL_UNSIGNED_BYTE,
                 entry->pixels.data());
    // Loaded pictures are drawn at many sizes (ground, props); made ones (atlases) are drawn pixel for pixel.
    bool mipmaps = !entry->path.empty();
    // Must follow the upload of the base level, from which the smaller levels are computed.
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The extension's name for the parameter; GLES 3.0 has no constant of its own.
    constexpr GLenum kMaxAnisotropy = 0x84FE;
    if (mipmaps && anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, anisotropy_);
    GLint wrap = entry->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    entry->dirty = false;
  }
  return entry->gl;
}

// Ids and pixels in memory stay, so the next Bind uploads flat pictures again. A cube has no
// pixels here: it gets empty faces and must be drawn anew.
void Textures::ForgetGpuCopies() {
  for (auto& entry : entries_) {
    if (entry && entry->gl != 0) {
      glDeleteTextures(1, &entry->gl);
      entry->gl = 0;
      entry->dirty = true;
    }
  }
  if (white_ != 0) glDeleteTextures(1, &white_);
  white_ = 0;
}

}  // namespace engine
