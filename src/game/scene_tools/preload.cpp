/*
 * Makes hidden copies of listed templates one at a time, and holds two small test components. A
 * preload starts from a delayed call on real time, which then runs a routine that makes a copy,
 * waits and moves on. One static flag, shared by all preloads, decides whether a later one still
 * acts, and a reset of the world clears it. The test components log an angle, switch the "debug"
 * tweens and make one delayed call by name.
 */
#include "game/scene_tools/preload.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<TemplateItemPreload> preloadRegistration("TemplateItemPreload");
engine::Registration<LoadAD> loadAdRegistration("LoadAD");
engine::Registration<Test02> test02Registration("Test02");

// The world whose reset already clears hasPreload; it keeps a second preload from adding the same
// callback again.
engine::World* preloadResetWith = nullptr;

}  // namespace

bool TemplateItemPreload::hasPreload = false;

void TemplateItemPreload::Describe(engine::Type<TemplateItemPreload>& type) {
  type.Base<engine::Component>()
      .Field("onlyPreloadInEachStartUp", &TemplateItemPreload::onlyPreloadInEachStartUp)
      .Field("delayTime", &TemplateItemPreload::delayTime)
      .Field("itemLoadInterval", &TemplateItemPreload::itemLoadInterval)
      .Field("templateItemList", &TemplateItemPreload::templateItemList)
      .Field("destroyObjectWhenFinish", &TemplateItemPreload::destroyObjectWhenFinish)
      .Operation("LoadTemplateItems", &TemplateItemPreload::LoadTemplateItems)
      .Operation("currentIndex", &TemplateItemPreload::currentIndex);
}

void TemplateItemPreload::LoadTemplateItems() {
  if (hasPreload && onlyPreloadInEachStartUp) return;
  // Set before the delay, not after the copies, so that another preload starting meanwhile already
  // sees it and returns.
  hasPreload = true;
  if (preloadResetWith != &world()) {
    preloadResetWith = &world();
    world().OnReset([] {
      hasPreload = false;
      // Forgotten along with the flag, so that the next preload registers its callback anew.
      preloadResetWith = nullptr;
    });
  }
  // Only a root can live across scenes; a preload placed lower keeps to its scene.
  if (sceneObject().parentObject() == nullptr && !world().editing()) world().KeepAcrossScenes(sceneObject());
  // The component may be destroyed during the delay, so the callback holds a Ref and checks it
  // instead of using a bare this.
  engine::Ref<TemplateItemPreload> self(this);
  world()
      .tweens()
      .DelayedCall(
          delayTime,
          [self] {
            if (TemplateItemPreload* preload = self.Get()) preload->StartRoutine(preload->LoadItems());
          },
          &sceneObject())
      .SetUnscaled();
}

// With three valid templates, a delay of 1 and an interval of 1, copies come at about 1, 2 and 3
// seconds, and the routine ends at about 4.
engine::Routine TemplateItemPreload::LoadItems() {
  itemInstance_.clear();
  currentIndex_ = 0;
  while (currentIndex_ < static_cast<int>(templateItemList.size())) {
    const engine::TemplatePath& item = templateItemList[static_cast<size_t>(currentIndex_)];
    // An empty path is passed over at once and costs no interval.
    if (item.path.empty()) {
      ++currentIndex_;
      continue;
    }
    // A template that gives no copy still uses its interval but adds nothing to itemInstance_, so
    // positions there can fall behind those in templateItemList.
    if (engine::SceneObject* copy = item.Instantiate(world())) {
      copy->transform().SetParent(&transform(), true);
      copy->SetActive(false);
      itemInstance_.emplace_back(copy);
    }
    co_await engine::WaitSeconds(itemLoadInterval);
    ++currentIndex_;
  }
  if (destroyObjectWhenFinish) world().Destroy(&sceneObject());
}

// --- LoadAD ---

void LoadAD::Describe(engine::Type<LoadAD>& type) {
  type.Base<engine::Component>()
      .Field("loadAdSceneNames", &LoadAD::loadAdSceneNames)
      .Operation("LoadAd", &LoadAD::LoadAd);
}

void LoadAD::OnStart() { Invoke("LoadAd", 0.5f); }

void LoadAD::LoadAd() {}

// --- Test02 ---

void Test02::Describe(engine::Type<Test02>& type) {
  type.Base<engine::Component>()
      .Field("obj", &Test02::obj)
      .Operation("ForwardAngle", &Test02::ForwardAngle)
      .Operation("ShowDebugShow", &Test02::ShowDebugShow)
      .Operation("HideDebug", &Test02::HideDebug);
}

float Test02::ForwardAngle() const {
  engine::Transform* other = obj.Get();
  if (other == nullptr) return 0;
  engine::Vec3 a = transform().forward();
  engine::Vec3 b = other->forward();
  float lengths = glm::length(a) * glm::length(b);
  if (!(lengths > 0)) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

void Test02::OnStart() { engine::LogInfo("{}: forward angle {}", Component::Describe(), ForwardAngle()); }

void Test02::ShowDebugShow() { UITween::ShowTween("debug", true); }

void Test02::HideDebug() { UITween::HideTween("debug", true); }

}  // namespace game
