// Arranging objects from a few numbers: children in a grid or on rings, a beam stretched between two points, an
// object kept at the middle of others, and the nearest point of a segment. The layouts re-arrange only when a setting
// or the number of active children changed; in the editor they follow their settings when asked to.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class GridSetPosition : public engine::Component {
 public:
  static void Describe(engine::Type<GridSetPosition>& type);

  void OnEditorReset() override;
  void OnFrame() override;
  void OnEditorFrame() override;
  void OnEditorOutline(engine::EditorOutline& outline) override;

  bool CheckNeedSortPosition() const;
  void SortPosition();

  engine::Ref<engine::Transform> targetRoot;
  engine::Vec3 startPosition{0, 0, 0};
  engine::Vec3 offset{10, 0, 10};  ///< Spacing of columns (x), layers (y) and rows (z).
  int columnCount = 5;
  int rowCount = 5;
  bool ignoreHeight = false;
  bool executeInEditModeFlag = false;
  int activeCount = 0;

 private:
  engine::Vec3 oldStartPosition{0, 0, 0};
  engine::Vec3 oldOffset{0, 0, 0};
  int oldcolumnCount = 0;
  int oldRowCount = 5;
};

class SetPositionCircles : public engine::Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  static void Describe(engine::Type<SetPositionCircles>& type);

  void OnEditorReset() override;
  void OnFrame() override;
  void OnEditorFrame() override;
  void OnEditorOutline(engine::EditorOutline& outline) override;

  bool CheckSettingValuesChange() const;
  void CacheSettingValues();
  void SetElementPosition();
  void SetItem(engine::Transform* item, Axis axis, float radiu, float rotation, float circlePosiiton, Axis forwardAxis);

  static float GetInitValue(int indexInCircle, int circleIndex, float valueInitInCircle,
                            float valueInitOffsetBetweenCircle);
  static float GetOffsetValue(int indexInCircle, int circleIndex, float offsetValueInCircle,
                              float offsetIncreaseInCircle, float offsetValueBetweenCircle,
                              float offsetIncreasebetweenCircle);
  /// The circle of element `index`; `index` becomes its place in that circle and `circleElementCount` the circle's
  /// size. A circle holds at least one element, whatever the offset.
  static int GetCircleIndexInfo(int& index, int circleInitElementCount, int circleElementCountOffset,
                                int& circleElementCount);

  Axis forwardAxis = Axis::Z;
  engine::Ref<engine::Transform> targetRoot;
  int activeCount = 0;
  bool executeInEditModeFlag = false;
  Axis circleAxis = Axis::Y;
  int circleElementInitCount = 0;
  int circleElementCountOffset = 0;
  engine::Vec3 radiuSetting{0, 0, 0};  ///< Start, step and step increase of the radius within a circle.
  engine::Vec3 radiuSettingBetweenCircle{0, 0, 0};
  bool averangeRotationInSameCircle = true;
  engine::Vec3 rotationSetting{0, 0, 0};  ///< Degrees.
  engine::Vec3 rotationSettingBetweenCircle{0, 0, 0};
  engine::Vec3 positionSetting{0, 0, 0};
  engine::Vec3 positionSettingBetweenCircle{0, 0, 0};

 private:
  struct Settings {
    Axis forwardAxis = Axis::Z;
    Axis circleAxis = Axis::Y;
    int circleElementInitCount = 0;
    int circleElementCountOffset = 0;
    engine::Vec3 radiuSetting{0, 0, 0}, radiuSettingBetweenCircle{0, 0, 0};
    bool averangeRotationInSameCircle = true;
    engine::Vec3 rotationSetting{0, 0, 0}, rotationSettingBetweenCircle{0, 0, 0};
    engine::Vec3 positionSetting{0, 0, 0}, positionSettingBetweenCircle{0, 0, 0};
  };
  Settings Current() const;
  Settings cache_;
};

class LineItemTrack : public engine::Component {
 public:
  enum class LineAxis { X = 0, Y = 1, Z = 2 };

  static void Describe(engine::Type<LineItemTrack>& type);

  void OnEditorReset() override;
  void OnFrame() override { FreshLine(); }
  void OnEditorOutline(engine::EditorOutline& outline) override;

  void FreshLine();
  void AutoFindTarget();
  void RenameTarget();
  void CaculateUnitLength();
  static void SetValue(engine::Vec3& vector, LineAxis axis, float value);
  static float GetValue(engine::Vec3 vector, LineAxis axis);

  LineAxis axis = LineAxis::Z;
  engine::Ref<engine::Transform> rootItem;
  engine::Ref<engine::Transform> targetDot;
  float unitLength = 1;  ///< The target distance, in the root's local units, at which the stretch axis has scale 1.
  engine::Ref<engine::Transform> UpDirection;
  engine::Vec3 targetScale{1, 1, 1};

 private:
  void SetDirection();
  void SetLengthScale();
};

class TransformCenterPositionTrack : public engine::Component {
 public:
  static void Describe(engine::Type<TransformCenterPositionTrack>& type);

  void OnEditorReset() override { centerTransform = &transform(); }
  void OnStart() override;
  void OnFrame() override;
  void TrackCenterPosition();

  engine::Ref<engine::Transform> centerTransform;
  engine::Vec3 position{0, 0, 0};
  std::vector<engine::Ref<engine::Transform>> itemList;
  bool autoTrack = true;
};

/// The nearest point of a segment; its fields show the last query.
class LineMathf : public engine::Component {
 public:
  static void Describe(engine::Type<LineMathf>& type);

  engine::Vec3 GetNearstPointInSegment(engine::Vec3 targetPosition, engine::Vec3 segmentPoint1,
                                       engine::Vec3 segmentPoint2);

  float distance1 = 0;
  float distance2 = 0;
  bool closeFirstPoint = false;
  engine::Vec3 closePoint1{0, 0, 0};
  engine::Vec3 closePoint2{0, 0, 0};
  float angle = 0;  ///< Degrees.
  float nearstForwardDistance = 0;
};

/// Shows a LineMathf query in an editor screenshot: the segment in yellow, the way from the target in green.
class LineMathfTestDemo : public engine::Component {
 public:
  static void Describe(engine::Type<LineMathfTestDemo>& type);
  void OnEditorOutline(engine::EditorOutline& outline) override;

  engine::Ref<LineMathf> lineMathf;
  engine::Ref<engine::Transform> targetPoint;
  engine::Ref<engine::Transform> point1;
  engine::Ref<engine::Transform> point2;
  engine::Ref<engine::Transform> resultPoint;
  engine::Vec3 resultPosition{0, 0, 0};
};

}  // namespace game
