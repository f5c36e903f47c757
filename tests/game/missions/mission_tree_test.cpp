// The mission tree: nodes that start and complete in order, parents that run their children, jumps, captured values,
// the nearest target, checkpoints, pickups and tips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/core/test_world.h"
#include "game/core/time/time_manager.h"
#include "game/level/car_park_game_rule.h"
#include "game/missions/level_markers.h"
#include "game/missions/mission_arrow.h"
#include "game/missions/mission_node.h"
#include "game/missions/mission_nodes.h"
#include "game/missions/pickups.h"
#include "game/missions/tips.h"
#include "game/parking/park_area.h"

namespace game {
namespace {

// Nodes form a tree of scene objects: starting a parent runs its children, and completing a node
// starts a sibling picked by its jump type. The tests build small trees, call start, complete or
// trigger methods directly, and read the results from the nodes, the referee and the mission's
// target list. Probe nodes write their names here as they start, which makes the order visible; it
// points at the running test's own list and is null between tests. Behaviour that needs time is
// driven by stepping the clock and the world together.
std::vector<std::string>* startLog = nullptr;

/// A node that notes each start.
class ProbeNode : public MissionNode {
 public:
  static void Describe(engine::Type<ProbeNode>& type) { type.Base<MissionNode>(); }
  // The name is noted before the base class runs, because the base may start children at once; the
  // other way round, a child would be listed ahead of its parent.
  void MissionStart() override {
    if (startLog) startLog->push_back(nodeName);
    MissionNode::MissionStart();
  }
};
engine::Registration<ProbeNode> probeRegistration("MissionTreeProbeNode");

class MissionTreeTest : public ::testing::Test {
 protected:
  MissionTreeTest() { startLog = &starts; }
  // The log pointer is cleared first, since the list it points at is a member and goes away with
  // the fixture. After that, an error logged during the test fails it.
  ~MissionTreeTest() override {
    startLog = nullptr;
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }

  // The virtual clock does not follow the frame step by itself, so both are moved by the same 1/60
  // s; 60 frames make one second for code that reads either. The cast throws if the world runs on
  // another clock.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      dynamic_cast<engine::VirtualClock&>(world().clock()).Advance(1.0 / 60);
      world().Frame(1.0 / 60);
    }
  }
  engine::World& world() { return test.world(); }

  // The node is added to an inactive object and given its name before it is enabled. Callers that
  // need a particular node class pass it as T; the others get a probe whose start is logged.
  template <class T = ProbeNode>
  T* Node(const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject* object = world().CreateObject(name, parent);
    object->SetActive(false);
    T* node = object->AddComponent<T>();
    node->nodeName = name;
    object->SetActive(true);
    return node;
  }

  // A referee that is never started: the nodes read and call it, its own level set-up does not run.
  CarParkGameRule& Referee() {
    engine::SceneObject* object = world().CreateObject("Referee");
    object->SetActive(false);
    auto* rule = object->AddComponent<CarParkGameRule>();
    engine::SceneObject* missionObject = world().CreateObject("Mission");
    rule->ingameMission = missionObject->AddComponent<InGameMission>();
    // The nodes reach the referee through this static, which is set by hand because the object
    // stays inactive.
    CarParkGameRule::single = rule;
    return *rule;
  }

  // Tests hand the collider straight to OnTriggerEnter, so neither bodies nor a physics step are
  // needed; only the name, the tag and the heading matter.
  engine::Collider& Probe(const std::string& name, const std::string& tag = "") {
    engine::SceneObject* object = world().CreateObject(name);
    object->SetTag(tag);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->isTrigger = true;
    return *collider;
  }

  engine::LogCapture log;
  testing_support::TestWorld test;
  std::vector<std::string> starts;
};

TEST_F(MissionTreeTest, ACompletingChildCompletesItsParentBeforeItsNextSiblingStarts) {
  ProbeNode* row = Node("Row");
  ProbeNode* a = Node("A", &row->transform());
  ProbeNode* b = Node("B", &row->transform());
  a->isParent = true;
  ProbeNode* a1 = Node("A1", &a->transform());
  ProbeNode* a2 = Node("A2", &a->transform());
  // Only A1 carries this flag, so its completion is passed up to A, while A2 would not do so.
  a1->isCompleteParent = true;
  a->MissionStart();
  // The state is written into the object's name, and nodeName keeps the plain one, which is why
  // the start log holds names without a suffix.
  EXPECT_EQ(a->sceneObject().name(), "A--Running...");
  EXPECT_TRUE(a1->isActive);
  a1->MissionComplete();
  // Starting A starts A1. Completing A1 first completes A, which starts A's sibling B, and only
  // then does A1 go on to its own sibling A2. So A2 runs although its parent is already done.
  EXPECT_EQ(starts, (std::vector<std::string>{"A", "A1", "B", "A2"}));
  EXPECT_EQ(a->sceneObject().name(), "A--Done");
  EXPECT_FALSE(a->isActive);
  EXPECT_TRUE(b->isActive);
  EXPECT_TRUE(a2->isActive);
}

TEST_F(MissionTreeTest, JumpsStartOnlySiblingsThatExist) {
  struct Case {
    MissionNode::JumpType jump;
    int from, to;
    std::string started;  // empty: none
  };
  // Indexes count from 0 in a row of three. NEXT from 2 would be 3 and BACK from 0 would be -1, so
  // neither starts anything; JUMP ignores where it stands and takes its target as an index, of
  // which 2 exists and 3 and -1 do not.
  for (const Case& c : {Case{MissionNode::JumpType::NEXT, 0, 0, "N1"}, Case{MissionNode::JumpType::NEXT, 2, 0, ""},
                        Case{MissionNode::JumpType::BACK, 0, 0, ""}, Case{MissionNode::JumpType::BACK, 2, 0, "N1"},
                        Case{MissionNode::JumpType::JUMP, 0, 2, "N2"}, Case{MissionNode::JumpType::JUMP, 0, 3, ""},
                        Case{MissionNode::JumpType::JUMP, 1, -1, ""}}) {
    // Each case gets its own row, so nodes renamed or finished by an earlier case cannot affect
    // it.
    ProbeNode* row = Node("Row");
    std::vector<ProbeNode*> nodes;
    for (int i = 0; i < 3; ++i) nodes.push_back(Node("N" + std::to_string(i), &row->transform()));
    nodes[c.from]->jumpType = c.jump;
    nodes[c.from]->JumpTo = c.to;
    starts.clear();
    nodes[c.from]->MissionComplete();
    // An empty expected name stands for an empty log, not for a node with an empty name.
    EXPECT_EQ(starts, c.started.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.started})
        << static_cast<int>(c.jump) << " from " << c.from << " to " << c.to;
  }
}

TEST_F(MissionTreeTest, AParallelParentStartsEveryChildInOrderAndAGroupCompletesAtOnce) {
  ProbeNode* parent = Node("Parent");
  parent->isParent = true;
  parent->isParallel = true;
  for (const char* name : {"C0", "C1", "C2"}) Node(name, &parent->transform());
  // A child without a node must be passed over, and without an error, as the fixture checks the
  // log at the end.
  world().CreateObject("NoNode", &parent->transform());
  parent->MissionStart();
  EXPECT_EQ(starts, (std::vector<std::string>{"Parent", "C0", "C1", "C2"}));

  NoUseNode* group = Node<NoUseNode>("Group");
  group->MissionStart();
  EXPECT_EQ(group->sceneObject().name(), "Group--Done");
}

TEST_F(MissionTreeTest, CapturedValuesComeBackIntoANewNode) {
  ParkNode* node = Node<ParkNode>("Stop");
  node->jumpType = MissionNode::JumpType::JUMP;
  node->JumpTo = 3;
  node->isParent = true;
  node->isFinalPoint = true;
  node->GetExData();
  // Guards the indexes below: entry 6 holds the node's name, and the field that ParkNode adds
  // comes after those of the base.
  ASSERT_GE(node->dataList.size(), 8u);
  EXPECT_EQ(node->dataList[0].Name, "jumpType");
  // Values are kept as text, an enum by the name of its constant and not by its number.
  EXPECT_EQ(node->dataList[0].value, "JUMP");
  EXPECT_EQ(node->dataList[6].value, "Stop");
  EXPECT_EQ(node->dataList.back().Name, "isFinalPoint");

  ParkNode* copy = Node<ParkNode>("Other");
  // The whole set is taken over, including the name, so the copy turns from "Other" into "Stop".
  copy->SetExData(node->dataList);
  EXPECT_EQ(copy->jumpType, MissionNode::JumpType::JUMP);
  EXPECT_EQ(copy->JumpTo, 3);
  EXPECT_TRUE(copy->isParent);
  EXPECT_TRUE(copy->isFinalPoint);
  EXPECT_EQ(copy->nodeName, "Stop");
}

TEST_F(MissionTreeTest, TheNearestTargetIsMeasuredFlatAndTiesKeepTheFirst) {
  InGameMission* mission = world().CreateObject("Mission")->AddComponent<InGameMission>();
  engine::Transform& self = world().CreateObject("Truck")->transform();
  EXPECT_EQ(mission->GetNearestTarget(self, false), nullptr);
  auto target = [&](const char* name, engine::Vec3 at) -> engine::Transform& {
    engine::Transform& made = world().CreateObject(name)->transform();
    made.SetPosition(at);
    return made;
  };
  engine::Transform& east = target("East", {10, 0, 0});
  engine::Transform& north = target("North", {0, 0, 10});
  engine::Transform& high = target("High", {0, 50, 9});
  mission->AddMainTarget(east);
  mission->AddMainTarget(north);
  // East and North are both 10 away from the truck at the origin, and the one added first is kept.
  EXPECT_EQ(mission->GetNearestTarget(self, false), &east);
  mission->AddMainTarget(high);
  // Added a second time on purpose: after a single removal two targets must remain, so no
  // duplicate may stay behind.
  mission->AddMainTarget(high);
  // Measured flat, High is 9 away and beats the others at 10; with its height of 50 it would be
  // about 51 away and lose.
  EXPECT_EQ(mission->GetNearestTarget(self, false), &high) << "heights are ignored";
  mission->RemoveMainTarget(high);
  EXPECT_EQ(mission->mainTarget.size(), 2u);
  // With true as the second argument the targets added above are not considered, so there is
  // nothing to return.
  EXPECT_EQ(mission->GetNearestTarget(self, true), nullptr);
}

TEST_F(MissionTreeTest, CheckpointsPassedInTurnEachPayAndStartTheNext) {
  CarParkGameRule& rule = Referee();
  InGameMission& mission = *rule.ingameMission;
  ProbeNode* row = Node("Checkpoints");
  std::vector<GuidePointNode*> points;
  for (int i = 0; i < 3; ++i) {
    GuidePointNode* point = Node<GuidePointNode>("Point" + std::to_string(i), &row->transform());
    point->view = world().CreateObject("View", &point->transform());
    point->view->SetActive(false);
    points.push_back(point);
  }
  engine::Collider& cube = Probe("ParkCube");
  // Tagged as the player on purpose, to show that the tag alone does not pass a checkpoint.
  engine::Collider& other = Probe("Wheel", "Player");
  points[1]->OnTriggerEnter(cube);
  EXPECT_EQ(rule.eatNum, 0) << "a point that has not started";
  // Only the first point is started by hand; the others must be started by the one before them.
  points[0]->MissionStart();
  EXPECT_TRUE(points[0]->view->activeSelf());
  EXPECT_EQ(mission.mainTarget.size(), 1u);
  points[0]->OnTriggerEnter(other);
  EXPECT_TRUE(points[0]->isActive) << "only the parking probe counts";
  // Each pass hides the point's view, adds one to eatNum and hands over. After point 0 the count
  // is 1 and point 1 is active and the only target, so the passed target has to be removed when
  // the next is added. After point 2 no target is left.
  for (int i = 0; i < 3; ++i) {
    points[i]->OnTriggerEnter(cube);
    EXPECT_FALSE(points[i]->isActive);
    EXPECT_FALSE(points[i]->view->activeSelf());
    EXPECT_EQ(rule.eatNum, i + 1);
    if (i < 2) {
      EXPECT_TRUE(points[i + 1]->isActive);
      ASSERT_EQ(mission.mainTarget.size(), 1u);
      EXPECT_EQ(mission.mainTarget[0].Get(), &points[i + 1]->transform());
    }
  }
  EXPECT_TRUE(mission.mainTarget.empty());
}

TEST_F(MissionTreeTest, AParkingStopCompletesAtOnceInCareerAndWaitsForTheTippingAtAFinalPoint) {
  CarParkGameRule& rule = Referee();
  auto stop = [&](const char* name, bool final) {
    ParkNode* node = Node<ParkNode>(name);
    engine::SceneObject* spot = world().CreateObject("Spot", &node->transform());
    // The area and its trigger are linked while the spot is inactive, so that enabling it finds
    // them connected.
    spot->SetActive(false);
    auto* area = spot->AddComponent<ParkArea>();
    area->center = spot->AddComponent<ParkTriger>();
    spot->SetActive(true);
    node->parkArea = area;
    node->isFinalPoint = final;
    // This call hides the spot, which was active a moment before; starting the node shows it
    // again.
    node->MissionInit();
    return node;
  };
  rule.isInLevelMode = false;
  // Made a final point on purpose: outside level mode that must not add any waiting.
  ParkNode* career = stop("Career", true);
  EXPECT_FALSE(career->parkArea->sceneObject().activeSelf());
  career->MissionStart();
  EXPECT_TRUE(career->parkArea->sceneObject().activeSelf());
  EXPECT_EQ(rule.ingameMission->mainTarget.size(), 1u);
  // The parked state is written directly, so no vehicle has to be driven onto the spot.
  career->parkArea->center->hitCount = 1;
  career->parkArea->succeed = true;
  Frames(1);
  EXPECT_FALSE(career->isActive) << "no tipping and no vehicle change in Career";
  EXPECT_FALSE(career->parkArea->sceneObject().activeSelf());
  EXPECT_TRUE(rule.ingameMission->mainTarget.empty());

  rule.isInLevelMode = true;
  ParkNode* last = stop("Last", true);
  last->MissionStart();
  last->parkArea->center->hitCount = 1;
  last->parkArea->succeed = true;
  // The same state finished the Career stop in one frame, so still being active after three shows
  // a real wait.
  Frames(3);
  EXPECT_TRUE(last->isActive) << "waits for the bed to be tipped";
  rule.unLoadOver = true;
  Frames(1);
  EXPECT_FALSE(last->isActive);
}

TEST_F(MissionTreeTest, TheLatestCheckpointPassedIsTheResetPose) {
  CarParkGameRule& rule = Referee();
  auto checkpoint = [&](engine::Vec3 at, float yaw) {
    engine::SceneObject* object = world().CreateObject("Checkpoint");
    object->transform().SetPosition(at);
    object->transform().SetEulerAngles({0, yaw, 0});
    return object->AddComponent<RecordPosition>();
  };
  RecordPosition* first = checkpoint({5, 10, 5}, 0);
  RecordPosition* second = checkpoint({50, 0, 5}, 180);
  engine::Collider& truck = Probe("Truck", "Player");
  truck.transform().SetEulerAngles({0, 45, 0});
  engine::Collider& stranger = Probe("Rock");

  first->OnTriggerEnter(truck);
  // The pose is the checkpoint's position raised by 2, so a height of 10 gives 12.
  EXPECT_EQ(rule.resetPosition, engine::Vec3(5, 12, 5));
  EXPECT_NEAR(rule.resetAngle.y, 45, 1e-3f) << "the vehicle's heading, not the checkpoint's";
  second->OnTriggerEnter(truck);
  EXPECT_EQ(rule.resetPosition, engine::Vec3(50, 2, 5));
  // Neither checkpoint may react to an untagged collider, whichever of them holds the current
  // pose.
  second->OnTriggerEnter(stranger);
  first->OnTriggerEnter(stranger);
  EXPECT_EQ(rule.resetPosition, engine::Vec3(50, 2, 5)) << "only the player's vehicle counts";
  first->OnTriggerEnter(truck);
  EXPECT_EQ(rule.resetPosition, engine::Vec3(5, 12, 5)) << "passing an older one again moves the pose back";
}

TEST_F(MissionTreeTest, APickupPaysOnceAndNothingAfterAFailure) {
  CarParkGameRule& rule = Referee();
  engine::Collider& truck = Probe("Truck", "Player");
  engine::Collider& rock = Probe("Rock");
  EatItem* coin = world().CreateObject("Coin")->AddComponent<EatItem>();
  coin->effectItem = world().CreateObject("Sparkle", &coin->transform());
  coin->effectItem->SetActive(false);
  coin->OnTriggerEnter(rock);
  EXPECT_FALSE(coin->hasEat);
  coin->OnTriggerEnter(truck);
  // The pickup is only marked for destruction by the first contact and can still be touched, so a
  // second contact must not pay again.
  coin->OnTriggerEnter(truck);
  EXPECT_EQ(rule.eatNum, 1);
  EXPECT_TRUE(coin->sceneObject().destroying());
  EXPECT_TRUE(coin->effectItem->activeSelf());
  // The effect starts as a child of the coin and would be destroyed with it, so it has to be
  // detached first.
  EXPECT_EQ(coin->effectItem->transform().parent(), nullptr) << "the effect stays where the pickup was";

  // After a failure the pickup neither pays nor disappears.
  rule.isFail = true;
  EatItem* late = world().CreateObject("Late")->AddComponent<EatItem>();
  late->OnTriggerEnter(truck);
  EXPECT_EQ(rule.eatNum, 1);
  EXPECT_FALSE(late->sceneObject().destroying());
}

TEST_F(MissionTreeTest, ATipFreezesTimeAndTakesATapOnlyAfterASecond) {
  TipNode* node = Node<TipNode>("Tip");
  node->tip = world().CreateObject("Picture", &node->transform());
  node->MissionInit();
  EXPECT_FALSE(node->tip->activeSelf());
  node->delayTime = 0.5f;
  node->MissionStart();
  // Twenty frames are about 0.33 s, short of the 0.5 s delay; the next twenty bring it to about
  // 0.67 s.
  Frames(20);
  EXPECT_FALSE(node->tip->activeSelf()) << "shown after its delay";
  Frames(20);
  ASSERT_TRUE(node->tip->activeSelf());
  // While shown, the picture stands at the root of the scene; closing it puts it back under its
  // node.
  EXPECT_EQ(node->tip->transform().parent(), nullptr);
  EXPECT_EQ(TimeManager::scale(), 0);
  // Press and release each get a frame of their own, so that they are seen as two separate events.
  auto tap = [&] {
    engine::Pointer::Of(world()).Feed({engine::FingerEvent::Kind::Down, 0, {100, 100}});
    Frames(1);
    engine::Pointer::Of(world()).Feed({engine::FingerEvent::Kind::Up, 0, {100, 100}});
    Frames(1);
  };
  // The picture has been up for only about ten frames here, roughly 0.17 s.
  tap();
  EXPECT_TRUE(node->tip->activeSelf()) << "too soon";
  Frames(60);
  // Time is frozen at scale 0 all along, so the one second before a tap counts must not be
  // measured in scaled time.
  EXPECT_TRUE(node->readOver);
  tap();
  EXPECT_FALSE(node->tip->activeSelf());
  EXPECT_EQ(node->tip->transform().parent(), &node->transform());
  EXPECT_EQ(TimeManager::scale(), 1);
  EXPECT_EQ(node->sceneObject().name(), "Tip--Done");
}

TEST_F(MissionTreeTest, ATriggerTipWithAnEmptyTriggerNeverShows) {
  engine::SceneObject* area = world().CreateObject("Area");
  auto* trigger = area->AddComponent<ParkTriger>();
  TriggerTipNode* node = Node<TriggerTipNode>("TriggerTip");
  node->tip = world().CreateObject("Picture", &node->transform());
  node->areaTrigger = trigger;
  node->MissionInit();
  node->MissionStart();
  Frames(2);
  trigger->hitCount = 1;  // too late: the trigger is looked at on the first frame only
  // Three seconds leave ample time for a late showing, and the scale below confirms that time was
  // not frozen either.
  Frames(180);
  EXPECT_FALSE(node->tip->activeSelf());
  EXPECT_NE(TimeManager::scale(), 0);
}

TEST_F(MissionTreeTest, TheArrowPointsAtItsTargetAndLeansByWhereItLies) {
  engine::Transform& truck = world().CreateObject("Truck")->transform();
  MissionArrow* arrow = world().CreateObject("Arrow")->AddComponent<MissionArrow>();
  // With only this set the arrow stays at scale zero; it also needs a lookTarget to point at.
  arrow->target = &truck;
  Frames(1);
  EXPECT_EQ(arrow->transform().localScale(), engine::Vec3(0, 0, 0)) << "no target";
  engine::Transform& goal = world().CreateObject("Goal")->transform();
  arrow->lookTarget = &goal;
  struct Case {
    engine::Vec3 at;
    bool visible;
    float yaw, pitch, roll;
  };
  // Distance decides visibility: 30 is shown, while 10 is too near and 6000 too far. Direction
  // decides the lean: a goal ahead or behind gives a pitch of 15, one to the side a roll of 20.
  // The hidden cases must still get the right angles.
  for (const Case& c :
       {Case{{0, 5, 30}, true, 0, 15, 0}, Case{{30, 0, 0}, true, 90, 0, 20}, Case{{0, 0, -30}, true, 180, 15, 0},
        Case{{0, 0, 10}, false, 0, 15, 0}, Case{{6000, 0, 0}, false, 90, 0, 20}}) {
    goal.SetPosition(c.at);
    Frames(1);
    EXPECT_EQ(arrow->transform().localScale().x, c.visible ? 1 : 0) << c.at.x << "," << c.at.z;
    EXPECT_NEAR(arrow->angleOffset.x, c.pitch, 1e-3f) << c.at.x << "," << c.at.z;
    EXPECT_NEAR(arrow->angleOffset.z, c.roll, 1e-3f) << c.at.x << "," << c.at.z;
    Frames(1);
    // Folds the difference into -180 to 180, so that headings on either side of north compare as
    // close. A heading of 359.9 against 0 gives 899.9, which leaves 179.9 after the remainder and
    // so -0.1.
    EXPECT_NEAR(std::fmod(arrow->transform().eulerAngles().y + 360 - c.yaw + 180, 360) - 180, 0, 0.5f);
  }
  arrow->show = false;
  // At a distance of 30 the arrow was visible before, so only the switch can be hiding it now.
  goal.SetPosition({0, 0, 30});
  Frames(1);
  EXPECT_EQ(arrow->transform().localScale().x, 0);
}

}  // namespace
}  // namespace game
