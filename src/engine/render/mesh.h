#pragma once
// Triangles to draw: vertices, indices and the ranges that each use one material. Models load into meshes; code
// fills its own (tyre marks, particles) and marks them changed, and the renderer uploads what changed when it draws.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// An axis-aligned box. An empty one has min above max.
struct Bounds {
  Vec3 min{1e30f, 1e30f, 1e30f};
  Vec3 max{-1e30f, -1e30f, -1e30f};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 extents() const { return (max - min) * 0.5f; }
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  /// The box round this one after `matrix` (rotation, scale and translation).
  Bounds Transformed(const Mat4& matrix) const;
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Vec2 uv{0, 0};
  uint32_t rgba = 0xffffffff;  ///< Vertex colour as 0xAABBGGRR, linear; multiplies the material's colour.
};

/// The joints that move a vertex of a skinned mesh and how much each does; the weights sum to 1.
struct VertexSkin {
  uint16_t joints[4] = {0, 0, 0, 0};  ///< Indexes into the skin's joint list.
  float weights[4] = {0, 0, 0, 0};
};

/// A range of indices drawn with one material: the material at `material` in the renderer's list.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  int material = 0;
};

class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  ///< Triangles, counter-clockwise seen from their front.
  /// Empty means one range of all indices with material 0.
  std::vector<SubMesh> subMeshes;
  /// One entry a vertex for a mesh that a skin deforms (see Animator); empty for a rigid one.
  std::vector<VertexSkin> skin;
  Bounds bounds;
  /// A hint that the mesh is refilled often (each frame), such as a tyre mark strip.
  bool dynamic = false;

  /// Empties vertices, indices and ranges.
  void Clear();
  /// Recomputes `bounds` from the vertices.
  void RecalculateBounds();
  /// Tells the renderer to upload the mesh again before it next draws it; also recomputes the bounds.
  void MarkChanged();
  uint64_t version() const { return version_; }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }

  // The graphics card's copy, kept by the renderer.
  struct GpuCopy {
    uint32_t vao = 0, vertexBuffer = 0, indexBuffer = 0;
    uint64_t version = 0;
    size_t vertexCapacity = 0, indexCapacity = 0;
  };
  GpuCopy& gpu() const { return gpu_; }

 private:
  uint64_t version_ = 1;
  mutable GpuCopy gpu_;
};

}  // namespace engine
