/*
 * Chooses which game a promotion view shows and when that choice is renewed. CheckInfoState asks
 * the subclass whether a game is ready and which one, fills the main and additional cards with it,
 * arms their impressions and shows or hides the root; OnFrame repeats this while waiting and at
 * each interval. The subclasses answer by passing the question to the PromotSystemManagers
 * instance. The banner also computes its card's size and edge position from a preset chosen by
 * type and screen orientation.
 */
#include "game/promotion/views/items/promot_items.h"

#include "engine/device/screen.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/views/items/promot_detail_fill_item.h"

namespace game {
namespace {

engine::Registration<PromotItem> itemRegistration("PromotItem");
engine::Registration<PromotBanner> bannerRegistration("PromotBanner");
engine::Registration<PromotInterstital> interstitialRegistration("PromotInterstital");
engine::Registration<PromotFullScreenInterstital> fullScreenRegistration("PromotFullScreenInterstital");
engine::Registration<PromotVideo> videoRegistration("PromotVideo");
engine::Registration<PromotItem_UnSpecialItem> groupRegistration("PromotItem_UnSpecialItem");
engine::Registration<PromotBannerSizePreset> presetRegistration("PromotBannerSizePreset");

// These names serve the log lines of FreshLayout only; layout decisions compare the enum values.
const char* TypeName(PromotBannerType type) { return type == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }
const char* PositionName(PromotBannerPosition position) {
  return position == PromotBannerPosition::Top ? "Top" : "Botton";
}

// Records are copies, so "the same game" is the same id and name.
bool SameGame(const PromotResponseGameInfoAndResource* a, const PromotResponseGameInfoAndResource* b) {
  if (!a || !b) return a == b;
  return a->game_id == b->game_id && a->name == b->name;
}

}  // namespace

// --- The item ---

void PromotItem::Describe(engine::Type<PromotItem>& type) {
  // Display is overloaded, so the cast is needed to select the member function without arguments.
  type.Base<engine::Component>()
      .Field("isOfferWallRewardItem", &PromotItem::isOfferWallRewardItem)
      .Field("itemRoot", &PromotItem::itemRoot)
      .Field("updateTimeInterval", &PromotItem::updateTimeInterval)
      .Field("detailItem", &PromotItem::detailItem)
      .Field("additionDetailItems", &PromotItem::additionDetailItems)
      .Operation("Display", static_cast<void (PromotItem::*)()>(&PromotItem::Display))
      .Operation("CheckInfoState", &PromotItem::CheckInfoState);
}

// Works from the current world, so no item is needed beforehand. The result is null when there is
// no world.
engine::SceneObject* PromotItem::MakeFromTemplate(std::string_view name) {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->InstantiateTemplate(name) : nullptr;
}

// The cards hold their own copy of the flag and send it along with click reports, so a later
// change of the item's flag reaches them only through another call.
void PromotItem::SetOfferWallRewardItemFlag() {
  if (PromotDetailFillItem* card = detailItem.Get()) card->isOfferWallRewardItem = isOfferWallRewardItem;
  for (const auto& card : additionDetailItems) {
    if (card) card->isOfferWallRewardItem = isOfferWallRewardItem;
  }
}

// Runs one full refresh. Not ready means every card is cleared, the root is hidden and OnFrame
// keeps asking; ready means the cards are refilled only if the game has changed.
void PromotItem::CheckInfoState() {
  bool ready = IsPromotInfoReady();
  if (ready) {
    PromotDetailFillItem* main = detailItem.Get();
    // Points into the main card's own record, which FillInfo and ClearInfo replace, so it must not
    // be used after the cards are touched. Without a main card it is null and any game counts as
    // new.
    const PromotResponseGameInfoAndResource* current = main ? main->gameInfo() : nullptr;
    std::optional<PromotResponseGameInfoAndResource> next = GetPromotInfo(current);
    // Skipping the same game avoids new random picks and a second impression for it. No next game
    // and an empty main card also count as the same. ignoreCheckSameInfo forces one refill and is
    // then reset.
    if (ignoreCheckSameInfo || !SameGame(next ? &*next : nullptr, current)) {
      std::vector<PromotDetailFillItem*> cards;
      if (main) cards.push_back(main);
      for (const auto& card : additionDetailItems) {
        if (card) cards.push_back(card.Get());
      }
      // The cards all receive the same record, but each arms its own impression, so a main card
      // with two additional ones can report up to three.
      for (PromotDetailFillItem* card : cards) {
        if (next) {
          card->FillInfo(&*next);
          card->SendDisplayedPromotEvent(true);
        } else {
          card->ClearInfo();
        }
      }
      ignoreCheckSameInfo = false;
    }
    waitToShow = false;
  } else {
    waitToShow = true;
    if (PromotDetailFillItem* main = detailItem.Get()) main->ClearInfo();
    for (const auto& card : additionDetailItems) {
      if (card) card->ClearInfo();
    }
  }
  // Restarts the interval after an unsuccessful check too.
  updateTimeLeft = updateTimeInterval;
  // Comes last, so the root appears only after its cards have been filled.
  PromotDetailFillItem::SetActive(itemRoot.Get(), ready);
}

// While waiting, checks fall on frames whose count divides by 30, such as 30, 60 and 90, about
// twice a second at 60 frames per second. Otherwise the interval counts down in unscaled time, so
// a changed time scale does not affect it, and the check follows on the frame after it reaches 0.
// An interval of 0 or less turns timed renewal off.
void PromotItem::OnFrame() {
  if (waitToShow && world().time().frameCount() % 30 == 0) {
    CheckInfoState();
  } else if (updateTimeLeft <= 0 && updateTimeInterval > 0) {
    CheckInfoState();
  } else if (updateTimeInterval > 0) {
    updateTimeLeft -= world().time().unscaledDeltaTime();
  }
}

// --- The purposes ---

namespace {
// Asked for anew on each call and possibly null. The purposes then answer "not ready" and nullopt,
// so CheckInfoState clears the cards and waits.
PromotSystemManagers* Manager() { return PromotSystemManagers::Instance(); }
}  // namespace

// Here and in the purposes that follow, the readiness query and the record query must concern the
// same kind of promotion, because CheckInfoState asks for a record only after the first has said
// yes.
bool PromotBanner::IsPromotInfoReady() { return Manager() && Manager()->IsPromotBannerReady(); }
std::optional<PromotResponseGameInfoAndResource> PromotBanner::GetPromotInfo(
    const PromotResponseGameInfoAndResource* cullItem) {
  return Manager() ? Manager()->GetPromotBannerInfo(true, cullItem) : std::nullopt;
}

bool PromotInterstital::IsPromotInfoReady() { return Manager() && Manager()->IsPromotInterstitialReady(); }
std::optional<PromotResponseGameInfoAndResource> PromotInterstital::GetPromotInfo(
    const PromotResponseGameInfoAndResource* cullItem) {
  return Manager() ? Manager()->GetPromotInterstitialInfo(true, cullItem) : std::nullopt;
}

bool PromotFullScreenInterstital::IsPromotInfoReady() {
  return Manager() && Manager()->IsPromotFullScreenInterstitialReady();
}
std::optional<PromotResponseGameInfoAndResource> PromotFullScreenInterstital::GetPromotInfo(
    const PromotResponseGameInfoAndResource* cullItem) {
  return Manager() ? Manager()->GetPromotFullScreenInterstitialInfo(true, cullItem) : std::nullopt;
}

bool PromotVideo::IsPromotInfoReady() { return Manager() && Manager()->IsPromotVideoReady(); }
std::optional<PromotResponseGameInfoAndResource> PromotVideo::GetPromotInfo(
    const PromotResponseGameInfoAndResource* cullItem) {
  return Manager() ? Manager()->GetPromotVideoInfo(true, cullItem) : std::nullopt;
}

// The same group and resource types go to both queries, so that "ready" speaks of the selection
// the record is then drawn from.
bool PromotItem_UnSpecialItem::IsPromotInfoReady() {
  return Manager() && Manager()->IsPromotResourceReady(targetGroup, resourceTypes);
}
std::optional<PromotResponseGameInfoAndResource> PromotItem_UnSpecialItem::GetPromotInfo(
    const PromotResponseGameInfoAndResource* cullItem) {
  return Manager() ? Manager()->GetPromotResourceInfo(targetGroup, true, resourceTypes, cullItem) : std::nullopt;
}

void PromotInterstital::Describe(engine::Type<PromotInterstital>& type) { type.Base<PromotItem>(); }
void PromotFullScreenInterstital::Describe(engine::Type<PromotFullScreenInterstital>& type) { type.Base<PromotItem>(); }
void PromotVideo::Describe(engine::Type<PromotVideo>& type) { type.Base<PromotItem>(); }
void PromotItem_UnSpecialItem::Describe(engine::Type<PromotItem_UnSpecialItem>& type) {
  type.Base<PromotItem>().Field("resourceTypes", &PromotItem_UnSpecialItem::resourceTypes);
}

// --- The banner ---

void PromotBannerSizePreset::Describe(engine::Type<PromotBannerSizePreset>& type) {
  type.Field("type", &PromotBannerSizePreset::type)
      .Field("lengthRation", &PromotBannerSizePreset::lengthRation)
      .Field("heightPreset", &PromotBannerSizePreset::heightPreset);
}

// The first entry of a type wins and later duplicates are ignored. The result points into the
// list, so it is valid only while the list is unchanged; null means the type has no preset.
const PromotBannerSizePreset* PromotBannerSizePreset::GetSizePreset(const std::vector<PromotBannerSizePreset>& list,
                                                                    PromotBannerType type) {
  for (const PromotBannerSizePreset& preset : list) {
    if (preset.type == type) return &preset;
  }
  return nullptr;
}

// Only the width scales with the canvas, and it is cut down to a whole number: 1334 * 0.75 =
// 1000.5 becomes 1000. The height is taken as given.
engine::Vec2 PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
  return {static_cast<float>(static_cast<int>(canvasWidth * lengthRation)), heightPreset};
}

void PromotBanner::Describe(engine::Type<PromotBanner>& type) {
  type.Base<PromotItem>()
      .Field("nowType", &PromotBanner::nowType)
      .Field("nowPosition", &PromotBanner::nowPosition)
      .Field("bannerSizeLandscapePreset", &PromotBanner::bannerSizeLandscapePreset)
      .Field("bannerSizePortraitPreset", &PromotBanner::bannerSizePortraitPreset)
      .Operation("FreshLayout", &PromotBanner::FreshLayout);
}

// Searches the parents on first use and remembers the result; a search that found nothing is
// repeated on the next call.
engine::CanvasScaler* PromotBanner::canvasScaler() {
  if (!_canvasScaler) {
    _canvasScaler = engine::Ref<engine::CanvasScaler>(sceneObject().GetComponentInParent<engine::CanvasScaler>());
  }
  return _canvasScaler.Get();
}

// Anything but the two landscape orientations uses the portrait list. The reference is to the
// banner's own vector, which keeps the preset pointer in FreshLayout valid.
const std::vector<PromotBannerSizePreset>& PromotBanner::bannerSizePreset() const {
  engine::ScreenOrientation shown = engine::Screen::Of(world()).orientation();
  bool landscape =
      shown == engine::ScreenOrientation::LandscapeLeft || shown == engine::ScreenOrientation::LandscapeRight;
  return landscape ? bannerSizeLandscapePreset : bannerSizePortraitPreset;
}

// Takes type and position from the shared show options, replacing the banner's present values, and
// lays the card out before CheckInfoState can make it visible.
void PromotBanner::Display() {
  nowType = PromotSystemManagers::preBannerShowOptions.Size;
  nowPosition = PromotSystemManagers::preBannerShowOptions.Position;
  FreshLayout();
  CheckInfoState();
}

// Can be called repeatedly, since every value is set outright and not adjusted. With no preset for
// the type, or no card with a RectTransform, the earlier layout stays.
void PromotBanner::FreshLayout() {
  const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(bannerSizePreset(), nowType);
  PromotDebug::Log(std::string("Type ") + TypeName(nowType) + ", Position " + PositionName(nowPosition));
  if (!preset) {
    PromotDebug::Log(std::string("Not Such Type Banner:") + TypeName(nowType));
    return;
  }
  engine::CanvasScaler* scaler = canvasScaler();
  // Without a scaler a reference width of 1280 is assumed.
  float width = scaler ? scaler->referenceResolution.x : 1280;
  engine::Vec2 size = preset->GetBannerSize(width);
  PromotDetailFillItem* card = detailItem.Get();
  auto* rect = card ? card->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  bool top = nowPosition == PromotBannerPosition::Top;
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, size.y);
  // Both anchors meet at the middle of the top or bottom edge, so the size does not stretch with
  // the parent. The pivot is the card's centre, hence the offset of half its height: a card 100
  // high at the top sits at y -50 and reaches from the edge to -100, at the bottom it sits at +50.
  rect->SetAnchorMin({0.5f, top ? 1.0f : 0.0f});
  rect->SetAnchorMax({0.5f, top ? 1.0f : 0.0f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0, top ? -size.y / 2 : size.y / 2});
}

// Changes the layout only; the game on the card and its impression are left alone.
void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
  nowType = type;
  nowPosition = position;
  FreshLayout();
}

// The requested layout is applied after displaying, so it wins over one set during that step.
// Returns null, with no layout done, when nothing could be displayed.
PromotBanner* PromotBanner::Load(engine::Ref<PromotBanner>& banner, PromotBannerType type,
                                 PromotBannerPosition position) {
  PromotBanner* shown = PromotItem::Display(banner);
  if (shown) shown->SetToTargetLayout(type, position);
  return shown;
}

}  // namespace game
