// The house-ad items: each shows one ready promoted game of its purpose on its cards and asks for another every
// 20 s, so that the house ad rotates through the ready games. The manager creates, shows, hides and destroys them
// through the static operations here; each is made from the template named after its class.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "game/promotion/client/promot_banner_options.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/protocol/promot_messages.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class PromotDetailFillItem;
struct PromotResourceReadyInfo;

class PromotItem : public engine::Component {
 public:
  static void Describe(engine::Type<PromotItem>& type);

  virtual bool IsPromotInfoReady() { return false; }
  virtual std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(const PromotResponseGameInfoAndResource*) {
    return std::nullopt;
  }

  /// Makes the item from its template when `item` is empty; with `autoShow` its object is activated.
  template <class T>
  static T* CheckAndCreate(engine::Ref<T>& item, bool autoShow);
  /// CheckAndCreate(item, true), then the check at once.
  template <class T>
  static T* Display(engine::Ref<T>& item) {
    T* made = CheckAndCreate(item, true);
    if (made) made->CheckInfoState();
    return made;
  }
  template <class T>
  static void Hide(const engine::Ref<T>& item) {
    if (item) item->sceneObject().SetActive(false);
  }
  template <class T>
  static void Destroy(engine::Ref<T>& item) {
    if (item) item->world().Destroy(&item->sceneObject());
    item = {};
  }

  void SetOfferWallRewardItemFlag();
  /// Picks the game to show and shows it on the cards; hides the item while none is ready.
  void CheckInfoState();
  /// What the manager's message asks when it shows the item.
  virtual void Display() { CheckInfoState(); }

  void OnDisable() override { ignoreCheckSameInfo = true; }
  void OnStart() override { SetOfferWallRewardItemFlag(); }
  void OnFrame() override;

  bool ignoreCheckSameInfo = true;
  bool isOfferWallRewardItem = false;
  bool waitToShow = true;
  engine::Ref<engine::SceneObject> itemRoot;
  float updateTimeInterval = 20;  ///< seconds of real time; 0 or less turns rotation off
  float updateTimeLeft = 0;
  engine::Ref<PromotDetailFillItem> detailItem;
  std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;

 private:
  static engine::SceneObject* MakeFromTemplate(std::string_view name);
};

/// A size of the house banner for one banner type: a share of the canvas's reference width, and a height.
struct PromotBannerSizePreset {
  static void Describe(engine::Type<PromotBannerSizePreset>& type);
  bool operator==(const PromotBannerSizePreset&) const = default;

  static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                     PromotBannerType type);
  /// (integer part of canvasWidth x lengthRation, heightPreset).
  engine::Vec2 GetBannerSize(float canvasWidth) const;

  PromotBannerType type = PromotBannerType::Banner;
  float lengthRation = 0.6f;
  float heightPreset = 100;
};

class PromotBanner : public PromotItem {
 public:
  static constexpr std::string_view kTemplate = "PromotBanner";
  static void Describe(engine::Type<PromotBanner>& type);

  bool IsPromotInfoReady() override;
  std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(
      const PromotResponseGameInfoAndResource* cullItem) override;
  /// Takes the manager's last banner options, then picks a game.
  void Display() override;

  engine::CanvasScaler* canvasScaler();
  const std::vector<PromotBannerSizePreset>& bannerSizePreset() const;
  /// Lays the main card out at the top or bottom edge, centred across, at the preset's size.
  void FreshLayout();
  void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
  static PromotBanner* Load(engine::Ref<PromotBanner>& banner, PromotBannerType type, PromotBannerPosition position);

  engine::Ref<engine::CanvasScaler> _canvasScaler;
  PromotBannerType nowType = PromotBannerType::Banner;
  PromotBannerPosition nowPosition = PromotBannerPosition::Top;
  std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
  std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;
};

class PromotInterstital : public PromotItem {
 public:
  static constexpr std::string_view kTemplate = "PromotInterstital";
  static void Describe(engine::Type<PromotInterstital>& type);
  bool IsPromotInfoReady() override;
  std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(
      const PromotResponseGameInfoAndResource* cullItem) override;
};

class PromotFullScreenInterstital : public PromotItem {
 public:
  static constexpr std::string_view kTemplate = "PromotFullScreenInterstital";
  static void Describe(engine::Type<PromotFullScreenInterstital>& type);
  bool IsPromotInfoReady() override;
  std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(
      const PromotResponseGameInfoAndResource* cullItem) override;
};

class PromotVideo : public PromotItem {
 public:
  static constexpr std::string_view kTemplate = "PromotVideo";
  static void Describe(engine::Type<PromotVideo>& type);
  bool IsPromotInfoReady() override;
  std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(
      const PromotResponseGameInfoAndResource* cullItem) override;
};

/// An item for any group of resource types: a game that has all of them loaded.
class PromotItem_UnSpecialItem : public PromotItem {
 public:
  static constexpr std::string_view kTemplate = "PromotItem_UnSpecialItem";
  static void Describe(engine::Type<PromotItem_UnSpecialItem>& type);
  bool IsPromotInfoReady() override;
  std::optional<PromotResponseGameInfoAndResource> GetPromotInfo(
      const PromotResponseGameInfoAndResource* cullItem) override;

  std::vector<PromotResourceType> resourceTypes;
  std::shared_ptr<PromotResourceReadyInfo> targetGroup;  ///< The manager fills it on the first query.
};

template <class T>
T* PromotItem::CheckAndCreate(engine::Ref<T>& item, bool autoShow) {
  if (!item) {
    engine::SceneObject* made = MakeFromTemplate(T::kTemplate);
    T* component = made ? made->GetComponent<T>() : nullptr;
    if (!component) {
      PromotDebug::LogError("Can't find target item:(" + std::string(T::kTemplate) + "). (" +
                            (made ? "the template lacks the component" : "no template of that name") + ")");
      if (made) made->world().Destroy(made);
      return nullptr;
    }
    made->SetName(std::string(T::kTemplate));
    made->world().KeepAcrossScenes(*made);
    item = engine::Ref<T>(component);
  }
  if (autoShow && !item->sceneObject().activeSelf()) item->sceneObject().SetActive(true);
  return item.Get();
}

}  // namespace game
