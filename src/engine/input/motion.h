#pragma once
// The device's tilt and vibration as the game sees them. The program that owns the window hands in what the
// platform's sensors measure; where there is no accelerometer (a desktop), two keys lean the device instead, easing
// in and out like a hand would, so that tilt steering can be played and tested anywhere.

#include <functional>
#include <optional>

#include "engine/base/math.h"

namespace engine {

class World;

class Tilt {
 public:
  /// The tilt of `world`, made on first use; it ends with the world.
  static Tilt& Of(World& world);

  /// Keys that lean the device to the left and to the right while held (as the platform names them).
  static constexpr const char* kLeftKey = "Q";
  static constexpr const char* kRightKey = "E";
  /// How far the keys lean it: the x of the acceleration at full lean, in units of gravity (about 30 degrees).
  static constexpr float kKeyLean = 0.5f;
  /// How fast the keys lean it and let it back, in units of gravity a second.
  static constexpr float kKeyLeanSpeed = 2.5f;

  /// The pull of gravity in units of g, in the axes of the landscape screen: x to its right edge, y to its top, z out
  /// of its back. Lowering the right edge makes x positive. Held in the hands at rest it reads about (0, -0.7, -0.7).
  Vec3 acceleration() const;
  /// Whether a sensor feeds it (else the keys do).
  bool hasSensor() const { return sensor_.has_value(); }

  /// For the program that owns the window: what the sensor measured for this frame, or nothing without a sensor.
  void SetSensorReading(std::optional<Vec3> reading) { sensor_ = reading; }
  /// Moves the keys' lean on by `seconds`; the world calls it once a frame with the real frame time.
  void Step(float seconds);

 private:
  std::optional<Vec3> sensor_;
  float keyLean_ = 0;  // x of the lean that the keys hold
  World* world_ = nullptr;
};

class Vibration {
 public:
  /// The vibration of `world`, made on first use; it ends with the world.
  static Vibration& Of(World& world);

  /// Shakes the device briefly, as a phone does for a warning; nothing where there is no motor.
  void Vibrate(float strength = 1, int milliseconds = 300);
  /// Vibrations asked for so far, whether a motor ran or not (for tests and tools).
  int count() const { return count_; }

  /// For the program that owns the window: the motor that runs a vibration; none by default.
  void SetMotor(std::function<bool(float strength, int milliseconds)> motor) { motor_ = std::move(motor); }

 private:
  std::function<bool(float, int)> motor_;
  int count_ = 0;
};

}  // namespace engine
