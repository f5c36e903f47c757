/*
 * Checks text layout at two levels: the Text component, which picks its own size and reports its
 * width, and the Fonts service, called directly with explicit settings. The direct calls act as a
 * yardstick for the component, since they tell whether a given string fits a given box at a given
 * size.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

const char* kTexts = R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
  {"name": "Wrapped", "components": [{"type": "RectTransform", "sizeDelta": [200, 400]},
     {"type": "Text", "fontSize": 24, "text": "The loader fills the truck before the clock runs out"}]},
  {"name": "Fitted", "components": [{"type": "RectTransform", "sizeDelta": [300, 60]},
     {"type": "Text", "resizeTextForBestFit": true, "resizeTextMinSize": 10, "resizeTextMaxSize": 80,
      "text": "Best fit <color=#FFC21A>size</color>"}]}]}])";

TEST_F(UiTest, TextWrapsInsideItsWidth) {
  Load(kTexts);
  auto& text = Get<Text>("Canvas/Wrapped");
  Fonts& fonts = Fonts::Of(*world);
  TextSettings settings;
  settings.extents = {200, 400};
  TextLayout layout = fonts.Layout(text.text, settings);
  ASSERT_FALSE(layout.quads.empty());
  EXPECT_GT(layout.lineCount, 2);
  EXPECT_TRUE(layout.fits);
  for (const GlyphQuad& quad : layout.quads) {
    // One unit of slack on either side lets a glyph's quad reach slightly past the box while its
    // line still counts as wrapped.
    EXPECT_GE(quad.min.x, -1);
    EXPECT_LE(quad.max.x, 201);
  }
  // Unwrapped it is one line, wider than the box.
  EXPECT_GT(text.preferredWidth(), 200);
  settings.wrap = false;
  EXPECT_EQ(fonts.Layout(text.text, settings).lineCount, 1);
}

TEST_F(UiTest, BestFitPicksTheLargestSizeThatFits) {
  Load(kTexts);
  auto& text = Get<Text>("Canvas/Fitted");
  int small = text.fontSizeUsed();
  // A size strictly between the two limits shows that the box decided it, not a clamp.
  EXPECT_GT(small, 10);
  EXPECT_LT(small, 80);
  TextSettings settings;
  settings.extents = {300, 60};
  // Both sides of the boundary are tested: one size up must overflow and the chosen size must fit,
  // which together make it the largest whole size.
  settings.fontSize = small + 1;
  EXPECT_FALSE(Fonts::Of(*world).Layout(text.text, settings).fits);
  settings.fontSize = small;
  EXPECT_TRUE(Fonts::Of(*world).Layout(text.text, settings).fits);
  // No frame runs in between, so the size in use has to follow the new rectangle on the next
  // query.
  Get<RectTransform>("Canvas/Fitted").SetSizeDelta({600, 120});
  EXPECT_GT(text.fontSizeUsed(), small);
  EXPECT_EQ(text.PlainText(), "Best fit size");
}

TEST_F(UiTest, RichTextColoursItsRun) {
  TextSettings settings;
  settings.extents = {800, 100};
  settings.color = {1, 1, 1, 1};
  TextLayout layout = Fonts::Of(*world).Layout("a<color=#FF0000>b</color><unknown>", settings);
  // The tags around b make no quads, so quad 1 is b itself; the unknown tag supplies the rest.
  ASSERT_GE(layout.quads.size(), 3u);
  EXPECT_EQ(layout.quads[0].color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(layout.quads[1].color, (Color{1, 0, 0, 1}));
  // A tag it does not know is shown as written.
  EXPECT_EQ(StripRichText("a<color=#FF0000>b</color><unknown>"), "ab<unknown>");
}

}  // namespace
}  // namespace engine::testing
