// The pieces of the on-screen driving sets that the buttons work: the throttle pedal with its gear switch, the two
// steering buttons that ease the steering axis in and out, and the drive and reverse selector.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class AxisButton;
class Image;
class Toggle;
}  // namespace engine

namespace game {

/// The throttle pedal: pressed, its axis goes to +1 in forward gear (`gears` on) and to -1 in reverse.
class ThrottleCtrl1 : public engine::Component {
 public:
  static void Describe(engine::Type<ThrottleCtrl1>& type);

  void OnThrottleDown();
  void OnThrottleUp();

  engine::Ref<engine::Toggle> gears;  ///< On: forward; none counts as forward.
  std::string Name = "Vertical";
};

/// Two buttons on one axis: the axis moves towards +1 while add is held and -1 while sub is held (the last pressed
/// wins), and back to 0 when neither is, at `responseSpeed` units a second.
class MobileButtonDirHandle : public engine::Component {
 public:
  static void Describe(engine::Type<MobileButtonDirHandle>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void OnAddDown();
  void OnAddUp();
  void OnSubDown();
  void OnSubUp();

  std::string axisName = "Horizontal";
  float responseSpeed = 3;
  float nowValue = 0;
  bool isAdd = false;
  bool isSub = false;
  int lastDir = 0;
  float axisValue = 1;            ///< Kept for the designers; not read.
  float returnToCentreSpeed = 3;  ///< Kept for the designers; not read.
  bool isDown = false;            ///< Kept for the designers; not read.
};

/// Drive or reverse for the throttle button: the mark of the gear in use is white, the other grey.
class DirCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<DirCtrl>& type);

  void OnStart() override;
  void OnUp();
  void OnDown();
  void OnToggleDown();

  engine::Ref<engine::AxisButton> button;
  engine::Ref<engine::Image> dButton;
  engine::Ref<engine::Image> rButton;
  engine::Ref<engine::Toggle> toggle;
};

}  // namespace game
