#include "engine/anim/two_bone_ik.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"

namespace engine {
namespace {

EnumRegistration<IKGoal> goals("IKGoal", {{"LeftFoot", IKGoal::LeftFoot},
                                          {"RightFoot", IKGoal::RightFoot},
                                          {"LeftHand", IKGoal::LeftHand},
                                          {"RightHand", IKGoal::RightHand}});
EnumRegistration<IKHint> hints("IKHint", {{"LeftKnee", IKHint::LeftKnee},
                                          {"RightKnee", IKHint::RightKnee},
                                          {"LeftElbow", IKHint::LeftElbow},
                                          {"RightElbow", IKHint::RightElbow}});

constexpr float kTiny = 1e-6f;

// Any unit vector at right angles to `v`.
Vec3 AnyPerpendicular(Vec3 v) {
  Vec3 other = std::abs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
  return glm::normalize(glm::cross(v, other));
}

}  // namespace

Quat TurnBetween(Vec3 from, Vec3 to) {
  float a = glm::length(from);
  float b = glm::length(to);
  if (a < kTiny || b < kTiny) return Quat(1, 0, 0, 0);
  Vec3 u = from / a;
  Vec3 v = to / b;
  float cosine = std::clamp(glm::dot(u, v), -1.0f, 1.0f);
  if (cosine < -1 + 1e-6f) return glm::angleAxis(glm::pi<float>(), AnyPerpendicular(u));
  Vec3 axis = glm::cross(u, v);
  float length = glm::length(axis);
  if (length < kTiny) return Quat(1, 0, 0, 0);
  return glm::angleAxis(std::atan2(length, cosine), axis / length);
}

TwoBoneTurns SolveTwoBone(Vec3 root, Vec3 mid, Vec3 end, Vec3 goal, Vec3 bendToward) {
  TwoBoneTurns turns;
  float upper = glm::length(mid - root);
  float lower = glm::length(end - mid);
  Vec3 toGoal = goal - root;
  float reach = glm::length(toGoal);
  if (upper < kTiny || lower < kTiny || reach < kTiny) return turns;
  Vec3 along = toGoal / reach;
  // Keep a sliver of bend at both ends, so that the bend plane stays defined from frame to frame.
  float distance = std::clamp(reach, std::abs(upper - lower) + 1e-4f, upper + lower - 1e-4f);

  // The bend side: the hint's offset from the root-goal line, else today's middle joint's, else any.
  Vec3 side = bendToward - root;
  side -= along * glm::dot(side, along);
  if (glm::length(side) < kTiny) {
    side = mid - root;
    side -= along * glm::dot(side, along);
  }
  side = glm::length(side) < kTiny ? AnyPerpendicular(along) : glm::normalize(side);

  // The middle joint lies on the circle the two bone lengths allow, on the bend side.
  float cosRoot =
      std::clamp((upper * upper + distance * distance - lower * lower) / (2 * upper * distance), -1.0f, 1.0f);
  float sinRoot = std::sqrt(std::max(0.0f, 1 - cosRoot * cosRoot));
  Vec3 newMid = root + (along * cosRoot + side * sinRoot) * upper;
  Vec3 newEnd = root + along * distance;

  turns.rootTurn = TurnBetween(mid - root, newMid - root);
  Vec3 movedEnd = newMid + turns.rootTurn * (end - mid);
  turns.midTurn = TurnBetween(movedEnd - newMid, newEnd - newMid);
  return turns;
}

}  // namespace engine
