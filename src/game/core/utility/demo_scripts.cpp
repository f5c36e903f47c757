/*
 * Registers both components by name and, when DemoScript1 starts, fills its fields through the
 * by-name component lookups.
 */
#include "game/core/utility/demo_scripts.h"

#include "engine/reflect/type.h"
#include "game/core/utility/extensity_method.h"

namespace game {

using ExtensityMethodLibrary::ExtensityMethod;

void DemoScript1::Describe(engine::Type<DemoScript1>& type) {
  type.Base<engine::Component>()
      .Field("includeInactive", &DemoScript1::includeInactive)
      .Field("targetTypeName", &DemoScript1::targetTypeName)
      .Field("list", &DemoScript1::list)
      .Field("current", &DemoScript1::current);
}

void DemoScript1::OnStart() {
  // Both lookups walk the same way, so `current` is also the first entry of `list`. A name that
  // resolves to no type leaves it none and the list empty.
  current = ExtensityMethod::GetComponentInChildren(sceneObject(), targetTypeName, includeInactive);
  // Cleared first so that a filled list does not gain duplicates.
  list.clear();
  for (engine::Component* found :
       ExtensityMethod::GetComponentsInChildren(sceneObject(), targetTypeName, includeInactive)) {
    list.emplace_back(found);
  }
}

void DemoScript2::Describe(engine::Type<DemoScript2>& type) { type.Base<engine::Component>(); }

static engine::Registration<DemoScript1> demoScript1("DemoScript1");
static engine::Registration<DemoScript2> demoScript2("DemoScript2");

}  // namespace game
