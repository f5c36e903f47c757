#pragma once
// Sound sources and the listener that hears the spatial ones (the camera carries it).

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_catalog.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip: a sound of the catalogue or an .ogg file. Its fields may change while it plays and are heard
/// from the next frame. It stops when its object is deactivated or destroyed.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// Plays the clip from its start, after `delaySeconds` of real time; a playing one starts again.
  void Play();
  void PlayDelayed(float delaySeconds);
  void Stop();
  /// Holds it where it is; Resume goes on from there.
  void Pause();
  void Resume();
  /// True from Play until it ends or is stopped, the delay included; false while paused.
  bool IsPlaying() const;
  bool IsPaused() const;
  /// Seconds into the clip.
  float time() const;

  SoundClip clip;
  float volume = 1;  ///< 0 to 1, times the sound's own volume
  float pitch = 1;   ///< speed: 2 is an octave up
  bool loop = false;
  bool mute = false;  ///< silences it without stopping it
  bool playOnStart = false;
  bool spatial = false;                       ///< heard from where it stands, relative to the listener
  float minDistance = 1;                      ///< metres within which a spatial source is at full volume
  float maxDistance = 500;                    ///< metres beyond which it grows no quieter
  AudioOutput output = AudioOutput::Effects;  ///< whose volume setting it follows

  void OnStart() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  VoiceSettings Settings() const;
  VoiceId voice_ = 0;
};

/// Where spatial sources are heard from; one in a scene, on the camera. With several, the last in hierarchy order
/// wins; with none, the listener stands at the origin facing +z.
class AudioListener : public Component {
 public:
  static void Describe(Type<AudioListener>& type);
  void OnLateFrame() override;
};

}  // namespace engine
