/*
 * Moves the game to another scene behind a picture that outlives the switch. StartChange makes the
 * object and hands it speed and target; from then on OnFrame drives it, raising nowalpha to 1,
 * loading the scene, then lowering it to 0, while OnOverlay draws the cover that nowalpha holds.
 * isOut tells the two halves apart.
 */
#include "game/core/flow/change_scene.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<ChangeScene> registration("ChangeScene");

// The class-wide state is cleared when the world it was set in ends.
void ResetWithWorld(engine::World& world) {
  // Remembers which world already has the callback, so repeated calls add it once. The callback
  // clears it, so a later world at the same address registers again.
  static engine::World* registered = nullptr;
  if (registered == &world) return;
  registered = &world;
  world.OnReset([] {
    ChangeScene::lastSceneName.clear();
    registered = nullptr;
  });
}

}  // namespace

std::string ChangeScene::lastSceneName;

void ChangeScene::Describe(engine::Type<ChangeScene>& type) {
  type.Base<engine::Component>()
      .Field("image", &ChangeScene::image)
      .Field("nowalpha", &ChangeScene::nowalpha)
      .Field("addtime", &ChangeScene::addtime)
      .Field("isOut", &ChangeScene::isOut)
      .Field("loadName", &ChangeScene::loadName)
      .Field("lastTime", &ChangeScene::lastTime);
}

void ChangeScene::StartChange(std::string_view scenename, float caddtime) {
  engine::World& world = engine::World::Current();
  if (world.Find("changer")) return;
  engine::SceneObject* changer = world.InstantiateTemplate("changer");
  if (!changer) return;  // the template's loader has said why
  world.KeepAcrossScenes(*changer);
  // The lookup at the top goes by this name, so the running change must bear it to hold off a
  // second one.
  changer->SetName("changer");
  ChangeScene* change = changer->GetComponent<ChangeScene>();
  if (!change) {
    engine::LogError("templates/changer.json: has no ChangeScene");
    world.Destroy(changer);
    return;
  }
  change->addtime = caddtime;
  change->loadName = std::string(scenename);
}

void ChangeScene::OnStart() {
  ResetWithWorld(world());
  // Without this the first frame would measure from 0 and could cover the screen in one step.
  lastTime = world().time().realtimeAsDouble();
}

void ChangeScene::OnFrame() {
  engine::World& world = this->world();
  const double now = world.time().realtimeAsDouble();
  // At addtime 2, a frame of 0.1 seconds moves the cover by 0.2.
  const float d = static_cast<float>(now - lastTime) * addtime;
  if (isOut) {
    nowalpha += d;
    if (nowalpha >= 1) {
      nowalpha = 1;
      // Turned off before the load, so the load is requested once and the next frame begins
      // uncovering.
      isOut = false;
      // Must be read before LoadScene, while the scene being left is still the active one.
      lastSceneName = world.activeScene().name();
      // Promises among them (money already shown to the player) are paid, not dropped.
      world.tweens().KillAll();
      world.LoadScene(loadName);
    }
  } else {
    nowalpha -= d;
    if (nowalpha <= 0) world.Destroy(&sceneObject());
  }
  lastTime = now;
}

void ChangeScene::OnOverlay() {
  engine::World& world = this->world();
  engine::TextureId picture = engine::Textures::Of(world).Load(image.path);
  engine::Renderer::Of(world).DrawScreenQuad(picture, engine::Color{1, 1, 1, nowalpha});
}

}  // namespace game
