// The modal message and confirm dialog. Any component can ask the player something with AddInfo: the dialog is made
// from the template "Dialog" under the dialog anchor, and answers by calling a method by name on the caller's object.
// At most one is open: a new one replaces it without an answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class RewardWatchAdButton;
class UnLockItemData;

/// Decorations of the dialog shown for messages that hold all of its keywords.
struct SpecialTypePanel {
  static void Describe(engine::Type<SpecialTypePanel>& type);

  /// Every keyword occurs in `message`, in any letter case; false without keywords.
  bool CheckMatchKeyWords(std::string_view message) const;

  bool hideComanageMessageText = false;  ///< A match hides the message text.
  std::vector<std::string> keyWords;
  std::vector<engine::Ref<engine::SceneObject>> items;  ///< Shown on a match, hidden otherwise.
};

class InfoWindowsCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<InfoWindowsCtrl>& type);

  static constexpr const char* notenoughMoney = "Not enough cash!\nDo you want to buy some?";
  static constexpr const char* checkinternet = "Please check your internet connection";
  static constexpr const char* notAdCheckinternet = "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.";
  static constexpr const char* vehicleUnlockTip = "Unlock this vehicle?";
  static constexpr const char* paintCustomExit = "Give up customizing your vehicle?";
  static constexpr const char* wheelCustomExit = "Give up customizing your vehicle?";

  /// Opens a dialog with `info`, replacing any open one. Yes sends `yesFunction` to `target`, No sends `nofunction`
  /// (when not empty), a finished video `yesFunction2`. Buttons: Buy and watch-video with `canWatchADs`, else OK alone
  /// with `isTip`, else yes and no. `price` shows on the price label.
  static InfoWindowsCtrl* AddInfo(engine::SceneObject* target, std::string_view info, std::string_view yesFunction = "",
                                  bool isTip = false, std::string_view nofunction = "", bool canWatchADs = false,
                                  float price = 0, std::string_view yesFunction2 = "");
  /// The no-or-watch-video dialog: a finished video sends `successFunction`. `unLockItem` names the item concerned.
  static InfoWindowsCtrl* AddUnlockInfo(engine::SceneObject* target, std::string_view info,
                                        std::string_view yesFunction, std::string_view nofunction,
                                        std::string_view successFunction, const UnLockItemData* unLockItem = nullptr);
  /// Destroys the open dialog, if any, without an answer.
  static void ClearInfo();
  /// The open dialog, or none.
  static InfoWindowsCtrl* Current();

  void OnStart() override;

  /// The answers, bound to the template's buttons; each closes the dialog.
  void OnYes();
  void OnNo();
  void DestroyInfo();
  /// Shows the decorations whose keywords `message` holds and hides the others.
  void CheckSpecialInfoType(std::string_view message);

  static engine::Ref<InfoWindowsCtrl> sington;

  std::vector<SpecialTypePanel> specialInfoTypes;
  engine::Ref<engine::Text> info;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::SceneObject> messTarget;
  std::string messFunction;
  std::string messFunction2;
  std::string noFunction;
  // Shown at scale 1 and hidden at scale 0, never deactivated.
  engine::Ref<engine::SceneObject> ok, yes, no, Buy, watchADs, close;
  engine::Ref<RewardWatchAdButton> watchADsToUnlock;

 private:
  static InfoWindowsCtrl* Open(engine::SceneObject* target, std::string_view info);
  void Send(const std::string& function);
  void OnWatchSucceeded();
};

}  // namespace game
