#include "game/services/promot_more_games_list.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/services/promotion_client.h"

namespace game {
namespace {

engine::Registration<PromotMoreGamesList> registration("PromotMoreGamesList");

}  // namespace

void PromotMoreGamesList::Describe(engine::Type<PromotMoreGamesList>& type) {
  type.Base<engine::Component>()
      .Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout)
      .Operation("CloseGameList", &PromotMoreGamesList::CloseGameList)
      .Operation("readyToShow", &PromotMoreGamesList::readyToShow);
}

PromotMoreGamesList* PromotMoreGamesList::Instance() {
  if (PromotMoreGamesList* live = instance_.Get(); live && !live->destroying()) return live;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  engine::SceneObject* object = world->CreateObject("PromotMoreGamesList");
  world->KeepAcrossScenes(*object);
  instance_ = object->AddComponent<PromotMoreGamesList>();
  world->OnReset([] { instance_ = {}; });
  return instance_.Get();
}

void PromotMoreGamesList::OnDestroy() {
  if (instance_.Get() == this) instance_ = {};
}

bool PromotMoreGamesList::readyToShow() {
  if (!PromotionClient::HasLoadPromotGameList()) readyToShow_ = false;
  return readyToShow_;
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const { return false; }

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
  engine::LogInfo("InitWithCheckTimeout,  maxTimeoutDuratio {}", maxTimeoutDuratio);
  currentMaxTimeout = maxTimeoutDuratio;
}

void PromotMoreGamesList::ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut,
                                       bool checkAllowMoregameInterstitial, bool checkSpalshAd) {
  (void)forceTimeOut;
  showSuccessCallback_ = std::move(showSuccessCallback);
  showFailCallback_ = std::move(showFailCallback);
  needCheckAllowMoreGameInsterstitial = checkAllowMoregameInterstitial;
  needCheckAllowSplashAd = checkSpalshAd;
  // Never ready: the request ends at once in its failure.
  CloseGameList();
}

void PromotMoreGamesList::CloseGameList() {
  const bool disabled = needCheckAllowMoreGameInsterstitial && !PromotionClient::EnableMoreGameInterstitial();
  const bool success = readyToShow_ && !disabled;
  Callback callback = success ? std::move(showSuccessCallback_) : std::move(showFailCallback_);
  showSuccessCallback_ = nullptr;
  showFailCallback_ = nullptr;
  needCheckAllowMoreGameInsterstitial = false;
  needCheckAllowSplashAd = false;
  engine::LogInfo("CloseGameList, successFlag ({}), closeCallback Action:({})", success ? "True" : "False",
                  callback ? "set" : "null");
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    engine::LogError(" Close Game List{} Callback Exception : {}", success ? " Success" : " Fail ", error.what());
  }
}

}  // namespace game
