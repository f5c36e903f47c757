// The older map screen: one card per map and a shared view of the chosen one. A locked map is bought with coins after
// a question, or unlocked by a rewarded video; tapping the chosen unlocked map again goes to the garage.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"
#include "engine/ui/image.h"
#include "game/core/data/records.h"
#include "game/services/sdk_manager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelListMaker;
class RewardWatchAdButton;
class SceneButton1;

class MapViewInfo : public engine::Component {
 public:
  static void Describe(engine::Type<MapViewInfo>& type);
  void Show(const engine::SpritePath& image, const std::string& map, bool lockmap);

  engine::Ref<engine::Text> name;
  engine::Ref<engine::Image> view;
  engine::Ref<engine::Image> lockImage;
};

class SceneButton1 : public SDKComponent {
 public:
  static void Describe(engine::Type<SceneButton1>& type);

  void OnCreate() override;
  void LoadData(const std::string& key);
  void FreashSceneChoose();
  void OnClick();
  void OnBuy();
  // The answers of the question dialogs, called by name.
  void BuyYes();
  void GoShop();
  void GoGarage();
  void OnClickWatchVideo();
  /// The rewarded video's finish: the map is unlocked and chosen.
  void SuccessFullyUpgradeCars();

  engine::Ref<engine::Text> sceneName;
  engine::Ref<engine::Text> needCoin;
  engine::Ref<engine::Image> view;
  engine::Ref<engine::Image> lockImage;
  engine::Ref<engine::Image> outLine;
  engine::Ref<engine::SceneObject> buyButton;
  RecordRef<SceneDataData> data;
  engine::Ref<RewardWatchAdButton> WatchADsReward;

 private:
  void UnlockAndChoose();
};

class SceneSelect1 : public engine::Component {
 public:
  static void Describe(engine::Type<SceneSelect1>& type);

  void OnStart() override;
  void FreashInfo(const engine::Notification& notification);
  /// Pops the unlock buttons of the card last reported.
  void Sake();
  void OnBack();
  void OnNext();

  engine::Ref<LevelListMaker> sceneCreator;
  engine::Ref<SceneButton1> nowButton;
  engine::Ref<engine::Text> info;
};

}  // namespace game
