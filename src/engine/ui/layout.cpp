/*
 * Works out how large UI objects want to be and sets their rectangles to match. Sizes are gathered
 * from below: LayoutSizesOf asks an object's group to Measure, and a row or column asks
 * LayoutSizesOf for each child in turn. Arrange works one level down: it reads the group's own
 * rectangle and writes the children's through PlaceChild, so an outer group has to be arranged
 * before the groups inside it. Axis 0 is x and axis 1 is y throughout, and positions count from
 * the parent's left and top edges.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

static Registration<LayoutElement> elementRegistration("LayoutElement");
static Registration<RectOffset> offsetRegistration("RectOffset");
static Registration<LayoutGroup> groupRegistration("LayoutGroup");
static Registration<HorizontalOrVerticalLayoutGroup> lineRegistration("HorizontalOrVerticalLayoutGroup");
static Registration<HorizontalLayoutGroup> rowRegistration("HorizontalLayoutGroup");
static Registration<VerticalLayoutGroup> columnRegistration("VerticalLayoutGroup");
static Registration<GridLayoutGroup> gridRegistration("GridLayoutGroup");
static Registration<ContentSizeFitter> fitterRegistration("ContentSizeFitter");
static EnumRegistration<TextAnchor> anchors("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                           {"UpperCenter", TextAnchor::UpperCenter},
                                                           {"UpperRight", TextAnchor::UpperRight},
                                                           {"MiddleLeft", TextAnchor::MiddleLeft},
                                                           {"MiddleCenter", TextAnchor::MiddleCenter},
                                                           {"MiddleRight", TextAnchor::MiddleRight},
                                                           {"LowerLeft", TextAnchor::LowerLeft},
                                                           {"LowerCenter", TextAnchor::LowerCenter},
                                                           {"LowerRight", TextAnchor::LowerRight}});
static EnumRegistration<GridCorner> corners("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                                           {"UpperRight", GridCorner::UpperRight},
                                                           {"LowerLeft", GridCorner::LowerLeft},
                                                           {"LowerRight", GridCorner::LowerRight}});
static EnumRegistration<GridAxis> gridAxes("GridAxis",
                                           {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
static EnumRegistration<GridConstraint> constraints("GridConstraint",
                                                    {{"Flexible", GridConstraint::Flexible},
                                                     {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                                     {"FixedRowCount", GridConstraint::FixedRowCount}});
static EnumRegistration<FitMode> fitModes("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                                      {"MinSize", FitMode::MinSize},
                                                      {"PreferredSize", FitMode::PreferredSize}});

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Base<Component>()
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void RectOffset::Describe(Type<RectOffset>& type) {
  type.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Base<Component>().Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void HorizontalOrVerticalLayoutGroup::Describe(Type<HorizontalOrVerticalLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
      .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type) {
  type.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type) { type.Base<HorizontalOrVerticalLayoutGroup>(); }

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
  type.Base<Component>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit)
      .Operation("Fit", &ContentSizeFitter::Fit);
}

namespace {

LayoutGroup* EnabledGroup(const SceneObject& object) {
  // The first enabled group decides, and later ones on the same object are ignored. Null means
  // there is none.
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
    if (group->enabled()) return group;
  }
  return nullptr;
}

// Where `free` room puts the children along an axis: 0 at the start, 0.5 in the middle, 1 at the end.
float AlignmentAlong(TextAnchor anchor, int axis) {
  // Relies on TextAnchor being declared in rows of three, left to right and top to bottom.
  // MiddleRight is 5: column 2 gives 1 along x, row 1 gives 0.5 along y.
  int column = static_cast<int>(anchor) % 3;
  int row = static_cast<int>(anchor) / 3;
  return axis == 0 ? static_cast<float>(column) * 0.5f : static_cast<float>(row) * 0.5f;
}

// Puts a child at `position` (from its parent's left and top edges) with `size` along one axis.
void PlaceChild(RectTransform& child, int axis, float position, float size) {
  Vec2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
  // Both anchors go to one edge, left (0) or top (1), so that the size delta is the child's size.
  // The other axis keeps its values, which lets the two axes be placed one after the other.
  anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  child.SetAnchorMin(anchorMin);
  child.SetAnchorMax(anchorMax);
  Vec2 delta = child.sizeDelta();
  delta[axis] = size;
  child.SetSizeDelta(delta);
  Vec2 anchored = child.anchoredPosition();
  // The anchored position is that of the pivot, and y points up while `position` counts down. With
  // position 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
  anchored[axis] = axis == 0 ? position + size * child.pivot().x : -position - size * (1 - child.pivot().y);
  child.SetAnchoredPosition(anchored);
}

}  // namespace

// Gathers an object's minimum, preferred and flexible sizes in three steps, where later ones win:
// the group or else the graphics, then LayoutElement values, then the rule that preferred is not
// below minimum.
LayoutSizes LayoutSizesOf(const SceneObject& object) {
  LayoutSizes sizes;
  if (LayoutGroup* group = EnabledGroup(object)) {
    // With a group present, the object's own graphics are not asked, so a background picture does
    // not set the size of a panel.
    sizes = group->Measure();
  } else {
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->enabled()) continue;
      Vec2 wish = graphic->preferredSize();
      // Several graphics share one rectangle, so the largest wish counts; a negative one is no
      // wish and is passed over.
      if (wish.x >= 0) sizes.preferred.x = std::max(sizes.preferred.x, wish.x);
      if (wish.y >= 0) sizes.preferred.y = std::max(sizes.preferred.y, wish.y);
    }
  }
  for (LayoutElement* element : object.GetComponents<LayoutElement>()) {
    if (!element->enabled()) continue;
    // A negative value leaves what was found so far, while 0 is a real setting and replaces it.
    // Where several enabled elements set the same value, the last one stands.
    if (element->minWidth >= 0) sizes.min.x = element->minWidth;
    if (element->minHeight >= 0) sizes.min.y = element->minHeight;
    if (element->preferredWidth >= 0) sizes.preferred.x = element->preferredWidth;
    if (element->preferredHeight >= 0) sizes.preferred.y = element->preferredHeight;
    if (element->flexibleWidth >= 0) sizes.flexible.x = element->flexibleWidth;
    if (element->flexibleHeight >= 0) sizes.flexible.y = element->flexibleHeight;
  }
  // Example: a text 60 wide with a minWidth of 100 ends with a preferred width of 100. Arrange
  // relies on this when it cuts from preferred towards minimum.
  sizes.preferred = glm::max(sizes.preferred, sizes.min);
  return sizes;
}

// Measure and Arrange both take their children from here, so that they count the same ones.
// Inactive objects, those without a RectTransform and those marked `ignoreLayout` take up no room
// and are not moved.
std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    SceneObject& object = child->sceneObject();
    if (!object.activeSelf()) continue;
    auto* rect = ObjectCast<RectTransform>(child);
    if (!rect) continue;
    bool ignored = false;
    for (LayoutElement* element : object.GetComponents<LayoutElement>()) ignored = ignored || element->ignoreLayout;
    if (!ignored) children.push_back(rect);
  }
  return children;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure() const {
  int main = vertical_ ? 1 : 0;
  int cross = 1 - main;
  bool control[2] = {childControlWidth, childControlHeight};
  LayoutSizes total;
  std::vector<RectTransform*> children = Children();
  for (RectTransform* child : children) {
    LayoutSizes sizes = LayoutSizesOf(child->sceneObject());
    Vec2 own = child->rect().size;
    for (int axis = 0; axis < 2; ++axis) {
      // Where the group does not control a size, the child's present size counts as both minimum
      // and preferred, because Arrange will leave it as it is.
      float min = control[axis] ? sizes.min[axis] : own[axis];
      float preferred = control[axis] ? sizes.preferred[axis] : own[axis];
      // Children stand one after another along the main axis, so their sizes add up; across it
      // they lie side by side, so the largest counts.
      if (axis == main) {
        total.min[axis] += min;
        total.preferred[axis] += preferred;
        total.flexible[axis] += sizes.flexible[axis];
      } else {
        total.min[axis] = std::max(total.min[axis], min);
        total.preferred[axis] = std::max(total.preferred[axis], preferred);
        total.flexible[axis] = std::max(total.flexible[axis], sizes.flexible[axis]);
      }
    }
  }
  // The empty case is taken out first, because size() - 1 on an unsigned 0 would wrap to a huge
  // number.
  float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  Vec2 pad(static_cast<float>(padding.left + padding.right), static_cast<float>(padding.top + padding.bottom));
  total.min[main] += gaps;
  total.preferred[main] += gaps;
  // Padding is added on both axes, gaps only on the main one. Three children 50 wide with spacing
  // 10 and padding 5 on each side come to 150 + 20 + 10 = 180.
  total.min += pad;
  total.preferred += pad;
  (void)cross;
  return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  auto* self = ObjectCast<RectTransform>(&transform());
  if (!self) return;
  std::vector<RectTransform*> children = Children();
  // Reversed before anything is measured, so that `sizes`, `lengths` and `children` share one
  // index.
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  Vec2 size = self->rect().size;
  int main = vertical_ ? 1 : 0;
  bool control[2] = {childControlWidth, childControlHeight};
  bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  float startPad[2] = {static_cast<float>(padding.left), static_cast<float>(padding.top)};
  float inner[2] = {size.x - static_cast<float>(padding.left + padding.right),
                    size.y - static_cast<float>(padding.top + padding.bottom)};

  std::vector<LayoutSizes> sizes;
  // All children are measured before the first is moved, so placing one does not change the
  // figures for the next.
  for (RectTransform* child : children) sizes.push_back(LayoutSizesOf(child->sceneObject()));

  // Along the main axis: the preferred sizes, the spare room shared by the flexible shares, or cut from the
  // preferred towards the minimum when there is too little.
  std::vector<float> lengths(children.size());
  float used = 0, flexible = 0, minimum = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    float own = children[i]->rect().size[main];
    lengths[i] = control[main] ? sizes[i].preferred[main] : own;
    // Forced expansion gives a child a share of at least 1; a larger flexible size of its own
    // still counts in full.
    float share = std::max(sizes[i].flexible[main], expand[main] ? 1.0f : 0.0f);
    // The share is stored back, since the division of the spare room below must use the same
    // numbers that were summed in `flexible`.
    sizes[i].flexible[main] = share;
    if (control[main]) flexible += share;
    used += lengths[i];
    minimum += control[main] ? sizes[i].min[main] : own;
  }
  float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  // Above 0 there is room left over, below 0 too little.
  float spare = inner[main] - gaps - used;
  float extraGap = 0;
  if (spare > 0 && control[main] && flexible > 0) {
    // Example: 300 of room, lengths 100 and 50, shares 1 and 2. The spare 150 splits into 50 and
    // 100, and both children end at 150.
    for (size_t i = 0; i < children.size(); ++i) lengths[i] += spare * sizes[i].flexible[main] / flexible;
    spare = 0;
  } else if (spare > 0 && !control[main] && expand[main] && children.size() > 1) {
    // Children that keep their own size cannot grow, so the room goes between them: 60 spare among
    // four children widens each gap by 20.
    extraGap = spare / static_cast<float>(children.size() - 1);
    spare = 0;
  } else if (spare < 0 && control[main] && used > minimum) {
    // The part of the way from preferred to minimum that every child gives up, at most 1. Lengths
    // 100 and 60 with minimums 40 and 60 in a room of 130 lack 30 of a possible 60, so `cut` is
    // 0.5 and they become 70 and 60. The condition above keeps the divisor over 0.
    float cut = std::min(-spare, used - minimum) / (used - minimum);
    for (size_t i = 0; i < children.size(); ++i) {
      lengths[i] -= (lengths[i] - sizes[i].min[main]) * cut;
    }
    spare = 0;
  } else if (spare > 0 && !control[main] && expand[main] && children.size() == 1) {
    // One child that keeps its size and wants all the room: it sits in the middle of it.
  }
  // Only room still unshared is subject to the alignment. When the children are too long even so,
  // the row starts at the padding and runs past the far end.
  float position = startPad[main] + std::max(0.0f, spare) * AlignmentAlong(childAlignment, main);
  // This replaces the aligned position: a single child that is not resized but should expand is
  // centred whatever `childAlignment` says.
  if (spare > 0 && !control[main] && expand[main] && children.size() == 1) position = startPad[main] + spare * 0.5f;

  int cross = 1 - main;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    PlaceChild(child, main, position, lengths[i]);
    position += lengths[i] + spacing + extraGap;

    float room = inner[cross];
    float length = child.rect().size[cross];
    if (control[cross]) {
      bool fill = expand[cross] || sizes[i].flexible[cross] > 0;
      // A child that expands or has a flexible size takes the whole room; others take their
      // preferred size, up to the room.
      length = fill ? room : std::min(room, sizes[i].preferred[cross]);
      // Applied last, so the minimum wins even when it is larger than the room.
      length = std::max(length, sizes[i].min[cross]);
    }
    // In a room of 100, a child of 40 is moved by 30 when centred and by 60 at the end.
    float offset = startPad[cross] + (room - length) * AlignmentAlong(childAlignment, cross);
    PlaceChild(child, cross, offset, length);
  }
}

// Finds the columns and rows for `count` children. Both results are at least 1, also for an empty
// grid, because Arrange takes remainders and quotients by them.
void GridLayoutGroup::Counts(float width, float height, int count, int& columns, int& rows) const {
  columns = 1;
  rows = 1;
  if (count <= 0) return;
  int fixed = std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = fixed;
    // Rounds up so that a partly filled last row counts: 7 children in 3 columns need 3 rows. The
    // fixed number of columns stands even when there are fewer children.
    rows = (count + columns - 1) / columns;
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = fixed;
    columns = (count + rows - 1) / rows;
  } else if (startAxis == GridAxis::Horizontal) {
    // n cells have n - 1 gaps, so one more gap is added to the room before dividing by cell plus
    // gap. A width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    float inner = width - static_cast<float>(padding.left + padding.right) + spacing.x;
    // The small addition keeps an exact fit from losing a column to rounding; the lower bound
    // keeps one column when not even one cell fits.
    columns = std::max(1, static_cast<int>(std::floor((inner + 0.001f) / (cellSize.x + spacing.x))));
    // Columns that no child would reach are dropped, so that a short single row is aligned by its
    // real width.
    columns = std::min(columns, count);
    rows = (count + columns - 1) / columns;
  } else {
    // The same sum turned on its side: the height fixes the rows, and the columns follow.
    float inner = height - static_cast<float>(padding.top + padding.bottom) + spacing.y;
    rows = std::max(1, static_cast<int>(std::floor((inner + 0.001f) / (cellSize.y + spacing.y))));
    rows = std::min(rows, count);
    columns = (count + rows - 1) / rows;
  }
}

LayoutSizes GridLayoutGroup::Measure() const {
  auto* self = ObjectCast<const RectTransform>(&transform());
  Vec2 size = self ? self->rect().size : Vec2(0, 0);
  int count = static_cast<int>(Children().size());
  int columns = 1, rows = 1;
  // Without a fixed count the grid is measured for the rectangle as it stands now, so its wish can
  // change after a resize.
  Counts(size.x, size.y, count, columns, rows);
  // Counts gives 1 by 1 for an empty grid; zeros here leave just the padding.
  if (count == 0) columns = rows = 0;
  LayoutSizes sizes;
  auto extent = [](int n, float cell, float gap) { return n > 0 ? static_cast<float>(n) * cell + gap * (n - 1) : 0; };
  sizes.preferred = {static_cast<float>(padding.left + padding.right) + extent(columns, cellSize.x, spacing.x),
                     static_cast<float>(padding.top + padding.bottom) + extent(rows, cellSize.y, spacing.y)};
  // Cells have a fixed size, so the grid cannot give way: its minimum is its preferred size.
  sizes.min = sizes.preferred;
  return sizes;
}

void GridLayoutGroup::Arrange() {
  auto* self = ObjectCast<RectTransform>(&transform());
  if (!self) return;
  std::vector<RectTransform*> children = Children();
  Vec2 size = self->rect().size;
  int columns = 1, rows = 1;
  Counts(size.x, size.y, static_cast<int>(children.size()), columns, rows);
  // The size of all cells with the gaps between them, which is aligned as one block; a last row
  // that is not full is not aligned by itself.
  Vec2 block(static_cast<float>(columns) * cellSize.x + spacing.x * static_cast<float>(columns - 1),
             static_cast<float>(rows) * cellSize.y + spacing.y * static_cast<float>(rows - 1));
  Vec2 inner(size.x - static_cast<float>(padding.left + padding.right),
             size.y - static_cast<float>(padding.top + padding.bottom));
  // Example: a block of 320 in a room of 400, centred, starts 40 after the left padding.
  Vec2 start(static_cast<float>(padding.left) + (inner.x - block.x) * AlignmentAlong(childAlignment, 0),
             static_cast<float>(padding.top) + (inner.y - block.y) * AlignmentAlong(childAlignment, 1));
  bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  for (size_t i = 0; i < children.size(); ++i) {
    int index = static_cast<int>(i);
    // Horizontal fills row by row: with 3 columns, child 4 lands in column 1, row 1. Vertical
    // fills column by column: with 2 rows, child 3 lands in column 1, row 1.
    int column = startAxis == GridAxis::Horizontal ? index % columns : index / rows;
    int row = startAxis == GridAxis::Horizontal ? index / columns : index % rows;
    // The starting corner only mirrors the cell numbers, so the filling order above stays the
    // same: with 3 columns, column 0 becomes 2.
    if (fromRight) column = columns - 1 - column;
    if (fromBottom) row = rows - 1 - row;
    PlaceChild(*children[i], 0, start.x + static_cast<float>(column) * (cellSize.x + spacing.x), cellSize.x);
    PlaceChild(*children[i], 1, start.y + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
  }
}

void ContentSizeFitter::Fit() {
  auto* self = ObjectCast<RectTransform>(&transform());
  // A disabled fitter, or one on an object without a RectTransform, changes nothing.
  if (!self || !enabled()) return;
  FitMode modes[2] = {horizontalFit, verticalFit};
  // The width first: a wrapped text's height depends on it.
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    // Measured anew for each axis, so that the height is worked out with the width just set; one
    // measurement before the loop would use the old width.
    LayoutSizes sizes = LayoutSizesOf(sceneObject());
    float length = modes[axis] == FitMode::MinSize ? sizes.min[axis] : sizes.preferred[axis];
    self->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, length);
  }
}

}  // namespace engine
