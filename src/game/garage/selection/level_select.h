// The level grid: every level in pages, with page dots, handing out the reward items of completed levels one after
// another: money and gold packs fly to their counters and are paid, other items are shown for the player to claim.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "game/core/data/records.h"
#include "game/ui/widgets/reward/get_reward_anim.h"

namespace engine {
class Image;
}

namespace game {

class LevelIcon;
class LevelListMaker;
class LevelSelectRewardTypes;
class PageSelect;

class LevelSelect : public engine::Component {
 public:
  static void Describe(engine::Type<LevelSelect>& type);

  void OnStart() override { InitLevels(); }
  void InitLevels();
  /// Calls "FreshMapPosition" by name after 0.5 s.
  void DelayFreshMapPosition() { Invoke("FreshMapPosition", 0.5f); }
  // Kept for the scenes that bind them; the grid needs nothing of them.
  void FreshMapPosition() {}
  void FreshMapPositionOver() {}
  void OnPlay() {}

  engine::Ref<LevelSelectRewardTypes> levelReward;
  engine::Ref<LevelListMaker> maker;
  std::vector<engine::Ref<LevelIcon>> levels;
  RecordList<LevelDataData> levelDatas;
};

class LevelSelectRewardTypes : public engine::Component {
 public:
  static void Describe(engine::Type<LevelSelectRewardTypes>& type);

  void OnStart() override { RewardAnimType::Init(rewardTypes); }

  /// A level whose reward items are not all in stock and that names a backup gets the backup as its only reward,
  /// once: the backup key is cleared. Both changes are saved.
  static void CheckRewardItems(LevelDataData& level);
  void DetectLevelFinishReward();
  void StartRewardLevel(LevelIcon* button);
  /// Hands out the first item left of the level's reward list; once the list is empty, the next level.
  void NextMission();
  void OnReward(const RecordRef<UnLockItemData>& item, std::function<void()> callback);

  std::vector<RewardAnimType> rewardTypes;
  engine::Ref<LevelSelect> levelSelect;
  std::function<void()> finishAction;
  engine::Ref<LevelIcon> nowRewardLevel;
};

/// One dot per page of `selector`; the dot of the current page shows `choosePoint`.
class PagePoint1 : public engine::Component {
 public:
  static void Describe(engine::Type<PagePoint1>& type);

  void OnStart() override;
  void OnFrame() override;
  void Creat();
  void FreashPosition();
  void FreashPoint();

  std::string choosePoint, noChoosePoint;
  std::vector<engine::Ref<engine::Image>> points;
  float xDistance = 10;
  float yDistance = 0;
  engine::Vec2 positionOffset{0, 0};
  engine::Ref<PageSelect> selector;
  bool freashPositionInRuntime = false;
};

}  // namespace game
