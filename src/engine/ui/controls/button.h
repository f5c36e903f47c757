#pragma once
// Controls that a tap works: the shared base that reacts to presses and can be worked by a key, buttons, and
// toggles with their groups.

#include <string>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None, ColorTint };

/// A control: interactable or not (also through its canvas groups), tinting its graphic as it is pressed, and worked
/// by a key when it names one.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  static void Describe(Type<Selectable>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  /// Its own flag and those of the canvas groups above it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_ || keyHeld_; }
  /// For event bindings, which call operations only.
  void SetInteractable(bool flag) { interactable = flag; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;

  bool interactable = true;
  Ref<Graphic> targetGraphic;  ///< Tinted by state; the graphic on its own object when none is set.
  SelectableTransition transition = SelectableTransition::ColorTint;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// A key by the platform's name ("Space", "P") that works this control like a tap: down, up, then a click.
  std::string key;

 private:
  friend class UiSystem;
  bool pressed_ = false;
  bool hovered_ = false;
  bool keyHeld_ = false;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  static void Describe(Type<Button>& type);

  /// Raises onClick when the button is active and interactable, as a tap does.
  void Press();
  void OnPointerClick(PointerEventData& event) override;

  EventList onClick;
};

class ToggleGroup;

/// A switch. Setting `isOn` in code raises onValueChanged (with the new flag), as a tap does.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  /// Sets the flag without raising the event.
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData& event) override;
  void SetGroup(ToggleGroup* group);

  Ref<Graphic> graphic;  ///< The mark shown while on.
  Ref<ToggleGroup> group;
  EventList onValueChanged;

 private:
  void Set(bool on, bool notify);
  void ShowMark();
  bool isOn_ = true;
  bool created_ = false;
};

/// At most one of its toggles is on; with `allowSwitchOff` false, one always is once any was.
class ToggleGroup : public Component {
 public:
  static void Describe(Type<ToggleGroup>& type);

  bool AnyTogglesOn() const;
  /// The toggles on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  /// Turns the others off because `toggle` came on.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
