#pragma once
// The triangles one graphic hands the UI: in the graphic's own space (canvas units, y up), with one texture.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/ui_batch.h"

namespace engine {

class MeshBuilder {
 public:
  struct Vertex {
    Vec2 position;  ///< The graphic's own space.
    Vec2 uv;        ///< 0,0 is the top left of the texture.
    Color color;
  };

  void SetTexture(TextureId texture, bool alphaOnly = false) {
    texture_ = texture;
    alphaOnly_ = alphaOnly;
  }
  uint32_t AddVertex(Vec2 position, Vec2 uv, Color color) {
    vertices_.push_back({position, uv, color});
    return static_cast<uint32_t>(vertices_.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
  /// An upright rectangle from `min` to `max` showing the texture from `uvMin` (at the top left) to `uvMax`.
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    uint32_t a = AddVertex(min, {uvMin.x, uvMax.y}, color);
    uint32_t b = AddVertex({min.x, max.y}, uvMin, color);
    uint32_t c = AddVertex(max, {uvMax.x, uvMin.y}, color);
    uint32_t d = AddVertex({max.x, min.y}, uvMax, color);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
  void Clear() {
    vertices_.clear();
    indices_.clear();
    texture_ = 0;
    alphaOnly_ = false;
  }

  std::vector<Vertex>& vertices() { return vertices_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  TextureId texture() const { return texture_; }
  bool alphaOnly() const { return alphaOnly_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  TextureId texture_ = 0;
  bool alphaOnly_ = false;
};

}  // namespace engine
