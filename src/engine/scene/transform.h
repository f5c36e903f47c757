#pragma once
// Position, rotation and scale relative to the parent, and the parent and children. Sibling order is drawing order in
// a canvas. World values are derived from the chain of parents and cached until a pose up the chain changes.

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
 public:
  static void Describe(Type<Transform>& type);

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation);
  /// Degrees, applied z, then x, then y; each read back in [0, 360).
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  /// A zero scale hides the object; nothing derived from it becomes NaN.
  void SetLocalScale(Vec3 scale);

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  /// The world scale, ignoring any skew from rotated parents.
  Vec3 lossyScale() const;

  /// Unit vectors of the local axes in world space: +z, +x, +y.
  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  /// Turns the object so that forward is `direction` (nothing happens for a zero direction).
  void SetForward(Vec3 direction);

  const Mat4& localToWorldMatrix() const;
  /// The inverse of localToWorldMatrix, where a zero scale gives zero rather than infinity.
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(Vec3 point) const;
  Vec3 InverseTransformPoint(Vec3 point) const;
  /// Rotation only.
  Vec3 TransformDirection(Vec3 direction) const;
  Vec3 InverseTransformDirection(Vec3 direction) const;
  /// Rotation and scale.
  Vec3 TransformVector(Vec3 vector) const;
  Vec3 InverseTransformVector(Vec3 vector) const;

  void Translate(Vec3 offset, Space relativeTo = Space::Self);
  /// Degrees about z, x, then y.
  void Rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vec3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));

  Transform* parent() const { return parent_; }
  /// Moves this transform under `parent` (nullptr: to the root of its scene), keeping its world pose or its local one.
  /// Refused, with a warning, when `parent` is this transform or one of its descendants.
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  bool IsChildOf(const Transform& ancestor) const;  ///< True for itself too.

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// A descendant by a path of names such as "Arm/Bucket", inactive ones included; nullptr when none.
  Transform* Find(std::string_view path) const;

  /// Set whenever the pose of this transform or of an ancestor changes; cleared by its user.
  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool changed) { hasChanged_ = changed; }

 protected:
  /// Runs after every write of the local position through this interface, so that a transform that keeps its place
  /// in other terms (a UI rectangle's anchored position) can take the new place up at once.
  virtual void OnLocalPositionWritten() {}

 private:
  friend class World;
  friend class SceneObject;
  void MarkChanged();
  void Update() const;

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  bool hasChanged_ = true;
  mutable bool dirty_ = true;
  mutable Mat4 world_{1};
  mutable Quat worldRotation_{1, 0, 0, 0};
};

}  // namespace engine
