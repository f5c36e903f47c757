#pragma once
// Text on a canvas, drawn from the system's fonts through one shared glyph atlas.
//
// Rich text tags: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=red> ... </color>, <b> ... </b>, <i> ... </i> (kept
// upright) and <size=N> ... </size>. A tag that is not one of these is shown as written. Characters that the chosen
// face lacks come from the icon font (the private-use area) and then from a fallback face with Chinese.

#include <string>

#include "engine/ui/font.h"
#include "engine/ui/image.h"

namespace engine {

class Text : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  void Populate(MeshBuilder& mesh, const Rect& rect) const override;
  /// The width of the text on one line each paragraph, and its height when wrapped at the current width.
  Vec2 preferredSize() const override;
  float preferredWidth() const;
  float preferredHeight() const;
  /// The size the text is drawn at: `fontSize`, or what best fit chose at the last layout.
  int fontSizeUsed() const;
  /// The text with its rich text tags taken out.
  std::string PlainText() const;

  std::string text;
  /// "regular", "bold", "condensed" or "condensed-bold" (titles and numbers), or "icons".
  std::string font = "regular";
  int fontSize = 24;      ///< Canvas units from one line to the next at line spacing 1.
  float lineSpacing = 1;  ///< Multiplies the distance between lines.
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool supportRichText = true;
  /// Picks the largest size from `resizeTextMinSize` to `resizeTextMaxSize` at which the whole text fits.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

 private:
  TextSettings Settings(const Rect& rect) const;
  const TextLayout& LayoutFor(const Rect& rect) const;

  mutable TextSettings cachedSettings_;
  mutable std::string cachedText_;
  mutable uint64_t cachedGeneration_ = 0;
  mutable TextLayout cached_;
};

}  // namespace engine
