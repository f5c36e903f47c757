/*
 * Shows modal tips, either on a plain component or as a step of the mission. Both wait out a delay
 * and then run ModalTip::Show, which freezes time and later sets the owner's readOver. From then
 * on OnFrame accepts a tap, and Close hides the tip and restarts time.
 */
#include "game/missions/tips.h"

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/core/time/time_manager.h"

namespace game {
namespace {

engine::Registration<DelayShowTip> delayRegistration("DelayShowTip");
engine::Registration<TipNode> tipNodeRegistration("TipNode");

engine::Routine ShowAfter(float seconds, engine::Component& owner, void (*show)(engine::Component&)) {
  co_await engine::WaitSeconds(seconds);
  show(owner);
}

}  // namespace

// --- ModalTip ---

engine::Routine ModalTip::Show(engine::SceneObject* tip, bool& readOver) {
  if (tip) {
    tip->transform().SetParent(nullptr, true);
    tip->SetActive(true);
  }
  TimeManager::SetScale(0);
  // With the time scale at 0 a wait in game time would not end, so this one counts real time.
  // `readOver` is a reference used after it and has to live that long.
  co_await engine::WaitRealSeconds(1);
  readOver = true;
}

void ModalTip::Close(engine::SceneObject* tip, engine::Component& owner) {
  if (tip) {
    tip->SetActive(false);
    tip->transform().SetParent(&owner.transform(), true);
  }
  // Sets 1 rather than the scale that was in force before the tip.
  TimeManager::SetScale(1);
}

bool ModalTip::PressedThisFrame(engine::World& world) {
  for (const engine::FingerEvent& event : engine::Pointer::Of(world).events()) {
    // Only a new press of the first finger counts; one held down since earlier does not.
    if (event.kind == engine::FingerEvent::Kind::Down && event.finger == 0) return true;
  }
  return false;
}

// --- DelayShowTip ---

void DelayShowTip::Describe(engine::Type<DelayShowTip>& type) {
  type.Base<engine::Component>()
      .Field("readOver", &DelayShowTip::readOver)
      .Field("delayTime", &DelayShowTip::delayTime)
      .Field("tip", &DelayShowTip::tip)
      .Operation("ShowTip", &DelayShowTip::ShowTip)
      .Operation("MissionComplete", &DelayShowTip::MissionComplete);
}

void DelayShowTip::OnStart() {
  if (tip) tip->SetActive(false);
  StartRoutine(
      ShowAfter(delayTime, *this, [](engine::Component& self) { static_cast<DelayShowTip&>(self).ShowTip(); }));
}

void DelayShowTip::ShowTip() { StartRoutine(ModalTip::Show(tip.Get(), readOver)); }

void DelayShowTip::OnFrame() {
  if (readOver && ModalTip::PressedThisFrame(world())) {
    MissionComplete();
    readOver = false;
  }
}

void DelayShowTip::MissionComplete() { ModalTip::Close(tip.Get(), *this); }

// --- TipNode ---

void TipNode::Describe(engine::Type<TipNode>& type) {
  type.Base<MissionNode>()
      .Field("readOver", &TipNode::readOver)
      .Field("delayTime", &TipNode::delayTime)
      .Field("tip", &TipNode::tip)
      .Operation("ShowTip", &TipNode::ShowTip);
}

void TipNode::RegisterOwnValues() { RegisterValue(delayTime, "delayTime"); }

void TipNode::MissionInit() {
  MissionNode::MissionInit();
  if (tip) tip->SetActive(false);
}

void TipNode::MissionStart() {
  MissionNode::MissionStart();
  isActive = true;
  sceneObject().SetName(nodeName + "--Running...");
  // The delay starts with the node, not with the level. ShowTip is virtual, so a derived node's
  // own version is the one called.
  StartRoutine(ShowAfter(delayTime, *this, [](engine::Component& self) { static_cast<TipNode&>(self).ShowTip(); }));
}

void TipNode::ShowTip() {
  engine::LogInfo("ShowTip");
  StartRoutine(ModalTip::Show(tip.Get(), readOver));
}

void TipNode::OnFrame() {
  if (readOver && ModalTip::PressedThisFrame(world())) {
    // Cleared before completing, so one tap completes the node once.
    readOver = false;
    MissionComplete();
  }
}

void TipNode::MissionComplete() {
  // Comes before the base call, so time is running again when the mission moves on.
  ModalTip::Close(tip.Get(), *this);
  MissionNode::MissionComplete();
}

}  // namespace game
