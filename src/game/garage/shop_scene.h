// The "Shop" scene: it opens the shop screen as it starts, so the scene that sends a player there shows the shop.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/ui/widget/widget_manager.h"

namespace game {

class ShopScene : public engine::Component {
 public:
  static void Describe(engine::Type<ShopScene>& type);

  /// Pushes `shop` once the scene's screen stack is there.
  void OnStart() override;

  WidgetPushData shop{WidgetName::ShopPanle};
};

}  // namespace game
