// The operations that read the running World: its content folder, its objects' layers.
#include "engine/scene/world.h"
#include "game/core/utility/extensity_method.h"

namespace game::ExtensityMethodLibrary {

std::string ExtensityMethod::GetProjectPath() {
  return engine::World::Current().contentDir().parent_path().generic_string();
}

std::string ExtensityMethod::GetProjectFolderName(bool trimSpace) {
  return ProjectFolderNameOf(engine::World::Current().contentDir().generic_string(), trimSpace);
}

bool ExtensityMethod::IsInLayerMask(const engine::SceneObject& object, unsigned layerMask) {
  return IsInLayerMask(object.layer(), layerMask);
}

}  // namespace game::ExtensityMethodLibrary
