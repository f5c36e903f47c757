/*
 * Runs a prize spin from start to payout and shows item claims in a small dialog. StartAction sets
 * the spinner going and remembers the cell it will stop on; OnReward later grants that cell by its
 * item type, counts it and opens a popup. If the screen goes away or the game quits in between,
 * GrantPending pays the remembered prize and any delayed spins without a popup. The daily part
 * starts its spins through the same StartAction and shares the stored free-spin flag and prize
 * count, which decide whether the free button shows. The claim dialog works separately: it holds
 * one callback, run on claim, on replacement or on destruction.
 */
#include "game/rewards/lottery/lottery_screens.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/garage/garage.h"
#include "game/garage/unlock_type_panel.h"
#include "game/rewards/reward_responses.h"
#include "game/services/sdk_manager.h"
#include "game/ui/dialogs/info_windows.h"
#include "game/ui/screens/items_tip.h"
#include "game/ui/widget/widget_manager.h"

namespace game {
namespace {

engine::Registration<LotteryReward> rewardRegistration("LotteryReward");
engine::Registration<DailyLotteryReward> dailyRegistration("DailyLotteryReward");
engine::Registration<LotteryItemClaimDialog> claimRegistration("LotteryItemClaimDialog");

constexpr std::string_view kClaimDialogTemplate = "rewards/ClaimDialog";

engine::Preferences& Prefs() { return engine::World::Current().preferences(); }

// Returns the key of the item's type, which the granting code branches on, or an empty string when
// the item or its type is missing. A non-empty kind therefore implies that unLockItem is set, and
// the CashPack branches rely on this when they dereference it.
std::string KindOf(const LotteryBaseElement::ViewData& record) {
  const UnLockItemData* item = record.unLockItem.get();
  return item && item->itemType.get() ? item->itemType.get()->Key : std::string();
}

// Without a user record nothing is added and nothing is reported.
void AddMoneyDirect(int amount) {
  if (RecordRef<UserDataData> user = Main::Sington().GetUserData()) user->money = user->money.get() + amount;
}

}  // namespace

// --- LotteryReward ---

void LotteryReward::Describe(engine::Type<LotteryReward>& type) {
  // StartAction has two overloads, so each is picked by a cast and registered under its own name:
  // StartAction for a drawn prize, StartActionAt for a chosen index.
  type.Base<engine::Component>()
      .Field("analyticsKeyWord", &LotteryReward::analyticsKeyWord)
      .Field("lotteryButton", &LotteryReward::lotteryButton)
      .Field("watchaAdButton", &LotteryReward::watchaAdButton)
      .Field("lottery", &LotteryReward::lottery)
      .Field("claimDialog", &LotteryReward::claimDialog)
      .Field("testButtonParent", &LotteryReward::testButtonParent)
      .Field("testButtons", &LotteryReward::testButtons)
      .Field("additionInitAction", &LotteryReward::additionInitAction)
      .Field("emptyRewardAction", &LotteryReward::emptyRewardAction)
      .Field("autoLotteryChangceRewardAction", &LotteryReward::autoLotteryChangceRewardAction)
      .Field("rewardHasAction", &LotteryReward::rewardHasAction)
      .Operation("StartAction", static_cast<void (LotteryReward::*)()>(&LotteryReward::StartAction))
      .Operation("StartActionAt", static_cast<void (LotteryReward::*)(int)>(&LotteryReward::StartAction))
      .Operation("StartActionWithDelay", &LotteryReward::StartActionWithDelay)
      .Operation("ToggleLotteryButton", &LotteryReward::ToggleLotteryButton)
      .Operation("ToggleWatchAdButton", &LotteryReward::ToggleWatchAdButton)
      .Operation("ShowLotteryButtonWithDelay", &LotteryReward::ShowLotteryButtonWithDelay)
      .Operation("OnReward", &LotteryReward::OnReward)
      .Operation("RefreshData", &LotteryReward::RefreshData)
      .Operation("RemoveAdReward", &LotteryReward::RemoveAdReward)
      .Operation("OnNoAd", &LotteryReward::OnNoAd)
      .Operation("GetTestButtons", &LotteryReward::GetTestButtons)
      .Operation("OnTestButtonClick", &LotteryReward::OnTestButtonClick);
}

// Only adds to datas: records already loaded keep their place and identity across refreshes. With
// a and b loaded and the keys a, b, c, only c is appended. A key whose record cannot be found is
// not stored, so it is tried again on the next refresh.
void LotteryReward::LoadDatas() {
  const std::vector<std::string>* keys = Main::Sington().GetKeysBySchema(LotteryData::Schema);
  if (keys) {
    for (const std::string& key : *keys) {
      const bool known =
          std::ranges::any_of(datas, [&](const RecordRef<LotteryData>& d) { return d && d->Key == key; });
      if (!known) {
        if (RecordRef<LotteryData> record = DataExtensions::TryGetCustom<LotteryData>(key)) datas.push_back(record);
      }
    }
  }
  LotteryBaseElement::ViewData::CheckDatas(viewDatas, datas);
  if (LotteryBaseControl* spinner = lottery.Get()) spinner->SetDatas(viewDatas);
}

// The table is loaded first, so that whatever additionInitAction runs finds the spinner already
// filled.
void LotteryReward::OnStart() {
  LoadDatas();
  additionInitAction.Invoke();
}

void LotteryReward::RefreshData() { LoadDatas(); }

// An index of -1 forces no prize.
void LotteryReward::StartAction() { StartAction(-1); }

// Starts a spin and notes its prize in pending_ at once, before the spinner announces it, so that
// GrantPending can pay it if the screen closes midway. Spins should start here rather than on the
// spinner itself, or that note is missing.
void LotteryReward::StartAction(int forceRewardIndex) {
  LotteryBaseControl* spinner = lottery.Get();
  if (!spinner) return;
  const bool running = spinner->inAction();
  spinner->StartAction(forceRewardIndex);
  // A request made during a running spin must leave pending_ alone, since it still holds that
  // spin's prize. If the spinner did not start, or has no cells, there is nothing to note.
  if (running || !spinner->inAction() || spinner->items.empty()) return;
  // Every variant stops on its target; a draw that found nothing rests on the last cell.
  const int count = static_cast<int>(spinner->items.size());
  const int target = spinner->targetElementIndex;
  // With 8 cells, target 3 gives cell 3, while -1 or 8 gives cell 7.
  LotteryBaseElement* cell =
      spinner->items[static_cast<size_t>(target >= 0 && target < count ? target : count - 1)].Get();
  pending_ = cell ? cell->data : nullptr;
}

void LotteryReward::OnDestroy() {
  // With the game's own objects gone the world is being torn down: a quit has granted it already.
  if (Main::_Sington.Get()) GrantPending();
}

void LotteryReward::OnApplicationQuit() { GrantPending(); }

// Can run twice, on quit and again on destruction. The second run pays nothing, because pending_
// has been emptied and delayedSpins_ has been counted down to zero.
void LotteryReward::GrantPending() {
  std::shared_ptr<LotteryBaseElement::ViewData> prize = std::move(pending_);
  pending_.reset();
  if (prize) GrantQuietly(*prize);
  // A "spin again" won but not yet started is spun now, by a draw, while the spinner still holds its cells.
  LotteryBaseControl* spinner = lottery.Get();
  // Two waiting spins mean two separate draws. Without a spinner or cells the count still runs
  // down, but nothing is granted.
  for (; delayedSpins_ > 0; --delayedSpins_) {
    if (!spinner || spinner->items.empty()) continue;
    const int count = static_cast<int>(spinner->items.size());
    const int drawn = spinner->GetRandomActionListIndex();
    // A negative draw takes the last cell, the same fallback that StartAction uses.
    const LotteryBaseElement* cell = spinner->items[static_cast<size_t>(drawn >= 0 ? drawn : count - 1)].Get();
    if (cell && cell->data) GrantQuietly(*cell->data);
  }
}

// Mirrors the granting branches of OnReward without popups, event lists or button changes. A new
// prize kind has to be added in both places to be paid on both paths. Kinds not listed here are
// counted but grant nothing.
void LotteryReward::GrantQuietly(const LotteryBaseElement::ViewData& prize) {
  // The spin was paid for with a video or the free spin: its prize is granted without the popup, which goes with
  // the screen. A further spin won here cannot be taken any more.
  CountPrize();
  const std::string kind = KindOf(prize);
  if (kind == "Vehicle") {
    CarReward(prize);
  } else if (kind == "CashPack") {
    AddMoneyDirect(RewardResponses::GetValue(prize.unLockItem->info.get()));
  } else if (kind == "RemoveAd") {
    RemoveAdReward();
  } else if (kind == "Wheel" || kind == "Paint" || kind == "Image") {
    ItemReward(prize);
  }
}

// Called once for each prize paid, by OnReward or by GrantQuietly, whatever its kind. The flag is
// written only the first time, while the stored index rises by one each time, for example from 4
// to 5.
void LotteryReward::CountPrize() {
  if (!DailyLotteryReward::HasGetFirstFreeSpin()) Prefs().SetInt(DailyLotteryReward::hasGotFirstFree, 1);
  Prefs().SetInt(DailyLotteryReward::hasGetRewardIndex, DailyLotteryReward::HasGotRewardIndex() + 1);
}

// The counter stands for spins owed. A spin still waiting when the screen closes is drawn by
// GrantPending instead.
void LotteryReward::StartActionWithDelay(float delayTime) {
  ++delayedSpins_;
  world()
      .tweens()
      .DelayedCall(
          delayTime,
          [self = engine::Ref<LotteryReward>(this)] {
            LotteryReward* reward = self.Get();
            // A count of zero means that GrantPending has already paid for this spin, so starting
            // it would pay twice.
            if (!reward || reward->delayedSpins_ == 0) return;
            // Lowered before the start: from here the prize is tracked by pending_, and a spin
            // counted in both places would be granted twice.
            --reward->delayedSpins_;
            reward->StartAction();
          },
          *this)
      .SetUnscaled();
}

// A true flag is a request, not a guarantee: once the free first spin is used, the button is
// hidden for either value.
void LotteryReward::ToggleLotteryButton(bool flag) {
  if (engine::Button* button = lotteryButton.Get()) {
    UnlockTypePanel::ToggleOjectActive(&button->sceneObject(), flag && !DailyLotteryReward::HasGetFirstFreeSpin());
  }
}

void LotteryReward::ToggleWatchAdButton(bool) { UnlockTypePanel::ToggleOjectActive(watchaAdButton.Get(), true); }

void LotteryReward::ShowLotteryButtonWithDelay(float delayTime) {
  world()
      .tweens()
      .DelayedCall(
          delayTime,
          [self = engine::Ref<LotteryReward>(this)] {
            if (LotteryReward* reward = self.Get()) reward->ToggleLotteryButton(true);
          },
          *this)
      .SetUnscaled();
}

// Expects the prize to be granted and counted already. As CountPrize has set the free-spin flag by
// then, the call with true below in fact hides the free-spin button.
void LotteryReward::ShowPopup(const LotteryBaseElement::ViewData& record, std::function<void()> backAction) {
  ToggleLotteryButton(true);
  ToggleWatchAdButton(false);
  WidgetManager* manager = WidgetManager::Instance();
  Widget* widget = manager ? manager->Push(WidgetName::OutletsTipPanel, true, true, false) : nullptr;
  if (auto* tip = widget ? widget->GetComponent<ItemsTipW>() : nullptr) {
    tip->SetIcons(true, {record.iconSprite});
    // The tip takes over the back action; when no tip can be opened, the action runs at once so
    // that it is not lost.
    tip->SetText(record.unLockItem ? record.unLockItem->info.get() : "", std::move(backAction));
  } else if (backAction) {
    backAction();
  }
  // Comes after the grant, so the spinner is handed the table with the changes the prize made to
  // its records.
  if (LotteryBaseControl* spinner = lottery.Get()) spinner->SetDatas(viewDatas);
}

void LotteryReward::OnReward(LotteryBaseElement* cell) {
  if (!cell || !cell->data) return;
  // Cleared before anything is granted; otherwise closing the screen afterwards would pay the same
  // prize again.
  pending_.reset();
  // Holds a share of the record, because the popup step sets the spinner's data again and the cell
  // may let go of it while it is still being read.
  const std::shared_ptr<LotteryBaseElement::ViewData> held = cell->data;
  const LotteryBaseElement::ViewData& record = *held;
  engine::LogInfo("{}:{}", "LotteryBaseElement", record.ToText());
  CountPrize();
  const std::string kind = KindOf(record);
  if (kind == "Vehicle") {
    CarReward(record);
    ShowPopup(record);
  } else if (kind == "CashPack") {
    // Paid now rather than when the popup closes, so that leaving the screen cannot lose it.
    AddMoneyDirect(RewardResponses::GetValue(record.unLockItem->info.get()));
    ShowPopup(record);
  } else if (kind == "RemoveAd") {
    RemoveAdReward();
    ShowPopup(record);
  } else if (kind == "Wheel" || kind == "Paint" || kind == "Image") {
    ItemReward(record);
    ShowPopup(record);
  } else if (kind == "LotteryChance") {
    // A further spin and an empty cell open no popup; what follows is left to the event lists. An
    // unknown kind fires only rewardHasAction.
    autoLotteryChangceRewardAction.Invoke();
    rewardHasAction.Invoke();
  } else if (kind == "LotteryEmpty") {
    emptyRewardAction.Invoke();
    ToggleLotteryButton(true);
    ToggleWatchAdButton(false);
    rewardHasAction.Invoke();
  } else {
    rewardHasAction.Invoke();
  }
}

// Finds the car whose unlock item has the prize's key and unlocks the first match. The garage's
// own list is preferred, so that the cars it holds are the ones changed; the data list serves when
// there is no garage. Without a match nothing is unlocked, sold or posted.
void LotteryReward::CarReward(const LotteryBaseElement::ViewData& record) {
  if (!record.unLockItem) return;
  Garage* garage = Garage::instanse.Get();
  const RecordList<CarData> cars = garage ? garage->cars : DataExtensions::GetDataList<CarData>();
  for (const RecordRef<CarData>& car : cars) {
    if (car && car->unLockItem.get() && car->unLockItem.get()->Key == record.unLockItem->Key) {
      car->isunlcok = true;
      Main::SellUnlockItems(record.unLockItem);
      world().notifications().Post("FreashPage", this);
      return;
    }
  }
}

// Works like CarReward for wheels, paints and images, but searches the item records and posts two
// notifications, FreashPageData before FreashPage.
void LotteryReward::ItemReward(const LotteryBaseElement::ViewData& record) {
  if (!record.unLockItem) return;
  for (const RecordRef<ItemData>& item : DataExtensions::GetDataList<ItemData>()) {
    if (item && item->unLockItem.get() && item->unLockItem.get()->Key == record.unLockItem->Key) {
      item->isunlcok = true;
      Main::SellUnlockItems(record.unLockItem);
      world().notifications().Post("FreashPageData", this);
      world().notifications().Post("FreashPage", this);
      return;
    }
  }
}

// Takes no prize record: it looks the item up by its own key, "removead", which differs from the
// type key "RemoveAd" that OnReward tests. If the table holds several such entries, the last one
// is used.
void LotteryReward::RemoveAdReward() {
  if (SDKManager* sdk = SDKManager::Instance()) {
    sdk->CloseAdMobeInterstitialAllTheTime();
    sdk->CloseAdMobeBannerAllTheTime();
    sdk->FreashSDKComponents();
  }
  world().notifications().Post("SetButtonState", this);
  // The wheel's own record of the item, when it holds one, so that its next refresh sees the stock gone.
  RecordRef<UnLockItemData> item;
  for (const auto& data : viewDatas) {
    if (data && data->unLockItem && data->unLockItem->Key == "removead") item = data->unLockItem;
  }
  Main::SellUnlockItems(item ? item : DataExtensions::TryGetCustom<UnLockItemData>("removead"));
}

void LotteryReward::OnNoAd() {
  InfoWindowsCtrl::AddInfo(&sceneObject(), "No Ad Available \n PLEASE CHECK YOUR INTERNET CONNECTION.", "", true);
}

// Clears the list first, so that repeated calls do not add the same buttons twice. The order found
// here decides which cell each button forces.
void LotteryReward::GetTestButtons() {
  testButtons.clear();
  if (engine::Transform* parent = testButtonParent.Get()) {
    for (engine::Button* button : parent->sceneObject().GetComponentsInChildren<engine::Button>(true)) {
      testButtons.emplace_back(button);
    }
  }
}

void LotteryReward::OnTestButtonClick(engine::Button* button) {
  LotteryBaseControl* spinner = lottery.Get();
  if (!spinner) return;
  // A button's position picks the cell and wraps around: with 8 cells, the button at index 9
  // forces cell 1. An unlisted button, or a spinner without cells, falls through to the unforced
  // start.
  for (size_t i = 0; i < testButtons.size(); ++i) {
    if (testButtons[i].Get() == button && !spinner->items.empty()) {
      StartAction(static_cast<int>(i % spinner->items.size()));
      return;
    }
  }
  StartAction();
}

// --- DailyLotteryReward ---

void DailyLotteryReward::Describe(engine::Type<DailyLotteryReward>& type) {
  type.Base<AnalyticsEvent>()
      .Field("lotteryReward", &DailyLotteryReward::lotteryReward)
      .Field("normalButton", &DailyLotteryReward::normalButton)
      .Field("additionSpinButtons", &DailyLotteryReward::additionSpinButtons)
      .Field("watchadbutton", &DailyLotteryReward::watchadbutton)
      .Operation("FreshDailySpinButton", &DailyLotteryReward::FreshDailySpinButton)
      .Operation("FinishSpinAction", &DailyLotteryReward::FinishSpinAction)
      .Operation("DailyNormalSpinButtonClick", &DailyLotteryReward::DailyNormalSpinButtonClick)
      .Operation("ValidateRound_WithoutCheck", &DailyLotteryReward::ValidateRound_WithoutCheck);
}

void DailyLotteryReward::OnStart() {
  AnalyticsEvent::OnStart();
  // The notification has the same name as the operation registered in Describe. The direct call
  // after it sets the button's first state without waiting for a post.
  world().notifications().AddObserver(*this, "FreshDailySpinButton");
  FreshDailySpinButton();
}

void DailyLotteryReward::FreshDailySpinButton() {
  if (engine::Button* button = normalButton.Get()) {
    UnlockTypePanel::ToggleOjectActive(&button->sceneObject(), !HasGetFirstFreeSpin());
  }
}

void DailyLotteryReward::FinishSpinAction() {
  SetHasUsedNormalSpin(true);
  world().notifications().Post("FreshDailySpinButton", this);
}

// The click is logged first, so it is recorded even when a running spin means that no new one
// starts.
void DailyLotteryReward::DailyNormalSpinButtonClick() {
  AnalyticsEvent::LogItemClickEvent(analyticsKeyWord, "", "by DailyButton");
  ValidateRound_WithoutCheck();
}

// Ignores the request while a spin is running. It starts through the reward component, not the
// spinner, so that the prize is noted as pending.
void DailyLotteryReward::ValidateRound_WithoutCheck() {
  LotteryReward* reward = lotteryReward.Get();
  LotteryBaseControl* spinner = reward ? reward->lottery.Get() : nullptr;
  if (spinner && !spinner->inAction()) reward->StartAction();
}

bool DailyLotteryReward::HasGetFirstFreeSpin() { return Prefs().GetInt(hasGotFirstFree, 0) == 1; }
int DailyLotteryReward::HasGotRewardIndex() { return Prefs().GetInt(hasGetRewardIndex, 0); }

namespace {
int TodayOfYear() { return engine::World::Current().clock().Now().dayOfYear; }
}  // namespace

// The stored value is the day of the year of the last use, so the mark lapses when the day
// changes: a stamp of 120 reads as used on day 120 and unused on day 121. The default of -1
// matches no day.
bool DailyLotteryReward::HasUsedNormalSpin() { return Prefs().GetInt(usedNormalSpinPrefsKey, -1) == TodayOfYear(); }
void DailyLotteryReward::SetHasUsedNormalSpin(bool flag) {
  Prefs().SetInt(usedNormalSpinPrefsKey, flag ? TodayOfYear() : -1);
}
// Kept under its own key, so using the video spin does not use up the normal one.
bool DailyLotteryReward::HasUsedWatchAdSpin() { return Prefs().GetInt(usedWatchadSpinPrefsKey, -1) == TodayOfYear(); }
void DailyLotteryReward::SetHasUsedWatchAdSpin(bool flag) {
  Prefs().SetInt(usedWatchadSpinPrefsKey, flag ? TodayOfYear() : -1);
}

// --- LotteryItemClaimDialog ---

void LotteryItemClaimDialog::Describe(engine::Type<LotteryItemClaimDialog>& type) {
  type.Base<engine::Component>()
      .Field("infoText", &LotteryItemClaimDialog::infoText)
      .Field("setNativeSize", &LotteryItemClaimDialog::setNativeSize)
      .Field("icons", &LotteryItemClaimDialog::icons)
      .Field("showClaimAdditionAction", &LotteryItemClaimDialog::showClaimAdditionAction)
      .Field("onClaimAdditionAction", &LotteryItemClaimDialog::onClaimAdditionAction)
      .Operation("OnClaim", &LotteryItemClaimDialog::OnClaim);
}

// OnStart can come after the first ShowClaimDialog, for instance on a dialog just made by
// SceneDialog. Without the shown_ check it would hide the popup that was just opened.
void LotteryItemClaimDialog::Init() {
  if (!shown_) sceneObject().SetActive(false);
}

void LotteryItemClaimDialog::ShowClaimDialog(const engine::SpritePath& iconSprite, std::string_view info,
                                             std::function<void()> callback) {
  // A dialog still open pays its own item first: nothing promised is dropped.
  if (claimCallback_) OnClaim();
  shown_ = true;
  claimCallback_ = std::move(callback);
  // An empty path leaves the icons as they were, including a picture from an earlier item.
  if (!iconSprite.path.empty()) {
    for (const auto& icon : icons) {
      if (engine::Image* image = icon.Get()) {
        image->sprite = iconSprite;
        if (setNativeSize) image->SetNativeSize();
      }
    }
  }
  if (engine::Text* text = infoText.Get()) text->text = std::string(info);
  sceneObject().SetActive(true);
  transform().SetAsLastSibling();
  showClaimAdditionAction.Invoke();
}

void LotteryItemClaimDialog::ShowClaimDialog(LotteryItemClaimDialog* claimDialog, const engine::SpritePath& iconSprite,
                                             std::string_view info, std::function<void()> callback) {
  if (claimDialog) {
    claimDialog->ShowClaimDialog(iconSprite, info, std::move(callback));
  } else if (callback) {
    callback();
  }
}

// Reuses the newest dialog only if it belongs to the asker's world, and otherwise makes one. A new
// dialog puts itself into latest_ in OnCreate, which lets later calls find it. A null result can
// go straight to the static ShowClaimDialog, which then pays without a popup.
LotteryItemClaimDialog* LotteryItemClaimDialog::SceneDialog(engine::Component& asker) {
  engine::World& world = asker.world();
  if (LotteryItemClaimDialog* dialog = latest_.Get(); dialog && &dialog->world() == &world) return dialog;
  WidgetManager* manager = WidgetManager::Instance();
  engine::Transform* parent = manager ? manager->TopAvailableParent() : nullptr;
  if (!parent) return nullptr;
  engine::SceneObject* made = world.InstantiateTemplate(kClaimDialogTemplate, parent);
  return made ? made->GetComponent<LotteryItemClaimDialog>() : nullptr;
}

// Pays an unclaimed item but does not fire onClaimAdditionAction. After a claim the callback is
// empty, so nothing is paid twice.
void LotteryItemClaimDialog::OnDestroy() {
  std::function<void()> callback = std::move(claimCallback_);
  claimCallback_ = nullptr;
  if (callback) callback();
}

void LotteryItemClaimDialog::OnClaim() {
  // Hidden before the callback runs, so that a callback which shows the dialog again leaves it
  // visible.
  sceneObject().SetActive(false);
  onClaimAdditionAction.Invoke();
  // Taken before it runs: a second tap, or a callback that opens the dialog again, finds nothing pending.
  std::function<void()> callback = std::move(claimCallback_);
  // A moved-from std::function may still hold something, so it is emptied explicitly; the check
  // for a pending claim in ShowClaimDialog depends on that.
  claimCallback_ = nullptr;
  if (callback) callback();
}

}  // namespace game
