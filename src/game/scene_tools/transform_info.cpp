/*
 * Copies a transform's pose into a plain record and writes it back, and reads or changes one
 * component of a vector picked by an axis. The record keeps its space and scale flags next to the
 * values, so LoadInfo writes in the same space SaveInfo read from. The vector methods share
 * Component, which turns an axis into an index or -1.
 */
#include "game/scene_tools/transform_info.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/transform.h"

namespace game {
namespace {

engine::Registration<TransformInfo> registration("TransformInfo");
engine::EnumRegistration<VectorAxis::Axis> axes("VectorAxis.Axis", {{"X", VectorAxis::Axis::X},
                                                                    {"Y", VectorAxis::Axis::Y},
                                                                    {"Z", VectorAxis::Axis::Z}});

// The component an axis names in a vector of `size` components, or -1 (logged) when it has none.
int Component(VectorAxis::Axis axis, int size) {
  // The enumerator values double as indices: Z is 2, which fits a vector of three components but
  // gives -1 for one of two.
  int index = static_cast<int>(axis);
  if (index >= 0 && index < size) return index;
  // The name is looked up for the log alone; a value without a registered name is printed as its
  // number.
  const engine::EnumInfo* names = engine::FindEnum(typeid(VectorAxis::Axis));
  const std::string* name = names ? names->NameOf(index) : nullptr;
  engine::LogError("Error Axis :{}", name ? *name : std::to_string(index));
  return -1;
}

}  // namespace

void TransformInfo::Describe(engine::Type<TransformInfo>& type) {
  type.Field("position", &TransformInfo::position)
      .Field("rotation", &TransformInfo::rotation)
      .Field("scale", &TransformInfo::scale)
      .Field("useLocalSpace", &TransformInfo::useLocalSpace)
      .Field("ignoreScale", &TransformInfo::ignoreScale);
}

void TransformInfo::SaveInfo(const engine::Transform& targetTransform, bool localFlag, bool ignoreScaleFlag) {
  // Both flags are stored with the values because LoadInfo takes no flags of its own.
  useLocalSpace = localFlag;
  ignoreScale = ignoreScaleFlag;
  position = localFlag ? targetTransform.localPosition() : targetTransform.position();
  rotation = localFlag ? targetTransform.localEulerAngles() : targetTransform.eulerAngles();
  // With the scale ignored, the record keeps whatever scale it held before.
  if (!ignoreScale) scale = targetTransform.localScale();
}

void TransformInfo::LoadInfo(engine::Transform& targetTransform) const {
  if (useLocalSpace) {
    targetTransform.SetLocalPosition(position);
    targetTransform.SetLocalEulerAngles(rotation);
  } else {
    targetTransform.SetPosition(position);
    targetTransform.SetEulerAngles(rotation);
  }
  if (!ignoreScale) targetTransform.SetLocalScale(scale);
}

void TransformInfo::Reset() {
  position = engine::Vec3(0, 0, 0);
  rotation = engine::Vec3(0, 0, 0);
  useLocalSpace = false;
}

float VectorAxis::GetValue(engine::Vec2 vector, Axis axis) {
  int index = Component(axis, 2);
  // A missing axis reads as 0, which a caller can't tell from a component that really is 0.
  return index < 0 ? 0 : vector[index];
}

float VectorAxis::GetValue(engine::Vec3 vector, Axis axis) {
  int index = Component(axis, 3);
  return index < 0 ? 0 : vector[index];
}

void VectorAxis::SetValue(engine::Vec2& vector, Axis axis, float value) {
  if (int index = Component(axis, 2); index >= 0) vector[index] = value;
}

void VectorAxis::SetValue(engine::Vec3& vector, Axis axis, float value) {
  if (int index = Component(axis, 3); index >= 0) vector[index] = value;
}

void VectorAxis::AdjustValue(engine::Vec2& vector, Axis axis, float value) {
  if (int index = Component(axis, 2); index >= 0) vector[index] += value;
}

void VectorAxis::AdjustValue(engine::Vec3& vector, Axis axis, float value) {
  if (int index = Component(axis, 3); index >= 0) vector[index] += value;
}

}  // namespace game
