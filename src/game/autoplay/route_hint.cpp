/*
 * Describes a stored driving route to the reflection system and turns it into a plain list of
 * points.
 */
#include "game/autoplay/route_hint.h"

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

namespace game {
namespace {
engine::Registration<RouteHint> registration("RouteHint");
}  // namespace

void RouteHint::Describe(engine::Type<RouteHint>& type) {
  type.Base<engine::Component>()
      .Field("target", &RouteHint::target)
      .Field("points", &RouteHint::points)
      .Field("forLoader", &RouteHint::forLoader)
      .Field("reachRadius", &RouteHint::reachRadius)
      .Field("topSpeed", &RouteHint::topSpeed)
      .Field("reverse", &RouteHint::reverse);
}

std::vector<engine::Transform*> RouteHint::Way() const {
  std::vector<engine::Transform*> way;
  for (const auto& point : points) {
    if (point) way.push_back(point.Get());
  }
  // Tests the stored list, not the result: three points of which one is empty give two, and a list
  // of empty entries gives an empty way rather than the children.
  if (!points.empty()) return way;
  for (engine::Transform* child : transform().children()) way.push_back(child);
  return way;
}

}  // namespace game
