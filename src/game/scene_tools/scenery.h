// The scenery group: scenery objects gathered under one object, whose placeholders all turn into a variant of one
// chosen set at a call; and the two empty marks of scenery brushes.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class SceneryBrushGroup : public engine::Component {
 public:
  static void Describe(engine::Type<SceneryBrushGroup>& type);

  /// Makes `newObject` a child of the group, keeping its place in the world.
  void AddObject(engine::Ref<engine::SceneObject> newObject);
  /// Every active placeholder at or below the group, in hierarchy order, turns into a prop of variant 0 (1, 2, 3),
  /// or into nothing, as each one's chance draws.
  void Creart0() { ChangeSkins(0); }
  void Creart1() { ChangeSkins(1); }
  void Creart2() { ChangeSkins(2); }
  void Creart3() { ChangeSkins(3); }
  void Hide() { visible_ = false; }
  void Show() { visible_ = true; }
  void Freeze() { frozen_ = true; }
  void UnFreeze() { frozen_ = false; }
  /// Destroys the group's object, and all below it, now.
  void CleanUp();

  bool visible() const { return visible_; }
  bool frozen() const { return frozen_; }

  std::string groupName;

 private:
  void ChangeSkins(int index);

  bool visible_ = true;
  bool frozen_ = false;
};

/// Marks an object a scenery brush placed.
class SceneryBrushObject : public engine::Component {
 public:
  static void Describe(engine::Type<SceneryBrushObject>& type);
};

/// Marks an object that holds brushed scenery.
class SceneryBrushObjectContainer : public engine::Component {
 public:
  static void Describe(engine::Type<SceneryBrushObjectContainer>& type);
};

}  // namespace game
