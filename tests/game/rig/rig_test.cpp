/*
 * Moves jointed machine parts in a bare world and checks where they stop, when they report back
 * and how cylinders and rods stay aimed between their pins. An action starts with BeginAction,
 * advances with the world's frames and reports through a callback at its limit; sequences and
 * sub-joints are built on those reports. Frames last 0.02 s unless a test says otherwise, so most
 * expected frame counts follow from range, speed and that step. Aiming parts have no end to report
 * and are checked by comparing directions after a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/test_world.h"
#include "game/rig/hydraulic_item.h"
#include "game/rig/joint_item.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

class RigTest : public ::testing::Test {
 protected:
  engine::World& world() { return test.world(); }
  void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) world().Frame(seconds);
  }
  /// A rotary joint about x between `limits`, turning at `speed` degrees a second.
  RotationItem& Joint(const char* name, Vec2 limits, float speed, engine::Transform* parent = nullptr) {
    // The world owns the joint, and the reference holds until the object is destroyed. The current
    // value is not set here, so a test that needs a certain start sets it before the action.
    SceneObject* object = world().CreateObject(name, parent);
    auto* joint = object->AddComponent<RotationItem>();
    joint->xAxis = true;
    joint->actionLimit = limits;
    joint->actionSpeed = speed;
    return *joint;
  }
  /// A callback that counts its calls and notes who reported.
  JointItem::CallBack Counter(int& calls, std::vector<SceneObject*>* reporters = nullptr) {
    // The counter is held by reference and the list by pointer, so both must outlive the action
    // that reports to them.
    return [&calls, reporters](SceneObject* object) {
      ++calls;
      if (reporters) reporters->push_back(object);
    };
  }

  // Declared before the world, so it is built first and destroyed last, and the world never runs
  // without it.
  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(RigTest, RotaryJointTurnsToItsLimitAndCallsBackWithItself) {
  struct Case {
    const char* what;
    int direction;
    float targetTime;
    float start;
    int framesToEnd;  // 0.02 s frames until the end is reported
    float end;
  };
  // The frame counts come from the step per frame. Speed 45 gives 0.9 degrees, and 44.5 degrees
  // take 49.4 steps, so 50. Direction 20 gives 18 degrees, so 3 steps. A target time of 0.5 s over
  // the range of 90 gives 180 degrees a second, or 3.6 a frame, and the 89 degrees from -44 take
  // 25.
  const Case cases[] = {
      {"speed 45 up from 0.5 to 45", 1, 0, 0.5f, 50, 45},
      {"direction 20 is twenty times faster", 20, 0, 0.5f, 3, 45},
      {"a target time of 0.5 s sets the speed", 1, 0.5f, -44, 25, 45},
      {"a negative direction goes to the lower limit", -1, 0, -0.5f, 50, -45},
      {"at the limit it moves toward, it ends on the next step", 1, 0, 45, 1, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RotationItem& joint = Joint("Arm", {-45, 45}, 45);
    joint.actionCurrentValue.x = c.start;
    joint.actionTargetTime = c.targetTime;
    int calls = 0;
    std::vector<SceneObject*> reporters;
    joint.BeginAction(c.direction, Counter(calls, &reporters));
    // Stopping one frame short and then stepping once more pins the report to an exact frame,
    // neither early nor late.
    Frames(c.framesToEnd - 1);
    EXPECT_EQ(calls, 0);
    Frames(1);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(reporters[0], &joint.sceneObject());
    EXPECT_EQ(joint.actionDirection, 0);
    EXPECT_FLOAT_EQ(joint.actionCurrentValue.x, c.end);
    // Euler angles are read back between 0 and 360, so -45 appears as 315.
    EXPECT_NEAR(joint.transform().localEulerAngles().x, c.end < 0 ? 360 + c.end : c.end, 1e-3f);
    // The callback refers to locals of this pass, so the joint is removed before they go out of
    // scope.
    world().DestroyImmediate(&joint.sceneObject());
  }
}

TEST_F(RigTest, TargetTimeZeroKeepsTheSpeedAndANegativeTimeReverses) {
  RotationItem& joint = Joint("Arm", {0, 90}, 30);
  joint.BeginAction(1, nullptr);
  EXPECT_FLOAT_EQ(joint.actionSpeed, 30);
  // The speed becomes range over time, 90 / -1 = -90 degrees a second. Direction 1 then moves
  // down: one frame takes 1.8 degrees off 45 and leaves 43.2.
  joint.actionTargetTime = -1;
  joint.actionCurrentValue.x = 45;
  joint.BeginAction(1, nullptr);
  Frames(1);
  EXPECT_FLOAT_EQ(joint.actionCurrentValue.x, 45 - 90 * 0.02f);
}

TEST_F(RigTest, ParentCallsBackOnceItselfAndBothSubJointsHaveReportedAndAgainOnLaterReports) {
  RotationItem& parent = Joint("Bed", {-50, 0}, 100);
  RotationItem& gate = Joint("Tailgate", {0, 70}, 35, &parent.transform());
  RotationItem& flap = Joint("Flap", {0, 10}, 100, &parent.transform());
  gate.actionCurrentValue.x = 0;
  // The entries give the joint, its direction factor, its time and its limits. The flap needs 0.1
  // s (5 frames) and the tailgate 2 s (100 frames), while the parent covers 50 degrees at 100 a
  // second in 25. After 30 frames only the tailgate is still moving; after 110 all three have
  // reported.
  parent.subJointItem = {{&gate, -1, 2, {0, 70}}, {&flap, -1, 0.1f, {0, 10}}};
  int calls = 0;
  std::vector<SceneObject*> reporters;
  parent.BeginAction(-1, Counter(calls, &reporters));
  // Tipping (direction -1) runs the sub-joints at -1 times their own -1: they open.
  Frames(30);
  EXPECT_EQ(parent.actionCurrentValue.x, -50);
  EXPECT_EQ(flap.actionCurrentValue.x, 10);
  EXPECT_EQ(calls, 0) << "the tailgate is still opening";
  Frames(80);
  EXPECT_EQ(gate.actionCurrentValue.x, 70);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(reporters[0], &parent.sceneObject());
  // The list of reports is kept: any later report calls back again.
  parent.FinishItem(&flap.sceneObject());
  EXPECT_EQ(calls, 2);
}

TEST_F(RigTest, ACallbackMayStartTheNextActionOnItsOwnJoint) {
  RotationItem& joint = Joint("Bucket", {0, 10}, 100);
  int bounces = 0;
  // Declared apart from its assignment because the lambda captures the variable by reference in
  // order to pass itself on.
  JointItem::CallBack back;
  back = [&](SceneObject*) {
    // Replaces the callback that is running now.
    if (++bounces < 4) joint.BeginAction(bounces % 2 == 1 ? -1 : 1, back);
  };
  joint.BeginAction(1, back);
  Frames(40);
  EXPECT_EQ(bounces, 4);
  EXPECT_EQ(joint.actionCurrentValue.x, 0);
}

TEST_F(RigTest, PercentOfTheLimits) {
  RotationItem& joint = Joint("Arm", {-55, 0}, 10);
  struct Case {
    Vec2 limits;
    float value;
    int percent;
  };
  // Values outside the limits count as 0 or 100, and fractions are cut off, so 49.9 gives 49.
  // Equal limits leave no range to divide by and give 0, whatever the value.
  const Case cases[] = {{{-55, 0}, -60, 0},    {{-55, 0}, 0, 100}, {{-55, 0}, 5, 100},
                        {{0, 100}, 49.9f, 49}, {{10, 10}, 10, 0},  {{10, 10}, 50, 0}};
  for (const Case& c : cases) {
    joint.actionLimit = c.limits;
    joint.actionCurrentValue.x = c.value;
    EXPECT_EQ(joint.GetCurrentValuePercent(), c.percent) << c.limits.x << ".." << c.limits.y << " at " << c.value;
  }
  // The loop leaves the limits at {10, 10}, so the range is put back before percentages are turned
  // into values.
  joint.actionLimit = {-55, 0};
  joint.SetPercentValue(150);
  EXPECT_EQ(joint.GetCurrentValue(), 0);
  joint.SetPercentValue(-5);
  EXPECT_EQ(joint.GetCurrentValue(), -55);
  EXPECT_NEAR(joint.transform().localEulerAngles().x, 305, 1e-3f);
}

TEST_F(RigTest, SequenceRunsMainStepsInTurnWithTheSynchronisedOnesOfTheSameIndex) {
  SceneObject* rig = world().CreateObject("Rig");
  auto* sequence = rig->AddComponent<JointItemSequenceAction>();
  std::vector<RotationItem*> main, side;
  // The joints get speed 0 because the time in their sequence entry sets the speed: 10 degrees in
  // 0.1 s are 2 degrees a frame.
  for (int i = 0; i < 3; ++i) main.push_back(&Joint("Main", {0, 10}, 0));
  for (int i = 0; i < 5; ++i) side.push_back(&Joint("Side", {0, 10}, 0));
  for (RotationItem* joint : main) sequence->sequenceAction.push_back({joint, 1, 0.1f, {0, 10}});
  for (RotationItem* joint : side) sequence->sequenceActionSynchronization.push_back({joint, 1, 1, {0, 10}});
  int done = 0;
  sequence->BeginSequenceAction([&] { ++done; });
  EXPECT_TRUE(sequence->inSequenceActionState);
  EXPECT_NE(side[0]->actionDirection, 0);
  EXPECT_EQ(side[1]->actionDirection, 0);
  int ignored = 0;
  // A second start during a run is refused and its callback dropped, not queued; the count is
  // still 0 long after the first run has ended.
  sequence->BeginSequenceAction([&] { ++ignored; });
  // Three main steps of 5 frames fit into 20. The side joints need a full second, so `done` shows
  // that the sequence does not wait for them: side[2] is still on its way.
  Frames(20);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(sequence->inSequenceActionState);
  EXPECT_EQ(sequence->currentActionList.size(), 3u);
  for (RotationItem* joint : main) EXPECT_EQ(joint->actionCurrentValue.x, 10);
  EXPECT_NE(side[2]->actionCurrentValue.x, 0);
  EXPECT_EQ(side[3]->actionCurrentValue.x, 0) << "entries past the main list never start";
  EXPECT_EQ(side[4]->actionDirection, 0);
  Frames(60);
  EXPECT_EQ(ignored, 0);
}

TEST_F(RigTest, AnEmptySequenceLogsItsErrorAndStaysIdle) {
  auto* sequence = world().CreateObject("Rig")->AddComponent<JointItemSequenceAction>();
  int done = 0;
  sequence->BeginSequenceAction([&] { ++done; });
  EXPECT_FALSE(sequence->inSequenceActionState);
  EXPECT_EQ(log.Count("closeCapClamp List Error!", engine::LogLevel::Error), 1);
  // A finish report without a list logs the same error instead of reading an entry, and it calls
  // no callback.
  sequence->SequenceActionFinish(&sequence->sceneObject());
  EXPECT_EQ(log.Count("closeCapClamp List Error!", engine::LogLevel::Error), 2);
  EXPECT_EQ(done, 0);
}

// A loader arm with a cylinder from the frame to the arm: body pin on the frame, rod pin on the arm.
struct Cylinder {
  // The pointers own nothing: the world keeps the objects, so they hold only as long as the world
  // does.
  RotationItem* arm;
  HydraulicItem* cylinder;
  engine::Transform* body;
  engine::Transform* rod;
};

Cylinder MakeCylinder(engine::World& world, HydraulicType type) {
  SceneObject* machine = world.CreateObject("Machine");
  // The machine is turned so that its axes differ from the world's. Mixing up local and world
  // directions would then show in the aim checks.
  machine->transform().SetEulerAngles({0, 30, 0});
  SceneObject* arm = world.CreateObject("Arm", &machine->transform());
  arm->transform().SetLocalPosition({0, 2, 1});
  auto* joint = arm->AddComponent<RotationItem>();
  joint->xAxis = true;
  joint->actionLimit = {-55, 0};
  joint->actionSpeed = 55;
  joint->actionCurrentValue.x = 0;
  // The rod pin hangs on the arm and swings with it, while the body pin hangs on the machine and
  // stays; the line between them therefore turns as the arm moves.
  SceneObject* rod = world.CreateObject("ArmCylinderTarget", &arm->transform());
  rod->transform().SetLocalPosition({0, -0.8f, 1});
  SceneObject* body = world.CreateObject("ArmCylinderRoot", &machine->transform());
  body->transform().SetLocalPosition({0, 1, 0.4f});
  auto* cylinder = body->AddComponent<HydraulicItem>();
  cylinder->hydraulicType = type;
  cylinder->zAxis = true;
  cylinder->actionDirection = 1;
  cylinder->itemSupportTarget = &rod->transform();
  cylinder->itemSupportRotationTarget = {joint};
  cylinder->itemSupportRotationTargetCurrentValue = {1};  // differs, so the first look aims it
  // The link goes both ways: the cylinder watches the joint's value, and the joint lists the
  // cylinder as connected.
  joint->connectedItems = {cylinder};
  return {joint, cylinder, &body->transform(), &rod->transform()};
}

TEST_F(RigTest, PlaneCylinderStaysAimedAtItsRodAtEveryAngle) {
  Cylinder rig = MakeCylinder(world(), HydraulicType::Plane);
  rig.arm->BeginAction(-1, nullptr);
  // 55 degrees at 55 a second take 50 frames; the other ten check that the aim also holds at rest.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    Vec3 along = glm::normalize(rig.rod->position() - rig.body->position());
    // A dot product above 0.99999 allows an error of about a quarter of a degree.
    ASSERT_GT(glm::dot(rig.body->forward(), along), 0.99999f) << "frame " << i;
    ASSERT_GT(glm::dot(rig.rod->forward(), along), 0.99999f);
    // Round its own axis it turns with the machine, not with the world.
    ASSERT_NEAR(glm::dot(rig.body->right(), glm::normalize(rig.body->parent()->right())), 1, 1e-4f);
  }
  EXPECT_EQ(rig.arm->actionCurrentValue.x, -55);
}

TEST_F(RigTest, CylinderInAimModeHasNoActionOfItsOwn) {
  Cylinder rig = MakeCylinder(world(), HydraulicType::Plane);
  Frames(1);
  engine::Vec3 before = rig.body->localPosition();
  // With these limits, 100 percent would slide the cylinder to 1 if the setters worked in aim
  // mode, so an unchanged position means something.
  rig.cylinder->actionLimit = {0, 1};
  rig.cylinder->SetPercentValue(100);
  rig.cylinder->SetCurrentValue(0.5f);
  EXPECT_EQ(rig.body->localPosition(), before);
  int calls = 0;
  rig.cylinder->BeginAction(1, Counter(calls));
  EXPECT_EQ(rig.cylinder->actionDirection, 1);
  Frames(100);
  EXPECT_EQ(calls, 0);
  // Without the joint moving, a large error is left alone.
  rig.body->SetLocalEulerAngles({40, 0, 0});
  // A new aim is triggered by a change in the joint's value. The arm stands still, so the 40
  // degrees remain.
  Frames(5);
  EXPECT_NEAR(rig.body->localEulerAngles().x, 40, 1e-3f);
}

TEST_F(RigTest, ThreeDimensionalAimTakesASmallFractionOfTheErrorEachPass) {
  Cylinder rig = MakeCylinder(world(), HydraulicType::Word3D);
  Frames(1, 0.02);
  struct Case {
    float error;
    float step;
  };
  for (Case c : {Case{4, 0.04f}, Case{30, 0.24f}, Case{-30, -0.24f}}) {
    rig.cylinder->angleOffset = c.error;
    // GetAngleOffset writes the reduced step back into angleOffset, so a second call would shrink
    // it again; the error is therefore set anew before each call. The share is not constant: 4
    // gives a hundredth, 0.04, but 30 gives only 0.24.
    EXPECT_NEAR(rig.cylinder->GetAngleOffset(), c.step, 1e-5f) << c.error;
    EXPECT_NEAR(rig.cylinder->angleOffset, c.step, 1e-5f);
  }
  // Coincident pins: no direction, no angle.
  rig.rod->SetPosition(rig.body->position());
  rig.cylinder->TowardWord3D();
  EXPECT_EQ(rig.cylinder->targetNormal, Vec3(0, 0, 0));
  EXPECT_EQ(rig.cylinder->angleOffset, 0);
}

TEST_F(RigTest, ThreeDimensionalAimSettlesOnThePinLineWhileTheArmMoves) {
  Cylinder rig = MakeCylinder(world(), HydraulicType::Word3D);
  rig.arm->SetCurrentValue(-30);
  Frames(1);
  auto alignment = [&] {
    // The absolute value accepts a cylinder that points along the pin line in either direction.
    return std::abs(glm::dot(rig.body->forward(), glm::normalize(rig.body->position() - rig.rod->position())));
  };
  float before = alignment();
  for (int i = 0; i < 600; ++i) {
    // The value flips between -30 and -29.999 so that it differs in each frame. Without a change
    // the cylinder would stop correcting, and one pass closes only a small part of the error.
    rig.arm->SetCurrentValue(-30 + static_cast<float>(i % 2) * 0.001f);  // a joint that moves, a little
    rig.arm->FreshItem();
    Frames(1);
  }
  EXPECT_LT(before, 0.99f);
  EXPECT_GT(alignment(), 0.999f);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(rig.rod->rotation(), rig.body->rotation())), 1, 1e-5f);
}

TEST_F(RigTest, LinearCylinderSlidesToItsLimit) {
  SceneObject* object = world().CreateObject("Ram");
  auto* ram = object->AddComponent<HydraulicItem>();
  object->transform().SetLocalPosition({0, 0.5f, 0});
  ram->yAxis = true;
  ram->actionLimit = {0.5f, 1.5f};
  ram->actionTargetTime = 0.5f;
  // Init comes after the position is set, and the counts rely on a start at 0.5: a range of 1 in
  // 0.5 s is 0.04 a frame, so 25 frames. The checks at 24 and 26 leave one frame of play on each
  // side.
  ram->Init();
  int calls = 0;
  ram->BeginAction(1, Counter(calls));
  Frames(24);
  EXPECT_EQ(calls, 0);
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 1.5f);
}

TEST_F(RigTest, PercentControlStepsTheJointToItsTarget) {
  RotationItem& joint = Joint("Arm", {-55, 0}, 0);
  auto* control = joint.sceneObject().AddComponent<JointItemTargetPercentControl>();
  EXPECT_EQ(control->rotationItem.Get(), &joint);
  control->SetSpeedByTime(1);
  EXPECT_FLOAT_EQ(joint.actionSpeed, 55);
  // 55 degrees in 5 s give 11 degrees a second. From 0, which is 100 percent, to 50 percent is
  // 27.5 degrees, about 125 frames, so the 153 below are enough.
  control->SetSpeedByTime(5);
  control->SetTargetValue(50);
  Frames(3);
  EXPECT_TRUE(control->isInAction);
  Frames(150);
  EXPECT_FALSE(control->isInAction);
  EXPECT_EQ(control->currentPercentValue, 50);
  // With the second argument true the joint jumps to the target at once; no frame runs before the
  // check.
  control->SetTargetValue(100, true);
  EXPECT_EQ(joint.GetCurrentValue(), 0);
  // A time of 0 leaves the speed as it was, at 11, instead of dividing by zero.
  control->SetSpeedByTime(0);
  EXPECT_FLOAT_EQ(joint.actionSpeed, 11);
}

TEST_F(RigTest, LookTargetSitsOnItsPinAndStretchesToTheOtherPin) {
  SceneObject* bed = world().CreateObject("Bed");
  SceneObject* pin = world().CreateObject("Pin", &bed->transform());
  pin->transform().SetLocalPosition({0, 0.5f, 3});
  SceneObject* other = world().CreateObject("RamPin");
  other->transform().SetPosition({0, 0.5f, 1});
  auto* rod = world().CreateObject("LiftRod")->AddComponent<LookTarget>();
  rod->target = &other->transform();
  rod->positionTarget = &pin->transform();
  rod->scaleZ = true;
  // The pins stand 2 apart at first, at z 3 and z 1, so a unit length of 2 gives a scale of
  // exactly 1.
  rod->unitLength = 2;
  Frames(1);
  EXPECT_NEAR(glm::length(rod->transform().position() - Vec3(0, 0.5f, 3)), 0, 1e-5f);
  EXPECT_NEAR(rod->transform().localScale().z, 1, 1e-5f);
  // Tilting the bed moves its pin but not the rod, which is no child of the bed and has to take up
  // position, direction and length again in the next frame.
  bed->transform().SetEulerAngles({-40, 0, 0});
  Frames(1);
  engine::Transform& self = rod->transform();
  EXPECT_NEAR(glm::length(self.position() - pin->transform().position()), 0, 1e-5f);
  Vec3 along = other->transform().position() - self.position();
  EXPECT_GT(glm::dot(self.forward(), glm::normalize(along)), 0.99999f);
  EXPECT_NEAR(self.localScale().z, glm::length(along) / 2, 1e-5f);
}

TEST_F(RigTest, AxisForwardWithBothInverseLeavesEqualRotationsTurnedAboutUp) {
  SceneObject* item = world().CreateObject("Rod");
  SceneObject* target = world().CreateObject("RodTarget", &item->transform());
  target->transform().SetPosition({3, 1, 2});
  // The target has to exist before this line, because adding the component already looks for it.
  auto* aim = item->AddComponent<AxisForward>();
  EXPECT_EQ(aim->targetTransform.Get(), &target->transform()) << "found by name";
  aim->itemRotaitonOption = AxisForward::TargetRotaitonOption::InverseRotation;
  aim->targetRotaitonOption = AxisForward::TargetRotaitonOption::InverseRotation;
  // Once detached, the target no longer turns along with the item, so its own rotation is tested.
  target->transform().SetParent(nullptr);
  Vec3 look = glm::normalize(Vec3(3, 1, 2));
  aim->LookForwardWithAxis();
  EXPECT_NEAR(glm::dot(item->transform().forward(), -look), 1, 1e-4f);
  EXPECT_NEAR(glm::dot(target->transform().forward(), -look), 1, 1e-4f);
  EXPECT_NEAR(glm::abs(glm::dot(item->transform().rotation(), target->transform().rotation())), 1, 1e-5f);
}

}  // namespace
}  // namespace game
