// A way through a level for the test driver (haulyard-dev autoplay), stored with the level: where the straight line
// to a mission target is blocked, or a spot must be entered from one side, the driver passes the hint's points in
// order before it heads for the target. The game itself never reads it.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class RouteHint : public engine::Component {
 public:
  static void Describe(engine::Type<RouteHint>& type);

  /// The mission target this way leads to (a checkpoint, a parking stop, a patch to clear, a conveyor spot). None:
  /// the mission target nearest to the last point.
  engine::Ref<engine::Transform> target;
  /// The points to pass, in order. Empty: the hint's own children, in child order.
  std::vector<engine::Ref<engine::Transform>> points;
  bool forLoader = false;  ///< the loader's way; else the truck's
  float reachRadius = 3;   ///< metres (in the horizontal plane) within which a point counts as passed
  float topSpeed = 0;      ///< metres a second along the way; 0 leaves the pace to the driver
  bool reverse = false;    ///< the points are driven backwards (backing into a spot)

  /// The points in the order they are passed: `points`, or else the children.
  std::vector<engine::Transform*> Way() const;
};

}  // namespace game
