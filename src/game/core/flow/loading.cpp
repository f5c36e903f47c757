#include "game/core/flow/loading.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/flow/change_scene.h"
#include "game/core/flow/fade_effect.h"
#include "game/core/time/time_manager.h"

namespace game {
namespace {

engine::Registration<Loading> loadingRegistration("Loading");
engine::Registration<LoadingAnimate> animateRegistration("LoadingAnimate");
engine::Registration<SceneLoadTrigger> triggerRegistration("SceneLoadTrigger");

// The class-wide state is cleared when the world it was set in ends.
void ResetWithWorld(engine::World& world) {
  static engine::World* registered = nullptr;
  if (registered == &world) return;
  registered = &world;
  world.OnReset([] {
    Loading::loadName.clear();
    registered = nullptr;
  });
}

}  // namespace

std::string Loading::loadName;

void Loading::Describe(engine::Type<Loading>& type) {
  type.Base<engine::Component>()
      .Field("progress", &Loading::progress)
      .Field("value", &Loading::value)
      .Field("keepTime", &Loading::keepTime)
      .Field("isAsync", &Loading::isAsync)
      .Field("totleTime", &Loading::totleTime)
      .Field("isStart", &Loading::isStart)
      .Field("pesentImage", &Loading::pesentImage);
}

void Loading::LoadScene(std::string_view sceneName, std::string_view loadingScene) {
  ResetWithWorld(engine::World::Current());
  loadName = std::string(sceneName);
  ChangeScene::StartChange(loadingScene, 2);
}

void Loading::OnStart() {
  ResetWithWorld(world());
  // The start delay counts game time, which a frozen game would never give.
  TimeManager::SetScale(1);
  totleTime = keepTime;
  if (world().SceneIndex(loadName) < 0) {
    // A missing target would leave the player on the loading screen for good: go back instead.
    const std::string back = SceneToGoBackTo();
    if (loadName.empty() && ChangeScene::lastSceneName.empty()) {
      // The game's own start: the loading screen leads on to the first scene after it.
      engine::LogInfo("Loading: the game starts with {}", back);
    } else if (loadName.empty()) {
      engine::LogWarning("Loading: no target scene was given; going back to {}", back);
    } else {
      engine::LogError("Loading: there is no scene {} in scenes/scenes.json; going back to {}", loadName, back);
    }
    if (back.empty()) return;
    loadName = back;
  }
  if (isAsync) StartRoutine(StartLoading());
}

std::string Loading::SceneToGoBackTo() {
  engine::World& world = this->world();
  const int self = world.SceneIndex(sceneObject().scene() ? sceneObject().scene()->name() : "");
  const int last = world.SceneIndex(ChangeScene::lastSceneName);
  if (last >= 0 && last != self) return world.sceneList()[last];
  // Build index 0 is where the game starts; when that is this loading scene, the next listed one.
  for (int i = 0; i < static_cast<int>(world.sceneList().size()); ++i) {
    if (i != self) return world.sceneList()[i];
  }
  return {};
}

engine::Routine Loading::StartLoading() {
  co_await engine::WaitSeconds(1);
  isStart = true;
  async = world().LoadSceneAsync(loadName);
}

void Loading::OnFrame() {
  if (isAsync) {
    if (!async) return;
    const float done = async->progress();
    if (engine::Image* bar = pesentImage.Get()) bar->SetFillAmount(done);
    progress = static_cast<int>(done * 100);
    value = done;
    return;
  }
  const float frameTime = world().time().deltaTime();
  if (keepTime > 0) {
    value = 1 - (keepTime - frameTime) / totleTime;
    keepTime -= frameTime;
  } else if (!loadName.empty()) {
    FadeEffect::DoChangeScene(loadName, 0.5f, 0.2f);  // ignored while that fade runs
  }
}

void LoadingAnimate::Describe(engine::Type<LoadingAnimate>& type) {
  type.Base<engine::Component>().Field("loading", &LoadingAnimate::loading).Field("car", &LoadingAnimate::car);
}

void SceneLoadTrigger::Describe(engine::Type<SceneLoadTrigger>& type) {
  type.Base<engine::Component>()
      .Field("sceneName", &SceneLoadTrigger::sceneName)
      .Operation("Load", &SceneLoadTrigger::Load);
}

void SceneLoadTrigger::Load() { Loading::LoadScene(sceneName, "Loading"); }

}  // namespace game
