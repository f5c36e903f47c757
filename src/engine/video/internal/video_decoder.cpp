/*
 * Decodes a local video file on a worker thread into RGBA pictures and 16-bit sound, which the
 * caller collects without waiting for decoding. Opening sets up the FFmpeg objects and starts the
 * worker last; from then on the worker alone uses them, and both sides meet only in the queues and
 * flags under one mutex. The picture queue sets the pace: the worker sleeps when it is full or the
 * file has ended, and taking a picture or rewinding wakes it. Sound is decoded along the way and
 * kept only while it is wanted.
 */
#include "engine/video/internal/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace engine::video_internal {
namespace {

// Frames decoded ahead of the picture: enough to ride out a slow frame, little enough to stay small.
constexpr size_t kFramesAhead = 4;
// Sound kept ahead of the speaker, in seconds; older samples are dropped when nobody reads them.
constexpr double kAudioAheadSeconds = 2;
// Pictures larger than this are refused: a promotion clip is small, and a huge one would only cost memory.
constexpr int kMaxSourceSide = 4096;
// Frames are handed out at most this wide; larger videos are scaled down on decoding.
constexpr int kMaxOutputWidth = 1280;

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace

// Holds everything the worker touches. The sizes, length, channels and rate are set before the
// thread starts and do not change afterwards, which is why the accessors read them without the
// lock.
struct VideoDecoder::Impl {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  SwsContext* scaler = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int videoStream = -1;
  int audioStream = -1;
  double videoTimeBase = 0;
  double frameSeconds = 1.0 / 30;
  int outWidth = 0;
  int outHeight = 0;
  double length = 0;
  int64_t frames = 0;
  int channels = 0;
  int rate = 0;

  // Shared with the worker.
  mutable std::mutex mutex;
  // Signalled when pictures are taken, on a rewind and on shutdown: the events that can give a
  // sleeping worker something to do.
  std::condition_variable wake;
  std::deque<DecodedFrame> ready;
  // Interleaved 16-bit samples as raw bytes, so one moment of stereo takes 4 bytes.
  std::deque<char> sound;
  bool audioWanted = false;
  bool endOfFile = false;
  // A request to the worker, which clears it when it starts seeking. Only the worker may seek,
  // because it may be in the middle of reading a packet.
  bool rewind = false;
  bool quit = false;
  int64_t nextIndex = 0;
  std::thread worker;

  // The worker must be joined before anything is freed, since it may still be decoding. This also
  // runs after an Open that failed halfway: no thread is joinable then, and the FFmpeg free
  // functions accept what was never allocated.
  ~Impl() {
    {
      std::lock_guard lock(mutex);
      quit = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    if (format) avformat_close_input(&format);
  }

  // The caller owns the returned context. On failure it gives null, with the reason in `error` and
  // nothing left allocated.
  static AVCodecContext* OpenCodec(AVStream* stream, std::string* error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) {
      *error = "no decoder for its format";
      return nullptr;
    }
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (context == nullptr || avcodec_parameters_to_context(context, stream->codecpar) < 0) {
      avcodec_free_context(&context);
      *error = "its stream cannot be read";
      return nullptr;
    }
    // Must be set before the codec is opened, which is when FFmpeg sets up its threads.
    context->thread_count = 1;  // the decoder already runs beside the game
    if (int code = avcodec_open2(context, codec, nullptr); code < 0) {
      avcodec_free_context(&context);
      *error = ErrorText(code);
      return nullptr;
    }
    return context;
  }

  // Each failure returns with whatever was opened so far still in the fields, and the destructor
  // releases it.
  bool Open(const std::string& file, std::string* error) {
    // The library's own chatter stays quiet: what matters is logged here, once, naming the file.
    static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
    (void)quiet;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);  // local files, never a network address
    int code = avformat_open_input(&format, file.c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, which stays ours to free
    // whether it succeeded or not.
    av_dict_free(&options);
    if (code < 0) {
      format = nullptr;
      *error = ErrorText(code);
      return false;
    }
    if ((code = avformat_find_stream_info(format, nullptr)) < 0) {
      *error = ErrorText(code);
      return false;
    }
    videoStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoStream < 0) {
      *error = "it has no pictures";
      return false;
    }
    AVStream* stream = format->streams[videoStream];
    if (!(video = OpenCodec(stream, error))) return false;
    if (video->width <= 0 || video->height <= 0 || video->width > kMaxSourceSide || video->height > kMaxSourceSide) {
      *error = "its pictures are of a size it cannot show";
      return false;
    }
    // Small videos keep their size. One of 1920 by 1080 becomes 1280 wide and 1080 * 1280 / 1920 =
    // 720 high; the height is kept at 1 or more for very flat pictures.
    outWidth = std::min(video->width, kMaxOutputWidth);
    outHeight =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(video->height) * outWidth / video->width)));
    scaler = sws_getContext(video->width, video->height, video->pix_fmt, outWidth, outHeight, AV_PIX_FMT_RGBA,
                            SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler == nullptr) {
      *error = "its pictures cannot be converted";
      return false;
    }
    videoTimeBase = av_q2d(stream->time_base);
    // The average rate can be unknown, and then the stream's base rate stands in. The rate is
    // turned over to give the time of one frame: 25/1 becomes 0.04 s. With neither rate known, the
    // default of 1/30 s remains.
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) frameSeconds = av_q2d(av_inv_q(rate));
    // The two durations use different units: the stream's counts in its own time base, the
    // container's in AV_TIME_BASE. With neither known, the length stays 0.
    if (stream->duration > 0) {
      length = static_cast<double>(stream->duration) * videoTimeBase;
    } else if (format->duration > 0) {
      length = static_cast<double>(format->duration) / AV_TIME_BASE;
    }
    // Containers may leave the frame count at 0. It is then estimated from the length: 10 s at
    // 0.04 s a frame gives 250.
    frames = stream->nb_frames > 0 ? stream->nb_frames : static_cast<int64_t>(std::lround(length / frameSeconds));
    OpenAudio();
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    // Started last, because the worker uses the codecs, packet and frame without the lock as soon
    // as it runs.
    worker = std::thread([this] { Run(); });
    return true;
  }

  // A sound track that cannot be read leaves the video silent rather than unplayable.
  void OpenAudio() {
    audioStream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoStream, nullptr, 0);
    if (audioStream < 0) return;
    std::string ignored;
    audio = OpenCodec(format->streams[audioStream], &ignored);
    if (audio == nullptr || audio->sample_rate <= 0 || audio->ch_layout.nb_channels <= 0) {
      avcodec_free_context(&audio);
      audioStream = -1;
      return;
    }
    // Tracks with more than two channels are mixed down to stereo by the resampler. The sample
    // rate is kept, so only the layout and the sample format change.
    channels = std::min(audio->ch_layout.nb_channels, 2);
    rate = audio->sample_rate;
    AVChannelLayout out{};
    av_channel_layout_default(&out, channels);
    if (swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, rate, &audio->ch_layout, audio->sample_fmt, rate, 0,
                            nullptr) < 0 ||
        swr_init(resampler) < 0) {
      swr_free(&resampler);
      avcodec_free_context(&audio);
      audioStream = -1;
      // Back to zero together with the stream index, so that `hasAudio`, `audioChannels` and
      // `audioRate` agree that there is no sound.
      channels = rate = 0;
    }
    av_channel_layout_uninit(&out);
  }

  // The lock is held at the top of each round and given up for seeking and decoding. It has to be:
  // ReceiveVideo and Keep take the same mutex, which cannot be locked twice by one thread.
  void Run() {
    std::unique_lock lock(mutex);
    while (!quit) {
      if (rewind) {
        rewind = false;
        endOfFile = false;
        // Rewind has emptied the queues already, but a packet being decoded at that moment may
        // have added to them since.
        ready.clear();
        sound.clear();
        nextIndex = 0;
        lock.unlock();
        av_seek_frame(format, -1, 0, AVSEEK_FLAG_BACKWARD);
        // After a seek the codecs still hold data from the old position. Flushing drops it and
        // also ends the draining state entered at the end of the file, without which no more
        // packets would be accepted.
        avcodec_flush_buffers(video);
        if (audio) avcodec_flush_buffers(audio);
        lock.lock();
        continue;
      }
      if (endOfFile || ready.size() >= kFramesAhead) {
        // A wake-up without cause does no harm, as the loop checks all its conditions again.
        wake.wait(lock);
        continue;
      }
      lock.unlock();
      bool more = DecodeSome();
      lock.lock();
      // A rewind asked for during the last decode is not lost: the next round sees its flag first
      // and clears this one.
      if (!more) endOfFile = true;
    }
  }

  // Reads one packet and decodes what it gives; false at the end of the file or on a damaged stream.
  bool DecodeSome() {
    int code = av_read_frame(format, packet);
    if (code < 0) {
      // The end: whatever the decoder still holds comes out.
      avcodec_send_packet(video, nullptr);
      ReceiveVideo();
      return false;
    }
    if (packet->stream_index == videoStream) {
      // A packet the decoder refuses is passed over and reading goes on, so one bad packet does
      // not end the video.
      if (avcodec_send_packet(video, packet) >= 0) ReceiveVideo();
    } else if (packet->stream_index == audioStream && audio) {
      if (avcodec_send_packet(audio, packet) >= 0) ReceiveAudio();
    }
    av_packet_unref(packet);
    return true;
  }

  // One packet may give no picture or several, so the queue can grow somewhat beyond kFramesAhead,
  // above all when the decoder is drained at the end.
  void ReceiveVideo() {
    while (avcodec_receive_frame(video, frame) >= 0) {
      DecodedFrame out;
      out.rgba.resize(static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight) * 4);
      uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
      int strides[4] = {outWidth * 4, 0, 0, 0};
      bool converted = frame->width == video->width && frame->height == video->height &&
                       sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides) > 0;
      // Read before the unref, which resets the frame's fields.
      int64_t stamp = frame->best_effort_timestamp;
      av_frame_unref(frame);
      if (!converted) continue;  // a picture that changed size mid-stream is skipped
      // Taken only after the conversion, so a caller fetching a picture does not wait while one is
      // being scaled.
      std::lock_guard lock(mutex);
      out.index = nextIndex++;
      // Without a time stamp the picture's place in the sequence gives its time: index 50 at 0.04
      // s a frame is shown at 2 s.
      out.seconds = stamp != AV_NOPTS_VALUE ? static_cast<double>(stamp) * videoTimeBase
                                            : static_cast<double>(out.index) * frameSeconds;
      ready.push_back(std::move(out));
    }
  }

  void ReceiveAudio() {
    std::vector<uint8_t> samples;
    while (avcodec_receive_frame(audio, frame) >= 0) {
      // An upper bound for the output. The buffer is sized for it, and only the part really
      // converted is kept.
      int capacity = swr_get_out_samples(resampler, frame->nb_samples);
      if (capacity > 0) {
        samples.resize(static_cast<size_t>(capacity) * static_cast<size_t>(channels) * 2);
        uint8_t* out = samples.data();
        int got = swr_convert(resampler, &out, capacity, const_cast<const uint8_t**>(frame->extended_data),
                              frame->nb_samples);
        if (got > 0) Keep(samples.data(), static_cast<size_t>(got) * static_cast<size_t>(channels) * 2);
      }
      av_frame_unref(frame);
    }
  }

  void Keep(const uint8_t* data, size_t bytes) {
    std::lock_guard lock(mutex);
    if (!audioWanted) return;
    sound.insert(sound.end(), data, data + bytes);
    // Two seconds of stereo at 48000 Hz come to 2 * 48000 * 2 * 2 = 384000 bytes.
    auto limit = static_cast<size_t>(kAudioAheadSeconds * rate * channels * 2);
    if (sound.size() > limit) {
      // Rounded down to whole sample groups. Dropping part of one would shift the bytes and swap
      // or garble the channels from then on.
      size_t drop = (sound.size() - limit) / (static_cast<size_t>(channels) * 2) * (static_cast<size_t>(channels) * 2);
      sound.erase(sound.begin(), sound.begin() + static_cast<ptrdiff_t>(drop));
    }
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because a unique_ptr cannot delete a type that is only
// declared.
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& file, std::string* error) {
  auto impl = std::make_unique<Impl>();
  if (!impl->Open(file, error)) return nullptr;
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

int VideoDecoder::width() const { return impl_->outWidth; }
int VideoDecoder::height() const { return impl_->outHeight; }
double VideoDecoder::seconds() const { return impl_->length; }
int64_t VideoDecoder::frameCount() const { return impl_->frames; }
bool VideoDecoder::hasAudio() const { return impl_->audioStream >= 0; }
int VideoDecoder::audioChannels() const { return impl_->channels; }
int VideoDecoder::audioRate() const { return impl_->rate; }

// Gives the newest picture that is due and discards older ones, so a slow caller skips pictures
// instead of falling behind. With pictures at 0, 0.04 and 0.08, asking for 0.05 gives the one at
// 0.04 and leaves the last queued. When none is due, `out` is left as it was.
bool VideoDecoder::TakeFrame(double seconds, DecodedFrame& out) {
  bool taken = false;
  {
    std::lock_guard lock(impl_->mutex);
    while (!impl_->ready.empty() && impl_->ready.front().seconds <= seconds) {
      out = std::move(impl_->ready.front());
      impl_->ready.pop_front();
      taken = true;
    }
  }
  if (taken) impl_->wake.notify_all();
  return taken;
}

// A pending rewind counts as not finished: the queue is already empty then, while `endOfFile`
// stays set until the worker gets to the request.
bool VideoDecoder::Finished() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->endOfFile && impl_->ready.empty() && !impl_->rewind;
}

// Returns at once and leaves the seek to the worker. The queues are emptied here so that old
// pictures and sound are not handed out in the meantime.
void VideoDecoder::Rewind() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->rewind = true;
    impl_->ready.clear();
    impl_->sound.clear();
  }
  impl_->wake.notify_all();
}

// Switching off drops what is queued, so switching on again later does not begin with stale sound.
void VideoDecoder::SetAudioWanted(bool wanted) {
  std::lock_guard lock(impl_->mutex);
  impl_->audioWanted = wanted;
  if (!wanted) impl_->sound.clear();
}

// Gives what is there, which may be fewer bytes than asked for or none; a negative size counts as
// 0. The worker is not woken, since it never waits for room in the sound queue.
long VideoDecoder::ReadAudio(char* out, int bytes) {
  std::lock_guard lock(impl_->mutex);
  size_t count = std::min(impl_->sound.size(), static_cast<size_t>(std::max(bytes, 0)));
  std::copy_n(impl_->sound.begin(), count, out);
  impl_->sound.erase(impl_->sound.begin(), impl_->sound.begin() + static_cast<ptrdiff_t>(count));
  return static_cast<long>(count);
}

}  // namespace engine::video_internal
