// Moves one property of one object between a shown and a hidden value at a steady speed, on real time, so that
// panels slide in and out while the game is frozen too.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class ToggleItem : public engine::Component {
 public:
  enum class ItemType {
    AnchoredPosition3D = 0,
    Position = 1,
    EulerAngle = 2,
    LocalPosition = 3,
    LocalEulerAngle = 4,
    LocalScale = 5
  };

  static void Describe(engine::Type<ToggleItem>& type);

  void OnFrame() override { FreshItem(false); }
  /// The own UI rectangle is driven, and both values take its anchored position now.
  void OnEditorReset() override;

  engine::Vec3 targetValue() const { return inShowing ? showValue : hideValue; }
  float targetSpeed() const { return inShowing ? showSpeed : hideSpeed > 0 ? hideSpeed : showSpeed; }
  /// The driven property now. Euler angles read back what this component last wrote (so a move from -90 to 270
  /// passes every angle between), unless that was zero.
  engine::Vec3 nowValue();
  void SetNowValue(engine::Vec3 value);

  /// One step toward `targetValue`, or all the way with `withoutTween`.
  void FreshItem(bool withoutTween);
  void ToggleInverse(bool withoutTween = false);
  void Toggle(bool flag, bool withoutTween = false);
  void GetShowValue() { showValue = nowValue(); }
  void GetHideValue() { hideValue = nowValue(); }
  void SetToShowValue();
  void SetToHideValue();

  static void Toggle(const std::vector<engine::Ref<ToggleItem>>& list, bool flag, bool withoutTween);
  static void ToggleItemState(ToggleItem* item, bool flag, bool withoutTween);
  /// True when `item` lies within `epsilonValue` of its target: it has arrived.
  static bool InActioning(ToggleItem* item, float epsilonValue);

  engine::Ref<engine::Transform> tweenItemRoot;
  ItemType itemType = ItemType::AnchoredPosition3D;
  engine::Vec3 showValue{0, 0, 0};
  engine::Vec3 hideValue{0, 0, 0};
  float showSpeed = 500;  ///< Property units a second of real time.
  float hideSpeed = 0;    ///< 0 or less: `showSpeed`.
  bool inShowing = false;

 private:
  engine::RectTransform* rect();

  engine::Ref<engine::RectTransform> _tweenItemRectRoot;
  engine::Vec3 _cacheValue{0, 0, 0};
};

}  // namespace game
