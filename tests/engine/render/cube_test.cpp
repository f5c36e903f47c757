// The surroundings drawn into a cube texture and read back face by face, laid out as the graphics card samples them.
#include <gtest/gtest.h>

#include <array>

#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::array<int, 3> PixelAt(const PixelImage& image, int x, int y) {
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

TEST(Cube, EachFaceSeesItsOwnDirectionTheWayCubesAreSampled) {
  std::string error;
  WindowOptions options;
  options.width = 32;
  options.height = 32;
  options.vsync = false;
  options.offscreen = true;
  auto window = Window::Open(options, &error);
  ASSERT_TRUE(window) << error;
  World world(WorldServices{});
  Renderer::Of(world).SetContextSource([](std::string*) { return true; });  // the window's context is current
  auto box = [&](const char* name, Vec3 at, Color colour) {
    auto* renderer = world.CreateObject(name)->AddComponent<MeshRenderer>();
    renderer->transform().SetPosition(at);
    renderer->transform().SetLocalScale(Vec3(2));
    renderer->mesh = "Cube";
    renderer->properties = {{.name = "color", .color = colour}, {.name = "unlit", .value = 1}};
  };
  box("East", {6, 0, 0}, {1, 0, 0, 1});   // +x, in the middle of its face
  box("Above", {6, 4, 0}, {0, 0, 1, 1});  // +x, and up
  box("Ahead", {6, 0, 4}, {1, 1, 0, 1});  // +x, and towards +z
  box("North", {0, 0, 6}, {0, 1, 0, 1});  // +z
  auto* sky = world.CreateObject("Sky")->AddComponent<Sky>();
  sky->topColor = sky->horizonColor = sky->groundColor = Color{0, 0, 0, 1};
  sky->fog = false;
  sky->sunSize = 0;
  auto* eye = world.CreateObject("Probe")->AddComponent<Camera>();
  eye->SetEnabled(false);  // it draws only when asked
  world.Frame(1.0 / 60);

  Textures& textures = Textures::Of(world);
  TextureId cube = textures.CreateCube(32, PixelFormat::Rgba8);
  ASSERT_TRUE(Renderer::Of(world).RenderToCube(*eye, cube));
  PixelImage east = Renderer::Of(world).ReadCubeFace(cube, 0);
  PixelImage north = Renderer::Of(world).ReadCubeFace(cube, 4);
  ASSERT_EQ(east.width, 32);
  EXPECT_EQ(PixelAt(east, 16, 16), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(PixelAt(north, 16, 16), (std::array<int, 3>{0, 255, 0}));
  // Cube faces hold +y at their far rows (read back last) and, on the +x face, +z towards the first columns.
  EXPECT_EQ(PixelAt(east, 16, 30), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(PixelAt(east, 2, 16), (std::array<int, 3>{255, 255, 0}));
  LogCapture log;
  EXPECT_EQ(Renderer::Of(world).ReadCubeFace(textures.Create(4, 4, PixelFormat::Rgba8, nullptr), 0).width, 0);
  EXPECT_EQ(log.Count("not a cube", LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
