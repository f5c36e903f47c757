// The bus stop: passengers dance at the stop until a bus parks there, then walk aboard one every 2 s along the
// bus's boarding path, climb its last leg and vanish. When the last has gone the stop goes and tells the level
// ("BusPeopleGoInOver").
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

/// On the "ParkCube" probe of a bus: the path from the stop to its door.
class BusRoadInfo : public engine::Component {
 public:
  static void Describe(engine::Type<BusRoadInfo>& type);

  /// Passengers climb on the last leg and vanish at the last point.
  std::vector<engine::Ref<engine::Transform>> list;
};

/// One waiting passenger, with an animator that has the states "dance", "IdleWalk" and "UphillWalk".
class DancePeople : public engine::Component {
 public:
  static void Describe(engine::Type<DancePeople>& type);

  void OnEnable() override;
  void OnFrame() override;

  /// Plays "dance" from a random point of its animation, so that the crowd does not move in step.
  void PlayDance();
  /// Sets the animator's pace back to 1.
  void SetSpeed();
  /// Walks `points` in order. One who stands beyond the last point (on its +x side) walks only the last two legs;
  /// anyone else is first put on the ground at the first point. A path of one point is walked to from where the
  /// passenger stands; an empty one is refused (logged).
  void WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points);

  static constexpr float kTurnRate = 300;     ///< degrees a second
  static constexpr float kWalkSpeed = 1;      ///< metres a second along its own forward
  static constexpr float kClimbSpeed = 0.5f;  ///< metres a second up, on the last leg
  static constexpr float kReach = 0.3f;       ///< metres, horizontally, at which a point counts as reached

  std::vector<std::string> danceArray;  ///< Designer value; not read.
  std::vector<engine::Ref<engine::Transform>> walkPoints;
  int nowPoint = 0;  ///< Index of the point being walked to.
  bool walkToTarget = false;

 private:
  bool enabledOnce_ = false;  // the first enabling has been seen
  engine::Animator* animator() const;
};

/// On a bus stop's parking spot (the spot's object; its parent is the whole stop). A parking spot sends "ParkOK"
/// with the bus's probe when a bus completes it.
class BusParkMission : public engine::Component {
 public:
  static void Describe(engine::Type<BusParkMission>& type);

  /// Sends three or four of the passengers away, so that no two stops look alike.
  void OnEnable() override;
  /// After the passengers have walked, so that the frame in which the last one boards is the one that ends the stop.
  void OnLateFrame() override;

  /// Boarding begins: the first passenger walks the probe's path, the bus door opens and the stop's marker vanishes.
  void ParkOK(engine::SceneObject* obj);
  /// The next passenger sets off; called by name 2 s after the previous one.
  void NextPeople();

  static constexpr float kInterval = 2;  ///< seconds of game time between passengers

  std::vector<engine::Ref<DancePeople>> list;  ///< In boarding order.
  engine::Ref<BusRoadInfo> info;               ///< The path of the bus that stopped.
  int nowindex = 0;                            ///< The passenger sent last.
  bool detect = false;                         ///< Boarding has begun.

 private:
  bool enabledOnce_ = false;  // the first enabling has been seen
  bool SendPassenger();
};

}  // namespace game
