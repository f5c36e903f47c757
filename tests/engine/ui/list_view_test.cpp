#include "engine/ui/controls/list_view.h"

#include <gtest/gtest.h>

#include "engine/ui/controls/scroll_view.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// Four records shown three times over, 100 units a cell.
class Records : public Component, public ListViewDataSource {
 public:
  int GetNumberOfCells(ListView&) override { return 12; }
  float GetCellViewSize(ListView&, int) override { return 100; }
  ListViewCell* GetCellView(ListView& list, int, int) override { return list.GetCellView(*cell); }
  ListViewCell* cell = nullptr;
};

TEST_F(UiTest, LoopingListSnapsAndReportsTheCentredRecord) {
  Load(R"([{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "List", "components": [{"type": "RectTransform", "sizeDelta": [300, 100]}, {"type": "Image"},
       {"type": "RectMask"}, {"type": "ScrollView", "content": "Content", "inertia": false},
       {"type": "ListView", "loop": true, "snapping": true, "dataNumberMuti": 3, "snapTweenTime": 0.2}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
    {"name": "Cell", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"},
       {"type": "ListViewCell"}]}]}])");
  auto& list = Get<ListView>("Canvas/List");
  SceneObject& cellTemplate = world->Find("Canvas")->transform().Find("Cell")->sceneObject();
  auto* records = world->Find("Canvas/List")->AddComponent<Records>();
  records->cell = cellTemplate.GetComponent<ListViewCell>();
  list.SetDataSource(records);
  std::vector<int> reported;
  list.DragEndEvent.AddListener([&](const Value& v) { reported.push_back(std::get<int>(v)); });
  Frames(2);
  // The list starts in its middle copy; three cells fill the view.
  EXPECT_FLOAT_EQ(list.scrollPosition(), 1200);
  EXPECT_EQ(list.activeCells().size(), 4u);
  // Dragged 130 to the left: the cell under the view's middle is data index 2, which snaps there.
  Drag({600, 360}, {-130, 0});
  Frames(30);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], 2);
  EXPECT_NEAR(list.scrollPosition(), 1300, 0.01f);
  // Far to the right it wraps round and still fills the view.
  Drag({600, 360}, {700, 0}, 10);
  Frames(30);
  EXPECT_GE(list.scrollPosition(), 600);
  EXPECT_LE(list.scrollPosition(), 1800);
  EXPECT_GE(list.activeCells().size(), 3u);
  EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
}  // namespace engine::testing
