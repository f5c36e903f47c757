#pragma once
// Small helpers over OpenGL ES 3.0 for the renderer's own sources.

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

/// A linked shader program; 0 (and a logged error naming `name`) when it does not compile.
GLuint BuildProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

/// An offscreen frame: colour and depth, multisampled or not, with a plain colour texture to resolve into and read.
struct OffscreenTarget {
  int width = 0;
  int height = 0;
  int samples = 0;
  GLuint framebuffer = 0;  // what is drawn into
  GLuint colour = 0;       // renderbuffer (multisampled) or texture (plain)
  GLuint depth = 0;        // renderbuffer
  GLuint resolveFramebuffer = 0;
  GLuint resolveTexture = 0;

  /// Makes (or remakes, when the size or samples changed) the frame. False when the driver refuses it.
  bool Ensure(int width, int height, int samples);
  /// Copies a multisampled frame into the plain one; the frame to read is then `readFramebuffer()`.
  void Resolve() const;
  GLuint readFramebuffer() const { return samples > 0 ? resolveFramebuffer : framebuffer; }
  void Free();
};

/// Reads the bound read framebuffer: rows top first, four bytes each.
void ReadRgba(int width, int height, std::vector<uint8_t>& rgba);

}  // namespace engine::render
