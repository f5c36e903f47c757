/*
 * Checks how a transform reads back its angles, how it keeps either its world or its local pose
 * when its parent changes, and how a zero scale behaves. Each test runs in a fresh world from the
 * shared fixture, whose teardown also fails a test that logged an unexpected error line. Vectors
 * are compared per axis within 1e-4, so float rounding in rotations does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

using TransformTest = WorldTest;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(TransformTest, YawNinetyTurnsForwardToRight) {
  Transform& t = world->CreateObject("T")->transform();
  t.SetLocalEulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0}, "forward");
  ExpectNear(t.localEulerAngles(), {0, 90, 0}, "read back");
  t.SetLocalEulerAngles({0, -90, 0});
  ExpectNear(t.localEulerAngles(), {0, 270, 0}, "read back in [0, 360)");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldOrTheLocalPose) {
  Transform& parent = world->CreateObject("Parent")->transform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = world->CreateObject("Child")->transform();
  child.SetLocalPosition({0, 0, 4});

  // Keeping the world pose rewrites the local one. The offset (-10, 0, 4) from the parent, turned
  // back by 90 degrees and halved, gives the local position (-2, 0, -5).
  ASSERT_TRUE(child.SetParent(&parent, true));
  ExpectNear(child.position(), {0, 0, 4}, "world position kept");
  ExpectNear(child.lossyScale(), {1, 1, 1}, "world scale kept");
  ExpectNear(parent.TransformPoint(child.localPosition()), {0, 0, 4}, "local maps back to world");

  Transform& other = world->CreateObject("Other")->transform();
  other.SetLocalPosition({0, 0, 4});
  ASSERT_TRUE(other.SetParent(&parent, false));
  ExpectNear(other.position(), {18, 0, 0}, "local position kept: 10 + 2 * (4 turned to +x)");
  // The earlier child already holds index 0.
  EXPECT_EQ(other.GetSiblingIndex(), 1);
  other.SetAsFirstSibling();
  EXPECT_EQ(parent.GetChild(0), &other);

  EXPECT_FALSE(parent.SetParent(&child)) << "a cycle is refused";
  EXPECT_FALSE(parent.SetParent(&parent));
  EXPECT_EQ(parent.parent(), nullptr);
  // One warning for each refused call; the fixture fails a test on errors only.
  EXPECT_EQ(log.Count("cannot move under", LogLevel::Warning), 2);

  ASSERT_TRUE(child.SetParent(nullptr));
  ExpectNear(child.position(), {0, 0, 4}, "back at the root, same place");
  EXPECT_EQ(child.sceneObject().scene(), &world->activeScene());
}

TEST_F(TransformTest, ZeroScaleMakesNoNaN) {
  Transform& parent = world->CreateObject("Hidden")->transform();
  parent.SetLocalScale({0, 0, 0});
  Transform& child = world->CreateObject("Child", &parent)->transform();
  // No local position can reach (1, 2, 3) under a zero scale, so the division must be guarded to
  // stay free of NaN.
  child.SetPosition({1, 2, 3});
  Vec3 local = parent.InverseTransformPoint({5, 5, 5});
  for (float value : {local.x, local.y, local.z, child.localPosition().x, child.position().y}) {
    EXPECT_FALSE(std::isnan(value));
  }
  ExpectNear(child.position(), {0, 0, 0}, "everything under a zero scale collapses to its origin");
}

}  // namespace
}  // namespace engine::testing
