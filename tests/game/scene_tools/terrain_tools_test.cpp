/*
 * Checks how an object's colliders are pressed into a terrain's heightmap and how the terrain's
 * trees and details are listed. The fixture lays out a flat terrain with one sample per metre, so
 * world x and z equal sample indices and a stored height is a tenth of the height in metres. The
 * setter's conversions between the two are tested first, then the rule for a single sample, then a
 * whole flattening that uses both. The viewer works on the same terrain and reads its data when
 * told to refresh.
 */
#include "game/scene_tools/terrain_tools.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "game/core/test_world.h"

namespace game {
namespace {

using engine::Vec3;
using Mode = TerrainPlaneSetter::TerrainSetterMode;

class TerrainToolsTest : public ::testing::Test {
 protected:
  // The terrain has to exist before OnEditorReset runs, because the setter finds its target there;
  // no test assigns it by hand.
  TerrainToolsTest() {
    engine::SceneObject* valley = world().CreateObject("Valley");
    terrain = valley->AddComponent<engine::Terrain>();
    terrain->size = {10, 10, 10};
    // Eleven samples have ten gaps between them, which divide 10 m into steps of 1 m, and the 11
    // by 11 grid needs 121 heights.
    terrain->heightmapResolution = 11;   // a sample a metre
    terrain->heights.assign(121, 0.2f);  // 2 m
    valley->AddComponent<engine::MeshCollider>();
    setter = world().CreateObject("Setter")->AddComponent<TerrainPlaneSetter>();
    setter->OnEditorReset();
  }
  engine::World& world() { return test.world(); }

  engine::LogCapture log;
  testing_support::TestWorld test;
  engine::Terrain* terrain;
  TerrainPlaneSetter* setter;
};

// Only x and z are rounded, and a half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4. The height is divided by the terrain's 10 m without rounding, so 5 m is 0.5.
TEST_F(TerrainToolsTest, WorldPointsRoundToTheNearestSampleHalvesToEven) {
  ASSERT_EQ(setter->targetTerrain.Get(), terrain);
  EXPECT_EQ(setter->targetUnit(), Vec3(1, 10, 1));
  EXPECT_EQ(setter->WorldToTerrainPostion({2.5f, 5, 0}), Vec3(2, 0.5f, 0));
  EXPECT_EQ(setter->WorldToTerrainPostion({3.5f, 0, 1.2f}), Vec3(4, 0, 1));
  // Only the indices are given; the height of 2 m is read from the terrain itself.
  EXPECT_EQ(setter->TerrainToWorldPosition(3, 4), Vec3(3, 2, 4));
  EXPECT_FLOAT_EQ(setter->WorldHeightToTerrainHeight(5), 0.5f);
  EXPECT_FLOAT_EQ(setter->TerrainHeightToWorldHeight(0.5f), 5);
  EXPECT_TRUE(TerrainPlaneSetter::IsAvailableIndex(0, 11));
  // With 11 samples the last index is 10, and a fraction below zero is already outside.
  EXPECT_FALSE(TerrainPlaneSetter::IsAvailableIndex(11, 11));
  EXPECT_FALSE(TerrainPlaneSetter::IsAvailableIndex(-0.5f, 11));
}

// The wanted height is the point's y plus the offset, divided by 10: 1 m with an offset of 2 gives
// 0.3. The increasing mode then keeps the larger of that and the stored 0.2, the decreasing mode
// the smaller.
TEST_F(TerrainToolsTest, HeightChecksFollowTheMode) {
  std::vector<std::vector<float>> heights(11, std::vector<float>(11, 0.2f));
  struct Case {
    Mode mode;
    float worldY;
    float offset;
    float expected;
  };
  for (const Case& c : std::vector<Case>{{Mode::TargetHeight, 1, 0, 0.1f},
                                         {Mode::OnlyIncreaseHeight, 1, 0, 0.2f},
                                         {Mode::OnlyIncreaseHeight, 3, 0, 0.3f},
                                         {Mode::OnlyDecreaseHeigh, 1, 0, 0.1f},
                                         {Mode::OnlyDecreaseHeigh, 3, 0, 0.2f},
                                         {Mode::TargetHeight, 1, 2, 0.3f}}) {
    // The call writes into the array it is given, so the sample is put back before each case. Rows
    // run along z and columns along x, which makes the point (3, y, 4) the entry [4][3].
    heights[4][3] = 0.2f;
    Vec3 point(3, c.worldY, 4);
    setter->CheckTerrainHeightValue(heights, point, c.offset, c.mode);
    EXPECT_NEAR(heights[4][3], c.expected, 1e-6f) << static_cast<int>(c.mode) << " " << c.worldY;
  }
  const auto before = heights;
  // An x of -3 falls outside the grid, and the call must hand the heights back unchanged instead
  // of indexing with it.
  Vec3 outside(-3, 1, 4);
  EXPECT_EQ(setter->CheckTerrainHeightValue(heights, outside, 0, Mode::TargetHeight), before);
  EXPECT_FLOAT_EQ(TerrainPlaneSetter::CheckFacePoint(1, 2, TerrainPlaneSetter::TerrainColliderDetectFace::UpFace), 2);
  EXPECT_FLOAT_EQ(TerrainPlaneSetter::CheckFacePoint(1, 2, TerrainPlaneSetter::TerrainColliderDetectFace::DownFace), 1);
}

// The slab reaches from 3.5 to 6.5 on both axes and so covers samples 4, 5 and 6, nine in all,
// which is the number returned. Its top at 3 + 0.5 m is stored as 0.35.
TEST_F(TerrainToolsTest, FlatteningTakesTheTopOfTheObjectsOwnCollidersOnly) {
  engine::SceneObject* pad = &setter->sceneObject();
  pad->transform().SetPosition({5, 3, 5});
  // The collider sits on a child, so the setter has to search below its own object too.
  auto* box = world().CreateObject("Slab", &pad->transform())->AddComponent<engine::BoxCollider>();
  box->size = {3, 1, 3};  // top at 3.5 m, over samples 4 to 6
  auto* other = world().CreateObject("Other")->AddComponent<engine::BoxCollider>();
  other->transform().SetPosition({1, 8, 1});
  setter->showDebug = false;
  EXPECT_EQ(setter->SetTerrainPlane(), 9);
  EXPECT_NEAR(terrain->GetHeight(5, 5), 0.35f, 1e-5f);
  EXPECT_NEAR(terrain->GetHeight(4, 6), 0.35f, 1e-5f);
  EXPECT_FLOAT_EQ(terrain->GetHeight(3, 5), 0.2f);
  EXPECT_FLOAT_EQ(terrain->GetHeight(1, 1), 0.2f);  // under another object's collider

  setter->targetTerrain = {};
  setter->SetTerrainPlane();
  EXPECT_EQ(log.Count("Error terrain is null", engine::LogLevel::Error), 1);
  log.Clear();
}

// Tree kinds come from the placed instances, each listed once in rising order, so 3, 1, 3 gives 1
// and 3. Templates follow the prototypes and keep their repeats, while detail textures that share
// a path are listed once.
TEST_F(TerrainToolsTest, ViewerListsKindsOncePerKindInOrder) {
  terrain->treePrototypes = {
      {{{"terrain/PineSmall"}}}, {{{"terrain/PineLarge"}}}, {{{"terrain/PineSmall"}}}, {{{"terrain/PineLarge"}}}};
  terrain->treeInstances = {
      {{0.1f, 0, 0.1f}, 0, 1, 1, 3}, {{0.5f, 0, 0.5f}, 90, 2, 3, 1}, {{0.9f, 0, 0.2f}, 0, 1, 1, 3}};
  terrain->detailPrototypes.resize(3);
  terrain->detailPrototypes[0].prototypeTexture.path = "textures/terrain/grass.png";
  terrain->detailPrototypes[1].prototypeTexture.path = "textures/terrain/grass.png";
  terrain->detailPrototypes[2].prototype.path = "terrain/Pebble";
  auto* viewer = terrain->sceneObject().AddComponent<TerrainDataViewer>();
  viewer->OnEditorReset();
  viewer->FreshData();
  EXPECT_EQ(viewer->treeCount, 3);
  EXPECT_EQ(viewer->treeId, (std::vector<int>{1, 3}));
  ASSERT_EQ(viewer->templates.size(), 4u);  // repeats kept
  EXPECT_EQ(viewer->templates[2].path, "terrain/PineSmall");
  EXPECT_EQ(viewer->detailTexture.size(), 1u);
  EXPECT_EQ(viewer->detailObject.size(), 1u);

  // Tree positions are stored as fractions of the terrain's size, so 0.5 of 10 m becomes 5. The
  // name joins the template's last path part and the prototype index.
  TerrainDataViewer::TerrainTree tree(terrain->treeInstances[1], *terrain);
  EXPECT_EQ(tree.name, "PineLarge --> 1");
  EXPECT_EQ(tree.position, Vec3(5, 0, 5));
  EXPECT_FLOAT_EQ(tree.heightScale, 3);

  viewer->treeInstanceRoot = &world().CreateObject("Trees")->transform();
  viewer->createTreeId = {3};
  // Two of the three instances are of kind 3, and only those are created.
  EXPECT_EQ(viewer->CreateTreeInstances(), 2);
  ASSERT_EQ(viewer->treeInstanceRoot->childCount(), 2);
  // The stored height of the tree is 0, yet it stands at 2 m, on the ground of the terrain.
  EXPECT_NEAR(viewer->treeInstanceRoot->GetChild(0)->position().y, 2, 1e-4f);
}

}  // namespace
}  // namespace game
