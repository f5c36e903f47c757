// The conveyor's ten goods and the bed's count, and the loader clearing a patch of garbage with its blade down.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/input/keyboard.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/skid_marks.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cargo/conveyor.h"
#include "game/cargo/level_guides.h"
#include "game/cargo/parking_points.h"
#include "game/cargo/snow_clearer.h"
#include "game/core/main.h"
#include "game/core/test_world.h"
#include "game/level/car_park_game_rule.h"
#include "game/vehicles/machine_fixture.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

class CargoLevelTest : public ::testing::Test {
 protected:
  // The lines are read while the world still stands, because members are destroyed after this body
  // runs. The capture is declared ahead of the world, so it also hears what is logged while the
  // world is built.
  ~CargoLevelTest() override {
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  engine::World& world() { return test.world(); }
  void Seconds(float seconds) {
    // Adds 0.5 so that the cast rounds to the nearest frame: 0.1 s is 6 frames, and a product just
    // under 6 does not fall to 5.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) world().Frame(1.0 / 60);
  }
  /// A box of `size` at `position`; with `mass` above 0 it is a body.
  SceneObject* Box(const char* name, Vec3 position, Vec3 size, float mass = 0, engine::Transform* parent = nullptr) {
    SceneObject* box = world().CreateObject(name, parent);
    box->transform().SetPosition(position);
    box->AddComponent<engine::BoxCollider>()->size = size;
    if (mass > 0) box->AddComponent<engine::RigidBody>()->mass = mass;
    return box;
  }

  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(CargoLevelTest, ConveyorSendsTenGoodsOneAtATimeThenShowsTheTrucksLoadCounted) {
  testing_support::MakeFlatGround(world());
  // The bed's counter with the truck's own seven pieces lying in it, hidden until the conveyor scene ends.
  SceneObject* bedObject = Box("GoodTriger", {0, 1, 12}, {3, 2, 4});
  bedObject->GetComponent<engine::BoxCollider>()->isTrigger = true;
  // Switched off while it is put together, so the counter wakes up only once its list holds all
  // seven pieces.
  bedObject->SetActive(false);
  auto* bed = bedObject->AddComponent<GoodTriger>();
  for (int i = 0; i < 7; ++i) {
    // The pieces stand from x = -1.2 to 1.2 at 0.4 m spacing, each 0.3 m wide, so they do not
    // touch and all lie within the trigger's 3 m width.
    SceneObject* piece = Box("good", {-1.2f + 0.4f * i, 0.2f, 12}, {0.3f, 0.3f, 0.3f}, 20, &bedObject->transform());
    bed->goods.emplace_back(&piece->transform());
  }
  bedObject->SetActive(true);
  world().CreateObject("DropTarget")->transform().SetPosition({0, 0, 12});

  SceneObject* conveyorObject = Box("Conveyor", {0, 1.5f, 0}, {1, 0.2f, 4});
  SceneObject* start = world().CreateObject("StartPoint", &conveyorObject->transform());
  start->transform().SetLocalPosition({0, 0.3f, -1.7f});
  auto* conveyor = conveyorObject->AddComponent<TransmissionControl>();
  conveyor->goodsName = "OnBelt";
  Seconds(0.5f);
  EXPECT_EQ(bed->totleGoods, 0) << "the truck starts empty and hidden";
  EXPECT_EQ(TransmissionControl::GetInstance(), conveyor);

  conveyor->StartTransmit();
  Seconds(0.1f);
  EXPECT_EQ(conveyor->objectIndex, 1) << "the next good waits until this one has left the belt";
  ASSERT_NE(conveyor->movingObject.Get(), nullptr);
  EXPECT_NEAR(conveyor->movingObject->GetComponent<engine::RigidBody>()->velocity().z, 7, 1e-3f);
  // The cap of 1200 frames, 20 s, makes a run that never ends fail at the next check instead of
  // hanging the test.
  for (int i = 0; i < 60 * 20 && conveyor->inMoving; ++i) world().Frame(1.0 / 60);
  EXPECT_FALSE(conveyor->inMoving) << "the fade ended the run";
  EXPECT_EQ(conveyor->objectIndex, 10);
  ASSERT_EQ(conveyor->goods.size(), 10u);
  // The list keeps its ten entries after the run; a handle to a destroyed object reads as null.
  Seconds(0.1f);
  for (const auto& good : conveyor->goods) EXPECT_EQ(good.Get(), nullptr) << "the copies are gone";
  Seconds(1);
  EXPECT_EQ(bed->totleGoods, 7) << "the truck's own load shows and is counted";

  conveyor->StartTransmit();
  EXPECT_FALSE(conveyor->inMoving) << "the conveyor runs once a level";

  // Carried out of the trigger by hand, the piece is counted off once physics has stepped: 7
  // becomes 6.
  bed->goods[0]->SetPosition({30, 0.2f, 30});
  Seconds(0.2f);
  EXPECT_EQ(bed->totleGoods, 6) << "a piece that falls out is counted off";
}

TEST_F(CargoLevelTest, LoaderWithItsBladeDownClearsAPatchAndLaysItsRoad) {
  testing_support::MakeFlatGround(world());
  engine::WheelVehicle* loader = testing_support::PlaceMachine(world(), "Bus/Loader");
  ASSERT_NE(loader, nullptr);
  SceneObject& root = loader->sceneObject();
  // The loader stays off while its parts are swapped, so the new clearer starts with its
  // references already set.
  root.SetActive(false);
  // This test builds its own clearer and sweeper; the template's would clear beside them.
  world().DestroyImmediate(root.GetComponent<SnowClearer>());
  world().DestroyImmediate(&root.transform().Find("Sweeper")->sceneObject());
  SceneObject* roadTemplate = world().CreateObject("SnowRoad");
  roadTemplate->SetActive(false);
  LoaderInfo look;
  // The look carries the id of the scene now being played, so the clearer can pick it and lay its
  // road from this template.
  look.id = Main::Sington().GetUserData()->nowScene.get();
  look.loadSkidmarks = roadTemplate->AddComponent<engine::SkidMarks>();
  auto* clearer = root.AddComponent<SnowClearer>();
  clearer->loadInfos = {look};
  clearer->userCar = loader;
  clearer->targetRigidbody = loader->rigidBody();
  clearer->roadCenterRoot = &root.transform();
  for (auto* point : {&clearer->roadCenter, &clearer->snowRoadLeftPoint, &clearer->snowRoadRightPoint}) {
    *point = &world().CreateObject("RoadPoint", &root.transform())->transform();
  }
  SceneObject* sweeper = Box("Sweeper", {0, 0.6f, 3}, {3, 1, 1}, 0, &root.transform());
  // Box places by world position; the blade has to sit 3 m ahead of the loader wherever that
  // stands, so the local position is set afterwards.
  sweeper->transform().SetLocalPosition({0, 0.6f, 3});
  sweeper->GetComponent<engine::BoxCollider>()->isTrigger = true;
  sweeper->AddComponent<GarbageCleator>();
  root.SetActive(true);
  // The markers were created at one spot; the 3 m between left and right come from the clearer,
  // which places them when it is switched on.
  EXPECT_NEAR(glm::length(clearer->snowRoadRightPoint->position() - clearer->snowRoadLeftPoint->position()), 3, 1e-4f);

  auto field = [&](const char* name, float z) {
    SceneObject* object = world().CreateObject(name);
    auto* mission = object->AddComponent<ClearMission>();
    mission->triggerNumber = 3;
    // Three pieces across 1.6 m fit under a 3 m blade, and the mission's counter starts at the
    // same three, so one straight pass can clear the patch.
    for (float x : {-0.8f, 0.0f, 0.8f}) {
      Box("Garbage", {x, 0.3f, z}, {0.4f, 0.4f, 0.4f}, 0, &object->transform())->SetTag("Garbage");
    }
    return mission;
  };
  ClearMission* cleared = field("Patch", 12);
  Seconds(1);
  engine::Keyboard::Of(world()).Press("Up", true);
  Seconds(6);
  EXPECT_TRUE(cleared->clearOver) << "three pieces swept, left " << cleared->triggerNumber;
  EXPECT_EQ(cleared->transform().childCount(), 0);
  ASSERT_NE(clearer->snowRoadSkidmarks.Get(), nullptr);
  const size_t marks = clearer->snowRoadSkidmarks->marks().size();
  EXPECT_GT(marks, 10u) << "a road behind the blade";
  EXPECT_LE(glm::length(loader->rigidBody()->velocity()), clearer->clearingSpeed / 3 + 1e-3f) << "held to its speed";

  clearer->ToggleClearer(false);
  EXPECT_EQ(clearer->lastSkidmark, -1);
  ClearMission* untouched = field("Untouched", loader->transform().position().z + 8);
  Seconds(4);
  engine::Keyboard::Of(world()).Press("Up", false);
  EXPECT_FALSE(untouched->clearOver) << "with the blade up nothing is swept";
  EXPECT_EQ(untouched->triggerNumber, 3);
  // One extra mark is allowed for the moment the blade goes up.
  EXPECT_LE(clearer->snowRoadSkidmarks->marks().size(), marks + 1) << "and no more road";
}

TEST_F(CargoLevelTest, ParkingBoxWantsTheTruckStillCentredAndStraight) {
  SceneObject* referee = world().CreateObject("Referee");
  referee->SetActive(false);
  CarParkGameRule::single = referee->AddComponent<CarParkGameRule>();
  SceneObject* truck = world().CreateObject("Truck");
  // Referee and truck are inactive, so neither starts up, and the truck keeps the pose each case
  // gives it.
  truck->SetActive(false);
  CarParkGameRule::single->userCar = truck->AddComponent<engine::WheelVehicle>();
  auto* point = world().CreateObject("Box")->AddComponent<FinalParkingPoint>();
  point->cube01 = world().CreateObject("Cube1")->AddComponent<StopCube>();
  point->cube02 = world().CreateObject("Cube2")->AddComponent<StopCube>();
  point->cube02->hitObject = truck;
  struct Case {
    const char* what;
    float time, sideways, yaw;
    bool parked;
  };
  // Each limit is strict: the time must exceed 0.3, the offset stay under 0.4 and the yaw lie
  // below 20 or above 340. Rows that sit exactly on a limit must fail.
  const Case cases[] = {
      {"still, centred, straight", 0.31f, 0.39f, 19.9f, true},
      {"held exactly the stop time", 0.3f, 0, 0, false},
      {"exactly the sideways limit off", 0.31f, 0.4f, 0, false},
      {"turned exactly 20", 0.31f, 0, 20, false},
      {"turned exactly 340", 0.31f, 0, 340, false},
      {"turned 340.1", 0.31f, 0, 340.1f, true},
      {"facing the other way", 0.31f, 0, 180, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    point->cube01->time = point->cube02->time = c.time;
    truck->transform().SetEulerAngles({0, c.yaw, 0});
    // The truck is turned first, because the sideways offset is measured along its own axis: the
    // box moves, not the truck.
    point->transform().SetPosition(truck->transform().TransformPoint({c.sideways, 0, 0}));
    // Parking clears this flag, so it is raised again for the next case.
    point->isActive = true;
    world().Frame(1.0 / 60);
    EXPECT_EQ(!point->isActive, c.parked);
  }
}

TEST_F(CargoLevelTest, LayoutToolRestoresTheStartMarkerItSwitchedOff) {
  SceneObject* marker = world().CreateObject("CarPositionCube");
  marker->transform().SetPosition({3, 0, 4});
  auto* layout = world().CreateObject("Layout")->AddComponent<ManyPos>();
  layout->carHeight = 0;  // nothing to lift it onto
  layout->Save();
  layout->Load();
  EXPECT_FALSE(marker->activeSelf());
  layout->carPos = {5, 0, 6};
  // The marker is inactive by now, and its saved place is overwritten with a new one; Load has to
  // reach it all the same.
  layout->Load();
  EXPECT_EQ(marker->transform().position(), Vec3(5, 0, 6)) << "the marker it switched off is placed again";
  world().DestroyImmediate(marker);
  layout->Load();  // an absent marker is passed over
  EXPECT_FALSE(layout->EndFinalPointLoad);
}

}  // namespace
}  // namespace game
