/*
 * Links the tilt of the bucket to its fill level, its drawn load and its spill particles. Each
 * frame LoaderArea goes from angle to pour, from pour to drain speed, and from drain speed to the
 * level in its PitArea, which then redraws its plane; each step reads what the one before it
 * wrote. DumpTruckArea has no frame step here: it converts its board points once at start and
 * afterwards answers range queries and adjusts its own particles when called. Both vehicles'
 * particles go through one shared helper, which matches systems and ranges by index.
 */
#include "game/cargo/load_areas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/particles.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/utility/extensity_values.h"

namespace game {

namespace {
// Registers the three component types during static initialization.
engine::Registration<PitArea> pitRegistration("PitArea");
engine::Registration<LoaderArea> loaderAreaRegistration("LoaderArea");
engine::Registration<DumpTruckArea> dumpAreaRegistration("DumpTruckArea");

// Drives each spill particle system between its two values of speed, size and rate. A system without all three
// ranges is a content fault that is left alone rather than read past the end of a list.
void ApplySpill(const std::vector<engine::Ref<engine::ParticleSystem>>& systems,
                const std::vector<engine::Vec2>& speeds, const std::vector<engine::Vec2>& sizes,
                const std::vector<engine::Vec2>& rates, float percent, bool startStopped) {
  // Entry i of the three range lists belongs to system i. An empty reference skips just that
  // system, and the later ones keep their own indices.
  for (size_t i = 0; i < systems.size(); ++i) {
    engine::ParticleSystem* system = systems[i].Get();
    if (!system || i >= speeds.size() || i >= sizes.size() || i >= rates.size()) continue;
    system->speed = LoaderArea::GetPercentValue(speeds[i], percent);
    system->startSize = LoaderArea::GetPercentValue(sizes[i], percent);
    system->emissionRate = LoaderArea::GetPercentValue(rates[i], percent);
    // The bed passes true, so its stopped systems are started here. The bucket passes false and
    // has its systems tuned only, without being started.
    if (startStopped && !system->isPlaying()) system->Play();
  }
}
}  // namespace

// --- PitArea ---

void PitArea::Describe(engine::Type<PitArea>& type) {
  type.Base<engine::Component>()
      .Field("snowPlane", &PitArea::snowPlane)
      .Field("localScaleEmpty", &PitArea::localScaleEmpty)
      .Field("localScaleFull", &PitArea::localScaleFull)
      .Field("localPositionEmpty", &PitArea::localPositionEmpty)
      .Field("localPositionFull", &PitArea::localPositionFull)
      .Field("value", &PitArea::value)
      .Operation("FreshValue", static_cast<void (PitArea::*)(float)>(&PitArea::FreshValue))
      .Operation("FreshValue", static_cast<void (PitArea::*)()>(&PitArea::FreshValue))
      .Operation("MoveStep", &PitArea::MoveStep)
      .Operation("GetEmptyState", &PitArea::GetEmptyState)
      .Operation("SetEmptyState", &PitArea::SetEmptyState)
      .Operation("GetFullState", &PitArea::GetFullState)
      .Operation("SetFullState", &PitArea::SetFullState);
}

// Writes the level unclamped: 1.5 is kept as 1.5 while the plane is drawn at the full pose.
void PitArea::FreshValue(float targetValue) {
  value = targetValue;
  FreshValue();
}

// Blends position and scale by the same fraction, so the surface rises and widens together.
// Without a plane the level still counts and just isn't drawn.
void PitArea::FreshValue() {
  engine::Transform* plane = snowPlane.Get();
  if (!plane) return;
  const float t = std::clamp(value, 0.0f, 1.0f);
  plane->SetLocalPosition(localPositionEmpty + (localPositionFull - localPositionEmpty) * t);
  plane->SetLocalScale(localScaleEmpty + (localScaleFull - localScaleEmpty) * t);
}

void PitArea::MoveStep(float speed) {
  // Scaled by frame time, so the fill rate doesn't depend on the frame rate. From 0.95 at speed 2
  // with a frame of 0.05 s the sum is 1.05, stored as 1. A level kept outside 0..1 is also brought
  // into the range by this step.
  value = std::clamp(value + world().time().deltaTime() * speed, 0.0f, 1.0f);
  FreshValue();
}

// Records the plane's current local pose as the one drawn at level 0. Being local, it stays valid
// when the plane's parent moves.
void PitArea::GetEmptyState() {
  engine::LogInfo("GetEmptyState");
  localPositionEmpty = snowPlane->localPosition();
  localScaleEmpty = snowPlane->localScale();
}

// Moves the plane only; `value` is untouched, so the next FreshValue puts the plane back at the
// pose of the current level.
void PitArea::SetEmptyState() {
  engine::LogInfo("SetEmptyState");
  snowPlane->SetLocalPosition(localPositionEmpty);
  snowPlane->SetLocalScale(localScaleEmpty);
}

// Records the pose drawn at level 1, the other end of the blend in FreshValue.
void PitArea::GetFullState() {
  engine::LogInfo("GetFullState");
  localPositionFull = snowPlane->localPosition();
  localScaleFull = snowPlane->localScale();
}

// Like SetEmptyState, a preview that doesn't change the level.
void PitArea::SetFullState() {
  engine::LogInfo("SetFullState");
  snowPlane->SetLocalPosition(localPositionFull);
  snowPlane->SetLocalScale(localScaleFull);
}

// --- LoaderArea ---

void LoaderArea::Describe(engine::Type<LoaderArea>& type) {
  type.Base<engine::Component>()
      .Field("pitArea", &LoaderArea::pitArea)
      .Field("inDumpArea", &LoaderArea::inDumpArea)
      .Field("showSnowOutSideDumpArea", &LoaderArea::showSnowOutSideDumpArea)
      .Field("currentAngle", &LoaderArea::currentAngle)
      .Field("shovelPlane", &LoaderArea::shovelPlane)
      .Field("shovelPlaneForward", &LoaderArea::shovelPlaneForward)
      .Field("shovelDownPercent", &LoaderArea::shovelDownPercent)
      .Field("valueDownSpeedRange", &LoaderArea::valueDownSpeedRange)
      .Field("currentDownSpeed", &LoaderArea::currentDownSpeed)
      .Field("shovelSnowParticleSystem", &LoaderArea::shovelSnowParticleSystem)
      .Field("shovelSnowSpeedRanges", &LoaderArea::shovelSnowSpeedRanges)
      .Field("shovelSnowSizeRanges", &LoaderArea::shovelSnowSizeRanges)
      .Field("shovelSnowEmittionRange", &LoaderArea::shovelSnowEmittionRange)
      .Field("loaderLimitPoints", &LoaderArea::loaderLimitPoints)
      .Operation("CaculateShovelAngle", &LoaderArea::CaculateShovelAngle)
      .Operation("UpdateSnowParticle", &LoaderArea::UpdateSnowParticle);
}

// The ends may run either way: at 0.25, (2, 6) gives 3 and (6, 2) gives 5.
float LoaderArea::GetPercentValue(engine::Vec2 targetVector, float targetPercent) {
  return targetVector.x + (targetVector.y - targetVector.x) * std::clamp(targetPercent, 0.0f, 1.0f);
}

// Takes the angle between world up and the plane's forward direction, then unfolds it by the sign
// of y. Forward 30 degrees above the horizon gives theta 60, an angle of -30 and percent 0.
// Forward 30 degrees below gives theta 120, then 360 - 120 - 90 = 150 and percent 1. Exactly level
// gives 180, also 1, so the result switches at the horizontal and doesn't grade the pour.
void LoaderArea::CaculateShovelAngle() {
  if (const engine::Transform* plane = shovelPlane.Get()) shovelPlaneForward = plane->forward();
  const engine::Vec3 up(0, 1, 0);
  float theta = 0;
  const float length = glm::length(shovelPlaneForward);
  if (length > 0) {
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN; the clamp prevents
    // that.
    const float cosine = std::clamp(glm::dot(up, shovelPlaneForward) / length, -1.0f, 1.0f);
    theta = glm::degrees(std::acos(cosine));
  }
  currentAngle = (shovelPlaneForward.y > 0 ? theta : 360 - theta) - 90;
  shovelDownPercent = std::clamp(currentAngle / 90, 0.0f, 1.0f);
}

void LoaderArea::UpdateSnowParticle(float percentValue) {
  const float p = std::clamp(percentValue, 0.0f, 1.0f);
  // A range of (0, 0.5) at full pour gives 0.5 levels a second, so a full bucket empties in two
  // seconds.
  currentDownSpeed = valueDownSpeedRange.x + (valueDownSpeedRange.y - valueDownSpeedRange.x) * p;
  ApplySpill(shovelSnowParticleSystem, shovelSnowSpeedRanges, shovelSnowSizeRanges, shovelSnowEmittionRange, p, false);
}

// Puts the particles and the drain speed at the pour 0 end of their ranges before the first frame
// step.
void LoaderArea::OnStart() { UpdateSnowParticle(0); }

void LoaderArea::OnFrame() {
  // Must come first, since the pour below uses the shovelDownPercent it sets.
  CaculateShovelAngle();
  PitArea* pit = pitArea.Get();
  // Over the bed the tilt alone decides. Elsewhere the bucket must also hold something, so the
  // spill onto the ground ends when the level reaches 0.
  const bool pouring = inDumpArea || (showSnowOutSideDumpArea && pit && pit->value > 0);
  UpdateSnowParticle(pouring ? shovelDownPercent : 0);
  if (pit) {
    // Runs while not pouring too, at the x end of valueDownSpeedRange; x has to be 0 for an
    // upright bucket to keep its load.
    pit->value = std::clamp(pit->value - currentDownSpeed * world().time().deltaTime(), 0.0f, 1.0f);
    pit->FreshValue();
  }
}

// --- DumpTruckArea ---

void DumpTruckArea::Describe(engine::Type<DumpTruckArea>& type) {
  type.Base<engine::Component>()
      .Field("pitArea", &DumpTruckArea::pitArea)
      .Field("boardPointPairs", &DumpTruckArea::boardPointPairs)
      .Field("boardPointLocalPointPairs", &DumpTruckArea::boardPointLocalPointPairs)
      .Field("testPosint", &DumpTruckArea::testPosint)
      .Field("shovelSnowParticleSystem", &DumpTruckArea::shovelSnowParticleSystem)
      .Field("shovelSnowSpeedRanges", &DumpTruckArea::shovelSnowSpeedRanges)
      .Field("shovelSnowSizeRanges", &DumpTruckArea::shovelSnowSizeRanges)
      .Field("shovelSnowEmittionRange", &DumpTruckArea::shovelSnowEmittionRange)
      .Field("transfer", &DumpTruckArea::transfer)
      .Operation("UpdateSnowParticle", &DumpTruckArea::UpdateSnowParticle)
      .Operation("ToggleSnowParticles", &DumpTruckArea::ToggleSnowParticles)
      .Operation("ToggleTransfer", &DumpTruckArea::ToggleTransfer)
      .Operation("TestPointRange", &DumpTruckArea::TestPointRange);
}

// Taken once in the bed's frame, so the rectangles follow the truck as it drives and tilts. A
// board point that later moves relative to the bed is not followed.
void DumpTruckArea::OnStart() {
  for (const auto& point : boardPointPairs) {
    if (point) boardPointLocalPointPairs.push_back(transform().InverseTransformPoint(point->position()));
  }
}

bool DumpTruckArea::isPointInRange(const engine::Transform* targetPoint) const {
  if (!targetPoint) return false;
  // Brought into the same frame as the stored corners, without which the comparison would fail as
  // soon as the truck moved.
  const engine::Vec3 p = transform().InverseTransformPoint(targetPoint->position());
  // Steps through the corners in pairs and stops before one without a partner: with five points,
  // 0-1 and 2-3 are tested and 4 is ignored. The rectangles form a union, so one hit is enough.
  for (size_t i = 0; i + 1 < boardPointLocalPointPairs.size() && i < boardPointPairs.size(); i += 2) {
    const engine::Vec3 a = boardPointLocalPointPairs[i];
    const engine::Vec3 b = boardPointLocalPointPairs[i + 1];
    if (ExtensityMethodLibrary::ExtensityValueMethod::IsInRangeWithCheck(p, a, b, true)) return true;
  }
  return false;
}

// Not the opposite of isLoaderShovelAllNoInRange: with two of four points over the bed, both
// return false. An empty point reference counts as outside, so it makes this one false.
bool DumpTruckArea::isLoaderShovelInRange(const LoaderArea* shovelArea) const {
  if (!shovelArea) return false;
  bool all = true;
  for (const auto& point : shovelArea->loaderLimitPoints) all = isPointInRange(point.Get()) && all;
  return all;
}

// A missing bucket counts as entirely outside, so this returns true where isLoaderShovelInRange
// returns false.
bool DumpTruckArea::isLoaderShovelAllNoInRange(const LoaderArea* shovelArea) const {
  if (!shovelArea) return true;
  bool none = true;
  for (const auto& point : shovelArea->loaderLimitPoints) none = !isPointInRange(point.Get()) && none;
  return none;
}

// Sets the bed's spill for a pour from 0 to 1. At 0 the systems keep running at the x ends of
// their ranges, so x of the rate range decides what is still emitted.
void DumpTruckArea::UpdateSnowParticle(float percentValue) {
  ApplySpill(shovelSnowParticleSystem, shovelSnowSpeedRanges, shovelSnowSizeRanges, shovelSnowEmittionRange,
             std::clamp(percentValue, 0.0f, 1.0f), true);
}

void DumpTruckArea::ToggleTransfer(bool flag) {
  // Switches the marker's whole object on or off; without a marker nothing happens.
  if (engine::Transform* marker = transfer.Get()) marker->sceneObject().SetActive(flag);
}

// Logs the range test for testPosint; an unset point is reported as False.
void DumpTruckArea::TestPointRange() {
  engine::LogInfo("is In Range {}", isPointInRange(testPosint.Get()) ? "True" : "False");
}

}  // namespace game
