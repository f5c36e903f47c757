#pragma once
// One Ogg Vorbis file open for reading: its format, its length, and its samples as 16-bit little-endian PCM.

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio_internal {

class OggFile {
 public:
  /// Opens `file` and reads its header; nullptr with `error` ("cannot open sound FILE: reason") on failure.
  static std::unique_ptr<OggFile> Open(const std::filesystem::path& file, std::string* error);
  ~OggFile();
  OggFile(const OggFile&) = delete;
  OggFile& operator=(const OggFile&) = delete;

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  double seconds() const { return seconds_; }

  /// Decodes up to `bytes` of interleaved samples into `out`; gives the bytes written, 0 at the end of the file,
  /// -1 on a damaged stream.
  long Read(char* out, int bytes);
  /// Decodes the whole file; false on a damaged stream.
  bool ReadAll(std::vector<char>& out);
  /// Back to the first sample.
  bool Rewind();

 private:
  OggFile() = default;
  OggVorbis_File file_{};
  bool open_ = false;
  int channels_ = 0;
  int rate_ = 0;
  double seconds_ = 0;
};

}  // namespace engine::audio_internal
