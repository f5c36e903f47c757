/*
 * Tests the two-bone solver by applying the turns it returns to a limb and looking at where the
 * joints land. The cases cover goals within reach, a goal too far away, the choice of bending side
 * and a limb with a bone of no length. Distances are compared with small tolerances because the
 * results come from float rotations.
 */
#include "engine/anim/two_bone_ik.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Limb {
  Vec3 root, mid, end;
};

// Applies the turns the way a rig does: the upper bone about the root, then the lower about the moved middle.
Limb Bend(const Limb& limb, const TwoBoneTurns& turns) {
  Limb out;
  out.root = limb.root;
  out.mid = limb.root + turns.rootTurn * (limb.mid - limb.root);
  // The lower bone is carried along by the root's turn first and then gets its own, so midTurn is
  // a turn on top of rootTurn. Swapping the two would give a different end.
  out.end = out.mid + turns.midTurn * (turns.rootTurn * (limb.end - limb.mid));
  return out;
}

void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(TwoBoneIKTest, TheEndReachesGoalsWithinReachAndTheBonesKeepTheirLengths) {
  // An arm hanging straight down from the shoulder, slightly bent forward at the elbow.
  const Limb arm{{0, 1.5f, 0}, {0, 1.22f, -0.02f}, {0, 0.96f, 0.02f}};
  const float upper = glm::length(arm.mid - arm.root);
  const float lower = glm::length(arm.end - arm.mid);
  // The bones are about 0.281 and 0.263 long, a reach of 0.544. These goals lie between 0.21 and
  // 0.47 from the shoulder, so each can be met exactly.
  const Vec3 goals[] = {{0.3f, 1.2f, 0.2f}, {0, 1.5f, 0.4f}, {-0.2f, 1.1f, -0.1f}, {0.05f, 1.3f, 0.05f}};
  for (Vec3 goal : goals) {
    SCOPED_TRACE(testing::Message() << goal.x << " " << goal.y << " " << goal.z);
    Limb bent = Bend(arm, SolveTwoBone(arm.root, arm.mid, arm.end, goal, arm.mid));
    ExpectNear(bent.end, goal, 2e-3f);
    EXPECT_NEAR(glm::length(bent.mid - bent.root), upper, 1e-4f);
    EXPECT_NEAR(glm::length(bent.end - bent.mid), lower, 1e-4f);
  }
}

TEST(TwoBoneIKTest, AGoalOutOfReachStraightensTheLimbTowardsIt) {
  const Limb leg{{0, 1, 0}, {0, 0.5f, 0.05f}, {0, 0, 0}};
  const float length = glm::length(leg.mid - leg.root) + glm::length(leg.end - leg.mid);
  Vec3 goal{3, 1, 0};
  Limb bent = Bend(leg, SolveTwoBone(leg.root, leg.mid, leg.end, goal, leg.mid));
  // The goal is 3 away, level with the root, and the limb is about 1.005 long, so the end should
  // lie near (1.005, 1, 0).
  ExpectNear(bent.end, leg.root + glm::normalize(goal - leg.root) * length, 2e-3f);
}

TEST(TwoBoneIKTest, TheHintChoosesWhichWayTheMiddleJointBends) {
  const Limb leg{{0, 1, 0}, {0, 0.5f, 0.01f}, {0, 0, 0}};
  const Vec3 goal{0, 0.3f, 0};
  for (float side : {1.0f, -1.0f}) {
    Limb bent = Bend(leg, SolveTwoBone(leg.root, leg.mid, leg.end, goal, {0, 0.5f, side}));
    // With bones of about 0.5 and the goal 0.7 below the root, the middle joint must stand out by
    // about 0.36, so 0.2 tells the sides apart clearly.
    EXPECT_GT(bent.mid.z * side, 0.2f) << "hint on side " << side;
    ExpectNear(bent.end, goal, 2e-3f);
  }
}

TEST(TwoBoneIKTest, ADegenerateLimbStaysAsItIs) {
  // Root and middle coincide, so the upper bone has no direction to turn from. A w of 1 in a unit
  // quaternion means no rotation.
  TwoBoneTurns turns = SolveTwoBone({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  EXPECT_FLOAT_EQ(turns.rootTurn.w, 1);
  EXPECT_FLOAT_EQ(turns.midTurn.w, 1);
}

}  // namespace
}  // namespace engine
