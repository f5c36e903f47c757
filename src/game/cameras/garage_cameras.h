// The garage's cameras: the floor turntable that turns by itself (swinging between limits when it has them) and
// the camera pivot that a drag turns about the truck and that drifts round on its own while left alone.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"

namespace game {

class AutoRotation : public engine::Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  static void Describe(engine::Type<AutoRotation>& type);
  void OnEnable() override;
  void OnFrame() override;

  void ResetCamera(const engine::Notification& note);
  void ToggleCameraControl(bool flag);
  /// Keeps the angle on `axis` within `limit`, turning back at either end; a span of 360 or more has no limit.
  void ClampAngle();

  Axis axis = Axis::Y;
  float speed = 0.5f;              ///< Kept for the designers; not read.
  float scale = 0;                 ///< Kept for the designers; not read.
  engine::Vec3 angle{0, 0, 0};     ///< Wanted Euler angles, degrees.
  engine::Vec3 nowAngle{0, 0, 0};  ///< Shown Euler angles.
  engine::Vec3 oldAngle{0, 0, 0};  ///< Where a reset goes back to.
  engine::Vec2 limit{0, 360};
  float autoRotationSpeed = 3;  ///< Degrees a second; its sign flips at a limit.
  bool resetRotationWithoutTween = true;

 private:
  bool enabledOnce_ = false;
};

class CameraTouchCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<CameraTouchCtrl>& type);
  void OnEnable() override;
  void OnFrame() override;

  void ResetCamera(const engine::Notification& note);
  void ToggleCameraControl(bool touchRotation, bool autoRotation);
  /// Brings the pitch into `verticalLimit` (unwrapping whole turns towards the nearer limit) and the yaw into
  /// `horizontalAngleLimit`.
  void ClampAngle();
  /// The distance between two angles, within (-180, 180]; only its size matters.
  static float GetAngleOffset(float angle1, float angle2);

  engine::Ref<engine::Transform> cameraTransform;  ///< Kept for the designers; not read.
  bool touchRotation = true;
  float speed = 0.5f;           ///< Degrees per unit of touch axis a second, scaled at start to the screen's width.
  engine::Vec3 angle{0, 0, 0};  ///< Wanted Euler angles: x pitch, y yaw.
  engine::Vec3 nowAngle{0, 0, 0};
  engine::Vec3 oldAngle{0, 0, 0};
  float scale = 0;  ///< Kept for the designers; not read.
  engine::Vec2 verticalLimit{5, 80};
  engine::Vec2 horizontalAngleLimit{0, 360};
  bool autoRotation = true;
  float autoRotationSpeed = 3;
  float xInput = 0;

 private:
  bool enabledOnce_ = false;
};

}  // namespace game
