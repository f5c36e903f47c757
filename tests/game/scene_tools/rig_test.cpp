// The character rig components, the template preload and the scenery group.
#include "game/scene_tools/rig.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/input/input_axes.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animator.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/test_world.h"
#include "game/roads/item_skin.h"
#include "game/scene_tools/preload.h"
#include "game/scene_tools/scenery.h"

namespace game {
namespace {

using engine::IKGoal;
using engine::IKHint;
using engine::Vec3;

// Each test gets a fresh world, and time passes in it only through Frames, so a test decides
// exactly how many steps its components see. The log capture is declared before the world, so it
// is built first and destroyed last and is there for the world's whole life.
class CharacterRigTest : public ::testing::Test {
 protected:
  engine::World& world() { return test.world(); }
  // The default step is a sixtieth of a second, so the frame counts below read as time: 30 frames
  // are half a second.
  void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) world().Frame(seconds);
  }

  engine::LogCapture log;
  testing_support::TestWorld test;
};

// CheckConnectedBody keeps the width of the twist range and moves its middle to the opposite of
// the body's yaw. The limits -20 and 40 span 60 degrees, so a yaw of 0 gives -30 to 30, a yaw of
// 30 gives -60 to 0 and a yaw of -30 gives 0 to 60.
TEST_F(CharacterRigTest, TheTwistRangeTurnsToFaceTheBodyItHangsFromAndStaysWhenLetGo) {
  struct Case {
    float yaw;  // of the connected body, towards the joint's local +x
    float low, high;
  };
  for (Case c : {Case{0, -30, 30}, Case{30, -60, 0}, Case{-30, 0, 60}}) {
    SCOPED_TRACE(c.yaw);
    engine::SceneObject* hook = world().CreateObject("Hook");
    hook->transform().SetEulerAngles({0, c.yaw, 0});
    auto* body = hook->AddComponent<engine::RigidBody>();
    body->isKinematic = true;
    engine::SceneObject* lamp = world().CreateObject("Lamp");
    lamp->AddComponent<engine::RigidBody>()->isKinematic = true;
    auto* joint = lamp->AddComponent<engine::CharacterJoint>();
    // The starting range is deliberately off centre, its middle being at 10, so that even the case
    // without yaw has to change both limits.
    joint->lowTwistLimit.limit = -20;
    joint->highTwistLimit.limit = 40;
    auto* adjust = lamp->AddComponent<TwistLimitAdjust>();
    adjust->targetJoint = joint;
    joint->connectedBody = body;
    // No frame runs in this test, so the check is called by hand after each change of the
    // connected body.
    adjust->CheckConnectedBody();
    EXPECT_NEAR(joint->lowTwistLimit.limit, c.low, 1e-3f);
    EXPECT_NEAR(joint->highTwistLimit.limit, c.high, 1e-3f);
    // Letting go must neither restore -20 and 40 nor shift the range a second time; the limits
    // found while connected remain.
    joint->connectedBody = nullptr;
    adjust->CheckConnectedBody();
    EXPECT_NEAR(joint->lowTwistLimit.limit, c.low, 1e-3f);
    EXPECT_NEAR(joint->highTwistLimit.limit, c.high, 1e-3f);
    // Both objects go before the next case, so each yaw is measured with a new joint that has its
    // starting limits again.
    world().DestroyImmediate(hook);
    world().DestroyImmediate(lamp);
  }
}

// A goal or hint may be listed more than once, and a setter that names it has to reach every match
// rather than stop at the first. LeftHand stands at 0 and 2 with another goal between them, which
// shows both that the search goes on and that it skips what does not match.
TEST_F(CharacterRigTest, WeightsAndTargetsChangeOnlyTheEntriesOfTheirGoalOrHint) {
  auto* control = world().CreateObject("Figure")->AddComponent<AnimatorIKControl>();
  control->iKConfigures = {
      {.targetIk = IKGoal::LeftHand}, {.targetIk = IKGoal::RightFoot}, {.targetIk = IKGoal::LeftHand}};
  control->iKHintConfigures = {{.targetIkHint = IKHint::LeftKnee},
                               {.targetIkHint = IKHint::RightElbow},
                               {.targetIkHint = IKHint::LeftKnee},
                               {.targetIkHint = IKHint::LeftElbow}};
  control->SetTargetIkControlWeight(IKGoal::LeftHand, 0.25f);
  EXPECT_EQ(control->iKConfigures[0].weight, 0.25f);
  // The untouched entry still has the default weight of 1.
  EXPECT_EQ(control->iKConfigures[1].weight, 1);
  EXPECT_EQ(control->iKConfigures[2].weight, 0.25f);
  engine::Transform* target = &world().CreateObject("Target")->transform();
  control->SetTargetIkHintControlTarget(IKHint::LeftKnee, target);
  EXPECT_EQ(control->iKHintConfigures[0].targetTransform.Get(), target);
  EXPECT_EQ(control->iKHintConfigures[1].targetTransform.Get(), nullptr);
  // This setter names no hint, so it changes the whole hint list. The goals are a separate list
  // and keep 0.25, 1 and 0.25, none of which equals 0.5.
  control->SetIkHintControlWeight(0.5f);
  for (const IKHintConfigure& hint : control->iKHintConfigures) EXPECT_EQ(hint.weight, 0.5f);
  for (const IKConfigure& goal : control->iKConfigures) EXPECT_NE(goal.weight, 0.5f);
}

// The position and rotation parts of a goal are switched separately: with rotationIk off the
// rotation weight stays 0 although the entry's own weight is 0.75. An entry that is not active
// passes on no weight even when it has a target.
TEST_F(CharacterRigTest, AGoalWithPositionOnlyLeavesTheTurnToTheAnimation) {
  engine::SceneObject* figure = world().CreateObject("Figure");
  auto* animator = figure->AddComponent<engine::Animator>();
  auto* control = figure->AddComponent<AnimatorIKControl>();
  control->animator = animator;
  engine::SceneObject* target = world().CreateObject("Target");
  target->transform().SetPosition({1, 2, 3});
  control->iKConfigures = {{.ikActive = true,
                            .targetIk = IKGoal::RightHand,
                            .positionIk = true,
                            .rotationIk = false,
                            .targetTransform = &target->transform(),
                            .weight = 0.75f},
                           {.ikActive = false, .targetIk = IKGoal::LeftFoot, .targetTransform = &target->transform()}};
  // Calling the callback directly checks what the control hands to the animator, without a model
  // or a solved pose.
  control->OnAnimatorIK(*animator);
  EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::RightHand), 0.75f);
  EXPECT_EQ(animator->GetIKPosition(IKGoal::RightHand), Vec3(1, 2, 3));
  EXPECT_EQ(animator->GetIKRotationWeight(IKGoal::RightHand), 0);
  EXPECT_EQ(animator->GetIKPositionWeight(IKGoal::LeftFoot), 0);  // inactive
}

// This runs the whole path: the control passes the goal on during the frame, the animator plays
// its clip and bends the arm, and the node position is read back. The hand has to stay within 2 mm
// of its target at every check, not just settle there in the end.
TEST_F(CharacterRigTest, APinnedHandStaysOnItsTargetWhileTheFigureBreathesAndTheOtherLimbsAnimate) {
  const char* model = "models/machines/worker.glb";
  engine::SceneObject* figure = world().CreateObject("Figure");
  figure->transform().SetPositionAndRotation({2, 0, 1}, engine::EulerToQuat({0, 180, 0}));
  auto* animator = figure->AddComponent<engine::Animator>();
  animator->model.path = model;
  animator->mesh = "Body";
  animator->states = {{.name = "Stand", .clip = "Stand"}};
  animator->defaultState = "Stand";
  // The limbs are indexed by goal, with the left hand at 2 and the right hand at 3; the empty
  // entries before them leave the feet without a chain. Each chain runs from the upper joint to
  // the end that is to reach the target.
  animator->limbs = {{}, {}, {"ArmL", "ForeArmL", "HandL"}, {"ArmR", "ForeArmR", "HandR"}};
  engine::SceneObject* target = world().CreateObject("Target");
  auto* control = figure->AddComponent<AnimatorIKControl>();
  control->animator = animator;
  control->iKConfigures = {
      {.ikActive = true, .targetIk = IKGoal::LeftHand, .rotationIk = false, .targetTransform = &target->transform()}};
  // One frame has to run before the right hand is read, so that the comparison starts from an
  // animated pose.
  Frames(1);
  const Vec3 rightHand = animator->NodePosition("HandR");
  // Within reach of the left shoulder, which is on the world's +x side of a figure turned round.
  for (Vec3 place : {Vec3(2.3f, 1.1f, 0.8f), Vec3(2.45f, 1.25f, 0.75f), Vec3(2.2f, 1.05f, 0.9f)}) {
    target->transform().SetPosition(place);
    // Twenty rounds of three frames are one second at each place, long enough for the clip to move
    // the body under the pinned hand.
    for (int i = 0; i < 20; ++i) {
      Frames(3);
      Vec3 hand = animator->NodePosition("HandL");
      ASSERT_NEAR(glm::length(hand - place), 0, 2e-3f) << "frame " << i;
    }
  }
  EXPECT_LT(glm::length(animator->NodePosition("HandR") - rightHand), 0.2f);  // the free hand keeps its place
}

// With rotationIk left at its default the hand takes the target's turn as well as its place, and a
// weight of 0 gives the arm back to the animation.
TEST_F(CharacterRigTest, AGoalWithATurnTurnsTheHandAsItsTargetIsTurned) {
  const char* model = "models/machines/worker.glb";
  engine::SceneObject* figure = world().CreateObject("Figure");
  auto* animator = figure->AddComponent<engine::Animator>();
  animator->model.path = model;
  animator->mesh = "Body";
  animator->limbs = {{}, {}, {}, {"ArmR", "ForeArmR", "HandR"}};
  engine::SceneObject* target = world().CreateObject("Target");
  target->transform().SetPositionAndRotation({0.35f, 1.1f, 0.25f}, engine::EulerToQuat({30, 60, 10}));
  auto* control = figure->AddComponent<AnimatorIKControl>();
  control->animator = animator;
  control->iKConfigures = {{.ikActive = true, .targetIk = IKGoal::RightHand, .targetTransform = &target->transform()}};
  Frames(2);
  EXPECT_LT(glm::length(animator->NodePosition("HandR") - target->transform().position()), 2e-3f);
  engine::Quat hand = animator->NodeRotation("HandR");
  // A quaternion and its negative are the same turn, so the sign of the dot product is dropped. A
  // value above 0.9999 means the two differ by less than about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(hand, target->transform().rotation())), 0.9999f);
  control->SetIkControlWeight(0);
  Frames(1);
  // The hand must leave the target by more than 5 cm, far beyond the 2 mm allowed while it is
  // held, so a solver that still pulled at it would be noticed.
  EXPECT_GT(glm::length(animator->NodePosition("HandR") - target->transform().position()), 0.05f);
}

// The order of the walks matters, since each starts from the yaw and the state the one before it
// left behind.
TEST_F(CharacterRigTest, TheWalkerTurnsTheOtherWayBackwardsAndTriggersOnlyOnAChange) {
  // The axis values stay set until the next call, so the input is held for all the frames of the
  // walk.
  auto walk = [&](float v, float h, int frames) {
    engine::InputAxes::Of(world()).SetValue("Vertical", v);
    engine::InputAxes::Of(world()).SetValue("Horizontal", h);
    Frames(frames);
  };
  engine::SceneObject* walker = world().CreateObject("Walker");
  walker->AddComponent<engine::CharacterController>();
  engine::SceneObject* model = world().CreateObject("Model", &walker->transform());
  auto* animator = model->AddComponent<engine::Animator>();
  animator->states = {{.name = "Stand"}, {.name = "Walk"}};
  auto* player = walker->AddComponent<Player>();
  player->animator = animator;
  player->body = &model->transform();
  walk(0, 0, 10);
  EXPECT_EQ(player->state, Player::PlayerState::stand);
  EXPECT_EQ(animator->lastTrigger(), "");  // no change, no trigger
  walk(1, 1, 30);
  float forwards = walker->transform().eulerAngles().y;
  EXPECT_EQ(player->state, Player::PlayerState::walk);
  EXPECT_EQ(animator->lastTrigger(), "Walk");
  EXPECT_NEAR(forwards, 50, 1);  // 100 degrees a second for half a second
  // A single frame without input is enough to change the state and fire its trigger.
  walk(0, 0, 1);
  EXPECT_EQ(animator->lastTrigger(), "Stand");
  // The same sideways input now turns the walker by -50 degrees, because the walk goes backwards,
  // and that cancels the 50 from before.
  walk(-1, 1, 30);
  EXPECT_NEAR(walker->transform().eulerAngles().y, 0, 1);  // turned back the other way
  // The body turns round to face the way it walks.
  EXPECT_LT(glm::dot(model->transform().forward(), walker->transform().forward()), 0);
}

// The preloads share one static flag: the first to start sets it, and the second then makes no
// copies even though its own delay has passed. Copies are inactive children of the preload that
// made them.
TEST_F(CharacterRigTest, OnlyTheFirstPreloadCopiesAndAMissingEntryCostsNoInterval) {
  auto* first = world().CreateObject("First")->AddComponent<TemplateItemPreload>();
  first->delayTime = 0.5f;
  first->itemLoadInterval = 1;
  first->templateItemList = {{"Skin/Tree"}, {""}, {"Skin/Rock"}};
  auto* second = world().CreateObject("Second")->AddComponent<TemplateItemPreload>();
  second->delayTime = 0.5f;
  second->templateItemList = {{"Skin/Hut"}};
  Frames(1);
  EXPECT_TRUE(TemplateItemPreload::hasPreload);
  Frames(29);  // 0.5 s: the first copy
  // Two spare frames keep the check clear of the exact frame on which the half second ends.
  Frames(2);
  ASSERT_EQ(first->itemInstance().size(), 1u);
  EXPECT_FALSE(first->itemInstance()[0]->activeSelf());
  EXPECT_EQ(first->itemInstance()[0]->transform().parent(), &first->transform());
  // By now 92 frames, about 1.53 s, have run. The second copy is due at 0.5 + 1 = 1.5 s; had the
  // middle entry used up an interval, it would come only at 2.5 s.
  Frames(60);  // one interval: the missing entry is skipped at once, so the third is made
  EXPECT_EQ(first->itemInstance().size(), 2u);
  EXPECT_TRUE(second->itemInstance().empty());
}

// The first delay runs on real time and the interval between copies on scaled time.
TEST_F(CharacterRigTest, AFrozenClockHoldsTheCopiesButNotTheFirstDelay) {
  auto* preload = world().CreateObject("Preload")->AddComponent<TemplateItemPreload>();
  preload->delayTime = 0.5f;
  preload->itemLoadInterval = 0.5f;
  preload->templateItemList = {{"Skin/Tree"}, {"Skin/Rock"}};
  world().time().SetTimeScale(0);
  // These 45 frames are 0.75 s of real time, past the delay of 0.5 s, so the first copy appears
  // with the game clock standing still.
  Frames(45);
  EXPECT_EQ(preload->itemInstance().size(), 1u);
  Frames(120);
  EXPECT_EQ(preload->itemInstance().size(), 1u);
  world().time().SetTimeScale(1);
  // Once the clock runs again, 40 frames give about 0.67 s, which covers the interval of 0.5 s.
  Frames(40);
  EXPECT_EQ(preload->itemInstance().size(), 2u);
}

TEST_F(CharacterRigTest, TheSceneryGroupReplacesItsActivePlaceholdersOnly) {
  engine::SceneObject* groupObject = world().CreateObject("Scenery");
  auto* group = groupObject->AddComponent<SceneryBrushGroup>();
  group->Creart2();  // nothing below it: nothing happens
  EXPECT_EQ(groupObject->transform().childCount(), 0);
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* spot = world().CreateObject("Spot", &groupObject->transform());
    spot->AddComponent<ItemSkin>()->type = "Rock";
    // The last of the four placeholders is switched off and has to survive the replacement.
    if (i == 3) spot->SetActive(false);
  }
  group->Creart0();
  Frames(1);
  int spots = 0;
  // The placeholders are told apart by name, each comparison adding 0 or 1 to the sum.
  for (engine::Transform* child : groupObject->transform().children()) spots += child->sceneObject().name() == "Spot";
  EXPECT_EQ(spots, 1);  // the inactive one
  // CleanUp removes the group object itself, not just what lies below it.
  group->CleanUp();
  EXPECT_EQ(world().Find("Scenery"), nullptr);
}

}  // namespace
}  // namespace game
