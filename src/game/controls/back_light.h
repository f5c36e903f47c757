// The turn lamp on the driving set: it glows on its side while the machine drives and steers that way.
#pragma once

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Graphic;
}

namespace game {

class BackLight : public engine::Component {
 public:
  static void Describe(engine::Type<BackLight>& type);
  void OnStart() override;
  void OnFrame() override;

  bool isRight = false;

 private:
  engine::Ref<engine::Graphic> sprite_;
};

}  // namespace game
