/*
 * Runs a fade to black and back as one tween sequence with an action at full cover. DoFade and
 * DoChangeScene both give up while single is set, get a canvas from Make, fill in its fields and
 * pass control to Play, whose flag picks between a scene load and a message. When the sequence is
 * killed the canvas is destroyed, and OnDestroy clears single so that the next fade can start.
 */
#include "game/core/flow/fade_effect.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace game {
namespace {

engine::Registration<FadeEffect> registration("FadeEffect");

// The class-wide state is cleared when the world it was set in ends.
void ResetWithWorld(engine::World& world) {
  static engine::World* registered = nullptr;
  if (registered == &world) return;
  registered = &world;
  world.OnReset([] {
    FadeEffect::single = nullptr;
    FadeEffect::LastSceneName.clear();
    registered = nullptr;
  });
}

}  // namespace

engine::Ref<FadeEffect> FadeEffect::single;
std::string FadeEffect::LastSceneName;

void FadeEffect::Describe(engine::Type<FadeEffect>& type) {
  type.Base<engine::Component>()
      .Field("fader", &FadeEffect::fader)
      .Field("mobj", &FadeEffect::mobj)
      .Field("mfun", &FadeEffect::mfun)
      .Field("ftime", &FadeEffect::ftime)
      .Field("keeptime", &FadeEffect::keeptime)
      .Field("SceneName", &FadeEffect::SceneName);
}

// Returns null when the template cannot be made or lacks its parts. single is set only at the end,
// so a failed attempt does not block later fades.
FadeEffect* FadeEffect::Make(bool keepAcrossScenes) {
  engine::World& world = engine::World::Current();
  ResetWithWorld(world);
  engine::SceneObject* canvas = world.InstantiateTemplate("FadeCanvas");
  if (!canvas) return nullptr;  // the template's loader has said why
  FadeEffect* fade = canvas->GetComponentInChildren<FadeEffect>(true);
  if (!fade || !fade->fader) {
    engine::LogError("templates/FadeCanvas.json: needs a FadeEffect with its fader image");
    world.Destroy(canvas);
    return nullptr;
  }
  // The fade that loads a scene still has to hold and fade out in the new one, so its canvas must
  // not go with the old scene.
  if (keepAcrossScenes) world.KeepAcrossScenes(*canvas);
  fade->made_ = canvas;
  single = fade;
  return fade;
}

void FadeEffect::DoFade(float ftime, engine::SceneObject* messobj, std::string_view messfun, float keeptime) {
  if (single) return;
  FadeEffect* fade = Make(false);
  if (!fade) return;
  fade->mobj = messobj;
  fade->mfun = std::string(messfun);
  fade->ftime = ftime;
  fade->keeptime = keeptime;
  fade->Play(false);
}

void FadeEffect::DoChangeScene(std::string_view sceneName, float ftime, float keeptime) {
  if (single) return;
  FadeEffect* fade = Make(true);
  if (!fade) return;
  fade->SceneName = std::string(sceneName);
  fade->ftime = ftime;
  fade->keeptime = keeptime;
  // Taken before Play starts the sequence that replaces the active scene. BackLastScene passes
  // through here too, so going back from B to A remembers B, and a second call returns there.
  LastSceneName = fade->world().activeScene().name();
  fade->Play(true);
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
  // The temporary copy keeps the argument independent of LastSceneName, which DoChangeScene
  // overwrites.
  DoChangeScene(std::string(LastSceneName), ftime, keeptime);
}

void FadeEffect::Play(bool loadsScene) {
  engine::World& world = this->world();
  engine::Image* image = fader.Get();
  // Starts black and fully clear; the tweens change only the alpha.
  image->color = engine::Color{0, 0, 0, 0};
  auto alpha = [image] { return image->color.a; };
  auto setAlpha = [image](float a) { image->color.a = a; };
  engine::Sequence fade = world.tweens().NewSequence();
  // With ftime 0.5 and keeptime 0.2, the action comes at 0.5 seconds, the fade out starts at 0.7
  // and the end is at 1.2.
  fade.Append(world.tweens().To<float>(image, alpha, setAlpha, 1.0f, ftime).SetEase(engine::Ease::Linear))
      .AppendCallback([this, loadsScene] {
        if (loadsScene) {
          this->world().LoadScene(SceneName);
        } else if (engine::SceneObject* receiver = mobj.Get()) {
          receiver->SendMessage(mfun);
        }
      })
      .AppendInterval(keeptime)
      .Append(world.tweens().To<float>(image, alpha, setAlpha, 0.0f, ftime).SetEase(engine::Ease::Linear));
  // Also when the fade is killed midway (a scene change kills every tween): a cover left standing would hide the
  // game for good.
  // The whole copy of the template goes, also when this component sits below its root.
  fade.SetEase(engine::Ease::Linear).SetUnscaled().SetLink(this).OnKill([this] {
    engine::SceneObject* made = made_.Get();
    this->world().Destroy(made ? made : &sceneObject());
  });
}

void FadeEffect::OnDestroy() {
  // The check keeps the end of some other FadeEffect from clearing the entry of the one in
  // progress.
  if (single.Get() == this) single = nullptr;
}

}  // namespace game
