/*
 * Each frame a strip first asks its control record whether it may show, and only then looks for a
 * broadcast: `OnFrame` runs `CheckControlConfig`, then `CheckInfoState` when a pick is due, which
 * fills the elements through `DisplayInfo`. The record holds the open or closed state and its
 * times; the strip holds the picked broadcast and its refresh countdown. Closing only marks the
 * record, and a strip hides at its own next check. `ignoreCheckSameInfo` carries the need for a
 * redraw from a close or disable to the next pick.
 */
#include "game/promotion/views/items/promot_broadcast.h"

#include <cmath>

#include "engine/platform/address.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/promotion/client/promot_resource_loader.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/views/items/promot_links.h"

namespace game {
namespace {

engine::Registration<PromotBroadcast> broadcastRegistration("PromotBroadcast");
engine::Registration<PromotBroadcast::BroadcastControlConfig> configRegistration("BroadcastControlConfig");
engine::EnumRegistration<PromotBroadcastType> kinds("PromotBroadcastType",
                                                    {{"None", PromotBroadcastType::None},
                                                     {"TextOnly", PromotBroadcastType::TextOnly},
                                                     {"MediaOnly", PromotBroadcastType::MediaOnly},
                                                     {"TextAndMedia", PromotBroadcastType::TextAndMedia}});

// Two nulls count as equal, one null as different. Just id and content are compared, so a new link
// under the same id and text causes no redraw, yet clicks use it because `CheckInfoState` stores
// the new copy anyway.
bool SameBroadcast(const PromotResponseBroadcastInfo* a, const PromotResponseBroadcastInfo* b) {
  if (!a || !b) return a == b;
  return a->id == b->id && a->content == b->content;
}

}  // namespace

// --- The shared record ---

void PromotBroadcast::BroadcastControlConfig::Describe(engine::Type<BroadcastControlConfig>& type) {
  type.Field("requireTypes", &BroadcastControlConfig::requireTypes)
      .Field("isInited", &BroadcastControlConfig::isInited);
}

float PromotBroadcast::BroadcastControlConfig::nowTime() {
  engine::World* world = engine::World::CurrentOrNull();
  _nowTime = world ? world->time().time() : 0;
  return _nowTime;
}

void PromotBroadcast::BroadcastControlConfig::ChangeToState(bool showFlag) {
  inShowState = showFlag;
  inCloseState = !showFlag;
  if (showFlag) {
    // Must be read before the next line overwrites `lastShowTime`: its initial -1 marks a record
    // never shown, so the first opening gets `firstCloseButtonDelay` and a reopening
    // `normalCloseButtonDelay`.
    isFirstTimeShow = lastShowTime < 0;
    lastShowTime = nowTime();
    hasShowCloseButton = false;
  } else {
    lastCloseTime = nowTime();
  }
}

// Only an `isInited` record returns early; a shared one is looked up again at each call, so a
// strip still holding a record from before a world reset moves to the new one. Order counts in the
// match: {TextOnly, MediaOnly} and {MediaOnly, TextOnly} get separate records.
std::shared_ptr<PromotBroadcast::BroadcastControlConfig> PromotBroadcast::GetConfig(
    std::shared_ptr<BroadcastControlConfig>& config, const std::vector<PromotBroadcastType>& requireTypes) {
  if (config && config->isInited) return config;
  for (const auto& shared : controlConfigs) {
    if (shared->CheckIfMatchType(requireTypes)) return config = shared;
  }
  auto made = std::make_shared<BroadcastControlConfig>();
  made->requireTypes = requireTypes;
  made->ChangeToState(true);
  controlConfigs.push_back(made);
  // The clearing is hooked when a record enters an empty list, not once per record.
  if (engine::World* world = engine::World::CurrentOrNull(); world && controlConfigs.size() == 1) {
    world->OnReset([] { controlConfigs.clear(); });
  }
  return config = made;
}

// --- The strip ---

void PromotBroadcast::Describe(engine::Type<PromotBroadcast>& type) {
  type.Base<engine::Component>()
      .Field("config", &PromotBroadcast::presetConfig)
      .Field("closeWaitForShowDuration", &PromotBroadcast::closeWaitForShowDuration)
      .Field("firstCloseButtonDelay", &PromotBroadcast::firstCloseButtonDelay)
      .Field("normalCloseButtonDelay", &PromotBroadcast::normalCloseButtonDelay)
      .Field("closeButton", &PromotBroadcast::closeButton)
      .Field("closeDelayRoot", &PromotBroadcast::closeDelayRoot)
      .Field("m_txtCloseDelayLeft", &PromotBroadcast::m_txtCloseDelayLeft)
      .Field("requireTypes", &PromotBroadcast::requireTypes)
      .Field("itemRoot", &PromotBroadcast::itemRoot)
      .Field("textInfoRoot", &PromotBroadcast::textInfoRoot)
      .Field("mediaInfoRoot", &PromotBroadcast::mediaInfoRoot)
      .Field("showStateItems", &PromotBroadcast::showStateItems)
      .Field("hideStateItems", &PromotBroadcast::hideStateItems)
      .Field("updateTimeInterval", &PromotBroadcast::updateTimeInterval)
      .Field("m_textInfo", &PromotBroadcast::m_textInfo)
      .Field("imageInfos", &PromotBroadcast::imageInfos)
      .Field("videoInfos", &PromotBroadcast::videoInfos)
      .Operation("OnClickBroadcast", &PromotBroadcast::OnClickBroadcast)
      .Operation("OnCloseClick", &PromotBroadcast::OnCloseClick)
      .Operation("CheckControlConfig", &PromotBroadcast::CheckControlConfig);
}

bool PromotBroadcast::CheckControlConfig() {
  if (!config && presetConfig.isInited) config = std::make_shared<BroadcastControlConfig>(presetConfig);
  std::shared_ptr<BroadcastControlConfig> record = GetConfig(config, requireTypes);
  float now = record->nowTime();
  // The close button's first delay counts from the moment a broadcast is first shown.
  if (record->isFirstTimeShow && !broadcastInfo_) record->lastShowTime = now;
  if (record->inShowState) {
    if (!record->hasShowCloseButton) {
      float delay = record->isFirstTimeShow ? firstCloseButtonDelay : normalCloseButtonDelay;
      // With a delay of 100, shown at 20 and now 50, 100 + 20 - 50 leaves 70. At 120 the result is
      // 0 and the button still waits; just after, it turns negative, truncates to a displayed 0
      // and sets the flag, which ends the countdown.
      float left = delay + record->lastShowTime - now;
      if (left < 0) record->hasShowCloseButton = true;
      if (engine::Text* text = m_txtCloseDelayLeft.Get()) {
        text->text = std::to_string(static_cast<long long>(std::trunc(left)));
      }
    }
    if (closeButton) PromotDetailFillItem::SetActive(&closeButton->sceneObject(), record->hasShowCloseButton);
    PromotDetailFillItem::SetActive(closeDelayRoot.Get(), !record->hasShowCloseButton);
  }
  // Closed at 200 with a wait of 100, the record reopens once time passes 300. This stands before
  // the two checks below so that the reopened strip picks a broadcast in the same call.
  if (record->inCloseState && now > record->lastCloseTime + closeWaitForShowDuration) record->ChangeToState(true);
  if (record->inShowState && hiddenByRecord_) {
    // Every strip of the record comes back with a fresh pick, not only the one whose check reopened it.
    hiddenByRecord_ = false;
    CheckInfoState();
  }
  if (!record->inShowState) {
    ToggleShowState(false);
    hiddenByRecord_ = true;
    ignoreCheckSameInfo = true;
  }
  return record->inShowState;
}

void PromotBroadcast::CheckInfoState() {
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  std::optional<PromotResponseBroadcastInfo> previous = broadcastInfo_;
  std::optional<PromotResponseBroadcastInfo> next;
  if (manager) next = manager->GetPromotBroadcastInfo(previous ? previous->id : std::string(), requireTypes);
  if (next) {
    bool other = !SameBroadcast(&*next, previous ? &*previous : nullptr);
    broadcastInfo_ = std::move(next);
    if (ignoreCheckSameInfo || other) {
      DisplayInfo(&*broadcastInfo_);
      ignoreCheckSameInfo = false;
    }
    waitToShow = false;
  } else {
    broadcastInfo_.reset();
    // With nothing to show, `OnFrame` asks again every 30 frames instead of waiting out the full
    // interval.
    waitToShow = true;
  }
  updateTimeLeft = updateTimeInterval;
  ToggleShowState(broadcastInfo_.has_value());
}

void PromotBroadcast::DisplayInfo(const PromotResponseBroadcastInfo* info) {
  if (!info) return;
  if (engine::Text* text = m_textInfo.Get()) text->text = info->content;
  PromotDetailFillItem::SetActive(textInfoRoot.Get(), !info->content.empty());
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  auto loaderOf = [manager](const PromotResponseResourceInfo* resource) -> std::shared_ptr<PromotResourceInfoLoader> {
    return manager && resource ? manager->GetResourceLoader(true, resource) : nullptr;
  };
  // Slots of one kind all get the same resource. Without a manager the loaders are null, so the
  // image slots are emptied below.
  for (ImageInfo& slot : imageInfos) slot.infoLoader = loaderOf(info->imageResourceInfo());
  for (VideoInfo& slot : videoInfos) slot.infoLoader = loaderOf(info->videoResourceInfo());
  PromotDetailFillItem::SetActive(mediaInfoRoot.Get(), info->imageResourceInfo() || info->videoResourceInfo());
  // A broadcast without a picture leaves the slot empty rather than showing the previous one's.
  for (ImageInfo& slot : imageInfos) {
    if (!slot.infoLoader && slot.image) slot.image->SetTexture(0);
  }
  for (ImageInfo& slot : imageInfos) slot.CheckInfo(world());
  for (VideoInfo& slot : videoInfos) slot.CheckInfo(world());
  // Reported per redraw, not per new broadcast: a strip reopened with the same item reports it
  // again.
  if (manager) manager->SendBroadcastDisplayEvent(*info);
}

void PromotBroadcast::ToggleShowState(bool flag) {
  PromotDetailFillItem::SetActive(itemRoot.Get(), flag);
  PromotDetailFillItem::SetActive(showStateItems, flag);
  PromotDetailFillItem::SetActive(hideStateItems, !flag);
}

void PromotBroadcast::OnStart() {
  if (closeButton) closeButton->onClick.AddListener([this](const engine::Value&) { OnCloseClick(); });
  allowShowNow = CheckControlConfig();
  // The strip starts hidden even when its record is open; the first `OnFrame` that finds a
  // broadcast shows it.
  ToggleShowState(false);
}

void PromotBroadcast::OnFrame() {
  allowShowNow = CheckControlConfig();
  if (!allowShowNow) return;
  // `updateTimeLeft` starts at 0, so with a positive interval the first allowed frame picks at
  // once. An interval of 0 or less turns off timed changes, leaving the 30-frame retry and the
  // pick on reopening. The countdown uses unscaled time, unlike the record's times, so it runs on
  // while game time stands still.
  if (waitToShow && world().time().frameCount() % 30 == 0) {
    CheckInfoState();
  } else if (updateTimeLeft <= 0 && updateTimeInterval > 0) {
    CheckInfoState();
  } else if (updateTimeInterval > 0) {
    updateTimeLeft -= world().time().unscaledDeltaTime();
  }
  if (broadcastInfo_) {
    for (ImageInfo& slot : imageInfos) slot.CheckInfo(world());
    for (VideoInfo& slot : videoInfos) slot.CheckInfo(world());
  }
}

void PromotBroadcast::OnClickBroadcast() {
  if (!broadcastInfo_ || broadcastInfo_->link.empty()) return;
  // The link comes with the broadcast data, so this check has to stay ahead of `OpenAddress`. A
  // refused link also sends no click event.
  if (!IsOpenablePromotLink(broadcastInfo_->link)) {
    PromotDebug::LogWarning("a broadcast link of an unsafe kind is not opened: " + broadcastInfo_->link, this);
    return;
  }
  engine::OpenAddress(broadcastInfo_->link);
  if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
    manager->SendBroadcastClickEvent(*broadcastInfo_);
}

void PromotBroadcast::OnCloseClick() {
  std::shared_ptr<BroadcastControlConfig> record = GetConfig(config, requireTypes);
  // `lastShowTime` is left alone, so the reopening is not taken for a first showing;
  // `lastCloseTime` starts the wait of `closeWaitForShowDuration`.
  record->inShowState = false;
  record->inCloseState = true;
  record->lastCloseTime = record->nowTime();
  ignoreCheckSameInfo = true;
}

}  // namespace game
