#pragma once
// The dump truck's tipping: for now the state others read.
// TODO: the tipping sequence itself (backing up, raising the bed while the load slides out, lowering it) comes with
// the unloading missions.

#include "engine/scene/component.h"

namespace game {

class TruckAni : public engine::Component {
 public:
  static void Describe(engine::Type<TruckAni>& type);
  bool isOpen = false;  ///< the bed is tipped, from the start of tipping to the end of closing
};

}  // namespace game
