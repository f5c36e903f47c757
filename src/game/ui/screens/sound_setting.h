// The sound and music switches, and the sound sources that follow them. The switches' state is the audio manager's
// pair of persistent volumes (0 off, 1 on, unset on), so it survives restarts and reaches every scene. Sources
// registered here follow the switches too; those registered for it are also muted while the game's time is frozen,
// which a persistent checker watches each frame.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class AudioManager;
class AudioSource;
class Toggle;
}  // namespace engine

namespace game {

class SoundSetting : public engine::Component {
 public:
  static void Describe(engine::Type<SoundSetting>& type);

  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// Once per component: makes the persistent checker and sets the switches from the stored volumes.
  void Init();
  /// The switches' handlers.
  void OnSound(bool ison);
  void OnMusic(bool ison);
  /// The settings panel, shown and hidden by the tween "Setting".
  void OnSetting();
  void OnCloseSetting();

  /// Makes the persistent object "SoundsTimeFreezeChecker" when there is none.
  static void CheckTimeFreezeCheckerManager();

  /// The persistent sound volume is set and 0. Writing it stores 0 or 1 and mutes or unmutes the sound lists.
  static bool MixerMuted();
  static void SetMixerMuted(bool muted);
  /// The persistent music volume is set and 0. Writing it stores 0 or 1, mutes the music list and pauses or resumes
  /// the playlists.
  static bool MusicMuted();
  static void SetMusicMuted(bool muted);
  /// The game's time scale is 0.01 or less.
  static bool TimeFreeze();

  /// Registers sources with the sound list, or with the list also muted in a time freeze. A single source already
  /// registered is left alone; the list form sets the sound switch's state on every source given.
  static void AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze);
  static void AdditionSoundAudio(const std::vector<engine::Ref<engine::AudioSource>>& audios, bool muteInTimeFreeze);
  /// The same with the music list and the music switch.
  static void AdditionMusicAudio(engine::AudioSource* audio);
  static void AdditionMusicAudio(const std::vector<engine::Ref<engine::AudioSource>>& audios);
  /// Whether a source is in any of the lists.
  static bool IsRegistered(const engine::AudioSource* audio);

  // Playback through the current audio manager; nothing when there is none.
  /// Plays the named sound at volume 1; nothing for an empty name.
  static void PlaySound(std::string_view sType);
  /// The same at `pitch`, giving the source that plays it, or none.
  static engine::AudioSource* PlaySoundWithReturn(std::string_view sType, float pitch = 1);
  /// Stops every playing of the named sound; nothing for an empty name.
  static void StopSound(std::string_view sType);
  /// Starts the playlist after `delayTime` seconds (real ones when `ignoreTimeScale`), at once for 0 or less; it
  /// starts again only when another playlist, or none, is playing. Nothing for an empty name.
  static void PlayMusic(std::string_view playlistName, float delayTime = 0.5f, bool ignoreTimeScale = true);
  /// Starts `playlistName` unless it is the one playing.
  static void StartPlaylist(std::string_view playlistName);
  static void PauseMusic();
  static void ResumeMusic();
  static void StopMusic();

  engine::Ref<engine::Toggle> music;
  engine::Ref<engine::Toggle> sound;

  // Shared by every SoundSetting, for the life of the process (cleared with the world).
  static std::vector<engine::Ref<engine::AudioSource>> additionSoundList;
  static std::vector<engine::Ref<engine::AudioSource>> additionSoundMuteInTimeFreezeList;
  static std::vector<engine::Ref<engine::AudioSource>> additionMusicList;
  /// The frozen state last applied to the time-freeze list.
  static bool preNotMuteTimeFreeze;
  static engine::Ref<SoundSetting> TimeFreezeChecker;

 private:
  void CheckAudioManager();

  bool hasInit = false;
  bool isSettingOpen = false;
  engine::Ref<engine::AudioManager> audioManager;  // the manager the settings were last applied to
  int sceneLoadedListener = 0;
};

/// Registers the sound sources of its object with the lists of SoundSetting when first enabled.
class SoundSetting_AudioSource : public engine::Component {
 public:
  static void Describe(engine::Type<SoundSetting_AudioSource>& type);

  void OnEnable() override;
  void OnFrame() override;
  /// Registers the source of each direct child that has one not yet registered.
  void DetectSelfChildAudioSource();
  /// For authoring: fills `items` with every source on the object and below it, inactive ones included.
  void Reset();

  bool isMusicList = false;      ///< The music list, instead of a sound list.
  bool muteInTimeFreeze = true;  ///< The sound list muted in a time freeze, instead of the plain one.
  std::vector<engine::Ref<engine::AudioSource>> items;
  bool autoDetectSelfChild = false;  ///< Also register the sources of children found later.

 private:
  void Register(engine::AudioSource* audio);
  bool registered_ = false;
};

}  // namespace game
