/*
 * Feeds hand-placed marks to a SkidMarks component and checks the strip it builds. Adding a mark
 * returns its index, which the caller passes back as the predecessor of the next one, and -1
 * starts a new strip. The marks live in a ring of fixed size, and the geometry reaches the
 * renderer only when a frame runs.
 */
#include "engine/vehicle/skid_marks.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class SkidMarksTest : public ::testing::Test {
 protected:
  World world{WorldServices{}};
  // Created from the world above it, so the world must stay declared first: members are
  // initialised in order of declaration.
  SkidMarks* marks = world.CreateObject("Marks")->AddComponent<SkidMarks>();
  Vec3 up{0, 1, 0};
};

TEST_F(SkidMarksTest, AddsLinkedMarksOnlyWhereTheRulesAllow) {
  // A negative intensity is refused with -1 and uses no slot, as the next mark still gets index 0.
  EXPECT_EQ(marks->AddSkidMark({-1, 0, 0}, {1, 0, 0}, up, -0.1f, -1), -1);
  int first = marks->AddSkidMark({-1, 0, 0}, {1, 0, 0}, up, 3, -1);
  ASSERT_EQ(first, 0);
  const SkidMarks::Mark& mark = marks->marks()[0];
  // The intensity of 3 was clamped to 1.
  EXPECT_EQ(mark.intensity, 1);
  EXPECT_EQ(mark.left, Vec3(-1, 0.02f, 0));  // raised by the ground offset
  EXPECT_EQ(mark.position, Vec3(0, 0.02f, 0));
  EXPECT_EQ(mark.lastIndex, -1);
  EXPECT_EQ(marks->AddSkidMark({-1, 0, 0.05f}, {1, 0, 0.05f}, up, 1, first), first);  // too near to add
  int second = marks->AddSkidMark({-1, 0, 0.5f}, {1, 0, 0.5f}, up, 0.5f, first);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(marks->marks()[1].lastIndex, first);
  // One quad joins the two, facing up, with the intensity as alpha.
  ASSERT_EQ(marks->indices().size(), 6u);
  ASSERT_EQ(marks->vertices().size(), 4u);
  // Vertices 2 and 3 belong to the second mark. Its intensity of 0.5 is 127.5 of 255, rounded to
  // 128 in the top byte.
  EXPECT_EQ(marks->vertices()[2].rgba >> 24, 128u);
  const auto& v = marks->vertices();
  const auto& i = marks->indices();
  Vec3 normal = glm::cross(v[i[1]].position - v[i[0]].position, v[i[2]].position - v[i[0]].position);
  EXPECT_LT(normal.y, 0);  // counter-clockwise seen from above in a left-handed frame
}

TEST_F(SkidMarksTest, KeepsTheLastThousandAndTwentyFourMarks) {
  int last = -1;
  // Ten marks more than the ring holds: the last is number kMaxMarks + 9, which lands in slot 9.
  // Slot 10 then holds the oldest survivor, whose link must be cut or a quad would stretch from
  // the newest mark back to it.
  for (int i = 0; i < SkidMarks::kMaxMarks + 10; ++i) {
    last = marks->AddSkidMarkAt({0, 0, 0.2f * static_cast<float>(i)}, {1, 0, 0}, up, 1, last);
  }
  EXPECT_EQ(last, 9);
  EXPECT_EQ(marks->marks().size(), static_cast<size_t>(SkidMarks::kMaxMarks));
  EXPECT_EQ(marks->marks()[10].lastIndex, -1);  // its predecessor was overwritten
  EXPECT_EQ(marks->indices().size(), 6u * (SkidMarks::kMaxMarks - 1));
  EXPECT_NEAR(glm::length(marks->marks()[0].right - marks->marks()[0].left), marks->markWidth, 1e-5f);
}

TEST_F(SkidMarksTest, HandsTheStripToItsRendererInItsOwnSpaceAfterAFrameThatChangedIt) {
  marks->transform().SetPosition({10, 0, 0});
  // The gaps of 0.3 and 0.6 differ on purpose of the texture check below: a texture counted by
  // marks would not match one measured by distance.
  int last = marks->AddSkidMarkAt({0, 0, 0}, {1, 0, 0}, up, 1, -1);
  last = marks->AddSkidMarkAt({0, 0, 0.3f}, {1, 0, 0}, up, 1, last);
  marks->AddSkidMarkAt({0, 0, 0.9f}, {1, 0, 0}, up, 1, last);
  world.Frame(1.0 / 60);
  auto* renderer = marks->sceneObject().GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->materials, std::vector<std::string>{"TyreMark"});
  std::shared_ptr<Mesh> mesh = renderer->drawnMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->triangleCount(), 4);
  // The marks are given in world space, so the object's x of 10 has to be taken off again.
  EXPECT_NEAR(mesh->vertices[0].position.x, -10 - marks->markWidth / 2, 1e-5f);
  // The texture repeats along the ground, not once a mark.
  EXPECT_NEAR(mesh->vertices[7].uv.y, 0.9f / marks->textureLength, 1e-5f);
  uint64_t version = mesh->version();
  world.Frame(1.0 / 60);
  EXPECT_EQ(mesh->version(), version) << "an unchanged strip is not sent again";
}

}  // namespace
}  // namespace engine
