/*
 * Stores the chosen game mode and the Career lock as integers in the preferences and answers
 * questions about them. The single instance is made on demand and outlives scene changes, but the
 * preferences hold the truth: the mode queries read them anew, and the member `_nowModeType` is
 * only a copy of the last value read or set through its accessors.
 */
#include "game/garage/mode_info.h"

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

engine::Registration<ModeInfo> registration("ModeInfo");
engine::EnumRegistration<ModeInfo::ModeTypes> modeTypes("ModeTypes", {{"Mission", ModeInfo::ModeTypes::Mission},
                                                                      {"Career", ModeInfo::ModeTypes::Career}});

// With nothing stored the result is 0, which is Mission.
int StoredMode() { return engine::World::Current().preferences().GetInt(ModeInfo::kModeKey, 0); }

}  // namespace

void ModeInfo::Describe(engine::Type<ModeInfo>& type) {
  type.Base<engine::Component>()
      .Operation("IsInMissionMode", &ModeInfo::IsInMissionMode)
      .Operation("IsInCareerMode", &ModeInfo::IsInCareerMode)
      .Operation("CareerIsUnlock", &ModeInfo::CareerIsUnlock)
      .Operation("SetCareerIsUnlock", &ModeInfo::SetCareerIsUnlock);
}

ModeInfo& ModeInfo::GetSington() {
  if (ModeInfo* existing = instance.Get()) return *existing;
  engine::World& world = engine::World::Current();
  engine::SceneObject* object = world.CreateObject("ModeInfo");
  // Without this the object would go with its scene, and the instance with it.
  world.KeepAcrossScenes(*object);
  ModeInfo* made = object->AddComponent<ModeInfo>();
  instance = made;
  // Clears the static reference when the world resets, so the next call builds a fresh object in
  // place of one from the old world.
  world.OnReset([] { instance = nullptr; });
  return *made;
}

bool ModeInfo::IsInMissionMode() const { return StoredMode() == static_cast<int>(ModeTypes::Mission); }

ModeInfo::ModeTypes ModeInfo::nowModeType() {
  // The number is cast without a range check, so a stored 7 comes back as a value that is neither
  // Mission nor Career. Callers that switch on the result need to allow for that.
  _nowModeType = static_cast<ModeTypes>(StoredMode());
  return _nowModeType;
}

void ModeInfo::SetNowModeType(ModeTypes mode) {
  _nowModeType = mode;
  engine::World::Current().preferences().SetInt(kModeKey, static_cast<int>(mode));
}

bool ModeInfo::CareerIsUnlock() const { return engine::World::Current().preferences().GetInt(CareerModeKey, 0) != 0; }

void ModeInfo::SetCareerIsUnlock(bool unlocked) {
  // The flag is stored as 1 or 0, and CareerIsUnlock takes a missing entry as locked.
  engine::World::Current().preferences().SetInt(CareerModeKey, unlocked ? 1 : 0);
}

bool ModeInfo::IsInCareerMode() const { return StoredMode() == static_cast<int>(ModeTypes::Career); }

}  // namespace game
