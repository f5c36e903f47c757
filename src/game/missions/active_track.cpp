/*
 * Copies the watched object's own active flag onto one list and its opposite onto the other, every
 * frame. An enabled component also checks once when it is created, so the lists need not wait for
 * the first frame.
 */
#include "game/missions/active_track.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

engine::Registration<ActiveTrack> registration("ActiveTrack");

void SetAll(const std::vector<engine::Ref<engine::SceneObject>>& items, bool active) {
  for (const engine::Ref<engine::SceneObject>& item : items) {
    // `activeSelf` is the object's own flag, whatever state its parents are in; empty entries are
    // skipped.
    if (engine::SceneObject* object = item.Get(); object && object->activeSelf() != active) object->SetActive(active);
  }
}

}  // namespace

void ActiveTrack::Describe(engine::Type<ActiveTrack>& type) {
  type.Base<engine::Component>()
      .Field("detectItem", &ActiveTrack::detectItem)
      .Field("sameActiveItems", &ActiveTrack::sameActiveItems)
      .Field("inverseActiveItems", &ActiveTrack::inverseActiveItems)
      .Operation("CheckActive", &ActiveTrack::CheckActive);
}

void ActiveTrack::OnCreate() {
  if (enabled()) CheckActive();
}

void ActiveTrack::OnFrame() { CheckActive(); }

void ActiveTrack::CheckActive() {
  const engine::SceneObject* detect = detectItem.Get();
  if (!detect) return;
  SetAll(sameActiveItems, detect->activeSelf());
  SetAll(inverseActiveItems, !detect->activeSelf());
}

}  // namespace game
