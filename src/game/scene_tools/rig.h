// Components for the figures designers place in scenes: limbs pinned to target objects, an animation state preview,
// a joint whose twist range follows the body it hangs from, and a walker on foot driven by the input axes.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/two_bone_ik.h"
#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/render/animator.h"
#include "engine/scene/component.h"

namespace engine {
class CharacterController;
class CharacterJoint;
class RigidBody;
class Transform;
}  // namespace engine

namespace game {

/// One limb goal: the hand or foot follows `targetTransform`.
struct IKConfigure {
  static void Describe(engine::Type<IKConfigure>& type);
  bool operator==(const IKConfigure&) const = default;

  bool ikActive = false;
  engine::IKGoal targetIk = engine::IKGoal::LeftFoot;
  bool positionIk = true;
  bool rotationIk = true;
  engine::Ref<engine::Transform> targetTransform;
  float weight = 1;
};

/// One bend hint: the knee or elbow points towards `targetTransform`.
struct IKHintConfigure {
  static void Describe(engine::Type<IKHintConfigure>& type);
  bool operator==(const IKHintConfigure&) const = default;

  bool ikActive = false;
  engine::IKHint targetIkHint = engine::IKHint::LeftKnee;
  engine::Ref<engine::Transform> targetTransform;
  float weight = 1;
};

/// Pins a figure's hands and feet to target objects. It sits beside the animator, which calls it each frame after
/// the animation is sampled; the targets' own models are hidden at start, as they are markers.
class AnimatorIKControl : public engine::Component, public engine::AnimatorIKPass {
 public:
  static void Describe(engine::Type<AnimatorIKControl>& type);

  void OnStart() override { DisableRender(); }
  void OnAnimatorIK(engine::Animator& animator) override;

  void OnAnimatorIK(const IKConfigure& configure);
  void OnAnimatorIKHint(const IKHintConfigure& hintConfigure);
  void DisableRender() { SetTargetsRendered(false); }
  void EnableRender() { SetTargetsRendered(true); }

  void SetIkControlWeight(float targetHeigh);
  void SetTargetIkControlWeight(engine::IKGoal goal, float targetHeigh);
  void SetTargetIkControlTarget(engine::IKGoal goal, engine::Ref<engine::Transform> target);
  void SetIkHintControlWeight(float targetHeigh);
  void SetTargetIkHintControlWeight(engine::IKHint hint, float targetHeigh);
  void SetTargetIkHintControlTarget(engine::IKHint hint, engine::Ref<engine::Transform> target);

  engine::Ref<engine::Animator> animator;
  std::vector<IKConfigure> iKConfigures;
  std::vector<IKHintConfigure> iKHintConfigures;

 private:
  void SetTargetsRendered(bool rendered);
  engine::Animator* pass_ = nullptr;  // the animator of the pass under way
};

/// Plays or blends a figure's animation states by name, to look at them.
class AnimatorStatePreview : public engine::Component {
 public:
  static void Describe(engine::Type<AnimatorStatePreview>& type);

  void PlayState(const std::string& stateName);
  void CrossState(const std::string& stateName, float transitionDuration);

  /// The objects of a type that a designer has picked; the game has no such pick, so always none.
  template <class T>
  static std::vector<T*> GetSelectedTypeObject() {
    return {};
  }

  std::vector<std::string> stateList;
  std::vector<std::string> animationClips;
  engine::Ref<engine::Animator> targetAnimator;
  float crossfadeTime = 0.5f;

 private:
  /// The part of a path after its last "/", else after its last "\", else the whole.
  static std::string GetFileName(const std::string& source);
};

/// Keeps a character joint's twist range centred on the body it hangs from: whenever the joint is attached to
/// another body, the range is turned to face it, keeping its width.
class TwistLimitAdjust : public engine::Component {
 public:
  static void Describe(engine::Type<TwistLimitAdjust>& type);

  void OnFrame() override { CheckConnectedBody(); }
  void OnEditorReset() override;

  void CheckConnectedBody();
  void CaculateTwistLimit();
  /// Low and high twist limits for a range `maxAngle` wide, `lowLimitPercent` of it below the body's direction.
  static void CaculateLimit(const engine::CharacterJoint& joint, float maxAngle, float lowLimitPercent, float& low,
                            float& high);

  engine::Ref<engine::CharacterJoint> targetJoint;

 private:
  engine::Ref<engine::RigidBody> preConnectedBody;
};

/// A walker on foot: "Vertical" walks forwards and backwards, "Horizontal" turns; walking backwards turns the body
/// round to face the way it goes.
class Player : public engine::Component {
 public:
  enum class PlayerState { stand = 0, walk = 1 };

  static void Describe(engine::Type<Player>& type);

  void OnStart() override;
  void OnFrame() override;

  /// One walk step over `dt` seconds.
  void Walk(float dt);
  engine::Vec3 moveDirection() const { return moveDirection_; }

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> body;
  float speed = 6;     ///< metres a second
  float gravity = 20;  ///< metres a second squared
  PlayerState state = PlayerState::stand;
  float forwardVelocity = 0;

 private:
  engine::Ref<engine::CharacterController> controller;
  engine::Vec3 moveDirection_{0, 0, 0};
};

}  // namespace game
