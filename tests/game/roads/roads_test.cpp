// The road builder on the shipped tiles of the first map: rolled, Career and replayed roads, and scenery variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "game/core/main.h"
#include "game/core/test_world.h"
#include "game/roads/item_skin.h"
#include "game/roads/road_groups.h"
#include "game/roads/road_map_creator.h"
#include "game/roads/road_tile.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// Exits pass through rotations and pick up small float errors. Rounding turns 0.9999999 into 1,
// where a plain cast would cut it to 0.
std::pair<int, int> Cell(Vec2 v) { return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))}; }

// Gives the grid cell of a world position: x and z in units of Map::kGrid, with the height left
// out. The second number grows to the north.
std::pair<int, int> CellOf(const Vec3& position) {
  return {static_cast<int>(std::lround(position.x / Map::kGrid)),
          static_cast<int>(std::lround(position.z / Map::kGrid))};
}

class RoadsTest : public ::testing::Test {
 protected:
  engine::World& world() { return test.world(); }

  // No loader is given here; a test that wants certain tiles sets its own before it builds.
  RoadMapCreator& Creator(const char* name = "Level5") {
    return *world().CreateObject(name)->AddComponent<RoadMapCreator>();
  }

  // A loader of its own with one group "scene1" of the shipped tiles named.
  RoadLoader& OwnLoader(std::vector<std::string> tiles) {
    // An empty list still gives a valid group with a start and an end but no tiles between them.
    // The group is added once it is filled, as the loader takes a copy.
    auto* loader = world().CreateObject("Loader")->AddComponent<RoadLoader>();
    RoadGroup group;
    group.Id = "scene1";
    group.startRoad.path = "roads/scene1/S1Start";
    group.endRoad.path = "roads/scene1/S1End";
    for (auto& tile : tiles) {
      engine::TemplatePath path;
      path.path = std::move(tile);
      group.roads.push_back(path);
    }
    loader->roadGroups.push_back(group);
    return *loader;
  }

  // Checks a finished road: start at the origin, each tile one cell on along the exit of the one before, the end
  // tile after the last exit and turned to face it, and no cell used twice.
  static void ExpectSoundRoad(const RoadMapCreator& creator, const std::string& what) {
    // Two tiles, the start and the end, are the least a road can have, and `size() - 2` further
    // down would wrap round with fewer. A failed ASSERT leaves only this helper, so the calling
    // test goes on.
    ASSERT_GE(creator.loadmap.size(), 2u) << what;
    std::set<std::pair<int, int>> used;
    for (size_t i = 0; i < creator.loadmap.size(); ++i) {
      const Map* tile = creator.loadmap[i].Get();
      ASSERT_NE(tile, nullptr) << what << " tile " << i;
      const Vec3 position = tile->transform().position();
      EXPECT_NEAR(position.y, 0, 1e-4) << what;
      // Inserting into the set reports false when the cell is already there, which is how a
      // crossing is found.
      EXPECT_TRUE(used.insert(CellOf(position)).second) << what << ": the road runs into itself at tile " << i;
      if (i == 0) {
        EXPECT_EQ(CellOf(position), std::make_pair(0, 0)) << what;
      }
      if (i == 1) {
        EXPECT_EQ(CellOf(position), std::make_pair(0, 1)) << what;
      }
      if (i > 0) {
        const Map* before = creator.loadmap[i - 1].Get();
        // The step from the start tile is always one cell north; from the second tile on, the exit
        // of the tile before decides.
        const std::pair<int, int> step = i == 1 ? std::make_pair(0, 1) : Cell(before->outMapVec);
        const auto [bx, bz] = CellOf(before->transform().position());
        EXPECT_EQ(CellOf(position), std::make_pair(bx + step.first, bz + step.second)) << what << " tile " << i;
      }
    }
    // The last rolled tile is the one before the end tile, and its exit sets the end tile's turn.
    const Map* last = creator.loadmap[creator.loadmap.size() - 2].Get();
    const Map* end = creator.loadmap.back().Get();
    EXPECT_NEAR(end->transform().eulerAngles().y, EndTileAngles(last->outMapVec).y, 1e-3) << what;
    // The index list covers only the tiles between the start and the end.
    EXPECT_EQ(creator.mapIndex.size(), creator.loadmap.size() - 2) << what;
  }

  testing_support::TestWorld test;
};

TEST_F(RoadsTest, RolledAndCareerRoadsNeverRunIntoThemselves) {
  RoadMapCreator& creator = Creator();
  creator.easyCount = creator.mediumCount = creator.hardCount = 20;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    // Seeding anew for each round lets a failing seed be repeated on its own. The Career road goes
    // on with the random numbers that the rolled one left.
    world().random().Seed(seed);
    creator.CrearWorld();
    ExpectSoundRoad(creator, "rolled, seed " + std::to_string(seed));
    EXPECT_EQ(creator.mapsName.size(), 20u);
    // Each placed tile adds 13 to the best time, so 20 tiles give 260.
    EXPECT_FLOAT_EQ(creator.BestTime, 13.0f * 20);
    creator.CreateCareerMap("scene1");
    ExpectSoundRoad(creator, "Career, seed " + std::to_string(seed));
    // The two builds of one seed are reported together, and later seeds are skipped so that one
    // fault does not fill the log.
    if (HasFailure()) break;
  }
  // Only what the last build made stays under the creator.
  EXPECT_EQ(creator.transform().childCount(), static_cast<int>(creator.loadmap.size()));
}

TEST_F(RoadsTest, ATwoWayRowTurnsEitherWayAsOften) {
  // The bend's row for a road going north: turned by 0 it leaves east, turned by 90 west.
  engine::SceneObject* bend = world().InstantiateTemplate("roads/scene1/S1Bend");
  Map* map = bend->GetComponent<Map>();
  int east = 0;
  constexpr int kDraws = 400;
  for (int i = 0; i < kDraws; ++i) {
    // The same tile is turned again and again, so a draw must not depend on the turn left by the
    // draw before it.
    map->ChooseRotateRandom({0, 1});
    const float yaw = bend->transform().eulerAngles().y;
    if (Cell(map->outMapVec) == std::make_pair(1, 0)) {
      ++east;
      EXPECT_NEAR(yaw, 0, 1e-3);
    } else {
      EXPECT_EQ(Cell(map->outMapVec), std::make_pair(-1, 0));
      EXPECT_NEAR(yaw, 90, 1e-3);
    }
  }
  // A fair choice over 400 draws spreads by about 10 round 200, so a margin of 50 hardly ever
  // fails by chance.
  EXPECT_NEAR(east, kDraws / 2, 50);
  // No row for a road going south: the tile keeps its turn and its own exit.
  map->outMapVec = {1, 0};
  bend->transform().SetEulerAngles({0, 0, 0});
  map->ChooseRotateRandom({0, -1});
  EXPECT_EQ(Cell(map->outMapVec), std::make_pair(1, 0));
  EXPECT_NEAR(bend->transform().eulerAngles().y, 0, 1e-3);
}

TEST_F(RoadsTest, EndTileFacesTheLastExit) {
  // The end tile looks back at the road: an exit to the north (0, 1) needs a half turn, 180. An
  // exit along no axis, such as (0.5, 0.5), falls back to 0.
  const struct {
    Vec2 exit;
    float yaw;
  } cases[] = {{{1, 0}, 270}, {{-1, 0}, 90}, {{0, 1}, 180}, {{0, -1}, 0}, {{0.5f, 0.5f}, 0}};
  for (const auto& c : cases) EXPECT_EQ(EndTileAngles(c.exit).y, c.yaw) << c.exit.x << "," << c.exit.y;
}

TEST_F(RoadsTest, BudgetsBoundARolledRoad) {
  RoadMapCreator& creator = Creator();
  creator.loader = &OwnLoader({"roads/scene1/S1Straight", "roads/scene1/S1Bend"});
  // Only the easy budget is set, so it alone decides the length: three tiles, 3 x 13 = 39 for the
  // time, and five map entries with the start and the end.
  creator.easyCount = 3;
  creator.CrearWorld();
  EXPECT_EQ(creator.mapsName.size(), 3u);
  EXPECT_FLOAT_EQ(creator.BestTime, 39);
  EXPECT_EQ(creator.loadmap.size(), 5u);

  // A tile in two classes uses up its first class's budget even when the second one stops it.
  RoadMapCreator& second = Creator("Level6");
  second.loader = &OwnLoader({"roads/scene1/S1Terraces"});  // easy and medium
  second.easyCount = 4;
  // Each try takes one from the easy budget before the medium one refuses the tile. Four tries
  // bring easyCountSave from 4 to 0 with nothing placed.
  second.CrearWorld();
  EXPECT_TRUE(second.mapsName.empty());
  EXPECT_EQ(second.easyCountSave, 0);
}

TEST_F(RoadsTest, CareerRoadUsesEveryTileOnceFirstTileFirst) {
  const std::vector<std::string> tiles = {"roads/scene1/S1Hill",   "roads/scene1/S1Straight", "roads/scene1/S1Bend",
                                          "roads/scene1/S1Narrow", "roads/scene1/S1Bridge",   "roads/scene1/S1Chicane"};
  RoadMapCreator& creator = Creator("Career");
  creator.loader = &OwnLoader(tiles);
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    world().random().Seed(seed);
    creator.CreateCareerMap("scene1");
    ASSERT_EQ(creator.mapsName.size(), 6u);
    // The first tile in the list leads whatever the seed; only the order behind it may change.
    EXPECT_EQ(creator.mapsName.front(), "S1Hill");
    // Sorting puts equal names side by side for adjacent_find. It works on a copy, so the creator
    // keeps its own order.
    std::vector<std::string> names = creator.mapsName;
    std::sort(names.begin(), names.end());
    EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end());
    EXPECT_EQ(creator.loadmap.front()->sceneObject().name(), "S1Start");
    EXPECT_EQ(creator.loadmap.back()->sceneObject().name(), "S1End");
    EXPECT_NE(creator.loadmap.back()->guideObject.Get(), nullptr);
  }
}

TEST_F(RoadsTest, UnknownMapOrEmptyTileListPlacesNothing) {
  // The capture has to exist before the builds whose errors it counts.
  engine::LogCapture log;
  RoadMapCreator& creator = Creator();
  creator.CreateCareerMap("scene9");
  EXPECT_EQ(log.Count("Not find thd mapscene9", engine::LogLevel::Error), 1);
  EXPECT_TRUE(creator.loadmap.empty());
  creator.loader = &OwnLoader({});
  // There is a budget but nothing to draw from, so the build has to stop with an error before it
  // picks from an empty list.
  creator.easyCount = 5;
  creator.CrearWorld();
  EXPECT_TRUE(creator.mapsName.empty());
  EXPECT_EQ(log.Count("has no road tiles", engine::LogLevel::Error), 1);
  // Not even the start or end tile is placed when the build cannot go on.
  EXPECT_EQ(creator.transform().childCount(), 0);
}

TEST_F(RoadsTest, StoredLayoutReplaysWhereItWasRolled) {
  RoadMapCreator& creator = Creator();
  creator.easyCount = creator.mediumCount = creator.hardCount = 4;
  world().random().Seed(7);
  creator.CrearWorld();
  // Names and positions are copied as values, because clearing the creator removes the tiles they
  // are read from.
  std::vector<std::pair<std::string, Vec3>> rolled;
  for (const auto& tile : creator.loadmap)
    rolled.emplace_back(tile->sceneObject().name(), tile->transform().position());
  creator.ClearAllChild();
  EXPECT_EQ(creator.transform().childCount(), 0);

  // The random generator is not seeded again, so the same places can only come from the stored
  // layout.
  creator.CreatLevel();
  ASSERT_EQ(creator.transform().childCount(), static_cast<int>(rolled.size()));
  for (const auto& [name, position] : rolled) {
    engine::Transform* found = creator.transform().Find(name);
    ASSERT_NE(found, nullptr) << name;
    bool placed = false;
    // Several tiles may share a name and Find gives just one of them, so the children are searched
    // for a match in both name and place.
    for (engine::Transform* child : creator.transform().children()) {
      placed |= child->sceneObject().name() == name && glm::distance(child->position(), position) < 1e-3f;
    }
    EXPECT_TRUE(placed) << name;
  }
}

TEST_F(RoadsTest, TileCombinesItsStillPartsAndStaysHideable) {
  engine::SceneObject* tile = world().InstantiateTemplate("roads/scene1/S1Straight");
  Map* map = tile->GetComponent<Map>();
  const size_t parts = map->list.size();
  // A tile that starts with more than 50 parts makes the limit of 10 below a real sign of
  // combining.
  ASSERT_GT(parts, 50u);
  map->BatchObj();
  EXPECT_LT(map->list.size(), 10u);
  // Hiding has to reach the combined renderers as well as the parts they replaced, so the whole
  // tile is searched for one that still draws.
  map->SetDisVisibal();
  int drawing = 0;
  for (engine::MeshRenderer* renderer : tile->GetComponentsInChildren<engine::MeshRenderer>()) {
    drawing += renderer->isActiveAndEnabled();
  }
  EXPECT_EQ(drawing, 0);
  map->SetVisibal();
  for (engine::MeshRenderer* renderer : tile->GetComponentsInChildren<engine::MeshRenderer>()) {
    drawing += renderer->isActiveAndEnabled();
  }
  // Only the renderers now in the list come back. If the old parts did too, the count would be
  // higher and the geometry would be drawn twice.
  EXPECT_EQ(drawing, static_cast<int>(map->list.size()));
}

TEST_F(RoadsTest, PlaceholderTakesASkinPropAsOftenAsItsDensity) {
  engine::SceneObject* parent = world().CreateObject("Props");
  constexpr int kPlaceholders = 400;
  for (int i = 0; i < kPlaceholders; ++i) {
    engine::SceneObject* spot = world().CreateObject("Spot", &parent->transform());
    spot->transform().SetPosition({static_cast<float>(i), 0, 5});
    // The placeholder goes away whether or not a prop takes its place, so the children left under
    // the parent are the props alone.
    spot->AddComponent<ItemSkin>()->ChangeSkin(1);  // the desert's trees stand on 60 % of their spots
  }
  const int props = parent->transform().childCount();
  // 400 spots at 60 % give 240 on average with a spread of about 10, so 45 leaves ample room for
  // chance.
  EXPECT_NEAR(props, kPlaceholders * 0.6, 45);
  for (engine::Transform* child : parent->transform().children()) {
    EXPECT_EQ(child->sceneObject().GetComponent<ItemSkin>(), nullptr);
    EXPECT_NEAR(child->position().z, 5, 1e-4);
  }
  engine::LogCapture log;
  engine::SceneObject* spot = world().CreateObject("Spot", &parent->transform());
  spot->AddComponent<ItemSkin>()->ChangeSkin(7);
  // With an unknown variant the placeholder is removed all the same, no prop is made, and one
  // error is logged.
  EXPECT_EQ(parent->transform().childCount(), props);
  EXPECT_EQ(log.Count("has no variant 7", engine::LogLevel::Error), 1);
}

TEST_F(RoadsTest, SceneChangerGivesTheMapsTexturesLightAndSkin) {
  Main::Sington().GetUserData()->nowScene = "scene2";
  auto* sun = world().CreateObject("Directional light")->AddComponent<engine::Light>();
  engine::SceneObject* look = world().CreateObject("Look");
  // The object is inactive while the component is added, so that its start-up code waits until
  // both material names are set.
  look->SetActive(false);
  auto* changer = look->AddComponent<SceneChanger>();
  changer->road = "TerrainRoad";
  changer->ground = "TerrainGround";
  look->SetActive(true);
  engine::Textures& textures = engine::Textures::Of(world());
  engine::Materials& materials = engine::Materials::Of(world());
  EXPECT_EQ(materials.Load("TerrainRoad")->texture, textures.Load("textures/SceneTex/sandpit_road.png"));
  EXPECT_EQ(materials.Load("TerrainGround")->texture, textures.Load("textures/SceneTex/sandpit_ground.png"));
  EXPECT_FLOAT_EQ(sun->intensity, 1.1f);
  // The index counts from zero, so "scene2" gives 1. It is static and keeps this value after the
  // test.
  EXPECT_EQ(SceneChanger::index, 1);
}

TEST_F(RoadsTest, PlaceholderChangesByItselfOnlyInTheGarage) {
  auto placeholder = [&](const char* name) {
    engine::SceneObject* spot = world().CreateObject(name);
    // Inactive until the type is set; otherwise the component could start without knowing what it
    // stands for.
    spot->SetActive(false);
    spot->AddComponent<ItemSkin>()->type = "Hut";  // the quarry's hut stands on every spot
    spot->SetActive(true);
  };
  placeholder("Yard");
  EXPECT_NE(world().Find("Yard"), nullptr);
  EXPECT_EQ(world().Find("SiteHut"), nullptr);

  // The new scene is made active first, so that the second placeholder starts with Garage as the
  // active scene.
  world().SetActiveScene(world().CreateScene("Garage"));
  placeholder("Showroom");
  world().Frame(1.0 / 60);
  EXPECT_EQ(world().Find("Showroom"), nullptr);
  EXPECT_NE(world().Find("SiteHut"), nullptr);
}

}  // namespace
}  // namespace game
