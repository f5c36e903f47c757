#pragma once
// A strip of marks on the ground: tyre marks, or the cleared road that a plough leaves. Each mark is two edge points
// linked to the mark before it; the strip's triangles join each mark to its predecessor, with the mark's intensity as
// the alpha of its vertex colour. It keeps the last 1024 marks. After each frame in which marks changed it hands the
// strip to the MeshRenderer on its object (one with the material "TyreMark" is added when there is none); the
// texture runs across the strip in u and repeats every `textureLength` metres along it in v.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

class SkidMarks : public Component {
 public:
  static void Describe(Type<SkidMarks>& type);
  static constexpr int kMaxMarks = 1024;

  float markWidth = 0.35f;     ///< metres across, for marks made from one point
  float groundOffset = 0.02f;  ///< metres the edges are raised along the normal, above the ground
  float minDistance = 0.1f;    ///< metres a mark must lie from the one it continues
  float textureLength = 0.6f;  ///< metres along the strip that the texture covers once

  void OnLateFrame() override;

  /// Adds a mark with these edges, continuing `lastIndex` (-1 starts a new strip), and gives its index. Intensity is
  /// at most 1; a negative one adds nothing and gives -1. A mark too near the one it continues adds nothing and gives
  /// `lastIndex`.
  int AddSkidMark(Vec3 posLeft, Vec3 posRight, Vec3 normal, float intensity, int lastIndex);
  /// The same, `markWidth` wide across `sideways` (a unit vector along the ground) at `position`.
  int AddSkidMarkAt(Vec3 position, Vec3 sideways, Vec3 normal, float intensity, int lastIndex);
  void Clear();

  struct Mark {
    Vec3 position{0, 0, 0};  ///< the middle of the two raised edges
    Vec3 normal{0, 1, 0};
    Vec3 left{0, 0, 0};
    Vec3 right{0, 0, 0};
    float intensity = 0;
    int lastIndex = -1;
    float along = 0;  ///< metres along its strip from the strip's first mark
  };
  const std::vector<Mark>& marks() const { return marks_; }

  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    uint32_t rgba;  ///< 0xAABBGGRR: white, alpha from the intensity
  };
  /// The strip, rebuilt when marks changed since the last read.
  const std::vector<Vertex>& vertices();
  const std::vector<uint32_t>& indices();
  /// Grows each time the strip changes.
  uint64_t version() const { return version_; }

 private:
  void Rebuild();
  void UpdateMesh();
  std::vector<Mark> marks_;
  int next_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  uint64_t version_ = 0;
  uint64_t built_ = 0;
  uint64_t drawn_ = 0;
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
