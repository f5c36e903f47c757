#pragma once
// The game's own simple vehicles, for side vehicles a level may hold: a wheel-collider car driven by named axes with
// its engine sound, a car driven by button events, a helicopter with its rotor and sound, and a body launched
// sideways at start.

#include <string>
#include <vector>

#include "engine/audio/sound_catalog.h"
#include "engine/base/math.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

/// One wheel of a `VehicleController`.
struct WheelControl {
  static void Describe(engine::Type<WheelControl>& type);
  engine::Ref<engine::WheelCollider> Collider;
  float nomralStiffness = 1;                       ///< captured at initialisation
  engine::WheelFrictionCurve fwheelFrinctionCure;  ///< captured at initialisation
  engine::Ref<engine::Transform> Transform;        ///< the visible wheel; may be none
  float Rotation = 0;                              ///< degrees rolled
  float SteerAngle = 0;                            ///< degrees at full steering
  float Torque = 0;                                ///< newton metres at full throttle
  bool HasSteering = false;
  bool HasTorque = false;
  bool HasEBrake = false;
};

/// A wheel-collider vehicle driven by named input axes, while `isCanUse` is set.
class VehicleController : public engine::Component {
 public:
  static void Describe(engine::Type<VehicleController>& type);

  engine::Ref<engine::RigidBody> rigibody;
  float normalDrag = 0;
  std::string ThrottleAxisName = "Vertical";
  std::string SteeringAxisName = "Horizontal";
  std::string EBrakeButtonName = "Jump";
  bool isCanUse = false;
  int NumWheels = 0;
  std::vector<WheelControl> Wheels;
  float EBrakePower = 0;      ///< brake torque at full e-brake
  float EBrakeStiffness = 2;  ///< forward-friction stiffness while the e-brake is held
  float NotCtrlGrag = 2;      ///< drag while neither throttle nor e-brake is pressed
  engine::Vec3 CenterOfMass{0, 0, 0};
  bool HasInAirControl = false;
  float InAirYawSpeed = 0;  ///< degrees a second
  float InAirPitchSpeed = 0;
  float InAirRollSpeed = 0;
  bool LimitHorizontalVelocity = false;
  float MaxHorizontalVelocity = 0;

  bool IsInitialized() const { return initialized_; }
  bool Initialize();
  void WheelUpdate(WheelControl& wheel);
  bool OnGround() const;
  void AlignWheel(WheelControl& wheel);

  float Throttle() const;
  float Steering() const;
  float EBrake() const;

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  bool initialized_ = false;
};

/// The engine sound of a `VehicleController`: idle and driving clips cross-faded by speed.
class AudioCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<AudioCtrl>& type);
  engine::SoundClip lowClip;
  engine::SoundClip hightClip;
  float motoPitch = 0.6f;
  float maxPitch = 0.6f;
  engine::Ref<engine::AudioSource> motoSound;
  engine::Ref<engine::AudioSource> runSound;
  engine::Ref<VehicleController> car;
  float pitch = 0;

  void OnStart() override;
  void OnFrame() override;
};

/// A vehicle driven by on-screen button events.
class VehicleControl : public engine::Component {
 public:
  static void Describe(engine::Type<VehicleControl>& type);
  std::vector<engine::Ref<engine::WheelCollider>> steeringWheels;
  std::vector<engine::Ref<engine::WheelCollider>> capstanWheels;  ///< the driven wheels
  std::vector<engine::Ref<engine::WheelCollider>> allWheels;
  std::vector<engine::Ref<engine::SceneObject>> wheelObjects;  ///< visible wheels, in the order of `allWheels`
  float brakeTorque = 0;
  float normalBrakeTorque = 0;
  float motorTorque = 0;
  float maxSteeringAngle = 0;
  float currentAngle = 0;
  float targetAngle = 0;
  float steeringAngleSpeed = 30;  ///< degrees a second
  int acceleratorDir = 0;         ///< 1 forward, -1 reverse, 0 none
  bool isAcceleratorDown = false;
  bool isBrakeDown = false;
  float maxSpeed = 60;  ///< metres a second
  engine::Vec3 initPosition{0, 0, 0};
  engine::Quat initRotation{1, 0, 0, 0};
  engine::Vec3 initScale{1, 1, 1};

  void OnAcceleratorDown(int dir);
  void OnAcceleratorUp();
  void OnBrakeDown() { isBrakeDown = true; }
  void OnBrakeUp() { isBrakeDown = false; }
  void SteeringAngle(float value) { targetAngle = maxSteeringAngle * value; }
  void ResetVehicle();

  void OnStart() override;
  void OnFrame() override;
};

/// A read-out of a wheel collider's settings.
class WheelColliderInfo : public engine::Component {
 public:
  static void Describe(engine::Type<WheelColliderInfo>& type);
  engine::Ref<engine::WheelCollider> wheel;
  float steerAngle = 0;
  float motorTorque = 0;
  float brakeTorque = 0;
  void OnStart() override;
  void OnFrame() override;
};

enum class HelicoperState { Land = 0, Fly = 1 };

/// A helicopter: rotor power builds on the climb axis until it lifts off; then the sticks climb, tilt, move and turn
/// it.
class Helicopter : public engine::Component {
 public:
  static void Describe(engine::Type<Helicopter>& type);
  bool isCanUse = false;
  float powerSpeed = 0.1f;  ///< rotor power change a second
  float powerValue = 0;     ///< 0 to 1
  float force = 1000;
  float changeToFlyStateTime = 1;
  float upAcceleration = 200;
  float sideAcceleration = 200;
  float forwardAcceleration = 200;
  float maxSpeed = 10;
  float stableValue = 0.0001f;
  float landDetectDistance = 1;
  engine::Vec3 bodyAngle{0, 0, 0};  ///< tilt of the visible body, degrees
  engine::Ref<engine::RigidBody> rigibody;
  engine::Ref<engine::Transform> body;
  HelicoperState state = HelicoperState::Land;

  void LandDetect();

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void StartHover();
  void StopHover();
  int hoverTween_ = -1;
};

/// A helicopter's rotor, turning with its power.
class Airscrew : public engine::Component {
 public:
  static void Describe(engine::Type<Airscrew>& type);
  float maxSpeed = 2000;  ///< degrees a second at full power
  engine::Ref<Helicopter> helicopter;
  float nowSpeed = 0;
  void OnStart() override;
  void OnFrame() override;
};

class HelicopterAudioCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<HelicopterAudioCtrl>& type);
  engine::SoundClip audioClip;
  float effect3D = 0.1f;  ///< how much of it is heard from where it stands
  engine::Ref<engine::AudioSource> audioSound;
  engine::Ref<Helicopter> helicopter;
  void OnStart() override;
  void OnFrame() override;
};

/// Launches its rigid body sideways once, at start.
class Ctrl : public engine::Component {
 public:
  static void Describe(engine::Type<Ctrl>& type);
  float speed = 0;
  engine::Ref<engine::Transform> target;
  void OnStart() override;
};

}  // namespace game
