/*
 * Binds scenery objects under one group object and swaps the placeholders below it for props of
 * one variant set. AddObject builds up the hierarchy, ChangeSkins then works on whatever
 * placeholders hang there, and CleanUp takes the whole hierarchy away. The two other components
 * carry no data and are registered as bare marks.
 */
#include "game/scene_tools/scenery.h"

#include <vector>

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/roads/item_skin.h"

namespace game {
namespace {

engine::Registration<SceneryBrushGroup> groupRegistration("SceneryBrushGroup");
engine::Registration<SceneryBrushObject> objectRegistration("SceneryBrushObject");
engine::Registration<SceneryBrushObjectContainer> containerRegistration("SceneryBrushObjectContainer");

}  // namespace

// The visible and frozen flags are described as operations, not fields, so reflection can read
// them but changes them through Hide, Show, Freeze and UnFreeze.
void SceneryBrushGroup::Describe(engine::Type<SceneryBrushGroup>& type) {
  type.Base<engine::Component>()
      .Field("groupName", &SceneryBrushGroup::groupName)
      .Operation("AddObject", &SceneryBrushGroup::AddObject)
      .Operation("Creart0", &SceneryBrushGroup::Creart0)
      .Operation("Creart1", &SceneryBrushGroup::Creart1)
      .Operation("Creart2", &SceneryBrushGroup::Creart2)
      .Operation("Creart3", &SceneryBrushGroup::Creart3)
      .Operation("Hide", &SceneryBrushGroup::Hide)
      .Operation("Show", &SceneryBrushGroup::Show)
      .Operation("Freeze", &SceneryBrushGroup::Freeze)
      .Operation("UnFreeze", &SceneryBrushGroup::UnFreeze)
      .Operation("CleanUp", &SceneryBrushGroup::CleanUp)
      .Operation("visible", &SceneryBrushGroup::visible)
      .Operation("frozen", &SceneryBrushGroup::frozen);
}

void SceneryBrushGroup::AddObject(engine::Ref<engine::SceneObject> newObject) {
  // An empty reference, or one whose object is gone, does nothing.
  if (engine::SceneObject* object = newObject.Get()) object->transform().SetParent(&transform(), true);
}

void SceneryBrushGroup::ChangeSkins(int index) {
  // Each placeholder destroys itself as it changes: gather them all first.
  std::vector<engine::Ref<ItemSkin>> placeholders;
  for (ItemSkin* skin : sceneObject().GetComponentsInChildren<ItemSkin>()) placeholders.emplace_back(skin);
  // Changing one placeholder can remove others from the scene, so each reference is resolved again
  // just before its turn and skipped when it gives null.
  for (const engine::Ref<ItemSkin>& placeholder : placeholders) {
    // Enabled rather than live: in the editor, game components have no lifecycle.
    if (ItemSkin* skin = placeholder.Get(); skin && skin->enabled()) skin->ChangeSkin(index);
  }
}

// The group component goes with its object, so nothing may touch the group after this call.
void SceneryBrushGroup::CleanUp() { world().DestroyImmediate(&sceneObject()); }

void SceneryBrushObject::Describe(engine::Type<SceneryBrushObject>& type) { type.Base<engine::Component>(); }

void SceneryBrushObjectContainer::Describe(engine::Type<SceneryBrushObjectContainer>& type) {
  type.Base<engine::Component>();
}

}  // namespace game
