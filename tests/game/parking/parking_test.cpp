/*
 * Checks a parking spot end to end by moving bodies in and out of its centre volume and watching
 * dwell time, progress, completion and posted notifications. The fixture loads a JSON scene into a
 * test world, and each test then repeats one cycle: Move places a body, Run plays frames on a
 * virtual clock, and the assertions read the spot and the listener beside it. Moving alone plays
 * no frame, so a Run has to come between a Move and the check of its effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/test_world.h"
#include "game/parking/park_area.h"
#include "game/parking/park_triggers.h"

namespace game {
namespace {

/// Counts what a parking spot tells: "ParkOK" on its own object, and the notifications it posts.
class ParkListener : public engine::Component {
 public:
  static void Describe(engine::Type<ParkListener>& type) {
    type.Base<engine::Component>()
        .Field("listenTo", &ParkListener::listenTo)
        .Operation("ParkOK", &ParkListener::ParkOK)
        .Operation("ParkComplete", &ParkListener::ParkComplete)
        .Operation("Stop2", &ParkListener::Stop2)
        .Operation("MissionComplete", &ParkListener::MissionComplete);
  }
  // The names observed here are also declared as operations in Describe; a new notification needs
  // an entry in both lists and a counter.
  void OnCreate() override {
    for (const char* name : {"ParkComplete", "Stop2", "MissionComplete"})
      world().notifications().AddObserver(*this, name);
  }
  void ParkOK() { ++parkOk; }
  void ParkComplete() { ++parkComplete; }
  void Stop2() { ++stop2; }
  void MissionComplete() { ++missionComplete; }

  std::string listenTo;
  int parkOk = 0, parkComplete = 0, stop2 = 0, missionComplete = 0;
};
// The scene text names "ParkListener" as a component type, so the type has to be registered before
// any fixture loads it.
engine::Registration<ParkListener> listenerRegistration("ParkListener");

// A spot at the origin with a 4 m centre volume, two bodies far away that each carry a probe (the truck's body is
// the player's), and one whose probe is misnamed.
const char* kScene = R"([
  {"name": "Spot", "components": [{"type": "ParkArea", "center": "Center:ParkTriger"}, {"type": "ParkListener"}],
   "children": [
     {"name": "Center", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4]},
        {"type": "ParkTriger"}]},
     {"name": "effect"}]},
  {"name": "Truck", "tag": "Player", "components": [
     {"type": "Transform", "localPosition": [30, 0, 0]},
     {"type": "RigidBody", "isKinematic": true, "useGravity": false}, {"type": "BoxCollider", "size": [2, 1, 3]}],
   "children": [{"name": "ParkCube", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1]}]}]},
  {"name": "Loader", "components": [
     {"type": "Transform", "localPosition": [-30, 0, 0]},
     {"type": "RigidBody", "isKinematic": true, "useGravity": false}],
   "children": [{"name": "ParkCube", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1]}]}]},
  {"name": "Decoy", "components": [
     {"type": "Transform", "localPosition": [0, 0, 30]},
     {"type": "RigidBody", "isKinematic": true, "useGravity": false}],
   "children": [{"name": "parkcube", "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]}
])";

class ParkingTest : public ::testing::Test {
 protected:
  ParkingTest() {
    std::string error;
    // The scene constant is a bare array, so it is wrapped in an object under "objects" before
    // loading.
    auto document = engine::Json::Parse(std::string("{\"objects\": ") + kScene + "}", &error);
    EXPECT_TRUE(document) << error;
    world().LoadSceneFromJson("parking", *document);
    Run(0.1);
  }
  ~ParkingTest() override {
    // Any error logged during a test fails it, even when its own assertions pass. This runs while
    // the world still exists, so errors from tearing the world down are not checked.
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  engine::World& world() { return test.world(); }
  void Run(double seconds) {
    // Rounding to whole frames keeps a binary fraction from costing one: 0.1 s gives 6 frames and
    // 1.5 s gives 90. The clock is advanced before each frame by the same step the frame receives.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(1.0 / 60);
      world().Frame(1.0 / 60);
    }
  }
  void Move(const char* body, engine::Vec3 to) { world().Find(body)->transform().SetPosition(to); }
  ParkArea& spot() { return *world().Find("Spot")->GetComponent<ParkArea>(); }
  ParkListener& heard() { return *world().Find("Spot")->GetComponent<ParkListener>(); }
  bool BarShown() { return world().FindObjectOfType<ParkInfo>() != nullptr; }

  // Declared before the world so that it is built first and already captures while the world is
  // being set up.
  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(ParkingTest, AProbeThatLeavesAndComesBackResumesItsDwell) {
  Move("Truck", {0, 0, 0});
  Run(1.5);
  EXPECT_EQ(spot().center->hitCount, 1);
  EXPECT_TRUE(BarShown());
  EXPECT_NEAR(spot().time, 1.5f, 0.05f);
  Move("Truck", {30, 0, 0});
  Run(0.2);
  EXPECT_EQ(spot().center->hitCount, 0);
  EXPECT_FALSE(BarShown());
  EXPECT_NEAR(spot().time, 1.5f, 0.05f);  // kept while away
  Move("Truck", {0, 0, 0});
  // 1.5 s kept plus 0.3 s makes 1.8 s, and a progress of 0.9 there means a dwell of 2 s. The next
  // 0.3 s passes that mark.
  Run(0.3);
  EXPECT_FALSE(spot().succeed);
  EXPECT_NEAR(spot().progress, 0.9f, 0.05f);
  Run(0.3);
  EXPECT_TRUE(spot().succeed);
  EXPECT_EQ(heard().parkOk, 1);
  EXPECT_EQ(heard().parkComplete, 1);
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(world().Find("Spot/effect"), nullptr);  // the effect is hidden on completion
  Run(1);
  EXPECT_EQ(heard().parkOk, 1);  // complete is final
  EXPECT_EQ(heard().parkComplete, 1);
}

TEST_F(ParkingTest, OnlyExactProbesCountAndTheLastToLeaveStopsTheCount) {
  Move("Decoy", {0, 0, 0});
  Run(0.5);
  EXPECT_EQ(spot().center->hitCount, 0);
  Move("Truck", {0, 0, 0});
  // The offset still leaves the loader's 1 m probe, spanning 0.5 to 1.5, inside the volume's half
  // width of 2, so both probes count.
  Move("Loader", {1, 0, 1});
  Run(0.5);
  EXPECT_EQ(spot().center->hitCount, 2);
  Move("Loader", {-30, 0, 0});
  // Lets the exit take effect before the time is sampled; the truck stays inside throughout.
  Run(0.1);
  const float time = spot().time;
  Run(0.5);
  EXPECT_EQ(spot().center->hitCount, 1);
  EXPECT_FLOAT_EQ(spot().time, time);  // no counted probe is known until one enters again
}

TEST_F(ParkingTest, ASpotPostsItsOwnNotificationAndCanSwitchItselfOff) {
  spot().ParkCompleteSendMessge = "Stop2";
  spot().setActiveFalse = true;
  // Fetched before the run because heard() looks the spot up by name, and that lookup finds
  // nothing once the spot has switched itself off.
  ParkListener& listener = heard();
  Move("Truck", {0, 0, 0});
  Run(2.2);
  EXPECT_EQ(listener.stop2, 1);
  EXPECT_EQ(listener.parkComplete, 0);
  EXPECT_FALSE(world().Find("Spot"));
}

TEST_F(ParkingTest, TheEndVolumePostsTheMissionsEndOnEveryEntryOfThePlayer) {
  auto* end = world().Find("Spot/Center");
  end->AddComponent<EndTriger>();
  // Each stay lasts only 0.2 s, far below the dwell, so what is counted comes from entering and
  // not from completed parking.
  for (int i = 0; i < 2; ++i) {
    Move("Truck", {0, 0, 0});
    Run(0.2);
    Move("Truck", {30, 0, 0});
    Run(0.2);
  }
  Move("Loader", {0, 0, 0});  // not tagged "Player"
  Run(0.2);
  EXPECT_EQ(heard().missionComplete, 2);
}

}  // namespace
}  // namespace game
