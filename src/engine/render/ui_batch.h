#pragma once
// What the UI toolkit hands the renderer each frame: screen-space triangles in drawing order, cut into commands that
// share a texture and a clip rectangle. The UI fills it; the renderer draws it over the 3D view in one pass.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A texture the renderer has made; 0 is none (plain white).
using TextureId = uint32_t;

struct UiVertex {
  Vec2 position;  ///< Pixels from the top left of the window.
  Vec2 uv;        ///< Texture coordinates, 0 to 1.
  uint32_t rgba;  ///< Colour as 0xAABBGGRR, multiplied with the texture.
};

struct UiCommand {
  TextureId texture = 0;
  /// Whether the texture holds coverage only (a glyph atlas): its red channel is alpha and the colour is the vertex's.
  bool alphaOnly = false;
  /// The clip rectangle in pixels: x, y (top left), width, height; a width below 0 means no clipping.
  Vec4 clip{0, 0, -1, -1};
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct UiBatch {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiCommand> commands;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace engine
