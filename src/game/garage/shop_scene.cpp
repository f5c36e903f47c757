/*
 * Registers the component by name and exposes `shop` to scene data, so OnStart pushes whatever is
 * set there.
 */
#include "game/garage/shop_scene.h"

#include "engine/reflect/type.h"

namespace game {
namespace {

engine::Registration<ShopScene> registration("ShopScene");

}  // namespace

void ShopScene::Describe(engine::Type<ShopScene>& type) {
  type.Base<engine::Component>().Field("shop", &ShopScene::shop);
}

void ShopScene::OnStart() { shop.Push(); }

}  // namespace game
