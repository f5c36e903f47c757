#pragma once
// The wheeled-vehicle controller of the trucks and the loader: it reads the player's axes itself ("Horizontal",
// "Vertical", "Jump" for the handbrake, which keys feed too), or applies inputs the game writes, and turns them into
// the torques, brakes and steering angles of its wheel colliders. It sits on the vehicle's root object, beside the
// rigid body; its own transform is the vehicle's frame (x right, z forward).
//
// How it drives: throttle pulls up to the top speed and holds it; throttle against the motion brakes first, then
// drives the other way; with no throttle the engine slows the machine, and once nearly still the brakes hold it, on
// a slope too. Steering from the player eases in and narrows as speed grows; steering the game writes is applied as
// it stands (full input gives `steerAngle`). Each frame the visible wheels are put where their colliders are, and
// sliding tyres lay marks on the skid-mark strip.

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;
class Light;
class ParticleSystem;
class RigidBody;
class SkidMarks;
class Transform;
class WheelCollider;

/// One wheel of a vehicle and what it does.
struct VehicleWheel {
  static void Describe(Type<VehicleWheel>& type);
  Ref<WheelCollider> collider;
  /// The visible wheel: a separate object from the collider's, placed at its pose each frame. May be none.
  Ref<Transform> model;
  bool steer = false;
  bool drive = true;
  int lastMark = -1;  ///< the strip mark this wheel laid last, -1 when not sliding
};

class WheelVehicle : public Component {
 public:
  static void Describe(Type<WheelVehicle>& type);

  // --- Written and read by the game ---

  /// The input gate: while false the player's controls are not read.
  bool canControl = true;
  /// While true, `motorInput`, `steerInput` and `mobileHandbrake` are applied as the game writes them.
  bool controlByOther = false;
  float motorInput = 0;          ///< -1 to 1; negative drives backwards
  float steerInput = 0;          ///< -1 to 1; positive turns right
  bool mobileHandbrake = false;  ///< the game's handbrake; the player's "Jump" axis pulls it too
  float steerAngle = 35;         ///< degrees at full lock, at the middle of the steering axle
  float maxspeed = 50;           ///< top speed, in the units of `speed`
  /// Keeps the exhaust smoking while a script moves the vehicle.
  bool keepEmitNormalExhaust = false;

  /// Three times the rigid body's speed in metres per second.
  float speed() const;
  /// Writing 0 stops the vehicle dead (velocity and turning); another value scales its velocity to it.
  void SetSpeed(float value);
  /// Metres per second along the vehicle's forward axis; negative when rolling backwards.
  float forwardSpeed() const;
  /// Metres between the middle of the steering axles and that of the fixed ones.
  float wheelbase() const;
  /// Metres from the turning centre to the middle of the steering axle at full lock; 0 without steering.
  float minTurnRadiu() const;
  RigidBody* rigidBody() const;

  // --- Set up by the template ---

  std::vector<VehicleWheel> wheels;
  Ref<SkidMarks> skidMarks;
  float acceleration = 3;          ///< metres per second squared at full throttle on the flat
  float brakeDeceleration = 6;     ///< metres per second squared with the brakes on
  float engineBraking = 0.8f;      ///< metres per second squared when coasting
  float reverseSpeedRatio = 0.4f;  ///< top speed backwards, as a share of `maxspeed`
  float steerSpeed = 2.5f;         ///< player steering input per second towards the wanted lock
  float steerReturnSpeed = 4;      ///< the same, back towards straight ahead
  float highSpeedSteer = 0.4f;     ///< the share of full lock left to the player at top speed
  float skidSlip = 1.2f;           ///< sliding speed, metres per second, from which tyres leave marks

  // --- Effects, set up by the template; each may be none ---

  /// Smoke while the engine runs (in the player's or a script's hands), thicker under throttle.
  std::vector<Ref<ParticleSystem>> exhausts;
  float exhaustIdleRate = 6;  ///< puffs a second at idle; full throttle gives four times as many
  /// Two looping engine sounds, cross-faded by load; their pitch follows the road speed and the load.
  Ref<AudioSource> engineIdle;
  Ref<AudioSource> engineLoad;
  /// Switched on while the vehicle brakes.
  std::vector<Ref<Light>> brakeLamps;

  /// The engine runs: the player or a script is driving.
  bool engineRunning() const { return canControl || controlByOther || keepEmitNormalExhaust; }
  /// 0 to 1: how hard the engine works, eased.
  float engineLoadShare() const { return load_; }
  bool braking() const { return braking_; }

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  void ReadPlayer(float dt);
  void ApplyInputs();
  void LayMarks();
  void UpdateEffects(float dt);

  bool playerHandbrake_ = false;  // the "Jump" axis, while the player drives
  bool braking_ = false;
  float load_ = 0;
};

}  // namespace engine
