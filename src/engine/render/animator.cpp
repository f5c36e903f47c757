#include "engine/render/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Registration<AnimatorState> stateRegistration("AnimatorState");
Registration<AnimatorParameter> parameterRegistration("AnimatorParameter");
Registration<Animator> animatorRegistration("Animator");
Registration<AnimatorLimb> limbRegistration("AnimatorLimb");

// The value of a channel at `time`: between the two keys round it, or the nearer end.
Vec4 KeyAt(const AnimationClip::Channel& channel, float time, bool rotation) {
  const std::vector<float>& times = channel.times;
  if (time <= times.front()) return channel.values.front();
  if (time >= times.back()) return channel.values.back();
  size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  size_t last = next - 1;
  if (channel.step) return channel.values[last];
  float span = times[next] - times[last];
  float t = span > 0 ? (time - times[last]) / span : 0;
  Vec4 a = channel.values[last];
  Vec4 b = channel.values[next];
  if (!rotation) return a + (b - a) * t;
  Quat q = glm::slerp(Quat(a.w, a.x, a.y, a.z), Quat(b.w, b.x, b.y, b.z), t);
  return Vec4(q.x, q.y, q.z, q.w);
}

}  // namespace

void AnimatorState::Describe(Type<AnimatorState>& type) {
  type.Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("loop", &AnimatorState::loop)
      .Field("whenTrue", &AnimatorState::whenTrue);
}

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
  type.Field("name", &AnimatorParameter::name).Field("value", &AnimatorParameter::value);
}

void Animator::Describe(Type<Animator>& type) {
  type.Base<Component>()
      .Field("model", &Animator::model)
      .Field("mesh", &Animator::mesh)
      .Field("limbs", &Animator::limbs)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("NodePosition", &Animator::NodePosition)
      .Operation("NodeRotation", &Animator::NodeRotation)
      .Field("states", &Animator::states)
      .Field("defaultState", &Animator::defaultState)
      .Field("crossFadeSeconds", &Animator::crossFadeSeconds)
      .Field("speed", &Animator::speed)
      .Field("parameters", &Animator::parameters)
      .Operation<bool(std::string_view)>("Play", &Animator::Play)
      .Operation<bool(std::string_view, float)>("Play", &Animator::Play)
      .Operation("CrossFade", &Animator::CrossFade)
      .Operation("CrossFade", &Animator::CrossFadeTo)
      .Operation("SetBool", &Animator::SetBool)
      .Operation("GetBool", &Animator::GetBool)
      .Operation("currentState", &Animator::currentState);
}

void Animator::OnStart() {
  if (current_.state < 0 && !defaultState.empty()) Play(defaultState);
  // Parameters set true in the content choose the first state at once.
  for (const AnimatorState& state : states) {
    if (!state.whenTrue.empty() && GetBool(state.whenTrue)) {
      Play(state.name);
      break;
    }
  }
}

bool Animator::SetBool(std::string_view name, bool value) {
  for (AnimatorParameter& parameter : parameters) {
    if (parameter.name != name) continue;
    if (parameter.value != value) parametersChanged_ = true;
    parameter.value = value;
    return true;
  }
  LogError("{}: no animation parameter {}", Component::Describe(), name);
  return false;
}

bool Animator::GetBool(std::string_view name) const {
  for (const AnimatorParameter& parameter : parameters) {
    if (parameter.name == name) return parameter.value;
  }
  return false;
}

void Animator::FollowParameters() {
  parametersChanged_ = false;
  for (const AnimatorState& state : states) {
    if (!state.whenTrue.empty() && GetBool(state.whenTrue)) {
      CrossFadeTo(state.name);
      return;
    }
  }
  if (!defaultState.empty()) CrossFadeTo(defaultState);
}

int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool Animator::Play(std::string_view state) {
  int index = FindState(state);
  if (index < 0) {
    LogError("{}: no animation state {}", Component::Describe(), state);
    return false;
  }
  current_ = {index, 0};
  previous_ = {};
  fade_ = 1;
  return true;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  if (!Play(state)) return false;
  current_.time = std::clamp(normalizedTime, 0.0f, 1.0f) * StateLength(state);
  return true;
}

float Animator::StateLength(std::string_view state) {
  int index = FindState(state);
  if (index < 0 || !Resolve()) return 0;
  const std::string& clip = states[static_cast<size_t>(index)].clip;
  const AnimationClip* found = clip.empty() ? nullptr : model_->FindAnimation(clip);
  return found ? found->length : 0;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
  int index = FindState(state);
  if (index < 0) {
    LogError("{}: no animation state {}", Component::Describe(), state);
    return false;
  }
  if (index == current_.state) return true;
  if (current_.state < 0 || !(seconds > 0)) return Play(state);
  previous_ = current_;
  current_ = {index, 0};
  fade_ = 0;
  fadeSeconds_ = seconds;
  return true;
}

std::string Animator::currentState() const {
  return current_.state >= 0 ? states[static_cast<size_t>(current_.state)].name : std::string();
}

bool Animator::Resolve() {
  if (model.path.empty()) return false;  // no figure yet: the states still switch, nothing is posed
  if (model_ && resolvedModel_ == model.path) return node_ >= 0;
  resolvedModel_ = model.path;
  model_ = Models::Of(world()).Load(model.path);
  node_ = model_ ? model_->FindNode(mesh) : -1;
  if (model_ && node_ < 0) LogError("{}: {} has no node {}", Component::Describe(), model.path, mesh);
  skinned_.reset();
  return node_ >= 0;
}

void Animator::Advance(Playing& playing, float seconds) const {
  if (playing.state < 0) return;
  const AnimatorState& state = states[static_cast<size_t>(playing.state)];
  playing.time += seconds * state.speed * speed;
}

void Animator::Sample(const Playing& playing, Pose& pose) const {
  const std::vector<ModelNode>& nodes = model_->nodes;
  pose.position.resize(nodes.size());
  pose.rotation.resize(nodes.size());
  pose.scale.resize(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    pose.position[i] = nodes[i].position;
    pose.rotation[i] = nodes[i].rotation;
    pose.scale[i] = nodes[i].scale;
  }
  if (playing.state < 0) return;
  const AnimatorState& state = states[static_cast<size_t>(playing.state)];
  const AnimationClip* clip = state.clip.empty() ? nullptr : model_->FindAnimation(state.clip);
  if (!clip) return;
  float time = playing.time;
  if (clip->length > 0) {
    time = state.loop ? std::fmod(time, clip->length) : std::min(time, clip->length);
    if (time < 0) time += clip->length;
  }
  for (const AnimationClip::Channel& channel : clip->channels) {
    auto node = static_cast<size_t>(channel.node);
    if (node >= nodes.size()) continue;
    Vec4 v = KeyAt(channel, time, channel.path == AnimationClip::Path::Rotation);
    switch (channel.path) {
      case AnimationClip::Path::Position:
        pose.position[node] = Vec3(v);
        break;
      case AnimationClip::Path::Rotation:
        pose.rotation[node] = glm::normalize(Quat(v.w, v.x, v.y, v.z));
        break;
      case AnimationClip::Path::Scale:
        pose.scale[node] = Vec3(v);
        break;
    }
  }
}

void Animator::OnLateFrame() {
  if (parametersChanged_) FollowParameters();
  if (!Resolve()) return;
  float seconds = world().time().deltaTime();
  Advance(current_, seconds);
  Sample(current_, pose_);
  if (fade_ < 1 && previous_.state >= 0) {
    Advance(previous_, seconds);
    fade_ = std::min(1.0f, fade_ + seconds / fadeSeconds_);
    Sample(previous_, blend_);
    for (size_t i = 0; i < pose_.position.size(); ++i) {
      pose_.position[i] = glm::mix(blend_.position[i], pose_.position[i], fade_);
      pose_.rotation[i] = glm::slerp(blend_.rotation[i], pose_.rotation[i], fade_);
      pose_.scale[i] = glm::mix(blend_.scale[i], pose_.scale[i], fade_);
    }
  }
  UpdateGlobals();
  RunIK();
  skinStale_ = true;
  if (!hooked_) {
    if (auto* renderer = GetComponent<MeshRenderer>()) {
      hooked_ = true;
      Ref<Animator> self(this);
      renderer->beforeUse = [self] {
        if (Animator* animator = self.Get()) animator->Skin();
      };
    }
  }
}

void Animator::Skin() {
  if (!skinStale_ || !model_ || node_ < 0) return;
  skinStale_ = false;
  const ModelNode& node = model_->nodes[static_cast<size_t>(node_)];
  if (node.mesh < 0 || node.skin < 0 || node.skin >= static_cast<int>(model_->skins.size())) return;
  const std::shared_ptr<Mesh>& source = model_->meshes[static_cast<size_t>(node.mesh)];
  const ModelSkin& skin = model_->skins[static_cast<size_t>(node.skin)];
  if (!source || source->skin.size() != source->vertices.size()) return;
  std::vector<Mat4> joints(skin.joints.size(), Mat4(1));
  for (size_t j = 0; j < joints.size(); ++j) {
    if (skin.joints[j] >= 0) joints[j] = globals_[static_cast<size_t>(skin.joints[j])] * skin.inverseBind[j];
  }
  if (!skinned_) {
    skinned_ = std::make_shared<Mesh>();
    skinned_->indices = source->indices;
    skinned_->subMeshes = source->subMeshes;
    skinned_->vertices = source->vertices;
    skinned_->dynamic = true;
  }
  for (size_t i = 0; i < source->vertices.size(); ++i) {
    const VertexSkin& weights = source->skin[i];
    Mat4 blend(0);
    for (int k = 0; k < 4; ++k) {
      if (weights.weights[k] > 0 && weights.joints[k] < joints.size())
        blend += joints[weights.joints[k]] * weights.weights[k];
    }
    const MeshVertex& rest = source->vertices[i];
    MeshVertex& out = skinned_->vertices[i];
    out.position = Vec3(blend * Vec4(rest.position, 1));
    Vec3 normal = Vec3(blend * Vec4(rest.normal, 0));
    float length = glm::length(normal);
    out.normal = length > 0 ? normal / length : rest.normal;
  }
  skinned_->MarkChanged();
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetMesh(skinned_);
}

}  // namespace engine
