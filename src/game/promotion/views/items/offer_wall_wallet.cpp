/*
 * Turns a paid amount into wallet gold through the reflected operation `PayGold`, which drops zero
 * and negative amounts before it logs, so such a payment neither takes gold nor leaves a message.
 */
#include "game/promotion/views/items/offer_wall_wallet.h"

#include "engine/reflect/type.h"
#include "game/core/main.h"
#include "game/promotion/protocol/promot_debug.h"

namespace game {
namespace {
engine::Registration<OfferWallWallet> registration("OfferWallWallet");
}  // namespace

void OfferWallWallet::Describe(engine::Type<OfferWallWallet>& type) {
  type.Base<engine::Component>().Operation("PayGold", &OfferWallWallet::PayGold);
}

void OfferWallWallet::PayGold(int amount) {
  if (amount <= 0) return;
  PromotDebug::PrintMessage("offer wall pays " + std::to_string(amount) + " gold", this);
  Main::EarnMoney(amount, true, true);
}

}  // namespace game
