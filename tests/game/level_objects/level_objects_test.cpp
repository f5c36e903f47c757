// The bus stop boards its passengers one every 2 s and ends in the frame the last one is aboard; the traffic car keeps
// its speed and steers along its chain of points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/test_world.h"
#include "game/level_objects/bus_stop.h"
#include "game/level_objects/decorations.h"
#include "game/level_objects/traffic.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// Notes the frame in which the stop reports that everybody is aboard.
class BoardingListener : public engine::Component {
 public:
  // AddObserver below is given a name and no function pointer, so the notification finds the
  // method through the operation registered here. The two strings must stay alike.
  static void Describe(engine::Type<BoardingListener>& type) {
    type.Base<engine::Component>().Operation("BusPeopleGoInOver", &BoardingListener::BusPeopleGoInOver);
  }
  void OnCreate() override { world().notifications().AddObserver(*this, "BusPeopleGoInOver"); }
  void BusPeopleGoInOver() {
    ++count;
    frame = world().time().frameCount();
  }
  int count = 0;
  // Stays -1 until a report arrives. A second report would overwrite it, which is why the count is
  // kept beside it.
  int frame = -1;
};
engine::Registration<BoardingListener> listenerRegistration("BoardingListener");

// A fixed step of a sixtieth of a second, so the loop limits below read as 60 times a number of
// seconds.
constexpr double kFrame = 1.0 / 60;

class BusStopTest : public ::testing::Test {
 protected:
  engine::World& world() { return test_.world(); }

  // A stop at the origin whose spot is its first child, `passengers` standing round it, and a bus probe whose path
  // runs 6 m north and then 1 m on to the door.
  BusParkMission* MakeStop(int passengers) {
    SceneObject* stop = world().CreateObject("Stop");
    SceneObject* spot = world().CreateObject("Spot", &stop->transform());
    // Inactive until the list is filled, so that the mission does not start on an empty one.
    spot->SetActive(false);
    auto* mission = spot->AddComponent<BusParkMission>();
    for (int i = 0; i < passengers; ++i) {
      SceneObject* person = world().CreateObject("Passenger" + std::to_string(i), &stop->transform());
      person->transform().SetPosition({-1.0f - static_cast<float>(i), 0, 0});
      mission->list.emplace_back(person->AddComponent<DancePeople>());
    }
    // The probe is a root object, not a child of the stop, so it is not removed together with the
    // stop.
    probe_ = world().CreateObject("ParkCube");
    auto* info = probe_->AddComponent<BusRoadInfo>();
    for (Vec3 at : {Vec3(0, 0, 0), Vec3(0, 0, 6), Vec3(0, 0, 7)}) {
      SceneObject* point = world().CreateObject("Point", &probe_->transform());
      point->transform().SetPosition(at);
      info->list.emplace_back(&point->transform());
    }
    spot->SetActive(true);
    return mission;
  }

  testing_support::TestWorld test_;
  // Null until MakeStop has run; the object belongs to the world, not to the fixture.
  SceneObject* probe_ = nullptr;
};

TEST_F(BusStopTest, SixPassengersKeepTwoOrThreeWhoLeaveTwoSecondsApartAndTheStopEndsWithTheLast) {
  std::vector<size_t> kept;
  // Both outcomes, two and three kept, must turn up among these eight seeds. A change in how the
  // mission draws its random numbers can therefore require other seeds.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    testing_support::TestWorld fresh;
    fresh.world().random().Seed(seed);
    engine::World& w = fresh.world();
    SceneObject* stop = w.CreateObject("Stop");
    SceneObject* spot = w.CreateObject("Spot", &stop->transform());
    spot->SetActive(false);
    auto* mission = spot->AddComponent<BusParkMission>();
    std::vector<SceneObject*> people;
    for (int i = 0; i < 6; ++i) {
      people.push_back(w.CreateObject("Passenger", &stop->transform()));
      mission->list.emplace_back(people.back()->AddComponent<DancePeople>());
    }
    spot->SetActive(true);
    // One frame lets the mission make its choice and the dismissed passengers disappear before
    // anyone is counted.
    w.Frame(kFrame);
    size_t alive = 0;
    // A Ref to a destroyed component tests false, so a dismissed passenger left in the list would
    // make its size exceed this count.
    for (auto& person : mission->list) alive += person ? 1 : 0;
    EXPECT_EQ(mission->list.size(), alive) << "the list holds only those who stayed";
    kept.push_back(alive);
  }
  EXPECT_NE(std::find(kept.begin(), kept.end(), 2u), kept.end());
  EXPECT_NE(std::find(kept.begin(), kept.end(), 3u), kept.end());
  for (size_t n : kept) EXPECT_TRUE(n == 2 || n == 3) << n;

  // One stop, played through: who sets off when, and the frame of the report.
  BusParkMission* mission = MakeStop(6);
  auto* listener = world().CreateObject("Referee")->AddComponent<BoardingListener>();
  world().Frame(kFrame);
  // A copy, because the mission and its own list go away with the stop; the Refs in the copy then
  // simply test false.
  const std::vector<engine::Ref<DancePeople>> staying = mission->list;
  const float parked = world().time().time();
  mission->sceneObject().SendMessage("ParkOK", probe_->handle());
  EXPECT_EQ(mission->transform().localScale(), Vec3(0)) << "the stop's marker vanishes";
  // -1 means not yet departed, since 0 is a valid time for the first passenger.
  std::vector<float> departures(staying.size(), -1);
  int lastGone = -1;
  // Ends with the report, or after 20 s so that a stop that never reports fails the checks instead
  // of hanging the test.
  for (int frame = 0; frame < 60 * 20 && listener->count == 0; ++frame) {
    // Sampled before the frame runs, so a passenger sent off by the ParkOK message itself is noted
    // at 0. With three staying, the expected times are 0, 2 and 4 s, each within three frames.
    for (size_t i = 0; i < staying.size(); ++i) {
      if (departures[i] < 0 && staying[i] && staying[i]->walkToTarget) departures[i] = world().time().time() - parked;
    }
    world().Frame(kFrame);
    bool anyActive = false;
    for (const auto& person : staying) anyActive |= person && person->sceneObject().activeSelf();
    // Taken straight after the frame in which the last one vanished, to be compared with the
    // number the listener noted during its report.
    if (!anyActive && lastGone < 0) lastGone = world().time().frameCount();
  }
  for (size_t i = 0; i < staying.size(); ++i) EXPECT_NEAR(departures[i], 2.0f * static_cast<float>(i), 0.05f) << i;
  EXPECT_EQ(listener->count, 1);
  EXPECT_EQ(listener->frame, lastGone) << "reported in the very frame the last passenger boarded";
  world().Frame(kFrame);
  EXPECT_EQ(world().Find("Stop"), nullptr) << "the whole stop goes";
}

TEST_F(BusStopTest, AStopWithNobodyLeftEndsAtOnceAndAPathOfOnePointIsWalkedToThatPoint) {
  BusParkMission* empty = MakeStop(0);
  auto* listener = world().CreateObject("Referee")->AddComponent<BoardingListener>();
  empty->sceneObject().SendMessage("ParkOK", probe_->handle());
  // With no passengers there is no interval to wait for: a single frame must bring the report.
  world().Frame(kFrame);
  EXPECT_EQ(listener->count, 1);

  SceneObject* door = world().CreateObject("Door");
  door->transform().SetPosition({0, 0, 2});
  auto* person = world().CreateObject("Passenger")->AddComponent<DancePeople>();
  person->WalkToTarget({&door->transform()});
  EXPECT_EQ(person->nowPoint, 0);
  // On a longer path a passenger may be put on the first point; with a single point that would
  // skip the whole walk.
  EXPECT_EQ(person->transform().position(), Vec3(0)) << "walked from where it stood";
  for (int frame = 0; frame < 60 * 4 && person->sceneObject().activeSelf(); ++frame) world().Frame(kFrame);
  EXPECT_FALSE(person->sceneObject().activeSelf());
  EXPECT_NEAR(person->transform().position().z, 2, 0.3f);
  // The door lies at height 0, so this height comes from the climb and not from the target.
  EXPECT_GT(person->transform().position().y, 0.5f) << "climbing the last leg";
}

TEST_F(BusStopTest, OneBeyondTheDoorWalksOnlyTheLastTwoLegsAnyoneElseStartsAtTheFirstPoint) {
  // No passengers are needed here; the call is made for the probe and its path with points at z =
  // 0, 6 and 7.
  MakeStop(0);
  const auto& path = probe_->GetComponent<BusRoadInfo>()->list;
  struct Case {
    Vec3 at;
    int firstPoint;
    // Where the passenger stands right after the call, before any frame. The first two cases
    // differ only in the sign of x: at +2 it keeps its place and heads for point 1, at -2 it is
    // moved to point 0.
    Vec3 placed;
  } cases[] = {{{2, 0, 6.5f}, 1, {2, 0, 6.5f}}, {{-2, 0, 6.5f}, 0, {0, 0, 0}}, {{-3, 0, -4}, 0, {0, 0, 0}}};
  for (const Case& c : cases) {
    auto* person = world().CreateObject("Passenger")->AddComponent<DancePeople>();
    person->transform().SetPosition(c.at);
    person->WalkToTarget(path);
    EXPECT_EQ(person->nowPoint, c.firstPoint) << c.at.x;
    EXPECT_EQ(person->transform().position(), c.placed) << c.at.x;
  }
  engine::LogCapture log;
  auto* lost = world().CreateObject("Lost")->AddComponent<DancePeople>();
  // An empty path is refused with one logged error and the passenger does not start walking.
  lost->WalkToTarget({});
  EXPECT_FALSE(lost->walkToTarget);
  EXPECT_EQ(log.Count("boarding path", engine::LogLevel::Error), 1);
}

TEST(TrafficTest, TheCarHoldsTenMetresASecondWithOrWithoutAPointAndSteersAlongItsChain) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  SceneObject* ground = world.CreateObject("Ground");
  // The box is 1 m high, so its top lies at y = 0 and the car's shell, 1 m high and centred at
  // 0.5, rests exactly on it.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->size = {400, 1, 400};
  SceneObject* car = world.CreateObject("Car");
  car->transform().SetPosition({0, 0.5f, 0});
  auto* shell = car->AddComponent<engine::BoxCollider>();
  shell->size = {2, 1, 4};
  shell->material.friction = 0;  // as the template's: the car's speed is set each step, not driven
  auto* body = car->AddComponent<engine::RigidBody>();
  body->mass = 1200;
  // Yaw stays free for steering while pitch and roll are locked; the loop below checks the pitch.
  body->constraints = engine::Freeze::kRotationX | engine::Freeze::kRotationZ;
  auto* ai = car->AddComponent<AICar>();
  for (int frame = 0; frame < 60; ++frame) world.Frame(kFrame);
  const Vec3 v = body->velocity();
  EXPECT_NEAR(std::hypot(v.x, v.z), AICar::kSpeed, 0.05f) << "straight on with no point";
  EXPECT_NEAR(v.x, 0, 0.05f);

  // Two points: one to the east of the car's track, then one back north of it. The points' components are off, as a
  // designer lays out a chain that cars follow; an enabled point removes itself.
  auto point = [&](const char* name, Vec3 at, bool enabled) {
    SceneObject* object = world.CreateObject(name);
    object->SetActive(false);
    object->transform().SetPosition(at);
    auto* road = object->AddComponent<RoadPoint>();
    road->SetEnabled(enabled);
    object->SetActive(true);
    return road;
  };
  // The points are laid out from where the car is now, so the distance covered in the first second
  // does not matter.
  const Vec3 start = car->transform().position();
  RoadPoint* second = point("Second", start + Vec3(20, 0, 40), false);
  RoadPoint* first = point("First", start + Vec3(20, 0, 15), false);
  first->next = second;
  // Held as a Ref because the point is destroyed: a raw pointer would dangle, while the Ref tests
  // false at the end.
  engine::Ref<RoadPoint> stray = point("Stray", {50, 0, 50}, true);
  ai->point = first;
  bool reachedFirst = false;
  // The legs are 25 m each in a straight line: (20, 15) to the first point, then 25 m north. At 10
  // m/s that takes about 5 s, so 6 s leave some room for the turns.
  for (int frame = 0; frame < 60 * 6 && ai->point; ++frame) {
    world.Frame(kFrame);
    if (ai->point.Get() == second) reachedFirst = true;
    EXPECT_LE(std::fabs(car->transform().eulerAngles().x), 0.01f);
  }
  EXPECT_TRUE(reachedFirst);
  EXPECT_FALSE(ai->point) << "past the end of the chain";
  // The car may let go of a point before standing on it, hence a radius and not an exact position.
  EXPECT_LT(glm::distance(car->transform().position(), second->transform().position()), 6.0f);
  EXPECT_FALSE(stray) << "an enabled point removes itself when it starts";
}

TEST(TrafficTest, RotateTowardsStepsTheShortWayAndSnapsWhenNear) {
  const engine::Quat north = engine::EulerToQuat({0, 0, 0});
  const engine::Quat west = engine::EulerToQuat({0, 270, 0});
  // From 0 to 270 degrees the short way is 90 back, so a step of 30 gives 330; the long way would
  // have given 30. A step of 95 exceeds the 90 and must return the target itself, compared without
  // tolerance.
  EXPECT_NEAR(engine::QuatToEuler(RotateTowards(north, west, 30)).y, 330, 1e-3f);
  EXPECT_EQ(RotateTowards(north, west, 95), west);
}

TEST(DecorationsTest, APlaceholderBecomesItsTemplateUnderItsParentAndTheTreeSweepLeavesNoTree) {
  testing_support::TestWorld test;
  engine::World& world = test.world();
  SceneObject* yard = world.CreateObject("Yard");
  SceneObject* spot = world.CreateObject("Placeholder", &yard->transform());
  // Switched off while the position and the template path are set, as the replacement starts once
  // the object is active.
  spot->SetActive(false);
  spot->transform().SetPosition({4, 0, 2});
  spot->AddComponent<Replace>()->replaceObj.path = "objects/StreetLamp";
  spot->SetActive(true);
  world.Frame(kFrame);
  EXPECT_EQ(world.Find("Yard/Placeholder"), nullptr);
  ASSERT_EQ(yard->transform().childCount(), 1);
  // Yard stands at the origin, so the template has taken over the placeholder's position
  // unchanged.
  EXPECT_EQ(yard->transform().GetChild(0)->position(), Vec3(4, 0, 2));

  // Trees are placed both below Yard and at the root, so the sweep has to reach both levels. No
  // frame runs before the checks, so they must be gone when sas returns, with the lamp left as
  // Yard's one child.
  for (int i = 0; i < 3; ++i) world.CreateObject("Tree", &yard->transform());
  world.CreateObject("Tree");
  world.CreateObject("Keeper")->AddComponent<Dontde>()->sas();
  EXPECT_EQ(world.Find("Tree"), nullptr);
  EXPECT_EQ(yard->transform().childCount(), 1);
}

}  // namespace
}  // namespace game
