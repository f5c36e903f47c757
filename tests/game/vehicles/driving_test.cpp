// The loader and the eight trucks, as the game makes them from their templates, driven by keys and by script.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/wheel_collider.h"
#include "engine/storage/preferences.h"
#include "engine/vehicle/skid_marks.h"
#include "machine_fixture.h"

namespace game {
namespace {

using testing_support::MachineTest;

// Puts a machine into a world of plain boxes, drives it with held keys or written inputs, and
// checks speed, turning, grip, stopping, repeatability and smooth drawing. Machine() has to run
// before Top(), Position() or Upright(), since it sets the vehicle and body they read. Seconds()
// calls the `each` hook before each frame, so a sample shows the state the previous frame left.
// The speed-range test at the end builds worlds of its own through HeldSpeed().
TEST_P(MachineTest, ReachesTopSpeedKeepsItAndBrakesToAStop) {
  testing_support::MakeFlatGround(*world);
  ASSERT_NE(Machine({0, 0, -450}), nullptr);  // the fastest truck covers some 600 m here
  Seconds(2);
  Key("Up", true);
  Seconds(20);
  float lowest = 1e9f, highest = 0;
  each = [&] {
    lowest = std::min(lowest, vehicle->forwardSpeed());
    highest = std::max(highest, vehicle->forwardSpeed());
  };
  Seconds(5);
  // Sampling ends here so that the braking below can't pull `lowest` down before it is compared.
  each = nullptr;
  EXPECT_GT(lowest, Top() * 0.97f);
  EXPECT_LT(highest, Top() * 1.02f);
  EXPECT_GT(Upright(), 0.99f);
  EXPECT_EQ(vehicle->skidMarks->marks().size(), 0u) << "no marks from rolling tyres";
  // The visible wheels stand on the ground where their colliders are.
  for (const engine::VehicleWheel& wheel : vehicle->wheels) {
    EXPECT_NEAR(wheel.model->position().y, wheel.collider->radius, 0.05f) << wheel.model->sceneObject().name();
  }

  const float start = Position().z, speed = vehicle->forwardSpeed();
  Key("Up", false);
  Key("Space", true);
  Seconds(6);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  // Stopping distance is v²/2a: from 12 m/s the truck may cover at most 144 / 8 = 18 m.
  EXPECT_LT(Position().z - start, speed * speed / (2 * 4.0f)) << "a firm stop: 4 m/s2 or more";
  Key("Space", false);
  const float parked = Position().z;
  Seconds(3);
  EXPECT_NEAR(Position().z, parked, 0.01f);

  Key("Down", true);
  float fastest = 0;
  // Reverse speed is negative, so the fastest reversing is the minimum. With a Top() of 10 and a
  // ratio of 0.5 the truck must end beyond -4.5 m/s and never pass -5.15 m/s.
  each = [&] { fastest = std::min(fastest, vehicle->forwardSpeed()); };
  Seconds(12);
  EXPECT_LT(vehicle->forwardSpeed(), -0.9f * Top() * vehicle->reverseSpeedRatio);
  EXPECT_GT(fastest, -1.03f * Top() * vehicle->reverseSpeedRatio);
}

TEST_P(MachineTest, TurnsWithinItsMinimumRadius) {
  testing_support::MakeFlatGround(*world);
  ASSERT_NE(Machine(), nullptr);
  Seconds(1);
  vehicle->canControl = false;
  // With canControl off and controlByOther on, the state a scripted driver also sets, the inputs
  // written here drive the machine instead of the keys.
  vehicle->controlByOther = true;
  vehicle->steerInput = 1;
  float front = 0;
  for (const engine::VehicleWheel& wheel : vehicle->wheels) {
    // The last steered wheel in the list decides, so this takes the steered wheels to share one
    // axle.
    if (wheel.steer) front = wheel.collider->transform().localPosition().z;
  }
  std::vector<engine::Vec3> trace;
  each = [&] {
    // Throttle falls off as speed nears 2 m/s: full at rest, half at 1 m/s, none from 2 m/s on.
    // The slow pace keeps sideways slip from widening the circle.
    vehicle->motorInput = std::clamp((2.0f - vehicle->forwardSpeed()) * 0.5f, 0.0f, 1.0f);
    trace.push_back(vehicle->transform().TransformPoint({0, 0, front}));
  };
  Seconds(30);
  // 30 s at 60 frames give 1800 samples; the first 600, 10 s of pulling away and settling into the
  // circle, are dropped.
  trace.erase(trace.begin(), trace.begin() + 600);
  engine::Vec3 centre(0);
  for (engine::Vec3 p : trace) centre += p;
  // The mean of the points is the circle's centre only as far as they spread evenly round it, so
  // the run has to be long enough for the radius being measured.
  centre /= static_cast<float>(trace.size());
  float radius = 0;
  for (engine::Vec3 p : trace) radius += glm::length(engine::Vec3(p.x - centre.x, 0, p.z - centre.z));
  radius /= static_cast<float>(trace.size());
  ASSERT_GT(vehicle->minTurnRadiu(), 0);
  EXPECT_NEAR(radius, vehicle->minTurnRadiu(), vehicle->minTurnRadiu() * 0.15f);
  // The machine starts at the origin facing +z, so its right is +x.
  EXPECT_GT(centre.x, 0) << "a right turn";
}

TEST_P(MachineTest, HoldsStillOnAFifteenDegreeSlope) {
  // Facing uphill, across the slope and downhill.
  for (float yaw : {0.0f, 90.0f, 180.0f}) {
    SCOPED_TRACE(yaw);
    engine::SceneObject* ground = testing_support::MakeFlatGround(*world, -15);  // rises towards +z
    // At z = 20 the slope's surface is 20 · tan 15° = 5.36 m up; the extra 5 cm starts the machine
    // just clear of it. It is placed level, so it needs the 4 s below to settle before its
    // position is noted.
    ASSERT_NE(Machine({0, 20 * std::tan(glm::radians(15.0f)) + 0.05f, 20}, yaw), nullptr);
    Seconds(4);
    const engine::Vec3 start = Position();
    Seconds(30);
    EXPECT_LT(glm::length(Position() - start), 0.05f);
    // Both go before the next yaw, or the next machine would be placed inside this one.
    world->DestroyImmediate(ground);
    world->DestroyImmediate(&vehicle->sceneObject());
  }
}

TEST_P(MachineTest, StaysUprightAtFullLockAndTopSpeed) {
  testing_support::MakeFlatGround(*world);
  ASSERT_NE(Machine(), nullptr);
  Seconds(1);
  Key("Up", true);
  Seconds(20);
  float lowest = 1;
  each = [&] { lowest = std::min(lowest, Upright()); };
  Key("Right", true);
  Seconds(12);
  Key("Right", false);
  Key("Left", true);
  Seconds(8);
  // Upright() is the cosine of the lean, so 0.9 allows about 25 degrees, also through the direct
  // swing from right lock to left with the throttle held.
  EXPECT_GT(lowest, 0.9f);
}

TEST_P(MachineTest, ABarrierStopsItAtTopSpeedAndItBacksAway) {
  testing_support::MakeFlatGround(*world);
  testing_support::MakeBox(*world, "Barrier", {0, 0.6f, 150}, {40, 1.2f, 0.4f});
  ASSERT_NE(Machine(), nullptr);
  Seconds(1);
  Key("Up", true);
  float nose = 0;
  // Follows a point 2.4 m ahead of the machine's origin. The barrier is 0.4 m thick and centred on
  // z = 150, so 150.2 is its far face.
  each = [&] { nose = std::max(nose, vehicle->transform().TransformPoint({0, 0, 2.4f}).z); };
  Seconds(25);
  EXPECT_LT(nose, 150.2f) << "it never passes through";
  Key("Up", false);
  Key("Down", true);
  const float against = Position().z;
  Seconds(6);
  EXPECT_LT(Position().z, against - 3);
  EXPECT_GT(Upright(), 0.95f);
}

TEST_P(MachineTest, TheSameInputsGiveTheSamePose) {
  // Each run has its own world, so nothing carries over from the first to the second. Upgrade()
  // comes before PlaceMachine() because the level has to be stored before the truck is made.
  auto run = [this] {
    auto other = testing_support::MakeMachineWorld();
    testing_support::MakeFlatGround(*other);
    Upgrade(*other);
    engine::WheelVehicle* machine = testing_support::PlaceMachine(*other, GetParam().templatePath);
    engine::Keyboard& keys = engine::Keyboard::Of(*other);
    for (int frame = 0; frame < 900; ++frame) {
      if (frame == 30) keys.Press("Up", true);
      if (frame == 200) keys.Press("Left", true);
      if (frame == 420) keys.Press("Left", false);
      if (frame == 600) keys.Press("Space", true);
      // Uneven frames, one of 1/30 s and then two of 1/144 s, make the result depend on how frame
      // time is divided into simulation steps. The 900 frames add up to about 14 s.
      other->Frame(frame % 3 == 0 ? 1.0 / 30 : 1.0 / 144);
    }
    const engine::Vec3 p = machine->rigidBody()->position();
    const engine::Quat q = machine->rigidBody()->rotation();
    return std::vector<float>{p.x, p.y, p.z, q.w, q.x, q.y, q.z};
  };
  const std::vector<float> first = run();
  // Compared exactly, with no tolerance: one differing bit in the pose is a failure.
  EXPECT_EQ(first, run());
  // Without this, two machines that never moved would pass as equal.
  EXPECT_GT(std::fabs(first[0]) + std::fabs(first[2]), 10) << "it went somewhere";
}

TEST_P(MachineTest, TheDrawnBodyMovesSmoothlyAtAnyFrameRate) {
  for (double rate : {30.0, 60.0, 144.0}) {
    SCOPED_TRACE(rate);
    world.reset();  // the old world first: a world hands the running place back to the one before it
    world = testing_support::MakeMachineWorld();
    testing_support::MakeFlatGround(*world);
    ASSERT_NE(Machine(), nullptr);
    Key("Up", true);
    Seconds(20, rate);
    engine::Transform& drawn = vehicle->transform();
    const float step = vehicle->forwardSpeed() / static_cast<float>(rate);
    float lastZ = drawn.position().z, lastY = drawn.position().y;
    float wheelY = vehicle->wheels[0].model->position().y;
    for (int i = 0; i < static_cast<int>(rate); ++i) {
      world->Frame(1 / rate);
      // At 12 m/s and 60 frames a second each frame must move the body 0.2 m, give or take 1 cm. A
      // body that stood still for one frame and jumped in the next would fail here even though its
      // average speed was right.
      EXPECT_NEAR(drawn.position().z - lastZ, step, step * 0.05f);
      EXPECT_NEAR(drawn.position().y, lastY, 1e-3f);
      EXPECT_NEAR(vehicle->wheels[0].model->position().y, wheelY, 1e-3f);
      lastZ = drawn.position().z;
      lastY = drawn.position().y;
      wheelY = vehicle->wheels[0].model->position().y;
    }
  }
}

/// The speed a truck holds after half a minute of full throttle on the flat, at an upgrade level.
float HeldSpeed(int truck, int level) {
  auto world = testing_support::MakeMachineWorld();
  testing_support::MakeFlatGround(*world);
  const std::string car = "car" + std::to_string(truck);
  world->preferences().SetInt(car + "_nowLevel", level);
  engine::WheelVehicle* machine = testing_support::PlaceMachine(*world, "Bus/" + car, {0, 0, -450});
  // A speed of 0 makes the comparison in the caller fail, so a missing template is noticed.
  if (!machine) return 0;
  engine::Keyboard::Of(*world).Press("Up", true);
  for (int frame = 0; frame < 30 * 60; ++frame) world->Frame(1.0 / 60);
  return machine->forwardSpeed();
}

TEST(TruckRange, EachTruckIsFasterThanTheOneBeforeAndUpgradesAddSpeed) {
  float before = 0;
  for (int truck = 1; truck <= 8; ++truck) {
    SCOPED_TRACE(truck);
    const float speed = HeldSpeed(truck, 0);
    // Each truck must beat the previous one by more than 0.3 m/s; the first is compared with 0.
    EXPECT_GT(speed, before + 0.3f);
    before = speed;
  }
  for (int truck : {1, 8}) {
    SCOPED_TRACE(truck);
    // Five levels of one unit each: 5/3 m/s faster.
    EXPECT_NEAR(HeldSpeed(truck, 5) - HeldSpeed(truck, 0), 5.0f / 3, 0.2f);
  }
}

// This also supplies the cases for the TEST_P tests on MachineTest in scripted_driving_test.cpp,
// which instantiates none itself, when both are linked into one program. The case name becomes
// part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Machines, MachineTest, ::testing::ValuesIn(testing_support::GameMachines()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
