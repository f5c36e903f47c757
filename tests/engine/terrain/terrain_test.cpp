#include "engine/terrain/terrain.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class TerrainTest : public ::testing::Test {
 protected:
  TerrainTest() {
    SceneObject* valley = world.CreateObject("Valley");
    valley->transform().SetPosition({-10, 1, -10});
    terrain = valley->AddComponent<Terrain>();
    terrain->size = {20, 10, 20};
    terrain->heightmapResolution = 5;  // a sample every 5 m
    valley->AddComponent<MeshCollider>();
  }

  World world{
      WorldServices{.contentDir = std::getenv("HAULYARD_CONTENT") ? std::getenv("HAULYARD_CONTENT") : "content"}};
  Terrain* terrain;
  LogCapture log;
};

TEST_F(TerrainTest, GroundIsDrawnAndStoodOnAtItsHeights) {
  // A ramp rising along x: 0, 1, 2, 3, 4 metres.
  for (int z = 0; z < 5; ++z) {
    for (int x = 0; x < 5; ++x) terrain->SetHeight(x, z, static_cast<float>(x) / 10);
  }
  std::shared_ptr<Mesh> mesh = terrain->drawnMesh();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->vertices.size(), 25u);
  EXPECT_EQ(mesh->triangleCount(), 32);
  EXPECT_FLOAT_EQ(mesh->bounds.max.y, 4);
  EXPECT_NEAR(terrain->SampleHeight({-10 + 7.5f, 0, -3}), 1.5f, 1e-5f);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Of(world).Raycast({-10 + 12.5f, 50, 0}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 1 + 2.5f, 1e-3f);
  // A change through the field itself is taken up at the next draw, and the collider with it.
  terrain->heights.assign(25, 0.5f);
  terrain->drawnMesh();
  ASSERT_TRUE(Physics::Of(world).Raycast({-10 + 12.5f, 50, 0}, {0, -1, 0}, &hit));
  EXPECT_NEAR(hit.point.y, 1 + 5.0f, 1e-3f);
}

TEST_F(TerrainTest, TreesAndDetailsJoinTheGroundAsRangesOfOneMesh) {
  terrain->treePrototypes = {{TemplatePath{{"terrain/PineSmall"}}}};
  terrain->treeInstances = {
      {{0.5f, 0, 0.5f}, 30, 1, 1, 0}, {{0.25f, 0, 0.75f}, 0, 1, 2, 0}, {{0.5f, 0, 0.5f}, 0, 1, 1, 4}};
  terrain->detailPrototypes.resize(1);
  terrain->detailPrototypes[0].prototypeTexture.path = "textures/terrain/grass.png";
  terrain->detailResolution = 2;
  terrain->detailLayers = {{{2, 0, 0, 1}}};
  terrain->BuildNow();
  std::shared_ptr<Mesh> mesh = terrain->drawnMesh();
  ASSERT_TRUE(mesh);
  // Ground, the pine's materials, and the grass: the tree of the unknown kind 4 is passed over.
  ASSERT_GE(mesh->subMeshes.size(), 3u);
  EXPECT_EQ(mesh->subMeshes.front().indexCount, 16u * 6u);
  EXPECT_EQ(terrain->drawnMaterials().size(), mesh->subMeshes.size());
  EXPECT_EQ(mesh->subMeshes.back().indexCount, 3u * 2u * 6u);  // three tufts of two crossed quads
  EXPECT_TRUE(terrain->drawnMaterials().back()->transparent);
  EXPECT_GT(mesh->bounds.max.y, 3);  // the trees stand above the flat ground
}

TEST_F(TerrainTest, LayersBlendIntoTheGroundPicture) {
  terrain->terrainLayers = {{{{"textures/ground/grass.png"}}, {5, 5}}, {{{"textures/terrain/rock.png"}}, {5, 5}}};
  terrain->alphamapResolution = 2;
  terrain->SetAlphamap(1, 0, 0, 1);
  EXPECT_FLOAT_EQ(terrain->GetAlphamap(1, 0, 0), 1);
  EXPECT_FLOAT_EQ(terrain->GetAlphamap(0, 1, 1), 0);
  EXPECT_FLOAT_EQ(terrain->GetAlphamap(2, 0, 0), 0);  // no such layer
  terrain->bakedTextureSize = 16;
  terrain->BuildNow();
  const Material* ground = terrain->drawnMaterials().front().get();
  ASSERT_NE(ground->texture, 0u);
  const auto& pixels = Textures::Of(world).Pixels(ground->texture);
  ASSERT_EQ(pixels.size(), 16u * 16u * 4u);
  // The rock (grey) in the near left cell, the grass (green) elsewhere: rows run top first, from the far edge.
  const size_t nearLeft = (15 * 16 + 0) * 4, farRight = (0 * 16 + 15) * 4;
  EXPECT_LT(std::abs(pixels[nearLeft] - pixels[nearLeft + 1]), 20);
  EXPECT_GT(pixels[farRight + 1], pixels[farRight] + 20);
}

}  // namespace
}  // namespace engine
