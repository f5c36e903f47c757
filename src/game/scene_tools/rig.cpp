/*
 * Steers characters: IK goals and hints for an animator, state previews, twist limits of a joint,
 * and a player walked by input axes. The IK setters only change the stored configurations, which
 * reach the animator when its IK pass calls back. The twist adjuster remembers the last connected
 * body and works out new limits when another one appears. The player turns two axes into a
 * velocity, a heading and an animator trigger on each frame, then moves its character controller.
 */
#include "game/scene_tools/rig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/input/input_axes.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<IKConfigure> ikConfigureRegistration("IKConfigure");
engine::Registration<IKHintConfigure> ikHintRegistration("IKHintConfigure");
engine::Registration<AnimatorIKControl> ikControlRegistration("AnimatorIKControl");
engine::Registration<AnimatorStatePreview> previewRegistration("AnimatorStatePreview");
engine::Registration<TwistLimitAdjust> twistRegistration("TwistLimitAdjust");
engine::Registration<Player> playerRegistration("Player");
// These names belong to reflection. The triggers that Walk sends are separate strings with
// capitals, so renaming one set does not rename the other.
engine::EnumRegistration<Player::PlayerState> playerStates("Player.PlayerState", {{"stand", Player::PlayerState::stand},
                                                                                  {"walk", Player::PlayerState::walk}});

// Degrees between two directions; 0 when either has no length.
float AngleBetween(engine::Vec3 a, engine::Vec3 b) {
  float lengths = glm::length(a) * glm::length(b);
  // Written as a negation so that a NaN length also ends here; the clamp below keeps rounding from
  // taking acos out of its range.
  if (!(lengths > 0)) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

void IKConfigure::Describe(engine::Type<IKConfigure>& type) {
  type.Field("ikActive", &IKConfigure::ikActive)
      .Field("targetIk", &IKConfigure::targetIk)
      .Field("positionIk", &IKConfigure::positionIk)
      .Field("rotationIk", &IKConfigure::rotationIk)
      .Field("targetTransform", &IKConfigure::targetTransform)
      .Field("weight", &IKConfigure::weight);
}

void IKHintConfigure::Describe(engine::Type<IKHintConfigure>& type) {
  type.Field("ikActive", &IKHintConfigure::ikActive)
      .Field("targetIkHint", &IKHintConfigure::targetIkHint)
      .Field("targetTransform", &IKHintConfigure::targetTransform)
      .Field("weight", &IKHintConfigure::weight);
}

// --- AnimatorIKControl ---

void AnimatorIKControl::Describe(engine::Type<AnimatorIKControl>& type) {
  type.Base<engine::Component>()
      .Field("animator", &AnimatorIKControl::animator)
      .Field("iKConfigures", &AnimatorIKControl::iKConfigures)
      .Field("iKHintConfigures", &AnimatorIKControl::iKHintConfigures)
      .Operation("DisableRender", &AnimatorIKControl::DisableRender)
      .Operation("EnableRender", &AnimatorIKControl::EnableRender)
      .Operation("SetIkControlWeight", &AnimatorIKControl::SetIkControlWeight)
      .Operation("SetTargetIkControlWeight", &AnimatorIKControl::SetTargetIkControlWeight)
      .Operation("SetTargetIkControlTarget", &AnimatorIKControl::SetTargetIkControlTarget)
      .Operation("SetIkHintControlWeight", &AnimatorIKControl::SetIkHintControlWeight)
      .Operation("SetTargetIkHintControlWeight", &AnimatorIKControl::SetTargetIkHintControlWeight)
      .Operation("SetTargetIkHintControlTarget", &AnimatorIKControl::SetTargetIkHintControlTarget);
}

// Shows or hides the meshes of the goal targets only, not those of the hints. Entries without a
// target, or whose target has no MeshRenderer, are passed over.
void AnimatorIKControl::SetTargetsRendered(bool rendered) {
  for (const IKConfigure& configure : iKConfigures) {
    engine::Transform* target = configure.targetTransform.Get();
    if (!target) continue;
    if (auto* renderer = target->sceneObject().GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(rendered);
  }
}

void AnimatorIKControl::OnAnimatorIK(engine::Animator& pass) {
  // Only the animator it was given is steered, even when another shares its object.
  if (animator.Get() != &pass) return;
  // Set only for the length of this pass, so that the two helpers write to the animator that is
  // calling. Outside a pass they fall back to the animator field.
  pass_ = &pass;
  // Entries are applied in list order, so when two active ones name the same goal, the later one's
  // values are written last.
  for (const IKConfigure& configure : iKConfigures) OnAnimatorIK(configure);
  for (const IKHintConfigure& hint : iKHintConfigures) OnAnimatorIKHint(hint);
  pass_ = nullptr;
}

void AnimatorIKControl::OnAnimatorIK(const IKConfigure& configure) {
  engine::Animator* target = pass_ ? pass_ : animator.Get();
  engine::Transform* goal = configure.targetTransform.Get();
  // An inactive entry, or one without a target, writes nothing at all; it does not set the weight
  // to 0.
  if (!target || !configure.ikActive || !goal) return;
  // Position and rotation are switched separately but share one weight.
  if (configure.positionIk) {
    target->SetIKPositionWeight(configure.targetIk, configure.weight);
    target->SetIKPosition(configure.targetIk, goal->position());
  }
  if (configure.rotationIk) {
    target->SetIKRotationWeight(configure.targetIk, configure.weight);
    target->SetIKRotation(configure.targetIk, goal->rotation());
  }
}

void AnimatorIKControl::OnAnimatorIKHint(const IKHintConfigure& hintConfigure) {
  engine::Animator* target = pass_ ? pass_ : animator.Get();
  engine::Transform* hint = hintConfigure.targetTransform.Get();
  if (!target || !hintConfigure.ikActive || !hint) return;
  target->SetIKHintPosition(hintConfigure.targetIkHint, hint->position());
  target->SetIKHintPositionWeight(hintConfigure.targetIkHint, hintConfigure.weight);
}

void AnimatorIKControl::SetIkControlWeight(float targetHeigh) {
  for (IKConfigure& configure : iKConfigures) configure.weight = targetHeigh;
}

// Changes every entry for this goal, duplicates included, and does nothing when there is none.
// Inactive entries take the weight too and use it once they are active.
void AnimatorIKControl::SetTargetIkControlWeight(engine::IKGoal goal, float targetHeigh) {
  for (IKConfigure& configure : iKConfigures) {
    if (configure.targetIk == goal) configure.weight = targetHeigh;
  }
}

// An empty target is accepted and makes the matching entries idle, since OnAnimatorIK skips
// entries without one.
void AnimatorIKControl::SetTargetIkControlTarget(engine::IKGoal goal, engine::Ref<engine::Transform> target) {
  for (IKConfigure& configure : iKConfigures) {
    if (configure.targetIk == goal) configure.targetTransform = target;
  }
}

void AnimatorIKControl::SetIkHintControlWeight(float targetHeigh) {
  for (IKHintConfigure& hint : iKHintConfigures) hint.weight = targetHeigh;
}

// The counterpart for hints: all entries with this hint change, and the new weight is written in
// the next pass that applies them.
void AnimatorIKControl::SetTargetIkHintControlWeight(engine::IKHint hint, float targetHeigh) {
  for (IKHintConfigure& configure : iKHintConfigures) {
    if (configure.targetIkHint == hint) configure.weight = targetHeigh;
  }
}

void AnimatorIKControl::SetTargetIkHintControlTarget(engine::IKHint hint, engine::Ref<engine::Transform> target) {
  for (IKHintConfigure& configure : iKHintConfigures) {
    if (configure.targetIkHint == hint) configure.targetTransform = target;
  }
}

// --- AnimatorStatePreview ---

void AnimatorStatePreview::Describe(engine::Type<AnimatorStatePreview>& type) {
  type.Base<engine::Component>()
      .Field("stateList", &AnimatorStatePreview::stateList)
      .Field("animationClips", &AnimatorStatePreview::animationClips)
      .Field("targetAnimator", &AnimatorStatePreview::targetAnimator)
      .Field("crossfadeTime", &AnimatorStatePreview::crossfadeTime)
      .Operation("PlayState", &AnimatorStatePreview::PlayState)
      .Operation("CrossState", &AnimatorStatePreview::CrossState);
}

void AnimatorStatePreview::PlayState(const std::string& stateName) {
  if (engine::Animator* target = targetAnimator.Get()) target->Play(stateName);
}

// Fades over the duration passed in; the crossfadeTime field is not read here.
void AnimatorStatePreview::CrossState(const std::string& stateName, float transitionDuration) {
  if (engine::Animator* target = targetAnimator.Get()) target->CrossFade(stateName, transitionDuration);
}

// Backslashes are looked for only when there is no forward slash: "a/b.anim" and "a\b.anim" both
// give "b.anim", while a name without either comes back whole. The extension stays.
std::string AnimatorStatePreview::GetFileName(const std::string& source) {
  size_t at = source.rfind('/');
  if (at == std::string::npos) at = source.rfind('\\');
  return at == std::string::npos ? source : source.substr(at + 1);
}

// --- TwistLimitAdjust ---

void TwistLimitAdjust::Describe(engine::Type<TwistLimitAdjust>& type) {
  type.Base<engine::Component>()
      .Field("targetJoint", &TwistLimitAdjust::targetJoint)
      .Operation("CheckConnectedBody", &TwistLimitAdjust::CheckConnectedBody)
      .Operation("CaculateTwistLimit", &TwistLimitAdjust::CaculateTwistLimit);
}

void TwistLimitAdjust::OnEditorReset() { targetJoint = GetComponent<engine::CharacterJoint>(); }

// Recalculates only when the connected body differs from the one seen last, so repeated calls with
// the same body leave the limits alone.
void TwistLimitAdjust::CheckConnectedBody() {
  engine::CharacterJoint* joint = targetJoint.Get();
  if (!joint) return;
  engine::RigidBody* connected = joint->connectedBody.Get();
  if (connected == preConnectedBody.Get()) return;
  // Stored even when empty, so that connecting the same body again later counts as a change.
  preConnectedBody = connected;
  // Let go of its body, the joint keeps the range it had.
  if (connected) CaculateTwistLimit();
}

void TwistLimitAdjust::CaculateTwistLimit() {
  engine::CharacterJoint* joint = targetJoint.Get();
  if (!joint || !joint->connectedBody) return;
  float maxAngle = std::abs(joint->lowTwistLimit.limit) + std::abs(joint->highTwistLimit.limit);
  float low = 0;
  float high = 0;
  CaculateLimit(*joint, maxAngle, 0.5f, low, high);
  joint->lowTwistLimit.limit = low;
  joint->highTwistLimit.limit = high;
}

// Centres a range of maxAngle degrees on the signed yaw of the connected body's forward axis, seen
// from the joint. lowLimitPercent is a fraction from 0 to 1 that says how much of the range lies
// below the centre. With 60 and 0.5, a forward along local +x has yaw 90 and side -1, giving low
// -120 and high -60. Without a connected body, low and high stay as the caller set them.
void TwistLimitAdjust::CaculateLimit(const engine::CharacterJoint& joint, float maxAngle, float lowLimitPercent,
                                     float& low, float& high) {
  engine::RigidBody* connected = joint.connectedBody.Get();
  if (!connected) return;
  engine::Vec3 forward = connected->transform().forward();
  // The inverse rotation brings the world direction into the joint's own space; dropping y then
  // leaves only the turn about the vertical axis.
  engine::Vec3 flat = glm::inverse(joint.transform().rotation()) * forward;
  flat.y = 0;
  // A forward axis straight up or down leaves nothing after flattening. The yaw is then 0, and the
  // range lies around zero, -30 to 30 for 60 degrees.
  bool none = !(glm::length(flat) > 0);
  // Below 90 degrees from the local x axis is the +x side.
  float side = none || glm::dot(flat, engine::Vec3(1, 0, 0)) > 0 ? -1.0f : 1.0f;
  // AngleBetween gives 0 to 180 without a sign, which is why side has to supply one.
  float yaw = AngleBetween(flat, engine::Vec3(0, 0, 1));
  low = side * yaw - maxAngle * lowLimitPercent;
  high = (1 - lowLimitPercent) * maxAngle + side * yaw;
}

// --- Player ---

void Player::Describe(engine::Type<Player>& type) {
  type.Base<engine::Component>()
      .Field("animator", &Player::animator)
      .Field("body", &Player::body)
      .Field("speed", &Player::speed)
      .Field("gravity", &Player::gravity)
      .Field("state", &Player::state)
      .Field("forwardVelocity", &Player::forwardVelocity)
      .Operation("Walk", &Player::Walk)
      .Operation("moveDirection", &Player::moveDirection);
}

// Looked up once; without a controller, Walk still turns the player and animates it but does not
// move it.
void Player::OnStart() { controller = GetComponent<engine::CharacterController>(); }

void Player::OnFrame() { Walk(world().time().deltaTime()); }

// Builds the velocity from the heading before this frame's turn, so a turn affects the movement
// from the next frame on. x and z are set anew each time, while y carries over: with gravity 10,
// dt 0.02 and a level heading it drops by 0.2 a frame.
void Player::Walk(float dt) {
  engine::InputAxes& axes = engine::InputAxes::Of(world());
  float v = axes.GetValue("Vertical");
  float h = axes.GetValue("Horizontal");
  engine::Vec3 forward = transform().forward();
  // The fall speed is never reset, on the ground as in the air: the sweep stops it on the ground each frame.
  moveDirection_ = engine::Vec3(speed * v * forward.x, moveDirection_.y + speed * v * forward.y - gravity * dt,
                                speed * v * forward.z);
  if (engine::Transform* shown = body.Get()) {
    if (v > 0) {
      // Only the shown body swings round, to its neutral rotation when walking forward and to a
      // half turn when backing up. The fraction is 0.1 at dt 0.02, and the minimum stops a frame
      // longer than 0.2 seconds from overshooting. With no forward input the body keeps its last
      // rotation.
      shown->SetLocalRotation(glm::slerp(shown->localRotation(), engine::Quat(1, 0, 0, 0), std::min(1.0f, dt * 5)));
    } else if (v < 0) {
      engine::Quat back = glm::angleAxis(glm::pi<float>(), engine::Vec3(0, 1, 0));
      shown->SetLocalRotation(glm::slerp(shown->localRotation(), back, std::min(1.0f, dt * 5)));
    }
  }
  // Steering is mirrored while backing up.
  if (v < 0) h = -h;
  if (h != 0) {
    // Full input turns 100 degrees a second, so 2 degrees at dt 0.02. Multiplying from the left
    // turns about the world's vertical axis, whatever the player's own tilt.
    transform().SetRotation(glm::angleAxis(glm::radians(h * 100 * dt), engine::Vec3(0, 1, 0)) * transform().rotation());
  }
  PlayerState now = v != 0 || h != 0 ? PlayerState::walk : PlayerState::stand;
  // The trigger is sent only on a change; setting it each frame would keep asking the animator to
  // start the state again.
  if (now != state) {
    state = now;
    if (engine::Animator* shown = animator.Get()) shown->SetTrigger(now == PlayerState::walk ? "Walk" : "Stand");
  }
  // Move receives a distance for this frame, so the velocity is multiplied by dt here.
  if (engine::CharacterController* walker = controller.Get()) walker->Move(moveDirection_ * dt);
}

}  // namespace game
