// The walker's swept capsule and the character joint.
#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"

namespace engine {
namespace {

class CharacterTest : public testing::WorldTest {
 protected:
  CharacterTest() {
    // One metre thick and centred at -0.5, so its top face is at y 0.
    Block("Ground", {0, -0.5f, 0}, {100, 1, 100});
    walker = world->CreateObject("Walker")->AddComponent<CharacterController>();
    // The centre is half the height, which puts the object's origin at the walker's soles:
    // position().y is the gap between sole and ground.
    walker->center = {0, 0.9f, 0};
    walker->height = 1.8f;
    walker->radius = 0.3f;
  }
  SceneObject* Block(std::string name, Vec3 position, Vec3 size, Vec3 euler = {0, 0, 0}) {
    SceneObject* object = world->CreateObject(std::move(name));
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(euler);
    object->AddComponent<BoxCollider>()->size = size;
    return object;
  }
  /// Walks at `speed` along +z with a steady fall, for `seconds` of 60 frames a second.
  void Walk(float speed, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      world->Frame(1.0 / 60);
      // Move takes a distance for this frame, not a speed. At speed 3 that is 0.05 m forward and
      // about 0.17 m down.
      walker->Move(Vec3(0, -10, speed) / 60.0f);
    }
  }
  Vec3 position() const { return walker->transform().position(); }
  CharacterController* walker;
};

TEST_F(CharacterTest, AWalkerStandsOnTheGroundAndStopsAtAWall) {
  walker->transform().SetPosition({0, 0.5f, 0});
  Block("Wall", {0, 1.5f, 5.25f}, {6, 3, 0.5f});
  // Twelve frames can fall 2 m, more than the half metre it starts above the ground.
  Walk(0, 0.2f);
  EXPECT_TRUE(walker->isGrounded());
  EXPECT_NEAR(position().y, walker->skinWidth, 0.02f);
  // Unhindered, three seconds at 3 m/s would end at z 9, well past the wall.
  Walk(3, 3);
  // The wall's face is at z 5; the capsule keeps its radius and skin from it.
  EXPECT_NEAR(position().z, 5 - walker->radius - walker->skinWidth, 0.03f);
  EXPECT_NE(static_cast<int>(walker->collisionFlags()) & static_cast<int>(CollisionFlags::Sides), 0);
  EXPECT_NEAR(position().y, walker->skinWidth, 0.02f);
}

TEST_F(CharacterTest, AWalkerClimbsSlopesItMayWalkAndIsHeldBySteeperOnes) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (Case c : {Case{15, true}, Case{35, true}, Case{60, false}}) {
    SCOPED_TRACE(c.degrees);
    // A long slab rising from z 2 towards +z.
    float a = glm::radians(c.degrees);
    // Puts the lower edge of the top face exactly at y 0, z 2: go 5 m, half the length, up the
    // slope, then half the thickness into the slab at right angles to it. At 35 degrees the centre
    // comes to about y 2.46, z 6.38. The negative turn about x is what raises the +z end.
    SceneObject* slope =
        Block("Slope", {0, 5 * std::sin(a) - 0.5f * std::cos(a), 2 + 5 * std::cos(a) + 0.5f * std::sin(a)}, {4, 1, 10},
              {-c.degrees, 0, 0});
    walker->transform().SetPosition({0, 0.05f, 0});
    Walk(0, 0.1f);
    Walk(3, 2);
    if (c.climbs) {
      float expected = (position().z - 2) * std::tan(a);
      EXPECT_GT(position().y, 1.0f);
      // The round bottom touches the slope ahead of the capsule's axis, so the soles float a
      // little above the surface straight below them: at 35 degrees about 0.3 * (1 / cos 35 - 1) =
      // 0.07 m, plus the skin.
      EXPECT_NEAR(position().y, expected, 0.35f);
    } else {
      EXPECT_LT(position().y, 0.5f);
      EXPECT_LT(position().z, 2.2f);
    }
    // Each case needs the ground to itself, or the next slope would stand inside this one.
    world->DestroyImmediate(slope);
  }
}

TEST_F(CharacterTest, AWalkerStepsOntoALowLedgeButNotAHighOne) {
  for (float height : {0.2f, 0.6f}) {
    SCOPED_TRACE(height);
    // Centred at half its height, so it stands on the ground. It covers z 4 to 8, and a walk of
    // 7.5 m ends while still on top.
    SceneObject* ledge = Block("Ledge", {0, height / 2, 6}, {4, height, 4});
    walker->transform().SetPosition({0, 0.05f, 0});
    Walk(0, 0.1f);
    Walk(3, 2.5f);
    // The walker's own stepOffset decides which outcome is expected, so the heights must lie on
    // either side of it.
    if (height < walker->stepOffset) {
      EXPECT_NEAR(position().y, height + walker->skinWidth, 0.03f);
    } else {
      EXPECT_NEAR(position().z, 4 - walker->radius - walker->skinWidth, 0.05f);
    }
    world->DestroyImmediate(ledge);
  }
}

TEST_F(CharacterTest, ACharacterJointKeepsItsTwistWithinTheLimitsAndRejoinsANewBody) {
  SceneObject* hookObject = Block("Hook", {0, 3, 0}, {0.2f, 0.2f, 0.2f});
  auto* hook = hookObject->AddComponent<RigidBody>();
  hook->isKinematic = true;
  SceneObject* lampObject = world->CreateObject("Lamp");
  lampObject->transform().SetPosition({0, 2.4f, 0});
  lampObject->AddComponent<BoxCollider>()->size = {0.2f, 0.8f, 0.2f};
  auto* lamp = lampObject->AddComponent<RigidBody>();
  lamp->mass = 2;
  auto* joint = lampObject->AddComponent<CharacterJoint>();
  joint->connectedBody = hook;
  // 0.6 above the lamp's middle at 2.4 is y 3, the middle of the hook, so the joint starts without
  // any stretch to correct.
  joint->anchor = {0, 0.6f, 0};
  joint->axis = {0, 1, 0};
  joint->lowTwistLimit.limit = -10;
  joint->highTwistLimit.limit = 20;
  for (int i = 0; i < 5; ++i) world->Frame(0.02);
  // Spin it hard about the twist axis: the limits hold it.
  lamp->SetAngularVelocity({0, 4, 0});
  float most = 0, least = 0;
  for (int i = 0; i < 60; ++i) {
    world->Frame(0.02);
    most = std::max(most, joint->twistAngle());
    least = std::min(least, joint->twistAngle());
  }
  // The joint may overshoot each limit by up to 4 degrees.
  EXPECT_LT(most, 24);
  EXPECT_GT(least, -14);
  EXPECT_GT(most, 15);  // it did turn up to the limit
  // Still hanging under the hook.
  EXPECT_NEAR(lampObject->transform().position().y, 2.4f, 0.05f);

  // Moved to a second hook, it hangs from that one.
  SceneObject* otherObject = Block("Other", {3, 3, 0}, {0.2f, 0.2f, 0.2f});
  auto* other = otherObject->AddComponent<RigidBody>();
  other->isKinematic = true;
  // The lamp goes under the new hook first, which puts its anchor at that hook's middle.
  lampObject->transform().SetPosition({3, 2.4f, 0});
  joint->connectedBody = other;
  // The old hook moves the other way, so a joint still tied to it would drag the lamp off x 3.
  hookObject->transform().SetPosition({-3, 3, 0});
  for (int i = 0; i < 50; ++i) world->Frame(0.02);
  EXPECT_NEAR(lampObject->transform().position().x, 3, 0.05f);
  EXPECT_NEAR(lampObject->transform().position().y, 2.4f, 0.05f);
}

}  // namespace
}  // namespace engine
