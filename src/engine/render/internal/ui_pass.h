#pragma once
// The UI batch and the overlay's screen quads: screen-space triangles drawn with straight alpha over the frame.

#include "engine/render/internal/gl.h"
#include "engine/render/ui_batch.h"

namespace engine {
class Textures;
struct RenderStats;
}  // namespace engine

namespace engine::render {

class UiPass {
 public:
  ~UiPass();
  /// Draws the batch into the bound framebuffer of `width` by `height` pixels.
  void Draw(const UiBatch& batch, Textures& textures, int width, int height, RenderStats& stats);
  void Free();

 private:
  bool Ready();
  GLuint program_ = 0;
  GLint screen_ = -1;
  GLint alphaOnly_ = -1;
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  bool failed_ = false;
};

}  // namespace engine::render
