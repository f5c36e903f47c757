// Tilt steering: components that write the device's sideways (or forward) lean into a named axis each frame. The
// primary form drives the machines through the primary registry; the secondary forms feed the registry that the
// garage camera reads. Where the device has no accelerometer, the tilt keys lean it (see engine::Tilt).
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

namespace primary_input {

/// Writes the lean to the right (acceleration x) times `gyroTiltMultiplier` into a primary axis; with the default
/// name it steers.
class AccelerometerAxis : public engine::Component {
 public:
  static void Describe(engine::Type<AccelerometerAxis>& type);
  void OnEnable() override;
  void OnFrame() override;

  std::string axisName = "Horizontal";
  float gyroTiltMultiplier = 2;
};

}  // namespace primary_input

namespace secondary_input {

/// The same into the secondary registry; its axis is unregistered while it is switched off.
class AccelerometerAxis : public engine::Component {
 public:
  static void Describe(engine::Type<AccelerometerAxis>& type);
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  std::string axisName = "Horizontal";
  float gyroTiltMultiplier = 2;

 protected:
  virtual float Reading() const;
};

/// The lean forward and back (acceleration z) into the secondary registry.
class AccelerometerAxis_Z : public AccelerometerAxis {
 public:
  static void Describe(engine::Type<AccelerometerAxis_Z>& type);

 protected:
  float Reading() const override;
};

}  // namespace secondary_input

}  // namespace game
