// The mode screen (ModesSelectPanel, opened by the garage's Play): one button per mode; the chosen one shows its lock
// state, the unlock widget of a locked mode and a description; playing a mode stores it and opens the map screen.
// Two helpers switch scene objects by the current mode and by each mode's lock state.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/event_list.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/notifications.h"
#include "game/core/data/records.h"
#include "game/garage/mode_info.h"

namespace engine {
class Text;
}

namespace game {

class UnlockTypePanel;

class ModeSelectBaseButton : public engine::Component {
 public:
  static void Describe(engine::Type<ModeSelectBaseButton>& type);

  /// Every card shows its lock state and prices from the start, not only once it has been chosen.
  void OnStart() override {
    FreshModeNameText();
    FreshLockState();
  }

  virtual bool isUnlock() const { return false; }
  virtual void SetIsUnlock(bool) {}
  virtual bool IsCurrentMode() const { return false; }
  /// The base only logs the "Enter" event.
  virtual void PlayMode();
  /// Posts "SetModeUI" with this button as sender.
  virtual void SaveChangeMode();

  void FreshModeInfo();
  /// The lock-state objects, the unlock widget's binding and the description, without the click event.
  void FreshLockState();
  void FreshSelectState(bool flag);
  void FreshModeNameText();
  void UnlockSuccess();
  static void LoadGameScene(const std::string& sceneName);

  std::string modeName;
  std::vector<engine::Ref<engine::Text>> modeNameTexts;
  bool autoEnterModeAfterUnlock = false;
  engine::Ref<engine::Text> unlockStateDescribleText;
  std::string lockDescribleFormat = "Unlock {0} Now?";
  std::string hasUnLockDescribleFormat = "{0} Unlocked";
  engine::Ref<UnlockTypePanel> unLockType;
  RecordRef<UnLockItemData> unLockItemPrice;
  std::string unLockItemKey;  ///< The key of `unLockItemPrice` in the data, as a scene names it.
  std::vector<engine::Ref<engine::SceneObject>> lockStateItems, hasUnLockStateItems;
  std::vector<engine::Ref<engine::SceneObject>> selectFlags, unSelectFlags;

 protected:
  /// Stores the mode, closes the mode screen and opens the map screen.
  void EnterMode(ModeInfo::ModeTypes mode);
};

class ModeSelect_Level : public ModeSelectBaseButton {
 public:
  static void Describe(engine::Type<ModeSelect_Level>& type);
  bool isUnlock() const override { return true; }
  bool IsCurrentMode() const override;
  void PlayMode() override { EnterMode(modeType); }
  void SaveChangeMode() override;
  ModeInfo::ModeTypes modeType = ModeInfo::ModeTypes::Mission;
};

class ModeSelect_Career : public ModeSelectBaseButton {
 public:
  static void Describe(engine::Type<ModeSelect_Career>& type);
  bool isUnlock() const override;
  void SetIsUnlock(bool flag) override;
  bool IsCurrentMode() const override;
  void PlayMode() override { EnterMode(modeType); }
  void SaveChangeMode() override;
  ModeInfo::ModeTypes modeType = ModeInfo::ModeTypes::Career;
};

class ModeSelect_FreeRide : public ModeSelectBaseButton {
 public:
  static void Describe(engine::Type<ModeSelect_FreeRide>& type);
};

class ModeSelect : public engine::Component {
 public:
  static void Describe(engine::Type<ModeSelect>& type);

  void OnStart() override;

  int LastChooseModeIndex() const;
  void SetLastChooseModeIndex(int index);
  void GetModeList();
  void TogglePanel(bool flag, bool init);
  void TogglePanelButton(bool flag) { TogglePanel(flag, false); }
  void InitSelect();
  void OnModeSelect(ModeSelectBaseButton* evt, bool forceFresh);
  void OnModeSelectButton(ModeSelectBaseButton* evt) { OnModeSelect(evt, false); }
  void OnPlayCurrentSeelctMode();

  static constexpr std::string_view LastChooseModeIndexPrefKey = "LastChooseModeIndex";
  static bool isFirstShowUp;

  bool autoHideInStart = true;
  bool initWithLockMode = false;
  bool onlyFirstShowInitWithLockMode = false;
  bool initWithLastMode = false;
  engine::Ref<ModeSelectBaseButton> currentModeButton;
  std::vector<engine::Ref<ModeSelectBaseButton>> modeList;
};

struct ModeItems {
  static void Describe(engine::Type<ModeItems>& type);
  bool IsCurrentMode() const { return modeType.Get() && modeType->IsCurrentMode(); }
  void InvokeInit() const { initAction.Invoke(); }

  engine::Ref<ModeSelectBaseButton> modeType;
  engine::EventList initAction;
  std::vector<engine::Ref<engine::SceneObject>> items;
};

class ModeSelectUISetter : public engine::Component {
 public:
  static void Describe(engine::Type<ModeSelectUISetter>& type);

  void OnCreate() override;
  void OnStart() override;
  void SetModeUI();
  void SetModeUI(const std::vector<bool>& flags, bool all);

  bool setInAwake = false;
  std::vector<bool> flags;
  std::vector<ModeItems> modeItems;
};

}  // namespace game
