#pragma once
// Two test machines built in code with the sizes of the game's loader and first truck, and a flat proving ground.

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/vehicle/skid_marks.h"
#include "engine/vehicle/wheel_vehicle.h"

namespace engine::testing {

struct MachineSpec {
  std::string name;
  float mass;
  Vec3 centerOfMass;
  Vec3 chassisCenter, chassisSize;
  float wheelRadius, wheelHeight, track;
  std::vector<float> axles;  ///< z of each axle, the steering one first
  float travel, spring, damper;
  float maxspeed, steerAngle, acceleration;
};

inline void PrintTo(const MachineSpec& spec, std::ostream* out) { *out << spec.name; }

inline std::vector<MachineSpec> Machines() {
  return {
      {"Loader",
       6000,
       {0, 1.0f, 0},
       {0, 1.75f, -0.4f},
       {2.6f, 1.7f, 5.6f},
       0.79f,
       0.8f,
       2.04f,
       {1.55f, -1.55f},
       0.3f,
       100000,
       14000,
       30,
       35,
       2.5f},
      {"Truck",
       4000,
       {0, 0.9f, 0.3f},
       {0, 1.45f, 0.1f},
       {2.4f, 1.7f, 5.4f},
       0.45f,
       0.46f,
       1.72f,
       {1.55f, -1.55f},
       0.25f,
       67000,
       9800,
       50,
       30,
       3},
  };
}

/// A machine standing at `position`, facing `yaw` degrees, its wheels resting on the ground below.
inline WheelVehicle* MakeMachine(World& world, const MachineSpec& spec, Vec3 position = {0, 0, 0}, float yaw = 0) {
  SceneObject* root = world.CreateObject(spec.name);
  root->SetTag("Player");
  root->transform().SetPosition(position);
  root->transform().SetEulerAngles({0, yaw, 0});
  auto* chassis = root->AddComponent<BoxCollider>();
  chassis->center = spec.chassisCenter;
  chassis->size = spec.chassisSize;
  chassis->material.friction = 0.3f;  // slides along a barrier
  auto* body = root->AddComponent<RigidBody>();
  body->mass = spec.mass;
  body->SetCenterOfMass(spec.centerOfMass);
  auto* vehicle = root->AddComponent<WheelVehicle>();
  vehicle->maxspeed = spec.maxspeed;
  vehicle->steerAngle = spec.steerAngle;
  vehicle->acceleration = spec.acceleration;
  SceneObject* marks = world.CreateObject("SkidMarks");
  vehicle->skidMarks = marks->AddComponent<SkidMarks>();
  for (size_t axle = 0; axle < spec.axles.size(); ++axle) {
    for (int side = -1; side <= 1; side += 2) {
      std::string name = "Wheel" + std::to_string(axle + 1) + (side < 0 ? "L" : "R");
      SceneObject* mount = world.CreateObject(name + "Collider", &root->transform());
      // The mount sits above the resting wheel centre by the spring's rest compression.
      mount->transform().SetLocalPosition(
          {side * spec.track / 2, spec.wheelHeight + spec.travel * 0.5f, spec.axles[axle]});
      auto* wheel = mount->AddComponent<WheelCollider>();
      wheel->radius = spec.wheelRadius;
      wheel->suspensionDistance = spec.travel;
      wheel->suspensionSpring = {spec.spring, spec.damper, 0.5f};
      wheel->mass = 60;
      wheel->forceAppPointDistance = spec.centerOfMass.y * 0.5f;
      SceneObject* model = world.CreateObject(name, &root->transform());
      VehicleWheel entry;
      entry.collider = wheel;
      entry.model = &model->transform();
      entry.steer = axle == 0;
      entry.drive = true;
      vehicle->wheels.push_back(entry);
    }
  }
  return vehicle;
}

/// A ground of 1 km square, its top at y = 0, tilted `pitch` degrees about x.
inline SceneObject* MakeGround(World& world, float pitch = 0) {
  SceneObject* ground = world.CreateObject("Ground");
  ground->transform().SetEulerAngles({pitch, 0, 0});
  auto* box = ground->AddComponent<BoxCollider>();
  box->size = {1000, 2, 1000};
  box->center = {0, -1, 0};
  return ground;
}

}  // namespace engine::testing
