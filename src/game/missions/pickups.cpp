/*
 * Turns contacts with the player's vehicle into calls on the referee: EatGuide for a pickup,
 * CarDead for a dead zone. Each frame a pickup first asks whether a camera sees it, and only then
 * looks up the truck and spins. That visibility test draws on one camera list per frame, kept at
 * file scope and shared by the pickups.
 */
#include "game/missions/pickups.h"

#include <cmath>
#include <vector>

#include "engine/device/screen.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/audio/sound_effects.h"
#include "game/level/car_park_game_rule.h"

namespace game {
namespace {

engine::Registration<EatItem> eatRegistration("EatItem");
engine::Registration<DeadZone> deadRegistration("DeadZone");

// The cameras of this frame, found once for all the pickups of a level rather than once a pickup: the search walks
// every object of the scene.
struct FrameCameras {
  // Used only as an identity to compare, not followed.
  const engine::World* world = nullptr;
  int frame = -1;
  std::vector<engine::Ref<engine::Camera>> cameras;
};
FrameCameras frameCameras;

std::vector<engine::Camera*> CamerasThisFrame(engine::World& world) {
  if (frameCameras.world != &world || frameCameras.frame != world.time().frameCount()) {
    // Drops the cache on a reset, so its world pointer and Refs are not carried past it. The test
    // has to precede the assignment below, which would make it false.
    if (frameCameras.world != &world) world.OnReset([] { frameCameras = {}; });
    frameCameras.world = &world;
    frameCameras.frame = world.time().frameCount();
    frameCameras.cameras.clear();
    // The renderer's list holds the enabled cameras of active objects, the only ones that see anything, without a
    // walk over every object.
    for (engine::Camera* camera : engine::Renderer::Of(world).scene().cameras)
      frameCameras.cameras.emplace_back(camera);
  }
  // The Refs are resolved on each call, so a camera destroyed since the list was filled drops out
  // within the same frame.
  std::vector<engine::Camera*> live;
  for (const engine::Ref<engine::Camera>& camera : frameCameras.cameras) {
    if (engine::Camera* alive = camera.Get()) live.push_back(alive);
  }
  return live;
}

// Whether a camera sees the drawn parts of `object` (or its position, when it draws nothing).
bool Seen(engine::SceneObject& object) {
  engine::Bounds box;
  for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
    box.Encapsulate(renderer->worldBounds());
  }
  if (box.empty()) box.Encapsulate(object.transform().position());
  const engine::Screen& screen = engine::Screen::Of(object.world());
  // The cast avoids integer division: 1080 by 1920 gives 0.5625, where whole numbers would give 0.
  // A screen without height falls back to 16:9.
  const float aspect = screen.height() > 0 ? static_cast<float>(screen.width()) / screen.height() : 16.0f / 9;
  return engine::IsSeenByCameras(CamerasThisFrame(object.world()), box, object.layer(), aspect);
}

}  // namespace

// --- EatItem ---

void EatItem::Describe(engine::Type<EatItem>& type) {
  type.Base<engine::Component>()
      .Field("isMoney", &EatItem::isMoney)
      .Field("eatSound", &EatItem::eatSound)
      .Field("effectItem", &EatItem::effectItem)
      .Field("rotationSpeed", &EatItem::rotationSpeed)
      .Field("rotationMaxDistance", &EatItem::rotationMaxDistance)
      .Field("hasEat", &EatItem::hasEat)
      .NotSaved()
      .Field("visible", &EatItem::visible)
      .NotSaved();
}

void EatItem::OnFrame() {
  visible = Seen(sceneObject());
  if (!visible) return;
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (rule && rule->userCar) target = &rule->userCar->transform();
  engine::Transform* truck = target.Get();
  if (!truck) return;
  // Distance counts along z alone: with the limit at 50, a pickup at z 100 spins for a truck at z
  // 60, however far apart they are in x. At 300 degrees a second, a frame of 1/60 s turns it by 5
  // degrees.
  if (std::abs(transform().position().z - truck->position().z) <= rotationMaxDistance) {
    transform().Rotate(engine::Vec3(0, 1, 0), rotationSpeed * world().time().deltaTime(), engine::Space::Self);
  }
}

void EatItem::OnTriggerEnter(engine::Collider& other) {
  if (!other.sceneObject().CompareTag("Player")) return;
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (!rule || hasEat || rule->isFail) return;
  // Set before anything is paid, so a second collider of the same vehicle finds the pickup taken.
  hasEat = true;
  if (engine::SceneObject* effect = effectItem.Get()) {
    // Moved up to the pickup's own parent, so an effect kept under the pickup is not destroyed
    // with it.
    effect->transform().SetParent(transform().parent(), true);
    effect->SetActive(true);
  }
  world().Destroy(&sceneObject());
  rule->EatGuide(isMoney);
  if (!eatSound.empty()) PlaySoundEffect(eatSound);
}

// --- DeadZone ---

void DeadZone::Describe(engine::Type<DeadZone>& type) {
  type.Base<engine::Component>().Field("color", &DeadZone::color);
}

void DeadZone::OnTriggerEnter(engine::Collider& other) {
  // Matched by object name, not by the "Player" tag that pickups use, so the vehicle's other
  // colliders do not count. A cube that passes right through calls CarDead twice, on entry and on
  // exit.
  if (other.sceneObject().name() != "ParkCube") return;
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->CarDead();
}

void DeadZone::OnTriggerExit(engine::Collider& other) {
  if (other.sceneObject().name() != "ParkCube") return;
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->CarDead();
}

}  // namespace game
