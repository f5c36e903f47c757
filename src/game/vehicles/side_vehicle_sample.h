#pragma once
// The side-vehicle sample: Tab hands the keys from one vehicle to the next and the camera follows it. The arrows drive
// each the way the game's controls would: the axis-driven car and the helicopter read the axes, the button-driven car
// gets the pedal and steering events its on-screen buttons would send; Q and E climb and descend, Z and C turn the
// helicopter.

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class SideVehicleSample : public engine::Component {
 public:
  static void Describe(engine::Type<SideVehicleSample>& type);

  std::vector<engine::Ref<engine::Transform>> vehicles;
  engine::Ref<engine::Transform> cameraRig;
  int current = 0;

  void Choose(int index);

  void OnStart() override;
  void OnFrame() override;

 private:
  int pedal_ = 0;
};

}  // namespace game
