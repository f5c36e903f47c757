// The reward tip: a screen that celebrates what the player got, lets the items fly to their counters and closes
// itself. Garage and reward screens push it as OutletsTipPanel, then call SetIcons and SetText on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/ui/image.h"
#include "game/ui/widget/widget.h"

namespace engine {
class Text;
}

namespace game {

class GetRewardAnim;
class UiAnimation;

class ItemsTipW : public Widget {
 public:
  static void Describe(engine::Type<ItemsTipW>& type);

  void OnCreate() override {}
  void OnStart() override;

  /// Runs at the screen's start: the celebration starts after `itemAnimDelay`.
  virtual void StartTip();
  /// The celebration; the items fly off after `infoShowDuration`.
  void PlayAnim();
  /// The items fly off; the tip closes after `itemAnimDuration`.
  virtual void PlayItemAnim();
  /// Runs `backAction` and closes the tip.
  virtual void PlayItemAnimFinish();
  void CloseTip();

  /// Image i shows picture i, at the picture's own size with `setnatise`. Pictures beyond the images are ignored.
  void SetIcons(bool setnatise, const std::vector<engine::SpritePath>& targetIcons);
  /// A non-empty `_descri` replaces the description; a given `_backAction` replaces `backAction`.
  void SetText(std::string_view _descri, std::function<void()> _backAction = nullptr);

  // Real seconds of the three phases.
  float infoShowDuration = 4;
  float itemAnimDelay = 0.5f;
  float itemAnimDuration = 2;
  std::vector<engine::Ref<engine::Image>> icons;
  engine::Ref<UiAnimation> uiAnimation;
  std::string hideItemTweenName = "Congratulation";
  std::vector<engine::Ref<GetRewardAnim>> anims;
  std::vector<engine::Ref<engine::SceneObject>> particl;  ///< Effects switched off as the items fly off.
  std::function<void()> backAction;
  engine::Ref<engine::Text> infoText;

 private:
  void After(float seconds, void (ItemsTipW::*step)());
};

}  // namespace game
