// The driver figure in the cab: he turns the wheel the way the player steers and sits still otherwise.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// Cross-fades the figure's animator by the steering axis: "DriveTurnRight", "DriveTurnLeft" or "IdleDrive".
class DriverMan : public engine::Component {
 public:
  static void Describe(engine::Type<DriverMan>& type);
  void OnStart() override;
  void OnFrame() override;

  static constexpr float kFadeSeconds = 0.1f;

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game
