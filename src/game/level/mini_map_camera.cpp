/*
 * Moves the minimap's camera once a frame, after the ordinary frame step, to the place and heading
 * of the player marker the map follows.
 */
#include "game/level/mini_map_camera.h"

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "game/missions/mini_map.h"

namespace game {
namespace {
engine::Registration<MiniMapCamera> registration("MiniMapCamera");
}  // namespace

void MiniMapCamera::Describe(engine::Type<MiniMapCamera>& type) {
  type.Base<engine::Component>().Field("height", &MiniMapCamera::height);
}

void MiniMapCamera::OnLateFrame() {
  MiniMap* map = MiniMap::single.Get();
  if (!map) return;
  // The minimap centres on its last registered player marker; so does the picture.
  const MiniMapPoint* followed = nullptr;
  // The loop runs to the end, so with several player markers the last one wins.
  for (const engine::Ref<MiniMapPoint>& point : map->points) {
    if (point && point->type == MiniMapPoint::MiniPointType::Player) followed = point.Get();
  }
  // Without a player marker the camera keeps its last position and heading.
  if (!followed) return;
  const engine::Transform& target = followed->transform();
  const engine::Vec3 at = target.position();
  transform().SetPosition({at.x, at.y + height, at.z});
  transform().SetEulerAngles({90, target.eulerAngles().y, 0});
}

}  // namespace game
