#include "engine/render/camera.h"

#include "engine/reflect/type.h"

namespace engine {

static Registration<Camera> registration("Camera");

void Camera::Describe(Type<Camera>& type) {
  type.Base<Component>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("layerCullDistances", &Camera::layerCullDistances);
}

float Camera::CullDistanceOf(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layerCullDistances.size()) return farClipPlane;
  float own = layerCullDistances[static_cast<size_t>(layer)];
  return own > 0 ? own : farClipPlane;
}

void Camera::SetLayerCullDistances(std::vector<float> distances) {
  distances.resize(kLayerCount, 0.0f);
  layerCullDistances = std::move(distances);
}

}  // namespace engine
