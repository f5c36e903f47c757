// The offer wall: the player is paid for installing promoted games that carry a reward. A click on such a game's
// offer-wall card goes into a stored click history; once the game is installed, a claim moves it to the stored
// reward history and pays the sum once, through the reward event that the scene's register answers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/promotion/protocol/promot_messages.h"

namespace game {

class PromotSystemManagers;

/// The window of the offer wall, made from the template "PromotOfferWallList" on first show and kept across scenes.
class PromotOfferWallList : public engine::Component {
 public:
  static void Describe(engine::Type<PromotOfferWallList>& type);

  /// One rewarded game clicked or paid.
  struct OfferWallRecordData {
    std::string gameId;
    int rewardValue = 0;  ///< 0: not known yet, looked up again later.
    std::string gameUrl;

    static OfferWallRecordData GetFromGameInfo(const PromotResponseGameInfo& gameInfo);
    bool CheckWaitForClaimReward(PromotSystemManagers& manager) const;
    static bool ContainInList(const std::vector<OfferWallRecordData>& list, const std::string& gameId);
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
      v("gameId", gameId);
      v("rewardValue", rewardValue);
      v("gameUrl", gameUrl);
    }
  };

  static void ShowOfferWall();
  static bool CheckAllowOfferWallButton();
  static bool CheckHasAddRewardEvent(bool logNullError);
  static bool CheckNeedClaimReward(bool requireHasAddRewardEvent);
  static void TryClaimOfferWallReward();
  /// Records the click of an offer-wall card; other cards and games without a reward are ignored.
  static void AddOfferWallItem(const PromotResponseGameInfo& gameInfo, bool isOfferWallRewardItem);
  static bool CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo);
  static int GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError);
  static void CheckUpdateErrorRewardValue();
  static void CheckAutoClose();
  /// The window shows.
  static bool InShowing();

  /// Adds a handler of the reward event (it receives the total paid); the id removes it.
  static int AddRewardHandler(std::function<void(int)> handler);
  static void RemoveRewardHandler(int id);

  static std::vector<OfferWallRecordData>& offerWallClickHistory();
  static std::vector<OfferWallRecordData>& offerWallRewardHistory();

  /// Destroys the window with `destroyToClose`, else hides it.
  void Close();

  void OnFrame() override;

  bool allowEscapeToClose = false;  ///< The back key closes the window while it shows.
  bool destroyToClose = true;
  engine::Ref<engine::SceneObject> rootItem;

 private:
  static void CheckInitedCacheData();
  static void SaveHistories();
  static PromotOfferWallList* GetOrCreate();
};

/// The menu button of the offer wall: shown while the wall is allowed or a reward waits to be claimed.
class PromotOfferWallButton : public engine::Component {
 public:
  static void Describe(engine::Type<PromotOfferWallButton>& type);

  void CheckButtonState(bool ignorePreState = false);
  void SetButtonState();
  void ShowOfferWall() { PromotOfferWallList::ShowOfferWall(); }
  void TryClaimOfferWallReward() { PromotOfferWallList::TryClaimOfferWallReward(); }

  void OnCreate() override;
  void OnFrame() override;

  bool offerWallFlag = false;
  bool waitCliamStateFlag = true;
  engine::Ref<engine::SceneObject> childRootItem;
  engine::Ref<engine::Component> rootLayoutElement;  ///< Its `ignoreLayout` is set while the button is hidden.
  std::vector<engine::Ref<engine::SceneObject>> waitCliamRewardStateItems;
  std::vector<engine::Ref<engine::SceneObject>> notWaitClaimRewardStateItems;

 private:
  bool shownOnce_ = false;
};

/// Hands the offer wall's payments to the scene: `OnOfferWallRewardEvent` is raised with the amount.
class PromotOfferWallRewardRegister : public engine::Component {
 public:
  static void Describe(engine::Type<PromotOfferWallRewardRegister>& type);
  void OnEnable() override;
  void OnDisable() override;
  void ReceiveOfferReward(int value);

  engine::EventList OnOfferWallRewardEvent;

 private:
  int handler_ = 0;
};

}  // namespace game
