#include "game/services/sdk_manager.h"

#include "engine/base/log.h"
#include "engine/platform/address.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/services/analytics_event.h"

namespace game {
namespace {

engine::Registration<SDKComponent> sdkComponentRegistration("SDKComponent");
engine::EnumRegistration<InterstitialAdPosition> positionNames("InterstitialAdPosition",
                                                               {{"SplashScreen", InterstitialAdPosition::SplashScreen},
                                                                {"GamePlay", InterstitialAdPosition::GamePlay},
                                                                {"GamePause", InterstitialAdPosition::GamePause},
                                                                {"GameComplete", InterstitialAdPosition::GameComplete},
                                                                {"GameFail", InterstitialAdPosition::GameFail},
                                                                {"ExitDialog", InterstitialAdPosition::ExitDialog}});
engine::EnumRegistration<MoreGameDialogType> dialogTypeNames(
    "MoreGameDialogType", {{"TapSperatorMoreGame", MoreGameDialogType::TapSperatorMoreGame},
                           {"SplashMoreGameList", MoreGameDialogType::SplashMoreGameList}});

float Realtime() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->time().realtimeSinceStartup() : 0;
}

}  // namespace

void SDKComponent::Describe(engine::Type<SDKComponent>& type) {
  type.Base<engine::Component>()
      .Operation("FreashData", &SDKComponent::FreashData)
      .Operation("TwPostSucceeded", &SDKComponent::TwPostSucceeded)
      .Operation("FBPostSucceeded", &SDKComponent::FBPostSucceeded)
      .Operation("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
}

bool SDKManager::IsRewardAdReady() {
  // TODO: ask the ad layer whether a rewarded video is loaded and the promotion server allows it.
  return false;
}

void SDKManager::WatchRewardAd(SDKComponent& target) {
  (void)target;
  if (!IsRewardAdReady()) {
    engine::LogInfo("ignore WatchRewardAd action while reward ad didn't ready yet. {}", Realtime());
    return;
  }
  // TODO: remember `target` as the pending receiver and show the rewarded video once the ad layer exists.
}

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList) {
  (void)ignoreMoreGameList;
  // TODO: when the promotion client allows an interstitial at this position, show whichever kind the ad layer has
  // ready. Until there is an ad layer nothing is ready, so nothing shows.
  const std::string* name = engine::FindEnum(typeid(InterstitialAdPosition))->NameOf(static_cast<int>(adPosition));
  engine::LogInfo("interstitial asked for at {}: none ready {}", name ? *name : "?", Realtime());
}

void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod) {
  (void)dialogType;
  if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(std::string(keyWrod) + " tap times {0}");
  // TODO: with a game list loaded by the promotion client, and without `publisherPageFlag`, open the more-games list
  // of `dialogType`. Until the client exists no list is ever loaded, so the maker's store page opens.
  (void)publisherPageFlag;
  engine::OpenAddress(kPublisherPage);
}

std::string SceneLoading::GetCurrentSceneName() { return engine::World::Current().activeScene().name(); }

}  // namespace game
