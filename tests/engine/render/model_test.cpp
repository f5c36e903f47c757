// glTF files are right-handed; the game's frame is left-handed. A file's node and triangles must land where the
// models' README says: the machine's left (glTF +x) at game -x, turns about y mirrored, fronts still in front.
#include "engine/render/model.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/temp_folder.h"

namespace engine {
namespace {

// One node "Left" at glTF (1, 0, 0), turned 90 degrees about +y, with one triangle (0,0,0) (1,0,0) (0,1,0) whose
// front faces glTF +z, under a root "Machine".
const char* kGltf = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [1]}],
  "nodes": [
    {"name": "Left", "mesh": 0, "translation": [1, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678]},
    {"name": "Machine", "children": [0]}
  ],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                 "min": [0, 0, 0], "max": [1, 1, 0]}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}],
  "buffers": [{"byteLength": 36,
               "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]
})";

TEST(Gltf, LandsInTheLeftHandedFrameAsTheReadmeSays) {
  TempFolder folder;
  std::ofstream(folder.path() / "machine.gltf") << kGltf;
  std::string error;
  auto model = LoadGltf((folder.path() / "machine.gltf").string(), "machine.gltf", nullptr, &error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->nodes.size(), 2u);
  EXPECT_EQ(model->nodes[0].name, "Machine");  // parents first
  int left = model->FindNode("Left");
  ASSERT_EQ(left, 1);
  const ModelNode& node = model->nodes[1];
  EXPECT_EQ(node.parent, 0);

  // The machine's left, glTF +x, is the game's -x.
  EXPECT_NEAR(node.position.x, -1, 1e-6);
  EXPECT_NEAR(node.position.y, 0, 1e-6);
  EXPECT_NEAR(node.position.z, 0, 1e-6);
  // A glTF turn of +90 about y takes +z to glTF +x, which is game -x: a yaw of -90 here.
  Vec3 forward = node.rotation * Vec3(0, 0, 1);
  EXPECT_NEAR(forward.x, -1, 1e-5);
  EXPECT_NEAR(forward.z, 0, 1e-5);

  // Points mirror in x; a triangle that faced glTF +z still faces +z. The game's rasteriser takes a triangle as
  // facing a viewer when its corners run counter-clockwise on screen, which in this frame means that
  // cross(b - a, c - a) points away from the viewer.
  std::shared_ptr<Mesh> mesh = model->MeshOf("Left");
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->indices.size(), 3u);
  Vec3 a = mesh->vertices[mesh->indices[0]].position;
  Vec3 b = mesh->vertices[mesh->indices[1]].position;
  Vec3 c = mesh->vertices[mesh->indices[2]].position;
  EXPECT_EQ(mesh->bounds.min, Vec3(-1, 0, 0));
  EXPECT_EQ(mesh->bounds.max, Vec3(0, 1, 0));
  Vec3 away = glm::cross(b - a, c - a);
  EXPECT_LT(away.z, 0) << "the triangle would face -z";
}

TEST(Gltf, AMissingFileSaysWhy) {
  std::string error;
  EXPECT_FALSE(LoadGltf("/nonexistent/machine.glb", "machine.glb", nullptr, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
