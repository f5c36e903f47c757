// The control scheme of the levels: which on-screen set drives the machines (buttons, wheel, tilt, or buttons with
// the throttle held for you). The choice is stored by name under "ControlType"; every switcher in the scene shows the
// stored scheme whenever it changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"

namespace game {

class ControlTypeItem;

class ControlTypes : public engine::Component {
 public:
  enum class Type { Buttons = 0, SteeringWheel = 1, Tilt = 2, ButtonsWithAutoAccelerate = 3 };

  static void Describe(engine::Type<ControlTypes>& type);
  void OnStart() override;

  /// The stored scheme (`defaultType` when none is stored), kept in `nowControlType`.
  static Type GetControlType(Type defaultType);
  /// The scheme of that member name; `Buttons`, with a logged error, when there is none.
  static Type GetControlType(std::string_view controlTypeName);
  static void SaveControlType(Type type);
  /// Stores the scheme and tells every switcher.
  static void SetControlType(Type type);
  static void PostFreashCtrl();
  static std::string NameOf(Type type);

  /// Shows the objects of `targetType`'s items and hides those of the others; an object both shows and hides ends
  /// shown.
  void ChangeCtrl(Type targetType);
  void ChangeCtrl(ControlTypeItem* evt);
  void ChangeCtrl();
  void FreashCtrl(const engine::Notification& note);
  /// Makes each item's button choose its scheme (or, with `switchToNextType`, the next item's).
  void AddButtonClickEvent();
  /// Every item below this object, inactive ones included, less those whose own object is switched off.
  void GetControlTypeItems();

  Type nowType = Type::Buttons;
  bool switchToNextType = false;
  std::vector<engine::Ref<ControlTypeItem>> controlButtons;
  std::vector<engine::Ref<engine::SceneObject>> showItems;
  std::vector<engine::Ref<engine::SceneObject>> hideItems;

  /// The scheme last read or saved.
  static Type nowControlType;
  static constexpr const char* typePrefsKey = "ControlType";
};

/// One scheme's button and the objects it shows and hides while that scheme is chosen.
class ControlTypeItem : public engine::Component {
 public:
  static void Describe(engine::Type<ControlTypeItem>& type);

  ControlTypes::Type controlType = ControlTypes::Type::Buttons;
  std::vector<engine::Ref<engine::SceneObject>> showStateItems;
  std::vector<engine::Ref<engine::SceneObject>> hideStateItems;
};

/// Forces a scheme while a tutorial is on screen and gives the player's own back afterwards.
class ControlTypeTutorial : public engine::Component {
 public:
  static void Describe(engine::Type<ControlTypeTutorial>& type);
  void OnEnable() override;
  void OnDisable() override;

  ControlTypes::Type targetType = ControlTypes::Type::Buttons;
  ControlTypes::Type oldType = ControlTypes::Type::Buttons;
};

}  // namespace game
