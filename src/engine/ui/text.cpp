/*
 * Turns a text's fields into a TextSettings, has the world's Fonts lay the string out, and hands
 * the UI one tinted quad for each glyph of the result. Drawing and the best-fit size share one
 * cached layout, made again when the settings, the string or the fonts' generation change. The
 * preferred sizes ask for layouts of their own with altered settings, so measuring leaves the
 * layout that is drawn untouched.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mesh.h"

namespace engine {

static Registration<Text> registration("Text");
static EnumRegistration<HorizontalWrapMode> wraps("HorizontalWrapMode", {{"Wrap", HorizontalWrapMode::Wrap},
                                                                         {"Overflow", HorizontalWrapMode::Overflow}});
static EnumRegistration<VerticalWrapMode> truncations("VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                                           {"Overflow", VerticalWrapMode::Overflow}});

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("supportRichText", &Text::supportRichText)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Operation("PlainText", &Text::PlainText)
      .Operation("fontSizeUsed", &Text::fontSizeUsed);
}

TextSettings Text::Settings(const Rect& rect) const {
  TextSettings s;
  s.font = font;
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
  s.alignment = alignment;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  s.richText = supportRichText;
  s.bestFit = resizeTextForBestFit;
  s.minSize = resizeTextMinSize;
  s.maxSize = resizeTextMaxSize;
  // The layout is made in white and Populate multiplies the text's own colour in, so a colour
  // tween does not force a new layout.
  s.color = {1, 1, 1, 1};
  s.origin = rect.min;
  s.extents = rect.size;
  // Glyphs are drawn at the pixels they cover at the canvas's scale, so they stay sharp on any screen. A scale tween
  // of the text itself does not change them (it would fill the atlas with every size on the way).
  Canvas* canvas = sceneObject().GetComponentInParent<Canvas>();
  float scale = canvas ? canvas->scaleFactor() : 1;
  // With no canvas above, or a scale that is not above 0, glyphs are made at one pixel per canvas
  // unit.
  s.pixelScale = scale > 0 ? scale : 1;
  return s;
}

const TextLayout& Text::LayoutFor(const Rect& rect) const {
  TextSettings settings = Settings(rect);
  Fonts& fonts = Fonts::Of(world());
  if (settings != cachedSettings_ || text != cachedText_ || fonts.generation() != cachedGeneration_) {
    cached_ = fonts.Layout(text, settings);
    cachedSettings_ = settings;
    cachedText_ = text;
    // Read after Layout rather than before, so that a generation the layout itself brought about
    // is stored with its result.
    cachedGeneration_ = fonts.generation();
  }
  return cached_;
}

void Text::Populate(MeshBuilder& mesh, const Rect& rect) const {
  // An empty mesh has no indices, and the UI's drawing skips it.
  if (text.empty()) return;
  const TextLayout& layout = LayoutFor(rect);
  mesh.SetTexture(Fonts::Of(world()).atlas(), true);
  for (const GlyphQuad& quad : layout.quads) {
    Color c{quad.color.r * color.r, quad.color.g * color.g, quad.color.b * color.b, quad.color.a * color.a};
    mesh.AddQuad(quad.min, quad.max, quad.uvMin, quad.uvMax, c);
  }
}

float Text::preferredWidth() const {
  TextSettings settings = Settings(RectOf(transform()));
  // Without wrapping, the rectangle's width does not limit the lines; with best fit off,
  // `fontSize` counts rather than a size that depends on the present rectangle.
  settings.wrap = false;
  settings.bestFit = false;
  settings.truncate = false;
  return Fonts::Of(world()).Layout(text, settings).size.x;
}

float Text::preferredHeight() const {
  // Wrapping stays as set, so the height depends on the rectangle's present width: the width has
  // to be settled before this is asked.
  TextSettings settings = Settings(RectOf(transform()));
  settings.bestFit = false;
  settings.truncate = false;
  return Fonts::Of(world()).Layout(text, settings).size.y;
}

Vec2 Text::preferredSize() const { return {preferredWidth(), preferredHeight()}; }

int Text::fontSizeUsed() const {
  if (!resizeTextForBestFit) return fontSize;
  // May run a layout if the cached one is out of date.
  return LayoutFor(RectOf(transform())).fontSize;
}

std::string Text::PlainText() const { return supportRichText ? StripRichText(text) : text; }

}  // namespace engine
