/*
 * Lets one keyboard drive several kinds of vehicle in turn. Choose marks one vehicle as usable,
 * releases the pedal and steering of the button-driven ones left behind, and moves the camera rig.
 * Vehicles that read the input axes themselves need nothing more. For a button-driven car, the
 * frame step translates axis values into the calls its buttons would make.
 */
#include "game/vehicles/side_vehicle_sample.h"

#include <cmath>

#include "engine/input/input_axes.h"
#include "engine/input/keyboard.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/vehicles/side_vehicles.h"

namespace game {

namespace {
engine::Registration<SideVehicleSample> registration("SideVehicleSample");
}

void SideVehicleSample::Describe(engine::Type<SideVehicleSample>& type) {
  type.Base<engine::Component>()
      .Field("vehicles", &SideVehicleSample::vehicles)
      .Field("cameraRig", &SideVehicleSample::cameraRig)
      .Field("current", &SideVehicleSample::current)
      .Operation("Choose", &SideVehicleSample::Choose);
}

void SideVehicleSample::OnStart() {
  engine::InputAxes& axes = engine::InputAxes::Of(world());
  // Helicopter climbs while LeftVertical is negative and lands while it is positive, so the two
  // key lists must not be swapped.
  axes.BindKeys("LeftVertical", {"Q"}, {"E"});
  axes.BindKeys("LeftHorizontal", {"Z"}, {"C"});
  Choose(current);
}

void SideVehicleSample::Choose(int index) {
  if (vehicles.empty()) return;
  const int count = static_cast<int>(vehicles.size());
  // Keeps current a valid index, which OnFrame relies on when it reads the list: with 3 vehicles,
  // Tab on the last asks for 3 and gets 0.
  current = ((index % count) + count) % count;
  for (int i = 0; i < count; ++i) {
    engine::Transform* vehicle = vehicles[static_cast<size_t>(i)].Get();
    if (!vehicle) continue;
    const bool chosen = i == current;
    if (auto* car = vehicle->sceneObject().GetComponent<VehicleController>()) car->isCanUse = chosen;
    if (auto* helicopter = vehicle->sceneObject().GetComponent<Helicopter>()) helicopter->isCanUse = chosen;
    // VehicleControl goes on applying its last pedal and steering input every frame, so a car that
    // is not chosen has to be told to let go.
    if (auto* buttons = vehicle->sceneObject().GetComponent<VehicleControl>(); buttons && !chosen) {
      buttons->OnAcceleratorUp();
      buttons->SteeringAngle(0);
    }
  }
  if (engine::Transform* rig = cameraRig.Get(); rig && vehicles[static_cast<size_t>(current)]) {
    rig->SetParent(vehicles[static_cast<size_t>(current)].Get(), false);
  }
}

void SideVehicleSample::OnFrame() {
  if (engine::Keyboard::Of(world()).GetKeyDown("Tab")) Choose(current + 1);
  engine::Transform* vehicle = vehicles.empty() ? nullptr : vehicles[static_cast<size_t>(current)].Get();
  auto* buttons = vehicle ? vehicle->sceneObject().GetComponent<VehicleControl>() : nullptr;
  // Vehicles without VehicleControl stop here.
  if (!buttons) return;
  // What the on-screen pedals and wheel of this car would send.
  const engine::InputAxes& axes = engine::InputAxes::Of(world());
  const float throttle = axes.GetValue("Vertical");
  const int pedal = throttle > 0 ? 1 : (throttle < 0 ? -1 : 0);
  // Pedal calls go out only when the direction changes, while steering and brake are sent every
  // frame. Going straight from 1 to -1 sends one new press with no release between, which simply
  // replaces the direction.
  if (pedal != pedal_) {
    if (pedal == 0) {
      buttons->OnAcceleratorUp();
    } else {
      buttons->OnAcceleratorDown(pedal);
    }
    pedal_ = pedal;
  }
  buttons->SteeringAngle(axes.GetValue("Horizontal"));
  if (axes.GetValue("Jump") != 0) {
    buttons->OnBrakeDown();
  } else {
    buttons->OnBrakeUp();
  }
}

}  // namespace game
