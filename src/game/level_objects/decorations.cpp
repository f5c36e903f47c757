/*
 * Gives small level props their behaviour; the components share no state with one another. The two
 * colour cycles build an endless tween sequence at the first enabling and need no frame callback
 * afterwards. The lamp instead checks its visibility every late frame and touches its light only
 * on a change. The enabledOnce_ flags keep a second enabling from repeating the setup, which for
 * the cycles would start a second sequence over the first.
 */
#include "game/level_objects/decorations.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/culling.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

engine::Registration<ColorDoor> doorRegistration("ColorDoor");
engine::Registration<LightChange> lightRegistration("LightChange");
engine::Registration<LampCull> lampRegistration("LampCull");
engine::Registration<Replace> replaceRegistration("Replace");
engine::Registration<Dontde> keepRegistration("Dontde");
engine::Registration<MotorMissionPoint> markerRegistration("MotorMissionPoint");

}  // namespace

void ColorDoor::Describe(engine::Type<ColorDoor>& type) { type.Base<engine::Component>(); }

void ColorDoor::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
  mat = renderer ? renderer->material(0) : nullptr;
  if (!mat) return;
  engine::Tweens& tweens = world().tweens();
  engine::Sequence cycle = tweens.NewSequence();
  for (engine::Color colour : {engine::Color{0.5f, 0, 0, 0.5f}, engine::Color{0, 0.5f, 0, 0.5f},
                               engine::Color{0.5f, 0.46078432f, 0.007843138f, 0.5f}}) {
    // The tween's lambdas hold this Ref and not the raw pointer, because the endless sequence
    // calls them long after OnEnable has returned; once the renderer is gone they do nothing.
    engine::Ref<engine::MeshRenderer> owner = renderer;
    cycle.Append(tweens
                     .To<engine::Color>(
                         renderer, [owner] { return owner ? owner->material(0)->color : engine::Color{}; },
                         [owner](engine::Color c) {
                           if (owner) owner->material(0)->color = c;
                         },
                         colour, 0.3f)
                     .SetEase(engine::Ease::Linear));
  }
  // One pass takes 3 x 0.3 = 0.9 s and then starts over from the beginning. The cycle has no end
  // of its own, so it is linked to this component.
  cycle.SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::Linear).SetLink(this);
}

void LightChange::Describe(engine::Type<LightChange>& type) {
  type.Base<engine::Component>().Field("slight", &LightChange::slight);
}

void LightChange::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  if (!slight) return;
  engine::Tweens& tweens = world().tweens();
  engine::Sequence cycle = tweens.NewSequence();
  engine::Ref<engine::Light> owner = slight;
  for (engine::Color colour : {engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1}, engine::Color{0, 0, 1, 1}}) {
    cycle.Append(tweens.To<engine::Color>(
        slight, [owner] { return owner ? owner->color : engine::Color{}; },
        [owner](engine::Color c) {
          if (owner) owner->color = c;
        },
        colour, 0.5f));
  }
  // Yoyo plays the 1.5 s pass backwards before the next one, so blue fades back through green and
  // red with no jump.
  cycle.SetLoops(-1, engine::LoopType::Yoyo).SetLink(this);
}

void LampCull::Describe(engine::Type<LampCull>& type) {
  type.Base<engine::Component>().Field("light", &LampCull::light);
}

void LampCull::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  // Must agree with visible_, which starts false. OnLateFrame writes to the light only when
  // visibility changes, so a lamp laid out as lit but out of view would otherwise stay on.
  if (light) light->SetEnabled(false);
}

void LampCull::OnLateFrame() {
  engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer || !light) return;
  const engine::Vec2 screen = engine::Renderer::Of(world()).screenSize();
  // The cameras are tested with the screen's aspect ratio, about 1.78 for 1920 x 1080; the floor
  // of 1 keeps a screen of zero height from dividing by zero. A disabled renderer counts as not
  // seen.
  const bool seen =
      renderer->enabled() && engine::IsSeenByAnyCamera(world(), renderer->worldBounds(), sceneObject().layer(),
                                                       screen.x / std::max(screen.y, 1.0f));
  if (seen == visible_) return;
  visible_ = seen;
  light->SetEnabled(seen);
}

void Replace::Describe(engine::Type<Replace>& type) {
  type.Base<engine::Component>().Field("replaceObj", &Replace::replaceObj);
}

void Replace::OnCreate() {
  if (engine::SceneObject* prototype = replaceObj.path.empty() ? nullptr : world().LoadTemplate(replaceObj.path)) {
    world().Instantiate(*prototype, transform().position(), transform().rotation(), transform().parent());
  } else {
    engine::LogError("{}: nothing to put in its place", engine::Component::Describe());
  }
  // Runs in both cases: a placeholder without a usable template is logged and still removed.
  world().Destroy(&sceneObject());
}

void Dontde::Describe(engine::Type<Dontde>& type) { type.Base<engine::Component>().Operation("sas", &Dontde::sas); }

void Dontde::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  if (sceneObject().parentObject()) {
    engine::LogError("{}: only a root object can outlive a scene load", engine::Component::Describe());
    return;
  }
  if (!world().editing()) world().KeepAcrossScenes(sceneObject());
}

// The loop ends only when Find returns nothing, so each object has to be gone before the next
// search. A deferred Destroy could leave the same object to be found again and again.
void Dontde::sas() {
  while (engine::SceneObject* tree = world().Find("Tree")) world().DestroyImmediate(tree);
}

void MotorMissionPoint::Describe(engine::Type<MotorMissionPoint>& type) { type.Base<engine::Component>(); }

}  // namespace game
