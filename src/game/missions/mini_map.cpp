/*
 * Shows world objects as pictures on a UI map, seen from above with world x and z as the map's x
 * and y. Points and blocks can come to life before or after the map: those already active are
 * gathered when the map is first enabled, and later ones reach it through the static `single`.
 * Blocks are placed once when added, while points are listed and placed anew by each FreashPoints
 * call, which can also clamp them to the visible area and move the map under the player.
 * MiniMapPointTrack reads the finished marker positions and puts another transform on top of one.
 */
#include "game/missions/mini_map.h"

#include <memory>

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

engine::Registration<MiniMap> mapRegistration("MiniMap");
engine::Registration<MiniMapPoint> pointRegistration("MiniMapPoint");
engine::Registration<MiniMapKuai> blockRegistration("MiniMapKuai");
engine::Registration<MiniMapPointTrack> trackRegistration("MiniMapPointTrack");
engine::EnumRegistration<MiniMapPoint::MiniPointType> pointTypes("MiniPointType",
                                                                 {{"Player", MiniMapPoint::MiniPointType::Player},
                                                                  {"Other", MiniMapPoint::MiniPointType::Other}});

// A new picture element named `name` under `parent`.
engine::Image* NewImage(engine::World& world, const std::string& name, engine::Transform& parent) {
  engine::SceneObject* object = world.CreateObject(name, &parent, std::make_unique<engine::RectTransform>());
  return object->AddComponent<engine::Image>();
}

engine::RectTransform* RectOfImage(const engine::Image& image) {
  // Null when the image does not sit on a rect transform; callers then skip the layout.
  return dynamic_cast<engine::RectTransform*>(&image.transform());
}

float Yaw(const engine::Transform& transform) { return transform.eulerAngles().y; }

}  // namespace

// --- MiniMap ---

void MiniMap::Describe(engine::Type<MiniMap>& type) {
  type.Base<engine::Component>()
      .Field("points", &MiniMap::points)
      .NotSaved()
      .Field("limits", &MiniMap::limits)
      .Field("map", &MiniMap::map)
      .Field("center", &MiniMap::center)
      .Field("scale", &MiniMap::scale)
      .Field("centeroffset", &MiniMap::centeroffset)
      .Field("followPlayer", &MiniMap::followPlayer)
      .Field("isAngleFollowPlayer", &MiniMap::isAngleFollowPlayer)
      .Field("useRange", &MiniMap::useRange)
      .Field("range", &MiniMap::range)
      .Field("autoFreshRange", &MiniMap::autoFreshRange)
      .Operation("FreashPoints", &MiniMap::FreashPoints);
}

void MiniMap::OnCreate() {
  // Set at creation, so points and blocks enabled from now on find the map.
  single = this;
  rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  world().OnReset([] { single = nullptr; });
}

void MiniMap::OnEnable() {
  // Gathering the scene and starting the range routine happen once; later enables keep what is
  // there.
  if (!firstEnable_) return;
  firstEnable_ = false;
  range = ComputeRange();
  // Markers and blocks that came to life before the minimap did (placed earlier in the scene) join it now.
  for (MiniMapKuai* block : world().FindObjectsOfType<MiniMapKuai>()) {
    // A block enabled before the map existed has used up its own first enable, so it gets its
    // picture here. Points need no such test, since AddPoint turns away one that is already
    // listed.
    if (block->isActiveAndEnabled() && !block->inMiniMapUI) AddMapKuai(*block);
  }
  for (MiniMapPoint* point : world().FindObjectsOfType<MiniMapPoint>()) {
    if (point->isActiveAndEnabled()) AddPoint(*point);
  }
  StartRoutine(FreshRange());
}

// Half the height between limit 0 at the top and limit 1 at the bottom: y values of 500 and 100
// give 200. With either one missing the present range stands.
float MiniMap::ComputeRange() const {
  if (limits.size() < 2 || !limits[0] || !limits[1]) return range;
  return (limits[0]->position().y - limits[1]->position().y) * 0.5f;
}

engine::Routine MiniMap::FreshRange() {
  // A change in the limits' positions reaches `range` within about 2 seconds. Clearing
  // `autoFreshRange` ends the loop at its next check, and setting it again does not restart the
  // routine.
  while (autoFreshRange) {
    range = ComputeRange();
    co_await engine::WaitSeconds(2);
  }
  co_await engine::NextFrame();
}

// Makes the point's picture and lists the point, but leaves its position to FreashPoints. Without
// a `map` the point is not listed either.
void MiniMap::AddPoint(MiniMapPoint& point) {
  for (const auto& listed : points) {
    if (listed.Get() == &point) return;
  }
  if (!map) return;
  engine::Image* image = NewImage(world(), point.sceneObject().name(), *map);
  image->sprite = point.pointSptite;
  image->color = point.uiColor;
  image->raycastTarget = false;
  point.inMiniMapUI = image;
  if (engine::RectTransform* rect = RectOfImage(*image)) {
    rect->SetSizeDelta({point.width, point.height});
    rect->SetLocalScale({1, 1, 1});
  }
  if (point.flashPoint) {
    // Minus one loops with Yoyo keep the fade running back and forth without end.
    engine::TweenFade(world().tweens(), *image, 0, 1)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
  }
  points.emplace_back(&point);
  if (point.type == MiniMapPoint::MiniPointType::Player) {
    engine::Transform& marker = image->transform();
    // Puts the player's picture ahead of the other markers in sibling order, behind the map's
    // other children. The point has to be in the list already: 7 children with 5 listed points
    // give index 2, the first marker place.
    marker.SetSiblingIndex(marker.parent()->childCount() - static_cast<int>(points.size()));
  }
}

// Once the point is off the list, its next enable passes AddPoint's duplicate check and makes a
// new picture.
void MiniMap::RemovePoint(MiniMapPoint& point) {
  std::erase_if(points, [&](const engine::Ref<MiniMapPoint>& listed) {
    if (listed.Get() != &point) return false;
    if (point.inMiniMapUI) world().Destroy(point.inMiniMapUI.Get());
    point.inMiniMapUI = nullptr;
    return true;
  });
}

void MiniMap::AddMapKuai(MiniMapKuai& block) {
  if (!map) return;
  engine::Image* image = NewImage(world(), block.sceneObject().name(), *map);
  image->sprite = block.mapSprite;
  image->raycastTarget = false;
  block.inMiniMapUI = image;
  const engine::Transform& ground = block.transform();
  // The offset is in the block's own axes and turns with it: for a block turned 90 degrees about
  // y, an offset of (0, 4) becomes a shift of 4 along world x.
  const engine::Vec3 shift = ground.rotation() * engine::Vec3(block.offset.x, 0, block.offset.y);
  if (engine::RectTransform* rect = RectOfImage(*image)) {
    rect->SetSizeDelta(block.size);
    rect->SetLocalScale({1, 1, 1});
    rect->SetLocalPosition({ground.position().x + shift.x, ground.position().z + shift.z, 0});
    rect->SetLocalEulerAngles({0, 0, -Yaw(ground)});
    // Blocks go in front of the markers in sibling order, so the markers are drawn over them.
    rect->SetAsFirstSibling();
  }
  image->color = block.uiColor;
}

void MiniMap::FreashPoints() {
  // Drops references to points that no longer exist, before the list is walked.
  std::erase_if(points, [](const engine::Ref<MiniMapPoint>& listed) { return !listed; });
  for (const auto& listed : points) {
    MiniMapPoint* point = listed.Get();
    if (!point || !point->inMiniMapUI) continue;
    engine::RectTransform* marker = RectOfImage(*point->inMiniMapUI);
    if (!marker) continue;
    const engine::Transform& placed = point->transform();
    const engine::Vec2 projected(placed.position().x, placed.position().z);
    // With `scale` 2 and `centeroffset` (5, 5), a point at x 30 and z -10 lands at (65, -15).
    marker->SetAnchoredPosition(centeroffset + projected * scale);
    // A heading grows clockwise seen from above and a UI angle about z counterclockwise, hence the
    // minus.
    marker->SetLocalEulerAngles({0, 0, -Yaw(placed)});

    if (point->alwaysShow) {
      // The clamp works on the marker's UI world position, the space `center` and `limits` are
      // read in. It has to follow SetAnchoredPosition, which would undo it.
      engine::Vec3 p = marker->position();
      if (useRange) {
        if (center) {
          const engine::Vec3 middle = center->position();
          const engine::Vec3 away = p - middle;
          const float distance = glm::length(away);
          if (distance > range) {
            // Pulls the marker back along its own direction: at 250 from the middle with a range
            // of 100 it ends up 100 away. The test for a tiny distance avoids a division by zero.
            const engine::Vec3 unit = distance < 0.00001f ? engine::Vec3(0, 0, 0) : away / distance;
            p = middle + unit * range;
          }
        }
      } else if (limits.size() >= 4 && limits[0] && limits[1] && limits[2] && limits[3]) {
        // The limits are ordered top, bottom, left, right, and each bounds one side of a
        // rectangle.
        if (p.y > limits[0]->position().y) p.y = limits[0]->position().y;
        if (p.y < limits[1]->position().y) p.y = limits[1]->position().y;
        if (p.x < limits[2]->position().x) p.x = limits[2]->position().x;
        if (p.x > limits[3]->position().x) p.x = limits[3]->position().x;
      }
      marker->SetPosition(p);
    }
    if (point->type != MiniMapPoint::MiniPointType::Player) continue;
    // Moving the map by the opposite amount holds the player still in view: a marker at (65, -15)
    // puts the map at (-65, 15).
    if (followPlayer && map) map->SetAnchoredPosition(-marker->anchoredPosition());
    if (isAngleFollowPlayer && center) {
      engine::Vec3 angles = marker->localEulerAngles();
      // A heading of 30 gives the marker -30 about z and `center` 30; under a common parent chain
      // the two cancel and the player points up.
      center->SetLocalEulerAngles(-angles);
    }
  }
}

// --- MiniMapPoint ---

void MiniMapPoint::Describe(engine::Type<MiniMapPoint>& type) {
  type.Base<engine::Component>()
      .Field("pointType", &MiniMapPoint::type)
      .Field("pointSptite", &MiniMapPoint::pointSptite)
      .Field("inMiniMapUI", &MiniMapPoint::inMiniMapUI)
      .NotSaved()
      .Field("uiColor", &MiniMapPoint::uiColor)
      .Field("alwaysShow", &MiniMapPoint::alwaysShow)
      .Field("flashPoint", &MiniMapPoint::flashPoint)
      .Field("width", &MiniMapPoint::width)
      .Field("height", &MiniMapPoint::height);
}

void MiniMapPoint::OnEnable() {
  // With no map yet nothing is lost, since MiniMap gathers active points when it is first enabled.
  if (MiniMap* map = MiniMap::single.Get()) map->AddPoint(*this);
}

void MiniMapPoint::OnDisable() {
  if (MiniMap* map = MiniMap::single.Get()) map->RemovePoint(*this);
}

// --- MiniMapKuai ---

void MiniMapKuai::Describe(engine::Type<MiniMapKuai>& type) {
  type.Base<engine::Component>()
      .Field("size", &MiniMapKuai::size)
      .Field("offset", &MiniMapKuai::offset)
      .Field("inMiniMapUI", &MiniMapKuai::inMiniMapUI)
      .NotSaved()
      .Field("uiColor", &MiniMapKuai::uiColor)
      .Field("mapSprite", &MiniMapKuai::mapSprite);
}

void MiniMapKuai::OnEnable() {
  if (!firstEnable_) return;
  firstEnable_ = false;
  // Without a map the block stays without a picture, which is what MiniMap looks for when it is
  // first enabled.
  if (MiniMap* map = MiniMap::single.Get()) map->AddMapKuai(*this);
}

void MiniMapKuai::OnDisable() {
  // After a world reset `single` is empty, and the picture is then left alone.
  if (!MiniMap::single) return;
  if (inMiniMapUI) world().Destroy(&inMiniMapUI->sceneObject());
  inMiniMapUI = nullptr;
}

// --- MiniMapPointTrack ---

void MiniMapPointTrack::Describe(engine::Type<MiniMapPointTrack>& type) {
  type.Base<engine::Component>()
      .Field("keyWord", &MiniMapPointTrack::keyWord)
      .Field("targetMapType", &MiniMapPointTrack::targetMapType)
      .Field("alwayTrack", &MiniMapPointTrack::alwayTrack)
      .Field("sceneMiniMap", &MiniMapPointTrack::sceneMiniMap)
      .Field("targetMiniMapPoint", &MiniMapPointTrack::targetMiniMapPoint)
      .Field("currentTransform", &MiniMapPointTrack::currentTransform)
      .Field("targetPosition", &MiniMapPointTrack::targetPosition)
      .NotSaved()
      .Operation("TrackMapPoint", &MiniMapPointTrack::TrackMapPoint);
}

void MiniMapPointTrack::OnEnable() {
  if (!firstEnable_) return;
  firstEnable_ = false;
  // Moves its own object unless another transform was assigned.
  if (!currentTransform) currentTransform = &transform();
  sceneMiniMap = world().FindObjectOfType<MiniMap>();
  TrackMapPoint();
}

void MiniMapPointTrack::OnFrame() {
  if (alwayTrack) TrackMapPoint();
}

void MiniMapPointTrack::TrackMapPoint() {
  MiniMap* map = sceneMiniMap.Get();
  if (!map) return;
  // A target once found is kept until it is gone; only then is the list searched again.
  if (!targetMiniMapPoint) {
    // The search does not stop at a match, so the last one wins: with `keyWord` "Park" and points
    // Park1 and Park2, Park2 is taken. An empty `keyWord` accepts any name of the wanted type.
    for (const auto& listed : map->points) {
      MiniMapPoint* point = listed.Get();
      if (!point || point->type != targetMapType) continue;
      if (keyWord.empty() || point->sceneObject().name().find(keyWord) != std::string::npos) {
        targetMiniMapPoint = point;
      }
    }
  }
  MiniMapPoint* target = targetMiniMapPoint.Get();
  engine::Transform* moved = currentTransform.Get();
  if (!target || !target->inMiniMapUI || !moved) return;
  targetPosition = target->inMiniMapUI->transform().position();
  // Only x and y follow the marker; the moved transform keeps its own depth.
  targetPosition.z = moved->position().z;
  moved->SetPosition(targetPosition);
}

}  // namespace game
