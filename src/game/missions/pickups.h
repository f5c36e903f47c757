// Things in a level that the truck runs into: spinning pickups that pay money or fuel, and dead zones that wreck it.
#pragma once

#include <string>

#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

/// A pickup: paid once by the referee when the player's vehicle touches it, then gone. It spins while a camera sees
/// it and the truck is within `rotationMaxDistance` along z.
class EatItem : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<EatItem>& type);
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool isMoney = true;  ///< money, else fuel
  std::string eatSound;
  engine::Ref<engine::SceneObject> effectItem;  ///< shown where the pickup was
  float rotationSpeed = 300;                    ///< degrees a second
  float rotationMaxDistance = 50;               ///< metres along z
  bool hasEat = false;
  bool visible = false;                   ///< a camera sees it
  engine::Ref<engine::Transform> target;  ///< the truck, once there is a referee
};

/// Wrecks the vehicle whose "ParkCube" enters or leaves the volume.
class DeadZone : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<DeadZone>& type);
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Color color{1, 0, 0, 0.5f};  ///< how the level editor outlines it
};

}  // namespace game
