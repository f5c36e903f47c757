// Keeps some of a level's objects shown exactly while another one is, and others exactly while it is not: a stage
// of a level can open the next one by switching itself off (a parking spot that completes, say).
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class ActiveTrack : public engine::Component {
 public:
  static void Describe(engine::Type<ActiveTrack>& type);

  void OnCreate() override;
  void OnFrame() override;

  /// With no `detectItem` nothing changes; objects already in the wanted state are left alone.
  void CheckActive();

  engine::Ref<engine::SceneObject> detectItem;
  std::vector<engine::Ref<engine::SceneObject>> sameActiveItems;     ///< shown while `detectItem` is
  std::vector<engine::Ref<engine::SceneObject>> inverseActiveItems;  ///< shown while it is not
};

}  // namespace game
