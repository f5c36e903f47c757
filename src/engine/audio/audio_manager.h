#pragma once
// The audio manager: the game's one door to sound. It plays the catalogue's sounds by name, runs the music through
// one playlist controller, keeps the player's two volume settings and sounds the showing and hiding of screens.
// One lives in each scene that makes sound; by default it outlives its scene, so that music goes on from one menu
// to the next, and a later scene's own manager then gives way to it.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_catalog.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;

/// Plays the tracks of a playlist one after another and round again (a playlist of one track loops it seamlessly)
/// on the music output.
class PlaylistController {
 public:
  PlaylistController() = default;
  PlaylistController(const PlaylistController&) = delete;
  PlaylistController& operator=(const PlaylistController&) = delete;

  /// "PlaylistController".
  const std::string& name() const;
  /// True while a playlist plays; false when paused or stopped.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  /// The playlist started last, kept after it stops; empty before the first.
  const std::string& currentPlaylistName() const { return current_; }
  /// The playlist its manager starts with; may be empty.
  const std::string& startPlaylistName() const { return start_; }
  /// Seconds into the track that plays or is paused.
  float trackTime() const;

  /// Starts `playlist` from its first track in place of what plays. An unknown name is logged once and changes
  /// nothing; then false.
  bool Start(std::string_view playlist);
  /// Holds the music where it is; nothing when it is not playing.
  void Pause();
  /// Goes on from where Pause held it; nothing when it was not paused.
  void Resume();
  void Stop();
  /// Moves on to the next track when one ends; the manager runs it each frame.
  void Update();

 private:
  friend class AudioManager;
  enum class State { Stopped, Playing, Paused };
  void PlayTrack();

  State state_ = State::Stopped;
  std::string current_;
  std::string start_;
  std::vector<std::string> tracks_;  // under the content folder
  size_t track_ = 0;
  VoiceId voice_ = 0;
  std::unordered_set<std::string> reported_;
};

class AudioManager : public Component {
 public:
  static void Describe(Type<AudioManager>& type);

  /// The manager in charge: the live one made first, found among active objects when it is gone; nullptr when no
  /// scene has one.
  static AudioManager* Current();

  /// Plays the named sound of the catalogue (or an .ogg file under the content folder) after `delaySeconds` of real
  /// time, at `volume` (times the sound's own) and `pitch`, looping when the catalogue says so. Gives the source that
  /// plays it, on a new child object that is removed once the sound ends or is stopped; nullptr for an empty or
  /// unknown name (logged once).
  AudioSource* PlaySound(std::string_view name, float delaySeconds = 0, float volume = 1, float pitch = 1);
  /// Stops every playing of the named sound that this manager started.
  void StopSound(std::string_view name);

  PlaylistController& playlistController() { return playlist_; }
  /// The playlist controller by name: "PlaylistController", or "~only~" for the only one; nullptr for others.
  PlaylistController* FindPlaylistController(std::string_view name);
  /// Starts a playlist on the controller.
  bool StartPlaylist(std::string_view playlist) { return playlist_.Start(playlist); }
  /// Pause, resume and stop of all playlists.
  void PauseAllPlaylists() { playlist_.Pause(); }
  void ResumeAllPlaylists() { playlist_.Resume(); }
  void StopAllPlaylists() { playlist_.Stop(); }
  bool IsPlaylistPlaying() const { return playlist_.isPlaying(); }
  std::string CurrentPlaylistName() const { return playlist_.currentPlaylistName(); }

  /// The player's persistent volumes (the sound effects are also called the mixer): nothing when never set, which
  /// plays at full volume. They belong to the player, not to a manager, so they work with no manager in the scene.
  static std::optional<float> EffectsVolume();
  static void SetEffectsVolume(std::optional<float> volume);
  static std::optional<float> MusicVolume();
  static void SetMusicVolume(std::optional<float> volume);

  /// The messages a screen's tween sends as it starts to show or hide: they play `showSound` and `hideSound`.
  void QELOUIShow();
  void QELOUIHide();
  /// The same through the current manager, for code that holds none; nothing when there is none.
  static void PlayShowSound();
  static void PlayHideSound();

  bool persistAcrossScenes = true;
  PlaylistName startPlaylist;  ///< started when the manager starts; empty for none
  SoundClip showSound{"Open"};
  SoundClip hideSound{"Close"};

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Playing {
    std::string name;
    Ref<AudioSource> source;
  };
  bool standsIn_ = false;  // another manager was already in charge: this one gives way
  PlaylistController playlist_;
  std::vector<Playing> playing_;
};

/// Sounds a screen: on the tween messages "QELOUIShow" and "QELOUIHide" to its object it plays `showSound` or
/// `hideSound` through the current audio manager.
class UISound : public Component {
 public:
  static void Describe(Type<UISound>& type);
  void QELOUIShow();
  void QELOUIHide();

  SoundClip showSound{"Open"};
  SoundClip hideSound{"Close"};
};

}  // namespace engine
