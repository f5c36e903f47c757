/*
 * Looks up the tile templates of a map for the road builders. Shared fetches the loader component
 * from a common template, and GetMap searches its groups by key; RoadMapLoader only describes its
 * fields.
 */
#include "game/roads/road_groups.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<RoadGroup> groupRegistration("RoadGroup");
engine::Registration<RoadLoader> loaderRegistration("RoadLoader");
engine::Registration<RoadMapLoader> mapLoaderRegistration("RoadMapLoader");

constexpr const char* kSharedLoader = "roads/RoadLoader";

}  // namespace

void RoadGroup::Describe(engine::Type<RoadGroup>& type) {
  type.Field("Id", &RoadGroup::Id)
      .Field("startRoad", &RoadGroup::startRoad)
      .Field("midRoad", &RoadGroup::midRoad)
      .Field("endRoad", &RoadGroup::endRoad)
      .Field("roads", &RoadGroup::roads);
}

void RoadLoader::Describe(engine::Type<RoadLoader>& type) {
  type.Base<engine::Component>().Field("roadGroups", &RoadLoader::roadGroups);
}

const RoadGroup* RoadLoader::GetMap(std::string_view id) const {
  for (const RoadGroup& group : roadGroups) {
    // The first group with the key wins if two share it. The pointer leads into roadGroups, so it
    // is valid only until that vector changes.
    if (group.Id == id) return &group;
  }
  engine::LogError("Not find thd map{}", id);
  return nullptr;
}

RoadLoader* RoadLoader::Shared(engine::World& world) {
  engine::SceneObject* prototype = world.LoadTemplate(kSharedLoader);
  // The component belongs to the loaded template itself, not to an instance, so callers share its
  // groups.
  return prototype ? prototype->GetComponent<RoadLoader>() : nullptr;
}

void RoadMapLoader::Describe(engine::Type<RoadMapLoader>& type) {
  type.Base<engine::Component>()
      .Field("maps", &RoadMapLoader::maps)
      .Field("startMap", &RoadMapLoader::startMap)
      .Field("endMap", &RoadMapLoader::endMap);
}

}  // namespace game
