/*
 * Drives the side vehicles: an axis-driven car, a button-driven car and a helicopter, with the
 * sounds and moving parts that follow them. The axis-driven car checks its setup once on creation,
 * then turns axis values into wheel forces each frame and limits speed and drag in the physics
 * step. The button-driven car stores what its buttons last said and applies it each frame. The
 * helicopter switches between landed and flying in the physics step, and its power value is what
 * the rotor and the engine sound read. The two sound parts fall silent whenever the time scale is
 * 0.
 */
#include "game/vehicles/side_vehicles.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/input/input_axes.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game/core/time/time_manager.h"

namespace game {

namespace {
engine::Registration<WheelControl> wheelRegistration("WheelControl");
engine::Registration<VehicleController> controllerRegistration("VehicleController");
engine::Registration<AudioCtrl> audioRegistration("AudioCtrl");
engine::Registration<VehicleControl> controlRegistration("VehicleControl");
engine::Registration<WheelColliderInfo> infoRegistration("WheelColliderInfo");
engine::EnumRegistration<HelicoperState> stateRegistration("HelicoperState", {{"Land", HelicoperState::Land},
                                                                              {"Fly", HelicoperState::Fly}});
engine::Registration<Helicopter> helicopterRegistration("Helicopter");
engine::Registration<Airscrew> airscrewRegistration("Airscrew");
engine::Registration<HelicopterAudioCtrl> helicopterAudioRegistration("HelicopterAudioCtrl");
engine::Registration<Ctrl> ctrlRegistration("Ctrl");

// Steps value towards goal by at most maxDelta and returns goal itself once within reach, so it
// never overshoots. From 0.2 towards 1 with a step of 0.5 it gives 0.7, then exactly 1. The
// helicopter's lift-off test relies on that exact arrival.
float MoveTowards(float value, float goal, float maxDelta) {
  if (std::fabs(goal - value) <= maxDelta) return goal;
  return value + std::copysign(maxDelta, goal - value);
}

// An empty name reads as 0 and never reaches the input lookup. This lets a vehicle go without an
// axis, and Initialize likewise accepts empty names.
float Axis(engine::World& world, const std::string& name) {
  return name.empty() ? 0 : engine::InputAxes::Of(world).GetValue(name);
}

// Shortens v to the length most and keeps its direction; a shorter vector comes back unchanged. A
// length of 10 with a limit of 5 is scaled by 0.5. The test for size above 0 prevents a division
// by zero if most is negative.
engine::Vec3 ClampLength(engine::Vec3 v, float most) {
  const float size = glm::length(v);
  return size > most && size > 0 ? v * (most / size) : v;
}
}  // namespace

// --- WheelControl and VehicleController ---

void WheelControl::Describe(engine::Type<WheelControl>& type) {
  type.Field("Collider", &WheelControl::Collider)
      .Field("nomralStiffness", &WheelControl::nomralStiffness)
      .Field("fwheelFrinctionCure", &WheelControl::fwheelFrinctionCure)
      .Field("Transform", &WheelControl::Transform)
      .Field("Rotation", &WheelControl::Rotation)
      .Field("SteerAngle", &WheelControl::SteerAngle)
      .Field("Torque", &WheelControl::Torque)
      .Field("HasSteering", &WheelControl::HasSteering)
      .Field("HasTorque", &WheelControl::HasTorque)
      .Field("HasEBrake", &WheelControl::HasEBrake);
}

void VehicleController::Describe(engine::Type<VehicleController>& type) {
  // rigibody and normalDrag are marked as not saved; OnCreate fills them in from the body on the
  // same object.
  type.Base<engine::Component>()
      .Field("rigibody", &VehicleController::rigibody)
      .NotSaved()
      .Field("normalDrag", &VehicleController::normalDrag)
      .NotSaved()
      .Field("ThrottleAxisName", &VehicleController::ThrottleAxisName)
      .Field("SteeringAxisName", &VehicleController::SteeringAxisName)
      .Field("EBrakeButtonName", &VehicleController::EBrakeButtonName)
      .Field("isCanUse", &VehicleController::isCanUse)
      .Field("NumWheels", &VehicleController::NumWheels)
      .Field("Wheels", &VehicleController::Wheels)
      .Field("EBrakePower", &VehicleController::EBrakePower)
      .Field("EBrakeStiffness", &VehicleController::EBrakeStiffness)
      .Field("NotCtrlGrag", &VehicleController::NotCtrlGrag)
      .Field("CenterOfMass", &VehicleController::CenterOfMass)
      .Field("HasInAirControl", &VehicleController::HasInAirControl)
      .Field("InAirYawSpeed", &VehicleController::InAirYawSpeed)
      .Field("InAirPitchSpeed", &VehicleController::InAirPitchSpeed)
      .Field("InAirRollSpeed", &VehicleController::InAirRollSpeed)
      .Field("LimitHorizontalVelocity", &VehicleController::LimitHorizontalVelocity)
      .Field("MaxHorizontalVelocity", &VehicleController::MaxHorizontalVelocity)
      .Operation("IsInitialized", &VehicleController::IsInitialized)
      .Operation("Initialize", &VehicleController::Initialize)
      .Operation("OnGround", &VehicleController::OnGround);
}

float VehicleController::Throttle() const { return Axis(world(), ThrottleAxisName); }
float VehicleController::Steering() const { return Axis(world(), SteeringAxisName); }
float VehicleController::EBrake() const { return Axis(world(), EBrakeButtonName); }

void VehicleController::OnCreate() {
  rigibody = GetComponent<engine::RigidBody>();
  // The drag has to be read here, before the first physics step, because OnPhysicsStep overwrites
  // the body's drag from then on.
  if (rigibody) normalDrag = rigibody->drag;
  if (!Initialize()) {
    engine::LogError("VehicleController: There were problems initializing {}. This class will not run.",
                     sceneObject().name());
  }
  // The centre of mass is set even when the setup check failed; only the frame and physics steps
  // are held back by that.
  if (rigibody) rigibody->SetCenterOfMass(CenterOfMass);
}

// Checks the whole setup in one pass and reports every problem instead of stopping at the first.
// Unknown axis names and missing colliders are errors and make the result false, which keeps
// OnFrame and OnPhysicsStep from running. The other findings are warnings about settings that
// contradict each other, and the car still runs with them.
bool VehicleController::Initialize() {
  const std::string& name = sceneObject().name();
  initialized_ = true;
  // Extra wheels are dropped: with NumWheels at 4, a list of 6 is cut to 4. A negative NumWheels
  // leaves the list alone.
  if (NumWheels >= 0 && Wheels.size() > static_cast<size_t>(NumWheels)) Wheels.resize(static_cast<size_t>(NumWheels));
  engine::World& w = world();
  if (!ThrottleAxisName.empty() && !engine::InputAxes::Of(w).Knows(ThrottleAxisName)) {
    engine::LogError("VehicleController: {}'s throttle axis ({}) is not a valid axis name.", name, ThrottleAxisName);
    initialized_ = false;
  }
  if (!SteeringAxisName.empty() && !engine::InputAxes::Of(w).Knows(SteeringAxisName)) {
    engine::LogError("VehicleController: {}'s steering axis ({}) is not a valid axis name.", name, SteeringAxisName);
    initialized_ = false;
  }
  if (!EBrakeButtonName.empty() && !engine::InputAxes::Of(w).Knows(EBrakeButtonName)) {
    engine::LogError("VehicleController: {}'s e-brake button ({}) is not a valid button name.", name, EBrakeButtonName);
    initialized_ = false;
  }
  bool anyTorque = false, anySteering = false;
  // Only the wheels present are used: a list shorter than NumWheels is walked to its end.
  for (size_t i = 0; i < Wheels.size(); ++i) {
    WheelControl& wheel = Wheels[i];
    const size_t number = i + 1;
    if (!wheel.Collider) {
      engine::LogError("VehicleController: {}'s wheel #{} does not have a wheel collider.", name, number);
      initialized_ = false;
    } else {
      // Keeps the collider's friction as it is now, so that WheelUpdate can restore it when the
      // e-brake is released. A call made while the e-brake stiffness is in force would store that
      // stiffness as the normal one.
      wheel.fwheelFrinctionCure = wheel.Collider->forwardFriction;
      wheel.nomralStiffness = wheel.Collider->forwardFriction.stiffness;
    }
    if (wheel.HasTorque && wheel.Torque == 0) {
      engine::LogWarning("VehicleController: {}'s wheel #{} is set to have torque but no torque value.", name, number);
    }
    if (wheel.HasSteering && wheel.SteerAngle == 0) {
      engine::LogWarning("VehicleController: {}'s wheel #{} is set to have steering but no steer angle.", name, number);
    }
    if (!wheel.Transform)
      engine::LogWarning("VehicleController: {}'s wheel #{} does not have an object.", name, number);
    // A wheel counts only when its flag is set and its value is not zero, so a flagged wheel with
    // a torque of 0 still leads to the warning about a throttle axis without torque.
    anyTorque = anyTorque || (wheel.HasTorque && wheel.Torque != 0);
    anySteering = anySteering || (wheel.HasSteering && wheel.SteerAngle != 0);
  }
  if (!ThrottleAxisName.empty() && !anyTorque) {
    engine::LogWarning("VehicleController: {} has a throttle axis but no wheels with torque.", name);
  }
  if (ThrottleAxisName.empty() && anyTorque) {
    engine::LogWarning("VehicleController: {} has wheels with torque but no throttle axis.", name);
  }
  if (!SteeringAxisName.empty() && !anySteering) {
    engine::LogWarning("VehicleController: {} has a steering axis but no wheels with steering angles.", name);
  }
  if (SteeringAxisName.empty() && anySteering) {
    engine::LogWarning("VehicleController: {} has wheels with steering angles but no steering axis.", name);
  }
  if (EBrakeButtonName.empty() && EBrakePower != 0) {
    engine::LogWarning("VehicleController: {} has e-brake power but no e-brake button.", name);
  }
  if (!EBrakeButtonName.empty() && EBrakePower == 0) {
    engine::LogWarning("VehicleController: {} has an e-brake button but no e-brake power.", name);
  }
  // One speed other than zero is enough to make in-air control meaningful.
  const bool anyAirSpeed = InAirYawSpeed != 0 || InAirPitchSpeed != 0 || InAirRollSpeed != 0;
  if (HasInAirControl && !anyAirSpeed) {
    engine::LogWarning("VehicleController: {} has in-air control but has no in-air speeds.", name);
  }
  if (!HasInAirControl && anyAirSpeed) {
    engine::LogWarning("VehicleController: {} has in-air speeds but does not have in-air control.", name);
  }
  if (LimitHorizontalVelocity && MaxHorizontalVelocity == 0) {
    engine::LogWarning("VehicleController: {} has a maximum horizontal velocity of 0.", name);
  }
  return initialized_;
}

// Turns the current axis values into torque, brake and steering for one wheel. A wheel without a
// collider is passed over.
void VehicleController::WheelUpdate(WheelControl& wheel) {
  engine::WheelCollider* collider = wheel.Collider.Get();
  if (!collider) return;
  collider->motorTorque = wheel.Torque * Throttle();
  if (wheel.HasEBrake) {
    const float brake = EBrake();
    collider->brakeTorque = EBrakePower * brake;
    // Starts from the stored curve rather than the collider's present one, so the e-brake
    // stiffness never carries over into the next frame. The torque grows with the reading, but the
    // stiffness switches fully on any reading other than zero: with a power of 1000 and a reading
    // of 0.5, the brake torque is 500 and the stiffness is already EBrakeStiffness.
    engine::WheelFrictionCurve curve = wheel.fwheelFrinctionCure;
    curve.stiffness = brake != 0 ? EBrakeStiffness : wheel.nomralStiffness;
    collider->forwardFriction = curve;
  }
  if (wheel.HasSteering) collider->steerAngle = wheel.SteerAngle * Steering();
}

// One wheel touching the ground is enough. With no wheels, or none with a collider, the car counts
// as airborne.
bool VehicleController::OnGround() const {
  return std::any_of(Wheels.begin(), Wheels.end(),
                     [](const WheelControl& wheel) { return wheel.Collider && wheel.Collider->isGrounded(); });
}

// Places the visible wheel at its collider's position and steering angle. The roll comes from the
// body's speed, not from the collider, so the rotation that GetWorldPose returns is not used.
void VehicleController::AlignWheel(WheelControl& wheel) {
  engine::Transform* visible = wheel.Transform.Get();
  engine::WheelCollider* collider = wheel.Collider.Get();
  if (!visible || !collider) return;
  const engine::Vec3 velocity = rigibody ? rigibody->velocity() : engine::Vec3(0);
  const float speed = glm::length(velocity);
  bool forward = true;
  // A body at rest has no direction, and dividing by its speed would fail; its roll is 0 anyway.
  if (speed > 0) {
    const float cosine = glm::dot(velocity / speed, transform().forward());
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN. Movement
    // within 50 degrees of the car's forward axis rolls the wheel forward, and everything else
    // rolls it backward, a slide at 60 degrees included.
    forward = std::acos(std::clamp(cosine, -1.0f, 1.0f)) < glm::radians(50.0f);
  }
  // At a speed of 10 and a frame of 0.02 seconds the wheel rolls 20 degrees. The wheel's radius
  // plays no part.
  const float roll = speed * world().time().deltaTime() * 100;
  wheel.Rotation += forward ? roll : -roll;
  engine::Vec3 position;
  engine::Quat rotation;
  collider->GetWorldPose(position, rotation);
  visible->SetPosition(position);
  visible->SetLocalEulerAngles({wheel.Rotation, collider->steerAngle, 0});
}

void VehicleController::OnFrame() {
  if (!initialized_) return;
  // Only the wheel forces depend on this flag. AlignWheel still runs for a car that is not in use,
  // so its wheels stay with their colliders.
  if (isCanUse) {
    for (WheelControl& wheel : Wheels) WheelUpdate(wheel);
  }
  if (HasInAirControl && !OnGround()) {
    const engine::InputAxes& axes = engine::InputAxes::Of(world());
    const float dt = world().time().deltaTime();
    const float steer = axes.KeyValue(SteeringAxisName), throttle = axes.KeyValue(ThrottleAxisName);
    engine::Transform& self = transform();
    // Steering turns the car about two axes at once, yaw and roll, and the throttle pitches it.
    // The yaw has both its axis and its angle negated, so the two cancel: a steer of 1 at 90
    // degrees a second over 0.02 seconds gives 1.8 degrees about the positive y axis.
    const engine::Quat turn = glm::angleAxis(glm::radians(-(steer * InAirYawSpeed * dt)), engine::Vec3(0, -1, 0)) *
                              glm::angleAxis(glm::radians(-(throttle * InAirPitchSpeed * dt)), engine::Vec3(1, 0, 0)) *
                              glm::angleAxis(glm::radians(-(steer * InAirRollSpeed * dt)), engine::Vec3(0, 0, 1));
    // Multiplying on the right makes the turn happen about the car's own axes, not the world's.
    self.SetRotation(self.rotation() * turn);
  }
  // Comes after WheelUpdate, so the visible wheels show the steering angle set in this same frame.
  for (WheelControl& wheel : Wheels) AlignWheel(wheel);
}

void VehicleController::OnPhysicsStep() {
  if (!initialized_ || !rigibody) return;
  engine::RigidBody& body = *rigibody;
  if (LimitHorizontalVelocity) {
    const engine::Vec3 v = body.velocity();
    // Only the horizontal part is limited, so falls and jumps keep their speed. With a limit of 5,
    // a velocity of (6, -3, 8) has a horizontal length of 10 and becomes (3, -3, 4).
    const engine::Vec3 flat = ClampLength({v.x, 0, v.z}, MaxHorizontalVelocity);
    // Exact comparison works here because ClampLength hands back an unshortened vector untouched.
    if (flat.x != v.x || flat.z != v.z) body.SetVelocity({flat.x, v.y, flat.z});
  }
  // The body's own drag applies while the throttle or e-brake is used, and NotCtrlGrag takes over
  // when both read 0.
  body.drag = Throttle() != 0 || EBrake() != 0 ? normalDrag : NotCtrlGrag;
}

// --- AudioCtrl ---

void AudioCtrl::Describe(engine::Type<AudioCtrl>& type) {
  type.Base<engine::Component>()
      .Field("lowClip", &AudioCtrl::lowClip)
      .Field("hightClip", &AudioCtrl::hightClip)
      .Field("motoPitch", &AudioCtrl::motoPitch)
      .Field("maxPitch", &AudioCtrl::maxPitch)
      .Field("motoSound", &AudioCtrl::motoSound)
      .NotSaved()
      .Field("runSound", &AudioCtrl::runSound)
      .NotSaved()
      .Field("car", &AudioCtrl::car)
      .NotSaved()
      .Field("pitch", &AudioCtrl::pitch)
      .NotSaved();
}

// Starts two looping sources that keep playing together; from then on OnFrame only blends their
// volumes and changes the pitch of the second. The first keeps motoPitch.
void AudioCtrl::OnStart() {
  auto make = [this](const engine::SoundClip& clip) {
    engine::AudioSource* source = sceneObject().AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->Play();
    return source;
  };
  motoSound = make(lowClip);
  runSound = make(hightClip);
  motoSound->pitch = motoPitch;
  car = GetComponent<VehicleController>();
}

void AudioCtrl::OnFrame() {
  if (!motoSound || !runSound) return;
  const float dt = world().time().deltaTime();
  engine::AudioSource& moto = *motoSound;
  engine::AudioSource& run = *runSound;
  const VehicleController* controller = car.Get();
  if (controller && controller->Throttle() != 0) {
    const engine::RigidBody* body = controller->rigibody.Get();
    // Pitch follows speed at a tenth, up to maxPitch. At speed 10 with a maxPitch of 2 the pitch
    // is 1 and the share 0.5, so both sources head for half volume. Volumes move by at most the
    // frame time, which makes a full fade last one second.
    pitch = std::min(maxPitch, (body ? glm::length(body->velocity()) : 0) * 0.1f);
    const float share = maxPitch != 0 ? pitch / maxPitch : 0;
    run.volume = MoveTowards(run.volume, share, dt);
    moto.volume = MoveTowards(moto.volume, 1 - share, dt);
  } else {
    // Without throttle, or without a controller, the low sound comes back and the pitch sinks
    // gradually. Under throttle the pitch is set directly instead.
    moto.volume = MoveTowards(moto.volume, 1, dt);
    run.volume = MoveTowards(run.volume, 0, dt);
    pitch = MoveTowards(pitch, 0, dt);
  }
  run.pitch = pitch;
  // Comes last, so that it overrides the blend above. The fades start from the current volume, so
  // after a pause both sounds rise again from 0.
  if (TimeManager::scale() == 0) {
    moto.volume = 0;
    run.volume = 0;
  }
}

// --- VehicleControl and WheelColliderInfo ---

void VehicleControl::Describe(engine::Type<VehicleControl>& type) {
  type.Base<engine::Component>()
      .Field("steeringWheels", &VehicleControl::steeringWheels)
      .Field("capstanWheels", &VehicleControl::capstanWheels)
      .Field("allWheels", &VehicleControl::allWheels)
      .Field("wheelObjects", &VehicleControl::wheelObjects)
      .Field("brakeTorque", &VehicleControl::brakeTorque)
      .Field("normalBrakeTorque", &VehicleControl::normalBrakeTorque)
      .Field("motorTorque", &VehicleControl::motorTorque)
      .Field("maxSteeringAngle", &VehicleControl::maxSteeringAngle)
      .Field("steeringAngleSpeed", &VehicleControl::steeringAngleSpeed)
      .Field("maxSpeed", &VehicleControl::maxSpeed)
      .Operation("OnAcceleratorDown", &VehicleControl::OnAcceleratorDown)
      .Operation("OnAcceleratorUp", &VehicleControl::OnAcceleratorUp)
      .Operation("OnBrakeDown", &VehicleControl::OnBrakeDown)
      .Operation("OnBrakeUp", &VehicleControl::OnBrakeUp)
      .Operation("SteeringAngle", &VehicleControl::SteeringAngle)
      .Operation("ResetVehicle", &VehicleControl::ResetVehicle);
}

// Only records the press; OnFrame turns it into torque. The direction is a factor, so -1 with a
// motorTorque of 300 gives -300 on each capstan wheel.
void VehicleControl::OnAcceleratorDown(int dir) {
  acceleratorDir = dir;
  isAcceleratorDown = true;
}

void VehicleControl::OnAcceleratorUp() {
  isAcceleratorDown = false;
  acceleratorDir = 0;
}

void VehicleControl::ResetVehicle() {
  // Resets by loading the current scene again under its own name, so the effect is not limited to
  // this car. Without a scene nothing happens.
  if (engine::Scene* scene = sceneObject().scene()) world().LoadScene(scene->name());
}

void VehicleControl::OnStart() {
  initPosition = transform().position();
  initRotation = transform().rotation();
  initScale = transform().localScale();
  for (const auto& wheel : allWheels) {
    // Each wheel gets a component that mirrors its collider's values while the game runs.
    if (wheel) wheel->sceneObject().AddComponent<WheelColliderInfo>();
  }
}

void VehicleControl::OnFrame() {
  engine::RigidBody* body = GetComponent<engine::RigidBody>();
  if (body) body->SetCenterOfMass(engine::Vec3(0));
  for (const auto& wheel : capstanWheels) {
    // Written every frame, so letting go of the accelerator brings the torque to 0 in the next
    // frame with no further call.
    if (wheel) wheel->motorTorque = isAcceleratorDown ? motorTorque * static_cast<float>(acceleratorDir) : 0;
  }
  for (const auto& wheel : allWheels) {
    if (wheel) wheel->brakeTorque = isBrakeDown ? brakeTorque : normalBrakeTorque;
  }
  // The wheels swing towards the requested angle instead of jumping to it. At a steeringAngleSpeed
  // of 60 and a frame of 0.02 seconds they move by at most 1.2 degrees.
  currentAngle = MoveTowards(currentAngle, targetAngle, steeringAngleSpeed * world().time().deltaTime());
  for (const auto& wheel : steeringWheels) {
    if (wheel) wheel->steerAngle = currentAngle;
  }
  if (body) {
    const engine::Vec3 v = body->velocity();
    // This limit covers the whole velocity, vertical part included, so it caps falling speed too.
    if (glm::length(v) > maxSpeed) body->SetVelocity(ClampLength(v, maxSpeed));
  }
  // Colliders and visible wheels are paired by position in their lists, so both must be in the
  // same order. Entries beyond the shorter list are ignored.
  for (size_t i = 0; i < allWheels.size() && i < wheelObjects.size(); ++i) {
    engine::WheelCollider* collider = allWheels[i].Get();
    engine::SceneObject* visible = wheelObjects[i].Get();
    if (!collider || !visible) continue;
    engine::Transform& t = visible->transform();
    const engine::Vec3 euler = t.localEulerAngles();
    // Steering replaces the y angle outright, whereas the roll below is multiplied onto the
    // rotation the wheel already has and so builds up.
    t.SetLocalEulerAngles({euler.x, collider->steerAngle, euler.z});
    // The roll is the collider's turns a minute, taken as degrees each frame.
    t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(collider->rpm()), engine::Vec3(1, 0, 0)));
  }
}

void WheelColliderInfo::Describe(engine::Type<WheelColliderInfo>& type) {
  type.Base<engine::Component>()
      .Field("wheel", &WheelColliderInfo::wheel)
      .Field("steerAngle", &WheelColliderInfo::steerAngle)
      .Field("motorTorque", &WheelColliderInfo::motorTorque)
      .Field("brakeTorque", &WheelColliderInfo::brakeTorque);
}

void WheelColliderInfo::OnStart() { wheel = GetComponent<engine::WheelCollider>(); }

// Copies in one direction only: changing these fields does not affect the wheel, and the next
// frame overwrites them.
void WheelColliderInfo::OnFrame() {
  if (const engine::WheelCollider* collider = wheel.Get()) {
    steerAngle = collider->steerAngle;
    motorTorque = collider->motorTorque;
    brakeTorque = collider->brakeTorque;
  }
}

// --- Helicopter ---

void Helicopter::Describe(engine::Type<Helicopter>& type) {
  type.Base<engine::Component>()
      .Field("isCanUse", &Helicopter::isCanUse)
      .Field("powerSpeed", &Helicopter::powerSpeed)
      .Field("powerValue", &Helicopter::powerValue)
      .Field("force", &Helicopter::force)
      .Field("changeToFlyStateTime", &Helicopter::changeToFlyStateTime)
      .Field("upAcceleration", &Helicopter::upAcceleration)
      .Field("sideAcceleration", &Helicopter::sideAcceleration)
      .Field("forwardAcceleration", &Helicopter::forwardAcceleration)
      .Field("maxSpeed", &Helicopter::maxSpeed)
      .Field("stableValue", &Helicopter::stableValue)
      .Field("landDetectDistance", &Helicopter::landDetectDistance)
      .Field("bodyAngle", &Helicopter::bodyAngle)
      .Field("body", &Helicopter::body)
      .Field("state", &Helicopter::state)
      .Operation("LandDetect", &Helicopter::LandDetect);
}

void Helicopter::OnStart() { rigibody = GetComponent<engine::RigidBody>(); }

// Bobs the visible body up and down in an endless loop. Only its local y changes, so the rigid
// body is not involved. It is started once, on the change from Land to Fly, so loops do not pile
// up.
void Helicopter::StartHover() {
  engine::Transform* visible = body.Get();
  if (!visible) return;
  engine::Tween tween = world().tweens().To<float>(
      *visible, [visible] { return visible->localPosition().y; },
      [visible](float y) {
        engine::Vec3 p = visible->localPosition();
        visible->SetLocalPosition({p.x, y, p.z});
      },
      0.5f, 1);
  tween.SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void Helicopter::StopHover() {
  // Kill gets the same transform that StartHover gave to the tween, which is how the endless loop
  // is found and ended.
  if (engine::Transform* visible = body.Get()) world().tweens().Kill(*visible);
}

// One physics step: build up power on the ground, fly, then look for a landing. A helicopter not
// in use skips all of it and keeps its state and power as they were.
void Helicopter::OnPhysicsStep() {
  if (!isCanUse || !rigibody) return;
  engine::RigidBody& rb = *rigibody;
  const float dt = world().time().fixedDeltaTime();
  const engine::InputAxes& axes = engine::InputAxes::Of(world());
  const float lv = axes.GetValue("LeftVertical");
  if (state == HelicoperState::Land) {
    const float p = powerSpeed * dt;
    // Holding the climb key builds power and releasing it lets the power sink again. With a
    // powerSpeed of 0.5, reaching 1 and lifting off takes 2 seconds of holding.
    if (lv < 0) {
      powerValue = MoveTowards(powerValue, 1, p);
      if (powerValue >= 1) {
        state = HelicoperState::Fly;
        // Flight is held up without gravity, so LandDetect has to turn gravity on again.
        rb.useGravity = false;
        StartHover();
      }
    } else {
      powerValue = MoveTowards(powerValue, 0, p);
    }
  }
  // A separate test rather than an else, so the step that lifts off already applies the flight
  // forces.
  if (state == HelicoperState::Fly) {
    const float h = axes.GetValue("Horizontal"), v = axes.GetValue("Vertical"), lh = axes.GetValue("LeftHorizontal");
    const engine::Transform& self = transform();
    // LeftVertical is negative for climbing; the minus sign turns it into a push along the
    // helicopter's up axis.
    rb.AddForce(-self.up() * upAcceleration * lv, engine::ForceMode::Acceleration);
    // Eases the visible lean towards at most 30 degrees, with sideways lean twice as quick as
    // pitch. At full input and a step of 0.02 seconds, the first step covers 4 percent of the way,
    // -1.2 degrees. The clamp keeps a long step from going past the goal.
    bodyAngle.z += (h * -30 - bodyAngle.z) * std::clamp(2 * dt, 0.0f, 1.0f);
    bodyAngle.x += (v * 30 - bodyAngle.x) * std::clamp(dt, 0.0f, 1.0f);
    if (body) body->SetLocalEulerAngles(bodyAngle);
    rb.AddForce(self.right() * h * sideAcceleration, engine::ForceMode::Acceleration);
    rb.AddForce(self.forward() * v * forwardAcceleration, engine::ForceMode::Acceleration);
    rb.AddTorque({0, lh, 0}, engine::ForceMode::Acceleration);
    const engine::Vec3 euler = self.eulerAngles();
    // With Euler angles read from 0 to 360, a lean of 10 gives -170 and one of 350 gives 170, so
    // the torque changes sign on either side of level.
    const float a = euler.z - 180, b = euler.x - 180;
    if (a != 0) rb.AddTorque(self.forward() * a * stableValue, engine::ForceMode::VelocityChange);
    if (b != 0) rb.AddTorque(self.right() * b * stableValue, engine::ForceMode::VelocityChange);
    const engine::Vec3 velocity = rb.velocity();
    if (glm::length(velocity) > maxSpeed) rb.SetVelocity(ClampLength(velocity, maxSpeed));
  }
  // Runs after the flight forces, so a landing found here takes effect in the next step.
  LandDetect();
}

// Lands only when the ray straight down hits within landDetectDistance and the descend key is
// held, so flying low does not end the flight. powerValue is left as it is and sinks in the Land
// branch, which lets the rotor and the sound run down gradually.
void Helicopter::LandDetect() {
  const bool hit =
      engine::Physics::Of(world()).Raycast(transform().position(), {0, -1, 0}, nullptr, landDetectDistance);
  if (hit && engine::InputAxes::Of(world()).GetValue("LeftVertical") > 0) {
    StopHover();
    state = HelicoperState::Land;
    if (rigibody) rigibody->useGravity = true;
  }
}

void Airscrew::Describe(engine::Type<Airscrew>& type) {
  type.Base<engine::Component>().Field("maxSpeed", &Airscrew::maxSpeed).Field("nowSpeed", &Airscrew::nowSpeed);
}

// The Helicopter is looked up on the topmost parent only, so it has to sit there for the rotor to
// turn.
void Airscrew::OnStart() { helicopter = transform().root()->sceneObject().GetComponent<Helicopter>(); }

void Airscrew::OnFrame() {
  const float power = helicopter ? helicopter->powerValue : 0;
  // The factor 1.1 brings the rotor to full speed at a power of about 0.91, before lift-off. At a
  // power of 0.5 and a maxSpeed of 1000 it turns at 550 degrees a second. Without a helicopter it
  // stands still.
  nowSpeed = maxSpeed * std::clamp(power * 1.1f, 0.0f, 1.0f);
  engine::Transform& self = transform();
  self.SetLocalRotation(self.localRotation() *
                        glm::angleAxis(glm::radians(nowSpeed * world().time().deltaTime()), engine::Vec3(0, 0, 1)));
}

void HelicopterAudioCtrl::Describe(engine::Type<HelicopterAudioCtrl>& type) {
  type.Base<engine::Component>()
      .Field("audioClip", &HelicopterAudioCtrl::audioClip)
      .Field("effect3D", &HelicopterAudioCtrl::effect3D);
}

void HelicopterAudioCtrl::OnStart() {
  engine::AudioSource* source = sceneObject().AddComponent<engine::AudioSource>();
  source->clip = audioClip;
  source->loop = true;
  // The loop starts silent and keeps playing; OnFrame raises volume and pitch with the power.
  source->volume = 0;
  source->pitch = 0;
  // Mostly heard as it stands: a source counts as placed in the world only when more than half of it is.
  source->spatial = effect3D > 0.5f;
  source->Play();
  audioSound = source;
  helicopter = GetComponent<Helicopter>();
}

void HelicopterAudioCtrl::OnFrame() {
  engine::AudioSource* source = audioSound.Get();
  if (!source) return;
  // One level sets both pitch and volume. A power of 0.5 gives 0.6, and full level is reached at
  // about 0.83.
  const float level = std::clamp((helicopter ? helicopter->powerValue : 0) * 1.2f, 0.0f, 1.0f);
  source->pitch = level;
  source->volume = level;
  // Volume is computed afresh each frame, so the sound returns at its proper level as soon as time
  // runs again, without a fade.
  if (TimeManager::scale() == 0) source->volume = 0;
}

void Ctrl::Describe(engine::Type<Ctrl>& type) {
  type.Base<engine::Component>().Field("speed", &Ctrl::speed).Field("target", &Ctrl::target);
}

void Ctrl::OnStart() {
  // Gives the body a single starting velocity of 10 along the x axis; without a rigid body nothing
  // happens.
  if (engine::RigidBody* body = GetComponent<engine::RigidBody>()) body->SetVelocity({10, 0, 0});
}

}  // namespace game
