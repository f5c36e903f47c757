// Tools that change one object's pose on request: add to or multiply a property, with random amounts, move a mesh's
// foot to its pivot, round to grid units, move without moving the children, reparent at start, follow another
// object per axis, and swap objects for templates in place.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"

namespace engine {
class Transform;
}

namespace game {

class TransformAdjust : public engine::Component {
 public:
  enum class TransformAdjustSpace { World = 0, Self = 1, Local = 2 };
  enum class TransformProperties { Position = 0, Rotaition = 1, Scale = 2 };
  enum class TransformAdjustCalculation { Addition = 0, multiply = 1 };

  static void Describe(engine::Type<TransformAdjust>& type);

  /// The property: world or local position, world or local Euler angles in [0, 360), or the local scale.
  engine::Vec3 CurrentValue() const;
  void SetCurrentValue(engine::Vec3 value);
  void Adjust();

  TransformAdjustSpace targetSpace = TransformAdjustSpace::Self;
  TransformProperties targetProperties = TransformProperties::Position;
  TransformAdjustCalculation targetCaculation = TransformAdjustCalculation::Addition;
  engine::Vec3 adjustValue{0, 0, 0};
};

/// Adjusts once before the first frame, by amounts drawn between two corners.
class TransformAdjustRandom : public TransformAdjust {
 public:
  static void Describe(engine::Type<TransformAdjustRandom>& type);
  void OnStart() override;
  void RandomValue();

  engine::Vec3 randomStartValue{0, 0, 0};
  engine::Vec3 randomEndValue{0, 0, 0};
};

class PivotBottomOffset : public engine::Component {
 public:
  static void Describe(engine::Type<PivotBottomOffset>& type);

  void CaculateOffset();
  void MoveTargetOffset(float targetOffset);
  void MoveOffset() { MoveTargetOffset(offset); }
  void MoveLower() { MoveTargetOffset(lowest); }
  /// Brings the lowest vertex of an unscaled, unturned mesh to height 0.
  void SetGroudPosition();

  float offset = 0;
  float lowest = 0;
};

class SnapTransformValue : public engine::Component {
 public:
  static void Describe(engine::Type<SnapTransformValue>& type);

  void SnapLocalPosition();
  void SnapLocalRotaiton();
  void SnapLocalScale();
  void SnapValue();
  static engine::Vec3 snapVector3(engine::Vec3 targetValue, engine::Vec3 snapVector3Unit);
  /// The nearest multiple of the unit by magnitude, an exact half towards zero; a unit of 0 or less changes nothing.
  static float snapFloat(float targetValue, float snapFloatUnit);

  engine::Vec3 localPositionSnapUnit{0.01f, 0.01f, 0.01f};
  engine::Vec3 localRotationSnapUnit{0.01f, 0.01f, 0.01f};
  engine::Vec3 localScaleSnapUnit{0.01f, 0.01f, 0.01f};
};

class AnchorLocalPosition : public engine::Component {
 public:
  static void Describe(engine::Type<AnchorLocalPosition>& type);

  void OnEditorReset() override;
  void SetToAnchorPositionWithoutChangeChildren();
  void SetToTargetPositionWithoutChangeChildren();

  engine::Vec3 anchorValue{1, 1, 1};
  engine::Vec3 targetPosition{0, 0, 0};
};

class SetParentTransform : public engine::Component {
 public:
  static void Describe(engine::Type<SetParentTransform>& type);

  void OnCreate() override;
  void OnStart() override;
  void Init();

  engine::Ref<engine::Transform> targetParent;
  bool initInAwake = false;
  bool worldPositionStays = true;
};

class TransformTrack : public engine::Component {
 public:
  static void Describe(engine::Type<TransformTrack>& type);

  void OnEditorReset() override;
  void OnFrame() override { TrackInfo(); }
  void TrackInfo();
  /// Per component: target × flag where the flag is above 0, else source.
  static engine::Vec3 GetTargetValue(engine::Vec3 target, engine::Vec3 source, engine::Vec3 flag);

  engine::Vec3 tempValue{0, 0, 0};
  engine::Ref<engine::Transform> targetTrackPositionTransform;
  engine::Ref<engine::Transform> currentPositionTransform;
  engine::Vec3 targetPositionValue{0, 0, 0};
  engine::Vec3 trackPositionFlag{1, 1, 1};
  bool trackPositionUseLocalSpace = false;
  engine::Ref<engine::Transform> targetTrackRotationTransform;
  engine::Ref<engine::Transform> currentRotationTransform;
  engine::Vec3 targetRotaitionValue{0, 0, 0};
  engine::Vec3 trackRotationFlag{1, 1, 1};
  bool trackRotationUseLocalSpace = false;
};

class SceneObjectTemplateList : public engine::Component {
 public:
  static void Describe(engine::Type<SceneObjectTemplateList>& type);

  /// Drops empty entries, sorts by name and reports names that occur twice.
  void SortTemplateList();
  /// The last template of that name; empty when there is none.
  engine::TemplatePath GetTemplate(const std::string& name) const;

  std::vector<engine::TemplatePath> templates;
};

class SceneObjectTemplateReplace : public engine::Component {
 public:
  static void Describe(engine::Type<SceneObjectTemplateReplace>& type);

  /// The target takes the source's place: parent, sibling index, local pose, and its name unless `useTemplateName`.
  static void CopyTransformInfo(engine::Transform* source, engine::Transform* target, bool useTemplateName,
                                bool ignoreLocalScale);

  engine::TemplatePath targetTemplate;
  engine::Ref<SceneObjectTemplateList> templateList;
  bool useTemplateName = false;
  bool ignoreLocalScale = false;
};

}  // namespace game
