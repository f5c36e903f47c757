/*
 * Fills the level grid and hands out the rewards of completed levels as a chain of callbacks.
 * LevelSelect pairs icons with level data, then passes itself to LevelSelectRewardTypes, which
 * searches the grid's icons for a level to reward. The claim dialog or money animation of one item
 * calls back into NextMission for the next, and an emptied list leads to a new search, so items
 * follow one another instead of overlapping. PagePoint1 works apart from this: it builds a row of
 * dots from a pager's page count and repaints them from its current page.
 */
#include "game/garage/selection/level_select.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"
#include "game/garage/selection/scene_select.h"
#include "game/garage/unlock_type_panel.h"
#include "game/rewards/first_purchase_control.h"
#include "game/rewards/lottery/lottery_screens.h"
#include "game/ui/widgets/paging/level_list_maker.h"
#include "game/ui/widgets/paging/page_select.h"

namespace game {
namespace {

engine::Registration<LevelSelect> gridRegistration("LevelSelect");
engine::Registration<LevelSelectRewardTypes> rewardRegistration("LevelSelectRewardTypes");
engine::Registration<PagePoint1> pointRegistration("PagePoint1");

/// The picture each dot is made from: a rectangle with an image.
constexpr std::string_view kDotTemplate = "ui/PageDot";

// An item without a type gives an empty key, which matches neither money pack in OnReward, so such
// an item goes through the claim dialog.
std::string KindKey(const UnLockItemData& item) {
  const RecordRef<ItemTypeData>& kind = item.itemType.get();
  return kind ? kind->Key : std::string();
}

}  // namespace

void LevelSelect::Describe(engine::Type<LevelSelect>& type) {
  type.Base<engine::Component>()
      .Field("levelReward", &LevelSelect::levelReward)
      .Field("maker", &LevelSelect::maker)
      .Operation("InitLevels", &LevelSelect::InitLevels)
      .Operation("DelayFreshMapPosition", &LevelSelect::DelayFreshMapPosition)
      .Operation("FreshMapPosition", &LevelSelect::FreshMapPosition)
      .Operation("FreshMapPositionOver", &LevelSelect::FreshMapPositionOver)
      .Operation("OnPlay", &LevelSelect::OnPlay);
}

// Data and icons are kept once made, so a later call only refreshes the icons and searches for
// rewards again. Icon i shows record i, and a surplus on either side is left alone.
void LevelSelect::InitLevels() {
  if (levelDatas.empty()) levelDatas = DataExtensions::GetDataList<LevelDataData>();
  if (levels.empty()) {
    if (LevelListMaker* grid = maker.Get()) {
      for (const auto& made : grid->MakeList(static_cast<int>(levelDatas.size()))) {
        if (LevelIcon* icon = made.Get() ? made->GetComponent<LevelIcon>() : nullptr) levels.emplace_back(icon);
      }
    }
  }
  for (size_t i = 0; i < levels.size() && i < levelDatas.size(); ++i) {
    LevelIcon* icon = levels[i].Get();
    if (!icon || !levelDatas[i]) continue;
    // The swap to a backup reward has to come before FreshData, so that the icon is refreshed from
    // the list that will be handed out.
    LevelSelectRewardTypes::CheckRewardItems(*levelDatas[i]);
    icon->FreshData(levelDatas[i]);
  }
  if (LevelSelectRewardTypes* rewards = levelReward.Get()) {
    // The grid is set first because DetectLevelFinishReward returns at once without one.
    rewards->levelSelect = this;
    rewards->DetectLevelFinishReward();
  }
}

void LevelSelectRewardTypes::Describe(engine::Type<LevelSelectRewardTypes>& type) {
  type.Base<engine::Component>()
      .Field("rewardTypes", &LevelSelectRewardTypes::rewardTypes)
      .Field("levelSelect", &LevelSelectRewardTypes::levelSelect)
      .Operation("DetectLevelFinishReward", &LevelSelectRewardTypes::DetectLevelFinishReward)
      .Operation("NextMission", &LevelSelectRewardTypes::NextMission);
}

// A single item with a count of 0 replaces the whole list: counts of 3 and 0 leave only the
// backup. Null entries do not count as out of stock.
void LevelSelectRewardTypes::CheckRewardItems(LevelDataData& level) {
  bool allInStock = true;
  for (const RecordRef<UnLockItemData>& item : level.levelRewardItems) {
    if (item && item->goodCount.get() == 0) allInStock = false;
  }
  if (allInStock || level.backupRewardItemKey.get().empty()) return;
  // When the key finds no record, the list still ends up empty and the key cleared, and
  // DetectLevelFinishReward then passes over the level.
  RecordRef<UnLockItemData> backup = DataExtensions::TryGetCustom<UnLockItemData>(level.backupRewardItemKey.get());
  level.levelRewardItems.get().clear();
  if (backup) level.levelRewardItems.get().push_back(std::move(backup));
  level.Set_levelRewardItems();
  level.backupRewardItemKey = std::string();
}

// Starts at most one level per call: the first in grid order that is completed, not yet rewarded
// and still has items. Later ones are reached when finishAction calls this again.
void LevelSelectRewardTypes::DetectLevelFinishReward() {
  LevelSelect* grid = levelSelect.Get();
  if (!grid) return;
  for (const auto& one : grid->levels) {
    LevelIcon* icon = one.Get();
    if (!icon || !icon->data) continue;
    const LevelDataData& level = *icon->data;
    if (level.isCompleted.get() && !level.hadRewarded.get() && level.levelRewardItems.size() > 0) {
      StartRewardLevel(icon);
      return;
    }
  }
}

void LevelSelectRewardTypes::StartRewardLevel(LevelIcon* button) {
  if (!button || !button->data) return;
  nowRewardLevel = button;
  // Marked before the first item goes out, so that the search run by finishAction moves on to
  // another level.
  button->data->hadRewarded = true;
  finishAction = [self = engine::Ref<LevelSelectRewardTypes>(this)] {
    if (LevelSelectRewardTypes* rewards = self.Get()) rewards->DetectLevelFinishReward();
  };
  NextMission();
}

// With items A and B, the first call removes A and shows it, A's callback does the same with B,
// and B's callback finds the list empty, refreshes the icon and runs the finish action.
void LevelSelectRewardTypes::NextMission() {
  LevelIcon* icon = nowRewardLevel.Get();
  if (!icon || !icon->data) {
    nowRewardLevel = nullptr;
    return;
  }
  RecordList<UnLockItemData>& items = icon->data->levelRewardItems.get();
  if (!items.empty()) {
    // Copied, not referenced, because the erase below would leave a reference to the front element
    // invalid.
    RecordRef<UnLockItemData> item = items.front();
    items.erase(items.begin());
    // The shortened list is stored before OnReward, which for a null item calls straight back into
    // NextMission and must find the next item in front.
    icon->data->Set_levelRewardItems();
    OnReward(item, [self = engine::Ref<LevelSelectRewardTypes>(this)] {
      if (LevelSelectRewardTypes* rewards = self.Get()) rewards->NextMission();
    });
    return;
  }
  icon->FreshLevelState();
  // Cleared before the finish action runs; clearing it afterwards would wipe out the level that
  // action may just have started.
  nowRewardLevel = nullptr;
  // The finish action may start the next level, which sets a new one: run a copy.
  if (std::function<void()> finish = finishAction) finish();
}

// Every path has to end in the callback, since it alone carries the chain on. A path that dropped
// it would leave the remaining items waiting and nowRewardLevel set.
void LevelSelectRewardTypes::OnReward(const RecordRef<UnLockItemData>& item, std::function<void()> callback) {
  if (!item) {
    if (callback) callback();
    return;
  }
  engine::LogInfo("LevelSelectRewardTypes On Reward :{}", item->Key);
  const engine::SpritePath sprite = UnlockTypePanel::GetIcon(item->firstPurchaseIcon.get());
  const std::string info = item->info.get();
  const std::string kind = KindKey(*item);
  if (kind != "CashPack" && kind != "GoldPack") {
    // The item shows in the claim dialog first; its claim grants it and goes on.
    LotteryItemClaimDialog::ShowClaimDialog(LotteryItemClaimDialog::SceneDialog(*this), sprite, info,
                                            [self = engine::Ref<LevelSelectRewardTypes>(this), item, callback] {
                                              FirstPurchaseControl::RewardItem(self.Get(), item, "", true);
                                              if (callback) callback();
                                            });
    return;
  }
  const bool gold = kind == "GoldPack";
  // The amount is read now and captured by value, so the animation's callback does not need the
  // item. That callback pays first and only then goes on to the next reward.
  const int amount = item->coin.get();
  // The money packs fly to the other counter's anchor; which entry shows which currency is the screen's data.
  const auto anchor = gold ? FinalPosition::PositionType::Money : FinalPosition::PositionType::Gold;
  RewardAnimType::PlayRewardAnim(rewardTypes, anchor, sprite, info, [amount, gold, callback] {
    Main::AdjustMoney(amount, true, gold);
    if (callback) callback();
  });
}

void PagePoint1::Describe(engine::Type<PagePoint1>& type) {
  type.Base<engine::Component>()
      .Field("choosePoint", &PagePoint1::choosePoint)
      .Field("noChoosePoint", &PagePoint1::noChoosePoint)
      .Field("xDistance", &PagePoint1::xDistance)
      .Field("yDistance", &PagePoint1::yDistance)
      .Field("positionOffset", &PagePoint1::positionOffset)
      .Field("selector", &PagePoint1::selector)
      .Field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime)
      .Operation("Creat", &PagePoint1::Creat)
      .Operation("FreashPosition", &PagePoint1::FreashPosition)
      .Operation("FreashPoint", &PagePoint1::FreashPoint);
}

void PagePoint1::OnStart() {
  points.clear();
  // The pager learns its page count on its own first frame.
  Invoke("Creat", 0.1f);
}

// Destroys the dots it tracks before making new ones, so it can be run again when the page count
// changes. Without a selector the row stays empty.
void PagePoint1::Creat() {
  for (const auto& point : points) {
    if (engine::Image* image = point.Get()) world().Destroy(&image->sceneObject());
  }
  points.clear();
  PageSelect* pages = selector.Get();
  if (!pages) return;
  for (int i = 0; i < pages->maxPage(); ++i) {
    engine::SceneObject* dot = world().InstantiateTemplate(kDotTemplate, &transform());
    if (!dot) return;  // the loader has said why
    dot->SetName("point" + std::to_string(i));
    dot->transform().SetLocalScale(engine::Vec3(1));
    // A zero size keeps the dot from showing until FreashPoint gives it a picture and its native
    // size.
    if (auto* rect = dot->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({0, 0});
    if (engine::Image* image = dot->GetComponent<engine::Image>()) {
      image->sprite.path.clear();  // the first refresh gives each dot its picture and size
      points.emplace_back(image);
    }
  }
  FreashPosition();
}

void PagePoint1::FreashPosition() {
  for (size_t i = 0; i < points.size(); ++i) {
    engine::Image* image = points[i].Get();
    auto* rect = image ? image->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    const float at = static_cast<float>(i);
    // With the default spacing of 10 and 0 and an offset of (-10, 0), three dots stand at x = -10,
    // 0 and 10, all at y = 0.
    rect->SetAnchoredPosition({xDistance * at + positionOffset.x, yDistance * at + positionOffset.y});
  }
}

void PagePoint1::OnFrame() {
  if (freashPositionInRuntime) FreashPosition();
  FreashPoint();
}

void PagePoint1::FreashPoint() {
  const PageSelect* pages = selector.Get();
  // Without a pager the index is -1, which matches no dot, so all of them take noChoosePoint.
  const int chosen = pages ? pages->nowPage() : -1;
  for (size_t i = 0; i < points.size(); ++i) {
    engine::Image* image = points[i].Get();
    if (!image) continue;
    const std::string& wanted = static_cast<int>(i) == chosen ? choosePoint : noChoosePoint;
    // This runs every frame, so the path is compared first and the size reset only when the
    // picture changes.
    if (image->sprite.path != wanted) {
      image->sprite.path = wanted;
      image->SetNativeSize();
    }
  }
}

}  // namespace game
