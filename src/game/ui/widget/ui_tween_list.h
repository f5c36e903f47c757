// Drivers of the named UI tweens: groups of tweens played one after another (rows of a result board flying in in
// turn and leaving in reverse), and a trigger that shows or hides tweens by name when its object is tapped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace game {

class UITween;

/// One group of tweens that start together.
struct TweenElement {
  static void Describe(engine::Type<TweenElement>& type);
  bool operator==(const TweenElement&) const = default;

  /// At least one item exists and its object is active, by its own flag and in the hierarchy.
  bool CheckIfActiveItems() const;

  std::vector<engine::Ref<UITween>> items;
};

class UITweenList : public engine::Component {
 public:
  static void Describe(engine::Type<UITweenList>& type);

  /// Shows the groups of `elementList` in turn, `showInterval` apart; gives the total stagger in seconds. With
  /// `setInitState` every tween first jumps to its show-start value.
  float ShowTweens(bool setInitState = false);
  /// Hides the groups of `elementHideList` in turn, `hideInterval` apart; gives the total stagger. With
  /// `setInitState` the hide list is first rebuilt; without, the list an earlier call built is used.
  float HideTweens(bool setInitState = false);
  /// Every tween jumps to its show-start value.
  void SetTweensInitShow();
  /// Rebuilds the hide list and makes every tween jump to its shown state, ready to hide.
  void SetTweenInitHide();

  bool ignoreInactiveItemDelay = true;  ///< Groups with no active tween are skipped and take no interval.
  float showInterval = 0.3f;            ///< Seconds between the starts of consecutive groups.
  float hideInterval = 0.3f;
  bool hideElemntWithReverOrder = true;
  std::vector<TweenElement> elementList;      ///< In show order.
  std::vector<TweenElement> elementHideList;  ///< In hide order; rebuilt from `elementList`.

 private:
  using GroupAction = std::function<void(const std::vector<engine::Ref<UITween>>&)>;
  float Stagger(const std::vector<TweenElement>& groups, float interval, const GroupAction& action);
  void RebuildHideList();
};

/// Shows or hides every tween of its names when its object is clicked, released or pressed.
class UITBtnTrigger : public engine::Component,
                      public engine::PointerClickHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerDownHandler {
 public:
  enum class UITweenButtonEventType : int32_t { OnClick = 0, OnUp = 1, OnDown = 2 };

  static void Describe(engine::Type<UITBtnTrigger>& type);

  void OnPointerClick(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerDown(engine::PointerEventData& event) override;
  /// ShowTween (or HideTween) of each name in order.
  void Trigger();

  UITweenButtonEventType type = UITweenButtonEventType::OnClick;  ///< "eventType" in files.
  bool useShow = true;
  std::vector<std::string> ids{""};
};

}  // namespace game
