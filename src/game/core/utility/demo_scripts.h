// Two small components that show the utility library at work in a scene.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// Looks up the components of one type by name below its own object when it starts.
class DemoScript1 : public engine::Component {
 public:
  static void Describe(engine::Type<DemoScript1>& type);
  void OnStart() override;

  bool includeInactive = false;
  std::string targetTypeName;
  std::vector<engine::Ref<engine::Component>> list;
  engine::Ref<engine::Component> current;
};

/// Does nothing: a target for DemoScript1 to find.
class DemoScript2 : public engine::Component {
 public:
  static void Describe(engine::Type<DemoScript2>& type);
};

}  // namespace game
