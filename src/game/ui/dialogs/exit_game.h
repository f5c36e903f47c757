// The question before quitting: the back key (Escape) opens the exit dialog, whose buttons quit, close it or open
// the maker's other games, each counted.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"
#include "game/services/sdk_manager.h"

namespace game {

/// In every scene that answers the back key.
class CheckExitGame : public engine::Component {
 public:
  static void Describe(engine::Type<CheckExitGame>& type);

  void OnFrame() override;

  bool showAdaBeforeDialog = true;  ///< Ask for an interstitial before the dialog opens.
  engine::TemplatePath exitGameTemplate;
  engine::Ref<engine::SceneObject> exitGameInstance;  ///< The open dialog; none when it is closed.
};

/// On the exit dialog's template.
class ExitGame : public engine::Component {
 public:
  static void Describe(engine::Type<ExitGame>& type);

  /// The first time: counts a display.
  void OnStart() override;

  void Yes();
  void No();
  void ShowMoreGame();
  /// Counts a tap on the button `buttonType`.
  void LogButtonClickEvent(const std::string& buttonType);
  /// Asks the program to end after this frame.
  static void QuitGame();

  std::string menuAnalyticsName = "exit page";
  bool moreGamesPublisherPageFlag = false;
  MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

 private:
};

}  // namespace game
