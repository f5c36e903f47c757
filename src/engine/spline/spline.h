#pragma once
// A smooth curve through control points, for paths that objects follow. The points lie in the spline object's own
// frame; the curve passes through every one of them (a centripetal Catmull-Rom chain, its ends continued straight),
// so moving a point moves the curve near it only. Distances along the curve are metres in the world, found from a
// table of samples that `Refresh` rebuilds after the points or the object moved.

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Spline : public Component {
 public:
  static void Describe(Type<Spline>& type);

  /// Control points in the object's frame; a curve needs two.
  std::vector<Vec3> points;
  int samplesPerSegment = 16;

  int pointCount() const { return static_cast<int>(points.size()); }
  Vec3 GetControlPoint(int index) const;  ///< in the world
  void SetControlPoint(int index, Vec3 world);
  /// The first and last control points, in the world.
  Vec3 firstPoint() const { return GetControlPoint(0); }
  Vec3 lastPoint() const { return GetControlPoint(pointCount() - 1); }

  /// Rebuilds the length table; reads refresh it themselves when the points changed.
  void Refresh();
  /// Metres along the curve.
  float length() const;
  /// The point `distance` metres from the start, clamped to the ends.
  Vec3 GetPointAtDistance(float distance) const;
  /// The point at a share of the length, 0 to 1 (clamped).
  Vec3 GetPointAtPercent(float percent) const;
  /// The unit direction of travel at `distance`, or zero for a curve of no length.
  Vec3 GetDirectionAtDistance(float distance) const;

  void OnCreate() override { Refresh(); }

 private:
  Vec3 LocalAt(int segment, float t) const;
  void EnsureFresh() const;
  // Cumulative lengths at each sample; samplesPerSegment samples per segment plus the start.
  mutable std::vector<float> lengths_;
  mutable std::vector<Vec3> samples_;  // world positions
  mutable std::vector<Vec3> builtFrom_;
  mutable Mat4 builtPose_{1};
};

}  // namespace engine
