#pragma once
// The proving-ground sample: one machine at a time takes the player's controls, and the follow camera goes through
// its presets. Two buttons do it, and the keys they name (Tab for the machine, C for the camera); the cab view shown
// is always the one of the machine driven.

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class WheelVehicle;
}

namespace game {

class SmoothFollow;

class ProvingGroundSample : public engine::Component {
 public:
  static void Describe(engine::Type<ProvingGroundSample>& type);

  std::vector<engine::Ref<engine::WheelVehicle>> machines;
  /// One a machine: the word its cab presets carry ("Loader", "Truck").
  std::vector<std::string> kinds;
  engine::Ref<SmoothFollow> follow;
  int current = 0;

  /// Hands the controls and the camera to the next machine.
  void NextMachine();
  /// The next preset of the camera, leaving out the cab views of the other machines.
  void NextCamera();

  void OnStart() override;

 private:
  void Choose(int index);
  const std::string& Kind(int index) const;
  bool Fits(const std::string& preset) const;
};

}  // namespace game
