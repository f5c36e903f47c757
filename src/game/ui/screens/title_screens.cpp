/*
 * Handles the buttons of the title and help scenes and the start of a scene's music. Cover sets
 * its switches from the stored volumes, and later changes go straight to the audio manager; its
 * settings panel is a tween plus a flag that remembers whether it is open. Moves to another scene
 * go through ChangeScene, and BGMStayCtrl hands its playlist name to SoundSetting.
 */
#include "game/ui/screens/title_screens.h"

#include <optional>

#include "engine/audio/audio_manager.h"
#include "engine/reflect/type.h"
#include "engine/ui/controls/button.h"
#include "game/core/flow/change_scene.h"
#include "game/core/main.h"
#include "game/gameplay/ctrl_choose.h"
#include "game/ui/screens/sound_setting.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<Cover> coverRegistration("Cover");
engine::Registration<HelpCtrl> helpRegistration("HelpCtrl");
engine::Registration<BGMStayCtrl> musicRegistration("BGMStayCtrl");

// An unset volume does not count as off: no value gives false, 0 gives true and 1 gives false.
bool StoredOff(std::optional<float> volume) { return volume && *volume == 0; }

}  // namespace

void Cover::Describe(engine::Type<Cover>& type) {
  type.Base<engine::Component>()
      .Field("music", &Cover::music)
      .Field("sound", &Cover::sound)
      .Operation("OnSound", &Cover::OnSound)
      .Operation("OnMusic", &Cover::OnMusic)
      .Operation("OnSetting", &Cover::OnSetting)
      .Operation("OnCloseSetting", &Cover::OnCloseSetting)
      .Operation("OnHelp", &Cover::OnHelp)
      .Operation("OnPlayer", &Cover::OnPlayer)
      .Operation("isSettingOpen", &Cover::isSettingOpen);
}

void Cover::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  Main::Sington();
  UITween::ShowTween("Cover");
  if (engine::Toggle* toggle = sound.Get(); toggle && StoredOff(engine::AudioManager::EffectsVolume())) {
    toggle->SetIsOn(false);
  }
  if (engine::Toggle* toggle = music.Get(); toggle && StoredOff(engine::AudioManager::MusicVolume())) {
    toggle->SetIsOn(false);
  }
}

// Writes the stored volume alone; unlike SoundSetting::SetMixerMuted, it does not touch the
// registered sources.
void Cover::OnSound(bool ison) { engine::AudioManager::SetEffectsVolume(ison ? 1.0f : 0.0f); }

void Cover::OnMusic(bool ison) { engine::AudioManager::SetMusicVolume(ison ? 1.0f : 0.0f); }

void Cover::OnSetting() {
  if (isSettingOpen_) {
    OnCloseSetting();
    return;
  }
  isSettingOpen_ = true;
  UITween::ShowTween("Setting");
}

void Cover::OnCloseSetting() {
  isSettingOpen_ = false;
  UITween::HideTween("Setting");
}

void Cover::OnHelp() { ChangeScene::StartChange("Help", 2); }

void Cover::OnPlayer() {
  if (CtrlChoose::GetButtonType(-1) == -1) {
    OnHelp();
    return;
  }
  ChangeScene::StartChange("SceneSelect", 2);
}

void HelpCtrl::Describe(engine::Type<HelpCtrl>& type) {
  type.Base<engine::Component>().Operation("OnBack", &HelpCtrl::OnBack);
}

void HelpCtrl::OnEnable() { UITween::ShowTween("Help"); }

void HelpCtrl::OnBack() { ChangeScene::StartChange("Garage", 2); }

void BGMStayCtrl::Describe(engine::Type<BGMStayCtrl>& type) {
  type.Base<engine::Component>()
      .Field("MusicName", &BGMStayCtrl::MusicName)
      .Operation("CheckMusic", &BGMStayCtrl::CheckMusic);
}

void BGMStayCtrl::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  // The call goes by name, so the string has to match the operation registered in Describe.
  Invoke("CheckMusic", 0.1f);
}

// A playlist that is already playing goes on without a restart, so scenes that share a name keep
// their music running across the change.
void BGMStayCtrl::CheckMusic() { SoundSetting::StartPlaylist(MusicName); }

}  // namespace game
