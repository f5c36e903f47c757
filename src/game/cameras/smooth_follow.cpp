/*
 * Moves a camera rig after a target, stepping in whichever of three update hooks updateType
 * selects. Presets live in cameraList; a switch copies one into the live fields that UpdateCamera
 * reads, either at once or by way of sfdsave when a fade reaches full cover. Each step eases the
 * child anchor first, then places the rig, then looks for walls, so a wall found in one step moves
 * the anchor in the next. Without a target nothing moves.
 */
#include "game/cameras/smooth_follow.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/core/flow/fade_effect.h"

namespace game {
namespace {

engine::Registration<SmoothFollowData> dataRegistration("SmoothFollowData");
engine::Registration<SmoothFollow> followRegistration("SmoothFollow");
engine::EnumRegistration<SmoothFollowUpdateType> updateTypes("SmoothFollowUpdateType",
                                                             {{"Frame", SmoothFollowUpdateType::Frame},
                                                              {"LateFrame", SmoothFollowUpdateType::LateFrame},
                                                              {"PhysicsStep", SmoothFollowUpdateType::PhysicsStep}});

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The short way from `from` to `to` in degrees, in (-180, 180].
float YawDifference(float from, float to) {
  // fmod keeps the sign of its first argument, so a negative remainder is lifted by a full turn
  // first. From 350 to 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
  float d = std::fmod(to - from, 360.0f);
  if (d < 0) d += 360.0f;
  return d > 180.0f ? d - 360.0f : d;
}

engine::Quat Euler(engine::Vec3 degrees) { return engine::EulerToQuat(degrees); }

}  // namespace

void SmoothFollowData::Describe(engine::Type<SmoothFollowData>& type) {
  type.Field("name", &SmoothFollowData::name)
      .Field("distance", &SmoothFollowData::distance)
      .Field("height", &SmoothFollowData::height)
      .Field("rotationDamping", &SmoothFollowData::rotationDamping)
      .Field("heightDamping", &SmoothFollowData::heightDamping)
      .Field("distanceScale", &SmoothFollowData::distanceScale)
      .Field("angleOffset", &SmoothFollowData::angleOffset)
      .Field("isFirstPerson", &SmoothFollowData::isFirstPerson)
      .Field("positionOffset", &SmoothFollowData::positionOffset)
      .Field("rotationOffset", &SmoothFollowData::rotationOffset)
      .Field("isDetectWall", &SmoothFollowData::isDetectWall)
      .Field("cullLayer", &SmoothFollowData::cullLayer);
}

void SmoothFollow::Describe(engine::Type<SmoothFollow>& type) {
  type.Base<engine::Component>()
      .Field("cameraName", &SmoothFollow::cameraName)
      .Field("updateType", &SmoothFollow::updateType)
      .Field("target", &SmoothFollow::target)
      .Field("distance", &SmoothFollow::distance)
      .Field("height", &SmoothFollow::height)
      .Field("rotationDamping", &SmoothFollow::rotationDamping)
      .Field("heightDamping", &SmoothFollow::heightDamping)
      .Field("distanceScale", &SmoothFollow::distanceScale)
      .Field("angleOffset", &SmoothFollow::angleOffset)
      .Field("positionOffset", &SmoothFollow::positionOffset)
      .Field("rotationOffset", &SmoothFollow::rotationOffset)
      .Field("isDetectWall", &SmoothFollow::isDetectWall)
      .Field("isFirstPerson", &SmoothFollow::isFirstPerson)
      .Field("cullLayer", &SmoothFollow::cullLayer)
      .Field("crossWallOffset", &SmoothFollow::crossWallOffset)
      .Field("cameraList", &SmoothFollow::cameraList)
      .Field("AnchorPoint", &SmoothFollow::AnchorPoint)
      .Field("sfdsave", &SmoothFollow::sfdsave)
      .NotSaved()
      .Field("firstPersonTarget", &SmoothFollow::firstPersonTarget)
      .Operation("ChangeCameraByName", &SmoothFollow::ChangeCameraByName)
      .Operation("ChangeCameraByNameWithFade", &SmoothFollow::ChangeCameraByNameWithFade)
      .Operation("FadeChange", &SmoothFollow::FadeChange)
      .Operation("UpdateCamera", &SmoothFollow::UpdateCamera);
}

// The three hooks test the same field, so just one of them steps the camera and the easing is not
// applied several times over.
void SmoothFollow::OnFrame() {
  if (updateType == SmoothFollowUpdateType::Frame) UpdateCamera(false);
}
void SmoothFollow::OnLateFrame() {
  if (updateType == SmoothFollowUpdateType::LateFrame) UpdateCamera(false);
}
void SmoothFollow::OnPhysicsStep() {
  if (updateType == SmoothFollowUpdateType::PhysicsStep) UpdateCamera(false);
}

// The pointer leads into cameraList, so adding or removing presets can leave it dangling; use it
// or copy from it straight away.
SmoothFollowData* SmoothFollow::ReturnCamera(const std::string& name) {
  auto found = std::ranges::find_if(cameraList, [&](const SmoothFollowData& data) { return data.name == name; });
  return found == cameraList.end() ? nullptr : &*found;
}

// The name is overwritten too. The view in use keeps its copied values until the preset is applied
// again.
void SmoothFollow::FreashCameraData(const std::string& name, const SmoothFollowData& newData) {
  for (SmoothFollowData& data : cameraList) {
    if (data.name == name) data = newData;
  }
}

void SmoothFollow::Apply(const SmoothFollowData& data) {
  cameraName = data.name;
  distance = data.distance;
  height = data.height;
  rotationDamping = data.rotationDamping;
  heightDamping = data.heightDamping;
  distanceScale = data.distanceScale;
  angleOffset = data.angleOffset;
  positionOffset = data.positionOffset;
  rotationOffset = data.rotationOffset;
  isDetectWall = data.isDetectWall;
  cullLayer = data.cullLayer;
  // UpdateCamera writes this offset just while isDetectWall is on, so a leftover from the previous
  // view would keep shifting the anchor in a view without wall detection.
  crossWallOffset = {0, 0, 0};
}

void SmoothFollow::ChangeCameraByName(const std::string& name) {
  const SmoothFollowData* found = ReturnCamera(name);
  if (!found) {
    engine::LogWarning("{}", kUnknownCamera);
    return;
  }
  SmoothFollowData data = *found;  // the preset list may change under a copy
  Apply(data);
  isFirstPerson = data.isFirstPerson;
  if (!isFirstPerson) return;
  // Cleared first, so a target without such a child does not leave the view riding on an earlier
  // target's point. If several children bear the name, the last one listed wins.
  firstPersonTarget = nullptr;
  if (engine::Transform* followed = target.Get()) {
    for (engine::Transform* point : followed->sceneObject().GetComponentsInChildren<engine::Transform>(true)) {
      if (point->sceneObject().name() == "FirstPersonCameraTarget") firstPersonTarget = point;
    }
  }
}

// The fade runs even for an unknown name; hasSave_ then makes FadeChange log the warning and keep
// the present view. The preset is copied now, so edits to cameraList during the fade do not reach
// it.
void SmoothFollow::ChangeCameraByNameWithFade(const std::string& name, float ftime, float keeptime) {
  const SmoothFollowData* found = ReturnCamera(name);
  hasSave_ = found != nullptr;
  if (found) sfdsave = *found;
  FadeEffect::DoFade(ftime, &sceneObject(), "FadeChange", keeptime);
}

void SmoothFollow::FadeChange() {
  if (!hasSave_) {
    engine::LogWarning("{}", kUnknownCamera);
    return;
  }
  Apply(sfdsave);
}

void SmoothFollow::UpdateCamera(bool ignore) {
  engine::Transform* followed = target.Get();
  if (!followed) return;
  engine::Transform& rig = transform();
  const float dt = world().time().deltaTime();

  if (engine::Transform* anchor = AnchorPoint.Get()) {
    engine::Quat wantedRotation = Euler(rotationOffset);
    if (ignore) {
      anchor->SetLocalPosition(positionOffset);
      anchor->SetLocalRotation(wantedRotation);
    } else {
      // The share of the gap closed this step: 0.2 at 0.02 s, all of it from 0.1 s on. The clamp
      // stops a long frame from overshooting.
      float t = Clamp01(10.0f * dt);
      engine::Vec3 here = anchor->localPosition();
      anchor->SetLocalPosition(here + (positionOffset + crossWallOffset - here) * t);
      engine::Quat from = anchor->localRotation();
      // A straight blend of the components changes the quaternion's length, so it is scaled back
      // to one. Opposite values can cancel to zero halfway; the wanted rotation then avoids a
      // division by zero.
      engine::Quat mixed(from.w + (wantedRotation.w - from.w) * t, from.x + (wantedRotation.x - from.x) * t,
                         from.y + (wantedRotation.y - from.y) * t, from.z + (wantedRotation.z - from.z) * t);
      float length = glm::length(mixed);
      anchor->SetLocalRotation(length > 0 ? mixed / length : wantedRotation);
    }
  } else {
    // While the reference is empty the child is looked up by name; it is first moved on the next
    // call.
    for (engine::Transform* child : rig.children()) {
      if (child->sceneObject().name() == "AnchorPoint") {
        AnchorPoint = child;
        break;
      }
    }
  }

  // The ride copies the point's pose without easing and skips the trailing and wall code below.
  // With no point the rig stays put.
  if (isFirstPerson) {
    if (engine::Transform* point = firstPersonTarget.Get()) {
      rig.SetPosition(point->position());
      rig.SetForward(point->forward());
    }
    return;
  }

  const float wantedYaw = followed->eulerAngles().y + angleOffset;
  const float wantedHeight = followed->position().y + height * distanceScale;
  float yaw = wantedYaw;
  float y = wantedHeight;
  // Damping sets the share of the gap closed: a rotationDamping of 3 at 0.02 s turns the rig 6% of
  // the way, and 0 holds the present yaw.
  if (!ignore) {
    float currentYaw = rig.eulerAngles().y;
    yaw = currentYaw + YawDifference(currentYaw, wantedYaw) * Clamp01(rotationDamping * dt);
    float currentY = rig.position().y;
    y = currentY + (wantedHeight - currentY) * Clamp01(heightDamping * dt);
  }
  engine::Vec3 back = Euler({0, yaw, 0}) * engine::Vec3(0, 0, 1);
  // At yaw 0, distance 10 and scale 1 the rig stands 10 below the target's z. The eased height
  // then replaces y.
  engine::Vec3 placed = followed->position() - back * (distance * distanceScale);
  placed.y = y;
  rig.SetPosition(placed);
  rig.LookAt(followed->position());

  if (isDetectWall) {
    engine::Vec3 from = followed->position();
    engine::Vec3 to = rig.position() + positionOffset;
    engine::Vec3 along = to - from;
    float length = glm::length(along);
    engine::RaycastHit hit;
    if (length > 0 &&
        engine::Physics::Of(world()).Raycast(from, along, &hit, length, static_cast<uint32_t>(cullLayer))) {
      // Chosen so that positionOffset + crossWallOffset is the hit point in the rig's local space,
      // the anchor's next goal. The conversion uses the rig's pose, so the rig must be placed and
      // turned before this.
      crossWallOffset = rig.InverseTransformPoint(hit.point) - positionOffset;
    } else {
      crossWallOffset = {0, 0, 0};
    }
  }
}

}  // namespace game
