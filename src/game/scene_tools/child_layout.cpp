/*
 * Places child transforms from a handful of settings and keeps helper objects aligned with targets
 * that move. The two layouts share one cycle: a per-frame check compares the settings and the
 * number of active children with what the last layout stored, and a difference runs the layout,
 * which stores fresh copies before it writes local positions. The beam and the centre tracker keep
 * no such copies and recompute from the current transforms. The segment query runs on request and
 * leaves its intermediate values in its fields; the demo component feeds it from scene points and
 * draws the answer.
 */
#include "game/scene_tools/child_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/editor_outline.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/rig/joint_item.h"

namespace game {
namespace {

// These globals do their work by being constructed, so nothing refers to them by name. SetItem
// later looks up the names of SetPositionCircles.Axis for its log line.
engine::Registration<GridSetPosition> gridRegistration("GridSetPosition");
engine::Registration<SetPositionCircles> circlesRegistration("SetPositionCircles");
engine::Registration<LineItemTrack> lineRegistration("LineItemTrack");
engine::Registration<TransformCenterPositionTrack> centerRegistration("TransformCenterPositionTrack");
engine::Registration<LineMathf> mathRegistration("LineMathf");
engine::Registration<LineMathfTestDemo> demoRegistration("LineMathfTestDemo");
engine::EnumRegistration<SetPositionCircles::Axis> circleAxes("SetPositionCircles.Axis",
                                                              {{"X", SetPositionCircles::Axis::X},
                                                               {"Y", SetPositionCircles::Axis::Y},
                                                               {"Z", SetPositionCircles::Axis::Z}});
engine::EnumRegistration<LineItemTrack::LineAxis> lineAxes("LineItemTrack.LineAxis",
                                                           {{"X", LineItemTrack::LineAxis::X},
                                                            {"Y", LineItemTrack::LineAxis::Y},
                                                            {"Z", LineItemTrack::LineAxis::Z}});

const engine::Color kLayoutColor{0.1f, 0.8f, 1, 1};

// The engine's vector equality: nearer than about 1e-5.
bool Same(engine::Vec3 a, engine::Vec3 b) { return glm::dot(a - b, a - b) < 9.99999944e-11f; }

// Has to filter by the same two conditions as ActiveChildList: GridSetPosition stores the size of
// that list and compares it with this count, so a mismatch would make its check ask for a new
// layout on every frame.
int ActiveChildren(const engine::Transform& root) {
  int count = 0;
  for (const engine::Transform* child : root.children()) {
    if (child->sceneObject().activeSelf() && !child->sceneObject().destroying()) ++count;
  }
  return count;
}

// Keeps the order of root.children(). A child's place in this list is the number that decides its
// cell or its place on a ring, so hiding one child moves the later ones up by one at the next
// layout.
std::vector<engine::Transform*> ActiveChildList(const engine::Transform& root) {
  std::vector<engine::Transform*> out;
  for (engine::Transform* child : root.children()) {
    if (child->sceneObject().activeSelf() && !child->sceneObject().destroying()) out.push_back(child);
  }
  return out;
}

// Unit vector between two points, or the zero vector when they are nearer than 1e-5, which avoids
// dividing by a length of almost nothing. Callers must accept a zero direction.
engine::Vec3 Direction(engine::Vec3 from, engine::Vec3 to) {
  engine::Vec3 d = to - from;
  float length = glm::length(d);
  return length < 0.00001f ? engine::Vec3{0, 0, 0} : d / length;
}

// A cross at each child, so that a screenshot shows where a layout put things.
void MarkChildren(const engine::Transform* root, engine::EditorOutline& outline) {
  if (root == nullptr) return;
  for (const engine::Transform* child : root->children()) {
    // The marks test activeInHierarchy where the layouts test activeSelf: a child under a hidden
    // parent is still laid out but gets no cross.
    if (!child->sceneObject().activeInHierarchy()) continue;
    engine::Vec3 at = child->position();
    outline.Line(at - engine::Vec3{0.5f, 0, 0}, at + engine::Vec3{0.5f, 0, 0}, kLayoutColor);
    outline.Line(at - engine::Vec3{0, 0, 0.5f}, at + engine::Vec3{0, 0, 0.5f}, kLayoutColor);
    outline.Line(at, at + engine::Vec3{0, 1, 0}, kLayoutColor);
  }
}

}  // namespace

// --- GridSetPosition ---

void GridSetPosition::Describe(engine::Type<GridSetPosition>& type) {
  type.Base<engine::Component>()
      .Field("targetRoot", &GridSetPosition::targetRoot)
      .Field("startPosition", &GridSetPosition::startPosition)
      .Field("offset", &GridSetPosition::offset)
      .Field("columnCount", &GridSetPosition::columnCount)
      .Field("rowCount", &GridSetPosition::rowCount)
      .Field("ignoreHeight", &GridSetPosition::ignoreHeight)
      .Field("executeInEditModeFlag", &GridSetPosition::executeInEditModeFlag)
      .Field("activeCount", &GridSetPosition::activeCount)
      .Operation("CheckNeedSortPosition", &GridSetPosition::CheckNeedSortPosition)
      .Operation("SortPosition", &GridSetPosition::SortPosition);
}

void GridSetPosition::OnEditorReset() { targetRoot = &transform(); }

// Game frames do not look at executeInEditModeFlag; it governs OnEditorFrame alone.
void GridSetPosition::OnFrame() {
  if (CheckNeedSortPosition()) SortPosition();
}

void GridSetPosition::OnEditorFrame() {
  if (executeInEditModeFlag && CheckNeedSortPosition()) SortPosition();
}

void GridSetPosition::OnEditorOutline(engine::EditorOutline& outline) { MarkChildren(targetRoot.Get(), outline); }

// Compares with the copies that SortPosition stores. On a new component with default settings the
// answer is already true, because offset starts at (10, 0, 10) and oldOffset at zero, so the first
// frame lays the children out.
bool GridSetPosition::CheckNeedSortPosition() const {
  const engine::Transform* root = targetRoot.Get();
  if (root == nullptr) return false;
  return !Same(startPosition, oldStartPosition) || !Same(offset, oldOffset) || columnCount != oldcolumnCount ||
         rowCount != oldRowCount || activeCount != ActiveChildren(*root);
}

// Fills columns along x, then rows along z, then layers along y, in the parent's local space. With
// 5 columns, 5 rows and offset (10, 0, 10), child 7 gets x = 10 * (7 % 5) = 20 and z = 10 * (7 /
// 5) = 10, both plus startPosition.
void GridSetPosition::SortPosition() {
  engine::Transform* root = targetRoot.Get();
  if (root == nullptr) return;
  // The settings and the count are stored as one set; leaving one out would keep
  // CheckNeedSortPosition true and repeat the layout each frame.
  oldStartPosition = startPosition;
  oldOffset = offset;
  oldcolumnCount = columnCount;
  oldRowCount = rowCount;
  std::vector<engine::Transform*> children = ActiveChildList(*root);
  activeCount = static_cast<int>(children.size());
  const int cells = columnCount * rowCount;
  for (int n = 0; n < activeCount; ++n) {
    engine::Transform* child = children[static_cast<size_t>(n)];
    // The place within one layer. With 25 cells, child 27 has k = 2 and so returns to the first
    // row, while n / cells = 1 puts it on the second layer. Zero cells would make the modulo
    // divide by zero; k is then n itself, so with 5 columns and 0 rows the rows run on along z
    // without limit.
    const int k = cells == 0 ? n : n % cells;
    engine::Vec3 at;
    // A columnCount of 0 would divide by zero here and in the z line, so it is treated as a single
    // row that goes on along x.
    at.x = columnCount == 0 ? offset.x * static_cast<float>(n)
                            : offset.x * static_cast<float>(n % columnCount) + startPosition.x;
    at.z = columnCount == 0 ? startPosition.z : offset.z * static_cast<float>(k / columnCount) + startPosition.z;
    // The child keeps the height it has now, so heights set by hand or by other code survive the
    // layout.
    if (ignoreHeight) {
      at.y = child->localPosition().y;
    } else {
      at.y = cells == 0 ? startPosition.y : offset.y * static_cast<float>(n / cells) + startPosition.y;
    }
    child->SetLocalPosition(at);
  }
}

// --- SetPositionCircles ---

void SetPositionCircles::Describe(engine::Type<SetPositionCircles>& type) {
  type.Base<engine::Component>()
      .Field("forwardAxis", &SetPositionCircles::forwardAxis)
      .Field("targetRoot", &SetPositionCircles::targetRoot)
      .Field("activeCount", &SetPositionCircles::activeCount)
      .Field("executeInEditModeFlag", &SetPositionCircles::executeInEditModeFlag)
      .Field("circleAxis", &SetPositionCircles::circleAxis)
      .Field("circleElementInitCount", &SetPositionCircles::circleElementInitCount)
      .Field("circleElementCountOffset", &SetPositionCircles::circleElementCountOffset)
      .Field("radiuSetting", &SetPositionCircles::radiuSetting)
      .Field("radiuSettingBetweenCircle", &SetPositionCircles::radiuSettingBetweenCircle)
      .Field("averangeRotationInSameCircle", &SetPositionCircles::averangeRotationInSameCircle)
      .Field("rotationSetting", &SetPositionCircles::rotationSetting)
      .Field("rotationSettingBetweenCircle", &SetPositionCircles::rotationSettingBetweenCircle)
      .Field("positionSetting", &SetPositionCircles::positionSetting)
      .Field("positionSettingBetweenCircle", &SetPositionCircles::positionSettingBetweenCircle)
      .Operation("CheckSettingValuesChange", &SetPositionCircles::CheckSettingValuesChange)
      .Operation("CacheSettingValues", &SetPositionCircles::CacheSettingValues)
      .Operation("SetElementPosition", &SetPositionCircles::SetElementPosition)
      .Operation("GetInitValue", &SetPositionCircles::GetInitValue)
      .Operation("GetOffsetValue", &SetPositionCircles::GetOffsetValue);
}

void SetPositionCircles::OnEditorReset() { targetRoot = &transform(); }

void SetPositionCircles::OnFrame() {
  if (targetRoot && CheckSettingValuesChange()) SetElementPosition();
}

void SetPositionCircles::OnEditorFrame() {
  if (executeInEditModeFlag && targetRoot && CheckSettingValuesChange()) SetElementPosition();
}

void SetPositionCircles::OnEditorOutline(engine::EditorOutline& outline) { MarkChildren(targetRoot.Get(), outline); }

SetPositionCircles::Settings SetPositionCircles::Current() const {
  // Aggregate initialisation fills Settings by position, so this order must match the member order
  // in the struct. Neighbours of the same type, such as the two counts or the vectors, would be
  // swapped without a compile error.
  return {forwardAxis,
          circleAxis,
          circleElementInitCount,
          circleElementCountOffset,
          radiuSetting,
          radiuSettingBetweenCircle,
          averangeRotationInSameCircle,
          rotationSetting,
          rotationSettingBetweenCircle,
          positionSetting,
          positionSettingBetweenCircle};
}

// A setting added to the component must be added here, in Settings and in Current() alike, or
// changing it will not trigger a layout.
bool SetPositionCircles::CheckSettingValuesChange() const {
  const Settings& c = cache_;
  if (forwardAxis != c.forwardAxis || circleAxis != c.circleAxis ||
      circleElementInitCount != c.circleElementInitCount || circleElementCountOffset != c.circleElementCountOffset ||
      averangeRotationInSameCircle != c.averangeRotationInSameCircle) {
    return true;
  }
  // Vectors are compared with the tolerance of Same, whereas the enums, counts and flag above are
  // compared exactly.
  if (!Same(radiuSetting, c.radiuSetting) || !Same(radiuSettingBetweenCircle, c.radiuSettingBetweenCircle) ||
      !Same(rotationSetting, c.rotationSetting) ||
      !Same(rotationSettingBetweenCircle, c.rotationSettingBetweenCircle) ||
      !Same(positionSetting, c.positionSetting) ||
      !Same(positionSettingBetweenCircle, c.positionSettingBetweenCircle)) {
    return true;
  }
  // The child count is compared last because it is the one test that walks the children; a missing
  // root counts as no change.
  const engine::Transform* root = targetRoot.Get();
  return root != nullptr && activeCount != ActiveChildren(*root);
}

// Marks the present settings as already laid out. Called by itself as an operation, it makes the
// next check return false without moving a child. With no root, activeCount keeps its old value.
void SetPositionCircles::CacheSettingValues() {
  cache_ = Current();
  if (const engine::Transform* root = targetRoot.Get()) activeCount = ActiveChildren(*root);
}

// The value at the first element of a circle: the start value plus one fixed amount for each
// circle further out. The place within the circle plays no part, hence the unnamed parameter.
float SetPositionCircles::GetInitValue(int, int circleIndex, float valueInitInCircle,
                                       float valueInitOffsetBetweenCircle) {
  return static_cast<float>(circleIndex) * valueInitOffsetBetweenCircle + valueInitInCircle;
}

// The sum of k steps, each larger than the one before by a constant increase. With step 2 and
// increase 1 on circle 0, element 3 gets 2 * 3 + 1 * 3 = 9, which is 2 + 3 + 4. The BetweenCircle
// values raise the step and the increase once per circle.
float SetPositionCircles::GetOffsetValue(int indexInCircle, int circleIndex, float offsetValueInCircle,
                                         float offsetIncreaseInCircle, float offsetValueBetweenCircle,
                                         float offsetIncreasebetweenCircle) {
  const float k = static_cast<float>(indexInCircle);
  const float c = static_cast<float>(circleIndex);
  const float pairs = static_cast<float>(indexInCircle * (indexInCircle - 1) / 2);
  return (c * offsetValueBetweenCircle + offsetValueInCircle) * k +
         (c * offsetIncreasebetweenCircle + offsetIncreaseInCircle) * pairs;
}

// Takes whole circles off the index until the rest fits. Index 10 with first size 4 and offset 2
// goes 10 - 4 = 6, then 6 - 6 = 0, which gives circle 2, place 0 and size 8.
int SetPositionCircles::GetCircleIndexInfo(int& index, int circleInitElementCount, int circleElementCountOffset,
                                           int& circleElementCount) {
  int n = std::max(1, circleInitElementCount);
  int c = 0;
  while (index >= n) {
    index -= n;
    // The lower bound of 1 ends the loop under a negative offset: with n at 0 or below, index
    // would stop shrinking.
    n = std::max(1, n + circleElementCountOffset);
    ++c;
  }
  circleElementCount = n;
  return c;
}

void SetPositionCircles::SetElementPosition() {
  engine::Transform* root = targetRoot.Get();
  if (root == nullptr) return;
  // Raised before the settings are cached, so that the cache holds the corrected count. In the
  // reverse order the next check would see 0 against 1 and run the layout once more.
  if (circleElementInitCount < 1) circleElementInitCount = 1;
  CacheSettingValues();
  std::vector<engine::Transform*> children = ActiveChildList(*root);
  // Each setting vector is read as x = start, y = step, z = increase of the step, and b holds the
  // amounts added to these per circle.
  auto value = [](engine::Vec3 s, engine::Vec3 b, int k, int c) {
    return GetInitValue(k, c, s.x, b.x) + GetOffsetValue(k, c, s.y, s.z, b.y, b.z);
  };
  for (size_t i = 0; i < children.size(); ++i) {
    int k = static_cast<int>(i);
    int n = 0;
    // Rewrites k from the child's overall number to its place on the ring, and sets n to that
    // ring's size.
    int c = GetCircleIndexInfo(k, circleElementInitCount, circleElementCountOffset, n);
    float radius = value(radiuSetting, radiuSettingBetweenCircle, k, c);
    float height = value(positionSetting, positionSettingBetweenCircle, k, c);
    // Even spacing uses just the x parts as the ring's start angle: on a ring of 8, place 3 stands
    // 45 * 3 = 135 degrees past it. n is at least 1 here, so the division is defined. Otherwise
    // the angle follows the same start, step and increase rule as radius and height.
    float angle = averangeRotationInSameCircle
                      ? rotationSetting.x + rotationSettingBetweenCircle.x * static_cast<float>(c) +
                            static_cast<float>((360 / n) * k)
                      : value(rotationSetting, rotationSettingBetweenCircle, k, c);
    SetItem(children[i], circleAxis, radius, angle, height, forwardAxis);
  }
}

void SetPositionCircles::SetItem(engine::Transform* item, Axis axis, float radiu, float rotation, float circlePosiiton,
                                 Axis forwardAxis) {
  if (item == nullptr) return;
  // Clears the old pose first. The Rotate calls below turn relative to the current rotation, so
  // without a known start the turns of earlier layouts could remain in the result.
  item->SetLocalPosition({0, 0, 0});
  item->SetLocalRotation(engine::Quat{1, 0, 0, 0});
  const float s = std::sin(glm::radians(rotation));
  const float o = std::cos(glm::radians(rotation));
  engine::Vec3 at{0, 0, 0};
  switch (axis) {
    case Axis::Y:
      // The ring lies in the xz plane around y, with angle 0 on +z and 90 degrees on +x;
      // circlePosiiton shifts it along the axis.
      at = {radiu * s, circlePosiiton, radiu * o};
      item->SetLocalEulerAngles({0, rotation, 0});
      break;
    case Axis::X:
      // The ring lies in the yz plane, with angle 0 on +y and 90 degrees on +z.
      at = {circlePosiiton, radiu * o, radiu * s};
      item->SetLocalEulerAngles({rotation - 90, 0, -90});
      break;
    case Axis::Z:
      // The ring lies in the xy plane, with angle 0 on +y and 90 degrees on -x.
      at = {-radiu * s, radiu * o, circlePosiiton};
      item->SetLocalEulerAngles({rotation + 90, -90, -90});
      item->Rotate(engine::Vec3{0, 1, 0}, 180, engine::Space::Self);
      break;
    default: {
      // An enum field can hold a number without an enumerator. The item then stays at the local
      // origin, and the log gives the number when no name is found.
      const engine::EnumInfo* names = engine::FindEnum(typeid(Axis));
      const std::string* name = names ? names->NameOf(static_cast<int64_t>(axis)) : nullptr;
      engine::LogError("{}: Unknow Axis {}", sceneObject().Path(),
                       name ? *name : std::to_string(static_cast<int>(axis)));
      break;
    }
  }
  // The pose from the switch already serves forwardAxis Z. X and Y add a quarter turn about the
  // item's own axes, so these lines must follow the switch, which overwrites the rotation.
  if (forwardAxis == Axis::X) item->Rotate(engine::Vec3{0, 1, 0}, -90, engine::Space::Self);
  if (forwardAxis == Axis::Y) item->Rotate(engine::Vec3{1, 0, 0}, 90, engine::Space::Self);
  item->SetLocalPosition(at);
}

// --- LineItemTrack ---

void LineItemTrack::Describe(engine::Type<LineItemTrack>& type) {
  type.Base<engine::Component>()
      .Field("axis", &LineItemTrack::axis)
      .Field("rootItem", &LineItemTrack::rootItem)
      .Field("targetDot", &LineItemTrack::targetDot)
      .Field("unitLength", &LineItemTrack::unitLength)
      .Field("UpDirection", &LineItemTrack::UpDirection)
      .Field("targetScale", &LineItemTrack::targetScale)
      .Operation("FreshLine", &LineItemTrack::FreshLine)
      .Operation("AutoFindTarget", &LineItemTrack::AutoFindTarget)
      .Operation("RenameTarget", &LineItemTrack::RenameTarget)
      .Operation("CaculateUnitLength", &LineItemTrack::CaculateUnitLength);
}

void LineItemTrack::OnEditorReset() { rootItem = &transform(); }

void LineItemTrack::OnEditorOutline(engine::EditorOutline& outline) {
  if (rootItem && targetDot) {
    outline.Line(rootItem->position(), targetDot->position(), engine::Color{1, 0.92156863f, 0.015686275f, 1});
  }
}

// The direction must come first: once the stretch axis points at the target, the target has no
// sideways part in local space, and the length measured next does not depend on the scale of the
// other two axes.
void LineItemTrack::FreshLine() {
  if (!rootItem || !targetDot) return;
  SetDirection();
  SetLengthScale();
}

// Looks for the name that RenameTarget gives, built from this component's own object and not from
// rootItem. Children of the root win over its siblings, the first match ends the search, and with
// no match targetDot stays as it was.
void LineItemTrack::AutoFindTarget() {
  if (!rootItem) return;
  std::string name = sceneObject().name() + "Target";
  for (engine::Transform* child : rootItem->children()) {
    if (child->sceneObject().name() == name) {
      targetDot = child;
      return;
    }
  }
  if (engine::Transform* parent = rootItem->parent()) {
    for (engine::Transform* child : parent->children()) {
      if (child->sceneObject().name() == name) {
        targetDot = child;
        return;
      }
    }
  }
}

void LineItemTrack::RenameTarget() {
  if (targetDot) targetDot->sceneObject().SetName(sceneObject().name() + "Target");
}

// Takes the present local distance as the unit, which keeps the present look if the target lies on
// the stretch axis: at scale 3 with the target 6 units away the local distance is 2, and the next
// FreshLine finds 6 / 2 = 3 again.
void LineItemTrack::CaculateUnitLength() {
  if (!rootItem || !targetDot) return;
  unitLength = glm::length(rootItem->InverseTransformPoint(targetDot->position()));
}

void LineItemTrack::SetValue(engine::Vec3& vector, LineAxis axis, float value) {
  int index = static_cast<int>(axis);
  // The axis is used as a vector index, so a number outside the enum must be stopped here; the
  // vector is then left unchanged.
  if (index < 0 || index > 2) {
    engine::LogError("Error Axis ");
    return;
  }
  vector[index] = value;
}

float LineItemTrack::GetValue(engine::Vec3 vector, LineAxis axis) {
  int index = static_cast<int>(axis);
  if (index < 0 || index > 2) {
    engine::LogError("Error Axis ");
    return 0;
  }
  return vector[index];
}

void LineItemTrack::SetDirection() {
  engine::Transform& root = *rootItem;
  engine::Vec3 direction = Direction(root.position(), targetDot->position());
  if (axis == LineAxis::Y) {
    PointAxis(root, 1, direction);
  } else if (axis == LineAxis::X) {
    PointAxis(root, 0, direction);
  } else {
    // The fallback is stored in the field, so from then on the root's own up vector steers its
    // roll until another transform is assigned.
    if (!UpDirection) UpDirection = rootItem;
    root.LookAt(targetDot->position(), UpDirection->up());
  }
}

void LineItemTrack::SetLengthScale() {
  engine::Transform& root = *rootItem;
  // Zero would divide by zero below; the replacement is written back to the field.
  if (unitLength == 0) unitLength = 1;
  targetScale = root.localScale();
  // The stretch axis goes back to scale 1 before measuring, as local distances shrink by the
  // scale. With unitLength 2 and a target 6 units away the result is 6 / 2 = 3; measured with that
  // 3 still applied, the distance would read 2 and the scale would fall to 1 on the next frame.
  SetValue(targetScale, axis, 1);
  root.SetLocalScale(targetScale);
  float length = glm::length(root.InverseTransformPoint(targetDot->position()));
  SetValue(targetScale, axis, length / unitLength);
  root.SetLocalScale(targetScale);
}

// --- TransformCenterPositionTrack ---

void TransformCenterPositionTrack::Describe(engine::Type<TransformCenterPositionTrack>& type) {
  type.Base<engine::Component>()
      .Field("centerTransform", &TransformCenterPositionTrack::centerTransform)
      .Field("position", &TransformCenterPositionTrack::position)
      .Field("itemList", &TransformCenterPositionTrack::itemList)
      .Field("autoTrack", &TransformCenterPositionTrack::autoTrack)
      .Operation("TrackCenterPosition", &TransformCenterPositionTrack::TrackCenterPosition);
}

void TransformCenterPositionTrack::OnStart() {
  if (autoTrack) TrackCenterPosition();
}

void TransformCenterPositionTrack::OnFrame() {
  if (autoTrack) TrackCenterPosition();
}

void TransformCenterPositionTrack::TrackCenterPosition() {
  if (itemList.empty()) return;
  // Starting from the opposite extremes lets the first present item replace both corners. lowest()
  // is needed because min() of a float is the smallest positive value.
  engine::Vec3 low{std::numeric_limits<float>::max()};
  engine::Vec3 high{std::numeric_limits<float>::lowest()};
  bool any = false;
  for (const auto& item : itemList) {
    if (const engine::Transform* t = item.Get()) {
      low = glm::min(low, t->position());
      high = glm::max(high, t->position());
      any = true;
    }
  }
  if (!any) return;  // only missing entries: there is no middle to go to
  // The middle of the bounding box, not the average: items at x = 0, 1 and 10 give 5.
  position = (low + high) * 0.5f;
  if (centerTransform) centerTransform->SetPosition(position);
}

// --- LineMathf ---

void LineMathf::Describe(engine::Type<LineMathf>& type) {
  type.Base<engine::Component>()
      .Field("distance1", &LineMathf::distance1)
      .Field("distance2", &LineMathf::distance2)
      .Field("closeFirstPoint", &LineMathf::closeFirstPoint)
      .Field("closePoint1", &LineMathf::closePoint1)
      .Field("closePoint2", &LineMathf::closePoint2)
      .Field("angle", &LineMathf::angle)
      .Field("nearstForwardDistance", &LineMathf::nearstForwardDistance)
      .Operation("GetNearstPointInSegment", &LineMathf::GetNearstPointInSegment);
}

// Works from the nearer end of the segment. Seen from there the foot of the perpendicular lies at
// most half way along, so the far end needs no test. For the segment (0, 0, 0) to (10, 0, 0) and
// target (3, 4, 0), distance1 is 5, the cosine is 30 / 50 = 0.6, the forward distance is 3 and the
// result is (3, 0, 0).
engine::Vec3 LineMathf::GetNearstPointInSegment(engine::Vec3 targetPosition, engine::Vec3 segmentPoint1,
                                                engine::Vec3 segmentPoint2) {
  distance1 = glm::length(targetPosition - segmentPoint1);
  distance2 = glm::length(targetPosition - segmentPoint2);
  closeFirstPoint = distance1 <= distance2;
  closePoint1 = closeFirstPoint ? segmentPoint1 : segmentPoint2;
  closePoint2 = closeFirstPoint ? segmentPoint2 : segmentPoint1;
  engine::Vec3 toTarget = targetPosition - closePoint1;
  engine::Vec3 along = closePoint2 - closePoint1;
  float lengths = std::sqrt(glm::dot(toTarget, toTarget) * glm::dot(along, along));
  // A target on the near end, or a segment of no length, gives angle 0, and the last line then
  // returns closePoint1. The clamp keeps rounding from pushing the ratio past 1, where acos yields
  // NaN.
  angle = lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(toTarget, along) / lengths, -1.0f, 1.0f)));
  // From 90 degrees on, the target lies beside or behind the near end, so that end is the nearest
  // point.
  if (angle >= 90) return closePoint1;
  // closePoint1 is the second point here, so the distances change places too: the next line needs
  // distance1 to be measured from closePoint1.
  if (!closeFirstPoint) std::swap(distance1, distance2);
  nearstForwardDistance = std::cos(glm::radians(angle)) * distance1;
  return closePoint1 + Direction(closePoint1, closePoint2) * nearstForwardDistance;
}

void LineMathfTestDemo::Describe(engine::Type<LineMathfTestDemo>& type) {
  type.Base<engine::Component>()
      .Field("lineMathf", &LineMathfTestDemo::lineMathf)
      .Field("targetPoint", &LineMathfTestDemo::targetPoint)
      .Field("point1", &LineMathfTestDemo::point1)
      .Field("point2", &LineMathfTestDemo::point2)
      .Field("resultPoint", &LineMathfTestDemo::resultPoint)
      .Field("resultPosition", &LineMathfTestDemo::resultPosition);
}

void LineMathfTestDemo::OnEditorOutline(engine::EditorOutline& outline) {
  // Without resultPoint the query is still run and drawn; the other four references are required.
  if (!lineMathf || !targetPoint || !point1 || !point2) return;
  resultPosition = lineMathf->GetNearstPointInSegment(targetPoint->position(), point1->position(), point2->position());
  if (resultPoint) resultPoint->SetPosition(resultPosition);
  outline.Line(point1->position(), point2->position(), engine::Color{1, 0.92156863f, 0.015686275f, 1});
  outline.Line(targetPoint->position(), resultPosition, engine::Color{0, 1, 0, 1});
}

}  // namespace game
