/*
 * Draws one camera's view of a scene into a framebuffer. Draw first turns the sky, fog and lights
 * into member values, renders the shadow map if the sun casts, and sorts the visible mesh ranges
 * into opaque and transparent lists. It then draws the opaque list, the sky, the transparent list
 * and the particles, in that order, because the later steps depend on the depth and colour left by
 * the earlier ones. SetFrameUniforms copies the member values into whichever program is about to
 * draw. Programs are built on first use and released by Free, both with a current context.
 */
#include "engine/render/internal/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/textures.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::render {
namespace {

// The sky's gradient and the fog share one function, so that the far world fades into exactly the sky behind it.
constexpr std::string_view kSkyFunction = R"(
uniform vec3 skyTop;
uniform vec3 skyHorizon;
uniform vec3 skyGround;
vec3 SkyColour(vec3 direction) {
  float h = direction.y;
  if (h >= 0.0) return mix(skyHorizon, skyTop, pow(min(h * 1.15, 1.0), 0.55));
  return mix(skyHorizon, skyGround, min(-h * 4.0, 1.0));
}
vec3 Display(vec3 linear) {
  // A soft shoulder keeps bright sunlit paint from clipping to white, then the screen's gamma.
  vec3 mapped = linear / (1.0 + 0.12 * linear);
  return pow(mapped * 1.12, vec3(1.0 / 2.2));
}
)";

// Attribute locations 0 to 3 must match the pointers set in Upload. vShadow needs no division by
// w, since the light's projection is orthographic and w stays 1. `vertexColours` blends from plain
// white at 0 to the mesh's own colours at 1.
constexpr std::string_view kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform vec2 uvScale;
uniform vec2 uvOffset;
uniform float vertexColours;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShade;
out float vAlpha;
out vec3 vShadow;
void main() {
  vec4 world = model * vec4(position, 1.0);
  vWorld = world.xyz;
  vNormal = normalMatrix * normal;
  vUv = uv * uvScale + uvOffset;
  vShade = mix(vec3(1.0), colour.rgb, vertexColours);
  // A strip's marks fade out through their vertex alpha; models carry an alpha of 1.
  vAlpha = mix(1.0, colour.a, vertexColours);
  vShadow = (shadowMatrix * world).xyz;
  gl_Position = viewProjection * world;
}
)";

// The version directive has to be the very first thing in the source, so the raw string opens
// directly with it. Ready joins this head, the sky function and the body into one shader. The two
// arrays of 4 set the limit on point lights that Draw keeps to.
constexpr std::string_view kLitFragmentHead = R"(#version 300 es
precision highp float;
precision mediump sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShade;
in float vAlpha;
in vec3 vShadow;
uniform vec4 colour;
uniform vec3 emission;
uniform sampler2D picture;
uniform mediump sampler2DShadow shadowMap;
uniform float unlit;
uniform float smoothness;
uniform float receiveShadows;
uniform vec3 sunDirection;
uniform vec3 sunColour;
uniform float ambient;
uniform vec3 cameraPosition;
uniform vec3 fog;
uniform vec4 shadowParams;
uniform int pointCount;
uniform vec4 pointPosition[4];
uniform vec3 pointColour[4];
uniform samplerCube reflection;
uniform float reflectivity;
out vec4 fragColour;
)";

// Texture colours are squared as a cheap step to linear light. shadowParams holds on/off,
// strength, the distance where shadows start to fade, and one over the length of that fade: with
// (1, 0.8, 80, 0.05), a fully shadowed point at 90 metres has fade 0.5 and keeps 0.6 of the
// sunlight. A point light falls off with the square of the remaining reach, so at half its range a
// quarter is left. Fog follows f * (2 - f), which turns halfway into 0.75.
constexpr std::string_view kLitFragmentBody = R"(
void main() {
  vec4 texel = texture(picture, vUv);
  vec3 albedo = colour.rgb * texel.rgb * texel.rgb * vShade;
  float alpha = colour.a * texel.a * vAlpha;
  vec3 toCamera = cameraPosition - vWorld;
  float distance = length(toCamera);
  vec3 view = toCamera / max(distance, 1e-4);
  vec3 result = albedo;
  if (unlit < 0.5) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float shadow = 1.0;
    if (shadowParams.x > 0.5 && receiveShadows > 0.5) {
      vec3 s = vShadow;
      if (s.x > 0.0 && s.x < 1.0 && s.y > 0.0 && s.y < 1.0 && s.z < 1.0) {
        float lit = texture(shadowMap, s);
        float fade = clamp((distance - shadowParams.z) * shadowParams.w, 0.0, 1.0);
        shadow = mix(1.0 - shadowParams.y * (1.0 - lit), 1.0, fade);
      }
    }
    float facing = dot(n, sunDirection);
    float diffuse = max(facing, 0.0);
    // Light from the whole sky is paler than its zenith; from below, the ground's bounce.
    vec3 sky = mix(skyGround, mix(skyHorizon, skyTop, 0.4), n.y * 0.5 + 0.5) * ambient;
    vec3 light = sky + sunColour * (diffuse * shadow);
    for (int i = 0; i < 4; ++i) {
      if (i >= pointCount) break;
      vec3 d = pointPosition[i].xyz - vWorld;
      float reach = clamp(1.0 - length(d) * pointPosition[i].w, 0.0, 1.0);
      light += pointColour[i] * (reach * reach * max(dot(n, normalize(d)), 0.0));
    }
    vec3 halfway = normalize(sunDirection + view);
    float highlight = pow(max(dot(n, halfway), 0.0), 8.0 + 120.0 * smoothness) * smoothness * shadow;
    result = albedo * light + sunColour * (highlight * step(0.0, facing) * 0.6);
  }
  if (reflectivity > 0.0) {
    // The surroundings, more of them at a glancing angle; the cube holds display colours.
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 mirrored = texture(reflection, reflect(-view, n)).rgb;
    float glance = pow(1.0 - max(dot(n, view), 0.0), 5.0);
    result = mix(result, mirrored * mirrored, clamp(reflectivity + (1.0 - reflectivity) * glance * reflectivity, 0.0, 1.0));
  }
  result += emission;
  if (fog.z > 0.5) {
    float f = clamp((distance - fog.x) * fog.y, 0.0, 1.0);
    result = mix(result, SkyColour(-view), f * (2.0 - f));
  }
  fragColour = vec4(Display(result), alpha);
}
)";

// Makes one triangle from the vertex number alone: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3),
// which covers the whole screen without a diagonal seam. Depth is 1, the far plane, so DrawSky
// needs a depth test that accepts equal values.
constexpr std::string_view kSkyVertex = R"(#version 300 es
out vec2 vClip;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vClip = corner * 2.0 - 1.0;
  gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

// `sunGlow` is filled from the sky's sun size, and `skyTurn` is in degrees. `skyPictureOn` tells
// the body whether to lay the panorama over the gradient.
constexpr std::string_view kSkyFragmentHead = R"(#version 300 es
precision highp float;
in vec2 vClip;
uniform mat4 inverseViewProjection;
uniform vec3 sunDirection;
uniform vec3 sunColour;
uniform float sunGlow;
uniform sampler2D picture;
uniform float skyPictureOn;
uniform float skyTurn;
uniform vec4 skyTint;
out vec4 fragColour;
)";

// The view ray runs from the unprojected near point to the far one, so it holds for orthographic
// cameras too. With no turn, +z falls on the left edge of the panorama and +x a quarter of the way
// across; the horizon lies at mid-height. Level 0 is read explicitly because `fract` jumps from 1
// to 0 at the seam, and automatic mipmapping would show a line there. The glow divides by sunGlow,
// hence the test above 0.
constexpr std::string_view kSkyFragmentBody = R"(
void main() {
  vec4 nearPoint = inverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec4 farPoint = inverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  vec3 result = SkyColour(direction);
  if (skyPictureOn > 0.5) {
    // A panorama round the horizon: across is the bearing, turned by the sky's rotation; down is the height.
    float around = atan(direction.x, direction.z) / 6.2831853 + skyTurn / 360.0;
    float up = asin(clamp(direction.y, -1.0, 1.0)) / 3.14159265 + 0.5;
    vec4 texel = textureLod(picture, vec2(fract(around), 1.0 - up), 0.0) * skyTint;
    result = mix(result, texel.rgb * texel.rgb, texel.a);
  }
  float toSun = max(dot(direction, sunDirection), 0.0);
  if (sunGlow > 0.0) {
    result += sunColour * (pow(toSun, 24.0 / sunGlow) * 0.18 + smoothstep(1.0 - 0.00012 * sunGlow, 1.0 - 0.00004 * sunGlow, toSun) * 2.0);
  }
  fragColour = vec4(Display(result), 1.0);
}
)";

// Serves the shadow map, where just the depth counts. It reads location 0 alone, so it works with
// the same vertex arrays as the lit program.
constexpr std::string_view kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
uniform mat4 model;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * (model * vec4(position, 1.0)); }
)";

// Has no output because the shadow framebuffer has no colour attachment; depth is written without
// it.
constexpr std::string_view kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Corners arrive in world space, already turned to the camera by DrawParticles, so there is no
// model matrix.
constexpr std::string_view kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform mat4 viewProjection;
uniform vec3 cameraPosition;
uniform vec3 fog;
out vec2 vUv;
out vec4 vColour;
out float vFog;
void main() {
  vUv = uv;
  vColour = colour;
  float distance = length(position - cameraPosition);
  vFog = fog.z > 0.5 ? clamp((distance - fog.x) * fog.y, 0.0, 1.0) : 0.0;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Fog thins a particle's alpha instead of mixing in the sky's colour, so what is already drawn
// behind it shows through. Without a picture the alpha is a round puff: full out to 0.15 of the
// radius and zero at the rim, so the quad's corners do not show.
constexpr std::string_view kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in float vFog;
uniform sampler2D picture;
uniform float soft;
uniform vec3 light;
out vec4 fragColour;
void main() {
  vec4 texel = texture(picture, vUv);
  float puff = soft > 0.5 ? 1.0 - smoothstep(0.15, 1.0, length(vUv * 2.0 - 1.0)) : texel.a;
  vec3 rgb = vColour.rgb * (soft > 0.5 ? vec3(1.0) : texel.rgb) * light;
  fragColour = vec4(rgb, vColour.a * puff * (1.0 - vFog));
}
)";

// Undoes the screen's gamma of 2.2 so that lighting is computed on linear values. Alpha is not a
// light value, and callers pass it on unchanged.
Vec3 Linear(const Color& c) { return Vec3(std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)); }

// Red goes in the lowest byte, which on a little-endian machine gives the r, g, b, a byte order
// that the vertex attribute reads. Adding 0.5 rounds to nearest: (1, 0.5, 0, 1) becomes 255, 128,
// 0, 255, or 0xFF0080FF.
uint32_t Pack(const Color& c) {
  auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16 | channel(c.a) << 24;
}

// Looks up the same names in the lit, sky and particle programs. A name that a program does not
// use yields -1, and GL ignores writes to location -1, so SetFrameUniforms can serve the three
// without asking which one it has.
void ReadLit(GLuint id, auto& p) {
  p.id = id;
  auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
  p.model = at("model");
  p.normalMatrix = at("normalMatrix");
  p.viewProjection = at("viewProjection");
  p.shadowMatrix = at("shadowMatrix");
  p.uvScale = at("uvScale");
  p.uvOffset = at("uvOffset");
  p.vertexColours = at("vertexColours");
  p.colour = at("colour");
  p.emission = at("emission");
  p.unlit = at("unlit");
  p.smoothness = at("smoothness");
  p.receiveShadows = at("receiveShadows");
  p.sunDirection = at("sunDirection");
  p.sunColour = at("sunColour");
  p.skyTop = at("skyTop");
  p.skyHorizon = at("skyHorizon");
  p.skyGround = at("skyGround");
  p.ambient = at("ambient");
  p.cameraPosition = at("cameraPosition");
  p.fog = at("fog");
  p.shadowParams = at("shadowParams");
  p.pointCount = at("pointCount");
  p.pointPosition = at("pointPosition");
  p.pointColour = at("pointColour");
  p.inverseViewProjection = at("inverseViewProjection");
  p.sunGlow = at("sunGlow");
  p.light = at("light");
  p.reflectivity = at("reflectivity");
  p.skyPictureOn = at("skyPictureOn");
  p.skyTurn = at("skyTurn");
  p.skyTint = at("skyTint");
  // glUniform1i writes to the program in use, so this must come before the sampler units are set.
  // Samplers of different types may not share a unit at draw time, hence picture on 0, shadow map
  // on 1 and reflection on 2.
  glUseProgram(id);
  glUniform1i(at("picture"), 0);
  glUniform1i(at("shadowMap"), 1);
  glUniform1i(at("reflection"), 2);
}

// The layout is tied to the attribute pointers set in Ready; a change here needs one there and in
// the particle vertex shader.
struct ParticleVertex {
  Vec3 position;
  Vec2 uv;
  uint32_t rgba;
};

}  // namespace

// Deletes no GL objects. Free has to be called for that while the context is still current.
ScenePass::~ScenePass() = default;

// Builds the programs once and returns at once afterwards, with lit_.id as the sign that it is
// done. Free resets that id, so a later Draw builds them again.
bool ScenePass::Ready() {
  if (lit_.id != 0) return true;
  // A failure is remembered, so that broken shaders are not recompiled and logged again each
  // frame.
  if (failed_) return false;
  std::string litFragment = std::string(kLitFragmentHead) + std::string(kSkyFunction) + std::string(kLitFragmentBody);
  std::string skyFragment = std::string(kSkyFragmentHead) + std::string(kSkyFunction) + std::string(kSkyFragmentBody);
  GLuint lit = BuildProgram("lit", kLitVertex, litFragment);
  GLuint sky = BuildProgram("sky", kSkyVertex, skyFragment);
  GLuint particles = BuildProgram("particles", kParticleVertex, kParticleFragment);
  depthProgram_ = BuildProgram("shadow", kDepthVertex, kDepthFragment);
  if (!lit || !sky || !particles || !depthProgram_) {
    failed_ = true;
    return false;
  }
  ReadLit(lit, lit_);
  ReadLit(sky, sky_);
  ReadLit(particles, particles_);
  depthModel_ = glGetUniformLocation(depthProgram_, "model");
  depthViewProjection_ = glGetUniformLocation(depthProgram_, "viewProjection");
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleBuffer_);
  glBindVertexArray(particleVao_);
  // glVertexAttribPointer records the buffer bound at that moment, so the particle buffer must be
  // bound before the pointers are set. DrawParticles later refills this same buffer.
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  auto stride = static_cast<GLsizei>(sizeof(ParticleVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the four bytes to 0 to 1, so the shader receives an ordinary colour.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(ParticleVertex, rgba)));
  glBindVertexArray(0);
  return true;
}

// Brings the mesh's GPU copy up to its current version and does nothing when it already is.
// Changed vertices or indices are therefore picked up only if mesh.version() changes with them.
// After an upload the mesh's vertex array is left bound.
void ScenePass::Upload(const Mesh& mesh) {
  Mesh::GpuCopy& gpu = mesh.gpu();
  if (gpu.vao != 0 && gpu.version == mesh.version()) return;
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    // The index buffer binding is part of the vertex array's state, so the array has to be bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, rgba)));
  } else {
    // Needed for the index upload below: without it, binding or filling GL_ELEMENT_ARRAY_BUFFER
    // would concern the vertex array of some other mesh.
    glBindVertexArray(gpu.vao);
  }
  GLenum usage = mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  if (mesh.vertices.size() > gpu.vertexCapacity || !mesh.dynamic) {
    // A dynamic mesh that outgrows its buffer gets at least twice the old capacity, so slow growth
    // does not reallocate on each upload: from 100 vertices to 120 it gets room for 200, and 180
    // then fit as they are. A static mesh gets exactly its size each time.
    gpu.vertexCapacity = std::max(mesh.vertices.size(), mesh.dynamic ? gpu.vertexCapacity * 2 : 0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.vertexCapacity * sizeof(MeshVertex)), nullptr, usage);
  }
  if (!mesh.vertices.empty()) {
    // Writes just the part in use; the rest of a larger buffer stays undefined and is not drawn,
    // as draw calls count by the mesh's own indices.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                    mesh.vertices.data());
  }
  if (mesh.indices.size() > gpu.indexCapacity || !mesh.dynamic) {
    gpu.indexCapacity = std::max(mesh.indices.size(), mesh.dynamic ? gpu.indexCapacity * 2 : 0);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.indexCapacity * sizeof(uint32_t)), nullptr,
                 usage);
  }
  if (!mesh.indices.empty()) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                    mesh.indices.data());
  }
  gpu.version = mesh.version();
}

// Renders depth as the sun sees it and stores in shadowMatrix_ the matrix that the lit shader uses
// to look it up. Draw must have created the map first. Afterwards the shadow framebuffer and
// viewport are still set, so the caller has to bind its own target. The draws count in the same
// stats as the visible ones.
void ScenePass::DrawShadowMap(const Renderer::Scene& scene, const Camera& camera, Vec3 sunTravel, float distance,
                              RenderStats& stats) {
  if (shadowFramebuffer_ == 0 || shadowSize_ <= 0) return;
  // One map over the ground near the camera: a sphere round the middle of the first `distance` metres of the view.
  const Transform& eye = camera.transform();
  // For a distance of 100 metres the sphere has a radius of 60 and sits 50 metres ahead of the
  // camera, so it also takes in a little ground behind the viewer.
  float radius = distance * 0.6f;
  Vec3 centre = eye.position() + eye.forward() * (distance * 0.5f);
  // A sun almost straight overhead would be parallel to the usual up vector, and the view matrix
  // would have no defined sideways axis; z takes its place.
  Vec3 up = std::abs(sunTravel.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // The light looks from the world's origin, not from the camera. That keeps the light's axes
  // fixed while the camera moves, which the snapping below relies on.
  Mat4 lightView = glm::lookAtLH(Vec3(0), sunTravel, up);
  // Whole texels only, so that the shadows' edges stay put while the camera moves.
  Vec3 inLight = Vec3(lightView * Vec4(centre, 1));
  // The size of one shadow texel in metres: with a radius of 60 and a map of 2048 it is 120 /
  // 2048, about 0.06. The centre then moves in steps of that size.
  float texel = 2 * radius / static_cast<float>(shadowSize_);
  inLight.x = std::floor(inLight.x / texel) * texel;
  inLight.y = std::floor(inLight.y / texel) * texel;
  float depthReach = radius + 120;  // tall things behind the near ground still cast onto it
  // The depth range is measured along the sun's travel, so the longer reach lies on the side
  // towards the sun. A negative near value is fine in an orthographic projection.
  Mat4 projection = glm::orthoLH_NO(inLight.x - radius, inLight.x + radius, inLight.y - radius, inLight.y + radius,
                                    inLight.z - depthReach, inLight.z + radius);
  Mat4 lightViewProjection = projection * lightView;
  Frustum frustum = Frustum::FromMatrix(lightViewProjection);
  // Moves clip coordinates from -1..1 to the 0..1 of texture coordinates and stored depth: x * 0.5
  // + 0.5 takes -1 to 0 and 1 to 1. The last four numbers are the translation column.
  const Mat4 bias(0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1);
  shadowMatrix_ = bias * lightViewProjection;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Pushes the stored depth slightly away from the light, more on steep slopes, so that lit
  // surfaces do not shade themselves through rounding.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  glUseProgram(depthProgram_);
  glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
  for (MeshRenderer* renderer : scene.meshes) {
    if (!renderer->castShadows) continue;
    int layer = renderer->sceneObject().layer();
    // Objects on layers the camera does not draw cast no shadow in its view either. The shift
    // needs a layer from 0 to 31.
    if (camera.cullingMask != -1 && !(camera.cullingMask & (1 << layer))) continue;
    std::shared_ptr<Mesh> mesh = renderer->drawnMesh();
    if (!mesh || mesh->indices.empty()) continue;
    const Mat4& model = renderer->transform().localToWorldMatrix();
    // A determinant of 0 means some axis is scaled to nothing, so there is no volume to cast. The
    // frustum here is the sun's box, which lets objects outside the camera's view still throw
    // shadows into it.
    if (glm::determinant(glm::mat3(model)) == 0 || !frustum.Intersects(mesh->bounds.Transformed(model))) continue;
    Upload(*mesh);
    glBindVertexArray(mesh->gpu().vao);
    glUniformMatrix4fv(depthModel_, 1, GL_FALSE, glm::value_ptr(model));
    const auto& materials = renderer->drawnMaterials();
    // Ranges of opaque materials in one call when they all are; glass casts no shadow.
    bool allOpaque = std::none_of(materials.begin(), materials.end(), [](const auto& m) { return m->transparent; });
    if (allOpaque || mesh->subMeshes.empty()) {
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
      ++stats.drawCalls;
      stats.triangles += mesh->triangleCount();
      continue;
    }
    for (size_t i = 0; i < mesh->subMeshes.size(); ++i) {
      const SubMesh& range = mesh->subMeshes[i];
      if (i < materials.size() && materials[i]->transparent) continue;
      // With an index buffer bound, the pointer argument is a byte offset: first index 300 becomes
      // 1200.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)));
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(range.indexCount / 3);
    }
  }
  // Switched off again, as the offset would otherwise shift the depth of the visible scene as
  // well.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Makes `p` the current program and copies the frame's values into it. Uniforms belong to a
// program, so this is called for each one that draws, after Draw has filled the members. Settings
// of a single object or material are left to the drawing methods.
void ScenePass::SetFrameUniforms(const Program& p) {
  glUseProgram(p.id);
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
  glUniformMatrix4fv(p.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverseViewProjection_));
  glUniform3fv(p.sunDirection, 1, glm::value_ptr(sunDirection_));
  glUniform3fv(p.sunColour, 1, glm::value_ptr(sunColour_));
  glUniform3fv(p.skyTop, 1, glm::value_ptr(skyTop_));
  glUniform3fv(p.skyHorizon, 1, glm::value_ptr(skyHorizon_));
  glUniform3fv(p.skyGround, 1, glm::value_ptr(skyGround_));
  glUniform1f(p.ambient, ambient_);
  glUniform3fv(p.cameraPosition, 1, glm::value_ptr(cameraPosition_));
  glUniform3fv(p.fog, 1, glm::value_ptr(fog_));
  glUniform4fv(p.shadowParams, 1, glm::value_ptr(shadowParams_));
  glUniform1i(p.pointCount, pointCount_);
  // The arrays lie contiguously, so a pointer to the first element uploads pointCount_ of them.
  // Unused elements keep old values, which the shader does not reach because its loop stops at
  // pointCount.
  if (pointCount_ > 0) {
    glUniform4fv(p.pointPosition, pointCount_, glm::value_ptr(pointPosition_[0]));
    glUniform3fv(p.pointColour, pointCount_, glm::value_ptr(pointColour_[0]));
  }
  glUniform1f(p.sunGlow, sunSize_);
}

// Draws the list in the order given and sets state only where it differs from the item before. The
// lit program must be current, with its frame uniforms set, and each mesh uploaded. The items hold
// plain pointers, so their renderers must keep the meshes, materials and matrices alive and in
// place until this returns.
void ScenePass::DrawItems(const std::vector<Item>& items, Textures& textures, RenderStats& stats) {
  const Program& p = lit_;
  const Mat4* lastModel = nullptr;
  const Material* lastMaterial = nullptr;
  const Mesh* lastMesh = nullptr;
  // Neither 1 nor 2, so the first item sets the culling state whatever an earlier pass left
  // behind.
  int lastSides = -1;
  for (const Item& item : items) {
    if (item.mesh != lastMesh) {
      glBindVertexArray(item.mesh->gpu().vao);
      lastMesh = item.mesh;
    }
    if (item.model != lastModel) {
      glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(*item.model));
      // Keeps normals square to surfaces under uneven scale: stretching x by 2 scales the normal's
      // x by 0.5. The inverse exists because Draw has dropped objects with a determinant of 0.
      glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(*item.model)));
      glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
      // Set together with the matrix because it belongs to the renderer: ranges of one mesh share
      // both.
      glUniform1f(p.receiveShadows, item.receiveShadows ? 1.0f : 0.0f);
      lastModel = item.model;
    }
    if (item.material != lastMaterial) {
      const Material& m = *item.material;
      Vec3 colour = Linear(m.color);
      glUniform4f(p.colour, colour.r, colour.g, colour.b, m.color.a);
      Vec3 emission = Linear(m.emission);
      glUniform3fv(p.emission, 1, glm::value_ptr(emission));
      glUniform2fv(p.uvScale, 1, glm::value_ptr(m.textureScale));
      glUniform2fv(p.uvOffset, 1, glm::value_ptr(m.textureOffset));
      glUniform1f(p.vertexColours, m.vertexColors);
      glUniform1f(p.unlit, m.unlit ? 1.0f : 0.0f);
      glUniform1f(p.smoothness, m.smoothness);
      // A reflection that is not a cube texture is treated as none, so the cube sampler is not
      // given a picture of another kind. Reflectivity 0 makes the shader skip the lookup.
      const bool reflects = m.reflectivity > 0 && textures.IsCube(m.reflection);
      glUniform1f(p.reflectivity, reflects ? m.reflectivity : 0.0f);
      glActiveTexture(GL_TEXTURE2);
      if (reflects) {
        textures.Bind(m.reflection);
      } else {
        glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
      }
      // Back to unit 0, where the shader expects the surface's picture; otherwise the next bind
      // would land on the reflection's unit.
      glActiveTexture(GL_TEXTURE0);
      textures.Bind(m.texture);
      int sides = m.doubleSided ? 2 : 1;
      if (sides != lastSides) {
        if (sides == 2) {
          glDisable(GL_CULL_FACE);
        } else {
          glEnable(GL_CULL_FACE);
        }
        lastSides = sides;
      }
      lastMaterial = item.material;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(item.first) * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(item.count / 3);
  }
}

// Fills the pixels that no opaque object has covered, so it has to come after them. It leaves its
// own program current and face culling off; the steps that follow set both for themselves.
void ScenePass::DrawSky(Textures& textures, RenderStats& stats) {
  SetFrameUniforms(sky_);
  glUniform1f(sky_.skyPictureOn, skyPicture_ != 0 ? 1.0f : 0.0f);
  glUniform1f(sky_.skyTurn, skyTurn_);
  glUniform4fv(sky_.skyTint, 1, glm::value_ptr(skyTint_));
  glActiveTexture(GL_TEXTURE0);
  textures.Bind(skyPicture_);
  // The sky's depth equals the cleared value of 1, and GL_LESS would reject it. Depth writes are
  // off, and both settings are put back at the end.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  ++stats.triangles;
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

// Builds camera-facing quads on the processor and draws them with one call per system. Particles
// are sorted within their own system, while the systems follow one another in scene order. The
// depth test set by Draw stays on, so opaque objects in front hide them.
void ScenePass::DrawParticles(const Renderer::Scene& scene, Textures& textures, RenderStats& stats) {
  std::vector<ParticleVertex> vertices;
  std::vector<std::pair<float, const Particle*>> order;
  Mat4 inverseView = glm::inverse(view_);
  // The first two columns of the inverse view are the camera's right and up in world space; quads
  // spanned by them face the viewer squarely.
  Vec3 right = Vec3(inverseView[0]);
  Vec3 up = Vec3(inverseView[1]);
  SetFrameUniforms(particles_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  GLint soft = glGetUniformLocation(particles_.id, "soft");
  for (ParticleSystem* system : scene.particles) {
    const std::vector<Particle>& particles = system->particles();
    if (particles.empty()) continue;
    // World-space particles keep their place when the emitter moves; others are carried along by
    // its matrix.
    Mat4 pose = system->worldSpace ? Mat4(1) : system->transform().localToWorldMatrix();
    order.clear();
    for (const Particle& particle : particles) {
      Vec3 at = Vec3(pose * Vec4(particle.position, 1));
      order.emplace_back(glm::distance(at, cameraPosition_), &particle);
    }
    // Farthest first, because blending lays each quad over what is already there.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    vertices.clear();
    for (const auto& [distance, particle] : order) {
      // The share of its life the particle has behind it, which drives size and colour alike. With
      // sizes 1 to 3 and a quarter of life gone, the quad is 1.5 across and `half` is 0.75.
      float t = std::clamp(particle->age / particle->lifetime, 0.0f, 1.0f);
      float half = 0.5f * (system->startSize + (system->endSize - system->startSize) * t);
      Color c{system->startColor.r + (system->endColor.r - system->startColor.r) * t,
              system->startColor.g + (system->endColor.g - system->startColor.g) * t,
              system->startColor.b + (system->endColor.b - system->startColor.b) * t,
              system->startColor.a + (system->endColor.a - system->startColor.a) * t};
      uint32_t rgba = Pack(c);
      Vec3 at = Vec3(pose * Vec4(particle->position, 1));
      Vec3 r = right * half;
      Vec3 u = up * half;
      // Corners run from bottom left round to top left. Texture v is 1 at the bottom, so a picture
      // whose first row is its top stands upright.
      ParticleVertex a{at - r - u, {0, 1}, rgba}, b{at + r - u, {1, 1}, rgba}, cc{at + r + u, {1, 0}, rgba},
          d{at - r + u, {0, 0}, rgba};
      for (const ParticleVertex& v : {a, b, cc, a, cc, d}) vertices.push_back(v);
    }
    // Replaces the buffer's whole storage for each system, so draws already issued from the old
    // contents are not disturbed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    if (system->additive) {
      // Adds to the picture without dimming what lies behind, as suits fire or sparks; alpha still
      // scales how much is added.
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
      // The separate alpha factors keep an opaque target opaque: alpha 0.3 over 1 gives 0.3 + 0.7
      // = 1, where the plain blend would leave 0.79.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // The particle's colour is as picked on screen; the light scales it the way it scales the world.
    Vec3 light(1);
    if (system->lit) {
      Vec3 linear = (skyTop_ + skyGround_) * 0.5f * ambient_ + sunColour_ * 0.6f;
      // The same curve as Display in the shaders, needed here because the particle shader writes
      // its colours out without it. A linear light of 1 comes out as exactly 1 and leaves the
      // colour as picked.
      light = glm::pow(linear / (Vec3(1) + 0.12f * linear) * 1.12f, Vec3(1 / 2.2f));
    }
    glUniform3fv(particles_.light, 1, glm::value_ptr(light));
    TextureId picture = system->texture.path.empty() ? 0 : textures.Load(system->texture.path);
    // No picture, or a load that yields 0, selects the round puff in the shader.
    glUniform1f(soft, picture == 0 ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    textures.Bind(picture);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertices.size() / 3);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// The ordinary view of a camera, not mirrored, so front faces keep their usual winding.
Eye Eye::Of(const Camera& camera, float aspect) {
  return {ViewOf(camera), ProjectionOf(camera, aspect), camera.transform().position(), false};
}

Eye Eye::CubeFace(const Camera& camera, int face) {
  // The graphics card's cube layout: each face seen with its right along the table's cross product, which is a
  // mirror of our left-handed view.
  static const Vec3 kForward[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  static const Vec3 kUp[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
  // A face number outside 0 to 5 is pulled to the nearest valid one, which keeps the table lookups
  // in bounds.
  const int f = std::clamp(face, 0, 5);
  Vec3 at = camera.transform().position();
  float nearPlane = std::max(camera.nearClipPlane, 0.001f);
  float farPlane = std::max(camera.farClipPlane, nearPlane + 0.01f);
  // A quarter turn of view at aspect 1 makes the six faces meet exactly at their edges; the
  // camera's own field of view is not used. The final `true` marks the image as mirrored, so that
  // Draw swaps the front-face winding.
  return {glm::lookAtRH(at, at + kForward[f], kUp[f]),
          glm::perspectiveRH_NO(glm::half_pi<float>(), 1.0f, nearPlane, farPlane), at, true};
}

void ScenePass::Draw(const Camera& camera, const Renderer::Scene& scene, const RenderSettings& settings,
                     Textures& textures, uint32_t framebuffer, int width, int height, RenderStats& stats) {
  // A height of 0 counts as 1 here, which avoids dividing by zero.
  float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  Draw(camera, Eye::Of(camera, aspect), scene, settings, textures, framebuffer, width, height, stats);
}

// Takes the viewpoint from `eye`, while `camera` still supplies the culling mask, cull distances,
// clear mode and far plane. That is how a cube face is drawn with a camera's settings.
void ScenePass::Draw(const Camera& camera, const Eye& eye, const Renderer::Scene& scene, const RenderSettings& settings,
                     Textures& textures, uint32_t framebuffer, int width, int height, RenderStats& stats) {
  if (!Ready()) return;
  view_ = eye.view;
  viewProjection_ = eye.projection * view_;
  inverseViewProjection_ = glm::inverse(viewProjection_);
  cameraPosition_ = eye.position;
  Frustum frustum = Frustum::FromMatrix(viewProjection_);

  // The sky of the scene, or a plain clear day.
  Sky defaults;
  // Just the first sky counts. Without one, the default values of a local Sky stand in, which
  // lives until the end of this call.
  Sky* first = scene.skies.empty() ? nullptr : scene.skies.front();
  const Sky& sky = first ? *first : defaults;
  std::shared_ptr<Material> skyMaterial = first ? first->skyMaterial() : nullptr;
  skyPicture_ = skyMaterial ? skyMaterial->texture : 0;
  skyTurn_ = skyMaterial ? skyMaterial->rotation : 0;
  skyTint_ = skyMaterial ? Vec4(skyMaterial->color.r, skyMaterial->color.g, skyMaterial->color.b, skyMaterial->color.a)
                         : Vec4(1);
  skyTop_ = Linear(sky.topColor);
  skyHorizon_ = Linear(sky.horizonColor);
  skyGround_ = Linear(sky.groundColor);
  ambient_ = sky.ambientIntensity;
  // The lower bound keeps 1 / fogLength finite when start and end coincide. With fog from 50 to
  // 250 metres the factor is 0.005, so a point at 150 is halfway through.
  float fogLength = std::max(sky.fogEnd - sky.fogStart, 0.01f);
  fog_ = Vec3(sky.fogStart, 1 / fogLength, sky.fog ? 1.0f : 0.0f);
  sunSize_ = sky.sunSize;

  // The first directional light becomes the sun and later ones are ignored. Other lights need a
  // range above 0, since the shader is given 1 / range.
  const Light* sun = nullptr;
  std::vector<const Light*> points;
  for (const Light* light : scene.lights) {
    if (light->kind == LightKind::Directional) {
      if (!sun) sun = light;
    } else if (light->range > 0) {
      points.push_back(light);
    }
  }
  if (sun) {
    Vec3 travel = sun->transform().forward();
    // Shaders want the direction towards the sun, the opposite of the way its light travels.
    sunDirection_ = -travel;
    sunColour_ = Linear(sun->color) * sun->intensity;
  } else {
    // Without a sun its colour is black, so diffuse light, highlight and glow vanish; the
    // direction just has to be a valid unit vector.
    sunDirection_ = Vec3(0, 1, 0);
    sunColour_ = Vec3(0);
  }
  // The four point lights nearest the camera that can reach what it sees.
  std::erase_if(points, [&](const Light* light) {
    // The light's reach as a box round its sphere, so a light behind the camera is kept when its
    // range extends into the view.
    Bounds reach;
    Vec3 at = light->transform().position();
    reach.Encapsulate(at - Vec3(light->range));
    reach.Encapsulate(at + Vec3(light->range));
    return !frustum.Intersects(reach);
  });
  std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
    return glm::distance(a->transform().position(), cameraPosition_) <
           glm::distance(b->transform().position(), cameraPosition_);
  });
  // The limit of 4 must match the array sizes in the lit fragment shader.
  pointCount_ = static_cast<int>(std::min<size_t>(points.size(), 4));
  for (int i = 0; i < pointCount_; ++i) {
    const Light& light = *points[static_cast<size_t>(i)];
    pointPosition_[i] = Vec4(light.transform().position(), 1 / light.range);
    pointColour_[i] = Linear(light.color) * light.intensity;
  }

  // The shadow map: one, near the camera, from the first sun that casts.
  bool shadows = settings.shadows && sun && sun->shadows && sun->shadowStrength > 0 && settings.shadowMapSize > 0;
  // Zero in the first component makes the shader skip the shadow lookup, so an old shadowMatrix_
  // does no harm.
  shadowParams_ = Vec4(0);
  if (shadows) {
    // The map is made at first use and remade when the setting changes; otherwise the texture is
    // reused from frame to frame.
    if (shadowSize_ != settings.shadowMapSize) {
      if (shadowMap_) glDeleteTextures(1, &shadowMap_);
      if (shadowFramebuffer_) glDeleteFramebuffers(1, &shadowFramebuffer_);
      shadowSize_ = settings.shadowMapSize;
      glGenTextures(1, &shadowMap_);
      glBindTexture(GL_TEXTURE_2D, shadowMap_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
                   GL_UNSIGNED_INT, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      // The shader reads this texture through sampler2DShadow, which needs compare mode. A lookup
      // then gives 1 where the point is no farther from the sun than the stored depth, and linear
      // filtering softens the edge between the two results.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
      glGenFramebuffers(1, &shadowFramebuffer_);
      glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
      // The framebuffer has depth only, so its colour output is switched off for drawing and
      // reading.
      GLenum none = GL_NONE;
      glDrawBuffers(1, &none);
      glReadBuffer(GL_NONE);
    }
    // No shadow texels are spent beyond the far plane, where nothing is drawn.
    float distance = std::min(sun->shadowDistance, camera.farClipPlane);
    DrawShadowMap(scene, camera, -sunDirection_, distance, stats);
    // Shadows fade over the last fifth of their distance: for 100 metres the fade starts at 80 and
    // is complete at 100, so the edge of the map does not show as a line.
    shadowParams_ = Vec4(1, std::clamp(sun->shadowStrength, 0.0f, 1.0f), distance * 0.8f, 1 / (distance * 0.2f));
  }

  // What the camera sees, split into opaque (near first, so hidden pixels cost little) and transparent (far first).
  opaque_.clear();
  transparent_.clear();
  for (MeshRenderer* renderer : scene.meshes) {
    int layer = renderer->sceneObject().layer();
    // Objects on masked layers or without indices leave the loop here and count as neither drawn
    // nor culled.
    if (camera.cullingMask != -1 && !(camera.cullingMask & (1 << layer))) continue;
    std::shared_ptr<Mesh> mesh = renderer->drawnMesh();
    if (!mesh || mesh->indices.empty()) continue;
    const Mat4& model = renderer->transform().localToWorldMatrix();
    Bounds box = mesh->bounds.Transformed(model);
    // A zero scale hides the object; wholly beyond the fog's end only the sky shows where it stands.
    const Vec3 nearest = glm::clamp(cameraPosition_, box.min, box.max);
    // Measured to the nearest point of the box, so an object that reaches out of the full fog is
    // still drawn.
    const bool fogged = sky.fog && glm::distance(nearest, cameraPosition_) > sky.fogEnd;
    if (fogged || glm::determinant(glm::mat3(model)) == 0 || !IsVisible(camera, frustum, cameraPosition_, box, layer)) {
      ++stats.objectsCulled;
      continue;
    }
    ++stats.objectsDrawn;
    // Done while gathering, so that the meshes are in place before DrawItems binds their vertex
    // arrays.
    Upload(*mesh);
    float distance = glm::distance(box.center(), cameraPosition_);
    const auto& materials = renderer->drawnMaterials();
    auto add = [&](uint32_t first, uint32_t count, size_t index) {
      // A range beyond the end of the material list uses the first material, so the list must hold
      // at least one. A renderer can feed both lists, its body to the opaque one and its glass to
      // the transparent one.
      const Material* material = index < materials.size() ? materials[index].get() : materials.front().get();
      Item item{mesh.get(), material, &model, first, count, distance, renderer->receiveShadows};
      (material->transparent ? transparent_ : opaque_).push_back(item);
    };
    if (mesh->subMeshes.empty()) {
      add(0, static_cast<uint32_t>(mesh->indices.size()), 0);
    } else {
      for (size_t i = 0; i < mesh->subMeshes.size(); ++i) {
        add(mesh->subMeshes[i].firstIndex, mesh->subMeshes[i].indexCount, i);
      }
    }
  }
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });

  // Bound after the shadow pass, which leaves its own framebuffer and viewport set.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  GLbitfield clear = 0;
  switch (camera.clearFlags) {
    case CameraClear::Sky:
    case CameraClear::Color: {
      // The sky mode clears to the horizon colour; DrawSky later paints over whatever the opaque
      // objects leave open.
      Color c = camera.clearFlags == CameraClear::Sky ? sky.horizonColor : camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, 1);
      clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
      break;
    }
    case CameraClear::Depth:
      // Keeps the colours already in the target and lets this camera draw in front of them.
      clear = GL_DEPTH_BUFFER_BIT;
      break;
    case CameraClear::Nothing:
      break;
  }
  // glClear obeys the depth mask, so writes must be on or the old depth would survive.
  glDepthMask(GL_TRUE);
  if (clear) glClear(clear);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // A mirrored view turns counter-clockwise triangles clockwise. Without the swap, culling would
  // drop the front faces and show the back ones.
  glFrontFace(eye.mirrored ? GL_CW : GL_CCW);

  SetFrameUniforms(lit_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_ : 0);
  DrawItems(opaque_, textures, stats);
  if (camera.clearFlags == CameraClear::Sky) DrawSky(textures, stats);
  if (!transparent_.empty()) {
    // The sky may have made its own program current, so the lit one is selected again.
    SetFrameUniforms(lit_);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are tested against the opaque depth but write none, so one pane does
    // not hide another behind it.
    glDepthMask(GL_FALSE);
    DrawItems(transparent_, textures, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // Last, so that particles blend over opaque, sky and transparent surfaces alike.
  DrawParticles(scene, textures, stats);
  glActiveTexture(GL_TEXTURE1);
  // Empties units 1 and 2 and ends on unit 0, so that a later bind that does not choose a unit
  // goes where it is expected.
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  // The shadow pass does not set the winding itself and relies on this reset after a mirrored
  // view.
  glFrontFace(GL_CCW);
}

// Releases what this class created and zeroes the ids, so a second call does nothing and a later
// Draw starts afresh. Buffers made by Upload belong to the meshes and are not touched here.
void ScenePass::Free() {
  for (GLuint program : {lit_.id, sky_.id, particles_.id, depthProgram_}) {
    if (program) glDeleteProgram(program);
  }
  lit_ = sky_ = particles_ = {};
  depthProgram_ = 0;
  if (shadowMap_) glDeleteTextures(1, &shadowMap_);
  if (shadowFramebuffer_) glDeleteFramebuffers(1, &shadowFramebuffer_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
  if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
  if (particleBuffer_) glDeleteBuffers(1, &particleBuffer_);
  shadowMap_ = shadowFramebuffer_ = emptyVao_ = particleVao_ = particleBuffer_ = 0;
  // With the size at 0, the next Draw that wants shadows sees a difference and makes the map
  // again.
  shadowSize_ = 0;
}

}  // namespace engine::render
