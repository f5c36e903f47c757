/*
 * Plays the reward tip as a chain of timed steps, each of which does its work and then books the
 * next through After, so the order lives in the calls and not in a state variable. With the
 * header's default durations the celebration starts at 0.5 s, the items fly off at 4.5 s and the
 * tip closes at 6.5 s. SetIcons and SetText change only what is shown and what runs at the end;
 * they leave the chain alone.
 */
#include "game/ui/screens/items_tip.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widget/widget_manager.h"
#include "game/ui/widgets/reward/get_reward_anim.h"
#include "game/ui/widgets/sprites/ui_animation.h"

namespace game {
namespace {

engine::Registration<ItemsTipW> registration("ItemsTipW");

}  // namespace

void ItemsTipW::Describe(engine::Type<ItemsTipW>& type) {
  type.Base<Widget>()
      .Field("infoShowDuration", &ItemsTipW::infoShowDuration)
      .Field("itemAnimDelay", &ItemsTipW::itemAnimDelay)
      .Field("itemAnimDuration", &ItemsTipW::itemAnimDuration)
      .Field("icons", &ItemsTipW::icons)
      .Field("uiAnimation", &ItemsTipW::uiAnimation)
      .Field("hideItemTweenName", &ItemsTipW::hideItemTweenName)
      .Field("anims", &ItemsTipW::anims)
      .Field("particl", &ItemsTipW::particl)
      .Field("infoText", &ItemsTipW::infoText)
      .Operation("PlayAnim", &ItemsTipW::PlayAnim)
      .Operation("PlayItemAnim", &ItemsTipW::PlayItemAnim)
      .Operation("PlayItemAnimFinish", &ItemsTipW::PlayItemAnimFinish)
      .Operation("CloseTip", &ItemsTipW::CloseTip);
}

void ItemsTipW::OnStart() { StartTip(); }

// The wait runs on real time, so the tip goes on while the game's time scale is 0. A call through
// a pointer to a virtual method still reaches an override; an overriding PlayItemAnim that neither
// calls the base nor books the next step leaves the tip open.
void ItemsTipW::After(float seconds, void (ItemsTipW::*step)()) {
  world()
      .tweens()
      .DelayedCall(
          seconds, [this, step] { (this->*step)(); }, this)
      .SetUnscaled();
}

void ItemsTipW::StartTip() { After(itemAnimDelay, &ItemsTipW::PlayAnim); }

void ItemsTipW::PlayAnim() {
  if (UiAnimation* animation = uiAnimation.Get()) animation->StartPlay();
  After(infoShowDuration, &ItemsTipW::PlayItemAnim);
}

// An empty reference is logged with its index and passed over, so the chain still reaches its
// closing step.
void ItemsTipW::PlayItemAnim() {
  for (size_t i = 0; i < anims.size(); ++i) {
    if (GetRewardAnim* anim = anims[i].Get()) {
      anim->PlayAnim();
      anim->sceneObject().SetActive(false);
    } else {
      engine::LogError("{} hase Null Amis At {}", sceneObject().name(), i);
    }
  }
  for (size_t i = 0; i < particl.size(); ++i) {
    if (engine::SceneObject* effect = particl[i].Get()) {
      effect->SetActive(false);
    } else {
      engine::LogError("{} hase Null particl At {}", sceneObject().name(), i);
    }
  }
  if (!hideItemTweenName.empty()) UITween::HideTween(hideItemTweenName);
  After(itemAnimDuration, &ItemsTipW::PlayItemAnimFinish);
}

void ItemsTipW::PlayItemAnimFinish() {
  // Only this step runs `backAction`; calling CloseTip directly skips it.
  if (backAction) backAction();
  CloseTip();
}

void ItemsTipW::CloseTip() {
  if (WidgetManager* manager = WidgetManager::Instance()) manager->Pop(true);
}

void ItemsTipW::SetIcons(bool setnatise, const std::vector<engine::SpritePath>& targetIcons) {
  // Slots beyond the items are hidden: an empty slot would show its placeholder.
  for (size_t i = 0; i < icons.size(); ++i) {
    engine::Image* image = icons[i].Get();
    if (!image) continue;
    // With three images and two pictures, images 0 and 1 are shown and image 2 is hidden.
    const bool used = i < targetIcons.size();
    if (image->sceneObject().activeSelf() != used) image->sceneObject().SetActive(used);
    if (!used) continue;
    image->sprite = targetIcons[i];
    if (setnatise) image->SetNativeSize();
  }
}

void ItemsTipW::SetText(std::string_view _descri, std::function<void()> _backAction) {
  if (engine::Text* text = infoText.Get(); text && !_descri.empty()) text->text = std::string(_descri);
  if (_backAction) backAction = std::move(_backAction);
}

}  // namespace game
