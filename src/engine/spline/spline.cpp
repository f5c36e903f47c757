/*
 * Turns a chain of local control points into a smooth curve that can be queried by distance.
 * Refresh samples the curve in world space and keeps the running length beside each sample. The
 * queries first call EnsureFresh, which rebuilds that table when the points or the world matrix
 * differ from those it was built from, then interpolate between neighbouring samples.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
Registration<Spline> registration("Spline");

// Centripetal Catmull-Rom between p1 and p2 (Barry and Goldman's pyramid), which never loops or overshoots at
// uneven spacing.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  // The square root of the distance makes the spacing centripetal: points 4 apart get knots 2
  // apart. The floor keeps the divisors below from being zero when points coincide.
  auto knot = [](Vec3 a, Vec3 b) { return std::max(std::sqrt(glm::length(b - a)), 1e-4f); };
  float t0 = 0, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
  float u = t1 + (t2 - t1) * t;
  Vec3 a1 = (t1 - u) / (t1 - t0) * p0 + (u - t0) / (t1 - t0) * p1;
  Vec3 a2 = (t2 - u) / (t2 - t1) * p1 + (u - t1) / (t2 - t1) * p2;
  Vec3 a3 = (t3 - u) / (t3 - t2) * p2 + (u - t2) / (t3 - t2) * p3;
  Vec3 b1 = (t2 - u) / (t2 - t0) * a1 + (u - t0) / (t2 - t0) * a2;
  Vec3 b2 = (t3 - u) / (t3 - t1) * a2 + (u - t1) / (t3 - t1) * a3;
  return (t2 - u) / (t2 - t1) * b1 + (u - t1) / (t2 - t1) * b2;
}
}  // namespace

void Spline::Describe(Type<Spline>& type) {
  type.Base<Component>()
      .Field("points", &Spline::points)
      .Field("samplesPerSegment", &Spline::samplesPerSegment)
      .Operation("Refresh", &Spline::Refresh)
      .Operation("length", &Spline::length)
      .Operation("GetPointAtDistance", &Spline::GetPointAtDistance)
      .Operation("GetPointAtPercent", &Spline::GetPointAtPercent);
}

Vec3 Spline::GetControlPoint(int index) const {
  if (points.empty()) return transform().position();
  index = std::clamp(index, 0, pointCount() - 1);
  return transform().TransformPoint(points[static_cast<size_t>(index)]);
}

// An index out of range is ignored here, whereas GetControlPoint clamps it. The samples catch up
// at the next query.
void Spline::SetControlPoint(int index, Vec3 world) {
  if (index < 0 || index >= pointCount()) return;
  points[static_cast<size_t>(index)] = transform().InverseTransformPoint(world);
}

// Needs a point at segment + 1, so the last valid segment is pointCount() - 2.
Vec3 Spline::LocalAt(int segment, float t) const {
  int last = pointCount() - 1;
  auto at = [&](int i) { return points[static_cast<size_t>(i)]; };
  Vec3 p1 = at(segment), p2 = at(segment + 1);
  // Beyond the ends the chain continues straight, so the curve leaves its end points along the end segments.
  Vec3 p0 = segment > 0 ? at(segment - 1) : 2.0f * p1 - p2;
  Vec3 p3 = segment + 2 <= last ? at(segment + 2) : 2.0f * p2 - p1;
  if (glm::length(p2 - p1) < 1e-6f) return p1;
  return CatmullRom(p0, p1, p2, p3, t);
}

// Entry i of lengths_ is the distance travelled to samples_[i]. With 4 points and 10 steps there
// are 31 entries: the first point, then 10 for each of 3 segments.
void Spline::Refresh() {
  builtFrom_ = points;
  builtPose_ = transform().localToWorldMatrix();
  lengths_.clear();
  samples_.clear();
  if (points.empty()) return;
  samples_.push_back(transform().TransformPoint(points[0]));
  lengths_.push_back(0);
  int steps = std::max(1, samplesPerSegment);
  for (int segment = 0; segment + 1 < pointCount(); ++segment) {
    for (int i = 1; i <= steps; ++i) {
      Vec3 next = transform().TransformPoint(LocalAt(segment, static_cast<float>(i) / static_cast<float>(steps)));
      lengths_.push_back(lengths_.back() + glm::length(next - samples_.back()));
      samples_.push_back(next);
    }
  }
}

// Only the points and the pose are compared; a new samplesPerSegment shows after the next Refresh.
void Spline::EnsureFresh() const {
  if (builtFrom_ != points || builtPose_ != transform().localToWorldMatrix()) const_cast<Spline*>(this)->Refresh();
}

float Spline::length() const {
  EnsureFresh();
  return lengths_.empty() ? 0 : lengths_.back();
}

Vec3 Spline::GetPointAtDistance(float distance) const {
  EnsureFresh();
  if (samples_.empty()) return transform().position();
  // Written as a negation so that NaN also gives the first sample.
  if (samples_.size() == 1 || !(distance > 0)) return samples_.front();
  if (distance >= lengths_.back()) return samples_.back();
  // Finds the first length beyond the distance; the checks above keep i between 1 and the last
  // index. With lengths 0, 2, 5 and distance 3, i is 2 and t is 1/3.
  size_t i = static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin());
  float span = lengths_[i] - lengths_[i - 1];
  float t = span > 0 ? (distance - lengths_[i - 1]) / span : 0;
  return glm::mix(samples_[i - 1], samples_[i], t);
}

Vec3 Spline::GetPointAtPercent(float percent) const {
  return GetPointAtDistance(std::clamp(percent, 0.0f, 1.0f) * length());
}

Vec3 Spline::GetDirectionAtDistance(float distance) const {
  float total = length();
  if (total <= 0) return Vec3(0);
  float step = std::min(0.1f, total * 0.5f);
  // The window of two steps slides inward at the ends rather than shrinking: on a length of 10,
  // distance 0 measures from 0 to 0.2 and distance 10 from 9.8 to 10.
  float from = std::clamp(distance - step, 0.0f, total - 2 * step);
  Vec3 d = GetPointAtDistance(from + 2 * step) - GetPointAtDistance(from);
  float l = glm::length(d);
  return l > 1e-6f ? d / l : Vec3(0);
}

}  // namespace engine
