/*
 * Keeps a set of map cards and one shared preview in step with the map key stored in the player
 * record. SceneSelect1::OnStart gives the cards their records and posts FreashSceneChoose; a card
 * then compares its own key with nowScene, and the one that matches fills the MapViewInfo and
 * posts FreashInfo with itself as sender, from which the screen takes the description. Taps,
 * purchases and finished videos write nowScene first and post afterwards, because the cards read
 * the record and not the message.
 */
#include "game/garage/selection/older_map.h"

#include <algorithm>
#include <cctype>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/data/data_extensions.h"
#include "game/core/flow/change_scene.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/garage/garage_pieces.h"
#include "game/garage/unlock_type_panel.h"
#include "game/rewards/reward_watch_ad_button.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widgets/paging/level_list_maker.h"

namespace game {
namespace {

engine::Registration<MapViewInfo> viewRegistration("MapViewInfo");
engine::Registration<SceneButton1> buttonRegistration("SceneButton1");
engine::Registration<SceneSelect1> selectRegistration("SceneSelect1");

constexpr engine::Color kWhite{1, 1, 1, 1};
/// Where the buy buttons of the maps not chosen wait, out of sight.
constexpr engine::Vec3 kAway{0, -100000, 0};

std::string Upper(std::string text) {
  // The lambda takes an unsigned char because std::toupper is undefined for negative values, which
  // a plain char can hold for non-ASCII bytes.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Copies the position once, so a place that moves later is not followed. A null object is
// accepted, which lets a card without a buy or video button call this unchecked.
void MoveTo(engine::SceneObject* object, std::string_view placeName) {
  if (!object) return;
  // A scene without the place leaves the button where it is.
  if (engine::SceneObject* place = object->world().Find(placeName)) {
    object->transform().SetPosition(place->transform().position());
  }
}

}  // namespace

void MapViewInfo::Describe(engine::Type<MapViewInfo>& type) {
  type.Base<engine::Component>()
      .Field("name", &MapViewInfo::name)
      .Field("view", &MapViewInfo::view)
      .Field("lockImage", &MapViewInfo::lockImage);
}

void MapViewInfo::Show(const engine::SpritePath& image, const std::string& map, bool lockmap) {
  if (engine::Text* text = name.Get()) text->text = map;
  if (engine::Image* picture = view.Get()) {
    picture->sprite = image;
    // A locked map is darkened at full alpha here, while the card's own picture in LoadData also
    // turns half transparent.
    picture->color = lockmap ? engine::Color{0.5f, 0.5f, 0.5f, 1} : kWhite;
  }
  if (engine::Image* lock = lockImage.Get()) lock->SetEnabled(lockmap);
}

void SceneButton1::Describe(engine::Type<SceneButton1>& type) {
  type.Base<SDKComponent>()
      .Field("sceneName", &SceneButton1::sceneName)
      .Field("needCoin", &SceneButton1::needCoin)
      .Field("view", &SceneButton1::view)
      .Field("lockImage", &SceneButton1::lockImage)
      .Field("outLine", &SceneButton1::outLine)
      .Field("buyButton", &SceneButton1::buyButton)
      .Field("WatchADsReward", &SceneButton1::WatchADsReward)
      .Operation("FreashSceneChoose", &SceneButton1::FreashSceneChoose)
      .Operation("OnClick", &SceneButton1::OnClick)
      .Operation("OnBuy", &SceneButton1::OnBuy)
      .Operation("BuyYes", &SceneButton1::BuyYes)
      .Operation("GoShop", &SceneButton1::GoShop)
      .Operation("GoGarage", &SceneButton1::GoGarage)
      .Operation("OnClickWatchVideo", &SceneButton1::OnClickWatchVideo)
      .Operation("SuccessFullyUpgradeCars", &SceneButton1::SuccessFullyUpgradeCars);
}

void SceneButton1::OnCreate() {
  world().notifications().AddObserver(*this, "FreashSceneChoose");
  if (RewardWatchAdButton* video = WatchADsReward.Get()) {
    // The callbacks hold a Ref and ask it again when they run, so one that arrives after the card
    // is gone does nothing.
    const engine::Ref<SceneButton1> self(this);
    video->finishWatchAdAction = [self] {
      if (SceneButton1* card = self.Get()) card->SuccessFullyUpgradeCars();
    };
    video->availableAction = [self] {
      if (SceneButton1* card = self.Get()) card->OnClickWatchVideo();
    };
  }
}

// Draws the card from its record, both at the start and again from UnlockAndChoose, so the locked
// and unlocked looks are decided in this one place. An unknown key leaves data null, and the
// handlers that need the record then return early.
void SceneButton1::LoadData(const std::string& key) {
  data = DataExtensions::TryGetCustom<SceneDataData>(key);
  if (!data) return;
  if (engine::Image* image = view.Get()) image->sprite = UnlockTypePanel::GetIcon(*data);
  if (engine::Text* text = needCoin.Get()) text->text = std::to_string(data->money.get());
  if (engine::Text* text = sceneName.Get()) text->text = Upper(data->sceneShowName.get());
  engine::SceneObject* video = WatchADsReward.Get() ? &WatchADsReward->sceneObject() : nullptr;
  if (data->isunlcok.get()) {
    if (engine::Image* image = view.Get()) image->color = kWhite;
    UnlockTypePanel::ToggleOjectActive(lockImage, false);
    UnlockTypePanel::ToggleOjectActive(buyButton, false);
    UnlockTypePanel::ToggleOjectActive(video, false);
  } else {
    if (engine::Image* image = view.Get()) image->color = {0.5f, 0.5f, 0.5f, 0.5f};
    UnlockTypePanel::ToggleOjectActive(lockImage, true);
    // A price of zero or less offers no purchase, and a watchad of -1 offers no video. With money
    // 500 and watchad -1 a locked card has the buy button alone.
    UnlockTypePanel::ToggleOjectActive(buyButton, data->money.get() > 0);
    UnlockTypePanel::ToggleOjectActive(video, data->watchad.get() != -1);
  }
  // The buttons leave the card, so that the chosen map's pair can stand in one place for all cards.
  engine::Transform* parent = transform().parent();
  // The new parent is the card's and not the button's, so a second load after an unlock puts the
  // buttons under the same parent instead of one level higher.
  if (engine::SceneObject* buy = buyButton.Get(); buy && parent) buy->transform().SetParent(parent, true);
  if (video && parent) video->transform().SetParent(parent, true);
}

// Runs on the cards for one shared message. A card that is not chosen moves just its own buttons
// away, and only the chosen one touches the shared view, so the order in which the cards answer
// does not matter.
void SceneButton1::FreashSceneChoose() {
  if (!data) return;
  engine::SceneObject* video = WatchADsReward.Get() ? &WatchADsReward->sceneObject() : nullptr;
  if (Main::Sington().GetUserData()->nowScene.get() != data->Key) {
    UnlockTypePanel::ToggleOjectActive(outLine, false);
    if (engine::SceneObject* buy = buyButton.Get()) buy->transform().SetPosition(kAway);
    if (video) video->transform().SetPosition(kAway);
    return;
  }
  UnlockTypePanel::ToggleOjectActive(outLine, true);
  MoveTo(buyButton.Get(), "BuyPosition1");
  MoveTo(video, "BuyPosition2");
  const bool locked = !data->isunlcok.get();
  if (MapViewInfo* shared = world().FindObjectOfType<MapViewInfo>()) {
    shared->Show(view.Get() ? view->sprite : UnlockTypePanel::GetIcon(*data), Upper(data->sceneShowName.get()), locked);
  }
  if (locked) {
    UITween::ShowTween("LockMapButton");
  } else {
    UITween::HideTween("LockMapButton");
  }
  // The screen shows the chosen map's description.
  world().notifications().Post("FreashInfo", this);
}

// A first tap chooses the map, locked or not, so that a locked one can be shown and bought. The
// comparison has to come before nowScene is written; afterwards it would hold on any tap, and the
// first tap on an unlocked map would already leave for the garage.
void SceneButton1::OnClick() {
  if (!data) return;
  const RecordRef<UserDataData> user = Main::Sington().GetUserData();
  if (data->isunlcok.get() && user->nowScene.get() == data->Key) Loading::LoadScene("Garage", "Loading");
  user->nowScene = data->Key;
  world().notifications().Post("FreashSceneChoose", this);
}

void SceneButton1::OnBuy() { InfoWindowsCtrl::AddInfo(&sceneObject(), "Do you wanna unlock this MAP?", "BuyYes"); }

void SceneButton1::BuyYes() {
  if (!data) return;
  const RecordRef<UserDataData> user = Main::Sington().GetUserData();
  // An exact amount is enough: with a price of 500, a player with 500 ends at 0, while one with
  // 499 is asked about the shop and keeps the money.
  if (user->money.get() < data->money.get()) {
    InfoWindowsCtrl::AddInfo(&sceneObject(), "Not enough cash!\nDo you wanna buy some?", "GoShop");
    return;
  }
  user->money = user->money.get() - data->money.get();
  UnlockAndChoose();
}

void SceneButton1::SuccessFullyUpgradeCars() { UnlockAndChoose(); }

// Shared end of the purchase and the video; only BuyYes takes money before it. The unlock flag is
// set before LoadData, which draws from it, and nowScene before the post, which makes the cards
// read it.
void SceneButton1::UnlockAndChoose() {
  if (!data) return;
  data->isunlcok = true;
  Main::Sington().GetUserData()->nowScene = data->Key;
  LoadData(data->Key);
  PlaySoundEffect("Buy");
  world().notifications().Post("FreashSceneChoose", this);
}

void SceneButton1::OnClickWatchVideo() {
  RewardWatchAdButton* video = WatchADsReward.Get();
  if (SDKManager* sdk = SDKManager::Instance(); sdk && video) sdk->WatchRewardAd(video);
}

void SceneButton1::GoShop() { ChangeScene::StartChange("Shop", 2); }

void SceneButton1::GoGarage() { ChangeScene::StartChange("Garage", 2); }

void SceneSelect1::Describe(engine::Type<SceneSelect1>& type) {
  type.Base<engine::Component>()
      .Field("sceneCreator", &SceneSelect1::sceneCreator)
      .Field("nowButton", &SceneSelect1::nowButton)
      .Field("info", &SceneSelect1::info)
      .Operation("FreashInfo", &SceneSelect1::FreashInfo)
      .Operation("Sake", &SceneSelect1::Sake)
      .Operation("OnBack", &SceneSelect1::OnBack)
      .Operation("OnNext", &SceneSelect1::OnNext);
}

void SceneSelect1::OnStart() {
  const std::vector<std::string>* keys = DataExtensions::GetKeysList<SceneDataData>();
  if (LevelListMaker* maker = sceneCreator.Get(); maker && keys) {
    const auto& cards = maker->MakeList(static_cast<int>(keys->size()));
    // Cards and keys are paired by index, and both lengths are checked because the list may hold a
    // different number of cards than there are keys.
    for (size_t i = 0; i < cards.size() && i < keys->size(); ++i) {
      if (SceneButton1* card = cards[i].Get() ? cards[i]->GetComponent<SceneButton1>() : nullptr) {
        card->LoadData((*keys)[i]);
      }
    }
  }
  // Observing comes before the post, since the chosen card answers FreashSceneChoose with the
  // FreashInfo this screen needs for its first description.
  world().notifications().AddObserver(*this, "FreashInfo");
  world().notifications().Post("FreashSceneChoose", nullptr);
}

void SceneSelect1::FreashInfo(const engine::Notification& notification) {
  auto* card = dynamic_cast<SceneButton1*>(notification.sender.Get());
  if (!card) return;
  nowButton = card;
  if (engine::Text* text = info.Get(); text && card->data) text->text = card->data->info.get();
}

void SceneSelect1::Sake() {
  SceneButton1* card = nowButton.Get();
  UnlockAnimate* animate = card ? card->sceneObject().GetComponentInChildren<UnlockAnimate>(true) : nullptr;
  if (animate) animate->shake();
}

void SceneSelect1::OnBack() { ChangeScene::StartChange("Garage", 2); }

void SceneSelect1::OnNext() { Loading::LoadScene("Garage", "Loading"); }

}  // namespace game
