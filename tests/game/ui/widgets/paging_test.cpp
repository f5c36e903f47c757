/*
 * Checks how page numbers follow from element counts and steps, how swipes turn a pager, and how a
 * grid lays its elements out over pages. The arithmetic tests create bare PageSelect objects,
 * while the swipe and grid tests load small JSON scenes. Swipes are sent as finger events, one a
 * frame, so the number of frames sets their speed. Page numbers start at 0 throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/paging/level_list_maker.h"
#include "game/ui/widgets/paging/page_select.h"
#include "widget_fixture.h"

namespace game {
namespace {

using Kind = engine::FingerEvent::Kind;

class PagingTest : public testing_support::WidgetTest {
 protected:
  // The page count and loop are set before the listener is added, so this setup does not count as
  // a change.
  PageSelect& Pages(int maxPage, bool loop) {
    auto* pages = world().CreateObject("Pages")->AddComponent<PageSelect>();
    pages->SetMaxPageCount(maxPage);
    pages->loop = loop;
    pages->pageChangeEvent.AddListener([this](const engine::Value&) { ++changes; });
    return *pages;
  }
  // Shared by every pager that Pages makes in a test, so a test that counts events has to reset it
  // first.
  int changes = 0;
};

TEST_F(PagingTest, PageCountsFollowTheElements) {
  struct Case {
    int total, perPage, pages;
  };
  // The division rounds up: 23 elements at 10 a page need 3 pages, and 11 need 2. No elements
  // still give one page, and so does a page size of 0, rather than a page for each element.
  for (const Case& c : {Case{23, 10, 3}, Case{0, 10, 1}, Case{10, 10, 1}, Case{11, 10, 2}, Case{5, 0, 1}}) {
    PageSelect& pages = Pages(5, false);
    pages.SetMaxPage(c.total, c.perPage);
    EXPECT_EQ(pages.maxPage(), c.pages) << c.total << " at " << c.perPage;
  }
}

TEST_F(PagingTest, StepsClampOrWrapAndReportTheirDirection) {
  struct Case {
    bool loop;
    int from, step, page, direction, events;
  };
  // There are 5 pages, 0 to 4. Without loop 3 + 5 = 8 is clamped to 4, which is still a change and
  // raises one event. With loop 2 + 5 = 7 wraps to 2, the page it started from, so there is
  // neither an event nor a direction.
  const Case cases[] = {
      {false, 0, -1, 0, 0, 0},                          // stays, no event
      {true, 0, -1, 4, -1, 1}, {true, 4, 1, 0, -1, 1},  // round the end counts as backwards
      {false, 1, 2, 3, 1, 1},  {false, 3, 5, 4, 1, 1}, {true, 2, 5, 2, 0, 0},
  };
  for (const Case& c : cases) {
    PageSelect& pages = Pages(5, c.loop);
    pages.SetNowPage(c.from);
    // Going to the start page can itself set a direction and raise the event, so both are cleared
    // before the step under test.
    pages.SetLastChangeDirection(0);
    changes = 0;
    pages.PageStep(c.step);
    EXPECT_EQ(pages.nowPage(), c.page) << c.from << " + " << c.step;
    EXPECT_EQ(pages.lastChangeDirection(), c.direction) << c.from << " + " << c.step;
    EXPECT_EQ(changes, c.events) << c.from << " + " << c.step;
  }
}

TEST_F(PagingTest, FewerPagesMoveTheCurrentPage) {
  PageSelect& clamped = Pages(5, false);
  clamped.SetNowPage(4);
  clamped.SetMaxPageCount(2);
  // The same page 4 ends differently when 2 pages remain: clamping gives the last page, 1, and
  // wrapping gives 4 mod 2 = 0.
  EXPECT_EQ(clamped.nowPage(), 1);
  PageSelect& wrapped = Pages(5, true);
  wrapped.SetNowPage(4);
  wrapped.SetMaxPageCount(2);
  EXPECT_EQ(wrapped.nowPage(), 0);
  // A count of 0 is raised to 1, so there is a page to stand on.
  wrapped.SetMaxPageCount(0);
  EXPECT_EQ(wrapped.maxPage(), 1);
}

// A pager in the middle of the screen whose value moves the content panel's x; a page is 100 units of pointer travel.
const char* kPager = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Pager", "components": [{"type": "RectTransform", "sizeDelta": [800, 400]}, {"type": "Image"},
       {"type": "SelectType1", "content": "Content", "moveScale": 1, "pageOffset": 100, "maxPage": 3}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchoredPosition": [20, 0]}]}]}]}])";

class PagerTest : public testing_support::WidgetTest {
 protected:
  SelectType1& Pager() { return Get<SelectType1>("Canvas/Pager"); }
  // Read from the transform, not from the pager, so it shows that the value really reaches the
  // content.
  float ContentX() { return world().Find("Canvas/Pager/Content")->transform().localPosition().x; }
  /// A drag that starts once the finger has moved 10 pixels, then travels `by` more over `frames` frames.
  void Swipe(float by, int frames) {
    engine::Vec2 at{640, 360};
    Finger(Kind::Down, at);
    Frames(1);
    // These 10 pixels get the drag going and are not part of `by`.
    Finger(Kind::Moved, at + engine::Vec2(10, 0), {10, 0});
    at.x += 10;
    Frames(1);
    for (int i = 0; i < frames; ++i) {
      // The event carries both the new position and the step that led there, so the two have to
      // agree; `at` catches up afterwards.
      Finger(Kind::Moved, at + engine::Vec2(by / static_cast<float>(frames), 0), {by / static_cast<float>(frames), 0});
      at.x += by / static_cast<float>(frames);
      // One frame for each move makes the speed: 40 units in 6 frames is 400 a second, in 24
      // frames 100 a second.
      Frames(1);
    }
    Finger(Kind::Up, at);
    Frames(1);
  }
};

TEST_F(PagerTest, FlicksStepOnePageAndLongDragsFollowTheFinger) {
  struct Case {
    float by;
    int frames;  // at 60 a second
    int page;
  };
  // A page is 100 units. 40 units at speed turn the page, the same 40 slowly fall back to page 0,
  // and 60 turn it even when slow. The quick swipe the other way stays on 0, as there is no page
  // before it.
  for (const Case& c : {Case{40, 6, 1}, Case{40, 24, 0}, Case{60, 24, 1}, Case{-40, 6, 0}}) {
    // Loaded again for each case, so every swipe starts on page 0 with the content where the scene
    // put it.
    Load(kPager);
    SelectType1& pager = Pager();
    std::vector<int> endDrags;
    pager.pageEndDragEvnet.AddListener([&endDrags](const engine::Value& v) { endDrags.push_back(std::get<int>(v)); });
    Swipe(c.by, c.frames);
    EXPECT_EQ(pager.nowPage(), c.page) << c.by << " in " << c.frames;
    // The event carries the new page and comes when the page has changed; a swipe that falls back
    // to page 0 raises none.
    EXPECT_EQ(endDrags, c.page == 1 ? std::vector<int>{1} : std::vector<int>{}) << c.by << " in " << c.frames;
    // Released, it settles exactly on the page's resting value, measured from where the content stood.
    Frames(180);
    EXPECT_FALSE(pager.inMoving());
    // Compared exactly, so the movement has to end on the value itself, not just come close to it.
    EXPECT_EQ(pager.nowValue(), 100.0f * static_cast<float>(c.page));
    // 20 is the content's x in the scene, so page 1 rests at 120.
    EXPECT_EQ(ContentX(), 20 + 100.0f * static_cast<float>(c.page));
  }
}

TEST_F(PagerTest, PagesWithoutDistanceAreAllPageZero) {
  Load(kPager);
  SelectType1& pager = Pager();
  struct Case {
    float offset, value;
    int pages;
  };
  // Rounds to the nearest page, and halves go to the even one: 1.5 and 2.5 both give 2, and -1.5
  // gives -2. A page distance of 0 gives page 0 for any value here, where a plain division would
  // have no usable result.
  for (const Case& c : {Case{100, 150, 2}, Case{100, 250, 2}, Case{100, -150, -2}, Case{0, 150, 0}, Case{0, 0, 0}}) {
    pager.pageOffset = c.offset;
    EXPECT_EQ(pager.GetPageOffset(c.value), c.pages) << c.value << " over " << c.offset;
  }
  // pageOffset is still 0 from the last case above.
  Swipe(300, 10);  // a drag over pages of no distance stays on its page
  EXPECT_EQ(pager.nowPage(), 0);
}

// A grid panel with its element and page background templates.
const char* kGrid = R"([
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Grid", "components": [{"type": "RectTransform"},
       {"type": "LevelListMaker", "copyLevel": "Level", "pagebg": "Page"}],
     "children": [{"name": "Page", "components": [{"type": "RectTransform"}]},
                  {"name": "Level", "components": [{"type": "RectTransform"}]}]}]}])";

TEST_F(PagingTest, GridPlacesElementsPageByPageBehindTheirBackgrounds) {
  Load(kGrid);
  auto& maker = Get<LevelListMaker>("Canvas/Grid");
  const auto& list = maker.MakeList(13);
  // An assert, because the lines below index into the list.
  ASSERT_EQ(list.size(), 13u);
  auto anchored = [](const engine::Ref<engine::SceneObject>& element) {
    return dynamic_cast<engine::RectTransform&>(element->transform()).anchoredPosition();
  };
  // Index 12 is the third element of page 1, with 10 on a page. Page 1 starts at x = 1280 and a
  // column is 10 wide, so x is 1280 + 2 * 10. Index 7 lies in the second row because a row holds
  // 5.
  EXPECT_EQ(anchored(list[12]), engine::Vec2(1300, 0));  // page 1, row 0, column 2
  EXPECT_EQ(anchored(list[7]), engine::Vec2(20, 10));    // page 0, row 1, column 2
  EXPECT_EQ(list[12]->name(), "Level_12");
  Frames(1);
  engine::Transform& grid = maker.transform();
  // Siblings are drawn in order, so the backgrounds have to be the first children to lie behind
  // the elements.
  EXPECT_EQ(grid.GetChild(0)->sceneObject().name(), "Page_1");
  EXPECT_EQ(grid.GetChild(1)->sceneObject().name(), "Page_0");
  EXPECT_EQ(grid.Find("Page"), nullptr);                         // the background template went
  EXPECT_FALSE(grid.Find("Level")->sceneObject().activeSelf());  // the element template is hidden
  // Levels count from 1 here, unlike the list's indexes: level 10 is the last on page 0 and level
  // 11 the first on page 1.
  EXPECT_EQ(maker.GetLevelPage(11), 1);
  EXPECT_EQ(maker.GetLevelPage(10), 0);
}

TEST_F(PagingTest, APageHasAtLeastOneTile) {
  Load(kGrid);
  auto& maker = Get<LevelListMaker>("Canvas/Grid");
  maker.tileX = 0;
  maker.tileY = 2;
  // A tileX of 0 counts as 1, so a page holds 1 * 2 elements. The third element then opens page 1,
  // at x = 1280.
  EXPECT_EQ(maker.GetPageCountPer(), 2);
  EXPECT_EQ(maker.GetLevelPage(3), 1);
  const auto& list = maker.MakeList(3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(dynamic_cast<engine::RectTransform&>(list[2]->transform()).anchoredPosition(), engine::Vec2(1280, 0));
}

}  // namespace
}  // namespace game
