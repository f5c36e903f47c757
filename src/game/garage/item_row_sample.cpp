#include "game/garage/item_row_sample.h"

#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/data/records.h"
#include "game/garage/garage_pieces.h"
#include "game/garage/unlock_type_panel.h"

namespace game {
namespace {

engine::Registration<ItemRowSample> registration("ItemRowSample");

/// The item of a button's post, when it is unlocked: a locked one is only asked about.
RecordRef<ItemData> UnlockedItemOf(const engine::Notification& note) {
  auto* button = dynamic_cast<ItemBuyButton*>(note.sender.Get());
  if (!button || !button->data || !button->data->isunlcok.get()) return nullptr;
  return button->data;
}

}  // namespace

void ItemRowSample::Describe(engine::Type<ItemRowSample>& type) {
  type.Base<engine::Component>()
      .Field("truck", &ItemRowSample::truck)
      .Field("paints", &ItemRowSample::paints)
      .Field("wheels", &ItemRowSample::wheels)
      .Field("paintSwatch", &ItemRowSample::paintSwatch)
      .Field("wheelSwatch", &ItemRowSample::wheelSwatch)
      .Field("chosen", &ItemRowSample::chosen)
      .Operation("ChangeColor", &ItemRowSample::ChangeColor)
      .Operation("ChangeWheel", &ItemRowSample::ChangeWheel);
}

void ItemRowSample::OnCreate() {
  engine::NotificationCenter& center = world().notifications();
  center.AddObserver(*this, "ChangeColor");
  center.AddObserver(*this, "ChangeWheel");
}

void ItemRowSample::OnStart() {
  RecordRef<CarData> car = DataExtensions::TryGetCustom<CarData>(truck);
  if (!car) return;
  if (ItemListCtrl* row = paints.Get()) row->CreatList(car->paint_list);
  if (ItemListCtrl* row = wheels.Get()) {
    // A row without a template button fills the buttons it holds, found in their order.
    if (row->itemButtonList.empty()) row->GetChildrenItemList();
    // A scene file cannot name a button's kind: its field "type" is the file's word for the component's type.
    for (const auto& button : row->itemButtonList) {
      if (ItemBuyButton* one = button.Get()) one->type = ItemBuyButton::ItemType::wheel;
    }
    row->CreatList(car->wheel_list);
  }
}

void ItemRowSample::ChangeColor(const engine::Notification& note) {
  RecordRef<ItemData> item = UnlockedItemOf(note);
  if (!item) return;
  if (engine::Image* swatch = paintSwatch.Get()) swatch->color = item->paintcolor.get();
  if (engine::Text* text = chosen.Get()) text->text = item->Key;
}

void ItemRowSample::ChangeWheel(const engine::Notification& note) {
  RecordRef<ItemData> item = UnlockedItemOf(note);
  if (!item) return;
  if (engine::Image* swatch = wheelSwatch.Get()) swatch->sprite = UnlockTypePanel::GetIcon(item->icon.get());
  if (engine::Text* text = chosen.Get()) text->text = item->Key;
}

}  // namespace game
