// The rate-me prompt: after every few newly completed levels it asks the player whether they enjoy the game and, in
// its two-stage form, shows the star panel of the message box. The continuation that the result screen hands over
// runs once the player has answered, or at once when no question is due. Going to the store page and "never" end the
// prompt for good.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace game {

class RatemeLevelHandler : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static void Describe(engine::Type<RatemeLevelHandler>& type);

  /// The live handler, else one made from the template "RatemeLevelHandler"; nullptr without the template.
  static RatemeLevelHandler* Instance() { return GetInstance(); }
  static RatemeLevelHandler* GetInstance();
  /// The live handler or nullptr; makes none.
  static RatemeLevelHandler* UnSafeInstance();

  void OnCreate() override;
  void OnDestroy() override;

  /// Records a completed level and runs `callBack` once the question, when one is due, has been answered.
  void CompleteLevel(std::string_view levelId, Callback callBack);
  /// The same with a continuation that only logs, for tools and scripts that call it by name.
  void CompleteLevel(std::string_view levelId);
  void CompleteLevelWithoutDialog(std::string_view levelId);
  /// Asks now when allowed, else runs the stored continuation; the argument is not used.
  void ShowRatemeDialogWithCheck(Callback callBack);
  void ShowRatemeDialog();
  /// Runs the stored continuation once.
  void OnRatemeDialogClose();
  void CheckLevelTrigger();
  void UpdatePreLevel();
  void AddShowRateMe();
  void OnShowRateMe();
  /// Forgets the three stored lists and counts.
  void DeleteRatemePrefs();

  /// The number of level ids stored under "Rateme_nowLevel".
  static int PlayedLevelCount();
  static std::string List2String(const std::vector<std::string>& list);
  static void String2List(std::vector<std::string>& list, std::string_view text);
  static std::vector<std::string> String2Array(std::string_view text);

  int showRatemeLevelInterval = 3;                   ///< Newly completed levels between two prompts.
  bool countLevelOnlyCurrentPlay = false;            ///< Levels of earlier launches do not count.
  int showRatemeCountLimit = 2;                      ///< Most prompts per count period.
  bool countLimitOnlyCurrentPlay = true;             ///< The prompt count starts from 0 at every launch.
  std::vector<std::string> preLevelIds;              ///< The level ids known when the prompt was last shown.
  std::vector<std::string> nowLevelIds;              ///< Every level id completed so far.
  bool hasTwoLevel = true;                           ///< Question, then star panel.
  bool onlyShowDiaglogAfterGameCompleteMenu = true;  ///< Ask at the completion itself, not after the next scene load.
  bool canShowDialgoNow = false;
  bool sceneChangeFlagWhileDelay = false;
  Callback onCloseCallBack;

  static constexpr std::string_view nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
  static constexpr std::string_view preLevelPrefsKey = "Rateme_preLevel";
  static constexpr std::string_view nowLevelPrefsKey = "Rateme_nowLevel";

 private:
  void OnSceneLoaded();

  static inline engine::Ref<RatemeLevelHandler> instance;
  int sceneListener_ = 0;
};

/// The star panel inside the message box.
class StarHandler : public engine::Component {
 public:
  static void Describe(engine::Type<StarHandler>& type);

  void OnEnable() override;
  void OnStart() override;

  void HoverStar(int id);
  void HoverExitStar(int id);
  void StarClicked();
  void NeverClicked();
  void MaybeClicked();
  void LogButtonClickEvent(std::string_view buttonType);

  std::string menuAnalyticsName = "rating";
  engine::Ref<engine::SceneObject> StarRoot;  ///< Its children are the stars.
  engine::SpritePath SelectedSprite;
  engine::SpritePath UnselectedSprite;

 private:
  void SetStars(int id, const engine::SpritePath& sprite);
  static void CloseBox();
};

/// One star of the panel: hovering lights it and those before it, a tap rates.
class StarButton : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::PointerClickHandler {
 public:
  static void Describe(engine::Type<StarButton>& type);

  void OnPointerEnter(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;
  void OnPointerClick(engine::PointerEventData& event) override;

  int ID = 0;
  engine::Ref<StarHandler> Handler;
};

}  // namespace game
