/*
 * Keeps tyre marks in a ring of at most kMaxMarks and turns them into a mesh of quads, each
 * joining a mark to the one it continues. Callers pass back the index they got from the previous
 * call to extend a strip, or -1 to start one. Changes only raise a version number; the vertex
 * lists and the mesh each remember the version they were built from and catch up when asked for or
 * in the late frame.
 */
#include "engine/vehicle/skid_marks.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
Registration<SkidMarks> registration("SkidMarks");
}  // namespace

void SkidMarks::Describe(Type<SkidMarks>& type) {
  type.Base<Component>()
      .Field("markWidth", &SkidMarks::markWidth)
      .Field("groundOffset", &SkidMarks::groundOffset)
      .Field("minDistance", &SkidMarks::minDistance)
      .Field("textureLength", &SkidMarks::textureLength)
      .Operation("AddSkidMark", &SkidMarks::AddSkidMark)
      .Operation("AddSkidMarkAt", &SkidMarks::AddSkidMarkAt)
      .Operation("Clear", &SkidMarks::Clear);
}

int SkidMarks::AddSkidMark(Vec3 posLeft, Vec3 posRight, Vec3 normal, float intensity, int lastIndex) {
  // Written as a negated test so that NaN is refused too; the -1 returned makes the caller's next
  // mark start a new strip.
  if (!(intensity >= 0)) return -1;
  intensity = std::min(intensity, 1.0f);
  Mark mark;
  mark.normal = normal;
  mark.left = posLeft + normal * groundOffset;
  mark.right = posRight + normal * groundOffset;
  mark.position = (mark.left + mark.right) * 0.5f;
  mark.intensity = intensity;
  bool continues = lastIndex >= 0 && lastIndex < static_cast<int>(marks_.size());
  // Too close to the last mark: nothing is stored and the same index comes back, so distance keeps
  // being measured from that mark until minDistance is reached.
  if (continues && glm::length(mark.position - marks_[lastIndex].position) < minDistance) return lastIndex;
  mark.lastIndex = continues ? lastIndex : -1;
  // Running length of the strip; a mark that starts a strip keeps the default instead.
  if (continues) mark.along = marks_[lastIndex].along + glm::length(mark.position - marks_[lastIndex].position);
  int index = next_;
  if (index < static_cast<int>(marks_.size())) {
    // The oldest mark makes way; marks that continued it now start their own strips.
    for (Mark& other : marks_) {
      if (other.lastIndex == index) other.lastIndex = -1;
    }
    // The new mark may continue the very slot it is about to overwrite; without this it would link
    // to itself.
    if (mark.lastIndex == index) mark.lastIndex = -1;
    marks_[index] = mark;
  } else {
    marks_.push_back(mark);
  }
  // While the ring fills, next_ equals the size and marks are appended; after the last slot it
  // wraps to 0 and the oldest is replaced.
  next_ = (next_ + 1) % kMaxMarks;
  ++version_;
  return index;
}

int SkidMarks::AddSkidMarkAt(Vec3 position, Vec3 sideways, Vec3 normal, float intensity, int lastIndex) {
  Vec3 half = sideways * (markWidth * 0.5f);
  return AddSkidMark(position - half, position + half, normal, intensity, lastIndex);
}

void SkidMarks::Clear() {
  marks_.clear();
  next_ = 0;
  ++version_;
}

const std::vector<SkidMarks::Vertex>& SkidMarks::vertices() {
  if (built_ != version_) Rebuild();
  return vertices_;
}

const std::vector<uint32_t>& SkidMarks::indices() {
  if (built_ != version_) Rebuild();
  return indices_;
}

void SkidMarks::Rebuild() {
  // UpdateMesh calls vertices() and then indices(); with the version noted here, the second call
  // does not rebuild, and its reference to the vertices stays good.
  built_ = version_;
  vertices_.clear();
  indices_.clear();
  auto colour = [](float intensity) {
    // Alpha sits in the top byte over white: intensity 0.5 gives 128, so 0x80ffffff.
    auto alpha = static_cast<uint32_t>(std::lround(std::clamp(intensity, 0.0f, 1.0f) * 255));
    return (alpha << 24) | 0x00ffffffu;
  };
  for (const Mark& mark : marks_) {
    // The start of a strip has nothing to join, so a lone mark draws nothing.
    if (mark.lastIndex < 0) continue;
    const Mark& last = marks_[mark.lastIndex];
    auto first = static_cast<uint32_t>(vertices_.size());
    // A textureLength of 0 or less counts as 1, which avoids dividing by zero. With a length of 2,
    // a quad from along 3 to 4 runs from v 1.5 to 2.
    float repeat = textureLength > 0 ? textureLength : 1;
    float from = last.along / repeat;
    // Each quad keeps its own v, so that one wrapped strip never stretches the texture backwards.
    float to = from + (mark.along - last.along) / repeat;
    vertices_.push_back({last.left, last.normal, {0, from}, colour(last.intensity)});
    vertices_.push_back({last.right, last.normal, {1, from}, colour(last.intensity)});
    vertices_.push_back({mark.left, mark.normal, {0, to}, colour(mark.intensity)});
    vertices_.push_back({mark.right, mark.normal, {1, to}, colour(mark.intensity)});
    // Two triangles sharing the edge between the last mark's right and the new mark's left point,
    // wound the same way.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
  }
}

void SkidMarks::OnLateFrame() {
  if (drawn_ != version_) UpdateMesh();
}

void SkidMarks::UpdateMesh() {
  drawn_ = version_;
  auto* renderer = GetComponent<MeshRenderer>();
  // A renderer already on the object keeps its own materials and shadow setting.
  if (!renderer) {
    renderer = sceneObject().AddComponent<MeshRenderer>();
    renderer->materials = {"TyreMark"};
    renderer->castShadows = false;
  }
  if (!mesh_) {
    mesh_ = std::make_shared<Mesh>();
    mesh_->dynamic = true;
  }
  // The marks lie in the world; the renderer draws at the object's pose.
  const Mat4 toLocal = transform().worldToLocalMatrix();
  const std::vector<Vertex>& strip = vertices();
  mesh_->vertices.resize(strip.size());
  for (size_t i = 0; i < strip.size(); ++i) {
    // w is 1 for positions, so translation applies, and 0 for normals, so only rotation and scale
    // do; scale can change their length, hence the normalize.
    mesh_->vertices[i] = {Vec3(toLocal * Vec4(strip[i].position, 1)),
                          glm::normalize(Vec3(toLocal * Vec4(strip[i].normal, 0))), strip[i].uv, strip[i].rgba};
  }
  mesh_->indices = indices();
  mesh_->MarkChanged();
  renderer->SetMesh(mesh_);
}

}  // namespace engine
