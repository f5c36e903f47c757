// Scripted driving of the game's machines, the truck's load on the move, and the simulation's pace.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/runtime/model_meshes.h"
#include "engine/scene/world.h"
#include "engine/spline/spline.h"
#include "game/core/test_world.h"
#include "game/vehicles/vehicle_path_ai.h"
#include "game/vehicles/vehicle_position_ai.h"
#include "machine_fixture.h"

namespace game {
namespace {

using testing_support::MachineTest;

// Hands machines to the scripted drivers and checks that they arrive, report it once and give
// control back, first for single targets and then for a chain of points. Further tests carry loose
// crates over a ramp, follow splines and, on request, measure the simulation's pace. The scripted
// runs advance frame by frame until a callback raises a counter, with a time limit so that a
// driver that never arrives fails instead of hanging. Those on MachineTest share its `vehicle`,
// `body` and `each`, which have to be renewed or cleared whenever a machine or world is replaced.
struct Start {
  const char* name;
  engine::Vec3 target;  ///< in the machine's frame
  bool backward;
};

TEST_P(MachineTest, ScriptedDrivingArrivesAndHandsControlBack) {
  const Start starts[] = {
      {"ahead", {0, 0, 25}, false},
      {"ahead right", {10, 0, 18}, false},
      {"beside right", {16, 0, 0}, false},
      {"beside left", {-16, 0, 2}, false},
      {"behind, reversing", {0, 0, -15}, true},
      {"behind left, reversing", {-6, 0, -14}, true},
      {"behind, turning round", {0, 0, -18}, false},
  };
  testing_support::MakeFlatGround(*world);
  for (const Start& start : starts) {
    SCOPED_TRACE(start.name);
    ASSERT_NE(Machine(), nullptr);
    Seconds(1);
    auto* driver = vehicle->GetComponent<VehiclePositionAiControl>();
    ASSERT_NE(driver, nullptr);
    engine::SceneObject* target = world->CreateObject("Target");
    // The offset is turned into a world position only after the machine has settled, so that it is
    // relative to where the machine really stands.
    target->transform().SetPosition(vehicle->transform().TransformPoint(start.target));
    AiPointCondition condition;
    condition.backwardEnable = start.backward;
    // Slow down from 10 m away, creep in at under 0.5 m/s and stop within 1.5 m.
    condition.maxMotorInput = 0.6f;
    condition.speedDownDistacne = 10;
    condition.brakeDistacne = 10;
    condition.actionMinSpeed = 0.5f;
    condition.stopMaxDistance = 1.5f;
    condition.stopMaxSpeed = 1;
    int arrived = 0;
    float lowestForward = 0;
    driver->BeginMoveTargetPosition(&target->transform(), condition, [&] { ++arrived; });
    // Checked before another frame runs: control has to change hands inside
    // BeginMoveTargetPosition() itself.
    EXPECT_FALSE(vehicle->canControl);
    EXPECT_TRUE(vehicle->controlByOther);
    each = [&] { lowestForward = std::min(lowestForward, vehicle->forwardSpeed()); };
    // Seconds(1/60) comes to exactly one frame, since 1 + 0.5 is cut to 1. The loop therefore ends
    // on the frame that reports arrival, and the checks below see that very state; 3600 frames, or
    // 60 s, is the limit.
    for (int i = 0; i < 60 * 60 && arrived == 0; ++i) Seconds(1.0f / 60);
    // The hook refers to `lowestForward`, which ends with this pass of the loop, and the next pass
    // calls Seconds() before setting a new hook. Left in place it would write to a dead variable.
    each = nullptr;
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(driver->inActionState == false && !driver->enabled());
    EXPECT_TRUE(vehicle->canControl) << "control is handed back";
    EXPECT_FALSE(vehicle->controlByOther);
    EXPECT_LT(driver->currentDistance, 1.5f);
    // Exactly zero, not merely slow: the body must be at rest in the frame that reports arrival.
    EXPECT_EQ(glm::length(body->velocity()), 0) << "braked: stopped dead on arrival";
    // A target behind with reversing forbidden has to be reached by turning round. The 0.5 m/s
    // margin keeps a slight roll backwards from counting as reversing.
    EXPECT_EQ(lowestForward < -0.5f, start.backward) << "it reverses exactly when allowed to";
    world->DestroyImmediate(target);
    // The next start places its machine at the origin again, so this one has to be gone by then.
    world->DestroyImmediate(&vehicle->sceneObject());
  }
}

TEST_P(MachineTest, APathOfPointsIsDrivenInOrder) {
  testing_support::MakeFlatGround(*world);
  ASSERT_NE(Machine(), nullptr);
  Seconds(1);
  engine::SceneObject* holder = world->CreateObject("Path");
  auto* path = holder->AddComponent<VehiclePositionAiPathControl>();
  path->aiControl = vehicle->GetComponent<VehiclePositionAiControl>();
  for (engine::Vec3 p : {engine::Vec3(0, 0, 20), engine::Vec3(12, 0, 35), engine::Vec3(12, 0, 55)}) {
    engine::SceneObject* point = world->CreateObject("Point", &holder->transform());
    point->transform().SetPosition(p);
    // The order of this list is the order of driving.
    path->pathPoint.emplace_back(&point->transform());
  }
  // Through the middle points without stopping; at the last one as in a parking move.
  path->middlePointCondition.brakeEnable = false;
  path->middlePointCondition.maxMotorInput = 0.5f;
  path->middlePointCondition.speedDownDistacne = 4;
  path->middlePointCondition.stopMaxDistance = 4;
  // The loose limits, 4 m and a speed of 20, let a middle point count as reached while the machine
  // is still moving.
  path->middlePointCondition.stopMaxSpeed = 20;
  path->middlePointCondition.actionMinSpeed = 20;
  path->finalPointCondition.maxMotorInput = 0.5f;
  path->finalPointCondition.speedDownDistacne = 10;
  path->finalPointCondition.brakeDistacne = 10;
  path->finalPointCondition.actionMinSpeed = 0.5f;
  path->finalPointCondition.stopMaxDistance = 1.5f;
  path->finalPointCondition.stopMaxSpeed = 1;
  int done = 0;
  path->BeginAiPathControl([&] { ++done; });
  for (int i = 0; i < 90 * 60 && done == 0; ++i) Seconds(1.0f / 60);
  EXPECT_EQ(done, 1);
  // The index ends one past the last of the three points, 0 to 2.
  EXPECT_EQ(path->currentPointIndex, 3);
  EXPECT_LT(glm::length(engine::Vec3(Position().x - 12, 0, Position().z - 55)), 3);
}

// A plain TEST_F has no parameter, so Machine(), which calls GetParam(), can't be used here. The
// trucks are placed by path, and `vehicle` and `body` are set by hand.
TEST_F(MachineTest, TheFirstAndTheLargestTruckCarryTenLooseCratesRoundABendAndOverARamp) {
  for (const char* path : {"Bus/car1", "Bus/car8"}) {
    SCOPED_TRACE(path);
    // The old world goes before the new one is made, and the pointers into it are replaced below.
    world.reset();
    world = testing_support::MakeMachineWorld();
    testing_support::MakeFlatGround(*world);
    engine::WheelVehicle* truck = testing_support::PlaceMachine(*world, path);
    ASSERT_NE(truck, nullptr);
    vehicle = truck;
    body = truck->rigidBody();
    truck->maxspeed = 18;  // 6 m/s: moderate
    // The bed's floor in the truck's frame: its middle, top and half extents.
    engine::Transform* floor = truck->transform().Find("Bed/BedFloor");
    ASSERT_NE(floor, nullptr);
    auto* floorBox = floor->sceneObject().GetComponent<engine::BoxCollider>();
    // Going through world space gives the floor's middle in the truck's frame however deep the
    // floor is nested. Using `half` along the same axes takes the floor to be neither turned nor
    // scaled against the truck.
    const engine::Vec3 middle = truck->transform().InverseTransformPoint(floor->TransformPoint(floorBox->center));
    const engine::Vec3 half = floorBox->size * 0.5f;
    const float top = middle.y + half.y;
    std::vector<engine::RigidBody*> crates;
    for (int i = 0; i < 10; ++i) {
      engine::SceneObject* crate = world->CreateObject("Crate");
      // Two columns and five rows, counted from the rear edge. Crate 7 stands at x = 0.5 in row 3,
      // which is 0.6 + 3 · 0.6 = 2.4 m from that edge. A crate is 0.45 m high, so a middle 0.3 m
      // above the floor leaves it 7.5 cm to drop.
      const engine::Vec3 local(i % 2 ? 0.5f : -0.5f, top + 0.3f,
                               middle.z - half.z + 0.6f + static_cast<float>(i / 2) * 0.6f);
      crate->transform().SetPosition(truck->transform().TransformPoint(local));
      crate->AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.45f);
      auto* crateBody = crate->AddComponent<engine::RigidBody>();
      crateBody->mass = 40;
      crates.push_back(crateBody);
    }
    Seconds(2);
    Key("Up", true);
    Seconds(8);
    Key("Right", true);  // a bend
    Seconds(1.5f);
    Key("Right", false);
    Key("Left", true);  // and back towards the ramp
    Seconds(1.5f);
    Key("Left", false);
    Seconds(1);
    // A ramp ahead, up and down at 8 degrees: two tilted slabs that meet 1.4 m up.
    engine::Vec3 ahead = truck->transform().forward();
    // The truck may pitch a little, so its direction is flattened; otherwise the ramp would be
    // placed above or below the ground.
    ahead = glm::normalize(engine::Vec3(ahead.x, 0, ahead.z));
    const float heading = glm::degrees(std::atan2(ahead.x, ahead.z));
    const engine::Vec3 crest = truck->transform().position() + ahead * 30.0f;
    for (float side : {-1.0f, 1.0f}) {
      // The slabs' middles lie 5 m before and after the crest. The top face is 0.2 + 0.5 = 0.7 m
      // up at the middle and 5 · tan 8° = 0.7 m higher or lower at the ends, so it starts at the
      // ground and peaks at 1.4 m. A length of 10.2 m makes the slabs overlap slightly at the
      // crest and leaves no gap for a wheel. A negative pitch rises ahead, so the near slab climbs
      // and the far one descends.
      testing_support::MakeBox(*world, "Ramp", crest + ahead * (side * 5.0f) + engine::Vec3(0, 0.2f, 0), {8, 1, 10.2f},
                               {side * 8, heading, 0});
    }
    float highest = 0;
    each = [&] { highest = std::max(highest, truck->transform().position().y); };
    Seconds(10);
    // Cleared because `highest` and `truck` belong to this pass, while the next truck runs frames
    // before it sets its own hook.
    each = nullptr;
    Key("Up", false);
    Seconds(4);
    EXPECT_GT(highest, 1) << "it went over the ramp";
    for (engine::RigidBody* crate : crates) {
      const engine::Vec3 local = truck->transform().InverseTransformPoint(crate->position());
      EXPECT_LT(std::fabs(local.x), half.x - 0.15f);
      EXPECT_GT(local.y, top);
      // A crate on the floor has its middle 0.225 m above it and one lying on another 0.675 m,
      // both allowed; a third layer at 1.125 m is not.
      EXPECT_LT(local.y, top + 0.95f);
      EXPECT_GT(local.z, middle.z - half.z - 0.3f);
      EXPECT_LT(local.z, middle.z + half.z);
    }
  }
}

TEST(VehiclePathAI, FollowsAChainOfSplinesToItsVeryEnd) {
  auto world = testing_support::MakeMachineWorld();
  auto spline = [&](std::vector<engine::Vec3> points) {
    auto* made = world->CreateObject("Spline")->AddComponent<engine::Spline>();
    made->points = std::move(points);
    return made;
  };
  // Forward along +z, then the second spline travelled from its end back to its start.
  engine::Spline* first = spline({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
  engine::Spline* second = spline({{5, 0, 20}, {2, 0, 15}, {0, 0, 10}});
  engine::SceneObject* mover = world->CreateObject("Mover");
  auto* path = mover->AddComponent<VehiclePathAI>();
  path->pathSplines = {first, second};
  // One flag for each spline, in the same order. The 1 runs the second spline from its last point,
  // (0, 0, 10), where the first one ends, so the path has no gap.
  path->backwardFlagList = {0, 1};
  int done = 0;
  path->BeginAction([&] { ++done; });
  EXPECT_NEAR(path->totalPathLength, first->length() + second->length(), 1e-4f);
  // The call writes the index of the spline it landed on; -1 shows whether it did.
  int index = -1;
  const engine::Vec3 end = path->GetPositonInPathByDistance(index, path->totalPathLength);
  EXPECT_EQ(index, 1);
  EXPECT_LT(glm::length(end - engine::Vec3(5, 0, 20)), 1e-3f) << "the end of the last spline as travelled";
  bool reversed = false;
  for (int i = 0; i < 60 * 30 && done == 0; ++i) {
    world->Frame(1.0 / 60);
    // The mover has to back along the reversed spline, which shows as a negative speed in at least
    // one frame.
    reversed = reversed || path->moveSpeed < 0;
  }
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(reversed) << "it stops at the joint and sets off the other way";
  EXPECT_LT(glm::length(mover->transform().position() - engine::Vec3(5, 0, 20)), 0.1f);
}

/// The pace of one machine on the proving ground with nothing drawn; HAULYARD_BENCH=1 runs it and prints the figure.
TEST(DrivingBenchmark, OneMachineSimulatesManyTimesFasterThanRealTime) {
  if (!std::getenv("HAULYARD_BENCH")) GTEST_SKIP() << "set HAULYARD_BENCH=1 to measure";
  testing_support::TestWorld game;  // the scene's controls read the stored choice of scheme
  engine::World* world = &game.world();
  engine::InstallModelMeshes(*world);
  ASSERT_TRUE(world->LoadScene("samples/ProvingGround"));
  // Without drawing: the on-screen controls and the camera go, unless HAULYARD_BENCH=all keeps them for comparison.
  if (std::string_view(std::getenv("HAULYARD_BENCH")) != "all") {
    for (const char* drawn : {"Canvas", "CameraRig"}) {
      if (engine::SceneObject* object = world->Find(drawn)) world->DestroyImmediate(object);
    }
  }
  engine::WheelVehicle* loader = nullptr;
  for (auto* found : world->FindObjectsOfType<engine::WheelVehicle>()) {
    if (found->canControl) loader = found;
  }
  ASSERT_NE(loader, nullptr);
  loader->controlByOther = true;
  loader->motorInput = 1;
  // A constant slight lock keeps the loader going round in a circle, so it doesn't run off the
  // ground during the 300 simulated seconds.
  loader->steerInput = 0.3f;
  const auto begin = std::chrono::steady_clock::now();
  const double seconds = 300;
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world->Frame(1.0 / 60);
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("one machine on the proving ground: %.0f times real time\n", seconds / real);
  // 18000 frames have to take less than one second of real time.
  EXPECT_GT(seconds / real, 300);
}

}  // namespace
}  // namespace game
