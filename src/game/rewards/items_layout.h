// A row of icon and text slots that shows a list of unlock items, and the choice among several rows of the one with as
// many icon slots as there are items.
#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/reflect/object.h"
#include "engine/ui/image.h"
#include "game/core/data/records.h"
#include "game/garage/unlock_type_panel.h"
#include "game/ui/widgets/image_sprite_size_setter.h"

namespace engine {
class Text;
}

namespace game {

struct ItemsLayout {
  static void Describe(engine::Type<ItemsLayout>& type);

  /// Shows or hides the layout and its slots as they stand.
  void ToggleLayout(bool flag);
  /// Slot i shows icon i; slots past the icons, and connectors past the gaps between them, are hidden.
  void SetIcons(const std::vector<engine::SpritePath>& icons);
  void SetTexts(const std::vector<std::string>& texts);

  static std::vector<engine::SpritePath> GetIcons(const RecordList<UnLockItemData>& items);
  static void GetIcons(const RecordList<UnLockItemData>& items, std::vector<engine::SpritePath>& out);
  static std::vector<std::string> GetTexts(const RecordList<UnLockItemData>& items);
  static void GetTexts(const RecordList<UnLockItemData>& items, std::vector<std::string>& out);

  /// The first layout with as many icon slots as there are items, shown and filled; every other one is hidden. None
  /// (and every layout hidden, with a log line) when no layout fits.
  template <class T>
  static T* SetItemLayout(std::vector<T>& layouts, const RecordList<UnLockItemData>& items) {
    if (layouts.empty()) return nullptr;
    const std::vector<engine::SpritePath> icons = GetIcons(items);
    const std::vector<std::string> texts = GetTexts(items);
    T* chosen = nullptr;
    for (T& layout : layouts) {
      if (!chosen && layout.iconImages.size() == icons.size()) chosen = &layout;
    }
    for (T& layout : layouts) {
      if (&layout != chosen) layout.ToggleLayout(false);
    }
    if (!chosen) {
      engine::LogInfo("SetItemLayout null layout : item count{} --> icon count {} --> Text Count {}", items.size(),
                      icons.size(), texts.size());
      return nullptr;
    }
    chosen->ToggleLayout(true);
    chosen->SetIcons(icons);
    chosen->SetTexts(texts);
    return chosen;
  }

  bool operator==(const ItemsLayout&) const = default;

  engine::Ref<engine::SceneObject> layoutRoot;
  std::vector<engine::Ref<ImageSpriteSizeSetter>> iconImages;
  std::vector<engine::Ref<engine::Text>> itemInfoTexts;
  std::vector<engine::Ref<engine::SceneObject>> itemConnectors;
};

}  // namespace game
