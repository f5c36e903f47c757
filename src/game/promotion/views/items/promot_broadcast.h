// The broadcast strip: one of the promotion server's news items at a time (text, picture or video, and a link), the
// next every 60 s, a close button that comes after a delay, and a closed strip that comes back after a while. All
// strips that show the same kinds share one control record for the run, so closing one closes them all, here and in
// later scenes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/promotion/protocol/promot_messages.h"
#include "game/promotion/views/items/promot_detail_fill_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PromotBroadcast : public engine::Component {
 public:
  static void Describe(engine::Type<PromotBroadcast>& type);

  /// Shown or closed, on game time, shared by the strips of the same kinds.
  struct BroadcastControlConfig {
    static void Describe(engine::Type<BroadcastControlConfig>& type);
    bool operator==(const BroadcastControlConfig&) const = default;

    float nowTime();
    /// The same kinds in the same order.
    bool CheckIfMatchType(const std::vector<PromotBroadcastType>& types) const { return requireTypes == types; }
    void ChangeToState(bool showFlag);

    float _nowTime = -1;
    std::vector<PromotBroadcastType> requireTypes;
    bool isInited = false;  ///< Set by the designer: this strip keeps its own record.
    bool isFirstTimeShow = false;
    bool inShowState = false;
    float lastShowTime = -1;
    bool inCloseState = false;
    float lastCloseTime = -1;
    bool hasShowCloseButton = false;
  };

  /// The record for these kinds: the strip's own when marked, else the shared one, made when missing.
  static std::shared_ptr<BroadcastControlConfig> GetConfig(std::shared_ptr<BroadcastControlConfig>& config,
                                                           const std::vector<PromotBroadcastType>& requireTypes);
  bool CheckControlConfig();
  void DisplayInfo(const PromotResponseBroadcastInfo* info);
  void OnClickBroadcast();
  void OnCloseClick();
  const PromotResponseBroadcastInfo* broadcastInfo() const { return broadcastInfo_ ? &*broadcastInfo_ : nullptr; }

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { ignoreCheckSameInfo = true; }

  static inline std::vector<std::shared_ptr<BroadcastControlConfig>> controlConfigs;

  bool ignoreCheckSameInfo = true;
  BroadcastControlConfig presetConfig;  ///< What the designer sets; marked `isInited`, the strip keeps it as its own.
  float closeWaitForShowDuration = 100;
  float firstCloseButtonDelay = 100;
  float normalCloseButtonDelay = 100;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::SceneObject> closeDelayRoot;
  engine::Ref<engine::Text> m_txtCloseDelayLeft;
  bool allowShowNow = false;
  std::vector<PromotBroadcastType> requireTypes;
  bool waitToShow = true;
  engine::Ref<engine::SceneObject> itemRoot;
  engine::Ref<engine::SceneObject> textInfoRoot;
  /// The picture and video part, active exactly while the broadcast has a picture or a video, so that a layout can
  /// give a text-only broadcast the whole strip.
  engine::Ref<engine::SceneObject> mediaInfoRoot;
  std::vector<engine::Ref<engine::SceneObject>> showStateItems;
  std::vector<engine::Ref<engine::SceneObject>> hideStateItems;
  float updateTimeInterval = 60;
  float updateTimeLeft = 0;
  engine::Ref<engine::Text> m_textInfo;
  std::vector<ImageInfo> imageInfos;
  std::vector<VideoInfo> videoInfos;

  std::shared_ptr<BroadcastControlConfig> config;

 private:
  void CheckInfoState();
  void ToggleShowState(bool flag);

  std::optional<PromotResponseBroadcastInfo> broadcastInfo_;
  bool hiddenByRecord_ = false;  ///< Hidden because its shared record was closed, by this strip or another.
};

}  // namespace game
