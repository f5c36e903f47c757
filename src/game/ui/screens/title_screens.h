// The title scene "Cover", the help scene "Help" and the keeper of each menu scene's music.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Toggle;
}

namespace game {

/// The title screen: play, help, and a settings panel (tween "Setting") with the sound and music switches.
class Cover : public engine::Component {
 public:
  static void Describe(engine::Type<Cover>& type);

  /// The first time: makes sure the game's data is loaded, shows the tween "Cover" and turns off the switches whose
  /// stored volume is 0 (an unset volume leaves the switch as the scene has it).
  void OnStart() override;

  /// The switches' handlers: the stored sound or music volume becomes 1 or 0.
  void OnSound(bool ison);
  void OnMusic(bool ison);
  /// Opens or closes the settings panel.
  void OnSetting();
  void OnCloseSetting();
  void OnHelp();
  /// Play: a player who never chose a control scheme sees the help scene first, others the map selection.
  void OnPlayer();

  bool isSettingOpen() const { return isSettingOpen_; }

  engine::Ref<engine::Toggle> music;
  engine::Ref<engine::Toggle> sound;

 private:
  bool isSettingOpen_ = false;
};

/// The help scene: shows its tween "Help" each time it is enabled; back goes to the garage.
class HelpCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<HelpCtrl>& type);

  void OnEnable() override;
  void OnBack();
};

/// Makes sure the scene's playlist plays: 0.1 s of game time after it is first enabled it starts `MusicName` unless
/// that playlist is already the one playing.
class BGMStayCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<BGMStayCtrl>& type);

  void OnStart() override;
  void CheckMusic();

  std::string MusicName = "Cover";

 private:
};

}  // namespace game
