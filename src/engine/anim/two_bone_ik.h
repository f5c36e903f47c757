#pragma once
// Inverse kinematics for limbs of two bones (thigh and shin, upper arm and forearm): the four goals a figure has
// (feet and hands) and the four hints that choose which way its knees and elbows bend.

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A limb's end that can be pinned to a place and a turn.
enum class IKGoal : int32_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
/// The middle joint of the same limb: hint i bends the limb of goal i.
enum class IKHint : int32_t { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

inline constexpr int kIKGoalCount = 4;

/// The turns, in the space the joints are given in, that bring a limb's end to a goal: turn the upper bone by
/// `rootTurn` about the root joint, then the lower bone by `midTurn` about the (moved) middle joint.
struct TwoBoneTurns {
  Quat rootTurn{1, 0, 0, 0};
  Quat midTurn{1, 0, 0, 0};
};

/// Solves a limb from `root` through `mid` to `end` towards `goal`. The limb bends in the plane through root, goal
/// and `bendToward` (the hint, or the middle joint itself to keep today's bend). A goal out of reach straightens the
/// limb towards it; one closer than the bones allow folds it as far as they can. Degenerate limbs stay as they are.
TwoBoneTurns SolveTwoBone(Vec3 root, Vec3 mid, Vec3 end, Vec3 goal, Vec3 bendToward);

/// The shortest turn taking the direction `from` to the direction `to` (neither need be a unit vector).
Quat TurnBetween(Vec3 from, Vec3 to);

}  // namespace engine
