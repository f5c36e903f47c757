// Small trigger volumes that react to the player's vehicle: the guide arrow's area, the mission's end, and the ride
// switches of desktop play.
#pragma once

#include "engine/physics/contacts.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace game {

class Arrow;

/// Shows the guide arrow while the player's vehicle is inside, and can point it at an exit. The level holds one on
/// an object named "ArrowCube".
class ArrowTriger : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<ArrowTriger>& type);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// The `Arrow` on `arrow`, found on first use; nullptr without one.
  Arrow* GetArrowComponent();
  /// Points the arrow at `exit` and shows the exit.
  void ChangeTargetToExit();

  engine::Ref<engine::SceneObject> arrow;  ///< The guide arrow, carrying an `Arrow`.
  engine::Ref<Arrow> arrowComponent;
  engine::Ref<engine::SceneObject> exit;  ///< The exit marker the arrow can be pointed at.
  bool hasShowTip = false;                ///< Set when the player's vehicle first leaves.
};

/// Finishes the mission on every entry of the player's vehicle.
class EndTriger : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<EndTriger>& type);

  void OnTriggerEnter(engine::Collider& other) override;
};

/// A switch that lets the player get into `car` (key V) or out of it (key C), each behind a fade.
class RideSwitch : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Type<RideSwitch>& type);

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// At full cover of the fade: `car` can be driven, and "RideCar" is posted.
  void DoRide();
  /// `car` can no longer be driven, and "UnRideCar" is posted.
  void DoUnRide();

  engine::Ref<engine::SceneObject> car;  ///< Carries a `VehicleController`.
  bool havePeople = false;               ///< Something entered since anything last left.
};

class RideTriger : public RideSwitch {
 public:
  static void Describe(engine::Type<RideTriger>& type);
};

class GoUpTriger : public RideSwitch {
 public:
  static void Describe(engine::Type<GoUpTriger>& type);
};

}  // namespace game
