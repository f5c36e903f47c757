/*
 * Runs a calendar of daily rewards whose progress lives in the preferences: the day of the last
 * claim, the day last checked, the current cell's index and a flag for each of the two rewards.
 * CheckIsNewDay must run before FreshDayState, because it settles the flags and index that the
 * other draws from. A claim goes through GetRewards, which pays through the cell's events, stores
 * the flag, starts the cell's animation and redraws when that ends. The other components fill the
 * cells, scroll the row to the current day and play a press sound.
 */
#include "game/rewards/daily_bonus_control.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/scene/notifications.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_effects.h"
#include "game/rewards/reward_watch_ad_button.h"
#include "game/services/sdk_manager.h"
#include "game/ui/widgets/reward/get_reward_anim.h"

namespace game {
namespace {

engine::Registration<OneDayItem> dayRegistration("OneDayItem");
engine::Registration<CoinItem> coinItemRegistration("CoinItem");
engine::Registration<DailyBonusControl> controlRegistration("DailyBonusControl");
engine::Registration<DayBonusData> dataRegistration("DayBonusData");
engine::Registration<ButtonSoundOnClick> soundRegistration("ButtonSoundOnClick");
engine::Registration<DayLayoutMove> moveRegistration("DayLayoutMove");
engine::EnumRegistration<DailyBonusControl::loopType> loopTypes("loopType",
                                                                {{"continueLastDay",
                                                                  DailyBonusControl::loopType::continueLastDay},
                                                                 {"restart", DailyBonusControl::loopType::restart}});

// Handlers of the reward event, shared by all calendars. resetWith is the world whose reset
// already clears the list, so adding more handlers does not register the clearing again.
struct Handlers {
  std::vector<std::pair<int, std::function<void()>>> list;
  int nextId = 1;
  engine::World* resetWith = nullptr;
};

Handlers& OnGetReward() {
  static Handlers handlers;
  return handlers;
}

engine::Preferences& Prefs() { return engine::World::Current().preferences(); }
int Today() { return engine::World::Current().clock().Now().dayOfYear; }

void Show(engine::SceneObject* object, bool flag) {
  if (object && object->activeSelf() != flag) object->SetActive(flag);
}

}  // namespace

// --- OneDayItem ---

void OneDayItem::Describe(engine::Type<OneDayItem>& type) {
  type.Base<engine::Component>()
      .Field("todayReward", &OneDayItem::todayReward)
      .Field("watchADsReward", &OneDayItem::watchADsReward);
}

// An override has to run callBack in the end, at once or later: GetRewards keeps pending_ set
// until then and refuses further claims meanwhile.
void OneDayItem::GetNomalReward(std::function<void()> callBack) {
  if (callBack) callBack();
}

void OneDayItem::GetADsReward(std::function<void()> callBack) {
  if (callBack) callBack();
}

void OneDayItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
  if (nomalReward) todayReward.Invoke();
  if (watchAdsReward) watchADsReward.Invoke();
}

// --- CoinItem ---

void CoinItem::Describe(engine::Type<CoinItem>& type) {
  type.Base<OneDayItem>()
      .Field("nomalRewardShow", &CoinItem::nomalRewardShow)
      .Field("ADRewardShow", &CoinItem::ADRewardShow)
      .Field("hasGotRewardShow", &CoinItem::hasGotRewardShow)
      .Field("sound", &CoinItem::sound)
      .Field("nomalReward", &CoinItem::nomalReward)
      .Field("ADReward", &CoinItem::ADReward)
      .Field("TodayRewardTextColor", &CoinItem::TodayRewardTextColor)
      .Field("icon", &CoinItem::icon)
      .Field("dayText", &CoinItem::dayText)
      .Field("daybackground", &CoinItem::daybackground)
      .Field("normaldaybackground", &CoinItem::normaldaybackground)
      .Field("todaybackground", &CoinItem::todaybackground)
      .Field("TodayTextColor", &CoinItem::TodayTextColor);
}

void CoinItem::Int() {
  Show(hasGotRewardShow.Get(), false);
  Show(ADRewardShow.Get(), false);
}

// Runs callBack after the amount's animation, or at once when the text or its animation is
// missing, so a claim completes either way. The delayed call uses unscaled time and is given no
// owner, unlike the ones below that pass *this.
void CoinItem::PlayThen(engine::Text* amount, std::function<void()> callBack) {
  GetRewardAnim* anim = amount ? amount->sceneObject().GetComponent<GetRewardAnim>() : nullptr;
  if (!anim) {
    if (callBack) callBack();
    return;
  }
  anim->PlayAnim();
  // The claim is stored when the animation ends, even if the screen closes first.
  world().tweens().DelayedCall(anim->animTime, std::move(callBack)).SetUnscaled();
}

void CoinItem::GetNomalReward(std::function<void()> callBack) {
  SetTodayChoosed();
  SetGetNomalReward(false);
  PlayThen(nomalReward.Get(), std::move(callBack));
}

void CoinItem::GetADsReward(std::function<void()> callBack) { PlayThen(ADReward.Get(), std::move(callBack)); }

void CoinItem::SetWatchAds() { Show(ADRewardShow.Get(), true); }

void CoinItem::SetToHasGet() {
  Show(hasGotRewardShow.Get(), true);
  Show(ADRewardShow.Get(), false);
}

// Overwrites the day name, sprites and colours without keeping the old ones, so a cell has to be
// filled again to look like an ordinary day.
void CoinItem::SetTodayChoosed() {
  if (engine::Text* day = dayText.Get()) {
    day->text = "Today";
    day->color = TodayTextColor;
  }
  for (const auto& background : daybackground) {
    if (engine::Image* image = background.Get()) image->sprite = todaybackground;
  }
  for (const auto& amount : {nomalReward, ADReward}) {
    if (engine::Text* text = amount.Get()) text->color = TodayRewardTextColor;
  }
}

void CoinItem::InvokeRewardEvent(bool nomalReward, bool watchAdsReward) {
  OneDayItem::InvokeRewardEvent(nomalReward, watchAdsReward);
  if (!sound.empty()) PlaySoundEffect(sound);
}

// --- DailyBonusControl ---

void DailyBonusControl::Describe(engine::Type<DailyBonusControl>& type) {
  type.Base<engine::Component>()
      .Field("dayLoop", &DailyBonusControl::dayLoop)
      .Field("dayList", &DailyBonusControl::dayList)
      .Field("watchAdToGetMoreReward", &DailyBonusControl::watchAdToGetMoreReward)
      .Field("getRewardButton", &DailyBonusControl::getRewardButton)
      .Field("tommorwObject", &DailyBonusControl::tommorwObject)
      .Field("NowDay", &DailyBonusControl::NowDay)
      .Field("DayNumber", &DailyBonusControl::DayNumber)
      .Field("HasGotReward", &DailyBonusControl::HasGotReward)
      .Field("HasGotADsReward", &DailyBonusControl::HasGotADsReward)
      .Operation("CheckIsNewDay", &DailyBonusControl::CheckIsNewDay)
      .Operation("FreshDayState", &DailyBonusControl::FreshDayState)
      .Operation("OnClickGetRewards", &DailyBonusControl::OnClickGetRewards)
      .Operation("OnClickGetRewards_Delay", &DailyBonusControl::OnClickGetRewards_Delay)
      .Operation("FinishWatchAd", &DailyBonusControl::FinishWatchAd)
      .Operation("SearchDays", &DailyBonusControl::SearchDays);
}

void DailyBonusControl::OnStart() {
  CheckIsNewDay();
  if (RewardWatchAdButton* video = watchAdToGetMoreReward.Get()) {
    // The handlers test their reference when called, so one that fires after the screen is gone
    // does nothing.
    engine::Ref<DailyBonusControl> self(this);
    video->finishWatchAdAction = [self] {
      if (DailyBonusControl* control = self.Get()) control->FinishWatchAd();
    };
    video->availableActionButton = [video = engine::Ref<RewardWatchAdButton>(video)](engine::Button*) {
      if (SDKManager* sdk = SDKManager::Instance(); sdk && video) sdk->WatchRewardAd(video.Get());
    };
  }
  if (engine::Button* claim = getRewardButton.Get()) {
    claim->onClick.AddListener([self = engine::Ref<DailyBonusControl>(this)](const engine::Value&) {
      if (DailyBonusControl* control = self.Get()) control->OnClickGetRewards();
    });
  }
  // Set only after the first check, so an OnEnable that comes before OnStart leaves the work to
  // it.
  bound_ = true;
  FreshDayState();
}

void DailyBonusControl::OnEnable() {
  // A pooled screen opened again on a later day sees that day.
  if (!bound_) return;
  CheckIsNewDay();
  FreshDayState();
}

void DailyBonusControl::CheckIsNewDay() {
  engine::Preferences& prefs = Prefs();
  const int today = Today();
  const int lastClaim = prefs.GetInt(NowDay, 0);
  if (lastClaim == today) return;
  // Until today's claim the last claim stays yesterday's: without this the calendar would step on at every opening.
  if (prefs.GetInt(CheckedDay, 0) == today) return;
  prefs.SetInt(CheckedDay, today);
  prefs.SetInt(HasGotReward, 0);
  prefs.SetInt(HasGotADsReward, 0);
  const int count = static_cast<int>(dayList.size());
  int day = prefs.GetInt(DayNumber, -1);
  // The last cell has no next one, so the index is set back first. With 7 cells, restart turns 6
  // into -1, which gives 0 below; continueLastDay turns it into 5, so a claim yesterday gives 6
  // again, while a gap still gives 0.
  if (count > 0 && day == count - 1) {
    if (dayLoop == loopType::restart) {
      day = -1;
    } else {
      day = count - 2;
    }
    prefs.SetInt(DayNumber, day);
  }
  // Only a claim made yesterday leads to the next cell. With index 2 and the last claim on day
  // 120, day 121 gives 3 and day 123 gives 0.
  const int next = day == -1 ? 0 : (today - lastClaim == 1 ? day + 1 : 0);
  prefs.SetInt(DayNumber, next);
}

OneDayItem* DailyBonusControl::Day(int index) const {
  if (index < 0 || index >= static_cast<int>(dayList.size())) return nullptr;
  return dayList[static_cast<size_t>(index)].Get();
}

// Redraws from the stored state alone, so it can be repeated freely once the day check has run.
// The buttons follow three stages: the claim, then the ad offer, then the object for tomorrow.
void DailyBonusControl::FreshDayState() {
  engine::Preferences& prefs = Prefs();
  const int count = static_cast<int>(dayList.size());
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its bounds
  // in order. The default -1 becomes 0, and an index past a shortened list becomes its last cell.
  const int current = std::clamp(prefs.GetInt(DayNumber, -1), 0, std::max(count - 1, 0));
  prefs.SetInt(DayNumber, current);
  const bool normal = HasGot_NomalReward();
  const bool extra = HasGot_ADsReward();
  engine::SceneObject* video = watchAdToGetMoreReward ? &watchAdToGetMoreReward->sceneObject() : nullptr;
  engine::SceneObject* claim = getRewardButton ? &getRewardButton->sceneObject() : nullptr;
  OneDayItem* today = Day(current);
  if (today && normal) today->SetGetNomalReward(false);
  // Earlier cells count as claimed, because the index advances only after a claim on the day
  // before.
  for (int i = 0; i < current; ++i) {
    if (OneDayItem* day = Day(i)) day->SetToHasGet();
  }
  if (today) today->SetTodayChoosed();
  if (!normal) {
    Show(video, false);
    Show(claim, true);
    Show(tommorwObject.Get(), false);
  } else if (!extra) {
    if (today) today->SetWatchAds();
    Show(video, true);
    Show(claim, false);
    Show(tommorwObject.Get(), false);
  } else {
    if (today) today->SetToHasGet();
    Show(video, false);
    Show(claim, false);
    Show(tommorwObject.Get(), true);
  }
}

void DailyBonusControl::OnClickGetRewards() {
  if (HasGot_NomalReward()) return;
  GetRewards(true, false);
  // Hidden now, as the redraw may come only after the animation.
  if (getRewardButton) Show(&getRewardButton->sceneObject(), false);
}

void DailyBonusControl::OnClickGetRewards_Delay(float delayTime) {
  if (HasGot_NomalReward()) return;
  world().tweens().DelayedCall(
      delayTime,
      [self = engine::Ref<DailyBonusControl>(this)] {
        // Tested again because the reward may have been claimed during the delay.
        if (DailyBonusControl* control = self.Get(); control && !control->HasGot_NomalReward()) {
          control->GetRewards(true, false);
        }
      },
      *this);
}

void DailyBonusControl::FinishWatchAd() {
  if (HasGot_ADsReward()) return;
  GetRewards(false, true);
  if (watchAdToGetMoreReward) Show(&watchAdToGetMoreReward->sceneObject(), false);
}

// Callers pass exactly one flag as true, since the stored key and the animation are chosen by
// nomalReward alone. The stored flag holds off a second claim from any screen using the same key;
// pending_ covers this control until its animation ends.
void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward) {
  // A second tap during the presentation, or a reward already taken today, would pay twice.
  if (pending_ || (nomalReward && HasGot_NomalReward()) || (watchAdsReward && HasGot_ADsReward())) return;
  OneDayItem* day = Day(Prefs().GetInt(DayNumber, 0));
  if (!day) return;
  pending_ = true;
  // Paid and stored now, before the presentation: leaving the screen during it loses nothing. The cell's event list
  // pays; the presentation only shows it.
  day->InvokeRewardEvent(nomalReward, watchAdsReward);
  engine::Preferences& prefs = Prefs();
  prefs.SetInt(nomalReward ? HasGotReward : HasGotADsReward, 1);
  prefs.SetInt(NowDay, Today());
  // Runs when the animation ends, or before the cell's method returns if there is none. The
  // control may be gone by then, so the world is looked up afresh, and the notification and
  // handlers still go out.
  auto complete = [self = engine::Ref<DailyBonusControl>(this)] {
    DailyBonusControl* control = self.Get();
    if (control) {
      control->pending_ = false;
      control->FreshDayState();
    }
    engine::World::Current().notifications().Post("FreshCheckState", control);
    RaiseOnGetReward();
  };
  if (nomalReward) {
    day->GetNomalReward(std::move(complete));
  } else {
    day->GetADsReward(std::move(complete));
  }
  world().notifications().Post("FreshRedPointSymbol", this);
}

bool DailyBonusControl::HasGot_NomalReward() const { return Prefs().GetInt(HasGotReward, 0) != 0; }
bool DailyBonusControl::HasGot_ADsReward() const { return Prefs().GetInt(HasGotADsReward, 0) != 0; }

// The order in which the children are found becomes the order of the days, since cells are
// addressed by index.
void DailyBonusControl::SearchDays() {
  dayList.clear();
  for (OneDayItem* day : sceneObject().GetComponentsInChildren<OneDayItem>(true)) dayList.emplace_back(day);
}

// Works without a control, so the key is a fixed name; it agrees with the member form only while
// the HasGotReward field holds the same text. A flag from an earlier day stays until CheckIsNewDay
// clears it.
bool DailyBonusControl::HasGotNomalReward() { return Prefs().GetInt("HasGotReward", 0) != 0; }

bool DailyBonusControl::HasGotAdsReward() { return Prefs().GetInt("HasGotADsReward", 0) != 0; }

// Asking changes the answer: the first call on a day records it and returns true, later ones
// return false. A caller that needs it twice must keep the result.
bool DailyBonusControl::TodayIsFirstEnterGame() {
  const int today = Today();
  if (Prefs().GetInt("IsFirstEnter_TodayData", 0) == today) return false;
  Prefs().SetInt("IsFirstEnter_TodayData", today);
  return true;
}

// The returned id holds until the world resets, when the list is emptied and numbering begins at 1
// again. The handler must not be empty, as calling an empty std::function throws.
int DailyBonusControl::AddOnGetReward(std::function<void()> handler) {
  Handlers& handlers = OnGetReward();
  if (engine::World* world = engine::World::CurrentOrNull(); world && world != handlers.resetWith) {
    handlers.resetWith = world;
    world->OnReset([] { OnGetReward() = Handlers(); });
  }
  handlers.list.emplace_back(handlers.nextId, std::move(handler));
  return handlers.nextId++;
}

void DailyBonusControl::RemoveOnGetReward(int id) {
  std::erase_if(OnGetReward().list, [id](const auto& entry) { return entry.first == id; });
}

void DailyBonusControl::RaiseOnGetReward() {
  // A handler may add or remove handlers: run a copy.
  const auto handlers = OnGetReward().list;
  // A handler removed during this loop still runs this once, and one added waits for the next
  // raise.
  for (const auto& [id, handler] : handlers) handler();
}

// --- ButtonSoundOnClick ---

void ButtonSoundOnClick::Describe(engine::Type<ButtonSoundOnClick>& type) {
  type.Base<engine::Component>().Field("click", &ButtonSoundOnClick::click);
}

// The clip is set once here, so a later change of click does not reach the source.
void ButtonSoundOnClick::OnStart() {
  engine::AudioSource* source = sceneObject().AddComponent<engine::AudioSource>();
  source->clip = engine::SoundClip(click);
  source->loop = false;
  source_ = source;
}

// Sounds on the press, not on release; a press before OnStart finds no source and stays silent.
void ButtonSoundOnClick::OnPointerDown(engine::PointerEventData&) {
  if (engine::AudioSource* source = source_.Get()) source->Play();
}

// --- DayBonusData ---

void DayBonusData::dayData::Describe(engine::Type<dayData>& type) {
  type.Field("dayname", &dayData::dayname)
      .Field("moneyicon", &dayData::moneyicon)
      .Field("money", &dayData::money)
      .Field("aDMoney", &dayData::aDMoney);
}

void DayBonusData::Describe(engine::Type<DayBonusData>& type) {
  type.Base<engine::Component>()
      .Field("dailyBonusControl", &DayBonusData::dailyBonusControl)
      .Field("datDatas", &DayBonusData::datDatas)
      .Operation("FreshData", &DayBonusData::FreshData);
}

void DayBonusData::OnStart() {
  if (!dailyBonusControl) dailyBonusControl = world().FindObjectOfType<DailyBonusControl>();
}

// Pairs entry k with cell k and stops at the shorter list: 7 entries and 5 cells fill 5. It writes
// dayname over the "Today" of the current cell, so FreshDayState has to run afterwards to put that
// back.
void DayBonusData::FreshData() {
  DailyBonusControl* control = dailyBonusControl.Get();
  if (!control) return;
  const size_t count = std::min(datDatas.size(), control->dayList.size());
  for (size_t k = 0; k < count; ++k) {
    auto* cell = dynamic_cast<CoinItem*>(control->dayList[k].Get());
    // A cell of another type keeps its place in the order, so the entry at that index is passed
    // over too.
    if (!cell) continue;
    const dayData& data = datDatas[k];
    if (engine::Image* image = cell->icon.Get()) {
      image->sprite = data.moneyicon;
      image->SetNativeSize();
    }
    if (engine::Text* text = cell->nomalReward.Get()) text->text = "+" + engine::ToText(data.money);
    if (engine::Text* text = cell->ADReward.Get()) text->text = "+" + engine::ToText(data.aDMoney);
    if (engine::Text* text = cell->dayText.Get()) text->text = data.dayname;
  }
}

// --- DayLayoutMove ---

void DayLayoutMove::Describe(engine::Type<DayLayoutMove>& type) {
  type.Base<engine::Component>()
      .Field("LayoutRoot", &DayLayoutMove::LayoutRoot)
      .Field("dailyBonusControl", &DayLayoutMove::dailyBonusControl)
      .Field("horizontalLayoutGroup", &DayLayoutMove::horizontalLayoutGroup)
      .Field("offset_XX", &DayLayoutMove::offset_XX)
      .Field("showNumber", &DayLayoutMove::showNumber)
      .Field("AlwaysUpdatePosition", &DayLayoutMove::AlwaysUpdatePosition)
      .Operation("FreshPosition", &DayLayoutMove::FreshPosition);
}

void DayLayoutMove::OnStart() {
  if (!dailyBonusControl) dailyBonusControl = GetComponent<DailyBonusControl>();
  if (!horizontalLayoutGroup) {
    auto groups = sceneObject().GetComponentsInChildren<engine::HorizontalLayoutGroup>(true);
    if (!groups.empty()) horizontalLayoutGroup = groups.front();
  }
  // Kept as the fixed origin for AlwaysUpdatePosition, as the root's own x changes with each move.
  if (engine::RectTransform* root = LayoutRoot.Get()) startX_ = root->anchoredPosition().x;
  // FocusX needs the cells' positions and the stored day, so the first move waits instead of
  // relying on both at start.
  world().tweens().DelayedCall(
      0.2f,
      [self = engine::Ref<DayLayoutMove>(this)] {
        if (DayLayoutMove* move = self.Get()) move->FreshPosition();
      },
      *this);
}

// True only with more days than showNumber: with showNumber 5, 7 days pass and 5 do not.
bool DayLayoutMove::doFresh() const {
  const DailyBonusControl* control = dailyBonusControl.Get();
  return control && showNumber < static_cast<int>(control->dayList.size());
}

// The first days share one position, so the row stays put until the current day passes the middle.
// With showNumber 5, indexes 0 to 2 give 2, and 4 gives 4.
int DayLayoutMove::Daynumber() const {
  const int day = std::max(Prefs().GetInt(dailyBonusControl ? dailyBonusControl->DayNumber : "DayNumber", 0), 0);
  return std::max(day, showNumber / 2);
}

// Distance from the left padding to the focused cell: a cell at x 450 with padding 50 gives 400.
// An index outside the list gives 0, meaning no shift.
float DayLayoutMove::FocusX() const {
  const DailyBonusControl* control = dailyBonusControl.Get();
  const int index = Daynumber();
  if (!control || index >= static_cast<int>(control->dayList.size())) return 0;
  const OneDayItem* day = control->dayList[static_cast<size_t>(index)].Get();
  const auto* rect = day ? day->GetComponent<engine::RectTransform>() : nullptr;
  const float cx = rect ? rect->anchoredPosition().x : 0;
  const float left = horizontalLayoutGroup ? static_cast<float>(horizontalLayoutGroup->padding.left) : 0;
  return cx - left;
}

void DayLayoutMove::FreshPosition() {
  if (!doFresh()) {
    // Without a control, or when the days do not outnumber showNumber, scrolling is switched off;
    // a later call does not switch it on again.
    for (engine::ScrollView* view : sceneObject().GetComponentsInChildren<engine::ScrollView>(true))
      view->SetEnabled(false);
    return;
  }
  engine::RectTransform* root = LayoutRoot.Get();
  if (!root) return;
  // Measured from the root's present x: at 0, with offset_XX 20 and a focus of 400, the target is
  // -380. Setting timer_ to 0 then starts the move in OnFrame.
  target_ = offset_XX + root->anchoredPosition().x - FocusX();
  timer_ = 0;
}

void DayLayoutMove::OnFrame() {
  engine::RectTransform* root = LayoutRoot.Get();
  if (!root) return;
  // This mode computes from startX_, not from the current x, so repeating it every frame does not
  // add up.
  if (AlwaysUpdatePosition) {
    root->SetAnchoredPosition({startX_ - FocusX() + offset_XX, root->anchoredPosition().y});
    return;
  }
  // A negative timer_ means that no move is under way.
  if (timer_ < 0) return;
  timer_ += world().time().deltaTime();
  engine::Vec2 at = root->anchoredPosition();
  // After one second the root lands exactly on the target, which the easing below may only
  // approach.
  if (timer_ > 1) {
    at.x = target_;
    timer_ = -1;
  } else {
    // Covers a share of the remaining distance that grows with time: with timer_ at 0.1, a root at
    // 0 heading for -380 moves to -38.
    at.x += (target_ - at.x) * std::clamp(timer_, 0.0f, 1.0f);
  }
  root->SetAnchoredPosition(at);
}

}  // namespace game
