// The game card that every promotion view fills from a game record: its texts, pictures, video, download buttons and
// platform flags; one impression once it has been seen on screen for long enough, and the click report and store
// page that its controls call. The on-screen checker decides when a card counts as seen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/promotion/protocol/promot_messages.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PromotResourceInfoLoader;

/// One picture or video slot of a card: the type of the game's resource it shows, and the shared loader of it.
struct DetailResourceInfo {
  PromotResourceType resourceType = PromotResourceType::Icon;
  std::shared_ptr<PromotResourceInfoLoader> infoLoader;  ///< Owned by the manager's loader table.
};

/// A picture slot; the loaded picture goes into `image`.
struct ImageInfo : DetailResourceInfo {
  static void Describe(engine::Type<ImageInfo>& type);
  bool operator==(const ImageInfo& other) const { return resourceType == other.resourceType && image == other.image; }
  /// True only when it has just put a new picture in.
  bool CheckInfo(engine::World& world);
  engine::Ref<engine::RawImage> image;
};

/// A video slot: announces the local path of its ready video (or "") through `stateChangeEvent` when it changes.
struct VideoInfo : DetailResourceInfo {
  static void Describe(engine::Type<VideoInfo>& type);
  bool operator==(const VideoInfo& other) const {
    return resourceType == other.resourceType && stateChangeEvent.bindings == other.stateChangeEvent.bindings;
  }
  bool CheckInfo(engine::World& world);
  std::string preVideo;
  std::string nowVideo;
  engine::EventList stateChangeEvent;  ///< With the path, or "".
  bool hasInited = false;
};

/// Objects shown only on one platform.
struct PromotPlatformTypeFlags {
  static void Describe(engine::Type<PromotPlatformTypeFlags>& type);
  bool operator==(const PromotPlatformTypeFlags&) const = default;
  PromotPlatformType platformType = PromotPlatformType::Android;
  std::vector<engine::Ref<engine::SceneObject>> platformFlags;
};

/// Counts how long every check point of a card has been on screen without a break.
class PromotInScreenChecker : public engine::Component {
 public:
  static void Describe(engine::Type<PromotInScreenChecker>& type);

  bool hasDisplayedInScreen() const {
    return checkPointList.empty() || currentInScreenDuration >= requireInScreenDuration;
  }
  static bool HasDisplayedInScreen(const PromotInScreenChecker* checker) {
    return !checker || checker->hasDisplayedInScreen();
  }
  static void ResetCheckInScreen(PromotInScreenChecker* checker);
  bool CheckInScreen();
  bool CheckInScreen(engine::Transform* point);
  static bool CheckInScreen(float pos, float sizeRange) { return 0 < pos && pos < sizeRange; }
  void ResetItems();

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Canvas> parentCanvas;
  engine::Ref<engine::Camera> uiCamera;
  bool preCheckInScreenState = false;
  float requireInScreenDuration = 2;  ///< seconds of real time
  float currentInScreenDuration = 0;
  std::vector<engine::Ref<engine::Transform>> checkPointList;
  engine::Vec2 screenPoint{0};
  engine::Vec2 screenSize{0};

 private:
  void FindCanvasAndCamera();
};

class PromotDetailFillItem : public engine::Component {
 public:
  static void Describe(engine::Type<PromotDetailFillItem>& type);

  void FillInfo(const PromotResponseGameInfoAndResource* info);
  void ReFillInfo();
  void ClearInfo();
  void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
  void SendDisplayedPromotEvent(bool checkSendCondition);
  void SendClickPromotEvent();
  /// Opens the game's store page; only http, https and store addresses open.
  void OpenPromotItem();
  void InvokeClickEvent();
  void UpdateResourceIds();
  void SetDownLoadButtons(bool isFree);
  void SetRandomShowItems();
  void CheckWaitForSendDisplayAction();
  /// Refreshes every slot: pictures in, videos announced, failed downloads queued again.
  void CheckDetailInfos();

  static void FillInfo(engine::Text* text, const std::string& value);
  static void FillInfo(engine::Image* image, float fillAmount);
  static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType platformType);
  /// Each sets the state only where it differs, and skips absent targets.
  static void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& items, bool flag);
  static void SetActive(engine::SceneObject* item, bool flag);
  static void SetEnable(engine::Component* item, bool flag);
  /// A random pick in [0, n) as the views draw it: r from [0, 100 n), then r mod n; -1 for an empty list.
  static int RandomIndex(engine::World& world, int count);

  const PromotResponseGameInfoAndResource* gameInfo() const { return gameInfo_ ? &*gameInfo_ : nullptr; }

  void OnFrame() override;

  bool isOfferWallRewardItem = false;
  engine::Ref<PromotInScreenChecker> inScreenChecker;
  engine::EventList onClickEvent;  ///< With the card.
  std::vector<PromotPlatformTypeFlags> platformFlags;
  std::vector<engine::Ref<engine::SceneObject>> randomShowItems;
  std::vector<ImageInfo> imageInfos;
  std::vector<VideoInfo> videoInfos;
  engine::Ref<engine::Image> rating_value;
  engine::Ref<engine::Text> gameName;
  engine::Ref<engine::Text> rating_ValueText;
  engine::Ref<engine::Text> rating_Count;
  engine::Ref<engine::Text> install;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> offerWallReward;
  engine::Ref<engine::Text> offerWallDescription;
  std::vector<engine::Ref<engine::SceneObject>> payforDownLoadButtons;
  std::vector<engine::Ref<engine::SceneObject>> freeFlags;
  std::vector<engine::Ref<engine::SceneObject>> freeDownLoadButtons;
  std::vector<std::string> resource_ids;

 private:
  std::optional<PromotResponseGameInfoAndResource> gameInfo_;
  std::function<void()> waitForSendDisplayAction_;
};

}  // namespace game
