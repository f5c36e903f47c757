// A snapshot of a transform that a level layout stores, and per-axis access to vectors.
#pragma once

#include "engine/base/math.h"
#include "engine/reflect/type.h"

namespace engine {
class Transform;
}

namespace game {

/// Position, rotation (Euler degrees, each in [0, 360)) and scale, in world or local space.
struct TransformInfo {
  static void Describe(engine::Type<TransformInfo>& type);
  bool operator==(const TransformInfo&) const = default;

  /// Records `targetTransform`; the scale only when `ignoreScaleFlag` is off.
  void SaveInfo(const engine::Transform& targetTransform, bool localFlag, bool ignoreScaleFlag);
  /// Writes the record back; the scale only when `ignoreScale` is off.
  void LoadInfo(engine::Transform& targetTransform) const;
  /// Zero position and rotation in world space; the scale and its flag stay.
  void Reset();

  engine::Vec3 position{0, 0, 0};
  engine::Vec3 rotation{0, 0, 0};
  engine::Vec3 scale{1, 1, 1};
  bool useLocalSpace = false;
  bool ignoreScale = true;
};

/// One component of a vector, chosen by an axis. An axis the vector lacks is logged and changes nothing.
class VectorAxis {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  static float GetValue(engine::Vec2 vector, Axis axis);
  static float GetValue(engine::Vec3 vector, Axis axis);
  static void SetValue(engine::Vec2& vector, Axis axis, float value);
  static void SetValue(engine::Vec3& vector, Axis axis, float value);
  static void AdjustValue(engine::Vec2& vector, Axis axis, float value);
  static void AdjustValue(engine::Vec3& vector, Axis axis, float value);
};

}  // namespace game
