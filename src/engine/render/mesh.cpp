#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

void Bounds::Encapsulate(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
  if (other.empty()) return;
  Encapsulate(other.min);
  Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (empty()) return *this;
  // The centre moves; the half sizes become the sum of the absolute matrix columns weighted by them.
  Vec3 c = Vec3(matrix * Vec4(center(), 1));
  Vec3 e = extents();
  Vec3 half = glm::abs(Vec3(matrix[0])) * e.x + glm::abs(Vec3(matrix[1])) * e.y + glm::abs(Vec3(matrix[2])) * e.z;
  Bounds out;
  out.min = c - half;
  out.max = c + half;
  return out;
}

// The graphics card's copy goes with the mesh; without a current context these calls do nothing.
Mesh::~Mesh() {
  if (gpu_.vao) glDeleteVertexArrays(1, &gpu_.vao);
  if (gpu_.vertexBuffer) glDeleteBuffers(1, &gpu_.vertexBuffer);
  if (gpu_.indexBuffer) glDeleteBuffers(1, &gpu_.indexBuffer);
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  subMeshes.clear();
  bounds = {};
  ++version_;
}

void Mesh::RecalculateBounds() {
  bounds = {};
  for (const MeshVertex& vertex : vertices) bounds.Encapsulate(vertex.position);
}

void Mesh::MarkChanged() {
  RecalculateBounds();
  ++version_;
}

}  // namespace engine
