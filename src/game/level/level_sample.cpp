/*
 * Writes the mode to the preferences and the level number to the user data as soon as the
 * component is created, so whatever reads them has to start later.
 */
#include "game/level/level_sample.h"

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/core/main.h"
#include "game/garage/mode_info.h"

namespace game {
namespace {
engine::Registration<LevelSample> registration("LevelSample");
}  // namespace

void LevelSample::Describe(engine::Type<LevelSample>& type) {
  type.Base<engine::Component>().Field("level", &LevelSample::level);
}

void LevelSample::OnCreate() {
  world().preferences().SetInt(ModeInfo::kModeKey, 0);
  Main::Sington().GetUserData()->nowlevel = level;
}

}  // namespace game
