#include "game/gameplay/ctrl_choose.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace game {

int CtrlChoose::GetButtonType(int defaultValue) {
  return engine::World::Current().preferences().GetInt("CtrlType", defaultValue);
}

}  // namespace game
