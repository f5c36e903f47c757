// The visible loads and the machines that move them: the bucket's pour into the bed, the bed's test of the bucket,
// the ore heap, the loader's automated runs and the truck's tipping, on the real machine templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cargo/load_areas.h"
#include "game/cargo/stock_heap.h"
#include "game/core/test_world.h"
#include "game/level/car_park_game_rule.h"
#include "game/machinery/loader_animator.h"
#include "game/machinery/truck_ani.h"
#include "game/rig/joint_item.h"
#include "game/vehicles/machine_fixture.h"
#include "game/vehicles/vehicle_position_ai.h"

namespace game {

/// Writes down the cargo notifications it hears, in order.
class CargoNoteLog : public engine::Component {
 public:
  // Ties each notification name to the method of the same name. Listen passes only this component
  // and a name, so a name in its list needs an operation here to be called.
  static void Describe(engine::Type<CargoNoteLog>& type) {
    type.Base<engine::Component>()
        .Operation("ShowOres", &CargoNoteLog::ShowOres)
        .Operation("HideArrow", &CargoNoteLog::HideArrow)
        .Operation("UnloadOres", &CargoNoteLog::UnloadOres)
        .Operation("EndLoaderLoad", &CargoNoteLog::EndLoaderLoad)
        .Operation("EndLoaderUnload", &CargoNoteLog::EndLoaderUnload)
        .Operation("HideCollider", &CargoNoteLog::HideCollider)
        .Operation("DumpTruckUnloadMissionOver", &CargoNoteLog::DumpTruckUnloadMissionOver);
  }
  // Only notifications posted after this call are written down, so tests subscribe before they
  // start the run they watch.
  void Listen() {
    for (const char* name : {"ShowOres", "HideArrow", "UnloadOres", "EndLoaderLoad", "EndLoaderUnload", "HideCollider",
                             "DumpTruckUnloadMissionOver"}) {
      world().notifications().AddObserver(*this, name);
    }
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }

  void ShowOres() { heard.emplace_back("ShowOres"); }
  void HideArrow() { heard.emplace_back("HideArrow"); }
  void UnloadOres() { heard.emplace_back("UnloadOres"); }
  void EndLoaderLoad() { heard.emplace_back("EndLoaderLoad"); }
  void EndLoaderUnload() { heard.emplace_back("EndLoaderUnload"); }
  void HideCollider() { heard.emplace_back("HideCollider"); }
  void DumpTruckUnloadMissionOver() { heard.emplace_back("DumpTruckUnloadMissionOver"); }

  std::vector<std::string> heard;
};

namespace {

// Registers the type during static initialisation, before a test adds the component to an object.
engine::Registration<CargoNoteLog> noteLogRegistration("CargoNoteLog");

using engine::SceneObject;
using engine::Vec3;

class LoadsTest : public ::testing::Test {
 protected:
  ~LoadsTest() override {
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  engine::World& world() { return test.world(); }
  void Seconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) world().Frame(1.0 / 60);
  }
  CargoNoteLog& Notes() {
    auto* notes = world().CreateObject("Notes")->AddComponent<CargoNoteLog>();
    notes->Listen();
    return *notes;
  }
  /// A referee that never starts, standing in the scene only so that the machines can find the vehicles.
  CarParkGameRule& Referee() {
    SceneObject* object = world().CreateObject("Referee");
    // Switched off before the component is added, so it does not start by itself; the two static
    // pointers are then set by hand.
    object->SetActive(false);
    auto* referee = object->AddComponent<CarParkGameRule>();
    CarParkGameRule::single = referee;
    CarParkGameRule::instanse = referee;
    return *referee;
  }
  /// A fill plane under `parent` that scales from nothing to a 1 m square.
  PitArea& Pit(const char* name, engine::Transform* parent = nullptr) {
    SceneObject* object = world().CreateObject(name, parent);
    auto* pit = object->AddComponent<PitArea>();
    pit->snowPlane = &world().CreateObject("Plane", &object->transform())->transform();
    // At value 0 the plane has scale 0 and is not seen; at 1 it has its full scale and lies 0.5 m
    // up.
    pit->localScaleFull = {1, 1, 1};
    pit->localPositionFull = {0, 0.5f, 0};
    return *pit;
  }

  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(LoadsTest, BucketPoursOnlyOnceTippedToTheHorizontal) {
  struct Case {
    float pitchDown;  // degrees the bucket's plane points below the horizontal
    float percent;
  };
  // A positive pitch turns the plane downwards. The share is 0 at 10 degrees above the horizontal
  // and already the full 1 at 0, and tipping on to 90 adds nothing more.
  for (const Case c : {Case{-10, 0}, Case{0, 1}, Case{10, 1}, Case{90, 1}}) {
    SCOPED_TRACE(c.pitchDown);
    auto* bucket = world().CreateObject("Bucket")->AddComponent<LoaderArea>();
    bucket->shovelPlane = &bucket->transform();
    bucket->transform().SetEulerAngles({c.pitchDown, 0, 0});
    bucket->CaculateShovelAngle();
    EXPECT_FLOAT_EQ(bucket->shovelDownPercent, c.percent);
    world().DestroyImmediate(&bucket->sceneObject());
  }
}

TEST_F(LoadsTest, TippedBucketOverTheBedEmptiesIntoIt) {
  LoaderArea& bucket = *world().CreateObject("Bucket")->AddComponent<LoaderArea>();
  bucket.shovelPlane = &bucket.transform();
  bucket.pitArea = &Pit("BucketLoad", &bucket.transform());
  // The range maps the tipping share to a pouring speed: share 0 gives speed 0 and share 1 gives
  // speed 1.
  bucket.valueDownSpeedRange = {0, 1};  // a bucket held up keeps its load
  bucket.transform().SetEulerAngles({-30, 0, 0});
  bucket.pitArea->FreshValue(1);
  PitArea& bed = Pit("BedLoad");
  Seconds(1);
  EXPECT_FLOAT_EQ(bucket.pitArea->value, 1) << "held level, nothing pours";

  bucket.transform().SetEulerAngles({30, 0, 0});
  bucket.inDumpArea = true;
  // What the sand mission does each frame while the bucket is over the bed.
  for (int i = 0; i < 90; ++i) {
    // The world runs first, so the bed takes the speed the bucket worked out in this same frame
    // and gains what the bucket loses; 90 frames are 1.5 s, enough for a whole load.
    world().Frame(1.0 / 60);
    if (bucket.inDumpArea) bed.MoveStep(bucket.currentDownSpeed);
  }
  EXPECT_FLOAT_EQ(bucket.pitArea->value, 0);
  EXPECT_FLOAT_EQ(bed.value, 1);
  EXPECT_FLOAT_EQ(bed.snowPlane->localScale().x, 1) << "the full plane is drawn";
  EXPECT_FLOAT_EQ(bucket.pitArea->snowPlane->localScale().x, 0);
}

TEST_F(LoadsTest, BedTellsWhenTheWholeBucketIsOverIt) {
  DumpTruckArea& bed = *world().CreateObject("Bed")->AddComponent<DumpTruckArea>();
  bed.transform().SetPosition({10, 0, 0});
  // The two corners span x from -1 to 1 and z from -2 to 2 in the bed's frame, which is 9 to 11
  // and -2 to 2 in the world.
  for (Vec3 corner : {Vec3(-1, 0, -2), Vec3(1, 0, 2)}) {
    SceneObject* point = world().CreateObject("Corner", &bed.transform());
    point->transform().SetLocalPosition(corner);
    bed.boardPointPairs.emplace_back(&point->transform());
  }
  LoaderArea& bucket = *world().CreateObject("Bucket")->AddComponent<LoaderArea>();
  // With no limit points there is nothing to test, and both questions answer yes.
  EXPECT_TRUE(bed.isLoaderShovelInRange(&bucket) && bed.isLoaderShovelAllNoInRange(&bucket)) << "no points";
  SceneObject* left = world().CreateObject("Left");
  SceneObject* right = world().CreateObject("Right");
  bucket.loaderLimitPoints = {&left->transform(), &right->transform()};
  Seconds(0.1f);  // the bed takes its points into its own frame at start

  struct Case {
    const char* what;
    Vec3 left, right;
    bool allIn, noneIn;
  };
  // Height does not count and the edge is inside: the point at y = 3 passes, and so does (11, 0,
  // 2), exactly on the corner. With one point in and one out both answers are no, so neither is
  // the opposite of the other.
  const Case cases[] = {
      {"both inside, one on the edge and high above", {9.5f, 3, 0}, {11, 0, 2}, true, false},
      {"one inside", {9.5f, 0, 0}, {12, 0, 0}, false, false},
      {"both outside", {8, 0, 0}, {10, 0, 2.1f}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    left->transform().SetPosition(c.left);
    right->transform().SetPosition(c.right);
    EXPECT_EQ(bed.isLoaderShovelInRange(&bucket), c.allIn);
    EXPECT_EQ(bed.isLoaderShovelAllNoInRange(&bucket), c.noneIn);
  }
}

TEST_F(LoadsTest, HeapHidesTheNearestVisiblePieces) {
  auto& heap = *world().CreateObject("Heap")->AddComponent<StartPointStockHeap>();
  SceneObject* loader = world().CreateObject("Loader");
  for (float x : {4.0f, 1.0f, 3.0f, -1.0f, 2.0f, 6.0f, 5.0f}) {
    SceneObject* piece = world().CreateObject("Ore");
    piece->transform().SetPosition({x, 0, 0});
    heap.oreList.emplace_back(&piece->transform());
  }
  // Hidden pieces are scaled to zero and stay in the list. The result comes in list order, not in
  // the order of hiding.
  auto hidden = [&] {
    std::vector<float> xs;
    for (const auto& piece : heap.oreList) {
      if (piece->localScale().x == 0) xs.push_back(piece->position().x);
    }
    return xs;
  };
  heap.HideStockHeapOres(&loader->transform(), 3);
  EXPECT_EQ(hidden(), (std::vector<float>{1, -1, 2})) << "nearest first; of 1 and -1 the earlier goes first";
  // Asks for five while four still show: the call has to stop when none is left, and the total is
  // 3 + 4 = 7.
  heap.HideStockHeapOres(&loader->transform(), 5);
  EXPECT_EQ(hidden().size(), 7u) << "only four were left";
  // With true, hidden pieces are passed over, so a fully hidden heap gives null.
  EXPECT_EQ(StartPointStockHeap::getCloseTransform(heap.oreList, &loader->transform(), true), nullptr);
}

/// The loader on flat ground with its automated runs set up as a template would: one bucket joint moved by five
/// sequences, a heap ahead of it.
class LoaderRunTest : public LoadsTest {
 protected:
  // Places the loader first, then points the animator, the runs and the driving control at one
  // another, and builds the heap last. The final second comes after the referee is set, since the
  // machines find the vehicles through it.
  void SetUp() override {
    testing_support::MakeFlatGround(world());
    loader = testing_support::PlaceMachine(world(), "Bus/Loader");
    ASSERT_NE(loader, nullptr);
    SceneObject& root = loader->sceneObject();
    animator = root.GetComponentInChildren<LoaderAnimator>();
    ASSERT_NE(animator, nullptr);
    // The runs here are set up by the test; the template's own would answer the same notifications.
    world().DestroyImmediate(&root.transform().Find("Runs")->sceneObject());
    runs = root.AddComponent<LoaderJointAnimator>();
    runs->carTarget = animator;
    runs->aiControl = root.GetComponent<VehiclePositionAiControl>();
    runs->carsMoveOffsetValue = std::vector<float>(8, 1.5f);
    runs->keepUnloadStateDuration = 0.5f;
    runs->tempOres = world().CreateObject("BucketOre", &loader->transform());
    runs->shovelAirCollider = &world().CreateObject("BucketAir", &loader->transform())->transform();
    runs->targetLoadPosition = &world().CreateObject("LoadPoint")->transform();
    // Load and unload point are the same spot, 10 m along z; the heap's pieces lie 4 m beyond it.
    runs->targetLoadPosition->SetPosition({0, 0, 10});
    runs->targetUnloadPosition = runs->targetLoadPosition;
    animator->loaderJointAnimator = runs;
    animator->targetAiPosition = &world().CreateObject("RollTarget", &loader->transform())->transform();
    // Slow down from 10 m away, creep in at under 0.5 m/s and stop within 1.5 m (0.5 m for the short rolls).
    AiPointCondition gentle;
    gentle.maxMotorInput = 0.6f;
    gentle.speedDownDistacne = 10;
    gentle.brakeDistacne = 10;
    gentle.actionMinSpeed = 0.5f;
    gentle.stopMaxDistance = 1.5f;
    gentle.stopMaxSpeed = 1;
    // Assignment copies the condition, so the changes below reach only the short rolls. Those need
    // reverse, because the loader rolls in to the heap and back out.
    runs->aiControl->pointCondition = gentle;
    gentle.backwardEnable = true;
    gentle.stopMaxDistance = 0.5f;
    animator->forwardAndBackwardPointCondition = gentle;

    RotationItem& bucket = *world().CreateObject("BucketJoint")->AddComponent<RotationItem>();
    bucket.xAxis = true;
    bucket.actionLimit = {-40, 40};
    // Each sequence is a single step that turns the one bucket joint for 0.8 s, in direction -1 or
    // 1, between -40 and 40 degrees.
    auto sequence = [&](const char* name, int direction) {
      auto* action = world().CreateObject(name)->AddComponent<JointItemSequenceAction>();
      JointItemConfigure step;
      step.item = &bucket;
      step.targetDirection = direction;
      step.targetTime = 0.8f;
      step.targetLimit = {-40, 40};
      action->sequenceAction = {step};
      return action;
    };
    runs->downShovelToBottomSequence = sequence("DownToBottom", -1);
    runs->upShovelToHoldSequence = sequence("UpToHold", 1);
    runs->upShovelToTopSequence = sequence("UpToTop", 1);
    runs->upShovelToUnloadSequence = sequence("UpToUnload", -1);
    runs->downShovelToHoldSequence = sequence("DownToHold", -1);

    heap = world().CreateObject("Heap")->AddComponent<StartPointStockHeap>();
    for (int i = 0; i < 8; ++i) {
      SceneObject* piece = world().CreateObject("Ore", &heap->transform());
      piece->transform().SetPosition({static_cast<float>(i - 4), 0.3f, 14});
      heap->oreList.emplace_back(&piece->transform());
    }
    Referee().userLoader = loader;
    Seconds(1);  // settle on the wheels
  }

  /// Runs frames until the run ends, checking that the player never has the loader meanwhile.
  void RunToEnd(const bool& inRun) {
    int frames = 0;
    for (; inRun && frames < 60 * 40; ++frames) {
      world().Frame(1.0 / 60);
      // In the frame that ends the run the loader is handed back, so control is checked only while
      // the run goes on.
      if (inRun) {
        ASSERT_FALSE(loader->canControl) << "the player drove in mid-run, frame " << frames;
      }
    }
    ASSERT_FALSE(inRun) << "the run never ended: step " << runs->inActionState << " driving "
                        << runs->aiControl->inActionState << " rolling " << animator->carForwardOrBackward << " at "
                        << loader->transform().position().x << "," << loader->transform().position().z << " bucket "
                        << runs->inDownShovelToBottomState << runs->inUpShovelToHoldState;
  }
  int HiddenOres() const {
    int count = 0;
    for (const auto& piece : heap->oreList) count += piece->localScale().x == 0;
    return count;
  }

  engine::WheelVehicle* loader = nullptr;
  LoaderAnimator* animator = nullptr;
  LoaderJointAnimator* runs = nullptr;
  StartPointStockHeap* heap = nullptr;
};

TEST_F(LoaderRunTest, LoadRunScoopsAtTheHeapAndHandsTheLoaderBack) {
  CargoNoteLog& notes = Notes();
  // The run starts inside Post itself: the next line finds it under way before a frame has passed.
  world().notifications().Post("LoadObject");
  ASSERT_TRUE(runs->inLoadState);
  EXPECT_FALSE(loader->canControl);
  runs->UnloadObject();
  EXPECT_FALSE(runs->inUnloadState) << "no unload run starts over a load run";

  RunToEnd(runs->inLoadState);
  EXPECT_EQ(notes.heard, (std::vector<std::string>{"ShowOres", "EndLoaderLoad"}));
  EXPECT_EQ(HiddenOres(), 5) << "the scoop takes five pieces off the heap";
  EXPECT_TRUE(runs->tempOres->activeSelf()) << "and shows them in the bucket";
  EXPECT_TRUE(loader->canControl);
  EXPECT_TRUE(runs->inUpShovelToHoldState && !runs->inDownShovelToBottomState);
  const Vec3 end = loader->transform().position();
  // Height is left out; x and z are measured against the load point at (0, 10).
  EXPECT_LT(glm::length(Vec3(end.x, 0, end.z - 10)), 3) << "it rolled in and back out at the load point";

  // A second run goes the same way: the bottom step clears the hold pose it left.
  world().notifications().Post("LoadObject");
  RunToEnd(runs->inLoadState);
  EXPECT_EQ(notes.Count("EndLoaderLoad"), 2);
  EXPECT_EQ(notes.Count("ShowOres"), 2);
}

TEST_F(LoaderRunTest, UnloadRunTipsTheBucketAndReportsTheOre) {
  CargoNoteLog& notes = Notes();
  runs->UnloadObject();
  ASSERT_TRUE(runs->inUnloadState);
  runs->LoadObject();
  EXPECT_FALSE(runs->inLoadState) << "no load run starts over an unload run";
  RunToEnd(runs->inUnloadState);
  // Order matters: UnloadOres has to come before EndLoaderUnload, so that a listener hears of the
  // ore before the run is over.
  EXPECT_EQ(notes.heard, (std::vector<std::string>{"ShowOres", "HideArrow", "UnloadOres", "EndLoaderUnload"}));
  EXPECT_FALSE(runs->shovelAirCollider->sceneObject().activeSelf());
  // No unload step may be left marked as running once the run is over.
  EXPECT_FALSE(runs->inUpShovelToUnloadState || runs->inKeepUnloadState || runs->inUpShovelToTopState);
  EXPECT_TRUE(loader->canControl);
}

class TippingTest : public LoadsTest {
 protected:
  // The bed area and its load hang under the tipping container and so tilt with it. The load is
  // set to full before the settling second, and reverse driving is enabled because the truck backs
  // up before it tips.
  void SetUp() override {
    testing_support::MakeFlatGround(world());
    truck = testing_support::PlaceMachine(world(), "Bus/car1");
    ASSERT_NE(truck, nullptr);
    tipping = truck->sceneObject().GetComponentInChildren<TruckAni>();
    ASSERT_NE(tipping, nullptr);
    tipping->container = truck->transform().Find("Bed");
    tipping->backCover = truck->transform().Find("Bed/Tailgate");
    ASSERT_TRUE(tipping->container && tipping->backCover);
    tipping->containerTargetRotation = {-45, 0, 0};
    tipping->aiControl = truck->sceneObject().GetComponent<VehiclePositionAiControl>();
    tipping->aiControl->pointCondition.backwardEnable = true;
    tipping->targetPosition = &world().CreateObject("TipTarget", &truck->transform())->transform();
    bed = world().CreateObject("BedArea", tipping->container.Get())->AddComponent<DumpTruckArea>();
    bed->pitArea = &Pit("BedLoad", &bed->transform());
    bed->pitArea->FreshValue(1);
    tipping->dumpTruckArea = bed;
    Referee().userCar = truck;
    Seconds(1);
  }

  engine::WheelVehicle* truck = nullptr;
  TruckAni* tipping = nullptr;
  DumpTruckArea* bed = nullptr;
};

TEST_F(TippingTest, TippingEmptiesTheBedAndLowersItAgain) {
  CargoNoteLog& notes = Notes();
  const Vec3 start = truck->transform().position();
  tipping->Open();
  // Open posts this before it returns, as no frame has run yet.
  EXPECT_EQ(notes.heard, (std::vector<std::string>{"HideCollider"}));
  bool wasOpen = false;
  float highest = 0;
  for (int i = 0; i < 60 * 30 && notes.Count("DumpTruckUnloadMissionOver") == 0; ++i) {
    world().Frame(1.0 / 60);
    // The bed is open only part of the way through, so the flag is latched in the loop and the
    // closed state is checked afterwards.
    wasOpen = wasOpen || tipping->isOpen;
    const float pitch = tipping->container->localEulerAngles().x;
    // Angles may be read as 0 to 360: a tilt of -45 then comes back as 315, and 360 - 315 = 45
    // gives its size.
    highest = std::max(highest, pitch > 180 ? 360 - pitch : pitch);
  }
  ASSERT_EQ(notes.Count("DumpTruckUnloadMissionOver"), 1);
  EXPECT_TRUE(wasOpen);
  EXPECT_FALSE(tipping->isOpen);
  EXPECT_NEAR(highest, 45, 0.5f) << "the bed went all the way up";
  EXPECT_FLOAT_EQ(bed->pitArea->value, 0);
  EXPECT_FLOAT_EQ(bed->pitArea->snowPlane->localScale().y, 0) << "the drawn load is gone";
  const float pitch = tipping->container->localEulerAngles().x;
  // Here the sign is kept: 359.995 becomes -0.005, which is close enough to 0.
  EXPECT_NEAR(pitch > 180 ? pitch - 360 : pitch, 0, 0.01f) << "and came down again";
  EXPECT_FALSE(tipping->backCover->sceneObject().activeSelf());
  EXPECT_FALSE(truck->canControl) << "the referee decides who drives next";
  // The projection on the truck's forward axis is signed, so driving backwards gives a negative
  // distance; it must be more than half a metre.
  const float backed = glm::dot(truck->transform().position() - start, truck->transform().forward());
  EXPECT_LT(backed, -0.5f) << "it backed up before tipping";
}

TEST_F(LoadsTest, TruckOnAMapWithoutItsLookKeepsItsOwnBed) {
  PitArea& own = Pit("OwnLoad");
  PitArea& other = Pit("OtherLoad");
  SceneObject* truck = world().CreateObject("Truck");
  // Inactive until its list of looks is filled, because the truck picks its look when it is
  // switched on.
  truck->SetActive(false);
  auto* bed = world().CreateObject("Bed", &truck->transform())->AddComponent<DumpTruckArea>();
  bed->pitArea = &own;
  auto* tipping = truck->AddComponent<TruckAni>();
  tipping->truckInfos = {TruckInfo{"no-such-map", &other, nullptr}, TruckInfo{"", nullptr, nullptr}};
  truck->SetActive(true);
  // The map being played is not in the list, so the bed keeps its own load area; GetTruckInfo
  // still finds the entry by its id.
  EXPECT_EQ(bed->pitArea.Get(), &own);
  EXPECT_EQ(tipping->GetTruckInfo("no-such-map")->truckArea.Get(), &other);
}

}  // namespace
}  // namespace game
