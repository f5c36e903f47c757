// Numbers drawn with picture glyphs: a price or a count, one glyph per prepared child slot, right-aligned by default,
// leading zeros hidden, and shrunk as a whole when it is wider than allowed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace engine {
class LayoutElement;
class Text;
}  // namespace engine

namespace game {

/// A glyph with the room it takes.
struct ImageNumberFontChar {
  static void Describe(engine::Type<ImageNumberFontChar>& type);
  bool operator==(const ImageNumberFontChar&) const = default;

  engine::SpritePath source;
  int minWidth = 0;
  int minHeight = 0;
};

/// A glyph set: glyph i of a list draws character i of its string.
class ImageNumberFontData : public engine::Component {
 public:
  static void Describe(engine::Type<ImageNumberFontData>& type);

  /// The glyph of each character of `targetStr` that the set knows, in order; characters it does not know are left
  /// out. A character whose list is too short gets an empty glyph, which leaves its slot hidden.
  std::vector<engine::SpritePath> GetSourceSprite(std::string_view targetStr) const;
  /// The entry at `targetCharIndex`, or an empty path outside the list.
  static engine::SpritePath GetSourceSprite(const std::vector<engine::SpritePath>& array, int targetCharIndex);
  /// Orders the digit glyphs by name.
  void SortNumberSprite();

  std::string numberSpriteString = "0123456789";
  std::vector<engine::SpritePath> numberSpriteArray;
  std::string dotSpriteString = ".";
  std::vector<engine::SpritePath> dotSpriteArray;
  std::string dollarSpriteString = "$";
  std::vector<engine::SpritePath> dollarSpriteArray;
  // Set-up data of the glyph set's authoring; nothing reads them at run time.
  engine::Vec2 numberSpriteWidthAndHeight{0, 0};
  engine::Vec2 dotSpriteWidthAndHeight{0, 0};
  engine::Vec2 dollarSpriteWidthAndHeight{0, 0};
  std::vector<ImageNumberFontChar> temp;
  bool refreshSpriteArray = true;
};

/// The number itself, on the root of its slots.
class ImageNumberFont : public engine::Component {
 public:
  static void Describe(engine::Type<ImageNumberFont>& type);

  /// Shows `str`.
  void SetText(std::string str);
  const std::string& text() const { return _text; }
  /// Shows the stored string again.
  void FillInfo();
  /// The sum of the minimum widths of the active slots; also kept in CurrentWidth.
  float GetWidth();
  /// Takes the root's children as the slots, names them "Element1", "Element2", ... and finds their images and
  /// layout elements (a set-up step).
  void GetItems();
  void GetLayoutElement();

  engine::Ref<ImageNumberFontData> fontData;
  engine::Ref<engine::Text> normalText;  ///< When set, the string is shown as plain text instead.
  float limitWidth = 0;                  ///< 0 or less: no limit.
  float CurrentWidth = 0;
  engine::Vec3 targetScale{1, 1, 1};
  std::vector<engine::SpritePath> elementImageTargetSprites;
  std::vector<engine::Ref<engine::SceneObject>> elements;  ///< The slots, in order.
  std::vector<engine::Ref<engine::LayoutElement>> layoutElements;
  std::vector<engine::Ref<engine::Image>> elementImages;  ///< The image on each slot's first child.
  bool trimHead = true;                                   ///< Hide leading zeros.
  bool fillinfoFromRight = true;                          ///< The last glyph lands in the last slot.

 private:
  std::string _text;
};

}  // namespace game
