/*
 * Draws a world's cameras, UI and full-screen quads with OpenGL, and reads frames back as images.
 * In the draw phase DrawFrame renders the texture cameras, then the screen cameras, then the UI;
 * at the end of the frame the queued quads go on top and waiting screen reads are answered. A
 * program that does not draw every frame gets its pictures on demand, through a context it
 * supplies. The GL objects sit in Gpu, which is made at the first drawing and shared by all the
 * paths, so each path binds and clears its own target.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/scene_pass.h"
#include "engine/render/internal/ui_pass.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"

namespace engine {

// The colour behind everything when no camera draws: the charcoal of the game's panels.
constexpr Color kBackground{0x1E / 255.0f, 0x23 / 255.0f, 0x2A / 255.0f, 1.0f};

// Its constructor calls GL, so it can only be made with a context current. EnsureGpu therefore
// makes it at the first drawing rather than in the Renderer's constructor.
struct Renderer::Gpu {
  render::ScenePass scene;
  render::UiPass ui;
  render::OffscreenTarget screenTarget;   // the multisampled frame drawn before it is copied to the window
  render::OffscreenTarget captureTarget;  // screenshots
  render::OffscreenTarget textureTarget;  // RenderToTexture's depth
  GLuint textureFramebuffer = 0;
  UiBatch batch;
  UiBatch quads;
  // Set from the driver's name; it turns off the default multisampling and the anisotropic
  // filtering.
  bool software = false;

  Gpu() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string renderer = name ? name : "";
    for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software", "swrast"}) {
      if (renderer.find(soft) != std::string::npos) software = true;
    }
  }

  // Deletes GL objects, so it too needs the context. The framebuffer is a bare GL name that would
  // not be deleted with this struct, and 0 means that none has been made.
  void Free() {
    scene.Free();
    ui.Free();
    textureTarget.Free();
    if (textureFramebuffer) glDeleteFramebuffers(1, &textureFramebuffer);
    textureFramebuffer = 0;
    screenTarget.Free();
    captureTarget.Free();
  }
};

// Finds the world's renderer or makes it on first use. The list holds pointers, so a reference
// stays good as other worlds are added, but a reset of the world destroys its renderer; fetch it
// again afterwards.
Renderer& Renderer::Of(World& world) {
  static std::vector<std::pair<const World*, std::unique_ptr<Renderer>>> all;
  for (auto& [owner, renderer] : all) {
    if (owner == &world) return *renderer;
  }
  all.emplace_back(&world, std::make_unique<Renderer>(world));
  const World* owner = &world;
  world.OnReset([owner] { std::erase_if(all, [owner](const auto& entry) { return entry.first == owner; }); });
  return *all.back().second;
}

Renderer::Renderer(World& world) : world_(world) {
  world.AddSystem(FramePhase::Draw, [this] { OnDrawPhase(); });
  world.AddSystem(FramePhase::EndOfFrame, [this] { OnEndOfFrame(); });
}

Renderer::~Renderer() {
  if (gpu_) gpu_->Free();
}

void Renderer::SetUiSource(std::function<void(UiBatch&, Vec2 screenSize)> source) { uiSource_ = std::move(source); }

// Only queues the quad. It is drawn over the cameras and the UI when the frame ends, and has to be
// queued again for each frame.
void Renderer::DrawScreenQuad(TextureId texture, Color color) { overlay_.push_back({texture, color}); }

void Renderer::Configure(const RenderSettings& settings) { settings_ = settings; }

void Renderer::DrawEveryFrame(int width, int height) {
  // Also tells EnsureContext and RenderToCube that a context is already there, so they do not ask
  // the context source.
  everyFrame_ = true;
  SetScreenSize(width, height);
}

void Renderer::SetScreenSize(int width, int height) {
  // A size with a side of zero or less is ignored and the last good one stays.
  if (width > 0 && height > 0) screenSize_ = Vec2(static_cast<float>(width), static_cast<float>(height));
}

void Renderer::OnDrawPhase() {
  drewThisFrame_ = false;
  if (!everyFrame_) return;
  DrawFrame(0, static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y), true);
  drewThisFrame_ = true;
}

// The order matters: the overlay goes onto the window's frame before that frame is read, and the
// quad lists are swapped before Capture, which draws from lastOverlay_.
void Renderer::OnEndOfFrame() {
  const int width = static_cast<int>(screenSize_.x);
  const int height = static_cast<int>(screenSize_.y);
  if (drewThisFrame_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    FlushOverlay(width, height);
  }
  std::vector<std::function<void(const PixelImage&)>> reads;
  // Taken out before the callbacks run, so one that asks for another read queues it for the next
  // frame instead of growing the list being walked.
  reads.swap(screenReads_);
  PixelImage screen;
  if (!reads.empty() && drewThisFrame_) {
    // The window's frame as it will be shown, before it is swapped.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    screen.width = width;
    screen.height = height;
    render::ReadRgba(width, height, screen.rgba);
  }
  // Keeps the finished frame's quads for captures and leaves overlay_ empty for the next frame.
  lastOverlay_.swap(overlay_);
  overlay_.clear();
  if (reads.empty()) return;
  // Nothing drawn this frame: draw it now, with the overlay just finished.
  if (!drewThisFrame_ && EnsureContext()) screen = Capture(width, height);
  // The callbacks run even when no frame could be drawn; they then get an image with no pixels
  // read into it.
  for (auto& done : reads) world_.Guard(nullptr, "a screen read-back", [&] { done(screen); });
}

void Renderer::Finish() {
  // Without gpu_ this renderer has drawn nothing to wait for, and there may be no context to call
  // GL in.
  if (gpu_) glFinish();
}

void Renderer::ReadScreenAtEndOfFrame(std::function<void(const PixelImage&)> done) {
  if (done) screenReads_.push_back(std::move(done));
}

bool Renderer::EnsureContext() {
  if (everyFrame_) return true;
  std::string error;
  if (contextSource_ && contextSource_(&error)) return true;
  LogError("cannot draw a picture: {}", error.empty() ? "no graphics context" : error);
  return false;
}

// Draws just the given cameras, in the order given: no sorting by depth, no UI and no overlay, and
// a camera's target texture is not looked at. The counts go to a local, so stats_ still describes
// the last full frame.
PixelImage Renderer::RenderCameras(const std::vector<Camera*>& cameras, int width, int height) {
  PixelImage image;
  if (width <= 0 || height <= 0 || !EnsureContext()) return image;
  EnsureGpu();
  if (!gpu_->captureTarget.Ensure(width, height, SamplesFor(gpu_->software))) {
    LogError("the driver refuses an offscreen frame of {}x{}", width, height);
    return image;
  }
  const GLuint target = gpu_->captureTarget.framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  // glClear obeys the depth mask, so if an earlier pass left depth writes off, the old depth would
  // survive the clear.
  glDepthMask(GL_TRUE);
  glClearColor(kBackground.r, kBackground.g, kBackground.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  Textures& textures = Textures::Of(world_);
  RenderStats stats;
  for (Camera* camera : cameras) {
    if (camera == nullptr) continue;
    world_.Guard(camera, "drawing",
                 [&] { gpu_->scene.Draw(*camera, scene_, settings_, textures, target, width, height, stats); });
  }
  // Multisampled pixels cannot be read directly; they are resolved first and then read from the
  // resolved framebuffer.
  gpu_->captureTarget.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, gpu_->captureTarget.readFramebuffer());
  image.width = width;
  image.height = height;
  render::ReadRgba(width, height, image.rgba);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

// Draws into whichever framebuffer is bound. When this frame has been drawn to the window it uses
// the current list, otherwise the last finished one; Capture changes drewThisFrame_ for a moment
// to choose the latter.
void Renderer::FlushOverlay(int width, int height) {
  const std::vector<Quad>& quads = drewThisFrame_ ? overlay_ : lastOverlay_;
  if (quads.empty() || !gpu_) return;
  UiBatch& batch = gpu_->quads;
  batch.Clear();
  auto w = static_cast<float>(width);
  auto h = static_cast<float>(height);
  for (const Quad& quad : quads) {
    auto channel = [](float c) { return static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Red goes in the lowest byte and alpha in the highest: opaque red is 0xFF0000FF.
    uint32_t rgba =
        channel(quad.color.r) | channel(quad.color.g) << 8 | channel(quad.color.b) << 16 | channel(quad.color.a) << 24;
    // Indices count from the start of the whole batch, so the second quad, whose vertices start at
    // 4, gets 4, 5, 6 and 4, 6, 7.
    auto first = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.push_back({{0, 0}, {0, 0}, rgba});
    batch.vertices.push_back({{w, 0}, {1, 0}, rgba});
    batch.vertices.push_back({{w, h}, {1, 1}, rgba});
    batch.vertices.push_back({{0, h}, {0, 1}, rgba});
    // Each quad has a command of its own because its texture may differ. They are added in queue
    // order, so later quads cover earlier ones.
    UiCommand command;
    command.texture = quad.texture;
    command.firstIndex = static_cast<uint32_t>(batch.indices.size());
    command.indexCount = 6;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(first + i);
    batch.commands.push_back(command);
  }
  gpu_->ui.Draw(batch, Textures::Of(world_), width, height, stats_);
}

// A negative setting leaves the choice to the driver check: 4 samples, or none in software.
// Anything else is taken as asked, up to 8, so 16 becomes 8.
int Renderer::SamplesFor(bool software) const {
  if (settings_.msaa < 0) return software ? 0 : 4;
  return std::clamp(settings_.msaa, 0, 8);
}

void Renderer::EnsureGpu() {
  if (gpu_) return;
  gpu_ = std::make_unique<Gpu>();
  if (gpu_->software) {
    LogInfo("drawing on the software driver: no multisampling unless asked, no anisotropic filtering");
    return;
  }
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // The extension string can be null, as in a core profile context, so it is tested before the
  // search.
  if (extensions && std::string_view(extensions).find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos) {
    Textures::Of(world_).SetAnisotropy(4);
  }
}

// Draws one whole frame into `framebuffer`, where 0 is the window, and leaves that framebuffer
// bound. The overlay is not part of it; callers add it with FlushOverlay.
void Renderer::DrawFrame(uint32_t framebuffer, int width, int height, bool withUi) {
  EnsureGpu();
  stats_ = {};
  // The window's own frame has no samples of its own: a multisampled frame is drawn, then copied into it.
  uint32_t target = framebuffer;
  int samples = framebuffer == 0 ? SamplesFor(gpu_->software) : 0;
  // If the driver refuses the multisampled target, the frame is drawn straight into the window
  // without it.
  if (samples > 0 && gpu_->screenTarget.Ensure(width, height, samples)) target = gpu_->screenTarget.framebuffer;

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(kBackground.r, kBackground.g, kBackground.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // A sorted copy, so the scene's own list keeps its order. Lower depths are drawn first and
  // higher ones over them; cameras of equal depth keep the order of the list.
  std::vector<Camera*> cameras = scene_.cameras;
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  Textures& textures = Textures::Of(world_);
  bool drewIntoTextures = false;
  // Cameras that draw into textures go first, so that the screen cameras can show this frame's
  // result rather than the last one's.
  for (Camera* camera : cameras) {
    if (camera->targetTexture.empty()) continue;
    const int w = std::max(1, static_cast<int>(camera->targetSize.x));
    const int h = std::max(1, static_cast<int>(camera->targetSize.y));
    world_.Guard(camera, "drawing",
                 [&] { RenderToTexture(*camera, textures.CameraTexture(camera->targetTexture, w, h)); });
    drewIntoTextures = true;
  }
  // RenderToTexture leaves framebuffer 0 bound, so without this the screen cameras would miss a
  // multisampled or capture target.
  if (drewIntoTextures) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
  }
  for (Camera* camera : cameras) {
    if (!camera->targetTexture.empty()) continue;
    world_.Guard(camera, "drawing",
                 [&] { gpu_->scene.Draw(*camera, scene_, settings_, textures, target, width, height, stats_); });
  }
  if (withUi && uiSource_) {
    gpu_->batch.Clear();
    Vec2 size(static_cast<float>(width), static_cast<float>(height));
    world_.Guard(nullptr, "the UI's draw list", [&] { uiSource_(gpu_->batch, size); });
    // Bound again after the UI source, which is outside code and may have bound something else.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    gpu_->ui.Draw(gpu_->batch, textures, width, height, stats_);
  }
  if (target != framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The copy also resolves the samples, for which GL wants both rectangles the same size. Only
    // colour is copied; the window needs no depth.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Draws the whole frame again into an offscreen target, UI and last overlay included, and reads it
// back. It does not ask for a context itself: OnEndOfFrame does so before calling it. DrawFrame
// overwrites stats_ on the way.
PixelImage Renderer::Capture(int width, int height) {
  PixelImage image;
  if (width <= 0 || height <= 0) return image;
  EnsureGpu();
  if (!gpu_->captureTarget.Ensure(width, height, SamplesFor(gpu_->software))) return image;
  DrawFrame(gpu_->captureTarget.framebuffer, width, height, true);
  bool drew = drewThisFrame_;
  drewThisFrame_ = false;  // the overlay of the last frame, not this frame's half-made list
  glBindFramebuffer(GL_FRAMEBUFFER, gpu_->captureTarget.framebuffer);
  FlushOverlay(width, height);
  // Put back so that a capture in the middle of a frame does not keep OnEndOfFrame from flushing
  // the overlay to the window.
  drewThisFrame_ = drew;
  gpu_->captureTarget.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, gpu_->captureTarget.readFramebuffer());
  image.width = width;
  image.height = height;
  render::ReadRgba(width, height, image.rgba);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

// Needs a context that is already current, as it does not call EnsureContext. It draws into the
// texture's own storage and leaves framebuffer 0 bound; the caller restores its own target. The
// counts go to a local and do not show in stats_.
bool Renderer::RenderToTexture(Camera& camera, TextureId target) {
  Textures& textures = Textures::Of(world_);
  Vec2 size = textures.Size(target);
  if (size.x <= 0 || textures.Format(target) != PixelFormat::Rgba8) {
    LogError("cannot draw {} into texture {}: it is not a colour texture", camera.sceneObject().Path(), target);
    return false;
  }
  EnsureGpu();
  auto width = static_cast<int>(size.x);
  auto height = static_cast<int>(size.y);
  GLuint colour = textures.Bind(target);
  // A frame of the texture's size for the depth; its colour is the texture itself.
  if (!gpu_->textureTarget.Ensure(width, height, 0)) return false;
  // Made once and shared with RenderToCube and ReadCubeFace, so each use attaches its own colour
  // texture again.
  if (gpu_->textureFramebuffer == 0) glGenFramebuffers(1, &gpu_->textureFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu_->textureFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu_->textureTarget.depth);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (ok) {
    // Cleared to transparent, so whatever the camera leaves undrawn stays see-through in the
    // texture.
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderStats stats;
    gpu_->scene.Draw(camera, scene_, settings_, textures, gpu_->textureFramebuffer, width, height, stats);
  } else {
    LogError("the driver refuses to draw into texture {}", target);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

// Draws the scene six times from the camera, once for each face, into the cube's own storage. It
// stops at the first face the driver refuses, so earlier faces may already be new when it returns
// false.
bool Renderer::RenderToCube(Camera& camera, TextureId cube) {
  Textures& textures = Textures::Of(world_);
  if (!textures.IsCube(cube)) {
    LogError("cannot draw {} into texture {}: it is not a cube", camera.sceneObject().Path(), cube);
    return false;
  }
  if (!everyFrame_) {
    // Reflections are drawn every few frames: a program without any context says so once, not at each of them.
    std::string error;
    if (!contextSource_ || !contextSource_(&error)) {
      if (!cubeWithoutContextSaid_) {
        LogError("cannot draw a cube texture: {}", error.empty() ? "no graphics context" : error);
      }
      cubeWithoutContextSaid_ = true;
      return false;
    }
  }
  EnsureGpu();
  // Cube faces are square, so the width serves for both sides.
  const int size = static_cast<int>(textures.Size(cube).x);
  GLuint colour = textures.Bind(cube);
  if (!gpu_->textureTarget.Ensure(size, size, 0)) return false;
  if (gpu_->textureFramebuffer == 0) glGenFramebuffers(1, &gpu_->textureFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu_->textureFramebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gpu_->textureTarget.depth);
  bool ok = true;
  RenderStats stats;
  for (int face = 0; face < 6 && ok; ++face) {
    // GL numbers the six faces in a row: +X, -X, +Y, -Y, +Z, -Z, so face 3 is -Y.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, colour, 0);
    ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) break;
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    // All six faces share one depth buffer, so it has to be cleared for each, or the face before
    // would hide parts of this one.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world_.Guard(&camera, "drawing a cube", [&] {
      gpu_->scene.Draw(camera, render::Eye::CubeFace(camera, face), scene_, settings_, textures,
                       gpu_->textureFramebuffer, size, size, stats);
    });
  }
  if (!ok) LogError("the driver refuses to draw into cube texture {}", cube);
  // The colour attachment is let go, so that sampling the cube afterwards reads no face still bound for drawing.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

PixelImage Renderer::ReadCubeFace(TextureId cube, int face) {
  PixelImage image;
  Textures& textures = Textures::Of(world_);
  if (!textures.IsCube(cube) || face < 0 || face > 5) {
    LogError("cannot read face {} of texture {}: it is not a cube", face, cube);
    return image;
  }
  if (!EnsureContext()) return image;
  EnsureGpu();
  const int size = static_cast<int>(textures.Size(cube).x);
  GLuint colour = textures.Bind(cube);
  if (gpu_->textureFramebuffer == 0) glGenFramebuffers(1, &gpu_->textureFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu_->textureFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                         static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), colour, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    // The size is set only once the face can be read, so on a refusal the image comes back
    // unfilled.
    image.width = size;
    image.height = size;
    render::ReadRgba(size, size, image.rgba);
  } else {
    LogError("the driver refuses to read cube texture {}", cube);
  }
  // Detached for the same reason as in RenderToCube: a face left attached would still count as a
  // drawing target when the cube is sampled.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

}  // namespace engine
