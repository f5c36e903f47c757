// A button that plays a rewarded video and hands out its reward.
#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "game/services/sdk_manager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardWatchAdButton : public SDKComponent {
 public:
  static void Describe(engine::Type<RewardWatchAdButton>& type);

  void OnCreate() override { SetAdState(); }
  void OnFrame() override;

  /// Shows the text and picture of a ready or a missing video.
  void SetAdState();

  /// The button's handler: with a video ready runs the available actions; otherwise the unavailable ones and, with
  /// `showNoVailableAdDialog`, the tip "Please check your internet connection".
  void OnClickWatchVideo();
  /// The facade's call once a video asked for here was watched to its reward.
  void OnRewardAdCompleted() override;

  /// The button on this object, or none.
  engine::Button* button() const;

  bool adStateFlag = false;    ///< A rewarded video is ready; refreshed each frame.
  bool preAdStateFalg = true;  ///< The state last shown.
  bool showNoVailableAdDialog = true;
  bool setna = true;  ///< The picture takes its native size.
  engine::Ref<engine::Text> adStateAvailableText;
  engine::Ref<engine::Text> adStateNoAvailableText;
  engine::Ref<engine::Image> adStateImage;
  engine::SpritePath availableSprite;
  engine::SpritePath noAvailableSprite;

  // Set by the screen that owns the button.
  std::function<void()> availableAction;
  std::function<void(engine::Button*)> availableActionButton;
  std::function<void()> noAvailableAction;
  std::function<void(engine::Button*)> noAvailableActionButton;
  std::function<void()> finishWatchAdAction;
  std::function<void(engine::Button*)> finishWatchAdActionButton;
};

}  // namespace game
