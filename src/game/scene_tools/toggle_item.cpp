/*
 * Steps one Vec3 property of `tweenItemRoot` toward `showValue` or `hideValue`, whichever
 * `inShowing` selects. `OnFrame` calls `FreshItem`, which reads the property through `nowValue`
 * and writes it through `SetNowValue`. Both switch on `itemType`, so a new kind needs a case in
 * each as well as a registered name. The toggles set the flag and then go through `FreshItem`, so
 * a move can turn back midway from where it stands. Reader and writer share `_cacheValue`, which
 * in play carries a rotation from one step to the next.
 */
#include "game/scene_tools/toggle_item.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

engine::Registration<ToggleItem> registration("ToggleItem");
engine::EnumRegistration<ToggleItem::ItemType> itemTypes("ToggleItem.ItemType",
                                                         {{"AnchoredPosition3D",
                                                           ToggleItem::ItemType::AnchoredPosition3D},
                                                          {"Position", ToggleItem::ItemType::Position},
                                                          {"EulerAngle", ToggleItem::ItemType::EulerAngle},
                                                          {"LocalPosition", ToggleItem::ItemType::LocalPosition},
                                                          {"LocalEulerAngle", ToggleItem::ItemType::LocalEulerAngle},
                                                          {"LocalScale", ToggleItem::ItemType::LocalScale}});

}  // namespace

void ToggleItem::OnEditorReset() {
  tweenItemRoot = &transform();
  // `rect()` looks the rectangle up only while this is empty, so it is cleared before the call
  // below, which then finds the object's own.
  _tweenItemRectRoot = nullptr;
  if (engine::RectTransform* own = rect()) showValue = hideValue = own->anchoredPosition3D();
}

void ToggleItem::Describe(engine::Type<ToggleItem>& type) {
  type.Base<engine::Component>()
      .Field("tweenItemRoot", &ToggleItem::tweenItemRoot)
      .Field("itemType", &ToggleItem::itemType)
      .Field("showValue", &ToggleItem::showValue)
      .Field("hideValue", &ToggleItem::hideValue)
      .Field("showSpeed", &ToggleItem::showSpeed)
      .Field("hideSpeed", &ToggleItem::hideSpeed)
      .Field("inShowing", &ToggleItem::inShowing)
      .Operation("FreshItem", &ToggleItem::FreshItem)
      .Operation("ToggleInverse", &ToggleItem::ToggleInverse)
      .Operation<void(bool, bool)>("Toggle", &ToggleItem::Toggle)
      .Operation("GetShowValue", &ToggleItem::GetShowValue)
      .Operation("GetHideValue", &ToggleItem::GetHideValue)
      .Operation("SetToShowValue", &ToggleItem::SetToShowValue)
      .Operation("SetToHideValue", &ToggleItem::SetToHideValue);
}

engine::RectTransform* ToggleItem::rect() {
  // The cast gives null when the root is missing or is no UI rectangle, so callers must check the
  // result. A failed lookup is tried again on the next call.
  if (!_tweenItemRectRoot) _tweenItemRectRoot = dynamic_cast<engine::RectTransform*>(tweenItemRoot.Get());
  return _tweenItemRectRoot.Get();
}

engine::Vec3 ToggleItem::nowValue() {
  engine::Transform* root = tweenItemRoot.Get();
  if (!root) {
    _cacheValue = engine::Vec3(0, 0, 0);
    return _cacheValue;
  }
  // Angles read from a transform may come back as an equivalent turn, such as 280 for -80, which
  // would upset the distance to the target. A cached (0, -80, 0) has a squared length of 6400 and
  // is returned as it is. A cache near zero, as before the first read, falls through to the
  // transform.
  bool euler = itemType == ItemType::EulerAngle || itemType == ItemType::LocalEulerAngle;
  // In the editor the pose is read afresh: a designer may have turned the object by hand.
  if (euler && !world().editing() && glm::dot(_cacheValue, _cacheValue) >= 9.99999944e-11f) return _cacheValue;
  switch (itemType) {
    case ItemType::AnchoredPosition3D:
      _cacheValue = rect() ? rect()->anchoredPosition3D() : engine::Vec3(0, 0, 0);
      break;
    case ItemType::Position:
      _cacheValue = root->position();
      break;
    case ItemType::EulerAngle:
      _cacheValue = root->eulerAngles();
      break;
    case ItemType::LocalPosition:
      _cacheValue = root->localPosition();
      break;
    case ItemType::LocalEulerAngle:
      _cacheValue = root->localEulerAngles();
      break;
    case ItemType::LocalScale:
      _cacheValue = root->localScale();
      break;
    default:
      _cacheValue = engine::Vec3(0, 0, 0);
      engine::LogInfo("Unknow Type");
      break;
  }
  return _cacheValue;
}

void ToggleItem::SetNowValue(engine::Vec3 value) {
  engine::Transform* root = tweenItemRoot.Get();
  if (!root) return;
  // Stored unchanged, so that the next step of a rotation continues from the exact angles written
  // here.
  _cacheValue = value;
  switch (itemType) {
    case ItemType::AnchoredPosition3D:
      if (engine::RectTransform* rectangle = rect()) rectangle->SetAnchoredPosition3D(value);
      break;
    case ItemType::Position:
      root->SetPosition(value);
      break;
    case ItemType::EulerAngle:
      root->SetEulerAngles(value);
      break;
    case ItemType::LocalPosition:
      root->SetLocalPosition(value);
      break;
    case ItemType::LocalEulerAngle:
      root->SetLocalEulerAngles(value);
      break;
    case ItemType::LocalScale:
      root->SetLocalScale(value);
      break;
    default:
      engine::LogInfo("Unknow Type ({})", engine::Component::Describe());
      break;
  }
}

void ToggleItem::FreshItem(bool withoutTween) {
  engine::Vec3 target = targetValue();
  if (withoutTween) {
    SetNowValue(target);
    return;
  }
  // At speed 500 and a frame of 0.02 s the step is 10. A distance of 25 is covered as 10, 10 and
  // then the last 5, set exactly by the branch below so that the value never overshoots.
  float step = targetSpeed() * world().time().unscaledDeltaTime();
  engine::Vec3 now = nowValue();
  engine::Vec3 difference = target - now;
  float squared = glm::dot(difference, difference);
  // The zero test keeps the division below from dividing by zero when the step is negative, since
  // the second test then fails.
  if (squared == 0 || (step >= 0 && squared <= step * step)) {
    SetNowValue(target);
  } else {
    SetNowValue(now + difference / std::sqrt(squared) * step);
  }
}

void ToggleItem::ToggleInverse(bool withoutTween) {
  inShowing = !inShowing;
  // Takes a first step at once, in addition to the one from `OnFrame`.
  FreshItem(withoutTween);
}

void ToggleItem::Toggle(bool flag, bool withoutTween) {
  inShowing = flag;
  FreshItem(withoutTween);
}

void ToggleItem::SetToShowValue() {
  // The flag must change along with the value, or the next `OnFrame` would start moving the item
  // back.
  inShowing = true;
  SetNowValue(showValue);
}

void ToggleItem::SetToHideValue() {
  inShowing = false;
  SetNowValue(hideValue);
}

void ToggleItem::Toggle(const std::vector<engine::Ref<ToggleItem>>& list, bool flag, bool withoutTween) {
  // A copy, since a moved item may change the list it came from.
  std::vector<engine::Ref<ToggleItem>> items = list;
  for (const engine::Ref<ToggleItem>& item : items) ToggleItemState(item.Get(), flag, withoutTween);
}

void ToggleItem::ToggleItemState(ToggleItem* item, bool flag, bool withoutTween) {
  if (!item) return;
  item->inShowing = flag;
  item->FreshItem(withoutTween);
}

bool ToggleItem::InActioning(ToggleItem* item, float epsilonValue) {
  if (!item) return false;
  // The comparison is strict, so an `epsilonValue` of 0 gives false even exactly on the target.
  return glm::length(item->nowValue() - item->targetValue()) < epsilonValue;
}

}  // namespace game
