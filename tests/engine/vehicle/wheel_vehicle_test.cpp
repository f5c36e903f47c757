/*
 * Drives whole machines through a simulated world and judges them by how they move. DrivingTest
 * repeats its cases for every machine in the table, while WheelVehicleTest picks one machine for
 * cases about steering, drawing, outside control, marks and cargo. A test builds the ground and
 * the machine, lets it settle on its springs, then presses keys or sets the vehicle's inputs and
 * advances frames. Input stays in force until it is changed, so a key pressed once acts through
 * the later frames until it is released.
 */
#include "engine/vehicle/wheel_vehicle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/input/input_axes.h"
#include "engine/input/keyboard.h"
#include "engine/physics/physics.h"
#include "engine/scene/world_fixture.h"
#include "engine/vehicle/test_machines.h"

namespace engine {
namespace {

using testing::MachineSpec;

// Shared driving helpers. The vehicle and body pointers are null until Machine has run, so
// Position and Upright may only be called after it.
class DrivingTest : public testing::WorldTest, public ::testing::WithParamInterface<MachineSpec> {
 protected:
  // Advances the world at 60 frames a second. The hook runs before its frame, so it sees the state
  // the previous frame left, and input it sets applies to the frame that follows.
  void Seconds(float seconds) {
    int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      if (each) each();
      world->Frame(1.0 / 60);
    }
  }
  void Key(const char* key, bool down) { Keyboard::Of(*world).Press(key, down); }
  // Remembers only the newest machine; a second call repoints the helpers at the new one.
  WheelVehicle* Machine(Vec3 position = {0, 0, 0}, float yaw = 0) {
    vehicle = testing::MakeMachine(*world, GetParam(), position, yaw);
    body = vehicle->rigidBody();
    return vehicle;
  }
  // Top speed in metres per second. The vehicle's own speed figure is three times that, so the
  // loader's maxspeed of 30 means 10 m/s.
  float Top() const { return GetParam().maxspeed / 3; }
  Vec3 Position() const { return body->position(); }
  // The cosine of the body's tilt: 1 is level, 0.99 about 8 degrees, 0.9 about 26 degrees and 0
  // lying on its side.
  float Upright() const { return (body->rotation() * Vec3(0, 1, 0)).y; }

  WheelVehicle* vehicle = nullptr;
  RigidBody* body = nullptr;
  // Optional hook for Seconds. Once set it stays for all later calls in the test, and what it
  // captures by reference must live as long.
  std::function<void()> each;
};

TEST_P(DrivingTest, ReachesTopSpeedAndKeepsIt) {
  testing::MakeGround(*world);
  Machine();
  Seconds(2);
  Key("Up", true);
  Seconds(20);
  // The start values lie outside the expected range, so the first sample replaces both.
  float lowest = 1e9f, highest = 0;
  each = [&] {
    lowest = std::min(lowest, vehicle->forwardSpeed());
    highest = std::max(highest, vehicle->forwardSpeed());
  };
  Seconds(5);
  // Checks the extremes over five seconds rather than one reading, so a speed that hunts round the
  // limit fails too. For the loader the band is 9.7 to 10.2 m/s.
  EXPECT_GT(lowest, Top() * 0.97f);
  EXPECT_LT(highest, Top() * 1.02f);
  EXPECT_NEAR(vehicle->speed(), GetParam().maxspeed, GetParam().maxspeed * 0.03f);
  EXPECT_GT(Upright(), 0.99f);
}

TEST_P(DrivingTest, BrakesToAFirmStopAndHolds) {
  testing::MakeGround(*world);
  Machine();
  Seconds(1);
  Key("W", true);
  Seconds(15);
  float start = Position().z;
  float speed = vehicle->forwardSpeed();
  Key("W", false);
  Key("Space", true);
  Seconds(6);
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  // A firm stop: at least 4 m/s2 on average.
  EXPECT_LT(Position().z - start, speed * speed / (2 * 4.0f));
  float parked = Position().z;
  // With the brake key released and no throttle the machine must still stay put, within a
  // centimetre.
  Key("Space", false);
  Seconds(5);
  EXPECT_NEAR(Position().z, parked, 0.01f);
}

TEST_P(DrivingTest, ThrottleBackwardsBrakesThenReverses) {
  testing::MakeGround(*world);
  Machine();
  Seconds(1);
  Key("Up", true);
  Seconds(5);
  Key("Up", false);
  Key("Down", true);
  float fastest = 0;
  // Reverse speeds are negative, so the smallest value is the fastest. The hook is set only now
  // and starts from 0, which leaves the forward phase out.
  each = [&] { fastest = std::min(fastest, vehicle->forwardSpeed()); };
  Seconds(15);
  EXPECT_LT(vehicle->forwardSpeed(), -0.9f * Top() * vehicle->reverseSpeedRatio);
  EXPECT_GT(fastest, -1.03f * Top() * vehicle->reverseSpeedRatio);
}

TEST_P(DrivingTest, TurnsWithinItsMinimumRadius) {
  testing::MakeGround(*world);
  Machine();
  Seconds(1);
  // Closes the player's gate and opens the outside one, so the inputs set here are not overwritten
  // from the keyboard.
  vehicle->canControl = false;
  vehicle->controlByOther = true;
  vehicle->steerInput = 1;
  // Slowly, round and round: the middle of the steering axle traces the turning circle.
  std::vector<Vec3> trace;
  each = [&] {
    // A simple speed holder for 2 m/s: full throttle at rest, half at 1 m/s and none from 2 m/s
    // up. The clamp at 0 keeps it from asking for reverse, which would brake.
    vehicle->motorInput = std::clamp((2.0f - vehicle->forwardSpeed()) * 0.5f, 0.0f, 1.0f);
    trace.push_back(vehicle->transform().TransformPoint({0, 0, GetParam().axles[0]}));
  };
  Seconds(30);
  // Drops the first 10 of 30 seconds, in which the machine settles, gathers speed and turns its
  // wheels.
  trace.erase(trace.begin(), trace.begin() + 600);
  // The mean of the points is near the centre only if they spread round the whole circle; a much
  // shorter run would pull it towards the part driven.
  Vec3 centre(0);
  for (Vec3 p : trace) centre += p;
  centre /= static_cast<float>(trace.size());
  float radius = 0;
  for (Vec3 p : trace) radius += glm::length(Vec3(p.x - centre.x, 0, p.z - centre.z));
  radius /= static_cast<float>(trace.size());
  float expected = vehicle->minTurnRadiu();
  // The turning radius is wheelbase / sin(lock). Doubling the front axle's z gives the wheelbase
  // because the axles lie at equal distances from the origin: 3.1 / sin(30) = 6.2 m for the truck.
  EXPECT_NEAR(expected, GetParam().axles[0] * 2 / std::sin(glm::radians(GetParam().steerAngle)), 1e-3f);
  EXPECT_NEAR(radius, expected, expected * 0.15f);
  EXPECT_GT(centre.x, 0);  // a right turn
}

TEST_P(DrivingTest, HoldsStillOnAFifteenDegreeSlope) {
  // Facing uphill, across the slope and downhill.
  for (float yaw : {0.0f, 90.0f, 180.0f}) {
    SCOPED_TRACE(yaw);
    SceneObject* ground = testing::MakeGround(*world, -15);  // rises towards +z
    // The slope passes through the origin, so at z = 20 its surface is 5.36 m up. The machine
    // starts 5 cm higher and drops onto it.
    float height = 20 * std::tan(glm::radians(15.0f));
    Machine({0, height + 0.05f, 20}, yaw);
    Seconds(4);
    Vec3 start = Position();
    Seconds(30);
    EXPECT_LT(glm::length(Position() - start), 0.05f);
    // Sleeping is stricter than slow: the solver has to find the body at rest, so a slight creep
    // or jitter would keep it awake.
    EXPECT_TRUE(body->IsSleeping());
    // Both must go before the next round, which builds a new slope and a new machine in the same
    // place.
    world->DestroyImmediate(ground);
    world->DestroyImmediate(&vehicle->sceneObject());
  }
}

TEST_P(DrivingTest, StaysUprightAtFullLockAndTopSpeed) {
  testing::MakeGround(*world);
  Machine();
  Seconds(1);
  Key("Up", true);
  Seconds(20);
  Key("Right", true);
  float lowest = 1;
  each = [&] { lowest = std::min(lowest, Upright()); };
  Seconds(15);
  EXPECT_GT(lowest, 0.9f);
  // Throttle and steering are both reversed at once from full speed, which throws the load to the
  // other side. The hook still runs, so the lowest value covers both phases.
  Key("Up", false);
  Key("Right", false);
  Key("Left", true);
  Key("Down", true);
  Seconds(6);
  EXPECT_GT(lowest, 0.9f);
}

TEST_P(DrivingTest, ABarrierStopsItAtTopSpeedAndItBacksAway) {
  testing::MakeGround(*world);
  SceneObject* barrier = world->CreateObject("Barrier");
  barrier->transform().SetPosition({0, 0.6f, 150});
  // The top is 1.2 m above the ground, higher than the undersides of both chassis boxes at 0.9 m
  // and 0.6 m, so the body meets the barrier and not just the wheels.
  barrier->AddComponent<BoxCollider>()->size = {40, 1.2f, 0.3f};
  Machine();
  Seconds(1);
  Key("Up", true);
  float front = 0;
  // Follows a point 2.5 m ahead of the machine's origin and keeps its furthest reach, so a brief
  // push through the barrier is caught even if the machine is thrown back.
  each = [&] { front = std::max(front, vehicle->transform().TransformPoint({0, 0, 2.5f}).z); };
  Seconds(25);
  // The far face is at 150.15, so anything beyond 150.2 has gone through.
  EXPECT_LT(front, 150.2f);
  EXPECT_LT(Position().z, 150);
  Key("Up", false);
  Key("Down", true);
  float against = Position().z;
  Seconds(6);
  EXPECT_LT(Position().z, against - 3);
  EXPECT_GT(Upright(), 0.95f);
}

TEST_P(DrivingTest, TheSameInputsGiveTheSamePose) {
  auto run = [this] {
    // A fresh world for each run, so nothing carries over from the first to the second.
    World other{WorldServices{}};
    testing::MakeGround(other);
    WheelVehicle* machine = testing::MakeMachine(other, GetParam());
    Keyboard& keys = Keyboard::Of(other);
    for (int frame = 0; frame < 900; ++frame) {
      if (frame == 30) keys.Press("Up", true);
      if (frame == 200) keys.Press("Left", true);
      if (frame == 420) keys.Press("Left", false);
      if (frame == 600) keys.Press("Space", true);
      // Long and short frames are mixed so that the number of physics steps differs from frame to
      // frame; the pattern itself is the same in both runs.
      other.Frame(frame % 3 == 0 ? 1.0 / 30 : 1.0 / 144);
    }
    Vec3 p = machine->rigidBody()->position();
    Quat q = machine->rigidBody()->rotation();
    return std::vector<float>{p.x, p.y, p.z, q.w, q.x, q.y, q.z};
  };
  std::vector<float> first = run();
  // Compared exactly, without a tolerance: the same inputs must give the same bits.
  EXPECT_EQ(first, run());
  EXPECT_GT(std::fabs(first[0]) + std::fabs(first[2]), 10);  // it went somewhere
}

// The machine's name becomes the test's suffix, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Machines, DrivingTest, ::testing::ValuesIn(testing::Machines()),
                         [](const auto& info) { return info.param.name; });

class WheelVehicleTest : public testing::WorldTest {};

TEST_F(WheelVehicleTest, KeysEaseTheSteeringInAndSpeedNarrowsIt) {
  testing::MakeGround(*world);
  WheelVehicle* vehicle = testing::MakeMachine(*world, testing::Machines()[1]);
  // The inner front wheel turns further than the outer one; the wider of the two is the lock.
  auto lock = [vehicle] {
    return std::max(std::fabs(vehicle->wheels[0].collider->steerAngle),
                    std::fabs(vehicle->wheels[1].collider->steerAngle));
  };
  for (int i = 0; i < 60; ++i) world->Frame(1.0 / 60);
  Keyboard::Of(*world).Press("D", true);
  world->Frame(0.02);
  // 0.05 after 0.02 s is a rate of 2.5 a second. At that rate full lock takes 0.4 s, which the 30
  // frames below cover.
  EXPECT_NEAR(vehicle->steerInput, 0.05f, 1e-4f);
  for (int i = 0; i < 30; ++i) world->Frame(1.0 / 60);
  EXPECT_EQ(vehicle->steerInput, 1);
  float standing = lock();
  EXPECT_GT(standing, vehicle->steerAngle * 0.99f);
  // The narrower wheel must stay clearly below the lock, or the two would be steering in parallel.
  EXPECT_LT(
      std::min(std::fabs(vehicle->wheels[0].collider->steerAngle), std::fabs(vehicle->wheels[1].collider->steerAngle)),
      vehicle->steerAngle * 0.95f);
  Keyboard::Of(*world).Press("D", false);
  Keyboard::Of(*world).Press("Up", true);
  // Twenty seconds bring the truck to speed, where the same key may give less than half the
  // standing lock.
  for (int i = 0; i < 1200; ++i) world->Frame(1.0 / 60);
  Keyboard::Of(*world).Press("D", true);
  for (int i = 0; i < 30; ++i) world->Frame(1.0 / 60);
  EXPECT_LT(lock(), standing * 0.5f);
}

TEST_F(WheelVehicleTest, TheDrawnMachineMovesSmoothlyAtAnyFrameRate) {
  for (double rate : {30.0, 60.0, 144.0}) {
    SCOPED_TRACE(rate);
    World other{WorldServices{}};
    testing::MakeGround(other);
    WheelVehicle* vehicle = testing::MakeMachine(other, testing::Machines()[1]);
    Keyboard::Of(other).Press("Up", true);
    // The frame count scales with the rate, so each run lasts the same 20 seconds.
    for (int i = 0; i < static_cast<int>(20 * rate); ++i) other.Frame(1 / rate);
    // At a steady speed every frame moves the drawn body by the same distance, and its height holds still.
    Transform& drawn = vehicle->transform();
    float expected = vehicle->forwardSpeed() / static_cast<float>(rate);
    float lastZ = drawn.position().z, lastY = drawn.position().y;
    for (int i = 0; i < static_cast<int>(rate); ++i) {
      other.Frame(1 / rate);
      // At 16.7 m/s and 60 frames a second a step is about 0.28 m. A body drawn only at its
      // physics steps would stand still in some frames and jump in others whenever the two rates
      // differ.
      EXPECT_NEAR(drawn.position().z - lastZ, expected, expected * 0.05f);
      EXPECT_NEAR(drawn.position().y, lastY, 1e-3f);
      lastZ = drawn.position().z;
      lastY = drawn.position().y;
    }
  }
}

TEST_F(WheelVehicleTest, TheGameDrivesItThroughItsMembers) {
  testing::MakeGround(*world);
  WheelVehicle* vehicle = testing::MakeMachine(*world, testing::Machines()[0]);
  InputAxes::Of(*world).SetValue("Vertical", 1);  // the player's on-screen pedal
  vehicle->canControl = false;                    // ... which the closed gate ignores
  for (int i = 0; i < 120; ++i) world->Frame(1.0 / 60);
  EXPECT_LT(vehicle->speed(), 0.05f);
  vehicle->controlByOther = true;
  vehicle->motorInput = 1;
  vehicle->steerInput = 0.5f;
  for (int i = 0; i < 120; ++i) world->Frame(1.0 / 60);
  // The vehicle reads the outside inputs but must not ease or reset them, even after 120 frames.
  EXPECT_EQ(vehicle->motorInput, 1);
  EXPECT_EQ(vehicle->steerInput, 0.5f);
  EXPECT_GT(vehicle->forwardSpeed(), 2);
  EXPECT_NEAR(vehicle->speed(), 3 * glm::length(vehicle->rigidBody()->velocity()), 1e-4f);
  EXPECT_NEAR(vehicle->wheelbase(), 3.1f, 1e-4f);
  // The visible wheels follow their colliders.
  Vec3 position;
  Quat rotation;
  vehicle->wheels[0].collider->GetWorldPose(position, rotation);
  EXPECT_LT(glm::length(vehicle->wheels[0].model->position() - position), 1e-4f);
  // A wheel on level ground has its centre one radius up, 0.79 m for the loader.
  EXPECT_NEAR(position.y, 0.79f, 0.03f);
  // Read back with no frame in between, so the stop has to act on the body at once, and on its
  // spin as well.
  vehicle->SetSpeed(0);  // the empty tank
  EXPECT_EQ(vehicle->speed(), 0);
  EXPECT_EQ(glm::length(vehicle->rigidBody()->angularVelocity()), 0);
}

TEST_F(WheelVehicleTest, SlidingTyresLeaveMarks) {
  testing::MakeGround(*world);
  WheelVehicle* vehicle = testing::MakeMachine(*world, testing::Machines()[1]);
  Keyboard& keys = Keyboard::Of(*world);
  keys.Press("Up", true);
  for (int i = 0; i < 900; ++i) world->Frame(1.0 / 60);
  // Plain acceleration in a straight line must leave nothing, which ties the marks counted below
  // to the braking.
  EXPECT_TRUE(vehicle->skidMarks->marks().empty());
  keys.Press("Up", false);
  keys.Press("Space", true);
  for (int i = 0; i < 120; ++i) world->Frame(1.0 / 60);
  EXPECT_GT(vehicle->skidMarks->marks().size(), 8u);
}

TEST_F(WheelVehicleTest, TheTruckCarriesTenLooseCratesRoundABendAndOverARamp) {
  testing::MakeGround(*world);
  WheelVehicle* truck = testing::MakeMachine(*world, testing::Machines()[1]);
  truck->maxspeed = 18;  // 6 m/s: moderate
  // A bed of thick walls on the chassis, part of the truck's own body.
  struct Wall {
    Vec3 center, size;
  };
  // Floor, two sides, front and back. The parts have no body of their own, and their inner faces
  // leave a space 1.9 m wide and 3 m long above a floor at 2.5 m.
  for (Wall wall : {Wall{{0, 2.4f, -1}, {2.3f, 0.2f, 3.4f}}, Wall{{-1.05f, 2.9f, -1}, {0.2f, 0.8f, 3.4f}},
                    Wall{{1.05f, 2.9f, -1}, {0.2f, 0.8f, 3.4f}}, Wall{{0, 2.9f, 0.6f}, {2.3f, 0.8f, 0.2f}},
                    Wall{{0, 2.9f, -2.6f}, {2.3f, 0.8f, 0.2f}}}) {
    SceneObject* part = world->CreateObject("Bed", &truck->transform());
    auto* box = part->AddComponent<BoxCollider>();
    box->center = wall.center;
    box->size = wall.size;
  }
  std::vector<RigidBody*> crates;
  for (int i = 0; i < 10; ++i) {
    SceneObject* crate = world->CreateObject("Crate");
    // Two crates across and three along make a layer of six; the other four start a second layer
    // 0.5 m higher. Crate 7 goes to (0.5, 3.3, -2.1). The truck stands at the origin unturned, so
    // these world positions are also positions in its bed.
    crate->transform().SetPosition({-0.5f + (i % 2) * 1.0f, 2.8f + (i / 6) * 0.5f, -2.1f + (i % 6 / 2) * 1.0f});
    auto* box = crate->AddComponent<BoxCollider>();
    box->size = Vec3(0.45f);
    auto* body = crate->AddComponent<RigidBody>();
    body->mass = 40;
    crates.push_back(body);
  }
  for (int i = 0; i < 120; ++i) world->Frame(1.0 / 60);
  Keyboard& keys = Keyboard::Of(*world);
  keys.Press("Up", true);
  for (int i = 0; i < 480; ++i) world->Frame(1.0 / 60);
  keys.Press("Right", true);  // a bend
  for (int i = 0; i < 90; ++i) world->Frame(1.0 / 60);
  keys.Press("Right", false);
  keys.Press("Left", true);  // and back towards the ramp
  for (int i = 0; i < 90; ++i) world->Frame(1.0 / 60);
  keys.Press("Left", false);
  for (int i = 0; i < 60; ++i) world->Frame(1.0 / 60);
  // A hump ahead, up and down at 8 degrees: two tilted slabs that meet 1.4 m up.
  Vec3 ahead = truck->transform().forward();
  // Only the level part of the heading counts; otherwise the truck's pitch would tilt the line
  // along which the ramp is laid.
  ahead = glm::normalize(Vec3(ahead.x, 0, ahead.z));
  float heading = glm::degrees(std::atan2(ahead.x, ahead.z));
  Vec3 crest = truck->transform().position() + ahead * 30.0f;
  for (float side : {-1.0f, 1.0f}) {
    SceneObject* slab = world->CreateObject("Ramp");
    // A negative pitch rises along the heading, so the near slab climbs to the crest and the far
    // one falls away from it.
    slab->transform().SetEulerAngles({side * 8, heading, 0});
    // The slabs are 1 m thick, so a centre at 0.2 m puts the middle of the top face near 0.7 m.
    // Half the length, 5.1 m at 8 degrees, adds or takes off 0.71 m, so the face runs from the
    // ground to 1.4 m.
    slab->transform().SetPosition(crest + ahead * (side * 5.0f) + Vec3(0, 0.7f - 0.5f, 0));
    slab->AddComponent<BoxCollider>()->size = {8, 1, 10.2f};
  }
  float highest = 0;
  for (int i = 0; i < 600; ++i) {
    world->Frame(1.0 / 60);
    highest = std::max(highest, truck->transform().position().y);
  }
  keys.Press("Up", false);
  for (int i = 0; i < 240; ++i) world->Frame(1.0 / 60);
  // Without this, a truck that missed the ramp would pass the crate checks untested.
  EXPECT_GT(highest, 1);  // it went over the hump
  for (RigidBody* crate : crates) {
    // Measured in the truck's own frame, so the limits hold wherever it ended up and however it is
    // turned. They lie at or near the middle of the walls and floor, which a crate's centre can
    // pass only by leaving the bed.
    Vec3 local = truck->transform().InverseTransformPoint(crate->position());
    EXPECT_LT(std::fabs(local.x), 1.0f);
    EXPECT_GT(local.y, 2.4f);
    EXPECT_LT(local.y, 3.6f);
    EXPECT_GT(local.z, -2.6f);
    EXPECT_LT(local.z, 0.6f);
  }
}

/// A benchmark rather than a test: run with --gtest_also_run_disabled_tests to read the figure.
TEST(WheelVehicleBenchmark, DISABLED_SimulatesManyTimesFasterThanRealTime) {
  World world{WorldServices{}};
  testing::MakeGround(world);
  WheelVehicle* vehicle = testing::MakeMachine(world, testing::Machines()[0]);
  vehicle->controlByOther = true;
  vehicle->motorInput = 1;
  vehicle->steerInput = 0.3f;
  // Started after the setup, so only the frames are timed.
  auto start = std::chrono::steady_clock::now();
  const double seconds = 300;
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Frame(1.0 / 60);
  double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("one vehicle: %.0f times real time\n", seconds / real);
  // 300 simulated seconds are 18000 frames, which must take less than one real second.
  EXPECT_GT(seconds / real, 300);
}

}  // namespace
}  // namespace engine
