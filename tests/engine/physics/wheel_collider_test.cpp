/*
 * Stands a cart on four wheel colliders over flat ground and checks its rest height, drive,
 * brakes, ground contact and steering. Cart() scales springs and dampers with the mass, so one set
 * of expectations fits a light and a heavy machine. It appends the wheels in a fixed order, front
 * left, front right, rear left, rear right, and the tests rely on 0 and 1 being the front pair.
 * Each test runs Seconds() to let the suspension settle before it reads a wheel.
 */
#include "engine/physics/wheel_collider.h"

#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"

namespace engine {
namespace {

/// A four-wheeled cart driven through its wheel colliders alone, as a side vehicle drives them.
class WheelColliderTest : public testing::WorldTest {
 protected:
  WheelColliderTest() {
    SceneObject* ground = world->CreateObject("Ground");
    auto* box = ground->AddComponent<BoxCollider>();
    box->size = {400, 2, 400};
    // Shifts the box rather than the object, to bring its top face to y 0.
    box->center = {0, -1, 0};
  }
  RigidBody* Cart(float mass) {
    SceneObject* root = world->CreateObject("Cart");
    auto* chassis = root->AddComponent<BoxCollider>();
    chassis->center = {0, 1, 0};
    chassis->size = {2, 0.6f, 4};
    body = root->AddComponent<RigidBody>();
    body->mass = mass;
    body->SetCenterOfMass({0, 0.6f, 0});
    float spring = mass / 4 * 80;  // about 1.4 Hz whatever the mass
    // The mounts sit at 0.6: the wheel radius of 0.5 plus half of the 0.2 travel, so the cart
    // starts at its rest height.
    for (Vec3 at : {Vec3(-1, 0.6f, 1.5f), Vec3(1, 0.6f, 1.5f), Vec3(-1, 0.6f, -1.5f), Vec3(1, 0.6f, -1.5f)}) {
      SceneObject* mount = world->CreateObject("Wheel", &root->transform());
      mount->transform().SetLocalPosition(at);
      auto* wheel = mount->AddComponent<WheelCollider>();
      wheel->radius = 0.5f;
      wheel->suspensionDistance = 0.2f;
      // The damping is 0.6 of critical for a quarter of the mass: with 1000 kg the spring is 20000
      // and the damper about 2683. The last value is the target compression.
      wheel->suspensionSpring = {spring, 2 * std::sqrt(spring * mass / 4) * 0.6f, 0.5f};
      wheels.push_back(wheel);
    }
    return body;
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) world->Frame(0.02);
  }
  RigidBody* body = nullptr;
  std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, HeavyOrLightAMachineRestsAtItsTargetCompression) {
  // No cap on the spring's push: forty tonnes stand as a tonne does.
  for (float mass : {1000.0f, 40000.0f}) {
    Cart(mass);
    Seconds(3);
    for (WheelCollider* wheel : wheels) {
      EXPECT_TRUE(wheel->isGrounded());
      EXPECT_NEAR(wheel->compression(), 0.5f, 0.02f) << mass;
      WheelHit hit;
      ASSERT_TRUE(wheel->GetGroundHit(hit));
      // A quarter of the weight: 2452 N at a tonne, give or take 200.
      EXPECT_NEAR(hit.force, mass * 9.81f / 4, mass * 0.2f);
    }
    world->DestroyImmediate(&body->sceneObject());
    // The pointers died with the cart, and the next Cart() only appends.
    wheels.clear();
  }
}

TEST_F(WheelColliderTest, TorqueDrivesBrakesStopAndCoastingSlowsDown) {
  Cart(1000);
  Seconds(1);
  for (WheelCollider* wheel : wheels) wheel->motorTorque = 500;
  Seconds(3);
  float driven = body->velocity().z;
  EXPECT_GT(driven, 3);
  EXPECT_GT(wheels[0]->rpm(), 0);
  // Rolling without slip, speed over circumference: 3 m/s on a 0.5 m wheel is about 57 turns a
  // minute.
  EXPECT_NEAR(wheels[0]->rpm(), driven / (2 * 3.14159265f * 0.5f) * 60, 5);
  for (WheelCollider* wheel : wheels) wheel->motorTorque = 0;
  Seconds(3);
  EXPECT_LT(body->velocity().z, driven);  // rolling loss
  // Coasting must not work like a brake, so more than half the speed has to be left.
  EXPECT_GT(body->velocity().z, driven * 0.5f);
  for (WheelCollider* wheel : wheels) wheel->brakeTorque = 3000, wheel->motorTorque = 500;  // throttle and brake
  Seconds(3);
  EXPECT_LT(glm::length(body->velocity()), 0.01f);
}

TEST_F(WheelColliderTest, TheRayStandsOnTheGroundPastOwnPartsAndTriggers) {
  SceneObject* zone = world->CreateObject("Zone");
  zone->transform().SetPosition({0, 0.3f, 0});
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  // Reaches from the ground up to the mounts at 0.6, so each wheel's ray passes through it.
  trigger->size = {10, 0.6f, 10};
  Cart(1000);
  // A part of the cart itself hangs right under a wheel's mount, as a bucket or a step does.
  SceneObject* step = world->CreateObject("Step", &body->transform());
  // Half way between the front left mount and the ground, where a ray that counted it would stop
  // short.
  step->transform().SetLocalPosition({-1, 0.3f, 1.5f});
  step->AddComponent<BoxCollider>()->size = {0.1f, 0.05f, 0.1f};
  Seconds(3);
  WheelHit hit;
  ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Ground");
  EXPECT_NEAR(wheels[0]->compression(), 0.5f, 0.02f);
}

TEST_F(WheelColliderTest, SteeringTurnsTheCartAndThePoseFollowsTheWheel) {
  Cart(1000);
  Seconds(1);
  for (WheelCollider* wheel : wheels) wheel->motorTorque = 300;
  wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
  Seconds(4);
  EXPECT_GT(body->position().x, 1);  // turned right
  Vec3 position;
  Quat rotation;
  wheels[0]->GetWorldPose(position, rotation);
  EXPECT_NEAR(position.y, 0.5f, 0.03f);
  Vec3 rolling = rotation * Vec3(1, 0, 0);
  Vec3 bodyRight = body->transform().right();
  // The local x axis is the axle, which rolling leaves alone, so its angle to the body's right is
  // the steering alone. The clamp keeps a dot product rounded above 1 from making acos return NaN.
  float turned = glm::degrees(std::acos(std::clamp(glm::dot(rolling, bodyRight), -1.0f, 1.0f)));
  EXPECT_NEAR(turned, 20, 0.5f);
}

}  // namespace
}  // namespace engine
