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

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  std::vector<Mat4> globals_;
  std::shared_ptr<Mesh> skinned_;
  bool skinStale_ = false;
  bool hooked_ = false;
  bool parametersChanged_ = false;
};

}  // namespace engine
