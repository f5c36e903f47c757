/*
 * Runs the map and level selection for two modes: in Career a second tap on a chosen map starts
 * level 1, otherwise the chosen card turns over to show its level icons. SceneSelect builds the
 * cards and their matching SceneButtonShow views, and FreashSceneChooseButton then makes the cards
 * compare their key with nowScene in the player record, which therefore has to be written before
 * the post. Level icons write nowlevel before loading the level scene. After the cards are loaded,
 * SceneSelect also hands out the rewards of completed levels, one dialog at a time through chained
 * callbacks.
 */
#include "game/garage/selection/scene_select.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_effects.h"
#include "game/core/data/data_extensions.h"
#include "game/core/flow/change_scene.h"
#include "game/core/flow/loading.h"
#include "game/core/main.h"
#include "game/garage/garage_pieces.h"
#include "game/garage/mode_info.h"
#include "game/garage/unlock_type_panel.h"
#include "game/rewards/first_purchase_control.h"
#include "game/rewards/lottery/lottery_screens.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/screens/items_tip.h"
#include "game/ui/widget/ui_tween.h"
#include "game/ui/widget/widget_manager.h"
#include "game/ui/widgets/paging/level_list_maker.h"
#include "game/ui/widgets/paging/page_select.h"

namespace game {
namespace {

engine::Registration<LevelRewardInfo> rewardInfoRegistration("LevelRewardInfo");
engine::Registration<LevelIcon> levelRegistration("LevelIcon");
engine::Registration<SceneButtonShow> showRegistration("SceneButtonShow");
engine::Registration<SceneButton> buttonRegistration("SceneButton");
engine::Registration<SceneSelect> selectRegistration("SceneSelect");

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr std::string_view kLevelScene = "ingame";

bool Career() { return ModeInfo::GetSington().IsInCareerMode(); }

// Reads the digits from index 5 up to the first character that is not a digit: "level12" gives 1,
// then 1 * 10 + 2 = 12, and "level7_b" gives 7. A key of five characters or fewer, or one without
// a digit at index 5, gives 0.
int LevelNumber(const std::string& key) {
  int number = 0;
  for (size_t i = 5; i < key.size() && std::isdigit(static_cast<unsigned char>(key[i])); ++i) {
    number = number * 10 + (key[i] - '0');
  }
  return number;
}

/// Loads the level scene through the loading scene for the level the player record names.
void StartLevel() { Loading::LoadScene(kLevelScene, "Loading"); }

// Both the flag on the level icon and the search in GetLevelRewardData use this test, so a level
// that is marked as waiting is also one the hand-out will find.
bool WaitsForReward(const LevelDataData& level) {
  return level.isCompleted.get() && !level.hadRewarded.get() && level.levelRewardItems.size() > 0;
}

}  // namespace

void LevelRewardInfo::Describe(engine::Type<LevelRewardInfo>& type) {
  type.Field("rewardRoot", &LevelRewardInfo::rewardRoot)
      .Field("rewardImg", &LevelRewardInfo::rewardImg)
      .Field("rewardText", &LevelRewardInfo::rewardText)
      .Field("hasGotColor", &LevelRewardInfo::hasGotColor);
}

// Picture and text share one tint, so a reward already received is recoloured as a whole. It can
// be const because it changes the referenced widgets and not the entry itself.
void LevelRewardInfo::SetValue(const std::string& spritePath, const std::string& textInfo, bool hasGot) const {
  const engine::Color tint = hasGot ? hasGotColor : kWhite;
  if (engine::Image* image = rewardImg.Get()) {
    image->sprite = UnlockTypePanel::GetIcon(spritePath);
    image->color = tint;
  }
  if (engine::Text* text = rewardText.Get()) {
    text->color = tint;
    text->text = textInfo;
  }
}

void LevelIcon::Describe(engine::Type<LevelIcon>& type) {
  type.Base<engine::Component>()
      .Field("levelText", &LevelIcon::levelText)
      .Field("lockimage", &LevelIcon::lockimage)
      .Field("stars", &LevelIcon::stars)
      .Field("star", &LevelIcon::star)
      .Field("lightStar", &LevelIcon::lightStar)
      .Field("darkStar", &LevelIcon::darkStar)
      .Field("level", &LevelIcon::level)
      .Field("starCount", &LevelIcon::starCount)
      .Field("islock", &LevelIcon::islock)
      .Field("levelRewardRoot", &LevelIcon::levelRewardRoot)
      .Field("levelReward", &LevelIcon::levelReward)
      .Field("itemLayoutRoot", &LevelIcon::itemLayoutRoot)
      .Field("rewardAvaliableFlag", &LevelIcon::rewardAvaliableFlag)
      .Operation("OnClick", &LevelIcon::OnClick)
      .Operation("FreshLevelState", &LevelIcon::FreshLevelState);
}

// The record is kept, so that FreshLevelState can be called again later without arguments and
// shows the values as they are then, as OnReward does after marking the level rewarded.
void LevelIcon::FreshData(RecordRef<LevelDataData> record) {
  data = std::move(record);
  FreshLevelState();
}

void LevelIcon::FreshLevelState() {
  if (!data) return;
  sceneObject().SetName(data->Key);
  const bool hasRewards = data->levelRewardItems.size() > 0;
  UnlockTypePanel::ToggleOjectActive(itemLayoutRoot, hasRewards);
  UnlockTypePanel::ToggleOjectActive(rewardAvaliableFlag, WaitsForReward(*data));
  // The number and the star count have to be set before the lock state is drawn, because SetLock
  // and SetUnLock print and light them from these fields.
  level = LevelNumber(data->Key);
  starCount = data->nowStars.get();
  if (data->isunlcok.get()) {
    SetUnLock();
  } else {
    SetLock();
  }
  SetRewardState();
}

void LevelIcon::SetLock() {
  islock = true;
  UnlockTypePanel::ToggleOjectActive(lockimage, true);
  // The star container is hidden by scaling it to zero and not by switching it off; SetUnLock
  // brings it back with a scale of one.
  if (engine::Image* container = star.Get()) container->transform().SetLocalScale(engine::Vec3(0));
  if (engine::Text* text = levelText.Get()) text->text = std::to_string(level);
}

void LevelIcon::SetUnLock() {
  islock = false;
  if (engine::Image* lock = lockimage.Get()) {
    lock->SetEnabled(false);
    UnlockTypePanel::ToggleOjectActive(lock, false);
  }
  if (engine::Image* container = star.Get()) container->transform().SetLocalScale(engine::Vec3(1));
  if (engine::Text* text = levelText.Get()) {
    text->SetEnabled(true);
    text->text = std::to_string(level);
  }
  for (size_t i = 0; i < stars.size(); ++i) {
    engine::Image* image = stars[i].Get();
    if (!image) continue;
    // Stars light from the first one on: a starCount of 2 with three images lights indexes 0 and 1
    // and leaves index 2 dark.
    const bool lit = static_cast<int>(i) < starCount;
    // Two ways to show a missing star: with a dark picture set, each image stays visible and
    // changes its sprite; without one, the unlit images are switched off.
    if (!darkStar.empty()) {
      image->sprite.path = lit ? lightStar : darkStar;
    } else {
      UnlockTypePanel::ToggleOjectActive(image, lit);
    }
  }
}

void LevelIcon::SetRewardState() {
  if (!data || data->levelRewardItems.size() == 0) {
    UnlockTypePanel::ToggleOjectActive(levelRewardRoot, false);
    return;
  }
  // All entries are hidden before any is filled, so an entry left over from a longer list does not
  // stay visible when fewer items are available now.
  for (const LevelRewardInfo& info : levelReward) UnlockTypePanel::ToggleOjectActive(info.rewardRoot, false);
  const RecordList<UnLockItemData> items = GetRewardList(*data);
  // A list longer than the entries shows as many as there are entries.
  for (size_t i = 0; i < items.size() && i < levelReward.size(); ++i) {
    UnlockTypePanel::ToggleOjectActive(levelReward[i].rewardRoot, true);
    levelReward[i].SetValue(items[i]->firstPurchaseIcon.get(), items[i]->info.get(), data->hadRewarded.get());
  }
}

// The click sounds on a locked level too, but nothing else happens there. The level number goes
// into the player record before the load, since StartLevel passes none.
void LevelIcon::OnClick() {
  PlaySoundEffect("Menu_Click01");
  if (islock) return;
  Main::Sington().GetUserData()->nowlevel = level;
  StartLevel();
}

// Gives the items that can really be handed out, and serves both the icon's preview and OnReward.
// Only a count of exactly 0 is sold out; a negative one passes. For A with 3, B with 0 and C with
// -1, and a backup D with 5, the result is A, D, C. Two sold-out items would put D in twice, and
// null entries are skipped.
RecordList<UnLockItemData> LevelIcon::GetRewardList(const LevelDataData& level) {
  RecordList<UnLockItemData> items;
  for (const RecordRef<UnLockItemData>& item : level.levelRewardItems) {
    if (!item) continue;
    if (item->goodCount.get() != 0) {
      items.push_back(item);
      continue;
    }
    // Sold out: the backup stands in; without a usable one the item is left out.
    RecordRef<UnLockItemData> backup = DataExtensions::TryGetCustom<UnLockItemData>(level.backupRewardItemKey.get());
    if (backup && backup->goodCount.get() != 0) items.push_back(std::move(backup));
  }
  return items;
}

void SceneButtonShow::Describe(engine::Type<SceneButtonShow>& type) {
  type.Base<engine::Component>()
      .Field("mapName", &SceneButtonShow::mapName)
      .Field("unlockImg", &SceneButtonShow::unlockImg)
      .Field("indexPage", &SceneButtonShow::indexPage)
      .Field("sceneButton", &SceneButtonShow::sceneButton)
      .Field("bg", &SceneButtonShow::bg)
      .Field("choosedBg", &SceneButtonShow::choosedBg)
      .Field("unchoosedBg", &SceneButtonShow::unchoosedBg)
      .Field("selectType", &SceneButtonShow::selectType)
      .Operation("Topage", &SceneButtonShow::Topage)
      .Operation("ToogleHighelight", &SceneButtonShow::ToogleHighelight);
}

void SceneButtonShow::ToogleHighelight(bool show) {
  if (engine::Image* image = bg.Get()) image->sprite.path = show ? choosedBg : unchoosedBg;
}

// Turns to the page given by InitItems and then passes the tap on to the card, so tapping this
// view has the same effects as tapping the card itself.
void SceneButtonShow::Topage() {
  if (PageSelect* pages = selectType.Get()) pages->SetNowPage(indexPage);
  if (SceneButton* button = sceneButton.Get()) button->OnClick();
}

void SceneButton::Describe(engine::Type<SceneButton>& type) {
  type.Base<SDKComponent>()
      .Field("sceneName", &SceneButton::sceneName)
      .Field("view", &SceneButton::view)
      .Field("lockImage", &SceneButton::lockImage)
      .Field("outLine", &SceneButton::outLine)
      .Field("tapText", &SceneButton::tapText)
      .Field("passImg", &SceneButton::passImg)
      .Field("unlockAni", &SceneButton::unlockAni)
      .Field("unlockType", &SceneButton::unlockType)
      .Field("scenShow", &SceneButton::scenShow)
      .Field("tweenList", &SceneButton::tweenList)
      .Field("levelList", &SceneButton::levelList)
      .Field("copyLevel", &SceneButton::copyLevel)
      .Field("sceneUnlock", &SceneButton::sceneUnlock)
      .Field("hasClicked", &SceneButton::hasClicked)
      .Operation("OnClick", &SceneButton::OnClick)
      .Operation("UnlockSuccess", &SceneButton::UnlockSuccess)
      .Operation("FreashSceneChooseButton", &SceneButton::FreashSceneChooseButton)
      .Operation("ChangeToLevel", &SceneButton::ChangeToLevel)
      .Operation("ShakeUnlockButtonAnim", &SceneButton::ShakeUnlockButtonAnim);
}

void SceneButton::OnCreate() { world().notifications().AddObserver(*this, "FreashSceneChooseButton"); }

// Can be called repeatedly: SceneSelect::InitItems does so on each pass and UnlockSuccess after an
// unlock. The card's own parts are redrawn every time, while LoadLevelList makes the level icons
// just once. The view in scenShow has to be linked before the call to get its name and lock
// picture.
void SceneButton::LoadData(const std::string& key, bool) {
  data = DataExtensions::TryGetCustom<SceneDataData>(key);
  if (!data) return;
  const engine::Ref<SceneButton> self(this);
  if (UnlockTypePanel* panel = unlockType.Get()) {
    // The panel's callback may run after the card is gone, so it goes through a Ref and not a bare
    // this.
    panel->SetUnlockData(*data, [self] {
      if (SceneButton* button = self.Get()) button->UnlockSuccess();
    });
  }
  if (engine::Image* image = view.Get()) image->sprite = UnlockTypePanel::GetIcon(*data);
  if (engine::Text* text = sceneName.Get()) text->text = data->sceneShowName.get();
  SceneButtonShow* show = scenShow.Get();
  if (show && show->mapName.Get()) show->mapName->text = data->showName.get();
  UnlockTypePanel::ToggleOjectActive(passImg, data->isPass.get() && Career());
  LoadLevelList();
  const bool unlocked = data->isunlcok.get();
  UnlockTypePanel::ToggleOjectActive(sceneName, unlocked);
  UnlockTypePanel::ToggleOjectActive(lockImage, !unlocked);
  if (show) UnlockTypePanel::ToggleOjectActive(show->unlockImg, !unlocked);
}

void SceneButton::LoadLevelList() {
  if (levelsLoaded_ || !data) return;
  // Set before the template is checked, so a card without one is not tried again. A call without a
  // record returns earlier and leaves the flag clear, so a later load can still make the icons.
  levelsLoaded_ = true;
  LevelIcon* original = copyLevel.Get();
  if (!original) return;
  // The copies go beside the template. This same parent is what ChangeToLevel later shows and
  // hides as the level face, so the icons must stay under it.
  engine::Transform* parent = original->transform().parent();
  for (RecordRef<LevelDataData>& level : DataExtensions::GetDataList<LevelDataData>()) {
    if (level->belongscene.get() != data->Key) continue;
    engine::SceneObject* copy = world().Instantiate(original->sceneObject(), parent);
    copy->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    copy->transform().SetLocalScale(engine::Vec3(1));
    copy->SetActive(true);
    if (LevelIcon* icon = copy->GetComponent<LevelIcon>()) {
      icon->FreshData(level);
      levelList.emplace_back(icon);
    }
  }
  // The template is hidden only after the loop, and the copies are switched on explicitly, so they
  // do not depend on whether it was active.
  UnlockTypePanel::ToggleOjectActive(original, false);
}

void SceneButton::Highlight(bool on) {
  if (SceneButtonShow* show = scenShow.Get()) show->ToogleHighelight(on);
}

// Chooses this map, and in Career a second tap starts it. The message goes out while hasClicked
// still tells of earlier taps only, and the flag is set afterwards; set first, a single tap would
// count as the second. A locked map shakes its unlock button and leaves the flag alone, so tapping
// it again starts nothing.
void SceneButton::OnClick() {
  PlaySoundEffect("Menu_Click01");
  UnlockTypePanel::ToggleOjectActive(outLine, true);
  Highlight(true);
  if (!data) return;
  Main::Sington().GetUserData()->nowScene = data->Key;
  world().notifications().Post("FreashSceneChooseButton", this);
  if (!data->isunlcok.get()) {
    ShakeUnlockButtonAnim();
  } else {
    hasClicked = true;
  }
}

void SceneButton::ShakeUnlockButtonAnim() {
  if (UnlockAnimate* animate = unlockAni.Get()) animate->shake();
}

// Decides by the key in the player record and ignores who posted, which lets SceneSelect post the
// same message to refresh the cards after loading them.
void SceneButton::FreashSceneChooseButton() {
  if (!data) return;
  const bool career = Career();
  UnlockTypePanel::ToggleOjectActive(tapText, data->isunlcok.get() && career);
  const std::string chosen = Main::Sington().GetUserData()->nowScene.get();
  if (chosen != data->Key) {
    UnlockTypePanel::ToggleOjectActive(outLine, false);
    // Choosing another map forgets the earlier tap: after tapping A, B and A again, A is chosen
    // but not started, and needs one more tap.
    hasClicked = false;
    Highlight(false);
    ChangeToLevel(false);
    return;
  }
  if (career) {
    ChangeToLevel(false);  // the Career run starts from the map face
    if (hasClicked) {
      Main::Sington().GetUserData()->nowlevel = 1;
      StartLevel();
    }
    return;
  }
  UnlockTypePanel::ToggleOjectActive(outLine, true);
  Highlight(true);
  // For a locked map this call returns at once, so the card keeps showing its map face.
  ChangeToLevel(true);
}

// Turns the card to its level icons or back to the map. Both faces are active during the first
// part of a turn, and the old one is switched off by a delayed call, so the state of a running
// turn is kept in turning_ and turningToLevels_ and not read from the objects.
void SceneButton::ChangeToLevel(bool tolevel) {
  // The map face comes back in every mode, so that a card turned in the Mission mode turns back for the Career.
  if (!data || (tolevel && (!data->isunlcok.get() || Career()))) return;
  engine::SceneObject* mapFace = sceneUnlock.Get();
  LevelIcon* original = copyLevel.Get();
  engine::Transform* levelParent = original ? original->transform().parent() : nullptr;
  engine::SceneObject* levelFace = levelParent ? &levelParent->sceneObject() : nullptr;
  if (!mapFace) return;
  // While a turn is under way the face it goes to counts, so that a quick second tap turns the card back.
  const bool onLevels = turning_ ? turningToLevels_ : !mapFace->activeSelf();
  // Asking for the face already shown or on its way does nothing, so repeated refresh messages do
  // not replay the tweens.
  if (tolevel == onLevels) return;
  engine::SceneObject* show = tolevel ? levelFace : mapFace;
  engine::SceneObject* hide = tolevel ? mapFace : levelFace;
  UnlockTypePanel::ToggleOjectActive(show, true);
  for (const auto& tween : tweenList) UITween::ShowTween(tween.Get());
  // Only the first tween sets the time: a showTime of 0.6 hides the old face after 0.3. Without
  // tweens, or with an empty first entry, the delay is 0.
  const float half = !tweenList.empty() && tweenList[0].Get() ? tweenList[0]->showTime * 0.5f : 0;
  turning_ = true;
  turningToLevels_ = tolevel;
  // Numbers the turns so that a delayed call can tell whether it is still current. If turn 1 goes
  // to the levels and turn 2 back before the delay ends, the call of turn 1 finds 2 instead of 1
  // and stops; otherwise it would hide the map face that turn 2 has just shown.
  const int turn = ++turnCount_;
  world()
      .tweens()
      .DelayedCall(
          half,
          [self = engine::Ref<SceneButton>(this), hidden = engine::Ref<engine::SceneObject>(hide), turn] {
            SceneButton* card = self.Get();
            if (!card || card->turnCount_ != turn) return;  // a later turn has taken over
            card->turning_ = false;
            UnlockTypePanel::ToggleOjectActive(hidden, false);
          },
          this)
      .SetUnscaled();
}

// The flag is set before LoadData, which draws the lock from it, and before OnClick, which would
// otherwise treat the map as locked. Taps on a locked map are not remembered, so in Career this
// OnClick only chooses the map, and the player's next tap starts it.
void SceneButton::UnlockSuccess() {
  if (!data) return;
  data->isunlcok = true;
  Main::Sington().GetUserData()->nowScene = data->Key;
  LoadData(data->Key);
  OnClick();
}

void SceneSelect::Describe(engine::Type<SceneSelect>& type) {
  type.Base<SDKComponent>()
      .Field("sceneCreator", &SceneSelect::sceneCreator)
      .Field("page", &SceneSelect::page)
      .Field("nowScene", &SceneSelect::nowScene)
      .Field("sceneShowTemplate", &SceneSelect::sceneShowTemplate)
      .Field("addVector2", &SceneSelect::addVector2)
      .Field("selectText", &SceneSelect::selectText)
      .Operation("InitItems", &SceneSelect::InitItems)
      .Operation("FreashSceneChoose", &SceneSelect::FreashSceneChoose)
      .Operation("GetLevelReward", &SceneSelect::GetLevelReward)
      .Operation("OnBack", &SceneSelect::OnBack)
      .Operation("OnNext", &SceneSelect::OnNext)
      .Operation("PlayAni", &SceneSelect::PlayAni);
}

// The cards have to exist before FreashSceneChoose, which searches them for the chosen map to find
// the page to open.
void SceneSelect::OnStart() {
  InitItems();
  world().notifications().AddObserver(*this, "FreashSceneChoose");
  FreashSceneChoose();
}

// May run again, for instance after a change of mode. Cards and views are made once and kept,
// while records, texts, tap flags and the shown faces are brought up to date on each pass.
void SceneSelect::InitItems() {
  const std::vector<std::string>* keys = DataExtensions::GetKeysList<SceneDataData>();
  if (!keys) return;
  if (sceneItems.empty()) {
    if (LevelListMaker* maker = sceneCreator.Get()) {
      list = maker->MakeList(static_cast<int>(keys->size()));
      for (const auto& made : list) {
        if (SceneButton* button = made.Get() ? made->GetComponent<SceneButton>() : nullptr) {
          sceneItems.emplace_back(button);
        }
      }
    }
  }
  engine::SceneObject* templ = sceneShowTemplate.Get();
  auto* templRect = templ ? templ->GetComponent<engine::RectTransform>() : nullptr;
  for (size_t i = 0; i < sceneItems.size() && i < keys->size(); ++i) {
    SceneButton* card = sceneItems[i].Get();
    if (!card) continue;
    // A second pass, after a change of mode, keeps the views made by the first.
    if (templ && templRect && !card->scenShow) {
      engine::SceneObject* copy = world().Instantiate(*templ, templ->transform().parent());
      copy->SetName(templ->name() + "_" + (*keys)[i]);
      copy->transform().SetLocalScale(engine::Vec3(1));
      copy->SetActive(true);
      if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
        // The view of card 0 lies on the template and each further one is shifted by one more
        // addVector2: with (200, 0) the view at index 2 lies 400 to the right.
        rect->SetAnchoredPosition(templRect->anchoredPosition() + addVector2 * static_cast<float>(i));
      }
      if (SceneButtonShow* show = copy->GetComponent<SceneButtonShow>()) {
        show->sceneButton = card;
        // Two cards share a page: indexes 0 and 1 give page 0, and 2 and 3 give page 1.
        // FreashSceneChoose divides in the same way, so both places have to change together.
        show->indexPage = static_cast<int>(i) / 2;
        // This link makes a later pass skip the copying, and it has to be set before LoadData
        // below, which writes the map's name into the view.
        card->scenShow = show;
      }
    }
    // An opening starts with no card tapped, so that a tap in another mode does not count as the first.
    card->hasClicked = false;
    card->LoadData((*keys)[i]);
  }
  UnlockTypePanel::ToggleOjectActive(templ, false);
  if (engine::Text* text = selectText.Get()) text->text = Career() ? "Map select" : "Level Select";
  // Posted only after the loop, so the cards already have their records when they compare keys;
  // one without a record ignores the message.
  world().notifications().Post("FreashSceneChooseButton", this);
  GetLevelReward();
}

void SceneSelect::FreashSceneChoose() {
  PageSelect* pages = page.Get();
  if (!pages) return;
  const std::string chosen = Main::Sington().GetUserData()->nowScene.get();
  for (size_t i = 0; i < sceneItems.size(); ++i) {
    if (SceneButton* card = sceneItems[i].Get(); card && KeyOf(card->data) == chosen) {
      pages->SetNowPage(static_cast<int>(i) / 2);
    }
  }
}

// Returns the first waiting level in card order, then level order, or null if none is left. It
// also stores that level's icon in rewardLevelIcon, which OnReward redraws, so the two calls
// belong together.
RecordRef<LevelDataData> SceneSelect::GetLevelRewardData() {
  for (const auto& one : sceneItems) {
    SceneButton* card = one.Get();
    if (!card) continue;
    for (const auto& icon : card->levelList) {
      if (icon.Get() && icon->data && WaitsForReward(*icon->data)) {
        rewardLevelIcon = icon;
        return icon->data;
      }
    }
  }
  return nullptr;
}

void SceneSelect::GetLevelReward() {
  // One hand-out at a time: a running one goes on to the next level by itself.
  if (rewarding_) return;
  RecordRef<LevelDataData> level = GetLevelRewardData();
  if (!level) return;
  rewarding_ = true;
  OnReward(level, [self = engine::Ref<SceneSelect>(this)] {
    SceneSelect* screen = self.Get();
    if (!screen) return;
    // Cleared before the next call, which would otherwise stop at its own guard. The chain ends
    // because OnReward has marked this level as rewarded, so each search finds another level or
    // none.
    screen->rewarding_ = false;
    screen->GetLevelReward();
  });
}

// The items are listed once, before any claim, so stock that changes during the dialogs does not
// alter the list. Marking the level comes first as well, which keeps the search from returning it
// again. If everything is sold out and no backup is usable, the list is empty and backAction runs
// at once, with the level still marked.
void SceneSelect::OnReward(const RecordRef<LevelDataData>& level, std::function<void()> backAction) {
  auto items = std::make_shared<RecordList<UnLockItemData>>(LevelIcon::GetRewardList(*level));
  level->hadRewarded = true;
  if (LevelIcon* icon = rewardLevelIcon.Get()) icon->FreshLevelState();
  ShowItems(std::move(items), 0, std::move(backAction));
}

// Walks the list by callbacks instead of a loop: with two items, index 0 and index 1 each open a
// dialog, and index 2 runs backAction. The shared pointer keeps the list alive between the
// dialogs, long after OnReward has returned.
void SceneSelect::ShowItems(std::shared_ptr<RecordList<UnLockItemData>> items, size_t index,
                            std::function<void()> backAction) {
  if (index >= items->size()) {
    if (backAction) backAction();
    return;
  }
  // The next item follows once the tip of this one has closed.
  const RecordRef<UnLockItemData> item = (*items)[index];
  OnRewardAnimation(item, [self = engine::Ref<SceneSelect>(this), items, index, backAction] {
    if (SceneSelect* screen = self.Get()) screen->ShowItems(items, index + 1, backAction);
  });
}

void SceneSelect::OnRewardAnimation(const RecordRef<UnLockItemData>& item, std::function<void()> backAction) {
  // The item shows in the claim dialog; its claim grants it and goes on to the next one.
  LotteryItemClaimDialog::ShowClaimDialog(LotteryItemClaimDialog::SceneDialog(*this),
                                          UnlockTypePanel::GetIcon(item->firstPurchaseIcon.get()), item->info.get(),
                                          [self = engine::Ref<SceneSelect>(this), item, backAction] {
                                            // The item is granted before backAction runs, because
                                            // that call opens the next item's dialog or ends the
                                            // level's hand-out.
                                            FirstPurchaseControl::RewardItem(self.Get(), item, "", true);
                                            if (backAction) backAction();
                                          });
}

void SceneSelect::OnBack() { ChangeScene::StartChange("Cover", 2); }

// The screen's nowScene is a card, while the player record's field of the same name is a map key.
// For a locked map the call acts as a tap, which chooses it and shakes its unlock button instead
// of going to the garage.
void SceneSelect::OnNext() {
  SceneButton* card = nowScene.Get();
  if (!card || !card->data) return;
  if (!card->data->isunlcok.get()) {
    card->OnClick();
    return;
  }
  Main::Sington().GetUserData()->nowScene = card->data->Key;
  Loading::LoadScene("Garage", "Loading");
}

void SceneSelect::PlayAni() {
  if (WidgetManager* manager = WidgetManager::Instance()) manager->Push(WidgetName::OutletsTipPanel, true, true, false);
}

}  // namespace game
