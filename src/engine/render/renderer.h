#pragma once
// The forward renderer: each camera by depth draws the sky, the opaque objects lit by the sun (with one shadow map
// near the camera), the sky's ambient and a few point lights, then transparent objects and particles, with fog that
// meets the sky; then the UI batch and the overlay pass over everything. It draws into the window each frame, into a
// texture on demand, or offscreen for a screenshot; it needs a current graphics context only while it draws.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/window.h"
#include "engine/render/ui_batch.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class Sky;
class World;

/// How much the renderer does; from the settings graphics.shadows and graphics.msaa.
struct RenderSettings {
  bool shadows = true;
  /// Samples a pixel: 0 (off), 2, 4, 8; -1 chooses (4 on a graphics card, 0 on the software driver).
  int msaa = -1;
  int shadowMapSize = 1024;  ///< Pixels along each side of the one shadow map.
};

/// What the last drawn frame cost, over all its passes (shadow, cameras, UI, overlay).
struct RenderStats {
  int triangles = 0;
  int drawCalls = 0;
  int objectsDrawn = 0;  ///< Meshes that passed culling in the camera passes.
  int objectsCulled = 0;
};

class Renderer {
 public:
  /// The renderer of `world`, made on first use; it ends with the world.
  static Renderer& Of(World& world);

  explicit Renderer(World& world);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// The UI toolkit registers once; the renderer calls it for each frame it draws, with the screen's size in pixels,
  /// and draws the batch over the 3D view.
  void SetUiSource(std::function<void(UiBatch&, Vec2 screenSize)> source);
  /// Draws a picture over the whole screen, above every canvas, multiplied by `color`; for the overlay pass
  /// (OnOverlay). Calls of one frame draw in order.
  void DrawScreenQuad(TextureId texture, Color color);

  void Configure(const RenderSettings& settings);
  const RenderSettings& settings() const { return settings_; }

  /// For the program that owns the window: draw every frame into the window's own frame, `width` by `height`
  /// pixels (call again when it is resized).
  void DrawEveryFrame(int width, int height);
  /// The size the UI is laid out for and a screenshot takes by default, in pixels.
  void SetScreenSize(int width, int height);
  Vec2 screenSize() const { return screenSize_; }

  /// Draws the world as it stands, with the UI and the overlay of the last frame, offscreen at `width` by `height`
  /// and reads it back; the window's frame is untouched. Needs a current context.
  PixelImage Capture(int width, int height);
  /// Draws `camera` alone into `target`, a texture made with Textures::Create (Rgba8), at its size; no UI. False
  /// when the texture is unknown. Needs a current context.
  bool RenderToTexture(Camera& camera, TextureId target);
  /// Draws the surroundings of `camera`'s place into the six faces of `cube`, a texture made with
  /// Textures::CreateCube, each face a quarter turn wide; the camera's clearing, mask and distances hold, its turn
  /// and field of view do not. False (logged) when the texture is no cube or no context can be had.
  bool RenderToCube(Camera& camera, TextureId cube);
  /// Reads face `face` (0 to 5: +x, -x, +y, -y, +z, -z) of a cube texture back, as the graphics card lays it out;
  /// an empty image when it is no cube or no context can be had (logged).
  PixelImage ReadCubeFace(TextureId cube, int face);

  /// How the renderer gets a current context when a picture is asked for outside the drawing of a window (a program
  /// without one); it gives false, with the reason, when there is none. The program that owns the window sets it.
  void SetContextSource(std::function<bool(std::string* error)> source) { contextSource_ = std::move(source); }
  /// At the end of this frame, once it has been drawn with its UI and overlay, hands `done` the finished screen at
  /// the screen's size (rows top first). Where nothing is drawn each frame the frame is drawn for it. An empty image
  /// comes when no context can be had (logged). Requests made from inside `done` are served a frame later.
  void ReadScreenAtEndOfFrame(std::function<void(const PixelImage&)> done);
  /// Draws the chosen cameras, in list order, into one offscreen picture of `width` by `height` pixels and reads it
  /// back at once: each camera clears as its own settings say, so later ones draw over earlier ones; no UI. Works
  /// also for cameras that are switched off. An empty image when no context can be had (logged).
  PixelImage RenderCameras(const std::vector<Camera*>& cameras, int width, int height);

  /// Waits until the driver has finished all the drawing it was given (nothing when nothing was ever drawn).
  void Finish();

  /// The cost of the last frame drawn.
  const RenderStats& stats() const { return stats_; }

  /// What there is to draw; the components add themselves when enabled and leave when disabled.
  struct Scene {
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshes;
    std::vector<Light*> lights;
    std::vector<Sky*> skies;
    std::vector<ParticleSystem*> particles;
  };
  void Add(Camera& camera) { scene_.cameras.push_back(&camera); }
  void Add(MeshRenderer& mesh) { scene_.meshes.push_back(&mesh); }
  void Add(Light& light) { scene_.lights.push_back(&light); }
  void Add(Sky& sky) { scene_.skies.push_back(&sky); }
  void Add(ParticleSystem& particles) { scene_.particles.push_back(&particles); }
  void Remove(Camera& camera) { std::erase(scene_.cameras, &camera); }
  void Remove(MeshRenderer& mesh) { std::erase(scene_.meshes, &mesh); }
  void Remove(Light& light) { std::erase(scene_.lights, &light); }
  void Remove(Sky& sky) { std::erase(scene_.skies, &sky); }
  void Remove(ParticleSystem& particles) { std::erase(scene_.particles, &particles); }
  const Scene& scene() const { return scene_; }

 private:
  struct Gpu;
  void DrawFrame(uint32_t framebuffer, int width, int height, bool withUi);
  void FlushOverlay(int width, int height);
  void OnDrawPhase();
  void OnEndOfFrame();

  int SamplesFor(bool software) const;
  void EnsureGpu();
  bool EnsureContext();

  World& world_;
  RenderSettings settings_;
  Scene scene_;
  std::unique_ptr<Gpu> gpu_;
  std::function<void(UiBatch&, Vec2)> uiSource_;
  std::function<bool(std::string*)> contextSource_;
  std::vector<std::function<void(const PixelImage&)>> screenReads_;
  struct Quad {
    TextureId texture;
    Color color;
  };
  std::vector<Quad> overlay_;      // this frame's overlay calls, drawn at the end of the frame
  std::vector<Quad> lastOverlay_;  // the last frame's, for a capture between frames
  Vec2 screenSize_{1280, 720};
  bool everyFrame_ = false;
  bool drewThisFrame_ = false;
  bool cubeWithoutContextSaid_ = false;
  RenderStats stats_;
};

}  // namespace engine
