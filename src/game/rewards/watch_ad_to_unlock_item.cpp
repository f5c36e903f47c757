/*
 * Serves one shared popup through static calls. AddInfo finds it, fills it and gives the unlock
 * panel a callback; when the panel reports success, the stored action runs and the popup closes.
 * The shared reference is set on creation or looked up on demand, and dropped when the world
 * resets.
 */
#include "game/rewards/watch_ad_to_unlock_item.h"

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/garage/unlock_type_panel.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<WatchAdToUnlockItem> registration("WatchAdToUnlockItem");
constexpr std::string_view kTween = "WatchAdToUnlockItem";

}  // namespace

engine::Ref<WatchAdToUnlockItem> WatchAdToUnlockItem::sington;

void WatchAdToUnlockItem::Describe(engine::Type<WatchAdToUnlockItem>& type) {
  type.Base<engine::Component>()
      .Field("info", &WatchAdToUnlockItem::info)
      .Field("messTarget", &WatchAdToUnlockItem::messTarget)
      .Field("unlockTypePanel", &WatchAdToUnlockItem::unlockTypePanel)
      .Operation("UnlockSuccess", &WatchAdToUnlockItem::UnlockSuccess)
      .Operation("ClearCallback", &WatchAdToUnlockItem::ClearCallback);
}

void WatchAdToUnlockItem::OnCreate() {
  sington = this;
  // The static reference outlives the world, so it is cleared on reset rather than left pointing
  // at an object of the old one.
  world().OnReset([] { sington = nullptr; });
}

void WatchAdToUnlockItem::AddInfo(engine::SceneObject* target, std::string_view text,
                                  const RecordRef<UnLockItemData>& unlockItem, std::function<void()> successCallback) {
  // A popup whose OnCreate has not run has not registered itself, so the world is searched for it.
  if (!sington.Get()) {
    if (engine::World* world = engine::World::CurrentOrNull()) sington = world->FindObjectOfType<WatchAdToUnlockItem>();
  }
  UITween::SetTweenTarget(kTween);
  WatchAdToUnlockItem* popup = sington.Get();
  if (!popup) return;
  popup->transform().SetLocalScale(engine::Vec3(1));
  if (auto* rect = popup->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  if (engine::Text* label = popup->info.Get()) label->text = std::string(text);
  popup->messTarget = target;
  popup->SetUnlockType(unlockItem, std::move(successCallback));
}

void WatchAdToUnlockItem::CloseInfo() {
  if (WatchAdToUnlockItem* popup = sington.Get()) popup->ClearCallback();
  UITween::SetTweenHide(kTween);
}

void WatchAdToUnlockItem::SetUnlockType(const RecordRef<UnLockItemData>& unlockItem, std::function<void()> callback) {
  successAction_ = std::move(callback);
  if (UnlockTypePanel* panel = unlockTypePanel.Get()) {
    panel->SetUnlockType(
        unlockItem,
        [self = engine::Ref<WatchAdToUnlockItem>(this)] {
          if (WatchAdToUnlockItem* popup = self.Get()) popup->UnlockSuccess();
        },
        true);
  }
}

void WatchAdToUnlockItem::UnlockSuccess() {
  if (successAction_) {
    // The action runs from a copy because it may call AddInfo or CloseInfo, which replace or clear
    // successAction_ while it would still be executing.
    std::function<void()> action = successAction_;
    action();
  }
  CloseInfo();
}

}  // namespace game
