/*
 * Decides what a camera can see. A projection and a view matrix are multiplied, six planes are
 * drawn from the product, and a world-space box is tested first against those planes and then
 * against the cull distance of its layer. The projection and the plane extraction must agree on
 * clip depth running from -w to w.
 */
#include "engine/render/culling.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

Frustum Frustum::FromMatrix(const Mat4& m) {
  // Rows of the matrix combine into the planes (left, right, bottom, top, near, far).
  auto row = [&m](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  Frustum frustum;
  frustum.planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                     row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  for (Vec4& plane : frustum.planes_) {
    // Unit normals make the plane offsets distances in world units; a zero normal is left
    // undivided.
    float length = glm::length(Vec3(plane));
    if (length > 0) plane /= length;
  }
  return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.empty()) return false;
  Vec3 c = box.center();
  Vec3 e = box.extents();
  for (const Vec4& plane : planes_) {
    Vec3 n(plane);
    // `reach` is how far the box extends along the normal. For the plane x >= -5 (w = 5) and a
    // half-width of 2, a centre at -6 gives -6 + 5 + 2 = 1 and passes; at -8 it gives -1 and is
    // out.
    float reach = glm::dot(glm::abs(n), e);
    if (glm::dot(n, c) + plane.w + reach < 0) return false;
  }
  return true;
}

bool IsVisible(const Camera& camera, const Frustum& frustum, Vec3 cameraPosition, const Bounds& box, int layer) {
  if (!frustum.Intersects(box)) return false;
  // A camera inside the box is its own nearest point, so the distance is 0.
  Vec3 nearest = glm::clamp(cameraPosition, box.min, box.max);
  return glm::distance(nearest, cameraPosition) <= camera.CullDistanceOf(layer);
}

bool IsSeenByAnyCamera(World& world, const Bounds& box, int layer, float aspect) {
  return IsSeenByCameras(world.FindObjectsOfType<Camera>(), box, layer, aspect);
}

bool IsSeenByCameras(const std::vector<Camera*>& cameras, const Bounds& box, int layer, float aspect) {
  for (const Camera* camera : cameras) {
    if (!camera->isActiveAndEnabled() || (camera->cullingMask & (1 << layer)) == 0) continue;
    const Frustum frustum = Frustum::FromMatrix(ProjectionOf(*camera, aspect) * ViewOf(*camera));
    if (IsVisible(*camera, frustum, camera->transform().position(), box, layer)) return true;
  }
  return false;
}

Mat4 ProjectionOf(const Camera& camera, float aspect) {
  // Keeps the depth range from collapsing: near 0.3 with far 0.1 becomes 0.3 to 0.31.
  float nearPlane = std::max(camera.nearClipPlane, 0.001f);
  float farPlane = std::max(camera.farClipPlane, nearPlane + 0.01f);
  if (camera.orthographic) {
    float h = camera.orthographicSize;
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
}

Mat4 ViewOf(const Camera& camera) {
  const Transform& place = camera.transform();
  return glm::lookAtLH(place.position(), place.position() + place.forward(), place.up());
}

}  // namespace engine
