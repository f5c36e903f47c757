// What a camera draws: inside its view and within the cull distance of the object's layer.
#include "engine/render/culling.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Two opposite corners fix an axis-aligned box, and half is half an edge: centre (0, 0, 28) with
// half 9 spans z 19 to 37.
Bounds Box(Vec3 centre, float half) {
  Bounds box;
  box.Encapsulate(centre - Vec3(half));
  box.Encapsulate(centre + Vec3(half));
  return box;
}

TEST(Culling, ViewAndLayerDistances) {
  World world(WorldServices{});
  SceneObject* object = world.CreateObject("Camera");
  auto* camera = object->AddComponent<Camera>();
  // The angle is the vertical one: at z = 10 the 16:9 view reaches 10 * tan(30°) * 16/9, about
  // 10.26, to each side. A box at x 10.6 starts at 10.1 and counts as visible; one at 11.5 starts
  // at 11.0 and does not.
  camera->fieldOfView = 60;
  camera->farClipPlane = 100;
  // The index is the layer, so layer 3 gets 20. A zero, or a layer past the end of the list such
  // as 4, leaves the far plane as the limit.
  camera->SetLayerCullDistances({0, 0, 0, 20});
  // Looking along +z from the origin; a 16:9 picture.
  Frustum frustum = Frustum::FromMatrix(ProjectionOf(*camera, 16.0f / 9.0f) * ViewOf(*camera));
  struct {
    const char* what;
    Vec3 centre;
    float half;
    int layer;
    bool visible;
  } cases[] = {
      {"ahead", {0, 0, 10}, 0.5f, 0, true},
      {"behind", {0, 0, -10}, 0.5f, 0, false},
      {"past the far plane", {0, 0, 120}, 0.5f, 0, false},
      {"far off to the side", {50, 0, 10}, 0.5f, 0, false},
      {"its edge just inside the side", {10.6f, 0, 10}, 0.5f, 0, true},
      {"just outside the side", {11.5f, 0, 10}, 0.5f, 0, false},
      {"above the view", {0, 40, 10}, 1, 0, false},
      {"a big box round the camera", {0, 0, 0}, 5, 0, true},
      {"within its layer's distance", {0, 0, 15}, 0.5f, 3, true},
      {"beyond its layer's distance", {0, 0, 30}, 0.5f, 3, false},
      {"its near side within the distance", {0, 0, 28}, 9, 3, true},
      {"a layer without a distance uses the far plane", {0, 0, 90}, 0.5f, 4, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsVisible(*camera, frustum, Vec3(0), Box(c.centre, c.half), c.layer), c.visible) << c.what;
  }
}

}  // namespace
}  // namespace engine
