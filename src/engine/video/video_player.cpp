/*
 * Plays one local video into a texture and carries its sound. Play opens the decoder, which works
 * ahead on its own thread; OnFrame then advances a clock, takes the latest picture due and copies
 * it into the texture. UpdateSound keeps one voice of the sound device in line with the settings,
 * and that voice pulls samples from the same decoder through VideoSound. The decoder, clock, voice
 * and flags are shared state: Close clears all of it, Stop rewinds but keeps the file open, and
 * the texture outlives both.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "engine/video/internal/video_decoder.h"

namespace engine {

using video_internal::DecodedFrame;
using video_internal::VideoDecoder;

namespace {

Registration<VideoPlayer> playerRegistration("VideoPlayer");
EnumRegistration<VideoAudioOutputMode> outputModes("VideoAudioOutputMode",
                                                   {{"None", VideoAudioOutputMode::None},
                                                    {"AudioSource", VideoAudioOutputMode::AudioSource},
                                                    {"Direct", VideoAudioOutputMode::Direct}});

// The sound of one open file, as the sound device pulls it; it keeps the decoder alive while a voice reads it.
class VideoSound : public SampleStream {
 public:
  // Shared ownership matters here: Close drops the player's pointer, yet the sound device may
  // still hold this stream, so the decoder goes only when its last holder does.
  explicit VideoSound(std::shared_ptr<VideoDecoder> decoder) : decoder_(std::move(decoder)) {}
  int channels() const override { return decoder_->audioChannels(); }
  int rate() const override { return decoder_->audioRate(); }
  long Read(char* out, int bytes) override { return decoder_->ReadAudio(out, bytes); }

 private:
  std::shared_ptr<VideoDecoder> decoder_;
};

// "file:///a/b.mp4", "file://a/b.mp4" and "/a/b.mp4" name the same file; a relative path lies under the content
// folder. Empty for an address of another kind: only local files play.
std::string LocalFile(const std::string& url, const std::filesystem::path& contentDir) {
  std::string path = url;
  if (path.starts_with("file://")) {
    path.erase(0, 7);
    if (!path.starts_with("/")) path.insert(0, "/");
  } else if (path.find("://") != std::string::npos) {
    return {};
  }
  while (path.starts_with("//")) path.erase(0, 1);
  if (path.empty()) return {};
  std::filesystem::path file(path);
  return file.is_absolute() ? file.string() : (contentDir / file).string();
}

}  // namespace

// Describes the settings, the event and the playback calls; the clock, the voice and the decoder
// are running state and are left out.
void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Base<Component>()
      .Field("url", &VideoPlayer::url)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
      .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
      .Field("targetAudioSources", &VideoPlayer::targetAudioSources)
      .Field("directVolume", &VideoPlayer::directVolume)
      .Field("directMute", &VideoPlayer::directMute)
      .Field("loopPointReached", &VideoPlayer::loopPointReached)
      .Operation("Play", &VideoPlayer::Play)
      .Operation("Pause", &VideoPlayer::Pause)
      .Operation("Stop", &VideoPlayer::Stop)
      .Operation("Prepare", &VideoPlayer::Prepare)
      .Operation("isPlaying", &VideoPlayer::isPlaying)
      .Operation("isPaused", &VideoPlayer::isPaused)
      .Operation("isPrepared", &VideoPlayer::isPrepared)
      .Operation("width", &VideoPlayer::width)
      .Operation("height", &VideoPlayer::height)
      .Operation("frame", &VideoPlayer::frame)
      .Operation("frameCount", &VideoPlayer::frameCount)
      .Operation("time", &VideoPlayer::time)
      .Operation("length", &VideoPlayer::length);
}

TextureId VideoPlayer::BlackTexture(World& world) { return Textures::Of(world).Load("textures/black.png"); }

int VideoPlayer::width() const { return decoder_ ? decoder_->width() : 0; }
int VideoPlayer::height() const { return decoder_ ? decoder_->height() : 0; }
int64_t VideoPlayer::frameCount() const { return decoder_ ? decoder_->frameCount() : 0; }
double VideoPlayer::length() const { return decoder_ ? decoder_->seconds() : 0; }
int VideoPlayer::audioTrackCount() const { return decoder_ && decoder_->hasAudio() ? 1 : 0; }

void VideoPlayer::SetControlledAudioTrackCount(int count) {
  // A negative count empties the list. Shrinking it forgets the sources beyond the new end.
  targetAudioSources.resize(static_cast<size_t>(std::max(count, 0)));
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
  if (track < 0 || track >= controlledAudioTrackCount()) return nullptr;
  return targetAudioSources[static_cast<size_t>(track)].Get();
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
  if (track < 0) return;
  // Grows the list so that the index below exists: track 2 on an empty list makes three entries,
  // of which the first two name no source.
  if (track >= controlledAudioTrackCount()) SetControlledAudioTrackCount(track + 1);
  targetAudioSources[static_cast<size_t>(track)] = Ref<AudioSource>(source);
}

// Makes `decoder_` match `url`. The same file already open is kept as it is, with its position; a
// changed url closes the old file first, so a failure leaves the player with no decoder at all.
bool VideoPlayer::Open() {
  if (decoder_ && openedUrl_ == url) return true;
  Close();
  std::string file = LocalFile(url, world().contentDir());
  std::string error;
  std::unique_ptr<VideoDecoder> opened;
  if (file.empty()) {
    error = url.empty() ? "no file is set" : "only local files can play";
  } else {
    opened = VideoDecoder::Open(file, &error);
  }
  if (!opened) {
    // A player that tries the same bad url again and again logs it once; another url, or a
    // successful open in between, lets the error be logged anew.
    if (failedUrl_ != url) LogError("cannot play the video {}: {}", url, error);
    failedUrl_ = url;
    return false;
  }
  failedUrl_.reset();
  decoder_ = std::move(opened);
  openedUrl_ = url;
  return true;
}

void VideoPlayer::Close() {
  // Must come before the decoder is dropped, since it also tells the decoder that its sound is no
  // longer wanted.
  StopSound();
  decoder_.reset();
  openedUrl_.clear();
  playing_ = paused_ = firstFrameShown_ = false;
  clock_ = lastFrameSeconds_ = 0;
  frame_ = -1;
}

// With a changed url this also ends what was playing, because Open closes the old file. A failure
// is logged there and shows as isPrepared() staying false.
void VideoPlayer::Prepare() { Open(); }

void VideoPlayer::Play() {
  // Going on from a pause needs the same file still open. If url was changed during the pause,
  // control falls through to Open, which starts the new file from its beginning.
  if (paused_ && decoder_ && openedUrl_ == url) {
    paused_ = false;
    if (voice_ != 0) AudioDevice::Of(world()).Resume(voice_);
    return;
  }
  if (!Open()) {
    playing_ = false;
    return;
  }
  // Play on a file already running changes nothing, neither its position nor its voice.
  if (playing_) return;
  playing_ = true;
  paused_ = false;
  UpdateSound();
}

// Only the flag holds the picture: OnFrame returns before it moves the clock. The voice is paused
// rather than stopped, so that Play can resume it.
void VideoPlayer::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (voice_ != 0) AudioDevice::Of(world()).Pause(voice_);
}

void VideoPlayer::Stop() {
  StopSound();
  playing_ = paused_ = firstFrameShown_ = false;
  clock_ = lastFrameSeconds_ = 0;
  frame_ = -1;
  // The decoder is kept, so isPrepared() stays true and the next Play starts without opening the
  // file again.
  if (decoder_) decoder_->Rewind();
}

void VideoPlayer::OnEnable() {
  if (playOnAwake && !url.empty()) Play();
}

// Stops rather than pauses: a player enabled again begins from the start, and by itself only with
// playOnAwake.
void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() {
  Close();
  if (texture_ != 0) Textures::Of(world()).Release(texture_);
  texture_ = 0;
}

// Can be called at any time, with or without a voice; 0 stands for none. The decoder is told to
// drop its sound, as nobody reads it from here on.
void VideoPlayer::StopSound() {
  if (voice_ != 0) AudioDevice::Of(world()).Stop(voice_);
  voice_ = 0;
  if (decoder_) decoder_->SetAudioWanted(false);
}

// Starts, keeps in step or ends the voice that carries the video's sound.
void VideoPlayer::UpdateSound() {
  // Track 0 is the only one that sounds, as a file has at most one sound track; further entries in
  // the list are ignored.
  AudioSource* source = GetTargetAudioSource(0);
  bool wanted = decoder_ && playing_ && decoder_->hasAudio() &&
                (audioOutputMode == VideoAudioOutputMode::Direct ||
                 (audioOutputMode == VideoAudioOutputMode::AudioSource && source != nullptr));
  // Runs each frame while playing, so setting the mode to None or losing the target source during
  // play ends the voice on the next frame.
  if (!wanted) {
    StopSound();
    return;
  }
  AudioDevice& device = AudioDevice::Of(world());
  VoiceSettings settings;
  if (audioOutputMode == VideoAudioOutputMode::AudioSource) {
    settings.volume = source->volume;
    // A disabled source only mutes the voice, whereas a missing one ends it above.
    settings.mute = source->mute || !source->isActiveAndEnabled();
    settings.output = source->output;
  } else {
    settings.volume = directVolume;
    settings.mute = directMute;
  }
  // The sound follows the speed but its pitch never falls below 0.01, while the clock in OnFrame
  // accepts a factor of 0.
  settings.pitch = std::max(playbackSpeed, 0.01f);
  // A voice that the device has ended is forgotten, so that the branch below starts a new one on
  // the same decoder in this very call.
  if (voice_ != 0 && device.State(voice_) == VoiceState::Stopped) voice_ = 0;
  if (voice_ == 0) {
    // Asked for before the stream starts, so that the decoder no longer drops the samples the
    // device is about to pull.
    decoder_->SetAudioWanted(true);
    voice_ = device.PlayStream(std::make_shared<VideoSound>(decoder_), settings);
    // OnFrame calls this during a pause too, so a voice started then has to be held at once.
    if (paused_ && voice_ != 0) device.Pause(voice_);
  } else {
    device.Set(voice_, settings);
  }
}

void VideoPlayer::OnFrame() {
  if (!decoder_ || !playing_) return;
  // Comes before the pause check, so that volume, mute and output changes reach the voice while
  // the video is held.
  UpdateSound();
  if (paused_) return;
  if (firstFrameShown_ || !waitForFirstFrame) {
    // Real time times speed: a frame of 0.02 s at speed 2 moves the clock by 0.04 s. A negative
    // speed counts as 0, so the clock never runs backwards.
    clock_ += static_cast<double>(world().time().unscaledDeltaTime()) * std::max(playbackSpeed, 0.0f);
  }
  DecodedFrame picture;
  // Before the first picture the clock may stand still, so that one is taken whenever it comes.
  double due = firstFrameShown_ || !waitForFirstFrame ? clock_ : 1e30;
  if (decoder_->TakeFrame(due, picture)) {
    Textures& textures = Textures::Of(world());
    Vec2 size = textures.Size(texture_);
    // The texture is made for the first picture and made anew when the size differs, which changes
    // its id; otherwise the pixels are replaced under the same id.
    if (texture_ == 0 || size.x != static_cast<float>(decoder_->width()) ||
        size.y != static_cast<float>(decoder_->height())) {
      if (texture_ != 0) textures.Release(texture_);
      texture_ = textures.Create(decoder_->width(), decoder_->height(), PixelFormat::Rgba8, picture.rgba.data());
    } else {
      textures.Update(texture_, 0, 0, decoder_->width(), decoder_->height(), picture.rgba.data());
    }
    frame_ = picture.index;
    lastFrameSeconds_ = picture.seconds;
    if (!firstFrameShown_) {
      firstFrameShown_ = true;
      // A first picture timed at 0.04 s moves the clock from 0 to 0.04. If the clock did not wait
      // and is already later, it stays where it is.
      clock_ = std::max(clock_, picture.seconds);
    }
  }
  // Asked after TakeFrame, because the decoder is finished only once its last picture has been
  // taken.
  if (!decoder_->Finished()) return;
  if (frame_ < 0 && !firstFrameShown_ && lastFrameSeconds_ == 0 && clock_ == 0) {
    // Not one picture came out of the whole file: a damaged video stays black rather than restart for ever.
    if (failedUrl_ != url) LogError("cannot play the video {}: no picture in it can be decoded", url);
    failedUrl_ = url;
    playing_ = false;
    StopSound();
    return;
  }
  // The end: the last picture has had its time when the clock passes the length (or the last picture's own time).
  double end = std::max(decoder_->seconds(), lastFrameSeconds_);
  // With a length of 10 s and a last picture at 9.96 s, that picture stays until 10. A file that
  // gives no length ends at 9.96.
  if (clock_ < end && frame_ >= 0) return;
  loopPointReached.Invoke();
  if (!decoder_) return;  // a listener closed it
  if (isLooping) {
    decoder_->Rewind();
    clock_ = 0;
    // Makes the clock wait for the first picture again when waitForFirstFrame is set. The voice is
    // left running and `frame_` keeps the last number until that picture comes.
    firstFrameShown_ = false;
  } else {
    playing_ = false;
    StopSound();
  }
}

}  // namespace engine
