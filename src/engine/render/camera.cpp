/*
 * Registers the camera type and its clear modes with the reflection under their text names, and
 * enters a camera in its world's renderer while it is enabled. The cull distance lookup here is
 * what the visibility test in culling.cpp measures against.
 */
#include "engine/render/camera.h"

#include "engine/reflect/type.h"
#include "engine/render/renderer.h"

namespace engine {

static Registration<Camera> registration("Camera");
static EnumRegistration<CameraClear> clears("CameraClear", {{"Sky", CameraClear::Sky},
                                                            {"Color", CameraClear::Color},
                                                            {"Depth", CameraClear::Depth},
                                                            {"Nothing", CameraClear::Nothing}});

void Camera::Describe(Type<Camera>& type) {
  type.Base<Component>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("layerCullDistances", &Camera::layerCullDistances)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("targetTexture", &Camera::targetTexture)
      .Field("targetSize", &Camera::targetSize);
}

// Add and Remove are a pair: the renderer holds the camera from enabling to disabling.
void Camera::OnEnable() { Renderer::Of(world()).Add(*this); }
void Camera::OnDisable() { Renderer::Of(world()).Remove(*this); }

float Camera::CullDistanceOf(int layer) const {
  // With distances {0, 50}, layer 1 gives 50, layer 0 falls back to the far plane for its 0, and
  // layer 7 does so for having no entry.
  if (layer < 0 || static_cast<size_t>(layer) >= layerCullDistances.size()) return farClipPlane;
  float own = layerCullDistances[static_cast<size_t>(layer)];
  return own > 0 ? own : farClipPlane;
}

void Camera::SetLayerCullDistances(std::vector<float> distances) {
  // Resizing also cuts entries past the last layer.
  distances.resize(kLayerCount, 0.0f);
  layerCullDistances = std::move(distances);
}

}  // namespace engine
