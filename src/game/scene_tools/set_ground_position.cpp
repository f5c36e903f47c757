/*
 * Casts a vertical ray through a point, picks the highest hit that counts, and can move an object
 * there. The free Probe does the search for the static GetGroundPosition forms and for the
 * component alike; the component's own Probe stores the result in groundPosiiton, and Place then
 * moves the object to it. Place may first settle the object underneath and probe again, so the
 * order probe, settle, probe, move matters.
 */
#include "game/scene_tools/set_ground_position.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/rig/joint_item.h"

namespace game {
namespace {

engine::Registration<SetGroundPosition> registration("SetGroundPosition");
engine::EnumRegistration<SetGroundPosition::GroundPositionType> bands(
    "SetGroundPosition.GroundPositionType", {{"Higher", SetGroundPosition::GroundPositionType::Higher},
                                             {"Lower", SetGroundPosition::GroundPositionType::Lower},
                                             {"Both", SetGroundPosition::GroundPositionType::Both}});

// Bounds the recursion in Place: two objects that each find the other underneath would otherwise
// settle one another without end. At depth 8 an object is placed without looking at what it stands
// on.
constexpr int kMostNestedSnaps = 8;

// The probe behind every form; hits on `skip` and its children (the object being placed) do not count.
engine::Vec3 Probe(engine::Vec3 source, float detectOffset, int layerMask, engine::Vec3& normal,
                   engine::Ref<engine::Collider>& hitCollider, SetGroundPosition::GroundPositionType band,
                   const engine::Transform* skip) {
  float half = std::min(detectOffset, SetGroundPosition::kLongestProbe);
  // Cleared before the early return, so a caller never keeps a collider from an earlier probe. The
  // normal is written only on a hit.
  hitCollider = nullptr;
  // Written as a negated comparison so that a NaN offset is turned away along with zero and
  // negative ones.
  if (!(half > 0)) return source;
  uint32_t mask = layerMask > 0 ? static_cast<uint32_t>(layerMask) : engine::kAllLayers;
  // The ray starts half above the source and runs twice that length: a source at height 5 with an
  // offset of 1 is probed from 6 down to 4.
  std::vector<engine::RaycastHit> hits = engine::Physics::Of(engine::World::Current())
                                             .RaycastAll(source + engine::Vec3(0, half, 0), engine::Vec3(0, -1, 0),
                                                         half * 2, mask, engine::QueryTriggers::Ignore);
  engine::Vec3 result = source;
  float best = -std::numeric_limits<float>::max();
  for (const engine::RaycastHit& hit : hits) {
    engine::Collider* collider = hit.collider.Get();
    if (!collider || collider->isTrigger) continue;
    if (skip && collider->transform().IsChildOf(*skip)) continue;
    float height = hit.point.y;
    // Both bands include the source's own height. With the source at 5, an offset of 3 and hits at
    // 7 and 4.5, Higher and Both give 7 and Lower gives 4.5.
    bool inBand = band == SetGroundPosition::GroundPositionType::Both ||
                  (band == SetGroundPosition::GroundPositionType::Higher && height >= source.y) ||
                  (band == SetGroundPosition::GroundPositionType::Lower && height <= source.y);
    // All hits are compared, so their order in the list does not matter, except that of two at the
    // same height the later one wins.
    if (!inBand || height < best) continue;
    result = hit.point;
    normal = hit.normal;
    hitCollider = collider;
    best = height;
  }
  return result;
}

}  // namespace

void SetGroundPosition::Describe(engine::Type<SetGroundPosition>& type) {
  type.Base<engine::Component>()
      .Field("groundLayer", &SetGroundPosition::groundLayer)
      .Field("groundDetectOffset", &SetGroundPosition::groundDetectOffset)
      .Field("upOffset", &SetGroundPosition::upOffset)
      .Field("setTOGroundInAwake", &SetGroundPosition::setTOGroundInAwake)
      .Field("setTOGroundStart", &SetGroundPosition::setTOGroundStart)
      .Field("setUpDirection", &SetGroundPosition::setUpDirection)
      .Field("groundPosiiton", &SetGroundPosition::groundPosiiton)
      .Field("checkGroudObject", &SetGroundPosition::checkGroudObject)
      .Field("positionType", &SetGroundPosition::positionType)
      .Operation("SetTOGround", &SetGroundPosition::SetTOGround);
}

void SetGroundPosition::OnCreate() {
  if (setTOGroundInAwake) SetTOGround();
}

void SetGroundPosition::OnStart() {
  if (setTOGroundStart) SetTOGround();
}

engine::Vec3 SetGroundPosition::SetTOGround() { return Place(true, 0); }

void SetGroundPosition::Probe(engine::Ref<engine::Collider>& hitCollider) {
  engine::Transform& self = transform();
  engine::Vec3 normal(0, 0, 0);
  engine::Vec3 ground = game::Probe(self.position(), static_cast<float>(groundDetectOffset), groundLayer, normal,
                                    hitCollider, positionType, &self);
  if (setUpDirection) {
    // Tilt only: the heading the object had stays.
    float heading = self.eulerAngles().y;
    PointAxis(self, 1, normal);
    // PointAxis may also change the yaw, so the change is measured and undone: a heading of 90
    // that became 70 gives -20, and the object turns by +20. The turn is about its own y axis,
    // which therefore keeps its direction.
    float turned = self.eulerAngles().y - heading;
    self.Rotate(engine::Vec3(0, 1, 0), -turned, engine::Space::Self);
  }
  // The offset goes straight up in the world, not along the ground's normal.
  groundPosiiton = ground + engine::Vec3(0, upOffset, 0);
}

engine::Vec3 SetGroundPosition::Place(bool move, int depth) {
  // Its own colliders are left out of the probe rather than switched off round it: the same result, without
  // running every component's disable and enable.
  engine::Ref<engine::Collider> hit;
  Probe(hit);
  if (checkGroudObject && hit && depth < kMostNestedSnaps) {
    if (auto* under = hit->sceneObject().GetComponentInParent<SetGroundPosition>(); under && under != this) {
      // The supporting object settles first, and in turn whatever it stands on. It may have moved,
      // which makes the first hit stale, hence the second probe.
      under->Place(true, depth + 1);
      Probe(hit);
    }
  }
  if (move) transform().SetPosition(groundPosiiton);
  return groundPosiiton;
}

engine::Vec3 SetGroundPosition::GetGroundPosition(engine::Vec3 sourcePosition, float detectOffset, int layerMask,
                                                  engine::Vec3& normal, engine::Ref<engine::Collider>& hitCollider,
                                                  GroundPositionType targetPositionType) {
  // No object is left out here: a caller probing from its own position can hit its own colliders.
  return game::Probe(sourcePosition, detectOffset, layerMask, normal, hitCollider, targetPositionType, nullptr);
}

engine::Vec3 SetGroundPosition::GetGroundPosition(engine::Vec3 sourcePosition, float detectOffset, int layerMask,
                                                  engine::Ref<engine::Collider>& hitCollider,
                                                  GroundPositionType targetPositionType) {
  engine::Vec3 normal(0, 0, 0);
  return GetGroundPosition(sourcePosition, detectOffset, layerMask, normal, hitCollider, targetPositionType);
}

engine::Vec3 SetGroundPosition::GetGroundPosition(engine::Vec3 sourcePosition, float detectOffset, int layerMask,
                                                  GroundPositionType targetPositionType) {
  engine::Ref<engine::Collider> collider;
  return GetGroundPosition(sourcePosition, detectOffset, layerMask, collider, targetPositionType);
}

engine::Vec3 SetGroundPosition::GetGroundPosition(engine::Vec3 sourcePosition, int layerMask,
                                                  GroundPositionType targetPositionType) {
  return GetGroundPosition(sourcePosition, kLongestProbe, layerMask, targetPositionType);
}

engine::Vec3 SetGroundPosition::GetGroundPosition(engine::Vec3 sourcePosition, GroundPositionType targetPositionType) {
  // A mask of -1 falls under the "0 or less" rule and so takes in every layer.
  return GetGroundPosition(sourcePosition, kLongestProbe, -1, targetPositionType);
}

}  // namespace game
