/*
 * Turns a press of Escape into a single exit dialog and carries out the answer given there.
 * CheckExitGame polls the key each frame, holds back while a loading scene, an open dialog or a
 * promotion is in the way, and keeps a reference to the dialog it makes. ExitGame sits on that
 * dialog: its answers log the tap first and then quit or destroy the dialog, which empties the
 * reference and lets Escape open a new one.
 */
#include "game/ui/dialogs/exit_game.h"

#include "engine/base/log.h"
#include "engine/input/keyboard.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/services/analytics_event.h"
#include "game/services/promot_more_games_list.h"
#include "game/services/promotion_client.h"
#include "game/services/service_widgets.h"

namespace game {
namespace {

engine::Registration<CheckExitGame> checkRegistration("CheckExitGame");
engine::Registration<ExitGame> exitRegistration("ExitGame");

// The back key belongs to the promotion client while it shows an interstitial or its more-games window, and to the
// more-games overlay while that shows its list.
bool PromotionShowing() {
  if (PromotionClient::InShowingPromotItems()) return true;
  PromotMoreGamesList* overlay = PromotMoreGamesList::Instance();
  return overlay && overlay->InShowingPromotMoregameList();
}

}  // namespace

void CheckExitGame::Describe(engine::Type<CheckExitGame>& type) {
  type.Base<engine::Component>()
      .Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
      .Field("exitGameTemplate", &CheckExitGame::exitGameTemplate)
      .Field("exitGameInstance", &CheckExitGame::exitGameInstance)
      .NotSaved();
}

void CheckExitGame::OnFrame() {
  if (exitGameTemplate.path.empty()) {
    engine::LogError("{} --> Null ExitGame Prefab", sceneObject().name());
    return;
  }
  engine::World& world = this->world();
  if (!engine::Keyboard::Of(world).GetKeyDown("Escape")) return;
  // Matches part of the name, and letter case counts: a scene called "LoadingCity" blocks the
  // dialog, one called "loading" does not.
  if (world.activeScene().name().find("Loading") != std::string::npos) return;
  if (exitGameInstance || PromotionShowing()) return;
  // The outcome of the request is not looked at, so the dialog opens whether or not an ad is
  // shown.
  if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::ExitDialog, false);
  engine::SceneObject* dialog = exitGameTemplate.Instantiate(world);
  // With no dialog made, the reference stays empty and the next press tries again.
  if (!dialog) return;
  dialog->SetName("ExitGame");
  exitGameInstance = dialog;
}

void ExitGame::Describe(engine::Type<ExitGame>& type) {
  type.Base<engine::Component>()
      .Field("menuAnalyticsName", &ExitGame::menuAnalyticsName)
      .Field("moreGamesPublisherPageFlag", &ExitGame::moreGamesPublisherPageFlag)
      .Field("dialogType", &ExitGame::dialogType)
      .Operation("Yes", &ExitGame::Yes)
      .Operation("No", &ExitGame::No)
      .Operation("ShowMoreGame", &ExitGame::ShowMoreGame)
      .Operation("LogButtonClickEvent", &ExitGame::LogButtonClickEvent)
      .Operation("QuitGame", &ExitGame::QuitGame);
}

void ExitGame::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
}

void ExitGame::LogButtonClickEvent(const std::string& buttonType) {
  // With the default menuAnalyticsName, Yes logs "exit page exit tap times {0}". Changing the page
  // name or a button type changes the event's name.
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
  LogButtonClickEvent("exit");
  QuitGame();
}

void ExitGame::No() {
  LogButtonClickEvent("close");
  world().Destroy(&sceneObject());
}

void ExitGame::ShowMoreGame() {
  LogButtonClickEvent("moregames");
  MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
  world().Destroy(&sceneObject());
}

void ExitGame::QuitGame() {
  // Being static, this has no component to take a world from and asks the current one.
  engine::World::Current().RequestQuit();
  engine::LogInfo("Application.Quit ();");
}

}  // namespace game
