#pragma once
// The 3D part of a frame for one camera: the shadow map, the opaque world, the sky, transparent surfaces and
// particles, into the bound framebuffer.

#include <vector>

#include "engine/render/internal/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_batch.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class Textures;
}  // namespace engine

namespace engine::render {

/// Where a pass looks from: a camera's own view, or one face of a cube drawn from its place.
struct Eye {
  Mat4 view{1};
  Mat4 projection{1};
  Vec3 position{0};
  /// The view is a mirror image of the world (a cube face), so triangles turn round on screen.
  bool mirrored = false;

  static Eye Of(const Camera& camera, float aspect);
  /// Face `face` (0 to 5: +x, -x, +y, -y, +z, -z) of a cube texture seen from `camera`'s place, laid out as the
  /// graphics card samples cube textures.
  static Eye CubeFace(const Camera& camera, int face);
};

class ScenePass {
 public:
  ~ScenePass();
  /// Draws `camera` into `framebuffer` (already bound) of `width` by `height` pixels.
  void Draw(const Camera& camera, const Renderer::Scene& scene, const RenderSettings& settings, Textures& textures,
            uint32_t framebuffer, int width, int height, RenderStats& stats);
  /// The same, from `eye` rather than the camera's own view; the camera gives clearing, culling and distances.
  void Draw(const Camera& camera, const Eye& eye, const Renderer::Scene& scene, const RenderSettings& settings,
            Textures& textures, uint32_t framebuffer, int width, int height, RenderStats& stats);
  void Free();

 private:
  struct Program {
    GLuint id = 0;
    GLint model = -1, normalMatrix = -1, viewProjection = -1, shadowMatrix = -1, uvScale = -1, uvOffset = -1,
          vertexColours = -1;
    GLint colour = -1, emission = -1, unlit = -1, smoothness = -1, receiveShadows = -1;
    GLint sunDirection = -1, sunColour = -1, skyTop = -1, skyHorizon = -1, skyGround = -1, ambient = -1;
    GLint cameraPosition = -1, fog = -1, shadowParams = -1, pointCount = -1, pointPosition = -1, pointColour = -1;
    GLint inverseViewProjection = -1, sunGlow = -1, light = -1;
    GLint reflectivity = -1, skyPictureOn = -1, skyTurn = -1, skyTint = -1;
  };
  struct Item {
    Mesh* mesh;
    const Material* material;
    const Mat4* model;
    uint32_t first, count;
    float distance;
    bool receiveShadows;
  };
  bool Ready();
  void Upload(const Mesh& mesh);
  void DrawShadowMap(const Renderer::Scene& scene, const Camera& camera, Vec3 sunDirection, float distance,
                     RenderStats& stats);
  void SetFrameUniforms(const Program& program);
  void DrawItems(const std::vector<Item>& items, Textures& textures, RenderStats& stats);
  void DrawSky(Textures& textures, RenderStats& stats);
  void DrawParticles(const Renderer::Scene& scene, Textures& textures, RenderStats& stats);

  Program lit_;
  Program sky_;
  Program particles_;
  GLuint depthProgram_ = 0;
  GLint depthModel_ = -1, depthViewProjection_ = -1;
  GLuint shadowMap_ = 0, shadowFramebuffer_ = 0;
  int shadowSize_ = 0;
  GLuint emptyVao_ = 0;
  GLuint particleVao_ = 0, particleBuffer_ = 0;
  bool failed_ = false;

  // This camera's frame.
  std::vector<Mat4> matrices_;
  std::vector<Item> opaque_, transparent_;
  Mat4 viewProjection_{1}, inverseViewProjection_{1}, shadowMatrix_{1}, view_{1};
  Vec3 cameraPosition_{0}, sunDirection_{0, 1, 0}, sunColour_{0}, skyTop_{0}, skyHorizon_{0}, skyGround_{0};
  float ambient_ = 1;
  Vec3 fog_{0, 0, 0};
  Vec4 shadowParams_{0};
  float sunSize_ = 1;
  TextureId skyPicture_ = 0;
  float skyTurn_ = 0;
  Vec4 skyTint_{1};
  int pointCount_ = 0;
  Vec4 pointPosition_[4];
  Vec3 pointColour_[4];
};

}  // namespace engine::render
