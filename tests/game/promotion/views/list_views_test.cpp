/*
 * Checks the promotion views: list arithmetic, the link filter, paging, broadcast strips, item
 * slots and content sizes. The arithmetic and the link filter are called as plain functions. The
 * other tests share a fixture that builds a new engine world with in-memory preferences and a
 * temporary content folder, and they step that world by hand, one frame of 1/60 s at a time, where
 * time matters. Broadcast strips keep their shared records in static storage, so the fixture
 * empties it after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/promotion/views/items/promot_broadcast.h"
#include "game/promotion/views/items/promot_detail_fill_item.h"
#include "game/promotion/views/items/promot_items.h"
#include "game/promotion/views/items/promot_links.h"
#include "game/promotion/views/lists/list_layout_math.h"
#include "game/promotion/views/lists/scroll_adjusters.h"

namespace game::testing_support {
namespace {

using namespace game::list_layout;

TEST(PromotListLayoutTest, Arithmetic) {
  EXPECT_EQ(GetMaxElementCountAtLeastOne(50, 100, 10, 0), 1) << "a line narrower than one element holds one";
  EXPECT_EQ(GetMaxElementCountAtLeastOne(100, 0, 0, 0), 1) << "no division by zero";
  // The same input as above without the lower bound gives 0, so code that divides by the count
  // needs the other function.
  EXPECT_EQ(GetMaxElementCount(100, 0, 0, 0), 0);
  // Three elements of 100 and two gaps of 10 take 320 of the 330; a fourth would not fit.
  EXPECT_EQ(GetMaxElementCount(330, 100, 10, 0), 3);
  EXPECT_FLOAT_EQ(GetMinLayoutSize(0, 100, 10, 20), 10) << "no records: margins less one spacing";

  // Three records, two a row, one row step short of the visible height: 2 - 1 + 2 x 1.
  float height = 200;
  // The height is changed in place: 200 is short of 260, and one step of 110 brings it to 310. One
  // padding element completes the half-filled second row and two more make the added row.
  EXPECT_EQ(CaculateEmptySpaceElement(3, 2, height, 260, 110), 3);
  EXPECT_FLOAT_EQ(height, 310);
  float wide = 500;
  // At 500 the height already passes 260, so nothing is added, although the last row is still half
  // filled.
  EXPECT_EQ(CaculateEmptySpaceElement(3, 2, wide, 260, 110), 0) << "a full list needs no padding";

  // The content is 600 longer than the view, and the pivots and anchor decide how that slack is
  // split around zero.
  EXPECT_EQ(GetPositionRange(400, 1000, 0.5f, 0.5f, 0.5f), engine::Vec2(-300, 300));
  EXPECT_EQ(GetPositionRange(400, 1000, 1, 1, 1), engine::Vec2(0, 600)) << "a list that hangs from its top";
  EXPECT_FLOAT_EQ(CacualteNormalizedPosition(9, 10, 3), 1);
  EXPECT_FLOAT_EQ(CacualteNormalizedPosition(0, 10, 0), 0) << "no division by zero";
}

TEST(PromotLinksTest, OnlyWebAndStorePagesOpen) {
  // Only listed schemes pass, in any letter case, so an unknown one such as intent is refused
  // without being named anywhere. A scheme with nothing after it is refused too.
  struct Case {
    const char* address;
    bool opens;
  } cases[] = {{"https://play.example/app?id=1", true},
               {"HTTP://example.org", true},
               {"market://details?id=x", true},
               {"itms-apps://apple/x", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"intent://x", false},
               {"", false},
               {"https://", false}};
  for (const Case& c : cases) EXPECT_EQ(IsOpenablePromotLink(c.address), c.opens) << c.address;
}

class PromotViewsTest : public ::testing::Test {
 protected:
  PromotViewsTest() {
    world = std::make_unique<engine::World>(
        engine::WorldServices{.preferences = preferences.get(), .contentDir = content.path(), .profileDir = {}});
  }
  // The records are static and would outlive the world, so a strip closed in one test would start
  // out closed in the next.
  ~PromotViewsTest() override { PromotBroadcast::controlConfigs.clear(); }

  // Declaration order matters: the log is there before the world is built, and the world, declared
  // last, is destroyed before the preferences and the folder it was given.
  engine::LogCapture log;
  engine::TempFolder content;
  std::unique_ptr<engine::Preferences> preferences = engine::Preferences::InMemory();
  std::unique_ptr<engine::World> world;
};

TEST_F(PromotViewsTest, PagerRoundsHalvesToEvenAndClamps) {
  auto* pager = world->CreateObject("Pager")->AddComponent<PromotScrollListPageSelect>();
  int changes = 0;
  pager->pageChangeEvent.AddListener([&](const engine::Value&) { ++changes; });
  // A page is 100 wide here, so 150 is 1.5 pages and 250 is 2.5. Both round to 2, and -150 mirrors
  // the first.
  EXPECT_EQ(pager->GetPageOffset(150), 2);
  EXPECT_EQ(pager->GetPageOffset(250), 2) << "2.5 goes to the even page";
  EXPECT_EQ(pager->GetPageOffset(-150), -2);
  // Seven records at three a page need three pages, the last one holding a single record.
  pager->SetMaxPage(7, 3);
  EXPECT_EQ(pager->maxPage(), 3);
  pager->SetAndClampNowPageIndex(-3);
  EXPECT_EQ(pager->nowPage(), 0);
  // Pages count from 0, so 2 is the last of three.
  pager->SetAndClampNowPageIndex(2);
  int before = changes;
  pager->PageStep(1);
  EXPECT_EQ(pager->nowPage(), 2) << "no wrap past the last page";
  EXPECT_EQ(changes, before + 1) << "the change event comes anyway";
  pager->pageOffset = 0;
  EXPECT_EQ(pager->GetPageOffset(100), 0) << "no division by zero";

  // Three points 50 apart span 100, so the first sits 50 left of the centre.
  EXPECT_EQ(PromotScrollListPagePoint::FirstPointPosition(3, {50, 0}, 4), engine::Vec2(-50, 0));
  EXPECT_EQ(PromotScrollListPagePoint::FirstPointPosition(3, {50, 0}, 0), engine::Vec2(0, 0));
  // Ten pages, six points in sight, 50 apart, on page 7: the row lies between -100 and 0; from 100 it stops at 0.
  EXPECT_FLOAT_EQ(PromotScrollListPagePointArea::RowPosition(100, 10, 6, 50, 7), 0);
  // The row stops at the end of its range rather than moving on to -300.
  EXPECT_FLOAT_EQ(PromotScrollListPagePointArea::RowPosition(-300, 10, 6, 50, 7), -100);
  EXPECT_FLOAT_EQ(PromotScrollListPagePointArea::RowPosition(30, 4, 6, 50, 2), 30) << "all points fit: it stays";
}

TEST_F(PromotViewsTest, OnePageShowsNoPointAndTheMadeTemplateIsNoneOfThem) {
  // The pager counts its pages, and tells the points, before the points make their template.
  auto* pager = world->CreateObject("Pager")->AddComponent<PromotScrollListPageSelect>();
  auto* points = world->CreateObject("Points", nullptr, std::make_unique<engine::RectTransform>())
                     ->AddComponent<PromotScrollListPagePoint>();
  points->scrollPageSelect = engine::Ref<PromotScrollListPageSelect>(pager);
  points->spriteOn = "textures/ui/dot_on.svg";
  pager->pageChangeEvent.AddListener([points](const engine::Value&) { points->FreshPointIndex(); });
  // One frame lets both components start.
  world->Frame(1.0 / 60);
  ASSERT_EQ(pager->maxPage(), 1);
  int shown = 0;
  // Only active children are counted, so the template may exist as a child as long as it is
  // hidden.
  for (engine::Transform* child : points->transform().children()) shown += child->sceneObject().activeSelf();
  EXPECT_EQ(shown, 0);
  pager->SetMaxPage(3);
  EXPECT_EQ(points->pointList.size(), 3u) << "more pages make points from the template";
}

TEST_F(PromotViewsTest, BroadcastStripsOfTheSameKindsShareOneRecord) {
  std::shared_ptr<PromotBroadcast::BroadcastControlConfig> a, b, c;
  using K = PromotBroadcastType;
  // The record is looked up by the list of kinds, order included. The holders start empty and
  // differ, so sharing can come only from the list.
  auto first = PromotBroadcast::GetConfig(a, {K::TextOnly, K::MediaOnly});
  auto second = PromotBroadcast::GetConfig(b, {K::TextOnly, K::MediaOnly});
  auto other = PromotBroadcast::GetConfig(c, {K::MediaOnly, K::TextOnly});
  // These are pointers, so equal means the very same record and not one with equal contents.
  EXPECT_EQ(first, second) << "closing one closes both";
  EXPECT_NE(first, other) << "another order is another record";
  EXPECT_TRUE(first->inShowState);
  EXPECT_TRUE(first->isFirstTimeShow);
}

TEST_F(PromotViewsTest, BroadcastStripsOfOneRecordComeBackTogether) {
  auto* a = world->CreateObject("A")->AddComponent<PromotBroadcast>();
  auto* b = world->CreateObject("B")->AddComponent<PromotBroadcast>();
  for (PromotBroadcast* strip : {a, b}) strip->closeWaitForShowDuration = 1;
  // The strips start in this frame, before their fields are overwritten below.
  world->Frame(1.0 / 60);
  for (PromotBroadcast* strip : {a, b}) {
    strip->waitToShow = false;  // as though each showed a broadcast, its next rotation far off
    strip->updateTimeLeft = 60;
  }
  // Only one strip is closed; the other has to follow through the record they share.
  b->OnCloseClick();
  // 90 frames are 1.5 s, past the closing time of 1 s but far short of the 60 s to the next
  // rotation. Only the return from closing can therefore have set waitToShow again.
  for (int i = 0; i < 90; ++i) world->Frame(1.0 / 60);
  // Each strip picked again on its return: with no broadcast to be had, both now wait for one.
  EXPECT_TRUE(a->waitToShow);
  EXPECT_TRUE(b->waitToShow);
}

TEST_F(PromotViewsTest, AnItemWithoutItsTemplateShowsNothing) {
  // The reference is empty and the content folder holds no template, so Display has nothing to
  // make the item from. It returns null, leaves the reference empty and logs the type's name.
  engine::Ref<PromotInterstital> item;
  EXPECT_EQ(PromotItem::Display(item), nullptr);
  EXPECT_FALSE(item);
  bool said = false;
  for (const auto& line : log.lines())
    said |= line.text.find("Can't find target item:(PromotInterstital)") != std::string::npos;
  EXPECT_TRUE(said);
  PromotItem::Hide(item);  // a missing item is not used
  PromotItem::Destroy(item);
}

TEST_F(PromotViewsTest, AGameOrBroadcastWithoutAPictureEmptiesTheSlot) {
  auto* picture = world->CreateObject("Icon")->AddComponent<engine::RawImage>();
  ImageInfo slot;
  slot.resourceType = PromotResourceType::Icon;
  slot.image = engine::Ref<engine::RawImage>(picture);
  auto* card = world->CreateObject("Card")->AddComponent<PromotDetailFillItem>();
  // The card and the strip get the same slot, so both write to the one picture.
  card->imageInfos.push_back(slot);
  auto* strip = world->CreateObject("Strip")->AddComponent<PromotBroadcast>();
  strip->imageInfos.push_back(slot);

  // Any texture other than 0 would do, as 0 means that the slot is empty. Views are filled again
  // for other games, so an old picture must not stay beside a new name.
  picture->SetTexture(7);  // the previous game's icon
  PromotResponseGameInfoAndResource game;
  game.game_id = "101";
  game.name = "Tidal Tug";
  card->FillInfo(&game);
  EXPECT_EQ(picture->texture(), 0u);

  picture->SetTexture(7);
  engine::SceneObject* media = world->CreateObject("Media");
  strip->mediaInfoRoot = engine::Ref<engine::SceneObject>(media);
  PromotResponseBroadcastInfo news;
  news.id = "b1";
  news.content = "Text only";
  strip->DisplayInfo(&news);
  EXPECT_EQ(picture->texture(), 0u);
  EXPECT_FALSE(media->activeSelf()) << "a text-only broadcast gives the text the picture's room";
  news.image = "https://promo.example/files/b1.png";
  strip->DisplayInfo(&news);
  // No frame has run since the address was set: the room for the picture opens before the picture
  // itself is there.
  EXPECT_TRUE(media->activeSelf());
}

TEST_F(PromotViewsTest, ContentSizeOfAGridOrARowOfElements) {
  auto rectangle = [&](const char* name, engine::Vec2 size) {
    auto* rect = world->CreateObject(name, nullptr, std::make_unique<engine::RectTransform>())
                     ->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  };
  engine::RectTransform* gridRect = rectangle("Grid", {330, 100});
  auto* grid = gridRect->sceneObject().AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->spacing = {10, 10};
  grid->padding = {.left = 0, .right = 0, .top = 5, .bottom = 5};
  engine::RectTransform* content = rectangle("Content", {330, 10});
  // Ten cells three a line need four lines: 5 + 5 + 4 x 100 + 3 x 10.
  EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(10, grid, nullptr, ScrollAxis::Vertical, content, 0, nullptr),
                  440);
  EXPECT_FLOAT_EQ(content->rect().size.y, 440) << "the content takes the size";
  engine::RectTransform* view = rectangle("View", {330, 600});
  // The natural 440 is raised to the view's 600.
  EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(10, grid, nullptr, ScrollAxis::Vertical, nullptr, 0, view), 600)
      << "never shorter than the area it shows in";
  gridRect->SetSizeDelta({50, 100});
  // Two lines of one cell: 5 + 5 + 2 x 100 + 10.
  EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(2, grid, nullptr, ScrollAxis::Vertical, nullptr, 0, nullptr),
                  220)
      << "a grid narrower than a cell holds one a line";

  auto* row = rectangle("Row", {400, 100})->sceneObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  // A grid carries its cell size, but a row does not. Without an element to measure, the result is
  // 0, not a guess.
  EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, row, nullptr, ScrollAxis::Horizontal, nullptr, 0, nullptr), 0)
      << "a row needs its element's size";
  auto* element = world->CreateObject("Element")->AddComponent<engine::LayoutElement>();
  element->minWidth = 80;
  // The extra 15 is added once to the whole: 15 + 240 + 40 = 295.
  EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(3, row, element, ScrollAxis::Horizontal, nullptr, 15, nullptr),
                  15 + 3 * 80 + 2 * 20);
}

}  // namespace
}  // namespace game::testing_support
