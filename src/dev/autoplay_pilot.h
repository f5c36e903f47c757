#pragma once
// The autoplay driver's hands on the wheel: it turns "reach this point at about this speed" into the driving keys,
// held and let go frame by frame as a player would, and backs out when the machine is stuck.

#include <string>

#include "engine/base/math.h"

namespace engine {
class WheelVehicle;
}

namespace dev {

class Driver;

/// What the pilot is asked to do this frame.
struct PilotGoal {
  engine::Vec3 point{0, 0, 0};  ///< where to go
  float speed = 6;              ///< metres a second to keep on the way
  float stopWithin = 0;         ///< metres: closer than this, brake to a stop (0: drive through)
  bool backwards = false;       ///< reach the point in reverse
  /// The point that must reach `point`, in the vehicle's frame (the bucket, the bed); zero for the vehicle itself.
  engine::Vec3 lead{0, 0, 0};
  /// The heading to arrive with, along a straight run-in that ends at `point`, where the vehicle stops; zero for
  /// none.
  engine::Vec3 approach{0, 0, 0};
  float runIn = 18;      ///< metres of the straight run-in
  bool through = false;  ///< drive on through the end of the run-in instead of stopping there
};

class Pilot {
 public:
  explicit Pilot(Driver& driver) : driver_(driver) {}

  /// Sets the keys for one frame of driving `vehicle` towards the goal; `dt` is the frame's game time.
  void Drive(const engine::WheelVehicle& vehicle, const PilotGoal& goal, float dt);
  /// Brakes to a stop and then lets go.
  void Stop(const engine::WheelVehicle& vehicle);
  /// Lets go of every key.
  void Release();
  /// Forgets the manoeuvre under way (after a change of vehicle or target).
  void Reset();

  /// Horizontal distance from the goal's lead point to its target.
  static float Distance(const engine::WheelVehicle& vehicle, const PilotGoal& goal);

 private:
  void Hold(const char* key, bool down, bool& held);
  void Steer(float current, float wanted);
  void Throttle(int direction);

  Driver& driver_;
  bool up_ = false, down_ = false, left_ = false, right_ = false, brake_ = false;
  float stuckFor_ = 0;   // seconds of game time pushing without moving
  float escapeFor_ = 0;  // seconds left of backing out (or pulling out, when the push was backwards)
  bool escapeBackwards_ = true;
  float escapeSteer_ = 0;
  bool turningBack_ = false;  // reversing to bring the nose round to a point behind
  bool runningIn_ = false;    // on the straight run-in of an approach
};

}  // namespace dev
