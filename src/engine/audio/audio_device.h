#pragma once
// The sound output of a world: the system's device through OpenAL, or silence. Every call works the same either way;
// in silence nothing is heard but voices still wait out their delays, run for their length and end, at the pace of
// the world's real time, so that the game's view of what is playing does not depend on the machine.
//
// A voice is one playing of one clip. Sources (AudioSource) and the playlist controller own voices; the device
// decodes short clips whole, streams long ones, and applies the player's two volume settings to the voices of each
// output.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/sound_catalog.h"
#include "engine/base/math.h"

namespace engine {

class World;

/// The two groups whose loudness the player sets: sound effects and music.
enum class AudioOutput { Effects, Music };

struct AudioOptions {
  /// Opens the system's sound device; without, or when there is none, the device runs silently.
  bool sound = false;
};

/// How a voice plays; its owner sends them again when they change.
struct VoiceSettings {
  float volume = 1;  ///< 0 to 1; times the sound's own volume from the catalogue and its output's volume
  float pitch = 1;   ///< speed of playback: 2 is an octave up and twice as fast
  bool loop = false;
  bool mute = false;
  /// Spatial voices sound from `position` relative to the listener; others sound the same everywhere.
  bool spatial = false;
  float minDistance = 1;    ///< metres within which a spatial voice is at full volume
  float maxDistance = 500;  ///< metres beyond which it grows no quieter
  Vec3 position{0};
  AudioOutput output = AudioOutput::Effects;
};

/// Waiting: counting down its delay; Stopped also stands for a voice that ended or never was.
enum class VoiceState { Stopped, Waiting, Playing, Paused };

using VoiceId = uint32_t;

/// Sound made while it plays, such as a video's track: 16-bit interleaved samples that the device pulls a piece at a
/// time. It is read on the game's thread, from the device's update.
class SampleStream {
 public:
  virtual ~SampleStream() = default;
  virtual int channels() const = 0;  ///< 1 or 2
  virtual int rate() const = 0;      ///< samples a second
  /// Copies up to `bytes` of samples into `out` and gives how many it wrote: fewer, even 0, when no more are ready
  /// yet; -1 once the sound has ended for good.
  virtual long Read(char* out, int bytes) = 0;
};

class AudioDevice {
 public:
  /// Opens the world's device with `options`, once: a later call gives the device already open. The device lives
  /// until the world ends. Programs call this at start; without it the device opens silently on first use.
  static AudioDevice& Start(World& world, const AudioOptions& options);
  /// The world's device, opened silently when nothing opened it before.
  static AudioDevice& Of(World& world);
  /// The device of the current world; nullptr when there is no world.
  static AudioDevice* Current();

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// True when voices are heard: the system's device is open.
  bool hasOutput() const;
  /// The catalogue of the world's content folder, read on first use. When it is missing or malformed the error is
  /// logged once (naming the file) and the catalogue is empty.
  const SoundCatalog& catalog();
  /// The catalogue's sound of that name; nullptr for an empty name and for an unknown one, which is logged once.
  const SoundCatalog::Sound* FindSound(std::string_view name);

  /// Starts `clip` (a sound of the catalogue, or an .ogg file under the content folder) after `delaySeconds` of real
  /// time. 0 when it cannot play: an unknown name or an unreadable file is logged once, naming it.
  VoiceId Play(std::string_view clip, const VoiceSettings& settings, float delaySeconds = 0);
  /// Plays sound from `stream` until it ends or the voice is stopped; silence while it has nothing ready. Without
  /// output the samples are read and dropped at the pace of real time. 0 for a stream of an unusable format.
  VoiceId PlayStream(std::shared_ptr<SampleStream> stream, const VoiceSettings& settings);
  void Set(VoiceId voice, const VoiceSettings& settings);
  /// Holds a playing or waiting voice where it is.
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  /// Ends the voice; its id then reads as Stopped.
  void Stop(VoiceId voice);
  VoiceState State(VoiceId voice) const;
  /// Seconds into the clip; 0 while waiting or stopped.
  float Position(VoiceId voice) const;
  /// Voices that are waiting, playing or paused.
  int VoiceCount() const;

  /// Where spatial voices are heard from: the listener's world pose.
  void SetListener(Vec3 position, Quat rotation);

  /// The player's volume for an output: nothing when never set. Kept in the world's preferences (in memory when the
  /// world has none) under "audio.effects_volume" and "audio.music_volume"; nothing means full volume.
  std::optional<float> StoredVolume(AudioOutput output) const;
  /// Stores the volume (nothing removes it) and applies it to every voice of that output at once.
  void StoreVolume(AudioOutput output, std::optional<float> volume);

  /// Holds every voice while the game is in the background, and lets them go on after.
  void SetSuspended(bool suspended);

  /// Advances delays, streams and silent voices by `realSeconds`; the world runs it after each frame's late pass.
  void Update(float realSeconds);

  struct Impl;

 private:
  explicit AudioDevice(World& world, const AudioOptions& options);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
