#pragma once
// Layouts: rows, columns and grids that place their children, what a child asks of them, and fitting a rectangle to
// its content. The UI runs them in each layout pass, parents first; the sizes they ask of children are worked out
// from the children up.

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/ui/font.h"

namespace engine {

class RectTransform;
class SceneObject;

/// Overrides what an element tells the layouts; a value below 0 leaves the element's own.
class LayoutElement : public Component {
 public:
  static void Describe(Type<LayoutElement>& type);
  bool ignoreLayout = false;  ///< The layouts leave it where it is.
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  /// Shares of the room left over after the preferred sizes; 0 or below takes none.
  float flexibleWidth = -1, flexibleHeight = -1;
};

/// Room kept free inside a layout's rectangle.
struct RectOffset {
  static void Describe(Type<RectOffset>& type);
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const RectOffset&) const = default;
};

/// What an element asks of a layout along both axes.
struct LayoutSizes {
  Vec2 min{0, 0};
  Vec2 preferred{0, 0};
  Vec2 flexible{0, 0};
};
/// An element's sizes: its LayoutElement's, else its layout group's, else its graphic's wish, else 0.
LayoutSizes LayoutSizesOf(const SceneObject& object);

class LayoutGroup : public Component {
 public:
  static void Describe(Type<LayoutGroup>& type);
  /// The sizes the children ask for, with padding and spacing.
  virtual LayoutSizes Measure() const { return {}; }
  /// Places the children in this object's rectangle.
  virtual void Arrange() {}

  RectOffset padding;
  /// Where the children lie when they take less room than there is.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

 protected:
  /// Active children with a RectTransform that the layout places, in sibling order.
  std::vector<RectTransform*> Children() const;
};

/// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<HorizontalOrVerticalLayoutGroup>& type);
  LayoutSizes Measure() const override;
  void Arrange() override;

  float spacing = 0;
  /// The layout sets the children's sizes (from what they ask); otherwise it only moves them.
  bool childControlWidth = true, childControlHeight = true;
  /// Children take all the room along that axis (the spare room is shared out when they do not control their size).
  bool childForceExpandWidth = true, childForceExpandHeight = true;
  bool reverseArrangement = false;

 protected:
  bool vertical_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Describe(Type<HorizontalLayoutGroup>& type);
  HorizontalLayoutGroup() { vertical_ = false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static void Describe(Type<VerticalLayoutGroup>& type);
  VerticalLayoutGroup() { vertical_ = true; }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Type<GridLayoutGroup>& type);
  LayoutSizes Measure() const override;
  void Arrange() override;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;  ///< Horizontal fills a row before the next.
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

 private:
  void Counts(float width, float height, int count, int& columns, int& rows) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter : public Component {
 public:
  static void Describe(Type<ContentSizeFitter>& type);
  /// Sets the size now; the UI calls it in each layout pass.
  void Fit();
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
