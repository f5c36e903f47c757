// Small level components around the machinery: checkpoints that remember where the truck is put back after a
// failure, triggers that hide a roof while the vehicle is inside, floor arrows whose texture scrolls, a relay from
// mission notifications to designer-bound events, and the start point's list of spots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/contacts.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class SceneObject;
class Transform;
struct Notification;
}  // namespace engine

namespace game {

/// A checkpoint: the player's vehicle passing it becomes the referee's reset pose, 2 m above the checkpoint with the
/// vehicle's own heading. The latest pass wins.
class RecordPosition : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<RecordPosition>& type);
  void OnTriggerEnter(engine::Collider& other) override;
  /// Stores the reset pose for the vehicle `target` and hands it to the referee.
  void RecordPos(const engine::Transform& target);

  engine::Vec3 pos{0, 0, 0};           ///< the reset position stored at the last pass
  engine::Vec3 rota{0, 0, 0};          ///< the reset Euler angles, degrees
  engine::Color color{0, 1, 0, 0.5f};  ///< how the level editor draws it
  std::string mesh;                    ///< what the level editor draws
  int triggerLayer = -1;
};

/// Hides `hideObject` while the player's vehicle is inside the trigger.
class InhouseTrigger : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<InhouseTrigger>& type);
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<engine::SceneObject> hideObject;
};

/// Scrolls the texture of a floor arrow's material. Arrows that share a material scroll it once: the first to claim
/// it moves it and puts its offset back when disabled.
class ArrowControl : public engine::Component {
 public:
  static void Describe(engine::Type<ArrowControl>& type);
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  std::string arrow;      ///< the shared material's name (content/materials/NAME.json or a model's own)
  float offsetSpeed = 0;  ///< texture repeats a second, along y
  engine::Vec2 materialOffset{0, 0};
  engine::Vec2 saveOffset{0, 0};
  bool moveMaterial = false;

  /// The materials some arrow scrolls now.
  static inline std::vector<std::shared_ptr<engine::Material>> arrowMaterialList;

 private:
  std::shared_ptr<engine::Material> material_;
};

/// Turns the mission notifications into designer-bound events.
class FactoryArrowNotification : public engine::Component {
 public:
  static void Describe(engine::Type<FactoryArrowNotification>& type);
  void OnEnable() override;

  /// Raises `targetEvent` when it has bindings or listeners.
  static void TriggerEvent(const engine::EventList& targetEvent);

  void LoaderBeginClearMission(const engine::Notification& note);
  void LoaderClearMissionOver(const engine::Notification& note);
  void LoaderUnloadMissionOver(const engine::Notification& note);
  void DumpTruckBeginUnloadMission(const engine::Notification& note);
  void DumpTruckUnloadMissionOver(const engine::Notification& note);

  engine::EventList initEvent;
  engine::EventList loaderBeginClearMissionEvent;
  engine::EventList loaderClearMissionOverEvent;
  engine::EventList loaderUnloadMissionOverEvent;
  engine::EventList dumpTruckBeginUnloadMissionEvent;
  engine::EventList dumpTruckUnloadMissionOverEvent;

 private:
  bool registered_ = false;
};

/// The parking spots that belong to a start point, for the level's designer.
class CarStartPointInfo : public engine::Component {
 public:
  static void Describe(engine::Type<CarStartPointInfo>& type);
  engine::Ref<engine::SceneObject> parkArea;
  engine::Ref<engine::SceneObject> parkArea_Besides;
};

}  // namespace game
