#include "dev/edit_shot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dev/drive.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/runtime/application.h"
#include "engine/scene/editor_outline.h"
#include "engine/scene/world.h"

namespace dev {
using engine::Vec3;

namespace {

// A camera of the editor's own: it looks down at the middle of
// everything in the open scene from far enough off to see it all.
engine::Camera& FramingCamera(engine::World& world) {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{std::numeric_limits<float>::lowest()};
  for (engine::SceneObject* object : world.activeScene().rootObjects()) {
    if (!object->activeInHierarchy()) continue;
    Vec3 at = object->transform().position();
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  if (low.x > high.x) low = high = Vec3{0};
  Vec3 middle = (low + high) * 0.5f;
  float reach = std::max(glm::length(high - low), 4.0f);
  // In a scene of its own, so that it is never saved with the open one; made once, moved at each shot.
  engine::SceneObject* object = nullptr;
  if (engine::Scene* editor = world.FindScene("(editor)"); editor != nullptr && !editor->rootObjects().empty()) {
    object = editor->rootObjects().front();
  } else {
    engine::Scene& open = world.activeScene();
    world.SetActiveScene(world.CreateScene("(editor)"));
    object = world.CreateObject("EditorCamera");
    object->AddComponent<engine::Camera>();
    world.SetActiveScene(open);
  }
  object->transform().SetPosition(middle + Vec3{0, 0.8f, -1.0f} * reach);
  object->transform().LookAt(middle);
  auto* camera = object->GetComponent<engine::Camera>();
  camera->farClipPlane = std::max(1000.0f, reach * 4);
  camera->depth = 1000;
  return *camera;
}

void Plot(engine::PixelImage& image, int x, int y, engine::Color color) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  uint8_t* pixel = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
  pixel[0] = static_cast<uint8_t>(std::clamp(color.r, 0.0f, 1.0f) * 255);
  pixel[1] = static_cast<uint8_t>(std::clamp(color.g, 0.0f, 1.0f) * 255);
  pixel[2] = static_cast<uint8_t>(std::clamp(color.b, 0.0f, 1.0f) * 255);
  pixel[3] = 255;
}

// Segments are cut at the near plane, then drawn two pixels wide so that they read at a glance.
void DrawSegment(engine::PixelImage& image, const engine::Mat4& viewProjection, Vec3 from, Vec3 to,
                 engine::Color color) {
  glm::vec4 a = viewProjection * glm::vec4(from, 1);
  glm::vec4 b = viewProjection * glm::vec4(to, 1);
  constexpr float kNear = 0.001f;
  if (a.w < kNear && b.w < kNear) return;
  if (a.w < kNear) a = b + (a - b) * ((b.w - kNear) / (b.w - a.w));
  if (b.w < kNear) b = a + (b - a) * ((a.w - kNear) / (a.w - b.w));
  auto pixel = [&image](glm::vec4 p) {
    return glm::vec2((p.x / p.w * 0.5f + 0.5f) * image.width, (0.5f - p.y / p.w * 0.5f) * image.height);
  };
  glm::vec2 p = pixel(a);
  glm::vec2 q = pixel(b);
  float length = glm::length(q - p);
  if (!std::isfinite(length) || length > 20000) return;
  int steps = std::max(1, static_cast<int>(std::ceil(length)));
  for (int i = 0; i <= steps; ++i) {
    glm::vec2 at = p + (q - p) * (static_cast<float>(i) / steps);
    int x = static_cast<int>(std::floor(at.x));
    int y = static_cast<int>(std::floor(at.y));
    Plot(image, x, y, color);
    Plot(image, x + 1, y, color);
    Plot(image, x, y + 1, color);
  }
}

}  // namespace

engine::Json ShotWithOutlines(engine::Application& app, const std::string& file) {
  std::string error;
  if (!app.EnsureGraphics(&error)) throw CommandError{"shot: " + error};
  engine::World& world = app.world();
  engine::Renderer& renderer = engine::Renderer::Of(world);
  // The scene's own cameras stand where play would move them from; the editor looks from above, over them all.
  engine::Camera* camera = &FramingCamera(world);
  engine::PixelImage image = renderer.Capture(app.screenWidth(), app.screenHeight());
  if (image.width == 0) throw CommandError{"shot: nothing could be drawn"};

  engine::EditorOutline outline;
  for (engine::SceneObject* object : world.ActiveObjects()) {
    for (const auto& component : object->components()) {
      if (!component->enabled()) continue;
      world.Guard(component.get(), "OnEditorOutline", [&] { component->OnEditorOutline(outline); });
    }
  }
  float aspect = static_cast<float>(image.width) / static_cast<float>(image.height);
  engine::Mat4 viewProjection = engine::ProjectionOf(*camera, aspect) * engine::ViewOf(*camera);
  for (const auto& segment : outline.segments())
    DrawSegment(image, viewProjection, segment.from, segment.to, segment.color);

  if (!engine::SavePng(file, image, &error)) throw CommandError{"shot: " + error};
  engine::LogInfo("shot {}: {}x{}, {} outline lines", file, image.width, image.height, outline.segments().size());
  return true;
}

}  // namespace dev
