/*
 * Turns a game record into a visible card and reports what was shown and clicked. FillInfo copies
 * the record, gives picture and video slots the shared loaders of their resources, then writes
 * texts and toggles objects. After that OnFrame polls the loaders, since the slots are not called
 * back when a download ends, and tests whether a waiting impression may go out. The impression
 * depends on the checker, which adds up real time while its check points stay on screen.
 * Impression and click reports both read the stored record and resource_ids at the moment they are
 * sent.
 */
#include "game/promotion/views/items/promot_detail_fill_item.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/promotion/client/promot_platform.h"
#include "game/promotion/client/promot_resource_loader.h"
#include "game/promotion/client/promot_system_managers.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/views/items/promot_links.h"

namespace game {
namespace {

engine::Registration<PromotDetailFillItem> cardRegistration("PromotDetailFillItem");
engine::Registration<PromotInScreenChecker> checkerRegistration("PromotInScreenChecker");
engine::Registration<ImageInfo> imageInfoRegistration("ImageInfo");
engine::Registration<VideoInfo> videoInfoRegistration("VideoInfo");
engine::Registration<PromotPlatformTypeFlags> flagsRegistration("PromotPlatformTypeFlags");

// Slots call this on each check, so the request is repeated for as long as the state still reads
// Failed. A missing loader or manager makes it a no-op.
void QueueAgainIfFailed(const std::shared_ptr<PromotResourceInfoLoader>& loader) {
  if (!loader || loader->state != PromotResourceInfoLoaderState::Failed) return;
  if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) manager->StartReLoadFailResourceDatas(loader);
}

}  // namespace

// --- Slots ---

void ImageInfo::Describe(engine::Type<ImageInfo>& type) {
  // The member is declared in DetailResourceInfo, so its plain address has the base's
  // member-pointer type; the cast turns it into a pointer to a member of ImageInfo.
  type.Field("resourceType", static_cast<PromotResourceType ImageInfo::*>(&ImageInfo::resourceType))
      .Field("image", &ImageInfo::image);
}

// Compares texture ids instead of keeping a flag, so it can run every frame and touch the image
// only on a change. Emptying the slot (id 0) also changes the image but returns false.
bool ImageInfo::CheckInfo(engine::World&) {
  engine::RawImage* picture = image.Get();
  if (!picture || !infoLoader) return false;
  // Leaves before the texture comparison, so the image keeps its current texture until the reload
  // moves the state away from Failed.
  if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
    QueueAgainIfFailed(infoLoader);
    return false;
  }
  // While the resource loads the loader has no picture, so the slot empties until the new one arrives.
  engine::TextureId sprite = infoLoader->GetSprite();
  if (picture->texture() == sprite) return false;
  picture->SetTexture(sprite);
  return sprite != 0;
}

void VideoInfo::Describe(engine::Type<VideoInfo>& type) {
  type.Field("resourceType", static_cast<PromotResourceType VideoInfo::*>(&VideoInfo::resourceType))
      .Field("stateChangeEvent", &VideoInfo::stateChangeEvent);
}

// Works out the path to announce from the loader's state: anything but Success, or no loader at
// all, counts as "". Listeners therefore hear "" when a playing video's loader is taken away, and
// the new path once the next one is ready.
bool VideoInfo::CheckInfo(engine::World&) {
  QueueAgainIfFailed(infoLoader);
  bool ready = infoLoader && infoLoader->state == PromotResourceInfoLoaderState::Success;
  nowVideo = ready ? infoLoader->GetFilePath() : std::string();
  // Both strings start out empty, so without hasInited a slot whose video is not ready yet would
  // never announce its first "".
  if (nowVideo == preVideo && hasInited) return false;
  // Stored before the event is raised, so a listener that throws is not called again with the same
  // path on the next frame.
  preVideo = nowVideo;
  hasInited = true;
  // An exception from a listener ends here; otherwise it would leave CheckDetailInfos and skip the
  // remaining slots and, in OnFrame, the impression check.
  try {
    stateChangeEvent.Invoke(engine::Value(nowVideo));
  } catch (const std::exception& error) {
    PromotDebug::LogError("Invoke VideoStateChageEvent :" + nowVideo + " -> exception :" + error.what());
  }
  return true;
}

void PromotPlatformTypeFlags::Describe(engine::Type<PromotPlatformTypeFlags>& type) {
  type.Field("platformType", &PromotPlatformTypeFlags::platformType)
      .Field("platformFlags", &PromotPlatformTypeFlags::platformFlags);
}

// --- On-screen checker ---

void PromotInScreenChecker::Describe(engine::Type<PromotInScreenChecker>& type) {
  type.Base<engine::Component>()
      .Field("parentCanvas", &PromotInScreenChecker::parentCanvas)
      .Field("uiCamera", &PromotInScreenChecker::uiCamera)
      .Field("requireInScreenDuration", &PromotInScreenChecker::requireInScreenDuration)
      .Field("checkPointList", &PromotInScreenChecker::checkPointList)
      .Operation("ResetItems", &PromotInScreenChecker::ResetItems)
      .Operation("hasDisplayedInScreen", &PromotInScreenChecker::hasDisplayedInScreen);
}

// With no check points there is nothing to restart, because hasDisplayedInScreen is then true
// whatever the duration.
void PromotInScreenChecker::ResetCheckInScreen(PromotInScreenChecker* checker) {
  if (checker && !checker->checkPointList.empty()) checker->currentInScreenDuration = 0;
}

// Fills in only what is absent, so references set beforehand are kept. An overlay canvas leaves
// uiCamera unset.
void PromotInScreenChecker::FindCanvasAndCamera() {
  if (!parentCanvas) parentCanvas = engine::Ref<engine::Canvas>(sceneObject().GetComponentInParent<engine::Canvas>());
  engine::Canvas* canvas = parentCanvas.Get();
  if (!uiCamera && canvas && canvas->renderMode != engine::CanvasRenderMode::ScreenSpaceOverlay) {
    uiCamera = canvas->worldCamera;
  }
}

void PromotInScreenChecker::OnStart() { FindCanvasAndCamera(); }

// Dropping the canvas makes the next CheckInScreen search the parents again, which suits a card
// that has been moved under another canvas.
void PromotInScreenChecker::ResetItems() {
  parentCanvas = {};
  uiCamera = {};
  currentInScreenDuration = 0;
}

// Once the required time is reached the count stops and stays reached, even if the card leaves the
// screen, until ResetCheckInScreen or ResetItems sets it to 0. Before that, one frame off screen
// loses everything: with 2 seconds required, 1.9 seconds seen and one hidden frame, counting
// starts again from 0.
void PromotInScreenChecker::OnFrame() {
  if (hasDisplayedInScreen()) return;
  bool in = CheckInScreen();
  preCheckInScreenState = in;
  currentInScreenDuration = in ? currentInScreenDuration + world().time().unscaledDeltaTime() : 0;
}

// Looks the canvas up late if OnStart found none, and without one reports not on screen. The test
// stops at the first point that fails.
bool PromotInScreenChecker::CheckInScreen() {
  if (!parentCanvas) FindCanvasAndCamera();
  if (!parentCanvas) return false;
  return std::ranges::all_of(checkPointList, [this](const auto& point) { return CheckInScreen(point.Get()); });
}

// An absent point counts as not seen, so one empty entry in checkPointList keeps the whole card
// from counting.
bool PromotInScreenChecker::CheckInScreen(engine::Transform* point) {
  if (!point) return false;
  engine::UiSystem& ui = engine::UiSystem::Of(world());
  screenSize = ui.screenSize();
  // A point that is hidden, or clipped away by a mask, is not seen wherever it lies.
  if (!ui.IsVisible(point->sceneObject())) return false;
  // Only the centre of the point's rectangle is tested. On a 1920 wide screen a rectangle from x
  // 1900 with width 100 has its centre at 1950 and fails, although part of it shows. A centre
  // exactly on the border fails too.
  engine::Rect rect = ui.ScreenRect(point->sceneObject());
  screenPoint = rect.min + rect.size * 0.5f;
  return CheckInScreen(screenPoint.x, screenSize.x) && CheckInScreen(screenPoint.y, screenSize.y);
}

// --- Card ---

void PromotDetailFillItem::Describe(engine::Type<PromotDetailFillItem>& type) {
  type.Base<engine::Component>()
      .Field("isOfferWallRewardItem", &PromotDetailFillItem::isOfferWallRewardItem)
      .Field("inScreenChecker", &PromotDetailFillItem::inScreenChecker)
      .Field("onClickEvent", &PromotDetailFillItem::onClickEvent)
      .Field("platformFlags", &PromotDetailFillItem::platformFlags)
      .Field("randomShowItems", &PromotDetailFillItem::randomShowItems)
      .Field("imageInfos", &PromotDetailFillItem::imageInfos)
      .Field("videoInfos", &PromotDetailFillItem::videoInfos)
      .Field("rating_value", &PromotDetailFillItem::rating_value)
      .Field("gameName", &PromotDetailFillItem::gameName)
      .Field("rating_ValueText", &PromotDetailFillItem::rating_ValueText)
      .Field("rating_Count", &PromotDetailFillItem::rating_Count)
      .Field("install", &PromotDetailFillItem::install)
      .Field("price", &PromotDetailFillItem::price)
      .Field("offerWallReward", &PromotDetailFillItem::offerWallReward)
      .Field("offerWallDescription", &PromotDetailFillItem::offerWallDescription)
      .Field("payforDownLoadButtons", &PromotDetailFillItem::payforDownLoadButtons)
      .Field("freeFlags", &PromotDetailFillItem::freeFlags)
      .Field("freeDownLoadButtons", &PromotDetailFillItem::freeDownLoadButtons)
      .Operation("SendClickPromotEvent", &PromotDetailFillItem::SendClickPromotEvent)
      .Operation("OpenPromotItem", &PromotDetailFillItem::OpenPromotItem)
      .Operation("InvokeClickEvent", &PromotDetailFillItem::InvokeClickEvent)
      .Operation("ReFillInfo", &PromotDetailFillItem::ReFillInfo)
      .Operation("ClearInfo", &PromotDetailFillItem::ClearInfo);
}

// The range is a whole multiple of count, so each index is equally likely. With count 3 the draw
// is one of 0 to 299, and 254 gives 254 % 3 = 2.
int PromotDetailFillItem::RandomIndex(engine::World& world, int count) {
  if (count <= 0) return -1;
  return world.random().Range(0, 100 * count) % count;
}

void PromotDetailFillItem::FillInfo(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void PromotDetailFillItem::FillInfo(engine::Image* image, float fillAmount) {
  if (image) image->SetFillAmount(fillAmount);
}

void PromotDetailFillItem::SetActive(engine::SceneObject* item, bool flag) {
  if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void PromotDetailFillItem::SetActive(const std::vector<engine::Ref<engine::SceneObject>>& items, bool flag) {
  for (const auto& item : items) SetActive(item.Get(), flag);
}

void PromotDetailFillItem::SetEnable(engine::Component* item, bool flag) {
  if (item && item->enabled() != flag) item->SetEnabled(flag);
}

// Switches groups of other platforms off as well as the matching one on. An object listed in two
// groups ends in the state the later group gives it.
void PromotDetailFillItem::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags,
                                           PromotPlatformType platformType) {
  for (const PromotPlatformTypeFlags& group : flags) SetActive(group.platformFlags, group.platformType == platformType);
}

void PromotDetailFillItem::FillInfo(const PromotResponseGameInfoAndResource* info) {
  // An id or a name alone is enough; a record is refused only when both are empty.
  if (!info || (info->game_id.empty() && info->name.empty())) {
    // The card keeps what it showed.
    if (info) gameInfo_ = *info;
    PromotDebug::LogError("Null Game Info", this);
    return;
  }
  // Must come before the loaders are looked up, because loaderOf searches this copy and not the
  // caller's record.
  gameInfo_ = *info;
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  auto loaderOf = [&](PromotResourceType type) -> std::shared_ptr<PromotResourceInfoLoader> {
    const PromotResponseResourceInfo* resource = gameInfo_->GetResource(type, false);
    return manager && resource ? manager->GetResourceLoader(true, resource) : nullptr;
  };
  for (ImageInfo& slot : imageInfos) slot.infoLoader = loaderOf(slot.resourceType);
  for (VideoInfo& slot : videoInfos) slot.infoLoader = loaderOf(slot.resourceType);
  // A game without a picture for a slot leaves it empty rather than showing the previous game's.
  for (ImageInfo& slot : imageInfos) {
    if (!slot.infoLoader && slot.image) slot.image->SetTexture(0);
  }
  // Needs the new loaders in place, since the ids are read from them.
  UpdateResourceIds();
  // Shows resources that are already loaded at once instead of a frame later. Slots without a
  // loader are passed over by ImageInfo::CheckInfo, which is why they were emptied separately.
  CheckDetailInfos();
  // Scales the rating to a fill amount: 5 gives 1, a full bar.
  FillInfo(rating_value.Get(), gameInfo_->rating_value / 5);
  FillInfo(rating_ValueText.Get(), gameInfo_->GetRatingValueShowString());
  FillInfo(gameName.Get(), gameInfo_->name);
  FillInfo(rating_Count.Get(), gameInfo_->GetRatingCountShowString());
  FillInfo(install.Get(), gameInfo_->GetInstallCountShowString());
  FillInfo(price.Get(), gameInfo_->price);
  FillInfo(offerWallReward.Get(), gameInfo_->gtoken);
  FillInfo(offerWallDescription.Get(), gameInfo_->gtoken_desc);
  // An empty price string is what marks a game as free.
  SetDownLoadButtons(gameInfo_->price.empty());
  if (manager) SetPlatformType(platformFlags, manager->platform());
  SetRandomShowItems();
}

void PromotDetailFillItem::ReFillInfo() {
  if (!gameInfo_) return;
  // FillInfo assigns its argument to gameInfo_, so it is handed a separate copy and not the stored
  // record itself.
  PromotResponseGameInfoAndResource current = *gameInfo_;
  FillInfo(&current);
}

// Forgets the game and its loaders but leaves texts, buttons and the last pictures as they are;
// video slots announce "". With gameInfo_ gone, clicks and a waiting impression report nothing.
void PromotDetailFillItem::ClearInfo() {
  gameInfo_.reset();
  for (ImageInfo& slot : imageInfos) slot.infoLoader = nullptr;
  for (VideoInfo& slot : videoInfos) slot.infoLoader = nullptr;
  CheckDetailInfos();
}

void PromotDetailFillItem::UpdateResourceIds() {
  resource_ids.clear();
  bool showsVideo = false;
  auto add = [&](const DetailResourceInfo& slot) {
    if (!slot.infoLoader) return;
    const PromotResponseResourceInfo& resource = slot.infoLoader->resourceInfo;
    auto type = static_cast<PromotResourceType>(resource.resource_type);
    if (type == PromotResourceType::ShortVideo) showsVideo = true;
    // A card that shows a video reports its video and icon, not its other pictures.
    if (!showsVideo || type == PromotResourceType::Icon || type == PromotResourceType::ShortVideo) {
      resource_ids.push_back(resource.resource_id);
    }
  };
  // Videos go first so that showsVideo is settled before the pictures are judged. A short video v,
  // an icon i and a banner b give {v, i}; without the video the list is {i, b}. In the opposite
  // order b would already have been added.
  for (const VideoInfo& slot : videoInfos) add(slot);
  for (const ImageInfo& slot : imageInfos) add(slot);
}

// Shows one randomly picked button of the kind that fits the price. Paid buttons are all switched
// off first, so three of them with pick 2 leave just the third on. An empty list gives pick -1 and
// no button is switched on.
void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
  SetActive(payforDownLoadButtons, false);
  if (!isFree) {
    SetActive(freeFlags, false);
    SetActive(freeDownLoadButtons, false);
  }
  const auto& choices = isFree ? freeDownLoadButtons : payforDownLoadButtons;
  int pick = RandomIndex(world(), static_cast<int>(choices.size()));
  if (pick >= 0) SetActive(choices[static_cast<size_t>(pick)].Get(), true);
  if (isFree) SetActive(freeFlags, true);
}

void PromotDetailFillItem::SetRandomShowItems() {
  int pick = RandomIndex(world(), static_cast<int>(randomShowItems.size()));
  for (size_t i = 0; i < randomShowItems.size(); ++i) {
    SetActive(randomShowItems[i].Get(), static_cast<int>(i) == pick);
  }
}

void PromotDetailFillItem::CheckDetailInfos() {
  for (ImageInfo& slot : imageInfos) slot.CheckInfo(world());
  for (VideoInfo& slot : videoInfos) slot.CheckInfo(world());
}

// Only arms the report; CheckWaitForSendDisplayAction sends it from a later frame. The action
// reads gameInfo_ and resource_ids when it runs, so a card refilled in between reports the newer
// game.
void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
  PromotInScreenChecker::ResetCheckInScreen(inScreenChecker.Get());
  // One impression per display, replacing any still waiting to be seen.
  waitForSendDisplayAction_ = [this, checkSendCondition] {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (manager && gameInfo_) manager->AddDisplayedEvent(*gameInfo_, resource_ids, checkSendCondition);
  };
}

void PromotDetailFillItem::CheckWaitForSendDisplayAction() {
  if (!waitForSendDisplayAction_ || !PromotInScreenChecker::HasDisplayedInScreen(inScreenChecker.Get())) return;
  // Taken out and cleared before it runs, so it fires once, and an impression armed during the
  // call would not be wiped afterwards. The explicit null is needed because a moved-from
  // std::function has an unspecified state.
  std::function<void()> action = std::move(waitForSendDisplayAction_);
  waitForSendDisplayAction_ = nullptr;
  action();
}

void PromotDetailFillItem::OnFrame() {
  CheckDetailInfos();
  CheckWaitForSendDisplayAction();
}

void PromotDetailFillItem::SendClickPromotEvent() {
  PromotSystemManagers* manager = PromotSystemManagers::Instance();
  if (manager && gameInfo_) manager->AddClickEvent(*gameInfo_, resource_ids, isOfferWallRewardItem);
}

// Does not report the click; that is SendClickPromotEvent's job, and a control that should do both
// has to call both.
void PromotDetailFillItem::OpenPromotItem() {
  if (!gameInfo_) return;
  if (!IsOpenablePromotLink(gameInfo_->url)) {
    PromotDebug::LogWarning("a store address of an unsafe kind is not opened: " + gameInfo_->url, this);
    return;
  }
  PromotPlatform::OpenMarketPage(gameInfo_->url);
}

// Passes the card's handle to the listeners and does nothing else: no report is sent and no page
// opened from here.
void PromotDetailFillItem::InvokeClickEvent() { onClickEvent.Invoke(engine::Value(handle())); }

}  // namespace game
