/*
 * Runs the loader's snow clearing and the small components around it. At creation SnowClearer
 * takes the look for the current map and places the two road edge points; each frame it then moves
 * the falling snow, lays road marks on a timer and limits the speed. The timer step also refreshes
 * playParticlesFlag, which GarbageCleator reads before it sweeps a piece and sends SubOne up to
 * the field's ClearMission. LoaderAutoLoad ties the arm's movement to ToggleClearer and stops the
 * joints by a delayed call. Delayed calls and notifications name methods by string, so those
 * strings and the Describe lists must agree.
 */
#include "game/cargo/snow_clearer.h"

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/skid_marks.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cargo/load_areas.h"
#include "game/core/main.h"
#include "game/level/car_park_game_rule.h"
#include "game/rig/joint_item.h"
#include "game/scene_tools/set_ground_position.h"

namespace game {

namespace {
// LoaderInfo has no registration here: it is a plain struct held by value inside SnowClearer, not
// a component.
engine::Registration<SnowClearer> clearerRegistration("SnowClearer");
engine::Registration<LoaderAutoLoad> autoLoadRegistration("LoaderAutoLoad");
engine::Registration<NowGoods> nowGoodsRegistration("NowGoods");
engine::Registration<ClearMission> clearMissionRegistration("ClearMission");
engine::Registration<GarbageCleator> garbageRegistration("GarbageCleator");
engine::Registration<Snow> snowRegistration("Snow");

void SetObjectActive(const engine::Component* component, bool active) {
  if (component) component->sceneObject().SetActive(active);
}
}  // namespace

// --- LoaderInfo ---

void LoaderInfo::Describe(engine::Type<LoaderInfo>& type) {
  type.Field("id", &LoaderInfo::id)
      .Field("loadSkidmarks", &LoaderInfo::loadSkidmarks)
      .Field("scenePitArea", &LoaderInfo::scenePitArea)
      .Field("loaderRunParticle", &LoaderInfo::loaderRunParticle)
      .Field("loaderDownParticle", &LoaderInfo::loaderDownParticle)
      .Field("particleGroup", &LoaderInfo::particleGroup);
}

// --- SnowClearer ---

void SnowClearer::Describe(engine::Type<SnowClearer>& type) {
  type.Base<engine::Component>()
      .Field("gameRule", &SnowClearer::gameRule)
      .Field("userCar", &SnowClearer::userCar)
      .Field("currentMission", &SnowClearer::currentMission)
      .Field("targetRigidbody", &SnowClearer::targetRigidbody)
      .Field("minSpeed", &SnowClearer::minSpeed)
      .Field("skidMarkInterval", &SnowClearer::skidMarkInterval)
      .Field("skidMarkIntervalLeft", &SnowClearer::skidMarkIntervalLeft)
      .Field("snowRoadLeftPoint", &SnowClearer::snowRoadLeftPoint)
      .Field("snowRoadRightPoint", &SnowClearer::snowRoadRightPoint)
      .Field("roadCenterRoot", &SnowClearer::roadCenterRoot)
      .Field("roadCenter", &SnowClearer::roadCenter)
      .Field("roadStrength", &SnowClearer::roadStrength)
      .Field("snowRoadSkidmarks", &SnowClearer::snowRoadSkidmarks)
      .Field("snowRoadSkidmarksTemplate", &SnowClearer::snowRoadSkidmarksTemplate)
      .Field("lastSkidmark", &SnowClearer::lastSkidmark)
      .Field("lastSkidMarkMinSpeedIndex", &SnowClearer::lastSkidMarkMinSpeedIndex)
      .Field("detectDistance", &SnowClearer::detectDistance)
      .Field("groundLayer", &SnowClearer::groundLayer)
      .Field("snowRoadWidth", &SnowClearer::snowRoadWidth)
      .Field("snowRoadforwardDistance", &SnowClearer::snowRoadforwardDistance)
      .Field("particlesRoot", &SnowClearer::particlesRoot)
      .Field("particles", &SnowClearer::particles)
      .Field("snowParticleTargetPosition", &SnowClearer::snowParticleTargetPosition)
      .Field("snowParticleLocalOffset", &SnowClearer::snowParticleLocalOffset)
      .Field("snowParticle", &SnowClearer::snowParticle)
      .Field("snowParticleTemplate", &SnowClearer::snowParticleTemplate)
      .Field("runPartical", &SnowClearer::runPartical)
      .Field("sweeperParticlesLocalPositionY", &SnowClearer::sweeperParticlesLocalPositionY)
      .Field("playParticlesFlag", &SnowClearer::playParticlesFlag)
      .Field("inOpen", &SnowClearer::inOpen)
      .Field("clearingSpeed", &SnowClearer::clearingSpeed)
      .Field("shovelFull", &SnowClearer::shovelFull)
      .Field("nowSnowTarget", &SnowClearer::nowSnowTarget)
      .Field("loadInfos", &SnowClearer::loadInfos)
      .Field("sceneInfo", &SnowClearer::sceneInfo)
      .Field("loaderArea", &SnowClearer::loaderArea)
      .Operation("ToggleClearer", &SnowClearer::ToggleClearer)
      .Operation("GetGroundPosition", &SnowClearer::GetGroundPosition)
      .Operation("IsInClearProcess", &SnowClearer::IsInClearProcess)
      .Operation("GetParticles", &SnowClearer::GetParticles)
      .Operation("DelayPlayPartical", &SnowClearer::DelayPlayPartical)
      .Operation("DelayStopPartical", &SnowClearer::DelayStopPartical);
}

// The snow call may do nothing yet: until gameRule leads to a truck it returns early, and OnFrame
// tries again on every frame.
void SnowClearer::OnCreate() {
  SetupMap();
  PlaceRoadPoints();
  UpdateSnowParticle();
}

// The target is set on the first enabling only. A later disable and enable therefore does not pull
// the snow back to the loader while it follows the truck.
void SnowClearer::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  nowSnowTarget = &transform();
}

// Chooses the LoaderInfo whose id equals the player's current scene and spreads its parts over
// this component and the bucket. The loop does not stop at a match, so with two entries of the
// same id the later one ends up in sceneInfo. With no match sceneInfo keeps the value it had, and
// its road strip is still used.
void SnowClearer::SetupMap() {
  // Without the game's records (a test bench) there is no map to choose: the template's own look stays.
  if (loadInfos.empty() || !world().hasGameData()) {
    snowRoadSkidmarksTemplate = sceneInfo.loadSkidmarks;
    return;
  }
  const std::string scene = Main::Sington().GetUserData()->nowScene.get();
  bool found = false;
  for (const LoaderInfo& info : loadInfos) {
    if (info.id != scene) continue;
    found = true;
    sceneInfo = info;
    // Each part of the entry is taken only when it is there, so that a thin entry spoils nothing else.
    LoaderArea* bucket = loaderArea.Get();
    if (bucket && info.scenePitArea) {
      bucket->pitArea = info.scenePitArea;
      SetObjectActive(info.scenePitArea.Get(), true);
    }
    if (info.loaderRunParticle) runPartical = info.loaderRunParticle;
    // Only slot 0 of the bucket's particle list is replaced, so the list must already have an
    // entry; an empty one is left as it is.
    if (bucket && info.loaderDownParticle && !bucket->shovelSnowParticleSystem.empty()) {
      bucket->shovelSnowParticleSystem[0] = info.loaderDownParticle;
      SetObjectActive(info.loaderDownParticle.Get(), true);
    }
    if (engine::SceneObject* group = info.particleGroup.Get()) group->SetActive(true);
  }
  if (!found) engine::LogWarning("{}: no loader look for the map \"{}\"", engine::Component::Describe(), scene);
  // A null strip here turns off more than the road: OnFrame then skips RoadMarkStep, the one place
  // that can set playParticlesFlag, so garbage is not swept either.
  snowRoadSkidmarksTemplate = sceneInfo.loadSkidmarks;
}

// Puts the road's centre ahead of the blade and one edge point on each side of it. The centre has
// to move first, because both edges are measured from its new position. With snowRoadWidth 3 the
// edges lie 1.5 to the right and 1.5 to the left, and RoadMarkStep later reads that distance of 3
// back as the mark width.
void SnowClearer::PlaceRoadPoints() {
  engine::Transform* root = roadCenterRoot.Get();
  engine::Transform* center = roadCenter.Get();
  if (!root || !center) return;
  center->SetPosition(root->position() + root->forward() * snowRoadforwardDistance);
  const engine::Vec3 half = center->right() * (snowRoadWidth / 2);
  if (engine::Transform* right = snowRoadRightPoint.Get()) right->SetPosition(center->position() + half);
  if (engine::Transform* left = snowRoadLeftPoint.Get()) left->SetPosition(center->position() - half);
}

// Makes the snow effect once, on the first call that finds both a template and a truck, then keeps
// it over the vehicle in use. The truck comes from the referee's userCar and the loader from this
// component's own userCar, two different vehicles under one field name.
void SnowClearer::UpdateSnowParticle() {
  const CarParkGameRule* referee = gameRule.Get();
  engine::WheelVehicle* truck = referee ? referee->userCar.Get() : nullptr;
  engine::WheelVehicle* loader = userCar.Get();
  if (!snowParticleTemplate || !truck) return;
  if (!snowParticle) {
    engine::SceneObject* copy = world().Instantiate(snowParticleTemplate->sceneObject());
    copy->SetActive(true);
    snowParticle = copy->GetComponent<engine::ParticleSystem>();
  }
  // The snow follows whichever vehicle the player drives.
  const bool followsLoader = nowSnowTarget.Get() == &transform();
  // The target changes only when the vehicle being followed can no longer be controlled, not when
  // the other one becomes controllable. A target that is neither the loader nor the truck is left
  // alone.
  if (followsLoader && loader && !loader->canControl) {
    nowSnowTarget = &truck->transform();
  } else if (!followsLoader && nowSnowTarget.Get() == &truck->transform() && !truck->canControl) {
    nowSnowTarget = &transform();
  }
  const engine::Transform* followed = nowSnowTarget.Get();
  engine::ParticleSystem* snow = snowParticle.Get();
  if (!followed || !snow) return;
  // The offset turns with the vehicle, but its height is dropped and the effect keeps its own y.
  // For example, offset (0, 5, 2) on a level vehicle at (10, 1, 20) facing world +x, with the snow
  // at height 8, gives (12, 8, 20).
  const engine::Vec3 o = followed->TransformDirection(snowParticleLocalOffset);
  const engine::Vec3 p = followed->position();
  snowParticleTargetPosition = {p.x + o.x, snow->transform().position().y, p.z + o.z};
  snow->transform().SetPosition(snowParticleTargetPosition);
}

void SnowClearer::OnFrame() {
  UpdateSnowParticle();
  // With the blade up the flag is cleared every frame, so GarbageCleator sweeps nothing, and
  // neither road marks nor the speed limit apply.
  if (!inOpen) {
    playParticlesFlag = false;
    return;
  }
  // Counts down to the next mark. With an interval of 0.2 and frames of 0.06 the rest runs 0.14,
  // 0.08, 0.02, -0.04, so the mark comes on the fourth frame; the overshoot is dropped when the
  // timer is refilled. A negative skidMarkInterval would leave the timer below zero after one mark
  // and halt it until the blade is lowered again.
  if (snowRoadSkidmarksTemplate && skidMarkIntervalLeft >= 0) {
    skidMarkIntervalLeft -= world().time().deltaTime();
    if (skidMarkIntervalLeft <= 0) RoadMarkStep();
  }
  engine::WheelVehicle* loader = userCar.Get();
  engine::RigidBody* body = loader ? loader->rigidBody() : nullptr;
  // The limit is compared in the controller's units but applied to the body's velocity as a third
  // of that number: with clearingSpeed 10, a velocity of (0, 0, 6) becomes about (0, 0, 3.33). The
  // direction is kept, vertical part included. The length test prevents a division by zero, since
  // speed() and the body's velocity are read separately.
  if (loader && body && loader->speed() > clearingSpeed) {
    const engine::Vec3 v = body->velocity();
    const float length = glm::length(v);
    if (length > 0) body->SetVelocity(v / length * (clearingSpeed / 3));
  }
}

// One tick of the road timer: makes the road if there is none, lays a mark, then decides whether
// the loader is clearing. A mark is laid even when the loader stands still or reverses; only the
// flag and the particles depend on forward motion.
void SnowClearer::RoadMarkStep() {
  if (!snowRoadSkidmarks && snowRoadSkidmarksTemplate) {
    engine::SceneObject* copy = world().Instantiate(snowRoadSkidmarksTemplate->sceneObject());
    copy->SetActive(true);
    snowRoadSkidmarks = copy->GetComponent<engine::SkidMarks>();
    if (engine::SkidMarks* road = snowRoadSkidmarks.Get()) {
      const engine::Transform* left = snowRoadLeftPoint.Get();
      const engine::Transform* right = snowRoadRightPoint.Get();
      // The width is measured once, when the road is made, so moving the edge points apart later
      // does not widen the marks.
      if (left && right) road->markWidth = glm::length(right->position() - left->position());
    }
  }
  AddMark();
  playParticlesFlag = IsInClearProcess();
  SetClearingParticles(playParticlesFlag);
  skidMarkIntervalLeft = skidMarkInterval;
}

// Lays one mark across the blade and links it to the previous one through lastSkidmark; -1 there
// begins a new strip. Without a road or either edge point nothing is laid and the index stays as
// it was.
void SnowClearer::AddMark() {
  engine::SkidMarks* road = snowRoadSkidmarks.Get();
  const engine::Transform* left = snowRoadLeftPoint.Get();
  const engine::Transform* right = snowRoadRightPoint.Get();
  if (!road || !left || !right) return;
  // An index put into lastSkidMarkMinSpeedIndex replaces the previous mark once: the next mark
  // joins on there, and the field returns to -1.
  if (lastSkidMarkMinSpeedIndex != -1) {
    lastSkidmark = lastSkidMarkMinSpeedIndex;
    lastSkidMarkMinSpeedIndex = -1;
  }
  const engine::Vec3 leftGround = GetGroundPosition(left->position());
  const engine::Vec3 rightGround = GetGroundPosition(right->position());
  lastSkidmark = road->AddSkidMark(leftGround, rightGround, engine::Vec3(0, 1, 0), roadStrength, lastSkidmark);
}

void SnowClearer::SetClearingParticles(bool on) {
  for (const auto& system : particles) {
    // Only systems in the other state are switched, so the repeated call at each road mark leaves
    // a running effect alone.
    if (system && system->sceneObject().activeSelf() != on) system->sceneObject().SetActive(on);
  }
}

engine::Vec3 SnowClearer::GetGroundPosition(engine::Vec3 targetPosition) const {
  return SetGroundPosition::GetGroundPosition(targetPosition, detectDistance, groundLayer,
                                              SetGroundPosition::GroundPositionType::Both);
}

// True while the loader is under control, its blade is down and it moves forward fast enough. The
// velocity is turned into the loader's own frame and only z counts: 2 m/s at 60 degrees off its
// heading gives z = 1 and passes a minSpeed of 0.2, while reversing gives a negative z and fails.
bool SnowClearer::IsInClearProcess() const {
  const engine::WheelVehicle* loader = userCar.Get();
  const engine::RigidBody* body = targetRigidbody.Get();
  if (!loader || !body || !loader->canControl || !inOpen) return false;
  return transform().InverseTransformDirection(body->velocity()).z >= minSpeed;
}

// Rebuilds the list from scratch, so calling it again adds no duplicates. Without a particlesRoot
// the list ends up empty.
void SnowClearer::GetParticles() {
  particles.clear();
  if (const engine::Transform* root = particlesRoot.Get()) {
    for (engine::ParticleSystem* system : root->sceneObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
      particles.emplace_back(system);
    }
  }
}

// The two delayed calls share the same one second delay, so they run in the order of the toggles.
// Lowering at 0 s and raising at 0.5 s switches the run particles on at 1 s and off at 1.5 s,
// which leaves them off as wanted.
void SnowClearer::ToggleClearer(bool flag) {
  if (flag) {
    Invoke("DelayPlayPartical", 1);
    inOpen = true;
    SetClearingParticles(false);
    // Zero makes the next frame lay a mark at once, and that same step decides whether the
    // clearing particles come back on.
    skidMarkIntervalLeft = 0;
  } else {
    SetObjectActive(runPartical.Get(), false);
    Invoke("DelayStopPartical", 1);
    inOpen = false;
    SetClearingParticles(false);
    // The closing mark must come before the reset, as it joins the strip up to where the blade was
    // lifted. The reset then makes the next lowering start a separate strip instead of a band
    // across the gap. If no strip is open, no stray mark is laid.
    if (lastSkidmark != -1) AddMark();
    lastSkidmark = -1;
  }
}

void SnowClearer::DelayPlayPartical() { SetObjectActive(runPartical.Get(), true); }

void SnowClearer::DelayStopPartical() { SetObjectActive(runPartical.Get(), false); }

// Touching a garbage piece makes the ClearMission on its direct parent the current one; a piece
// without such a parent changes nothing. The level tips need a NowGoods on this same object that
// still has room.
void SnowClearer::OnTriggerEnter(engine::Collider& other) {
  const engine::SceneObject& object = other.sceneObject();
  if (object.CompareTag("Garbage")) {
    const engine::SceneObject* parent = object.parentObject();
    ClearMission* field = parent ? parent->GetComponent<ClearMission>() : nullptr;
    if (field && currentMission.Get() != field) currentMission = field;
  }
  const auto* goods = GetComponent<NowGoods>();
  CarParkGameRule* referee = gameRule.Get();
  if (goods && goods->nowCapacity < goods->MaxCapacity && object.CompareTag("MissionPointAreaTrigger") && referee &&
      referee->level() == 1) {
    referee->ShowLevelTip(1, 2, 1);
    referee->ShowLevelTip(1, 3, 2);
  }
}

// --- LoaderAutoLoad ---

void LoaderAutoLoad::Describe(engine::Type<LoaderAutoLoad>& type) {
  // GoUp is listed twice under one name, the casts picking the overload: one without arguments,
  // one that takes the note for which OnEnable subscribes.
  type.Base<engine::Component>()
      .Field("isDown", &LoaderAutoLoad::isDown)
      .Field("snowClearer", &LoaderAutoLoad::snowClearer)
      .Field("crankRotationItems", &LoaderAutoLoad::crankRotationItems)
      .Field("shovelRotationItems", &LoaderAutoLoad::shovelRotationItems)
      .Field("downSpeed", &LoaderAutoLoad::downSpeed)
      .Field("DoTime", &LoaderAutoLoad::DoTime)
      .Field("resetStateFlag_Down", &LoaderAutoLoad::resetStateFlag_Down)
      .Field("resetStateFlag_Up", &LoaderAutoLoad::resetStateFlag_Up)
      .Operation("GoDown", &LoaderAutoLoad::GoDown)
      .Operation("GoUp", static_cast<void (LoaderAutoLoad::*)()>(&LoaderAutoLoad::GoUp))
      .Operation("GoUp", static_cast<void (LoaderAutoLoad::*)(const engine::Notification&)>(&LoaderAutoLoad::GoUp))
      .Operation("ResetState_Down", &LoaderAutoLoad::ResetState_Down)
      .Operation("ResetState_Up", &LoaderAutoLoad::ResetState_Up);
}

void LoaderAutoLoad::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  // The guard above keeps a second enabling from subscribing again.
  world().notifications().AddObserver(*this, "GoUp");
}

void LoaderAutoLoad::SetDirections(int crank, int shovel) {
  for (const auto& joint : crankRotationItems) {
    if (joint) joint->actionDirection = crank;
  }
  for (const auto& joint : shovelRotationItems) {
    if (joint) joint->actionDirection = shovel;
  }
}

// Starts the joints, lowers the blade and books the stop after DoTime. The crank and shovel turn
// in opposite directions here, +20 and -20 by default, whereas GoUp gives both -20. The cast drops
// the fraction, so a downSpeed below 1 moves nothing.
void LoaderAutoLoad::GoDown() {
  const int speed = static_cast<int>(downSpeed);
  SetDirections(speed, -speed);
  resetStateFlag_Down = true;
  resetStateFlag_Up = false;
  if (SnowClearer* clearer = snowClearer.Get()) clearer->ToggleClearer(true);
  Invoke("ResetState_Down", DoTime);
}

// Swapping the flags disarms a stop still due from GoDown. With DoTime 3, down at 0 s and up at 1
// s, ResetState_Down at 3 s finds its flag cleared and does nothing, and ResetState_Up ends the
// movement at 4 s.
void LoaderAutoLoad::GoUp() {
  const int speed = static_cast<int>(downSpeed);
  SetDirections(-speed, -speed);
  resetStateFlag_Down = false;
  resetStateFlag_Up = true;
  if (SnowClearer* clearer = snowClearer.Get()) clearer->ToggleClearer(false);
  Invoke("ResetState_Up", DoTime);
}

void LoaderAutoLoad::ResetState_Down() {
  if (resetStateFlag_Down) SetDirections(0, 0);
}

void LoaderAutoLoad::ResetState_Up() {
  if (resetStateFlag_Up) SetDirections(0, 0);
}

// --- NowGoods, ClearMission ---

void NowGoods::Describe(engine::Type<NowGoods>& type) {
  type.Base<engine::Component>()
      .Field("nowCapacity", &NowGoods::nowCapacity)
      .Field("MaxCapacity", &NowGoods::MaxCapacity)
      .Operation("ResetCapacity", &NowGoods::ResetCapacity);
}

void ClearMission::Describe(engine::Type<ClearMission>& type) {
  type.Base<engine::Component>()
      .Field("triggerNumber", &ClearMission::triggerNumber)
      .Field("goodsMass", &ClearMission::goodsMass)
      .Field("clearOver", &ClearMission::clearOver)
      .Operation("SubOne", &ClearMission::SubOne);
}

// Reached by name from GarbageCleator, once for each swept piece. From 30 the thirtieth call sets
// clearOver; further calls take the count below zero and leave it set.
void ClearMission::SubOne() {
  --triggerNumber;
  if (triggerNumber <= 0) clearOver = true;
}

// --- GarbageCleator ---

void GarbageCleator::Describe(engine::Type<GarbageCleator>& type) {
  type.Base<engine::Component>().Field("snowClearer", &GarbageCleator::snowClearer);
}

void GarbageCleator::OnEnable() {
  // A clearer that is already assigned wins; the search through the parents is only a fallback.
  if (!snowClearer) snowClearer = sceneObject().GetComponentInParent<SnowClearer>();
}

void GarbageCleator::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject& garbage = other.sceneObject();
  const SnowClearer* clearer = snowClearer.Get();
  // The flag dates from the last road mark, so it can lag the loader's real motion by about one
  // skidMarkInterval. The destroying() test keeps a piece already on its way out from being
  // counted twice when it meets the trigger again.
  if (!garbage.CompareTag("Garbage") || !clearer || !clearer->playParticlesFlag || garbage.destroying()) return;
  // Sent before Destroy, while the piece still hangs under its field. The receiver is optional, so
  // garbage that belongs to no ClearMission is removed all the same.
  garbage.SendMessageUpwards("SubOne", {}, engine::Receiver::Optional);
  world().Destroy(&garbage);
}

// --- Snow ---

void Snow::Describe(engine::Type<Snow>& type) {
  type.Base<engine::Component>()
      .Field("Blizzard", &Snow::Blizzard)
      .Field("FastSnow", &Snow::FastSnow)
      .Field("FluffySnow", &Snow::FluffySnow)
      .Operation("ShowBlizzard", &Snow::ShowBlizzard)
      .Operation("ShowFastSnow", &Snow::ShowFastSnow)
      .Operation("ShowFluffySnow", &Snow::ShowFluffySnow)
      .Operation("Close", &Snow::Close);
}

// Starts with all effects off, the first time only; enabling it again keeps the effect chosen
// since.
void Snow::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  Close();
}

// Sets all three in one pass, so the effect shown before goes off with the same call. A null
// argument matches none of them, as unset references are skipped, and that is how Close hides
// everything.
void Snow::ShowOnly(engine::SceneObject* effect) {
  for (engine::SceneObject* each : {Blizzard.Get(), FastSnow.Get(), FluffySnow.Get()}) {
    if (each) each->SetActive(each == effect);
  }
}

}  // namespace game
