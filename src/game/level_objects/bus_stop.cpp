/*
 * Boards the passengers waiting at a stop onto the bus that has parked. ParkOK takes the boarding
 * path from the bus and sends the first passenger, and timed NextPeople calls send the others in
 * list order. Each passenger walks the path by itself and switches its object off at the end. The
 * stop watches those active flags every frame and, once none is on, removes itself and posts
 * BusPeopleGoInOver.
 */
#include "game/level_objects/bus_stop.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/animator.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/level_objects/traffic.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<BusRoadInfo> infoRegistration("BusRoadInfo");
engine::Registration<DancePeople> peopleRegistration("DancePeople");
engine::Registration<BusParkMission> stopRegistration("BusParkMission");

// Height is left out, so a passenger climbing the last stretch still reaches a point that lies
// above or below it.
float HorizontalDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

void BusRoadInfo::Describe(engine::Type<BusRoadInfo>& type) {
  type.Base<engine::Component>().Field("list", &BusRoadInfo::list);
}

void DancePeople::Describe(engine::Type<DancePeople>& type) {
  type.Base<engine::Component>()
      .Field("danceArray", &DancePeople::danceArray)
      .Field("walkPoints", &DancePeople::walkPoints)
      .Field("nowPoint", &DancePeople::nowPoint)
      .Field("walkToTarget", &DancePeople::walkToTarget)
      .Operation("PlayDance", &DancePeople::PlayDance)
      .Operation("SetSpeed", &DancePeople::SetSpeed);
}

engine::Animator* DancePeople::animator() const { return sceneObject().GetComponentInChildren<engine::Animator>(); }

void DancePeople::OnEnable() {
  // Only the first enable starts the dance, so switching the object off and on again does not
  // restart it.
  if (enabledOnce_) return;
  enabledOnce_ = true;
  PlayDance();
}

void DancePeople::PlayDance() {
  // The random start offset keeps figures that begin together from moving in step.
  if (engine::Animator* figure = animator()) figure->Play("dance", world().random().Range(0.0f, 0.9f));
}

void DancePeople::SetSpeed() {
  if (engine::Animator* figure = animator()) figure->speed = 1;
}

void DancePeople::WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points) {
  // Only the two ends are checked here. A missing point in between is caught by OnFrame, which
  // stops the walk there.
  if (points.empty() || !points.back() || !points.front()) {
    engine::LogError("{}: a boarding path needs its points", engine::Component::Describe());
    return;
  }
  walkPoints = points;
  walkToTarget = true;
  if (engine::Animator* figure = animator()) figure->CrossFade("IdleWalk", 0.1f * figure->StateLength("IdleWalk"));
  engine::Transform& self = transform();
  const engine::Transform& last = *points.back();
  // A path of one point is the door alone: walked to from where the passenger stands.
  if (points.size() == 1) {
    nowPoint = 0;
    return;
  }
  // The test is made in the last point's own space. A passenger on its positive x side skips the
  // start of the path and heads for the last point but one, index 2 of 4. Others are first moved
  // to the start of the path.
  if (last.InverseTransformPoint(self.position()).x > 0) {
    nowPoint = static_cast<int>(points.size()) - 2;
    return;
  }
  const engine::Vec3 first = points.front()->position();
  self.SetPosition(engine::Vec3(first.x, self.position().y, first.z));
  // From a hand's breadth up, so that one standing exactly on the ground still finds it.
  const engine::Vec3 down = -self.up();
  engine::RaycastHit hit;
  // If the ray hits nothing, the passenger keeps its own height over the first point.
  if (engine::Physics::Of(world()).Raycast(self.position() - down * 0.1f, down, &hit)) self.SetPosition(hit.point);
}

void DancePeople::OnFrame() {
  if (!walkToTarget) return;
  const int count = static_cast<int>(walkPoints.size());
  if (nowPoint < 0 || nowPoint >= count || !walkPoints[static_cast<size_t>(nowPoint)]) {
    walkToTarget = false;
    return;
  }
  const float dt = world().time().deltaTime();
  engine::Transform& self = transform();
  const engine::Vec3 target = walkPoints[static_cast<size_t>(nowPoint)]->position();
  const engine::Vec3 to = target - self.position();
  // Straight above or below the target there is no direction to turn to, so the heading is kept.
  if (to.x != 0 || to.z != 0) {
    const engine::Vec3 euler = self.eulerAngles();
    // Only the yaw changes: an offset of x 1 and z 0 gives 90 degrees.
    const engine::Quat heading = engine::EulerToQuat({euler.x, glm::degrees(std::atan2(to.x, to.z)), euler.z});
    self.SetRotation(RotateTowards(self.rotation(), heading, kTurnRate * dt));
  }
  // The step follows the current facing, not the line to the target, so a passenger still turning
  // walks a curve.
  self.SetPosition(self.position() + self.forward() * (kWalkSpeed * dt));
  // On the way to the last point the passenger also rises, independent of that point's height.
  if (nowPoint == count - 1) self.SetPosition(self.position() + self.up() * (kClimbSpeed * dt));
  if (HorizontalDistance(self.position(), target) >= kReach) return;
  ++nowPoint;
  if (nowPoint == count - 1) {
    if (engine::Animator* figure = animator()) {
      figure->CrossFade("UphillWalk", 0.5f * figure->StateLength("UphillWalk"));
    }
  } else if (nowPoint >= count) {
    walkToTarget = false;
    // The cleared active flag is what the stop's OnLateFrame counts as boarded.
    sceneObject().SetActive(false);
  }
}

void BusParkMission::Describe(engine::Type<BusParkMission>& type) {
  type.Base<engine::Component>()
      .Field("list", &BusParkMission::list)
      .Field("info", &BusParkMission::info)
      .Field("nowindex", &BusParkMission::nowindex)
      .Field("detect", &BusParkMission::detect)
      .Operation("ParkOK", &BusParkMission::ParkOK)
      .Operation("NextPeople", &BusParkMission::NextPeople);
}

void BusParkMission::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  engine::Random& random = world().random();
  // The upper bound is exclusive, as its use for an index below shows, so 3 or 4 passengers are
  // removed, or fewer if the list runs out.
  const int removals = random.Range(3, 5);
  for (int i = 0; i < removals && !list.empty(); ++i) {
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(list.size())));
    if (DancePeople* passenger = list[pick].Get()) world().Destroy(&passenger->sceneObject());
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

// True means that the index was still within the list, not that someone walked. An empty entry
// therefore uses up its turn without ending the chain.
bool BusParkMission::SendPassenger() {
  if (nowindex < 0 || nowindex >= static_cast<int>(list.size())) return false;
  DancePeople* passenger = list[static_cast<size_t>(nowindex)].Get();
  if (passenger && info) passenger->WalkToTarget(info->list);
  return true;
}

void BusParkMission::ParkOK(engine::SceneObject* obj) {
  BusRoadInfo* road = obj ? obj->GetComponent<BusRoadInfo>() : nullptr;
  if (!road) {
    engine::LogError("{}: the bus that parked has no boarding path", engine::Component::Describe());
    return;
  }
  detect = true;
  // Must be set before SendPassenger, which starts no walk without a path.
  info = road;
  // With nobody left at the stop nobody walks: the stop is done at the next frame.
  if (SendPassenger()) Invoke("NextPeople", kInterval);
  UITween::ShowTween("OpenBusDoor", true);
  // Zero scale hides the stop but keeps it alive, since the timed calls and OnLateFrame still have
  // to run on it.
  transform().SetLocalScale(engine::Vec3(0));
}

void BusParkMission::NextPeople() {
  ++nowindex;
  if (SendPassenger()) Invoke("NextPeople", kInterval);
}

void BusParkMission::OnLateFrame() {
  if (!detect) return;
  for (const engine::Ref<DancePeople>& passenger : list) {
    // Passengers still waiting for their turn are active too, so the stop cannot finish between
    // two departures.
    if (passenger && passenger->sceneObject().activeSelf()) return;
  }
  // Cleared first so that the ending runs only once.
  detect = false;
  engine::SceneObject* stop = sceneObject().parentObject();
  // The parent is removed with everything under it; a stop without a parent removes only its own
  // object.
  world().Destroy(stop ? stop : &sceneObject());
  UITween::HideTween("OpenBusDoor2", true);
  world().notifications().Post("BusPeopleGoInOver", this);
}

}  // namespace game
