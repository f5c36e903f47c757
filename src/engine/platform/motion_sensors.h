#pragma once
// The device's accelerometer and vibration motor, where the system offers them: a phone's or tablet's sensor, the
// rumble of a game controller or a haptic device. A desktop usually has neither; then there is no reading and a
// vibration does nothing.

#include <memory>
#include <optional>

#include "engine/base/math.h"

namespace engine {

class MotionSensors {
 public:
  /// Opens the first accelerometer and the first device that can vibrate; never fails, it may just find none.
  static std::unique_ptr<MotionSensors> Open();
  ~MotionSensors();
  MotionSensors(const MotionSensors&) = delete;
  MotionSensors& operator=(const MotionSensors&) = delete;

  bool hasAccelerometer() const;
  /// In units of gravity, in the axes of the screen held in landscape: x to its right edge, y to its top edge, z out
  /// of its back. A device lying face up reads (0, 0, -1); lowering the right edge makes x positive. Nothing without
  /// a sensor.
  std::optional<Vec3> Acceleration() const;

  bool canVibrate() const;
  /// Runs the motor at `strength` (0 to 1) for `milliseconds`; false when there is nothing to vibrate.
  bool Vibrate(float strength, int milliseconds);

 private:
  struct State;
  explicit MotionSensors(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace engine
