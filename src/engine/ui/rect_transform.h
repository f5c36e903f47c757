#pragma once
// The transform of a UI element: a rectangle placed against its parent's rectangle by anchors and a pivot.
//
// Units are canvas pixels, y up. The anchors are fractions of the parent's rectangle (0,0 its lower left, 1,1 its upper
// right); where the anchors differ, the rectangle stretches with the parent and `sizeDelta` is what it has more than
// the anchored area. `anchoredPosition` is the pivot's offset from the anchor point. The local position (of the plain
// transform) follows from these each time the parent's rectangle changes, and moving the local position by other means
// (a tween, SetPosition, a gauge moving its pole) moves the anchored position with it, measured against the parent's
// rectangle as it is then (before the first layout: as it is once laid out).
//
// An object under a canvas without a RectTransform covers its parent's whole rectangle.

#include <array>

#include "engine/base/math.h"
#include "engine/scene/transform.h"

namespace engine {

/// A rectangle in some local space: its lower left corner and its size.
struct Rect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};

  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.min.x + other.size.x && other.min.x < min.x + size.x && min.y < other.min.y + other.size.y &&
           other.min.y < min.y + size.y;
  }
  /// The part both share; a size of zero when they do not meet.
  Rect Intersect(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Transform {
 public:
  static void Describe(Type<RectTransform>& type);

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 value);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 value);
  /// The point of the rectangle that the anchored position places and that scale and rotation turn about.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 value);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 value);
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  /// The anchored position with the local z.
  Vec3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vec3 value);
  /// The lower left corner's offset from the lower left anchor.
  Vec2 offsetMin() const;
  void SetOffsetMin(Vec2 value);
  /// The upper right corner's offset from the upper right anchor.
  Vec2 offsetMax() const;
  void SetOffsetMax(Vec2 value);

  /// The rectangle in this transform's own space (the pivot at 0,0).
  Rect rect() const;
  /// Makes the rectangle `size` long along `axis`, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  /// Lower left, upper left, upper right, lower right, in world space (screen pixels for an overlay canvas).
  std::array<Vec3, 4> GetWorldCorners() const;

  /// Recomputes the local position from the anchored position after the parent's rectangle may have changed; the UI
  /// calls it for every element each frame, parents first.
  void Refresh();

 protected:
  void OnLocalPositionWritten() override;

 private:
  Vec2 AnchorReference() const;
  void Apply();
  /// Turns a local position written through the plain transform into the anchored position.
  void TakeUpLocalPosition();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_{0, 0};
  bool applying_ = false;      // Apply is writing the local position itself
  bool laidOut_ = false;       // Refresh has run once
  bool localPending_ = false;  // the local position was written and is not yet taken up
};

/// The rectangle of any transform under a canvas in its own space: a RectTransform's own, or else its parent's (a plain
/// transform covers its parent); zero for a plain transform at the root.
Rect RectOf(const Transform& transform);

}  // namespace engine
