/*
 * Loads small canvases from JSON and compares the rectangles the UI system reports with numbers
 * worked out by hand. The anchor cases run through one parameterised test that loads at 1280 x 720
 * and then changes the screen. The other tests move a rectangle through its plain transform,
 * collapse one to zero width, and let layout groups size their children. Screen rectangles are a
 * lower-left corner and a size, with y growing upwards.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// One canvas that keeps 1280 x 720 on every screen, with a corner badge, a stretched bottom bar and a scaled
// element turned about its pivot.
const char* kAnchors = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
     {"type": "CanvasScaler", "screenMatchMode": "Expand"}], "children": [
    {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
       "pivot": [1, 1], "sizeDelta": [100, 50], "anchoredPosition": [-10, -10]}, {"type": "Image"}]},
    {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
       "pivot": [0.5, 0], "sizeDelta": [-40, 60], "anchoredPosition": [0, 10]}, {"type": "Image"}]},
    {"name": "Grown", "components": [{"type": "RectTransform", "pivot": [0, 0], "sizeDelta": [200, 100],
       "localScale": [2, 2, 1]}, {"type": "Image"}]},
    {"name": "Hidden", "components": [{"type": "RectTransform", "localScale": [0, 1, 1]}, {"type": "Image"}]}]}])";

// One row of the anchor table. The object is a name directly under Canvas, and the expected
// rectangle is in screen units after the canvas scale, not in canvas units.
struct AnchorCase {
  Vec2 screen;
  const char* object;
  Rect expected;
};

class AnchorTable : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

// Corner at 1024 x 768 shows the whole path: the canvas is 1280 x 960, so the pivot lies at (1270,
// 950) and the lower-left corner at (1170, 900). Times 0.8 that gives (936, 720), and the 100 x 50
// size becomes 80 x 40.
TEST_P(AnchorTable, PlacesOnTheScreen) {
  const AnchorCase& c = GetParam();
  Load(kAnchors);
  // Load has already laid the scene out at the fixture's 1280 x 720, so the cases with another
  // screen also check that a second layout replaces the first.
  Screen(c.screen.x, c.screen.y);
  Rect got = ui().ScreenRect(*world->Find(std::string("Canvas/") + c.object));
  // The tolerance absorbs float rounding from canvas widths such as 1706.67.
  EXPECT_NEAR(got.min.x, c.expected.min.x, 0.01f);
  EXPECT_NEAR(got.min.y, c.expected.min.y, 0.01f);
  EXPECT_NEAR(got.size.x, c.expected.size.x, 0.01f);
  EXPECT_NEAR(got.size.y, c.expected.size.y, 0.01f);
}

// 1024 x 768 shows a 1280 x 960 canvas at 0.8; 2560 x 1080 a 1706.67 x 720 one at 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, AnchorTable,
                         ::testing::Values(AnchorCase{{1280, 720}, "Corner", {{1170, 660}, {100, 50}}},
                                           AnchorCase{{1024, 768}, "Corner", {{936, 720}, {80, 40}}},
                                           AnchorCase{{2560, 1080}, "Corner", {{2395, 990}, {150, 75}}},
                                           AnchorCase{{1280, 720}, "Bar", {{20, 10}, {1240, 60}}},
                                           AnchorCase{{1024, 768}, "Bar", {{16, 8}, {992, 48}}},
                                           AnchorCase{{2560, 1080}, "Bar", {{30, 15}, {2500, 90}}},
                                           AnchorCase{{1280, 720}, "Grown", {{640, 360}, {400, 200}}},
                                           AnchorCase{{2560, 1080}, "Grown", {{1280, 540}, {600, 300}}}));

// A rectangle moved through the plain transform (as a gauge moves its pole) keeps its new place through later
// layouts, and keeps it as an anchored offset when the screen changes.
TEST_F(UiTest, PlainTransformWritesMoveTheRectangle) {
  Load(kAnchors);
  auto& corner = Get<RectTransform>("Canvas/Corner");
  // The scale is 1 on this screen, so 100 units of local position are also 100 units of anchored
  // offset and of screen: -10 becomes -110, and the left edge goes from 1170 to 1070.
  corner.SetLocalPosition(corner.localPosition() + Vec3(-100, -50, 0));
  Frames(2);
  EXPECT_EQ(corner.anchoredPosition(), Vec2(-110, -60));
  Rect moved = ui().ScreenRect(corner.sceneObject());
  EXPECT_NEAR(moved.min.x, 1070, 0.01f);
  EXPECT_NEAR(moved.min.y, 610, 0.01f);

  // The second move goes through the world position and is followed at once by a new screen size,
  // so the write must be turned into an offset before the anchors move. At 1.5 the left edge is
  // (1706.67 - 110 - 100) * 1.5 = 2245.
  corner.SetPosition(corner.position() + Vec3(0, 20, 0));
  Screen(2560, 1080);
  EXPECT_EQ(corner.anchoredPosition(), Vec2(-110, -40));
  Rect wide = ui().ScreenRect(corner.sceneObject());
  EXPECT_NEAR(wide.min.x, 2245, 0.01f);
  EXPECT_NEAR(wide.min.y, 945, 0.01f);
}

TEST_F(UiTest, ZeroScaleHidesWithoutNaN) {
  Load(kAnchors);
  SceneObject& hidden = *world->Find("Canvas/Hidden");
  EXPECT_FALSE(ui().IsVisible(hidden));
  // A zero x scale has no inverse, so the conversion must report no result rather than divide by
  // zero.
  EXPECT_FALSE(ScreenToLocal(hidden.transform(), {640, 360}));
  Rect rect = ui().ScreenRect(hidden);
  EXPECT_FALSE(std::isnan(rect.min.x) || std::isnan(rect.size.y));
  // Grown has its lower-left corner exactly at this point, so the hit also shows that the minimum
  // edge counts as inside. Hidden is the later sibling and must not take the hit.
  EXPECT_EQ(ui().Raycast({640, 360}), world->Find("Canvas/Grown"));
}

TEST_F(UiTest, RowAndGridPlaceTheirChildren) {
  Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Row", "components": [{"type": "RectTransform", "sizeDelta": [400, 100]},
       {"type": "HorizontalLayoutGroup", "spacing": 10, "padding": {"left": 5, "right": 5, "top": 5, "bottom": 5},
        "childForceExpandWidth": false}],
     "children": [
       {"name": "A", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredWidth": 50}]},
       {"name": "B", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredWidth": 80,
          "flexibleWidth": 1}]}]},
    {"name": "Grid", "components": [{"type": "RectTransform", "sizeDelta": [230, 300]},
       {"type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 10]},
       {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
     "children": [{"name": "C1", "components": [{"type": "RectTransform"}]},
                  {"name": "C2", "components": [{"type": "RectTransform"}]},
                  {"name": "C3", "components": [{"type": "RectTransform"}]}]}]}])");
  ui().Layout();
  auto rect = [&](const char* path) { return ui().ScreenRect(*world->Find(std::string("Canvas/") + path)); };
  // The row is 400 wide at (440, 310): A keeps 50, B takes the rest (400 - 10 - 10 - 50 = 330).
  EXPECT_NEAR(rect("Row/A").min.x, 445, 0.01f);
  EXPECT_NEAR(rect("Row/A").size.x, 50, 0.01f);
  // A ends at 495 and the spacing adds 10.
  EXPECT_NEAR(rect("Row/B").min.x, 505, 0.01f);
  EXPECT_NEAR(rect("Row/B").size.x, 330, 0.01f);
  // Across the row the children fill the height left by the padding: 100 - 5 - 5 = 90.
  EXPECT_NEAR(rect("Row/B").size.y, 90, 0.01f);
  // Two cells a row, so two rows: the fitter makes the grid 110 high.
  EXPECT_NEAR(rect("Grid").size.y, 110, 0.01f);
  // C3 opens the second row, which is the bottom one, so it shares the lower-left corner of the
  // fitted grid.
  EXPECT_NEAR(rect("Grid/C3").min.x, rect("Grid").min.x, 0.01f);
  EXPECT_NEAR(rect("Grid/C3").min.y, rect("Grid").min.y, 0.01f);
  // One column step is the cell width plus the spacing, 100 + 10.
  EXPECT_NEAR(rect("Grid/C2").min.x - rect("Grid/C1").min.x, 110, 0.01f);
}

}  // namespace
}  // namespace engine::testing
