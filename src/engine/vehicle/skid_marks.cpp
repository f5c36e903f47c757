#include "engine/vehicle/skid_marks.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"

namespace engine {

namespace {
Registration<SkidMarks> registration("SkidMarks");
}  // namespace

void SkidMarks::Describe(Type<SkidMarks>& type) {
  type.Base<Component>()
      .Field("markWidth", &SkidMarks::markWidth)
      .Field("groundOffset", &SkidMarks::groundOffset)
      .Field("minDistance", &SkidMarks::minDistance)
      .Operation("AddSkidMark", &SkidMarks::AddSkidMark)
      .Operation("Clear", &SkidMarks::Clear);
}

int SkidMarks::AddSkidMark(Vec3 posLeft, Vec3 posRight, Vec3 normal, float intensity, int lastIndex) {
  if (!(intensity >= 0)) return -1;
  intensity = std::min(intensity, 1.0f);
  Mark mark;
  mark.normal = normal;
  mark.left = posLeft + normal * groundOffset;
  mark.right = posRight + normal * groundOffset;
  mark.position = (mark.left + mark.right) * 0.5f;
  mark.intensity = intensity;
  bool continues = lastIndex >= 0 && lastIndex < static_cast<int>(marks_.size());
  if (continues && glm::length(mark.position - marks_[lastIndex].position) < minDistance) return lastIndex;
  mark.lastIndex = continues ? lastIndex : -1;
  int index = next_;
  if (index < static_cast<int>(marks_.size())) {
    // The oldest mark makes way; marks that continued it now start their own strips.
    for (Mark& other : marks_) {
      if (other.lastIndex == index) other.lastIndex = -1;
    }
    if (mark.lastIndex == index) mark.lastIndex = -1;
    marks_[index] = mark;
  } else {
    marks_.push_back(mark);
  }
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
  built_ = version_;
  vertices_.clear();
  indices_.clear();
  auto colour = [](float intensity) {
    auto alpha = static_cast<uint32_t>(std::lround(std::clamp(intensity, 0.0f, 1.0f) * 255));
    return (alpha << 24) | 0x00ffffffu;
  };
  for (const Mark& mark : marks_) {
    if (mark.lastIndex < 0) continue;
    const Mark& last = marks_[mark.lastIndex];
    auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({last.left, last.normal, {0, 0}, colour(last.intensity)});
    vertices_.push_back({last.right, last.normal, {1, 0}, colour(last.intensity)});
    vertices_.push_back({mark.left, mark.normal, {0, 1}, colour(mark.intensity)});
    vertices_.push_back({mark.right, mark.normal, {1, 1}, colour(mark.intensity)});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
  }
}

}  // namespace engine
