// Where the offer wall's payments go: bound to the offer-wall reward register's event on the menus, it puts the
// gold into the player's wallet.
#pragma once

#include "engine/scene/component.h"

namespace game {

class OfferWallWallet : public engine::Component {
 public:
  static void Describe(engine::Type<OfferWallWallet>& type);
  /// Adds `amount` gold (nothing for 0 or less), with the coin sound.
  void PayGold(int amount);
};

}  // namespace game
