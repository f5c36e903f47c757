#pragma once
// The lines that components add to show their shape in an editor screenshot: world-space segments with a colour.

#include <vector>

#include "engine/base/math.h"

namespace engine {

class EditorOutline {
 public:
  struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
  };

  void Line(Vec3 from, Vec3 to, Color color) { segments_.push_back({from, to, color}); }
  /// The twelve edges of a box of `size` round `center`, along the world axes.
  void Box(Vec3 center, Vec3 size, Color color);

  const std::vector<Segment>& segments() const { return segments_; }

 private:
  std::vector<Segment> segments_;
};

inline void EditorOutline::Box(Vec3 center, Vec3 size, Color color) {
  Vec3 h = size * 0.5f;
  auto corner = [&](int i) { return center + Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z}; };
  for (int i = 0; i < 8; ++i) {
    for (int bit = 1; bit < 8; bit <<= 1) {
      if (!(i & bit)) Line(corner(i), corner(i | bit), color);
    }
  }
}

}  // namespace engine
