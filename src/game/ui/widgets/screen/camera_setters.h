// Cameras set up by the screens that carry them: an orthographic camera for a fixed layout resolution, and a move of
// the main camera when a screen opens.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// Makes the camera on its object orthographic over the rectangle 0..targetWidth × 0..targetHeight of the plane in
/// front of it, one unit per pixel of the layout.
class OrthoCameraSetter : public engine::Component {
 public:
  static void Describe(engine::Type<OrthoCameraSetter>& type);

  void OnStart() override;

  /// The layout size of the camera set up last.
  static engine::Vec2 screenSize() { return screenSize_; }

  int targetWidth = 1024;
  int targetHeight = 768;

 private:
  static inline engine::Vec2 screenSize_{0, 0};
};

/// Moves the main camera to `targetPosition` over half a second of game time each time it is enabled.
class ShowCarCameraInfo : public engine::Component {
 public:
  static void Describe(engine::Type<ShowCarCameraInfo>& type);

  void OnEnable() override;
  /// Takes the main camera's position as the target (an authoring aid).
  void ReadTargetCamera();

  engine::Vec3 targetPosition{0, 0, 0};
};

/// The camera tagged "MainCamera", else the first active camera; nullptr when there is none.
engine::Camera* MainCamera(engine::World& world);

}  // namespace game
