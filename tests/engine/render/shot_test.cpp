// A real frame of a tiny scene, drawn offscreen and read back: the sky above, the object in the middle.
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::array<int, 3> PixelAt(const PixelImage& image, int x, int y) {
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

void ExpectNear(std::array<int, 3> got, std::array<int, 3> wanted, const char* where) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], wanted[i], 12) << where << " channel " << i;
}

TEST(Shot, SkyAtTheTopAndTheObjectInTheMiddle) {
  std::string error;
  WindowOptions options;
  options.width = 64;
  options.height = 48;
  options.vsync = false;
  options.offscreen = true;
  auto window = Window::Open(options, &error);
  ASSERT_TRUE(window) << error;
  {
    World world(WorldServices{});
    SceneObject* eye = world.CreateObject("Camera");
    eye->AddComponent<Camera>();
    eye->transform().SetPosition(Vec3(0, 0, -5));
    SceneObject* skyObject = world.CreateObject("Sky");
    auto* sky = skyObject->AddComponent<Sky>();
    // One colour all round, so that every direction of the sky reads the same.
    sky->topColor = sky->horizonColor = sky->groundColor = Color{0.2f, 0.4f, 0.8f, 1};
    sky->fog = false;
    sky->sunSize = 0;
    SceneObject* box = world.CreateObject("Box");
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->mesh = "Cube";
    renderer->properties = {{.name = "color", .color = {0.1f, 0.9f, 0.2f, 1}}, {.name = "unlit", .value = 1}};
    world.Frame(1.0 / 60);

    PixelImage image = Renderer::Of(world).Capture(64, 48);
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.rgba.size(), 64u * 48u * 4u);
    ExpectNear(PixelAt(image, 32, 1), {51, 102, 204}, "top");
    ExpectNear(PixelAt(image, 32, 24), {26, 230, 51}, "middle");
    EXPECT_GE(Renderer::Of(world).stats().drawCalls, 2);  // the box and the sky
    EXPECT_GE(Renderer::Of(world).stats().triangles, 12);

    // The same camera into a texture of its own.
    TextureId target = Textures::Of(world).Create(32, 16, PixelFormat::Rgba8, nullptr);
    EXPECT_TRUE(Renderer::Of(world).RenderToTexture(*eye->GetComponent<Camera>(), target));
  }
}

}  // namespace
}  // namespace engine
