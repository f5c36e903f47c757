/*
 * Each frame these components read one component of the tilt acceleration, scale it by
 * gyroTiltMultiplier and write it into the axis called axisName. The two namespaces hold classes
 * of the same name that differ in the registry they write to. An axis is registered in OnEnable,
 * before the frames write to it.
 */
#include "game/controls/accelerometer_axis.h"

#include "engine/input/input_axes.h"
#include "engine/input/motion.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace game {

namespace primary_input {
namespace {
engine::Registration<AccelerometerAxis> registration("AccelerometerAxis");
}  // namespace

void AccelerometerAxis::Describe(engine::Type<AccelerometerAxis>& type) {
  type.Base<engine::Component>()
      .Field("axisName", &AccelerometerAxis::axisName)
      .Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
}

void AccelerometerAxis::OnEnable() { engine::InputAxes::Of(world()).Register(axisName); }

void AccelerometerAxis::OnFrame() {
  float lean = engine::Tilt::Of(world()).acceleration().x;
  // With the default multiplier of 2, a lean of 0.5 writes 1.0 and a lean of -0.25 writes -0.5. No
  // limit is applied here.
  engine::InputAxes::Of(world()).SetValue(axisName, lean * gyroTiltMultiplier);
}

}  // namespace primary_input

namespace secondary_input {
namespace {
// The plain name is taken by the primary class above, so this one is registered with a prefix.
engine::Registration<AccelerometerAxis> registration("SecondaryInput.AccelerometerAxis");
engine::Registration<AccelerometerAxis_Z> registrationZ("AccelerometerAxis_Z");
}  // namespace

void AccelerometerAxis::Describe(engine::Type<AccelerometerAxis>& type) {
  type.Base<engine::Component>()
      .Field("axisName", &AccelerometerAxis::axisName)
      .Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
}

void AccelerometerAxis::OnEnable() { engine::InputAxes::SecondaryOf(world()).Register(axisName); }

void AccelerometerAxis::OnDisable() { engine::InputAxes::SecondaryOf(world()).Unregister(axisName); }

// Virtual so that a subclass can swap the source of the lean while OnFrame keeps the scaling and
// the write in one place.
float AccelerometerAxis::Reading() const { return engine::Tilt::Of(world()).acceleration().x; }

void AccelerometerAxis::OnFrame() {
  engine::InputAxes::SecondaryOf(world()).SetValue(axisName, Reading() * gyroTiltMultiplier);
}

void AccelerometerAxis_Z::Describe(engine::Type<AccelerometerAxis_Z>& type) { type.Base<AccelerometerAxis>(); }

float AccelerometerAxis_Z::Reading() const { return engine::Tilt::Of(world()).acceleration().z; }

}  // namespace secondary_input

}  // namespace game
