#pragma once
// A field that names a template by its path under content/templates, without ".json": "Bus/Loader". Files hold the
// path as a text.

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace engine {

struct TemplatePath : ResourcePath {
  static constexpr const char* kFolder = "templates/";
  static constexpr const char* kExtension = ".json";

  /// A copy of the template placed under `parent`, as World::InstantiateTemplate makes it; nullptr (with an error
  /// line) when the path is empty or the template cannot be loaded.
  SceneObject* Instantiate(World& world, Transform* parent = nullptr) const {
    if (path.empty()) {
      LogError("a template path is empty");
      return nullptr;
    }
    return world.InstantiateTemplate(path, parent);
  }
};

}  // namespace engine
