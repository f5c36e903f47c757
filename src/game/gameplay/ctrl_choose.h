// The player's choice of control scheme.
//
// TODO: the chooser panel of the help scene (three schemes, stored under "CtrlType") comes with the driving
// controls; what is here is the stored choice that the title screen reads.
#pragma once

namespace game {

class CtrlChoose {
 public:
  /// The scheme stored under "CtrlType" (0, 1 or 2), or `defaultValue` when none was ever chosen.
  static int GetButtonType(int defaultValue);
};

}  // namespace game
