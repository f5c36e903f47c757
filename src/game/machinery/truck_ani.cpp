/*
 * Runs a truck's tipping as a chain of timed steps and picks the look of its bed for the current
 * map. Open backs the truck up, the arrival turns the container open, the end of that turn starts
 * the drive forward, and the second arrival closes the container and reports the end by
 * notification. The links are completion callbacks, so a step that does not finish holds up the
 * ones after it. While isOpen is set, the frame update passes the pit's value, which a tween is
 * bringing to zero, on to the snow particles. Both drives reuse the one point object in
 * targetPosition.
 */
#include "game/machinery/truck_ani.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/particles.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/cargo/load_areas.h"
#include "game/core/main.h"
#include "game/level/car_park_game_rule.h"
#include "game/vehicles/vehicle_position_ai.h"

namespace game {

namespace {
engine::Registration<TruckAni> truckRegistration("TruckAni");
engine::Registration<TruckInfoLoader> infoLoaderRegistration("TruckInfoLoader");
}  // namespace

void TruckInfo::Describe(engine::Type<TruckInfo>& type) {
  type.Field("id", &TruckInfo::id)
      .Field("truckArea", &TruckInfo::truckArea)
      .Field("particleSystemTemplate", &TruckInfo::particleSystemTemplate);
}

void TruckInfoLoader::Describe(engine::Type<TruckInfoLoader>& type) { type.Base<engine::Component>(); }

void TruckAni::Describe(engine::Type<TruckAni>& type) {
  type.Base<engine::Component>()
      .Field("animationTime", &TruckAni::animationTime)
      .Field("container", &TruckAni::container)
      .Field("hideBackCover", &TruckAni::hideBackCover)
      .Field("backCover", &TruckAni::backCover)
      .Field("isOpen", &TruckAni::isOpen)
      .Field("keepContainerOpenDuration", &TruckAni::keepContainerOpenDuration)
      .Field("containerTargetRotation", &TruckAni::containerTargetRotation)
      .Field("containerCloseRotation", &TruckAni::containerCloseRotation)
      .Field("backCoverTargetRotation", &TruckAni::backCoverTargetRotation)
      .Field("backCoverCloseRotation", &TruckAni::backCoverCloseRotation)
      .Field("obj01TargetRotation", &TruckAni::obj01TargetRotation)
      .Field("objTargetScale_y", &TruckAni::objTargetScale_y)
      .Field("aiActionDelay", &TruckAni::aiActionDelay)
      .Field("moveForwardOffset", &TruckAni::moveForwardOffset)
      .Field("moveBackwardOffset", &TruckAni::moveBackwardOffset)
      .Field("targetPosition", &TruckAni::targetPosition)
      .Field("aiControl", &TruckAni::aiControl)
      .Field("containerCollider", &TruckAni::containerCollider)
      .Field("icePhysicMaterial", &TruckAni::icePhysicMaterial)
      .Field("dumpTruckArea", &TruckAni::dumpTruckArea)
      .Field("gameRule", &TruckAni::gameRule)
      .Field("truckInfos", &TruckAni::truckInfos)
      .Operation("Open", &TruckAni::Open)
      .Operation("CarMoveBackward", &TruckAni::CarMoveBackward)
      .Operation("OpenContainer", &TruckAni::OpenContainer)
      .Operation("CarMoveForward", &TruckAni::CarMoveForward)
      .Operation("Close", &TruckAni::Close)
      .Operation("CloseComplete", &TruckAni::CloseComplete)
      .Operation("OpenComplete", &TruckAni::OpenComplete)
      .Operation("SetruckInfo", &TruckAni::SetruckInfo)
      .Operation("GetContainerColliderList", &TruckAni::GetContainerColliderList)
      .Operation("SetIceCollider", &TruckAni::SetIceCollider);
}

// The first entry with an exactly equal id wins. The result points into truckInfos, so it must not
// be kept across a change to that list.
const TruckInfo* TruckAni::GetTruckInfo(std::string_view scenename) const {
  for (const TruckInfo& info : truckInfos) {
    if (info.id == scenename) return &info;
  }
  return nullptr;
}

void TruckAni::OnCreate() { SetruckInfo(); }

void TruckAni::SetruckInfo() {
  if (!dumpTruckArea) dumpTruckArea = sceneObject().GetComponentInChildren<DumpTruckArea>(true);
  // A truck with no per-map looks, or in a world without the game's records (a showroom, a test bench), keeps its
  // template's bed and needs no player record.
  if (truckInfos.empty() || !world().hasGameData()) return;
  const std::string scene = Main::Sington().GetUserData()->nowScene.get();
  const TruckInfo* info = GetTruckInfo(scene);
  // A map without its entry keeps the bed as the template made it, rather than losing the bed's fill plane.
  if (!info) {
    engine::LogWarning("{}: no bed look for the map \"{}\"", engine::Component::Describe(), scene);
    return;
  }
  DumpTruckArea* bed = dumpTruckArea.Get();
  if (!bed) return;
  // The pit and the particles are handled separately, so an entry may replace just one of them and
  // leave the other as the template has it.
  if (PitArea* pit = info->truckArea.Get()) {
    bed->pitArea = pit;
    pit->sceneObject().SetActive(true);
  }
  if (engine::ParticleSystem* particles = info->particleSystemTemplate.Get()) {
    // Only slot 0 is replaced; an empty list stays empty, though the particle object is still
    // switched on below.
    if (!bed->shovelSnowParticleSystem.empty()) bed->shovelSnowParticleSystem[0] = particles;
    particles->sceneObject().SetActive(true);
  }
}

void TruckAni::OnFrame() {
  CarParkGameRule* referee = CarParkGameRule::instanse.Get();
  if (!gameRule) gameRule = referee;
  // A fallback only: a bed already set, or found among the children by SetruckInfo, takes
  // precedence over the referee's.
  if (!dumpTruckArea && referee) dumpTruckArea = referee->userDumpArea;
  if (!isOpen) return;
  if (DumpTruckArea* bed = dumpTruckArea.Get()) {
    if (PitArea* pit = bed->pitArea.Get()) {
      // The refresh comes first so that the particles get this frame's value, not the last one's.
      pit->FreshValue();
      bed->UpdateSnowParticle(pit->value);
    }
  }
}

const engine::Transform& TruckAni::TruckFrame() const {
  // The component may sit on a child of the truck; the drives are measured along the truck itself.
  if (const auto* truck = sceneObject().GetComponentInParent<engine::WheelVehicle>()) return truck->transform();
  return transform();
}

// Prefers the vehicle above this component and falls back to the referee's user car; with neither
// it does nothing. It only ever closes the gate.
void TruckAni::CloseTruckGate() {
  engine::WheelVehicle* truck = sceneObject().GetComponentInParent<engine::WheelVehicle>();
  if (!truck) {
    const CarParkGameRule* referee = CarParkGameRule::instanse.Get();
    truck = referee ? referee->userCar.Get() : nullptr;
  }
  if (truck) truck->canControl = false;
}

// The offset is signed along the truck's forward axis. With the truck at z = 10 facing +z, an
// offset of -3 puts the point at z = 7. `then` runs when the driver reports its callback; without
// a point or driver it is not called at all.
void TruckAni::Drive(float offset, void (TruckAni::*then)()) {
  engine::Transform* point = targetPosition.Get();
  VehiclePositionAiControl* driver = aiControl.Get();
  if (!point || !driver) {
    engine::LogWarning("{}: the tipping drive needs a target point and a driver", engine::Component::Describe());
    return;
  }
  // Detached first, because a point still hanging under the truck would move along with it and
  // could not be reached.
  point->SetParent(nullptr, true);
  const engine::Transform& frame = TruckFrame();
  point->SetPosition(frame.position() + offset * frame.forward());
  CloseTruckGate();
  driver->BeginMoveTargetPosition(point, driver->pointCondition, [this, then] { (this->*then)(); });
}

void TruckAni::Open() {
  world().notifications().Post("HideCollider", this);
  CarMoveBackward();
}

void TruckAni::CarMoveBackward() { Drive(-moveBackwardOffset, &TruckAni::OpenContainer); }

void TruckAni::OpenContainer() {
  CloseTruckGate();
  SetIceCollider();
  engine::Tweens& tweens = world().tweens();
  if (engine::Transform* bed = container.Get()) {
    // This turn's completion is what leads to the drive forward; the cover, slide and pit tweens
    // run beside it and nothing waits for them.
    tweens.RotateLocal(*bed, containerTargetRotation, animationTime).OnComplete([this] { CarMoveForward(); });
  }
  if (engine::Transform* cover = backCover.Get()) {
    if (hideBackCover) {
      cover->sceneObject().SetActive(false);
    } else {
      tweens.RotateLocal(*cover, backCoverTargetRotation, animationTime);
    }
  }
  // The slide is looked up by name in the whole world, and a scene without one just skips this
  // part. With animationTime 2 and aiActionDelay 1, it grows from second 1 to second 3.
  if (engine::SceneObject* slide = world().Find("TuiBan")) {
    tweens.Scale(slide->transform(), engine::Vec3(1, 1, 1), animationTime)
        .SetDelay(aiActionDelay)
        .SetEase(engine::Ease::Linear);
  }
  const CarParkGameRule* referee = CarParkGameRule::instanse.Get();
  const float clearDuration = referee ? referee->dumpTruckPitAreaClearDuration : 2;
  DumpTruckArea* area = dumpTruckArea.Get();
  if (PitArea* pit = area ? area->pitArea.Get() : nullptr) {
    // Emptying starts halfway through the container's turn. With animationTime 2 and a clear
    // duration of 2, the value falls from second 1 to second 3.
    tweens
        .To<float>(
            *pit, [pit] { return pit->value; }, [pit](float v) { pit->value = v; }, 0.0f, clearDuration)
        .SetDelay(animationTime * 0.5f);
  }
  // Lets OnFrame start feeding the particles; it stays set until CloseComplete.
  isOpen = true;
}

// Like Drive, but with a wait between placing the point and setting off. The offset counts from
// where the truck stands now, not from where it began: 3 back and then 5 forward ends 2 ahead of
// the start.
void TruckAni::CarMoveForward() {
  engine::Transform* point = targetPosition.Get();
  if (!point || !aiControl) {
    engine::LogWarning("{}: the tipping drive needs a target point and a driver", engine::Component::Describe());
    return;
  }
  point->SetParent(nullptr, true);
  const engine::Transform& frame = TruckFrame();
  point->SetPosition(frame.position() + moveForwardOffset * frame.forward());
  CloseTruckGate();
  world()
      .tweens()
      .DelayedCall(
          aiActionDelay,
          [this] {
            // Fetched again here because the driver checked above may be gone once the delay has
            // run out.
            if (VehiclePositionAiControl* driver = aiControl.Get()) {
              driver->BeginMoveTargetPosition(targetPosition.Get(), driver->pointCondition, [this] { Close(); });
            }
          },
          this)
      .SetUnscaled();
}

// The turns start only after keepContainerOpenDuration, so with a hold of 3 and an animationTime
// of 2, CloseComplete comes 5 seconds after this call. Exactly one of the three branches below
// leads to it, which keeps the end from being reported twice.
void TruckAni::Close() {
  engine::Tweens& tweens = world().tweens();
  engine::Tween containerTurn;
  if (engine::Transform* bed = container.Get()) {
    containerTurn = tweens.RotateLocal(*bed, containerCloseRotation, animationTime).SetDelay(keepContainerOpenDuration);
  }
  if (engine::Transform* cover = backCover.Get()) {
    tweens.RotateLocal(*cover, backCoverCloseRotation, animationTime)
        .SetDelay(keepContainerOpenDuration)
        .OnComplete([this] { CloseComplete(); });
  } else if (containerTurn) {
    // Without a back cover the container's turn ends the sequence, so that the referee still hears of it.
    containerTurn.OnComplete([this] { CloseComplete(); });
  } else {
    CloseComplete();
  }
  // Runs at once, before the container has begun to turn back.
  if (DumpTruckArea* bed = dumpTruckArea.Get()) bed->ToggleSnowParticles(false);
  CloseTruckGate();
}

void TruckAni::CloseComplete() {
  // isOpen is still true at the moment of posting.
  world().notifications().Post("DumpTruckUnloadMissionOver", this);
  isOpen = false;
}

// No step of the tipping chain calls this; it is bound as an operation and leaves isOpen as it is.
void TruckAni::OpenComplete() { world().notifications().Post("MissionComplete", this); }

void TruckAni::GetContainerColliderList() {
  // Cleared first so that a repeated call does not add the same colliders twice; without a
  // container the list ends up empty.
  containerCollider.clear();
  if (const engine::Transform* bed = container.Get()) {
    for (engine::Collider* collider : bed->sceneObject().GetComponentsInChildren<engine::Collider>(true)) {
      containerCollider.emplace_back(collider);
    }
  }
}

// Works on the list as it stands and does not refill it, so colliders added to the container later
// are missed until GetContainerColliderList runs again.
void TruckAni::SetIceCollider() {
  for (const auto& collider : containerCollider) {
    if (collider) collider->material = icePhysicMaterial;
  }
}

}  // namespace game
