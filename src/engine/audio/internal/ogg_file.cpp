/*
 * Wraps a vorbisfile decoder that can only be had through Open, which hands out an object only
 * once the file has proved to be mono or stereo Vorbis. Read then fills a caller's buffer from the
 * current position, ReadAll repeats it up to the end, and Rewind goes back to the start.
 */
#include "engine/audio/internal/ogg_file.h"

#include <system_error>

namespace engine::audio_internal {

namespace {
const char* Reason(int code) {
  switch (code) {
    case OV_EREAD:
      return "it cannot be read";
    case OV_ENOTVORBIS:
      return "it is not Ogg Vorbis";
    case OV_EVERSION:
      return "its Vorbis version is not supported";
    case OV_EBADHEADER:
      return "its header is damaged";
    default:
      return "it is damaged";
  }
}
}  // namespace

std::unique_ptr<OggFile> OggFile::Open(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& reason) -> std::unique_ptr<OggFile> {
    if (error) *error = "cannot open sound " + file.string() + ": " + reason;
    return nullptr;
  };
  std::error_code code;
  if (!std::filesystem::is_regular_file(file, code)) return fail("no such file");
  std::unique_ptr<OggFile> ogg(new OggFile());
  if (int result = ov_fopen(file.c_str(), &ogg->file_); result != 0) return fail(Reason(result));
  // Set only after ov_fopen succeeds, so the destructor clears just a decoder that was opened. The
  // failures below rely on it too: returning destroys ogg, which closes the file.
  ogg->open_ = true;
  const vorbis_info* info = ov_info(&ogg->file_, -1);
  if (info == nullptr) return fail("it has no stream");
  ogg->channels_ = info->channels;
  ogg->rate_ = static_cast<int>(info->rate);
  if (ogg->channels_ != 1 && ogg->channels_ != 2) {
    return fail("it has " + std::to_string(ogg->channels_) + " channels (only mono and stereo play)");
  }
  double seconds = ov_time_total(&ogg->file_, -1);
  // ov_time_total gives a negative code when the length cannot be told; it is kept as 0.
  ogg->seconds_ = seconds > 0 ? seconds : 0;
  return ogg;
}

OggFile::~OggFile() {
  if (open_) ov_clear(&file_);
}

// ov_read often gives less than was asked, so the loop goes on until the buffer is full or the
// file ends. An error after some bytes returns those bytes first; -1 comes only from a call that
// decoded nothing.
long OggFile::Read(char* out, int bytes) {
  int done = 0;
  while (done < bytes) {
    int section = 0;
    long got = ov_read(&file_, out + done, bytes - done, 0, 2, 1, &section);
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder goes on after it
    if (got < 0) return done > 0 ? done : -1;
    if (got == 0) break;
    done += static_cast<int>(got);
  }
  return done;
}

bool OggFile::ReadAll(std::vector<char>& out) {
  out.clear();
  constexpr int kChunk = 64 * 1024;
  while (true) {
    size_t at = out.size();
    out.resize(at + kChunk);
    long got = Read(out.data() + at, kChunk);
    if (got < 0) return false;
    out.resize(at + static_cast<size_t>(got));
    // A short read ends the loop: 150000 bytes arrive as 65536, 65536 and 18928. When the length
    // is an exact multiple of the chunk, one more read gives 0 and ends it.
    if (got < kChunk) return true;
  }
}

bool OggFile::Rewind() { return ov_pcm_seek(&file_, 0) == 0; }

}  // namespace engine::audio_internal
