/*
 * Uploads a batch of screen-space triangles and draws it command by command with one small shader,
 * blended over what the bound framebuffer already holds. Draw calls Ready, which creates the
 * program, vertex array and buffers when there is first something to draw; after that each Draw
 * only refills the two buffers. Free releases the GL objects, and a later Draw builds them anew.
 * All of this needs a current GL context.
 */
#include "engine/render/internal/ui_pass.h"

#include <cstddef>

#include "engine/render/renderer.h"
#include "engine/render/textures.h"

namespace engine::render {
namespace {

// Positions are pixels from the top left, y downwards: on an 800 by 600 screen, (200, 150) becomes
// (-0.5, 0.5) in clip space. The string opens directly with #version because GLSL ES demands it on
// the first line.
constexpr std::string_view kVertex = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = uv;
  vColour = colour;
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

// With alphaOnly the red channel serves as coverage and the colour comes from the vertex alone;
// otherwise texel and vertex colour multiply.
constexpr std::string_view kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
uniform bool alphaOnly;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
void main() {
  vec4 texel = texture(picture, vUv);
  fragColour = alphaOnly ? vec4(vColour.rgb, vColour.a * texel.r) : vColour * texel;
}
)";

}  // namespace

UiPass::~UiPass() = default;

// A failed build is remembered in failed_, so a shader that does not compile is not tried again
// every frame.
bool UiPass::Ready() {
  if (program_ != 0) return true;
  if (failed_) return false;
  program_ = BuildProgram("ui", kVertex, kFragment);
  if (program_ == 0) {
    failed_ = true;
    return false;
  }
  screen_ = glGetUniformLocation(program_, "screen");
  alphaOnly_ = glGetUniformLocation(program_, "alphaOnly");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "picture"), 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array records this index buffer binding, so it has to be made while vao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, rgba)));
  glBindVertexArray(0);
  return true;
}

void UiPass::Draw(const UiBatch& batch, Textures& textures, int width, int height, RenderStats& stats) {
  if (batch.commands.empty() || batch.indices.empty() || !Ready()) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one, so an opaque target stays opaque: 0.5 over 1 gives 0.5
  // + 1 * 0.5 = 1, where the colour factors would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(screen_, static_cast<float>(width), static_cast<float>(height));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
               batch.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(uint32_t)),
               batch.indices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  bool scissor = false;
  for (const UiCommand& command : batch.commands) {
    if (command.indexCount == 0 || command.firstIndex + command.indexCount > batch.indices.size()) continue;
    // A negative clip width means the command is not clipped at all.
    bool clip = command.clip.z >= 0;
    if (clip) {
      if (command.clip.z == 0 || command.clip.w <= 0) continue;  // nothing of it can show
      if (!scissor) glEnable(GL_SCISSOR_TEST);
      scissor = true;
      // The clip is from the top left; the frame counts rows from the bottom.
      glScissor(static_cast<GLint>(command.clip.x), static_cast<GLint>(height - command.clip.y - command.clip.w),
                static_cast<GLsizei>(command.clip.z), static_cast<GLsizei>(command.clip.w));
    } else if (scissor) {
      glDisable(GL_SCISSOR_TEST);
      scissor = false;
    }
    textures.Bind(command.texture);
    glUniform1i(alphaOnly_, command.alphaOnly ? 1 : 0);
    // The last argument is a byte offset into the bound index buffer: firstIndex 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(command.indexCount / 3);
  }
  // A scissor test left on would also cut later clears and draws.
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  // Depth writes must be back on, or a later glClear would leave the depth buffer untouched. Depth
  // test, culling and blending stay as set here, so the next pass has to choose its own.
  glDepthMask(GL_TRUE);
}

void UiPass::Free() {
  if (program_) glDeleteProgram(program_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (indices_) glDeleteBuffers(1, &indices_);
  program_ = vao_ = vertices_ = indices_ = 0;
}

}  // namespace engine::render
