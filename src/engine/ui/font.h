#pragma once
// Laying out text with the system's fonts, and the glyph atlas the UI draws it from.
//
// The faces come from their Debian packages (fonts-roboto, fonts-material-design-icons-iconfont,
// fonts-droid-fallback), found at run time under the system's font folders; a missing one is one clear error naming
// its file and its package, and text in it is not drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/ui_batch.h"

namespace engine {

class World;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
  std::string font = "regular";
  int fontSize = 24;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool truncate = true;
  bool richText = true;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  Color color{1, 1, 1, 1};
  /// The rectangle to fill, in canvas units, from its lower left corner.
  Vec2 origin{0, 0};
  Vec2 extents{0, 0};
  /// Screen pixels to one canvas unit: glyphs are drawn at the size they show at.
  float pixelScale = 1;

  bool operator==(const TextSettings&) const = default;
};

struct GlyphQuad {
  Vec2 min, max;      ///< Canvas units, y up.
  Vec2 uvMin, uvMax;  ///< In the atlas, from its top left.
  Color color;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  /// The extent of the laid-out lines (all of them, also those a truncation drops).
  Vec2 size{0, 0};
  int fontSize = 0;   ///< The size used, after best fit.
  int lineCount = 0;  ///< Lines drawn.
  bool fits = true;   ///< Everything fits inside the rectangle.
};

/// The text of `source` with its rich text tags taken out (the tags this UI knows; others stay).
std::string StripRichText(std::string_view source);

class Fonts {
 public:
  /// The fonts of `world`, made on first use; they end with the world.
  static Fonts& Of(World& world);
  explicit Fonts(World& world);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  TextLayout Layout(std::string_view text, const TextSettings& settings);
  /// The atlas texture (alpha only); made at the first glyph.
  TextureId atlas() const;
  /// Grows each time the atlas is cleared to make room; layouts made before then must be made again.
  uint64_t generation() const;
  /// Hands glyphs drawn since the last call to the texture.
  void Flush();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
