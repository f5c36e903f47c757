/*
 * Tells the player's vehicle from other colliders by the tag "Player" and turns its entries and
 * exits into a shown or hidden guide arrow and a posted "MissionComplete". Getting in and out of
 * the car goes another way: OnFrame polls two keys and starts a fade, which is handed this object
 * and the name of an operation. DoRide and DoUnRide then switch the car's controller on or off and
 * post a notification.
 */
#include "game/parking/park_triggers.h"

#include "engine/input/keyboard.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/world.h"
#include "game/cargo/level_guides.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/flow/fade_effect.h"
#include "game/vehicles/side_vehicles.h"

namespace game {
namespace {

engine::Registration<ArrowTriger> arrowTriger("ArrowTriger");
engine::Registration<EndTriger> endTriger("EndTriger");
engine::Registration<RideSwitch> rideSwitch("RideSwitch");
engine::Registration<RideTriger> rideTriger("RideTriger");
engine::Registration<GoUpTriger> goUpTriger("GoUpTriger");

constexpr std::string_view kPlayerTag = "Player";

// An unset or vanished object is passed over, so a level may leave out the arrow or the exit.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
  if (engine::SceneObject* target = object.Get()) target->SetActive(show);
}

}  // namespace

void ArrowTriger::Describe(engine::Type<ArrowTriger>& type) {
  type.Base<engine::Component>()
      .Field("arrow", &ArrowTriger::arrow)
      .Field("exit", &ArrowTriger::exit)
      .Field("hasShowTip", &ArrowTriger::hasShowTip)
      .Operation("ChangeTargetToExit", &ArrowTriger::ChangeTargetToExit);
}

void ArrowTriger::OnTriggerEnter(engine::Collider& other) {
  if (other.sceneObject().CompareTag(kPlayerTag)) Show(arrow, true);
}

void ArrowTriger::OnTriggerExit(engine::Collider& other) {
  if (!other.sceneObject().CompareTag(kPlayerTag)) return;
  hasShowTip = true;
  Show(arrow, false);
  Show(exit, false);
}

// A found `Arrow` is kept for later calls; a search that finds none leaves the field empty and is
// made again next time.
Arrow* ArrowTriger::GetArrowComponent() {
  if (!arrowComponent) {
    if (engine::SceneObject* guide = arrow.Get()) arrowComponent = guide->GetComponent<Arrow>();
  }
  return arrowComponent.Get();
}

void ArrowTriger::ChangeTargetToExit() {
  engine::SceneObject* exitObject = exit.Get();
  // Without an exit the arrow loses its target instead of keeping an old one.
  if (Arrow* guide = GetArrowComponent()) guide->target = exitObject ? &exitObject->transform() : nullptr;
  if (exitObject) exitObject->SetActive(true);
}

void EndTriger::Describe(engine::Type<EndTriger>& type) { type.Base<engine::Component>(); }

void EndTriger::OnTriggerEnter(engine::Collider& other) {
  if (other.sceneObject().CompareTag(kPlayerTag)) world().notifications().Post("MissionComplete", this);
}

void RideSwitch::Describe(engine::Type<RideSwitch>& type) {
  type.Base<engine::Component>()
      .Field("car", &RideSwitch::car)
      .Field("havePeople", &RideSwitch::havePeople)
      .Operation("DoRide", &RideSwitch::DoRide)
      .Operation("DoUnRide", &RideSwitch::DoUnRide);
}

// Both types take the fields and operations of RideSwitch through the base and add none of their
// own.
void RideTriger::Describe(engine::Type<RideTriger>& type) { type.Base<RideSwitch>(); }
void GoUpTriger::Describe(engine::Type<GoUpTriger>& type) { type.Base<RideSwitch>(); }

void RideSwitch::OnFrame() {
  engine::Keyboard& keys = engine::Keyboard::Of(world());
  // A fade asked for while one runs is ignored, so pressing both keys at once rides.
  if (keys.GetKeyDown("V")) {
    // The operation is passed as text and has to match a name registered in Describe, so the two
    // must be renamed together.
    FadeEffect::DoFade(1, &sceneObject(), "DoRide", 0.5f);
    PlaySoundEffect("Ride");
  }
  if (keys.GetKeyDown("C")) {
    FadeEffect::DoFade(1, &sceneObject(), "DoUnRide", 0.5f);
    PlaySoundEffect("Ride");
  }
}

void RideSwitch::OnTriggerEnter(engine::Collider&) { havePeople = true; }
void RideSwitch::OnTriggerExit(engine::Collider&) { havePeople = false; }

void RideSwitch::DoRide() {
  // The notification below goes out even when the car carries no controller.
  if (auto* controller = car->GetComponent<VehicleController>()) controller->isCanUse = true;
  world().notifications().Post("RideCar", this, handle());
}

void RideSwitch::DoUnRide() {
  if (auto* controller = car->GetComponent<VehicleController>()) controller->isCanUse = false;
  world().notifications().Post("UnRideCar", this, handle());
}

}  // namespace game
