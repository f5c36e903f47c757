/*
 * Builds shader programs, manages offscreen frames and reads pixels back through OpenGL ES. A
 * program is compiled in two halves and then linked, and a failure is logged and comes back as 0.
 * An offscreen frame is made by Ensure, drawn into, resolved if it is multisampled, and then read
 * through its plain framebuffer. These functions change the bound framebuffer and other GL state,
 * and need a current context.
 */
#include "engine/render/internal/gl.h"

#include <cstring>
#include <vector>

#include "engine/base/log.h"

namespace engine::render {
namespace {

GLuint Compile(std::string_view name, GLenum kind, std::string_view source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  auto length = static_cast<GLint>(source.size());
  // The length is passed because a string_view need not end in a zero byte.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    LogError("the {} shader {} does not compile: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint BuildProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both halves are compiled before this check, so one run logs the errors of both. The half that
  // did compile is deleted here, as no program will own it.
  if (vertex == 0 || fragment == 0) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion; GL drops them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    LogError("the shader program {} does not link: {}", name, log);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

bool OffscreenTarget::Ensure(int w, int h, int s) {
  // A matching frame returns at once and leaves the bindings as they are; a rebuild ends with
  // framebuffer 0 bound.
  if (framebuffer != 0 && w == width && h == height && s == samples) return true;
  // Must run before `samples` is overwritten: Free uses the old count to tell whether `colour`
  // names a renderbuffer or a texture.
  Free();
  width = w;
  height = h;
  samples = s;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  if (samples > 0) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  if (samples > 0) {
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  } else {
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps. This texture has one level, so without a plain
    // filter it would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  }
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (ok && samples > 0) {
    glGenFramebuffers(1, &resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
    glGenTextures(1, &resolveTexture);
    glBindTexture(GL_TEXTURE_2D, resolveTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture, 0);
    ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  if (!ok) {
    LogError("the driver refuses an offscreen frame of {}x{} with {} samples", w, h, s);
    // Leaves `framebuffer` at 0, so the next Ensure tries again even with the same size.
    Free();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return ok;
}

void OffscreenTarget::Resolve() const {
  // A plain frame was drawn straight into its texture, so there is nothing to copy.
  if (samples == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
  // A multisample resolve needs equal rectangles and matching formats, which is why both colour
  // buffers are GL_RGBA8. Depth stays behind.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void OffscreenTarget::Free() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (resolveFramebuffer) glDeleteFramebuffers(1, &resolveFramebuffer);
  if (depth) glDeleteRenderbuffers(1, &depth);
  if (resolveTexture) glDeleteTextures(1, &resolveTexture);
  if (colour) {
    if (samples > 0) {
      glDeleteRenderbuffers(1, &colour);
    } else {
      glDeleteTextures(1, &colour);
    }
  }
  framebuffer = colour = depth = resolveFramebuffer = resolveTexture = 0;
  width = height = 0;
}

// glReadPixels cannot read a multisampled framebuffer, so call Resolve and bind readFramebuffer()
// first.
void ReadRgba(int width, int height, std::vector<uint8_t>& rgba) {
  size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  rgba.resize(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    // GL delivers the bottom row first. With a height of 3, output row 0 is taken from row 2, row
    // 1 from row 1 and row 2 from row 0.
    std::memcpy(&rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
  }
}

}  // namespace engine::render
