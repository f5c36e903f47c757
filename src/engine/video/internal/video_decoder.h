#pragma once
// One video file being decoded ahead of the picture on a thread of its own: pictures as RGBA frames with their
// times, and the first sound track as 16-bit interleaved samples. The player on the game's thread takes what it needs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::video_internal {

struct DecodedFrame {
  double seconds = 0;  ///< when it is shown, from the start of the file
  int64_t index = 0;   ///< 0 for the file's first picture
  std::vector<uint8_t> rgba;
};

class VideoDecoder {
 public:
  /// Opens `file` and starts decoding it; nullptr with `error` when it is no video that can be read.
  static std::unique_ptr<VideoDecoder> Open(const std::string& file, std::string* error);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  int width() const;  ///< of the frames handed out, in pixels
  int height() const;
  double seconds() const;      ///< length; 0 when the file does not say
  int64_t frameCount() const;  ///< pictures in the file, as it says or as its length and rate give
  bool hasAudio() const;
  int audioChannels() const;  ///< 1 or 2
  int audioRate() const;

  /// The latest decoded frame shown at or before `seconds`, dropping those it passes; false when none is due yet.
  bool TakeFrame(double seconds, DecodedFrame& out);
  /// The whole file has been decoded and every frame taken.
  bool Finished() const;
  /// Starts again from the beginning, forgetting what was decoded ahead.
  void Rewind();
  /// Whether the sound is wanted; without, it is decoded and dropped.
  void SetAudioWanted(bool wanted);
  /// Takes up to `bytes` of decoded sound; gives the bytes copied.
  long ReadAudio(char* out, int bytes);

  struct Impl;

 private:
  explicit VideoDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::video_internal
