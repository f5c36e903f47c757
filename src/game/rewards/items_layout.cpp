/*
 * Turns a list of unlock items into parallel lists of icons and texts, and puts such lists into a
 * fixed row of UI slots. Position is the only link between an item, its icon and its text, so both
 * getters return one entry per item, even for an empty reference. The setters fill slots from the
 * front and hide the rest.
 */
#include "game/rewards/items_layout.h"

#include "engine/reflect/type.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<ItemsLayout> registration("ItemsLayout");

}  // namespace

void ItemsLayout::Describe(engine::Type<ItemsLayout>& type) {
  type.Field("layoutRoot", &ItemsLayout::layoutRoot)
      .Field("iconImages", &ItemsLayout::iconImages)
      .Field("itemInfoTexts", &ItemsLayout::itemInfoTexts)
      .Field("itemConnectors", &ItemsLayout::itemConnectors);
}

void ItemsLayout::ToggleLayout(bool flag) { UnlockTypePanel::ToggleOjectActive(layoutRoot.Get(), flag); }

void ItemsLayout::SetIcons(const std::vector<engine::SpritePath>& icons) {
  for (size_t i = 0; i < iconImages.size(); ++i) {
    ImageSpriteSizeSetter* slot = iconImages[i].Get();
    if (!slot) continue;
    if (i < icons.size()) slot->SetSprite(icons[i]);
    // Visibility follows the count, not the path, so a blank icon within the list still leaves its
    // slot shown.
    UnlockTypePanel::ToggleOjectActive(slot, i < icons.size());
  }
  for (size_t i = 0; i < itemConnectors.size(); ++i) {
    // Connector i joins slots i and i + 1: with 3 icons, connectors 0 and 1 show and connector 2
    // is hidden.
    UnlockTypePanel::ToggleOjectActive(itemConnectors[i].Get(), i + 1 < icons.size());
  }
}

void ItemsLayout::SetTexts(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < itemInfoTexts.size(); ++i) {
    engine::Text* slot = itemInfoTexts[i].Get();
    if (!slot) continue;
    if (i < texts.size()) slot->text = texts[i];
    UnlockTypePanel::ToggleOjectActive(slot, i < texts.size());
  }
}

void ItemsLayout::GetIcons(const RecordList<UnLockItemData>& items, std::vector<engine::SpritePath>& out) {
  out.clear();
  for (const RecordRef<UnLockItemData>& item : items) {
    // The blank entry keeps later icons at their item's index, and keeps the size that
    // SetItemLayout compares with the slot count.
    out.push_back(item ? UnlockTypePanel::GetIcon(item->firstPurchaseIcon.get()) : engine::SpritePath{});
  }
}

std::vector<engine::SpritePath> ItemsLayout::GetIcons(const RecordList<UnLockItemData>& items) {
  std::vector<engine::SpritePath> out;
  GetIcons(items, out);
  return out;
}

void ItemsLayout::GetTexts(const RecordList<UnLockItemData>& items, std::vector<std::string>& out) {
  out.clear();
  for (const RecordRef<UnLockItemData>& item : items) out.push_back(item ? item->info.get() : std::string());
}

std::vector<std::string> ItemsLayout::GetTexts(const RecordList<UnLockItemData>& items) {
  std::vector<std::string> out;
  GetTexts(items, out);
  return out;
}

}  // namespace game
