#pragma once
// Video into a texture, with its sound. A player plays one local file (a path, or a "file://" address; a relative
// path lies under the content folder), on real time so that it goes on while the game's time stands still. A file
// that cannot be played is one logged error and leaves the picture black.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/reflect/event_list.h"
#include "engine/render/ui_batch.h"
#include "engine/scene/component.h"

namespace engine {

namespace video_internal {
class VideoDecoder;
}

/// Where a video's sound goes: nowhere, through an audio source (whose volume and mute apply), or straight out.
enum class VideoAudioOutputMode { None, AudioSource, Direct };

class VideoPlayer : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);

  /// Opens the file and starts it, or goes on from a pause.
  void Play();
  /// Holds the picture and the sound where they are.
  void Pause();
  /// Back to the start, not playing; the last picture stays in the texture.
  void Stop();
  /// Opens the file without playing, so that its size and length are known.
  void Prepare();

  /// From Play until it ends (never, when looping), is paused or stopped; false for a file that cannot play.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  /// The file is open.
  bool isPrepared() const { return decoder_ != nullptr; }
  /// The texture the pictures go into; 0 until the first picture has come.
  TextureId texture() const { return texture_; }
  /// The pictures' size in pixels; 0 until the file is open.
  int width() const;
  int height() const;
  /// The picture shown, from 0; -1 before the first.
  int64_t frame() const { return frame_; }
  /// The file's pictures.
  int64_t frameCount() const;
  /// Seconds into the video, and its length.
  double time() const { return clock_; }
  double length() const;
  /// Sound tracks of the open file (0 or 1).
  int audioTrackCount() const;
  /// Tracks whose sound goes to an audio source, and that source.
  int controlledAudioTrackCount() const { return static_cast<int>(targetAudioSources.size()); }
  void SetControlledAudioTrackCount(int count);
  AudioSource* GetTargetAudioSource(int track) const;
  void SetTargetAudioSource(int track, AudioSource* source);

  /// The black texture shown where no picture is.
  static TextureId BlackTexture(World& world);

  std::string url;
  bool playOnAwake = true;
  /// The clock waits for the first picture, so that a slow start skips nothing.
  bool waitForFirstFrame = true;
  bool isLooping = false;
  float playbackSpeed = 1;  ///< 2 plays twice as fast; the sound follows
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
  std::vector<Ref<AudioSource>> targetAudioSources;
  float directVolume = 1;  ///< with Direct output
  bool directMute = false;
  /// Raised each time the end is reached, looping or not.
  EventList loopPointReached;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  bool Open();
  void Close();
  void UpdateSound();
  void StopSound();

  std::shared_ptr<video_internal::VideoDecoder> decoder_;
  std::string openedUrl_;
  std::optional<std::string> failedUrl_;  // reported once
  TextureId texture_ = 0;
  double clock_ = 0;
  double lastFrameSeconds_ = 0;
  int64_t frame_ = -1;
  bool playing_ = false;
  bool paused_ = false;
  bool firstFrameShown_ = false;
  uint32_t voice_ = 0;
};

}  // namespace engine
