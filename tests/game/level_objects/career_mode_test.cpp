// The Career road of a map, built on the shipped tiles of the first map: pickups go on distinct checkpoints, as many
// as there are, and the final parking spot stands at the end tile's guide point.
#include "game/level_objects/career_mode.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/main.h"
#include "game/core/test_world.h"
#include "game/missions/level_markers.h"
#include "game/missions/mission_nodes.h"
#include "game/roads/road_groups.h"
#include "game/roads/road_map_creator.h"
#include "game/roads/road_tile.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Turns a position into whole centimetres so that it can be a set key, which raw floats could not
// be reliably. Rounding, not truncating, puts 0.99999 and 1.00001 on the same key, 100.
std::tuple<long, long, long> Key(Vec3 v) {
  return {std::lround(v.x * 100), std::lround(v.y * 100), std::lround(v.z * 100)};
}

TEST(CareerModeTest, PickupsTakeDistinctCheckpointsAsFarAsTheyGoAndTheFinalSpotMovesToTheEnd) {
  struct Case {
    std::vector<std::string> tiles;
    int guides, money;
  } cases[] = {{{"roads/scene1/S1Straight", "roads/scene1/S1Bend", "roads/scene1/S1Hill"}, 5, 5},
               {{"roads/scene1/S1Straight"}, 1, 3}};
  for (const Case& c : cases) {
    testing_support::TestWorld test;
    engine::World& world = test.world();
    Main::Sington().GetUserData()->nowScene = std::string("scene1");
    auto* loader = world.CreateObject("Loader")->AddComponent<RoadLoader>();
    RoadGroup group;
    group.Id = "scene1";
    group.startRoad.path = "roads/scene1/S1Start";
    group.endRoad.path = "roads/scene1/S1End";
    for (const std::string& tile : c.tiles) group.roads.push_back(engine::TemplatePath{{tile}});
    loader->roadGroups.push_back(group);

    SceneObject* layout = world.CreateObject("CareerRoad");
    // The layout stays inactive until the creator, templates and counts are filled in; switching
    // it on below is what starts the building with these values.
    layout->SetActive(false);
    SceneObject* road = world.CreateObject("Road", &layout->transform());
    auto* creator = road->AddComponent<RoadMapCreator>();
    creator->autoCreat = false;
    creator->loader = loader;
    // The spot is given no position, so it starts at the layout's origin and the last check can
    // tell that it was moved.
    SceneObject* final = world.CreateObject("FinalPark", &layout->transform());
    final->AddComponent<ParkNode>()->nodeName = "FinalPark";
    auto* career = layout->AddComponent<CareerMode>();
    career->creator = creator;
    career->guideTemplate.path = "objects/GuidePickup";
    career->guideMpneyTemplate.path = "objects/MoneyPickup";
    career->guiderNum = c.guides;
    career->guideMoney = c.money;
    layout->SetActive(true);

    // One start and one end tile frame the chosen ones: 3 + 2 = 5 in the first case, 1 + 2 = 3 in
    // the second.
    ASSERT_EQ(creator->loadmap.size(), c.tiles.size() + 2);
    std::set<std::tuple<long, long, long>> checkpoints;
    for (RecordPosition* checkpoint : layout->GetComponentsInChildren<RecordPosition>()) {
      checkpoints.insert(Key(checkpoint->transform().position() + Vec3(0, 1, 0)));
    }
    const int count = static_cast<int>(checkpoints.size());
    // Without a checkpoint the loop below would have nothing to compare and the counts would match
    // at zero.
    ASSERT_GT(count, 0);
    int guides = 0, money = 0;
    std::set<std::tuple<long, long, long>> taken;
    for (engine::Transform* child : layout->transform().children()) {
      const std::string& name = child->sceneObject().name();
      // The layout's other direct children, such as Road and FinalPark, are passed over by name.
      if (name != "GuidePickup" && name != "MoneyPickup") continue;
      (name == "GuidePickup" ? guides : money)++;
      EXPECT_TRUE(checkpoints.contains(Key(child->position()))) << "1 m above a checkpoint";
      EXPECT_TRUE(taken.insert(Key(child->position())).second) << "never two on one checkpoint";
    }
    EXPECT_EQ(guides, std::min(c.guides, count));
    // Guides are served first and money takes what remains. On 8 checkpoints, a wish for 5 and 5
    // would give 5 guides and 3 money.
    EXPECT_EQ(money, std::min(c.money, count - guides));
    // The list keeps the checkpoints no pickup took; 12 of them with 5 guides and 5 money would
    // leave 2.
    EXPECT_TRUE(career->recordList.size() == static_cast<size_t>(std::max(0, count - guides - money)));

    const SceneObject* guide = creator->loadmap.back()->guideObject.Get();
    ASSERT_NE(guide, nullptr);
    // World positions are compared because the two objects hang under different parents; the
    // tolerance is 1 mm.
    EXPECT_LT(glm::distance(final->transform().position(), guide->transform().position()), 1e-3f);
  }
}

}  // namespace
}  // namespace game
