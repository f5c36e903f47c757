/*
 * Reacts to the player's vehicle, to passing time and to mission notifications with small changes
 * to the level. The trigger components act only on colliders tagged as the player, and the
 * checkpoint writes its pose into the shared CarParkGameRule. Arrows coordinate through a static
 * list of claimed materials, which is emptied when the world resets. The relay signs up for its
 * notifications once and raises the event bound to each.
 */
#include "game/missions/level_markers.h"

#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/scene/notifications.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/level/car_park_game_rule.h"

namespace game {
namespace {

engine::Registration<RecordPosition> recordRegistration("RecordPosition");
engine::Registration<InhouseTrigger> inhouseRegistration("InhouseTrigger");
engine::Registration<ArrowControl> arrowRegistration("ArrowControl");
engine::Registration<FactoryArrowNotification> relayRegistration("FactoryArrowNotification");
engine::Registration<CarStartPointInfo> startRegistration("CarStartPointInfo");

// The tag is read from the object that holds the collider, so a vehicle's child collider counts
// only if that child is tagged itself.
bool IsPlayer(const engine::Collider& other) { return other.sceneObject().CompareTag("Player"); }

}  // namespace

// --- RecordPosition ---

void RecordPosition::Describe(engine::Type<RecordPosition>& type) {
  type.Base<engine::Component>()
      .Field("pos", &RecordPosition::pos)
      .Field("rota", &RecordPosition::rota)
      .Field("color", &RecordPosition::color)
      .Field("mesh", &RecordPosition::mesh)
      .Field("triggerLayer", &RecordPosition::triggerLayer);
}

void RecordPosition::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) RecordPos(other.transform());
}

void RecordPosition::RecordPos(const engine::Transform& target) {
  const engine::Vec3 here = transform().position();
  const engine::Vec3 angles = transform().eulerAngles();
  pos = {here.x, here.y + 2, here.z};
  // Pitch and roll come from the checkpoint, so a vehicle that passes it tilted is not put back
  // tilted. A checkpoint at height 5 with angles (0, 90, 0), passed at heading 30, stores height 7
  // and angles (0, 30, 0).
  rota = {angles.x, target.eulerAngles().y, angles.z};
  // Without a referee the pose is kept in this component alone.
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) {
    rule->resetPosition = pos;
    rule->resetAngle = rota;
  }
}

// --- InhouseTrigger ---

void InhouseTrigger::Describe(engine::Type<InhouseTrigger>& type) {
  type.Base<engine::Component>().Field("hideObject", &InhouseTrigger::hideObject);
}

void InhouseTrigger::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other) && hideObject) hideObject->SetActive(false);
}

void InhouseTrigger::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other) && hideObject) hideObject->SetActive(true);
}

// --- ArrowControl ---

void ArrowControl::Describe(engine::Type<ArrowControl>& type) {
  type.Base<engine::Component>()
      .Field("arrow", &ArrowControl::arrow)
      .Field("offsetSpeed", &ArrowControl::offsetSpeed)
      .Field("materialOffset", &ArrowControl::materialOffset)
      .NotSaved()
      .Field("saveOffset", &ArrowControl::saveOffset)
      .NotSaved()
      .Field("moveMaterial", &ArrowControl::moveMaterial)
      .NotSaved();
}

// Claims the material, or leaves it to the arrow that already has it. `moveMaterial` ends up true
// only for the owner, and OnFrame and OnDisable go by it.
void ArrowControl::OnEnable() {
  // The static list would carry materials over into the next world, so a reset empties it. The
  // flag keeps each arrow from adding its own handler, and it is cleared on reset so that the next
  // world registers one again.
  static bool resetRegistered = false;
  if (!resetRegistered) {
    resetRegistered = true;
    world().OnReset([] {
      arrowMaterialList.clear();
      resetRegistered = false;
    });
  }
  moveMaterial = false;
  if (arrow.empty()) return;
  material_ = engine::Materials::Of(world()).Load(arrow);
  if (!material_) return;
  for (const auto& claimed : arrowMaterialList) {
    if (claimed == material_) return;  // another arrow scrolls it
  }
  arrowMaterialList.push_back(material_);
  moveMaterial = true;
  // Read before this arrow scrolls anything, as it is the offset OnDisable puts back.
  saveOffset = material_->textureOffset;
  materialOffset = saveOffset;
}

void ArrowControl::OnFrame() {
  if (!moveMaterial || !material_) return;
  float y = materialOffset.y + offsetSpeed * world().time().deltaTime();
  // A full repeat starts again at 0 and the excess is dropped: 0.98 plus a step of 0.05 gives
  // 1.03, which becomes 0.
  if (y >= 1) y = 0;
  materialOffset.y = y;
  material_->textureOffset = {materialOffset.x, y};
}

void ArrowControl::OnDisable() {
  if (!moveMaterial || !material_) return;
  // Giving up the claim lets another arrow take the material when it is next enabled; it then
  // reads the restored offset as its own starting value.
  std::erase(arrowMaterialList, material_);
  material_->textureOffset = saveOffset;
  moveMaterial = false;
}

// --- FactoryArrowNotification ---

void FactoryArrowNotification::Describe(engine::Type<FactoryArrowNotification>& type) {
  type.Base<engine::Component>()
      .Field("initEvent", &FactoryArrowNotification::initEvent)
      .Field("loaderBeginClearMissionEvent", &FactoryArrowNotification::loaderBeginClearMissionEvent)
      .Field("loaderClearMissionOverEvent", &FactoryArrowNotification::loaderClearMissionOverEvent)
      .Field("loaderUnloadMissionOverEvent", &FactoryArrowNotification::loaderUnloadMissionOverEvent)
      .Field("dumpTruckBeginUnloadMissionEvent", &FactoryArrowNotification::dumpTruckBeginUnloadMissionEvent)
      .Field("dumpTruckUnloadMissionOverEvent", &FactoryArrowNotification::dumpTruckUnloadMissionOverEvent)
      .Operation("LoaderBeginClearMission", &FactoryArrowNotification::LoaderBeginClearMission)
      .Operation("LoaderClearMissionOver", &FactoryArrowNotification::LoaderClearMissionOver)
      .Operation("LoaderUnloadMissionOver", &FactoryArrowNotification::LoaderUnloadMissionOver)
      .Operation("DumpTruckBeginUnloadMission", &FactoryArrowNotification::DumpTruckBeginUnloadMission)
      .Operation("DumpTruckUnloadMissionOver", &FactoryArrowNotification::DumpTruckUnloadMissionOver);
}

void FactoryArrowNotification::OnEnable() {
  // Later enables must neither add the observers again nor raise `initEvent` a second time.
  if (registered_) return;
  registered_ = true;
  engine::NotificationCenter& center = world().notifications();
  // Only names are passed, and Describe registers the same five as operations, so a renamed
  // handler has to change in both places.
  for (const char* name : {"LoaderBeginClearMission", "LoaderClearMissionOver", "LoaderUnloadMissionOver",
                           "DumpTruckBeginUnloadMission", "DumpTruckUnloadMissionOver"}) {
    center.AddObserver(*this, name);
  }
  // Raised last, once all five observers are in.
  TriggerEvent(initEvent);
}

void FactoryArrowNotification::TriggerEvent(const engine::EventList& targetEvent) {
  // Bindings from content count as listeners: they are what a designer wires these events to.
  if (targetEvent.listenerCount() > 0 || !targetEvent.bindings.empty()) targetEvent.Invoke();
}

// This handler and the four below ignore the notification's contents; which one is called decides
// the event.
void FactoryArrowNotification::LoaderBeginClearMission(const engine::Notification&) {
  TriggerEvent(loaderBeginClearMissionEvent);
}

void FactoryArrowNotification::LoaderClearMissionOver(const engine::Notification&) {
  TriggerEvent(loaderClearMissionOverEvent);
}

void FactoryArrowNotification::LoaderUnloadMissionOver(const engine::Notification&) {
  TriggerEvent(loaderUnloadMissionOverEvent);
}

void FactoryArrowNotification::DumpTruckBeginUnloadMission(const engine::Notification&) {
  TriggerEvent(dumpTruckBeginUnloadMissionEvent);
}

void FactoryArrowNotification::DumpTruckUnloadMissionOver(const engine::Notification&) {
  TriggerEvent(dumpTruckUnloadMissionOverEvent);
}

// --- CarStartPointInfo ---

void CarStartPointInfo::Describe(engine::Type<CarStartPointInfo>& type) {
  type.Base<engine::Component>()
      .Field("parkArea", &CarStartPointInfo::parkArea)
      .Field("parkArea_Besides", &CarStartPointInfo::parkArea_Besides);
}

}  // namespace game
