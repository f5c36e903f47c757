// The looks of buttons with a state: a tab or menu button that is chosen, not chosen, or carries a red badge, and a
// switch that shows an "on" or an "off" picture after its toggle.
#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine

namespace game {

class ThreeStateButton : public engine::Component {
 public:
  static void Describe(engine::Type<ThreeStateButton>& type);

  /// Shows the chosen or the not-chosen look; the badge shows only while not chosen.
  void SetChoosed(bool setChoosed = true);
  /// Shows or hides the red badge's object.
  void SetResPoint(bool setEnable);
  void SetLight(bool isLight = true) { SetResPoint(isLight); }
  /// For authoring: takes the button on this object, the badge "RedPoint" and the chosen look "SelectedImage".
  void Reset();

  static void SetChoosed(const std::vector<engine::Ref<ThreeStateButton>>& buttons, bool flag);
  static void SetChoosed(bool flag, const std::vector<engine::Ref<ThreeStateButton>>& buttons);
  static void SetLight(const std::vector<engine::Ref<ThreeStateButton>>& buttons, bool flag);
  static void SetLight(bool flag, const std::vector<engine::Ref<ThreeStateButton>>& buttons);

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> redPoint;  ///< The red badge.
  engine::Ref<engine::SceneObject> selectedObj;
  engine::Ref<engine::SceneObject> unSelectedObj;
  bool choosed = false;
};

class ONOFF : public engine::Component {
 public:
  static void Describe(engine::Type<ONOFF>& type);

  void OnStart() override;
  void OnFrame() override;
  void SetState(bool flag);

  engine::Ref<engine::Image> on;
  engine::Ref<engine::Image> off;
  engine::Ref<engine::Toggle> toggle;  ///< The toggle on this object, taken when first enabled.

 private:
};

}  // namespace game
