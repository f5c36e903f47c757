// The one-item unlock popup that the garage's paint and wheel lists open for a locked item: a message and an unlock
// widget bound to the item. Its panel is shown and hidden through the tween "WatchAdToUnlockItem".
#pragma once

#include <functional>
#include <string_view>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/core/data/records.h"

namespace engine {
class Text;
}

namespace game {

class UnlockTypePanel;

class WatchAdToUnlockItem : public engine::Component {
 public:
  static void Describe(engine::Type<WatchAdToUnlockItem>& type);

  void OnCreate() override;

  /// Shows the popup with `info` for `unlockItem`; a successful unlock runs `successCallback`, then closes it.
  static void AddInfo(engine::SceneObject* target, std::string_view info, const RecordRef<UnLockItemData>& unlockItem,
                      std::function<void()> successCallback);
  /// Forgets the pending action and hides the popup; only the tween when there is no popup.
  static void CloseInfo();
  void SetUnlockType(const RecordRef<UnLockItemData>& unlockItem, std::function<void()> callback);
  void UnlockSuccess();
  void ClearCallback() { successAction_ = nullptr; }

  static engine::Ref<WatchAdToUnlockItem> sington;

  engine::Ref<engine::Text> info;
  engine::Ref<engine::SceneObject> messTarget;
  engine::Ref<UnlockTypePanel> unlockTypePanel;

 private:
  std::function<void()> successAction_;
};

}  // namespace game
