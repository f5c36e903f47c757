/*
 * Sets up cameras for screens in two separate ways. OrthoCameraSetter configures the camera on its
 * own object when it starts and leaves the layout size in a static that other code can read.
 * ShowCarCameraInfo works on the main camera found by MainCamera, either moving it to a stored
 * position or reading that position from it.
 */
#include "game/ui/widgets/screen/camera_setters.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<OrthoCameraSetter> orthoRegistration("OrthoCameraSetter");
engine::Registration<ShowCarCameraInfo> showCarRegistration("ShowCarCameraInfo");

}  // namespace

engine::Camera* MainCamera(engine::World& world) {
  // A tagged object without a camera component does not end the search; the lookup falls through
  // to the search by type.
  if (engine::SceneObject* tagged = world.FindWithTag("MainCamera")) {
    if (auto* camera = tagged->GetComponent<engine::Camera>()) return camera;
  }
  return world.FindObjectOfType<engine::Camera>();
}

void OrthoCameraSetter::Describe(engine::Type<OrthoCameraSetter>& type) {
  type.Base<engine::Component>()
      .Field("targetWidth", &OrthoCameraSetter::targetWidth)
      .Field("targetHeight", &OrthoCameraSetter::targetHeight);
}

void OrthoCameraSetter::OnStart() {
  const auto width = static_cast<float>(targetWidth), height = static_cast<float>(targetHeight);
  // The size is stored even when the object has no camera. Being static, it is shared by all
  // setters, so the reset callback below clears it.
  screenSize_ = {width, height};
  world().OnReset([] { screenSize_ = {0, 0}; });
  if (auto* camera = GetComponent<engine::Camera>()) {
    camera->orthographic = true;
    camera->farClipPlane = 10000;
    // The orthographic size is half the visible height. For 1024 × 768 it is 384, and the camera
    // stands at (512, 384), so the view spans 0 to 768 vertically.
    camera->orthographicSize = height / 2;
  }
  transform().SetPosition({width / 2, height / 2, -1500});
}

void ShowCarCameraInfo::Describe(engine::Type<ShowCarCameraInfo>& type) {
  type.Base<engine::Component>()
      .Field("targetPosition", &ShowCarCameraInfo::targetPosition)
      .Operation("ReadTargetCamera", &ShowCarCameraInfo::ReadTargetCamera);
}

void ShowCarCameraInfo::OnEnable() {
  if (engine::Camera* camera = MainCamera(world())) world().tweens().Move(camera->transform(), targetPosition, 0.5f);
}

void ShowCarCameraInfo::ReadTargetCamera() {
  if (engine::Camera* camera = MainCamera(world())) targetPosition = camera->transform().position();
}

}  // namespace game
