#pragma once
// What a camera can see: the six planes of its view, and the per-layer distances past which objects are not drawn.

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;
class World;

/// The planes of a view, each (normal, offset) with the normal pointing inwards.
class Frustum {
 public:
  /// From a matrix that takes world points to clip space (projection times view).
  static Frustum FromMatrix(const Mat4& viewProjection);
  /// False only when the box lies wholly outside one plane (so a few boxes near corners still pass).
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes_{};
};

/// Whether an object of `box` on `layer` is drawn by a camera at `cameraPosition` with `frustum`: inside the view
/// and no farther than the camera's cull distance of that layer (measured to the nearest point of the box).
bool IsVisible(const Camera& camera, const Frustum& frustum, Vec3 cameraPosition, const Bounds& box, int layer);

/// Whether any live camera whose culling mask takes `layer` would draw a box on that layer, in a picture `aspect`
/// wide for each unit of height.
bool IsSeenByAnyCamera(World& world, const Bounds& box, int layer, float aspect);
/// The same test against cameras found beforehand: a caller that tests many boxes in one frame finds them once.
bool IsSeenByCameras(const std::vector<Camera*>& cameras, const Bounds& box, int layer, float aspect);

/// The camera's projection for a picture `aspect` wide for each unit of height.
Mat4 ProjectionOf(const Camera& camera, float aspect);
/// The matrix from world points to the camera's view: x right, y up, z along its view (left-handed).
Mat4 ViewOf(const Camera& camera);

}  // namespace engine
