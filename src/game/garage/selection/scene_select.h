// The map and level screen: one card per map, two to a page. A locked card carries an unlock widget. In the Career
// mode the first tap on an unlocked card selects it and the second starts the map's run; in the Mission mode a tap
// turns the card over to its levels, and a level button starts that level. On opening, completed levels hand out
// their reward items one after another.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"
#include "game/core/data/records.h"
#include "game/services/sdk_manager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelListMaker;
class PageSelect;
class SceneButton;
class UITween;
class UnlockAnimate;
class UnlockTypePanel;

struct LevelRewardInfo {
  static void Describe(engine::Type<LevelRewardInfo>& type);
  void SetValue(const std::string& spritePath, const std::string& textInfo, bool hasGot) const;

  engine::Ref<engine::SceneObject> rewardRoot;
  engine::Ref<engine::Image> rewardImg;
  engine::Ref<engine::Text> rewardText;
  engine::Color hasGotColor{0.5f, 0.5f, 0.5f, 1};
};

class LevelIcon : public engine::Component {
 public:
  static void Describe(engine::Type<LevelIcon>& type);

  void FreshData(RecordRef<LevelDataData> level);
  void FreshLevelState();
  void SetLock();
  void SetUnLock();
  void SetRewardState();
  void OnClick();
  /// The level's reward items; a sold-out one stands replaced by the level's backup item, or is left out without one.
  static RecordList<UnLockItemData> GetRewardList(const LevelDataData& level);

  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Image> lockimage;
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Image> star;
  std::string lightStar, darkStar;
  int level = 0;
  int starCount = 0;
  bool islock = true;
  engine::Ref<engine::SceneObject> levelRewardRoot;
  std::vector<LevelRewardInfo> levelReward;
  engine::Ref<engine::SceneObject> itemLayoutRoot;
  engine::Ref<engine::SceneObject> rewardAvaliableFlag;
  RecordRef<LevelDataData> data;
};

class SceneButtonShow : public engine::Component {
 public:
  static void Describe(engine::Type<SceneButtonShow>& type);
  void ToogleHighelight(bool show);
  void Topage();

  engine::Ref<engine::Text> mapName;
  engine::Ref<engine::Image> unlockImg;
  int indexPage = 0;
  engine::Ref<SceneButton> sceneButton;
  engine::Ref<engine::Image> bg;
  std::string choosedBg, unchoosedBg;
  engine::Ref<PageSelect> selectType;
};

class SceneButton : public SDKComponent {
 public:
  static void Describe(engine::Type<SceneButton>& type);

  void OnCreate() override;
  void LoadData(const std::string& key, bool showTween = false);
  void LoadLevelList();
  void OnClick();
  void UnlockSuccess();
  void FreashSceneChooseButton();
  void ChangeToLevel(bool tolevel);
  void ShakeUnlockButtonAnim();

  engine::Ref<engine::Text> sceneName;
  engine::Ref<engine::Image> view;
  engine::Ref<engine::Image> lockImage;
  engine::Ref<engine::Image> outLine;
  engine::Ref<engine::SceneObject> tapText;
  engine::Ref<engine::Image> passImg;
  engine::Ref<UnlockAnimate> unlockAni;
  engine::Ref<UnlockTypePanel> unlockType;
  RecordRef<SceneDataData> data;
  engine::Ref<SceneButtonShow> scenShow;
  std::vector<engine::Ref<UITween>> tweenList;
  std::vector<engine::Ref<LevelIcon>> levelList;
  engine::Ref<LevelIcon> copyLevel;
  engine::Ref<engine::SceneObject> sceneUnlock;
  bool hasClicked = false;

 private:
  void Highlight(bool on);
  bool levelsLoaded_ = false;
  bool turning_ = false;
  bool turningToLevels_ = false;
  int turnCount_ = 0;
};

class SceneSelect : public SDKComponent {
 public:
  static void Describe(engine::Type<SceneSelect>& type);

  void OnStart() override;
  void InitItems();
  void FreashSceneChoose();
  void GetLevelReward();
  RecordRef<LevelDataData> GetLevelRewardData();
  void OnReward(const RecordRef<LevelDataData>& level, std::function<void()> backAction);
  void OnRewardAnimation(const RecordRef<UnLockItemData>& item, std::function<void()> backAction);
  void OnBack();
  void OnNext();
  void PlayAni();

  engine::Ref<LevelListMaker> sceneCreator;
  engine::Ref<PageSelect> page;
  std::vector<engine::Ref<engine::SceneObject>> list;
  std::vector<engine::Ref<SceneButton>> sceneItems;
  engine::Ref<SceneButton> nowScene;
  engine::Ref<engine::SceneObject> sceneShowTemplate;
  engine::Vec2 addVector2{0, 0};
  engine::Ref<engine::Text> selectText;
  engine::Ref<LevelIcon> rewardLevelIcon;

 private:
  bool rewarding_ = false;
  void ShowItems(std::shared_ptr<RecordList<UnLockItemData>> items, size_t index, std::function<void()> backAction);
};

}  // namespace game
