#pragma once
// The older item rows at work in their sample scene: one row of paint buttons made from a template button and one
// row of wheel buttons laid out by hand, filled with a truck's paints and wheels. The paint or wheel chosen last (a
// tap on an unlocked button, or one just bought) shows on the sample's swatches.

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
struct Notification;
}  // namespace engine

namespace game {

class ItemListCtrl;

class ItemRowSample : public engine::Component {
 public:
  static void Describe(engine::Type<ItemRowSample>& type);

  void OnCreate() override;
  void OnStart() override;
  void ChangeColor(const engine::Notification& note);
  void ChangeWheel(const engine::Notification& note);

  std::string truck = "car1";  ///< the truck record whose paints and wheels fill the rows
  engine::Ref<ItemListCtrl> paints;
  engine::Ref<ItemListCtrl> wheels;
  engine::Ref<engine::Image> paintSwatch;
  engine::Ref<engine::Image> wheelSwatch;
  engine::Ref<engine::Text> chosen;  ///< names the item chosen last
};

}  // namespace game
