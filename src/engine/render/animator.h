#pragma once
// Skinned animation: plays a model's animations on the skinned mesh of one of its nodes, by named states with
// cross-fades between them, and hands the deformed mesh to the MeshRenderer on its object when that draws. The skin is
// applied on the processor: figures are small, and the cost of a frame is in its triangles.
//
//   {"type": "MeshRenderer", "model": "models/machines/driver.glb", "mesh": "Body"},
//   {"type": "Animator", "model": "models/machines/driver.glb", "mesh": "Body", "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Steer", "clip": "Steer", "speed": 1.2}]}
//
// A state may also be entered by a bool parameter: while "Wave" is true the state that names it in `whenTrue` plays,
// and with no such parameter true the default state comes back, each by a cross-fade.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/two_bone_ik.h"
#include "engine/base/math.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

/// One named state: which animation it plays, how fast and whether it loops.
struct AnimatorState {
  static void Describe(Type<AnimatorState>& type);
  bool operator==(const AnimatorState&) const = default;

  std::string name;
  std::string clip;      ///< The model's animation; empty holds the rest pose.
  float speed = 1;       ///< Times the animation's own pace.
  bool loop = true;      ///< Else it holds its last pose.
  std::string whenTrue;  ///< A bool parameter that leads into this state while it is true; empty for none.
};

/// A named switch that content and code set; the states that name it follow it.
struct AnimatorParameter {
  static void Describe(Type<AnimatorParameter>& type);
  bool operator==(const AnimatorParameter&) const = default;

  std::string name;
  bool value = false;
};

/// The three nodes of one limb in the model, from its root (hip, shoulder) through its middle (knee, elbow) to its end.
struct AnimatorLimb {
  static void Describe(Type<AnimatorLimb>& type);
  bool operator==(const AnimatorLimb&) const = default;

  std::string upper;
  std::string lower;
  std::string end;
};

class Animator;

/// A component beside an animator that pins limbs: each frame, after the animation is sampled, it sets that frame's
/// goals (SetIKPosition and the rest) from OnAnimatorIK.
class AnimatorIKPass {
 public:
  virtual void OnAnimatorIK(Animator& animator) = 0;

 protected:
  ~AnimatorIKPass() = default;
};

class Animator : public Component {
 public:
  static void Describe(Type<Animator>& type);

  void OnStart() override;
  /// After the frame's callbacks, so that a state chosen this frame shows this frame.
  void OnLateFrame() override;

  /// Switches to `state` at once. False (and a logged error) for a state it does not have.
  bool Play(std::string_view state);
  /// The same, starting `normalizedTime` (0 to 1) of the way through its animation, so that a crowd playing one
  /// state does not move in step.
  bool Play(std::string_view state, float normalizedTime);
  /// Blends from the pose now into `state` over `seconds`; a state already playing goes on undisturbed.
  bool CrossFade(std::string_view state, float seconds);
  /// The same over `crossFadeSeconds`.
  bool CrossFadeTo(std::string_view state) { return CrossFade(state, crossFadeSeconds); }
  /// The state playing, or blended into; empty before any.
  std::string currentState() const;
  /// Sets a bool parameter; the state it leads to follows at the end of the frame, so that several set together make
  /// one cross-fade. False (and a logged error) for a parameter it does not have.
  bool SetBool(std::string_view name, bool value);
  /// A bool parameter's value; false for one it does not have.
  bool GetBool(std::string_view name) const;
  /// Seconds the current state has played, at its speed.
  float stateTime() const { return current_.time; }
  /// Seconds of one pass through the animation of `state`, before its speed; 0 when it has none or no figure loads.
  float StateLength(std::string_view state);

  ModelPath model;
  std::string mesh;  ///< The node whose skinned mesh is drawn.
  std::vector<AnimatorState> states;
  std::string defaultState;  ///< Played from the start.
  float crossFadeSeconds = 0.25f;
  float speed = 1;  ///< Times every state's own pace; 0 holds the pose.
  std::vector<AnimatorParameter> parameters;

  /// The pose of every node of the model now, in the model's space; for tests and attachments.
  const std::vector<Mat4>& nodePoses() const { return globals_; }
  /// Where a node of the model is now, in the world; the object's own position for a node it does not have.
  Vec3 NodePosition(std::string_view node) const;
  /// How a node of the model is turned now, in the world; the object's own turn for a node it does not have.
  Quat NodeRotation(std::string_view node) const;

  // Inverse kinematics. Goals and hints hold for one frame: an AnimatorIKPass sets them each frame, and a weight
  // of 0 (the start of each frame) leaves that part to the animation. Places and turns are in the world.
  void SetIKPosition(IKGoal goal, Vec3 position);
  void SetIKPositionWeight(IKGoal goal, float weight);  ///< 0 the animation, 1 the goal.
  void SetIKRotation(IKGoal goal, Quat rotation);
  void SetIKRotationWeight(IKGoal goal, float weight);
  void SetIKHintPosition(IKHint hint, Vec3 position);
  void SetIKHintPositionWeight(IKHint hint, float weight);
  Vec3 GetIKPosition(IKGoal goal) const;
  float GetIKPositionWeight(IKGoal goal) const;
  Quat GetIKRotation(IKGoal goal) const;
  float GetIKRotationWeight(IKGoal goal) const;
  Vec3 GetIKHintPosition(IKHint hint) const;
  float GetIKHintPositionWeight(IKHint hint) const;
  /// Cross-fades into the state the trigger names (triggers are named after the states they lead into).
  bool SetTrigger(std::string_view trigger);
  /// The last trigger set; empty before any.
  const std::string& lastTrigger() const { return lastTrigger_; }

  /// Limbs by goal: left leg, right leg, left arm, right arm; a limb left empty is not solved.
  std::vector<AnimatorLimb> limbs;

 private:
  struct Playing {
    int state = -1;
    float time = 0;
  };
  struct Pose {
    std::vector<Vec3> position;
    std::vector<Quat> rotation;
    std::vector<Vec3> scale;
  };
  bool Resolve();
  int FindState(std::string_view name) const;
  /// Cross-fades into the state that the parameters now ask for: the first whose parameter is true, else the default.
  void FollowParameters();
  void Sample(const Playing& playing, Pose& pose) const;
  void Advance(Playing& playing, float seconds) const;
  /// Deforms the mesh to the pose of the last frame, once; the renderer asks for it only when it draws.
  void Skin();

  std::shared_ptr<const Model> model_;
  std::string resolvedModel_;
  int node_ = -1;
  Playing current_;
  Playing previous_;
  float fade_ = 1;  // 0 to 1 of the way from the previous state into the current
  float fadeSeconds_ = 0;
  Pose pose_, blend_;
  struct LimbTarget {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
    Vec3 hint{0, 0, 0};
    float hintWeight = 0;
  };
  std::array<LimbTarget, kIKGoalCount> ik_;
  std::string lastTrigger_;
  /// The nodes' model-space poses from the local ones.
  void UpdateGlobals();
  /// Lets the IK passes beside it set goals, then bends the limbs to them.
  void RunIK();
  /// Turns node `node` by `turn` in the model's space (its children follow at the next UpdateGlobals).
  void TurnNode(int node, Quat turn);
  std::vector<Mat4> globals_;
  std::shared_ptr<Mesh> skinned_;
  bool skinStale_ = false;
  bool hooked_ = false;
  bool parametersChanged_ = false;
};

}  // namespace engine
