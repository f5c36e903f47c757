// The animator's inverse-kinematics pass: after the animation is sampled, the passes beside it set goals and the
// limbs are bent to them before the skin is deformed.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// glm matrices are column-major, so the fourth column is the translation: the place the node's
// origin lands.
Vec3 PositionOf(const Mat4& m) { return Vec3(m[3]); }

// Divides the three axis columns by their lengths first, because quat_cast expects a rotation
// without scale. An axis scaled to nothing has length 0 and is left alone, which avoids a division
// by zero.
Quat RotationOf(const Mat4& m) {
  glm::mat3 r(m);
  for (int i = 0; i < 3; ++i) {
    float length = glm::length(r[i]);
    if (length > 0) r[i] /= length;
  }
  return glm::normalize(glm::quat_cast(r));
}

// Clamps instead of rejecting: -1 lands in slot 0 and an index past the end in the last slot, so
// ik_ is not indexed out of bounds. Goals and hints share the slots, so a hint bends the limb of
// the goal with the same number.
size_t Slot(int32_t index) { return static_cast<size_t>(std::clamp(index, 0, kIKGoalCount - 1)); }

}  // namespace

void AnimatorLimb::Describe(Type<AnimatorLimb>& type) {
  type.Field("upper", &AnimatorLimb::upper).Field("lower", &AnimatorLimb::lower).Field("end", &AnimatorLimb::end);
}

void Animator::SetIKPosition(IKGoal goal, Vec3 position) { ik_[Slot(static_cast<int32_t>(goal))].position = position; }
// Weights are held to 0 to 1 because RunIK feeds them to mix and slerp, which would overshoot the
// goal outside that range.
void Animator::SetIKPositionWeight(IKGoal goal, float weight) {
  ik_[Slot(static_cast<int32_t>(goal))].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotation(IKGoal goal, Quat rotation) { ik_[Slot(static_cast<int32_t>(goal))].rotation = rotation; }
void Animator::SetIKRotationWeight(IKGoal goal, float weight) {
  ik_[Slot(static_cast<int32_t>(goal))].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKHintPosition(IKHint hint, Vec3 position) { ik_[Slot(static_cast<int32_t>(hint))].hint = position; }
void Animator::SetIKHintPositionWeight(IKHint hint, float weight) {
  ik_[Slot(static_cast<int32_t>(hint))].hintWeight = std::clamp(weight, 0.0f, 1.0f);
}
Vec3 Animator::GetIKPosition(IKGoal goal) const { return ik_[Slot(static_cast<int32_t>(goal))].position; }
float Animator::GetIKPositionWeight(IKGoal goal) const { return ik_[Slot(static_cast<int32_t>(goal))].positionWeight; }
Quat Animator::GetIKRotation(IKGoal goal) const { return ik_[Slot(static_cast<int32_t>(goal))].rotation; }
float Animator::GetIKRotationWeight(IKGoal goal) const { return ik_[Slot(static_cast<int32_t>(goal))].rotationWeight; }
Vec3 Animator::GetIKHintPosition(IKHint hint) const { return ik_[Slot(static_cast<int32_t>(hint))].hint; }
float Animator::GetIKHintPositionWeight(IKHint hint) const { return ik_[Slot(static_cast<int32_t>(hint))].hintWeight; }

// The name is recorded before the cross-fade is tried, so lastTrigger() reports it even when the
// call returns false.
bool Animator::SetTrigger(std::string_view trigger) {
  lastTrigger_ = std::string(trigger);
  return CrossFadeTo(trigger);
}

Vec3 Animator::NodePosition(std::string_view node) const {
  int index = model_ ? model_->FindNode(node) : -1;
  // A node the model has can still lack an entry in globals_ until UpdateGlobals has run, hence
  // the size check beside the index check.
  if (index < 0 || static_cast<size_t>(index) >= globals_.size()) return transform().position();
  return Vec3(transform().localToWorldMatrix() * Vec4(PositionOf(globals_[static_cast<size_t>(index)]), 1));
}

Quat Animator::NodeRotation(std::string_view node) const {
  int index = model_ ? model_->FindNode(node) : -1;
  if (index < 0 || static_cast<size_t>(index) >= globals_.size()) return transform().rotation();
  return glm::normalize(RotationOf(transform().localToWorldMatrix()) * RotationOf(globals_[static_cast<size_t>(index)]));
}

// Multiplies each local matrix by its parent's finished one in a single pass. This relies on a
// parent standing before its children in `nodes`; otherwise a child would pick up the parent's
// matrix of the previous pass.
void Animator::UpdateGlobals() {
  const std::vector<ModelNode>& nodes = model_->nodes;
  globals_.resize(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    Mat4 local = glm::translate(Mat4(1), pose_.position[i]) * glm::mat4_cast(pose_.rotation[i]) *
                 glm::scale(Mat4(1), pose_.scale[i]);
    globals_[i] = nodes[i].parent >= 0 ? globals_[static_cast<size_t>(nodes[i].parent)] * local : local;
  }
}

void Animator::TurnNode(int node, Quat turn) {
  auto index = static_cast<size_t>(node);
  int parent = model_->nodes[index].parent;
  Quat parentRotation = parent >= 0 ? RotationOf(globals_[static_cast<size_t>(parent)]) : Quat(1, 0, 0, 0);
  Quat global = turn * RotationOf(globals_[index]);
  // From global = parent * local follows local = inverse(parent) * global. Both turns are read
  // from globals_, so it must be current for this node and its parent on entry.
  pose_.rotation[index] = glm::normalize(glm::inverse(parentRotation) * global);
}

void Animator::RunIK() {
  // The passes are gathered first, so the loop over the object's components has ended before a
  // callback runs.
  std::vector<std::pair<Component*, AnimatorIKPass*>> passes;
  for (const auto& component : sceneObject().components()) {
    if (auto* pass = dynamic_cast<AnimatorIKPass*>(component.get()); pass && component->isActiveAndEnabled()) {
      passes.emplace_back(component.get(), pass);
    }
  }
  if (passes.empty()) return;
  // Cleared before the callbacks, so that a goal not set again this frame has no pull left over
  // from the last one.
  for (LimbTarget& target : ik_) target.positionWeight = target.rotationWeight = target.hintWeight = 0;
  for (auto [component, pass] : passes) {
    world().Guard(component, "OnAnimatorIK", [this, pass] { pass->OnAnimatorIK(*this); });
  }
  Mat4 toModel = glm::inverse(transform().localToWorldMatrix());
  Quat toModelTurn = RotationOf(toModel);
  for (size_t goal = 0; goal < ik_.size() && goal < limbs.size(); ++goal) {
    const LimbTarget& target = ik_[goal];
    // Written as !(x > 0) so that a NaN weight, which std::clamp lets through, also counts as no
    // goal.
    if (!(target.positionWeight > 0) && !(target.rotationWeight > 0)) continue;
    const AnimatorLimb& limb = limbs[goal];
    int upper = model_->FindNode(limb.upper);
    int lower = model_->FindNode(limb.lower);
    int end = model_->FindNode(limb.end);
    if (upper < 0 || lower < 0 || end < 0) continue;
    if (target.positionWeight > 0) {
      Vec3 root = PositionOf(globals_[static_cast<size_t>(upper)]);
      Vec3 mid = PositionOf(globals_[static_cast<size_t>(lower)]);
      Vec3 tip = PositionOf(globals_[static_cast<size_t>(end)]);
      // The weight moves the target point, not the resulting turns: at 0.5 the limb reaches for
      // the point halfway between the animated tip and the goal. Without a hint the middle joint's
      // animated place gives the bend.
      Vec3 goalPoint = glm::mix(tip, Vec3(toModel * Vec4(target.position, 1)), target.positionWeight);
      Vec3 bend = target.hintWeight > 0 ? glm::mix(mid, Vec3(toModel * Vec4(target.hint, 1)), target.hintWeight) : mid;
      TwoBoneTurns turns = SolveTwoBone(root, mid, tip, goalPoint, bend);
      TurnNode(upper, turns.rootTurn);
      // The lower node's turn is applied on top of the upper one's, so globals_ must show the limb
      // already swung from its root before TurnNode reads it.
      UpdateGlobals();
      TurnNode(lower, turns.midTurn);
      UpdateGlobals();
    }
    // Comes after the reach, since bending the limb also turns its end. The difference between
    // wanted and current turn is applied, so a weight of 1 gives the goal's turn exactly.
    if (target.rotationWeight > 0) {
      Quat now = RotationOf(globals_[static_cast<size_t>(end)]);
      Quat wanted = glm::slerp(now, glm::normalize(toModelTurn * target.rotation), target.rotationWeight);
      TurnNode(end, wanted * glm::inverse(now));
      UpdateGlobals();
    }
  }
}

}  // namespace engine
