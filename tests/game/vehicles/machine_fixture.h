#pragma once
// The game's own machines, made from their templates with the game's records, on a proving ground of plain boxes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/input/keyboard.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/vehicle/wheel_vehicle.h"
#include "game/core/test_world.h"

namespace game::testing_support {

struct MachineCase {
  std::string name;
  std::string templatePath;
  std::string record;  ///< the truck's record, whose upgrade level is stored before it is made; empty for the loader
  int level = 0;
};

inline void PrintTo(const MachineCase& machine, std::ostream* out) { *out << machine.name; }

/// The loader and the eight trucks as bought, and the first and the largest truck fully upgraded.
inline std::vector<MachineCase> GameMachines() {
  std::vector<MachineCase> machines = {{"Loader", "Bus/Loader", "", 0}};
  for (int n = 1; n <= 8; ++n) {
    const std::string car = "car" + std::to_string(n);
    machines.push_back({"Truck" + std::to_string(n), "Bus/" + car, car, 0});
  }
  for (int n : {1, 8}) {
    const std::string car = "car" + std::to_string(n);
    machines.push_back({"Truck" + std::to_string(n) + "Upgraded", "Bus/" + car, car, 5});
  }
  return machines;
}

/// A world on the shipped content and records: a truck's look puts its record's top speed and steering in, as in
/// a level.
inline std::shared_ptr<engine::World> MakeMachineWorld() {
  auto game = std::make_shared<TestWorld>();
  return std::shared_ptr<engine::World>(game, &game->world());
}

/// A static box: `size` across, its middle at `position`, turned by `euler` degrees.
inline engine::SceneObject* MakeBox(engine::World& world, const char* name, engine::Vec3 position, engine::Vec3 size,
                                    engine::Vec3 euler = {0, 0, 0}) {
  engine::SceneObject* box = world.CreateObject(name);
  box->transform().SetPosition(position);
  box->transform().SetEulerAngles(euler);
  box->AddComponent<engine::BoxCollider>()->size = size;
  return box;
}

/// A flat ground of 1 km square, its top at y = 0, tilted `pitch` degrees about x through the origin.
inline engine::SceneObject* MakeFlatGround(engine::World& world, float pitch = 0) {
  engine::SceneObject* ground = world.CreateObject("Ground");
  ground->transform().SetEulerAngles({pitch, 0, 0});
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->size = {1000, 2, 1000};
  box->center = {0, -1, 0};
  return ground;
}

/// A machine of the game at `position`, facing `yaw` degrees.
inline engine::WheelVehicle* PlaceMachine(engine::World& world, const std::string& path, engine::Vec3 position = {},
                                          float yaw = 0) {
  engine::SceneObject* root = world.InstantiateTemplate(path);
  if (!root) return nullptr;
  root->transform().SetPosition(position);
  root->transform().SetEulerAngles({0, yaw, 0});
  return root->GetComponent<engine::WheelVehicle>();
}

class MachineTest : public ::testing::TestWithParam<MachineCase> {
 protected:
  MachineTest() : world(MakeMachineWorld()) {}
  ~MachineTest() override {
    world.reset();
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
  engine::WheelVehicle* Machine(engine::Vec3 position = {}, float yaw = 0) {
    Upgrade(*world);
    vehicle = PlaceMachine(*world, GetParam().templatePath, position, yaw);
    if (vehicle) body = vehicle->rigidBody();
    return vehicle;
  }
  void Seconds(float seconds, double rate = 60) {
    const int frames = static_cast<int>(seconds * rate + 0.5);
    for (int i = 0; i < frames; ++i) {
      if (each) each();
      world->Frame(1 / rate);
    }
  }
  void Key(const char* key, bool down) { engine::Keyboard::Of(*world).Press(key, down); }
  /// Stores the case's upgrade level of its truck in `in`.
  void Upgrade(engine::World& in) const {
    if (!GetParam().record.empty()) in.preferences().SetInt(GetParam().record + "_nowLevel", GetParam().level);
  }
  float Top() const { return vehicle->maxspeed / 3; }
  engine::Vec3 Position() const { return body->position(); }
  float Upright() const { return (body->rotation() * engine::Vec3(0, 1, 0)).y; }

  engine::LogCapture log;
  std::shared_ptr<engine::World> world;
  engine::WheelVehicle* vehicle = nullptr;
  engine::RigidBody* body = nullptr;
  std::function<void()> each;
};

}  // namespace game::testing_support
