// Static batching: still parts below a root become one mesh a layer, one range a look.
#include "engine/render/static_batch.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A component that may move its object, so the batcher must leave the part alone.
class Spinner : public Component {
 public:
  static void Describe(Type<Spinner>& type) { type.Base<Component>(); }
};
Registration<Spinner> spinnerRegistration("StaticBatchTestSpinner");

MeshRenderer* Part(World& world, Transform* parent, Vec3 position, Color colour, Vec3 scale = Vec3(1)) {
  SceneObject* object = world.CreateObject("Part", parent);
  object->transform().SetLocalPosition(position);
  object->transform().SetLocalScale(scale);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->mesh = "Cube";
  MaterialProperty tint;
  tint.name = "color";
  tint.color = colour;
  renderer->properties.push_back(tint);
  return renderer;
}

Vec3 Normal(const Mesh& mesh, size_t triangle) {
  const Vec3 a = mesh.vertices[mesh.indices[triangle * 3]].position;
  const Vec3 b = mesh.vertices[mesh.indices[triangle * 3 + 1]].position;
  const Vec3 c = mesh.vertices[mesh.indices[triangle * 3 + 2]].position;
  return glm::normalize(glm::cross(b - a, c - a));
}

TEST(StaticBatch, StillPartsOfManyColoursBecomeOneRange) {
  World world(WorldServices{});
  SceneObject* root = world.CreateObject("Tile");
  root->transform().SetPosition({100, 0, 0});
  std::vector<MeshRenderer*> parts;
  for (int i = 0; i < 6; ++i) {
    parts.push_back(Part(world, &root->transform(), {static_cast<float>(i) * 3, 0, 0}, Color(0.1f * i, 0.5f, 1, 1)));
  }
  MeshRenderer* mirrored = Part(world, &root->transform(), {0, 0, 10}, Color(1, 1, 1, 1), {-1, 1, 1});
  MeshRenderer* moving = Part(world, &root->transform(), {0, 5, 0}, Color(1, 0, 0, 1));
  moving->sceneObject().AddComponent<Spinner>();
  MeshRenderer* hidden = Part(world, &root->transform(), {0, 9, 0}, Color(1, 0, 0, 1), Vec3(0));

  StaticBatchResult result = CombineStaticMeshes(*root);
  EXPECT_EQ(result.combined, 7);
  ASSERT_EQ(result.batches.size(), 1u);
  for (MeshRenderer* part : parts) EXPECT_FALSE(part->enabled());
  EXPECT_FALSE(mirrored->enabled());
  EXPECT_TRUE(moving->enabled());
  EXPECT_TRUE(hidden->enabled());

  std::shared_ptr<Mesh> mesh = result.batches[0]->drawnMesh();
  // The parts share one range: their colours went into the vertices.
  EXPECT_EQ(mesh->subMeshes.size(), 1u);
  EXPECT_EQ(mesh->triangleCount(), 7 * 12);
  // In the root's space: the parts stood from x = 0 to 15 below a root at x = 100.
  EXPECT_NEAR(mesh->bounds.min.x, -0.5f, 1e-4);
  EXPECT_NEAR(mesh->bounds.max.x, 15.5f, 1e-4);
  // Every face keeps its side: the mirrored part's faces too, whose winding its scale would have turned inwards.
  int inwards = 0;
  for (size_t t = 0; t < static_cast<size_t>(mesh->triangleCount()); ++t) {
    const Vec3 middle =
        (mesh->vertices[mesh->indices[t * 3]].position + mesh->vertices[mesh->indices[t * 3 + 1]].position +
         mesh->vertices[mesh->indices[t * 3 + 2]].position) /
        3.0f;
    const Vec3 centre = middle.z > 5 ? Vec3(0, 0, 10) : Vec3(std::round(middle.x / 3) * 3, 0, 0);
    inwards += glm::dot(Normal(*mesh, t), middle - centre) < 0;
  }
  // Counter-clockwise from the front in left-handed space: the plain cross product points into the cube.
  EXPECT_EQ(inwards, mesh->triangleCount());
  // The colour moved into the vertices, as the shader would have mixed it.
  const uint32_t red = mesh->vertices[0].rgba & 0xff;
  EXPECT_EQ(red, 0u);  // the first part's red is 0

  EXPECT_EQ(CombineStaticMeshes(*root).combined, 0);
}

}  // namespace
}  // namespace engine
