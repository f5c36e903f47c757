/*
 * Plays sounds for a world through OpenAL, or keeps time for them in silence when no output is
 * open. Play and PlayStream create a voice, Begin gives it a source when one can be had, and
 * Update, run after the late frame, counts down delays, refills streams and drops voices that have
 * ended. A voice without a source takes the same path, but Advance moves a clock instead of asking
 * OpenAL. Clips are cached and shared between voices, while sources and stream buffers belong to
 * one voice and must go through Release. Devices sit in a static list keyed by world.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/internal/ogg_file.h"
#include "engine/audio/sound_catalog.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace fs = std::filesystem;
using audio_internal::OggFile;

namespace {

// Clips longer than this are streamed from their file; shorter ones are decoded whole when first played.
constexpr double kStreamLongerThan = 10;
// A stream keeps this many buffers of a quarter of a second queued: two seconds, enough to ride out a long frame
// such as a scene load.
constexpr int kStreamBuffers = 8;
constexpr double kStreamBufferSeconds = 0.25;

// Indexed by OutputIndex, like memoryVolumes and outputGain, so the order here must match it.
constexpr const char* kVolumeKeys[] = {"audio.effects_volume", "audio.music_volume"};

int OutputIndex(AudioOutput output) { return output == AudioOutput::Music ? 1 : 0; }

// An unset volume means full loudness, and so does NaN or infinity, since clamp would let NaN
// through into the gain. Otherwise 1.5 gives 1 and -0.2 gives 0.
float GainOf(std::optional<float> volume) {
  if (!volume || !std::isfinite(*volume)) return 1;
  return std::clamp(*volume, 0.0f, 1.0f);
}

// Shared by the voices that play the same file. The whole-clip buffer belongs to the cache, so the
// end of a voice must not delete it; Close does that.
struct Clip {
  fs::path file;
  int channels = 0;
  int rate = 0;
  double seconds = 0;
  bool streamed = false;
  ALuint buffer = 0;  // the whole clip, when it is not streamed and the device has output

  ALenum format() const { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }
  // Two bytes a sample: stereo at 44100 Hz is 2 * 2 * 44100 = 176400 bytes a second.
  double bytesPerSecond() const { return static_cast<double>(channels) * 2 * rate; }
};

// Has no destructor that frees OpenAL names, so Release must run before a Voice is destroyed.
// Voices are held by pointer, which keeps a Voice& valid while the list grows.
struct Voice {
  VoiceId id = 0;
  std::shared_ptr<Clip> clip;
  VoiceSettings settings;
  float clipVolume = 1;
  VoiceState state = VoiceState::Waiting;
  bool begun = false;  // its delay has passed
  float delay = 0;
  double position = 0;  // unheard voices: seconds into the clip
  ALuint source = 0;    // 0: the voice is unheard and its time is counted here
  // Streams
  std::unique_ptr<OggFile> stream;
  std::vector<ALuint> buffers;
  std::deque<double> queued;  // seconds in each queued buffer, oldest first
  double played = 0;          // seconds of the buffers already played through
  bool streamEnded = false;
  // Sound made as it plays: read instead of `stream`; buffers it could not fill wait here for more.
  std::shared_ptr<SampleStream> live;
  // The names here are also in `buffers`, which is the list Release deletes from; this one only
  // marks which of them are idle.
  std::vector<ALuint> spare;
};

struct DeviceEntry {
  World* world;
  std::unique_ptr<AudioDevice> device;
};

// An entry has to go when its world ends, or a later world at the same address would be given the
// old device. Growth of the vector moves the entries but not the devices, so references handed out
// stay valid.
std::vector<DeviceEntry>& Devices() {
  static std::vector<DeviceEntry> devices;
  return devices;
}

AudioDevice* Find(World& world) {
  for (DeviceEntry& entry : Devices()) {
    if (entry.world == &world) return entry.device.get();
  }
  return nullptr;
}

}  // namespace

struct AudioDevice::Impl {
  explicit Impl(World& world) : world(world) {}

  World& world;
  Preferences* preferences = nullptr;  // none: volumes are kept here for this run only
  std::optional<float> memoryVolumes[2];
  float outputGain[2] = {1, 1};
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool catalogRead = false;
  SoundCatalog catalog;
  std::unordered_map<std::string, std::shared_ptr<Clip>> clips;  // nullptr for a file that failed
  std::unordered_set<std::string> reported;                      // names already logged as unknown
  std::vector<std::unique_ptr<Voice>> voices;
  // Starts at 1 because 0 is the answer for a sound that cannot play, and FindVoice takes it as no
  // voice.
  VoiceId nextId = 1;
  bool suspended = false;
  bool sourcesRunOut = false;
  // Kept apart from hasOutput so that Start can tell a device opened silently from one whose
  // opening was tried and failed.
  bool soundAsked = false;  // the program asked for sound
  std::vector<char> scratch;

  bool hasOutput() const { return context != nullptr; }

  void Open() {
    device = alcOpenDevice(nullptr);
    if (device == nullptr) {
      LogWarning("no sound device could be opened: the game runs without sound");
      return;
    }
    // hasOutput rests on `context` alone, so a context that was created but cannot be made current
    // must be cleared by Close for the device to count as silent.
    context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
      LogWarning("the sound device would not start: the game runs without sound");
      Close();
      return;
    }
    // With this model a spatial voice's gain is reference / (reference + rolloff * (distance -
    // reference)), with the distance held between the reference and the maximum. With minDistance
    // 1 and rolloff 1, a voice 4 metres away plays at 1 / (1 + 3) = 0.25.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    LogInfo("sound output: {}", name ? name : "default device");
  }

  // The order matters: sources go first, because OpenAL refuses to delete a buffer still attached
  // to one, then the clip buffers while the context is still current, then the context, then the
  // device. With nothing opened there are no names to delete, so it also serves a silent device
  // and a failed Open.
  void Close() {
    for (auto& voice : voices) Release(*voice);
    voices.clear();
    for (auto& [file, clip] : clips) {
      if (clip && clip->buffer != 0) alDeleteBuffers(1, &clip->buffer);
    }
    clips.clear();
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
      context = nullptr;
    }
    if (device) alcCloseDevice(device);
    device = nullptr;
  }

  const SoundCatalog& Catalog() {
    if (!catalogRead) {
      // Set before loading, so that a missing or malformed catalogue is tried and logged once and
      // stays empty afterwards.
      catalogRead = true;
      std::string error;
      if (std::optional<SoundCatalog> loaded = SoundCatalog::Load(world.contentDir(), &error)) {
        catalog = std::move(*loaded);
      } else {
        LogError("{}", error);
      }
    }
    return catalog;
  }

  std::shared_ptr<Clip> LoadClip(const fs::path& file) {
    // Normalising lets "sounds/../sounds/a.ogg" and "sounds/a.ogg" share one entry and one buffer.
    std::string key = file.lexically_normal().string();
    if (auto found = clips.find(key); found != clips.end()) return found->second;
    // Enters a null clip at once. The failure returns below leave it there, so the next request
    // finds the null and fails without opening the file or logging again.
    std::shared_ptr<Clip>& clip = clips[key];
    std::string error;
    std::unique_ptr<OggFile> ogg = OggFile::Open(file, &error);
    if (!ogg) {
      LogError("{}", error);
      return nullptr;
    }
    auto made = std::make_shared<Clip>();
    made->file = file;
    made->channels = ogg->channels();
    made->rate = ogg->rate();
    made->seconds = ogg->seconds();
    made->streamed = made->seconds > kStreamLongerThan;
    // Without output only channels, rate and length are kept, which is all that silent timing
    // needs. A clip of exactly 10 seconds is still decoded whole.
    if (hasOutput() && !made->streamed) {
      std::vector<char> samples;
      if (!ogg->ReadAll(samples)) {
        LogError("cannot decode sound {}: it is damaged", file.string());
        return nullptr;
      }
      // OpenAL holds an error until it is read; clearing an old one makes the check below speak
      // only for these two calls.
      alGetError();
      alGenBuffers(1, &made->buffer);
      alBufferData(made->buffer, made->format(), samples.data(), static_cast<ALsizei>(samples.size()), made->rate);
      if (alGetError() != AL_NO_ERROR) {
        LogError("cannot load sound {} into the sound device", file.string());
        if (made->buffer != 0) alDeleteBuffers(1, &made->buffer);
        return nullptr;
      }
    }
    clip = made;
    return clip;
  }

  Voice* FindVoice(VoiceId id) const {
    if (id == 0) return nullptr;
    for (const auto& voice : voices) {
      if (voice->id == id) return voice.get();
    }
    return nullptr;
  }

  // Sends the settings to the source; a voice without one needs nothing, as Advance reads its
  // settings directly. The gain is a product: volume 0.5, catalogue volume 0.8 and output gain 0.5
  // give 0.2.
  void Apply(Voice& voice) {
    if (voice.source == 0) return;
    const VoiceSettings& s = voice.settings;
    float gain = s.mute ? 0 : std::clamp(s.volume, 0.0f, 1.0f) * voice.clipVolume * outputGain[OutputIndex(s.output)];
    alSourcef(voice.source, AL_GAIN, gain);
    // OpenAL wants a pitch above zero, so zero and negative values become 0.01.
    alSourcef(voice.source, AL_PITCH, std::max(s.pitch, 0.01f));
    // A stream must not set AL_LOOPING: the source would repeat its queued buffers and not report
    // them as processed. Fill loops a stream by rewinding the file.
    if (!voice.clip->streamed) alSourcei(voice.source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // OpenAL places only mono buffers in space; a stereo clip is not positioned or attenuated even
    // with these values set.
    if (s.spatial) {
      // Our world is left-handed with z forward, OpenAL's right-handed with z backward.
      alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_FALSE);
      alSource3f(voice.source, AL_POSITION, s.position.x, s.position.y, -s.position.z);
      alSourcef(voice.source, AL_REFERENCE_DISTANCE, std::max(s.minDistance, 0.0f));
      // Keeps the maximum from falling below the minimum, so that the distance clamp has a proper
      // range.
      alSourcef(voice.source, AL_MAX_DISTANCE, std::max(s.maxDistance, s.minDistance));
      alSourcef(voice.source, AL_ROLLOFF_FACTOR, 1);
    } else {
      // Pinned to the listener with no rolloff, so moving the listener changes nothing. All three
      // values are set again because Set can turn a spatial voice into a plain one.
      alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(voice.source, AL_POSITION, 0, 0, 0);
      alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0);
    }
  }

  // Queues the next piece of a stream into `buffer`; false when the stream has nothing more.
  bool Fill(Voice& voice, ALuint buffer) {
    if (voice.streamEnded) return false;
    int frameBytes = voice.clip->channels * 2;
    // Rounded down to whole frames, as OpenAL rejects a buffer that ends inside one. Mono at 22050
    // Hz is 44100 bytes a second; a quarter is 11025, which becomes 11024.
    int bytes = static_cast<int>(voice.clip->bytesPerSecond() * kStreamBufferSeconds) / frameBytes * frameBytes;
    scratch.resize(static_cast<size_t>(bytes));
    if (voice.live) return FillLive(voice, buffer, bytes, frameBytes);
    long got = voice.stream->Read(scratch.data(), bytes);
    // At the end of the file a looping voice rewinds and reads on into the same buffer. The flag
    // is looked at when data is queued, so a change is heard only after what is already queued. If
    // the second read gives nothing too, the stream ends rather than trying forever.
    if (got == 0 && voice.settings.loop && voice.clip->seconds > 0 && voice.stream->Rewind()) {
      got = voice.stream->Read(scratch.data(), bytes);
    }
    if (got < 0) LogError("cannot decode sound {}: it is damaged", voice.clip->file.string());
    // Damage ends the stream just as its natural end does. Buffers already queued still play out,
    // since Advance ends the voice only when the queue is empty.
    if (got <= 0) {
      voice.streamEnded = true;
      return false;
    }
    alBufferData(buffer, voice.clip->format(), scratch.data(), static_cast<ALsizei>(got), voice.clip->rate);
    alSourceQueueBuffers(voice.source, 1, &buffer);
    voice.queued.push_back(static_cast<double>(got) / voice.clip->bytesPerSecond());
    return true;
  }

  // Three outcomes: data is queued; nothing ready puts the buffer in `spare` for a later Advance;
  // a negative count marks the stream as ended for good.
  bool FillLive(Voice& voice, ALuint buffer, int bytes, int frameBytes) {
    long got = voice.live->Read(scratch.data(), bytes);
    if (got < 0) {
      voice.streamEnded = true;
      return false;
    }
    got = got / frameBytes * frameBytes;
    if (got == 0) {
      voice.spare.push_back(buffer);
      return false;
    }
    alBufferData(buffer, voice.clip->format(), scratch.data(), static_cast<ALsizei>(got), voice.clip->rate);
    alSourceQueueBuffers(voice.source, 1, &buffer);
    voice.queued.push_back(static_cast<double>(got) / voice.clip->bytesPerSecond());
    return true;
  }

  // Without output a live stream is drained at the pace it would be heard; false once it has ended.
  bool DrainLive(Voice& voice, float seconds) {
    // For a voice without a source `played` counts bytes, not seconds. Mono at 8000 Hz is 16000
    // bytes a second: after 0.1 s 1600 bytes are owed and read; at 0.2 s the total is 3200, less
    // the 1600 taken, so 1600 again.
    voice.position += static_cast<double>(seconds) * std::max(voice.settings.pitch, 0.0f);
    int frameBytes = voice.clip->channels * 2;
    double owed = voice.position * voice.clip->bytesPerSecond() - voice.played;
    long bytes = static_cast<long>(owed) / frameBytes * frameBytes;
    if (bytes <= 0) return true;
    scratch.resize(static_cast<size_t>(bytes));
    long got = voice.live->Read(scratch.data(), static_cast<int>(bytes));
    if (got < 0) return false;
    // What was not ready is not owed later: the stream is heard as it comes.
    voice.played += static_cast<double>(bytes);
    return true;
  }

  // The delay has passed: the voice starts, heard when the device has a source to spare.
  void Begin(Voice& voice) {
    // Set before any output is tried, so a voice that gets no source still counts as playing and
    // Advance times it from zero.
    voice.begun = true;
    voice.state = VoiceState::Playing;
    voice.position = 0;
    if (!hasOutput()) return;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // Running out of sources is not a failure: the voice runs unheard for its length. It stays
    // unheard even if a source comes free, because sources are made only here. The warning is
    // given once for the device.
    if (alGetError() != AL_NO_ERROR) {
      if (!sourcesRunOut) LogWarning("too many sounds at once: {} and others play unheard", voice.clip->file.string());
      sourcesRunOut = true;
      return;
    }
    voice.source = source;
    Apply(voice);
    if (voice.live) {
      voice.buffers.resize(kStreamBuffers);
      alGenBuffers(kStreamBuffers, voice.buffers.data());
      // No break on failure here, unlike for files: each Fill that finds nothing ready puts its
      // own buffer into `spare`, and a buffer skipped here would be in neither the queue nor
      // `spare`.
      for (ALuint buffer : voice.buffers) Fill(voice, buffer);
    } else if (voice.clip->streamed) {
      std::string error;
      voice.stream = OggFile::Open(voice.clip->file, &error);
      if (!voice.stream) {
        LogError("{}", error);
        Release(voice);
        // Play sees this state and returns 0; the voice itself is removed by the next Update that
        // is not suspended.
        voice.state = VoiceState::Stopped;
        return;
      }
      voice.buffers.resize(kStreamBuffers);
      alGenBuffers(kStreamBuffers, voice.buffers.data());
      for (ALuint buffer : voice.buffers) {
        if (!Fill(voice, buffer)) break;
      }
    } else {
      alSourcei(source, AL_BUFFER, static_cast<ALint>(voice.clip->buffer));
    }
    // While suspended the source is only prepared. Its state is already Playing, so
    // SetSuspended(false) starts it.
    if (!suspended) alSourcePlay(source);
  }

  // Stops the source and detaches its buffers before deleting either, as attached buffers cannot
  // be deleted. Fields are cleared as they are freed, so a second call does nothing. The clip's
  // shared buffer is left alone.
  void Release(Voice& voice) {
    if (voice.source != 0) {
      alSourceStop(voice.source);
      alSourcei(voice.source, AL_BUFFER, 0);
      alDeleteSources(1, &voice.source);
      voice.source = 0;
    }
    if (!voice.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(voice.buffers.size()), voice.buffers.data());
    voice.buffers.clear();
    voice.queued.clear();
    voice.spare.clear();
    voice.stream.reset();
  }

  // Moves a playing voice on by `seconds`; false once it has ended.
  bool Advance(Voice& voice, float seconds) {
    if (voice.live && voice.source == 0) return DrainLive(voice, seconds);
    if (voice.source == 0) {
      // Unheard time runs at the voice's pitch, so at pitch 2 a 3 second clip ends after 1.5
      // seconds.
      voice.position += static_cast<double>(seconds) * std::max(voice.settings.pitch, 0.0f);
      double length = voice.clip->seconds;
      if (voice.position < length) return true;
      // A clip with no length ends even when looping, which also keeps zero out of the fmod below.
      // Otherwise a 3 second loop at 3.1 goes on from 0.1, keeping the overshoot.
      if (!voice.settings.loop || length <= 0) return false;
      voice.position = std::fmod(voice.position, length);
      return true;
    }
    ALint state = 0;
    if (!voice.clip->streamed) {
      alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
      // A looping source does not reach AL_STOPPED by itself, so such a voice lasts until its
      // owner stops it or clears the loop.
      return state != AL_STOPPED;
    }
    ALint processed = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
    // Takes back each buffer the source has finished, adds its length to `played` and fills it
    // again. Unqueued buffers come back oldest first, which is why the front of `queued` is the
    // matching length.
    for (; processed > 0; --processed) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(voice.source, 1, &buffer);
      if (!voice.queued.empty()) {
        voice.played += voice.queued.front();
        voice.queued.pop_front();
      }
      Fill(voice, buffer);
    }
    if (voice.live) {
      // Buffers left empty while the stream had nothing take what has come since.
      std::vector<ALuint> waiting;
      // Swapped out first because Fill itself pushes to `spare`. When buffer i cannot be filled
      // Fill has already put it back, so only those from i + 1 on are returned here.
      waiting.swap(voice.spare);
      for (size_t i = 0; i < waiting.size(); ++i) {
        if (!Fill(voice, waiting[i])) {
          voice.spare.insert(voice.spare.end(), waiting.begin() + static_cast<ptrdiff_t>(i) + 1, waiting.end());
          break;
        }
      }
      // An empty queue means silence, not the end, for a live stream that may still deliver; a
      // file stream with an empty queue has ended.
      if (voice.queued.empty()) return !voice.streamEnded;
    }
    if (voice.queued.empty()) return false;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(voice.source);  // it ran dry during a long frame
    return true;
  }

  // For a stream AL_SEC_OFFSET counts from the oldest buffer still queued, so the buffers already
  // taken back are added. A looping 60 second track with 61.5 played and an offset of 0.25 is at
  // 61.75, reported as 1.75. A live stream has length 0 and reports its full running time.
  float PositionOf(const Voice& voice) const {
    if (!voice.begun) return 0;
    if (voice.source == 0) return static_cast<float>(voice.position);
    ALfloat offset = 0;
    alGetSourcef(voice.source, AL_SEC_OFFSET, &offset);
    if (!voice.clip->streamed) return offset;
    double length = voice.clip->seconds;
    double at = voice.played + offset;
    return static_cast<float>(length > 0 ? std::fmod(at, length) : at);
  }

  // Paused voices match neither branch, so their delay or position stands still; while suspended
  // that holds for the whole list.
  void Update(float seconds) {
    if (suspended) return;
    for (size_t i = 0; i < voices.size(); ++i) {
      Voice& voice = *voices[i];
      if (voice.state == VoiceState::Waiting) {
        // With frames of 0.03 s a delay of 0.05 leaves 0.02, then -0.01, and the voice begins in
        // the second update. The overshoot is not carried into the clip.
        voice.delay -= seconds;
        if (voice.delay <= 0) Begin(voice);
      } else if (voice.state == VoiceState::Playing && !Advance(voice, seconds)) {
        voice.state = VoiceState::Stopped;
      }
    }
    // Ended voices are removed after the loop, so that its indices stay good, and Release runs
    // here before the Voice is destroyed.
    std::erase_if(voices, [this](const std::unique_ptr<Voice>& voice) {
      if (voice->state != VoiceState::Stopped) return false;
      Release(*voice);
      return true;
    });
  }
};

AudioDevice::AudioDevice(World& world, const AudioOptions& options) : impl_(std::make_unique<Impl>(world)) {
  try {
    impl_->preferences = &world.preferences();
  } catch (const std::logic_error&) {
    impl_->preferences = nullptr;  // a world made without preferences, as in tools and tests
  }
  // Gains are taken from the stored volumes here and afterwards change only through StoreVolume; a
  // preference written directly is not heard in this run until then.
  for (AudioOutput output : {AudioOutput::Effects, AudioOutput::Music}) {
    impl_->outputGain[OutputIndex(output)] = GainOf(StoredVolume(output));
  }
  impl_->soundAsked = options.sound;
  if (options.sound) impl_->Open();
}

AudioDevice::~AudioDevice() { impl_->Close(); }

AudioDevice& AudioDevice::Start(World& world, const AudioOptions& options) {
  if (AudioDevice* existing = Find(world)) {
    // Warns only if no earlier caller asked for sound; a device that was asked and failed has
    // already logged why. Setting soundAsked below keeps the warning from repeating.
    if (options.sound && !existing->hasOutput() && !existing->impl_->soundAsked) {
      LogWarning("the sound device was opened silently before the program asked for sound: it stays silent");
    }
    existing->impl_->soundAsked |= options.sound;
    return *existing;
  }
  // Plain new, because the constructor is private and make_unique could not reach it.
  AudioDevice* device = new AudioDevice(world, options);
  Devices().push_back({&world, std::unique_ptr<AudioDevice>(device)});
  world.AddSystem(FramePhase::AfterLateFrame,
                  [device] { device->Update(device->impl_->world.time().unscaledDeltaTime()); });
  // After every object has had its OnDestroy, so that sources have let their voices go.
  world.OnReset(
      [&world] { std::erase_if(Devices(), [&world](const DeviceEntry& entry) { return entry.world == &world; }); });
  return *device;
}

AudioDevice& AudioDevice::Of(World& world) { return Start(world, AudioOptions{}); }

// Asking for the device opens it silently if need be, so a program that wants sound has to call
// Start before anything comes through here.
AudioDevice* AudioDevice::Current() {
  World* world = World::CurrentOrNull();
  return world ? &Of(*world) : nullptr;
}

bool AudioDevice::hasOutput() const { return impl_->hasOutput(); }

const SoundCatalog& AudioDevice::catalog() { return impl_->Catalog(); }

const SoundCatalog::Sound* AudioDevice::FindSound(std::string_view name) {
  if (name.empty()) return nullptr;
  const SoundCatalog::Sound* sound = impl_->Catalog().FindSound(name);
  // emplace reports true only the first time a name goes in, so a sound requested over and over is
  // logged once.
  if (sound == nullptr && impl_->reported.emplace(name).second) {
    LogError("no sound named \"{}\" in {}", name, SoundCatalog::FileIn(impl_->world.contentDir()).string());
  }
  return sound;
}

// A file name is taken relative to the content folder and plays at clip volume 1; any other name
// goes through the catalogue, which gives the file under "sounds" and its own volume. Without a
// delay the voice begins inside this call and does not wait for Update.
VoiceId AudioDevice::Play(std::string_view clip, const VoiceSettings& settings, float delaySeconds) {
  if (clip.empty()) return 0;
  fs::path file;
  float clipVolume = 1;
  if (SoundCatalog::IsFile(clip)) {
    file = impl_->world.contentDir() / clip;
  } else {
    const SoundCatalog::Sound* sound = FindSound(clip);
    if (sound == nullptr) return 0;
    file = impl_->world.contentDir() / "sounds" / sound->file;
    clipVolume = sound->volume;
  }
  std::shared_ptr<Clip> loaded = impl_->LoadClip(file);
  if (!loaded) return 0;
  auto voice = std::make_unique<Voice>();
  voice->id = impl_->nextId++;
  voice->clip = std::move(loaded);
  voice->settings = settings;
  voice->clipVolume = clipVolume;
  voice->delay = delaySeconds;
  Voice& made = *voice;
  impl_->voices.push_back(std::move(voice));
  if (delaySeconds <= 0) impl_->Begin(made);
  return made.state == VoiceState::Stopped ? 0 : made.id;
}

VoiceId AudioDevice::PlayStream(std::shared_ptr<SampleStream> stream, const VoiceSettings& settings) {
  if (!stream || (stream->channels() != 1 && stream->channels() != 2) || stream->rate() <= 0) return 0;
  auto clip = std::make_shared<Clip>();
  // This clip is private to the voice and stays out of the cache. Its length remains 0, meaning
  // unknown, and `streamed` sends it down the queueing paths; `file` serves only as a label in log
  // messages.
  clip->channels = stream->channels();
  clip->rate = stream->rate();
  clip->streamed = true;
  clip->file = "(made as it plays)";
  auto voice = std::make_unique<Voice>();
  voice->id = impl_->nextId++;
  voice->clip = std::move(clip);
  voice->live = std::move(stream);
  voice->settings = settings;
  // A SampleStream offers no way to rewind, so there is nothing to loop.
  voice->settings.loop = false;
  Voice& made = *voice;
  impl_->voices.push_back(std::move(voice));
  impl_->Begin(made);
  return made.state == VoiceState::Stopped ? 0 : made.id;
}

void AudioDevice::Set(VoiceId id, const VoiceSettings& settings) {
  if (Voice* voice = impl_->FindVoice(id)) {
    voice->settings = settings;  // a stream reads its loop flag each time it reaches the end
    impl_->Apply(*voice);
  }
}

void AudioDevice::Pause(VoiceId id) {
  Voice* voice = impl_->FindVoice(id);
  if (voice == nullptr || (voice->state != VoiceState::Playing && voice->state != VoiceState::Waiting)) return;
  voice->state = VoiceState::Paused;
  if (voice->source != 0) alSourcePause(voice->source);
}

void AudioDevice::Resume(VoiceId id) {
  Voice* voice = impl_->FindVoice(id);
  if (voice == nullptr || voice->state != VoiceState::Paused) return;
  // `begun` tells which state the pause interrupted, so a voice paused during its delay goes back
  // to counting down what was left.
  voice->state = voice->begun ? VoiceState::Playing : VoiceState::Waiting;
  // During suspension only the state changes; the source starts when SetSuspended(false) goes
  // through the playing voices.
  if (voice->source != 0 && !impl_->suspended) alSourcePlay(voice->source);
}

void AudioDevice::Stop(VoiceId id) {
  if (Voice* voice = impl_->FindVoice(id)) {
    // Must come before the erase, which destroys the Voice and with it the only record of its
    // OpenAL names.
    impl_->Release(*voice);
    std::erase_if(impl_->voices, [voice](const std::unique_ptr<Voice>& one) { return one.get() == voice; });
  }
}

VoiceState AudioDevice::State(VoiceId id) const {
  const Voice* voice = impl_->FindVoice(id);
  return voice ? voice->state : VoiceState::Stopped;
}

float AudioDevice::Position(VoiceId id) const {
  const Voice* voice = impl_->FindVoice(id);
  return voice ? impl_->PositionOf(*voice) : 0;
}

int AudioDevice::VoiceCount() const { return static_cast<int>(impl_->voices.size()); }

// OpenAL takes forward and then up in one array. Z is negated here as it is for sources in Apply,
// and the two must agree or front and back would swap. With no rotation, forward (0, 0, 1) is sent
// as (0, 0, -1).
void AudioDevice::SetListener(Vec3 position, Quat rotation) {
  if (!hasOutput()) return;
  Vec3 forward = rotation * Vec3(0, 0, 1);
  Vec3 up = rotation * Vec3(0, 1, 0);
  const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
  alListener3f(AL_POSITION, position.x, position.y, -position.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

std::optional<float> AudioDevice::StoredVolume(AudioOutput output) const {
  int index = OutputIndex(output);
  if (impl_->preferences == nullptr) return impl_->memoryVolumes[index];
  // Read as JSON so that a whole number stored from a script (0 or 1) counts as well as a real.
  Json value = impl_->preferences->ValueAsJson(kVolumeKeys[index]);
  if (!value.IsNumber()) return std::nullopt;
  return static_cast<float>(value.AsNumber());
}

// The value is stored as given and clamped only for the gain: 1.5 reads back as 1.5 but is heard
// as 1.
void AudioDevice::StoreVolume(AudioOutput output, std::optional<float> volume) {
  int index = OutputIndex(output);
  if (impl_->preferences == nullptr) {
    impl_->memoryVolumes[index] = volume;
  } else if (volume) {
    impl_->preferences->SetFloat(kVolumeKeys[index], *volume);
  } else {
    impl_->preferences->DeleteKey(kVolumeKeys[index]);
  }
  impl_->outputGain[index] = GainOf(volume);
  // Voices that are paused or waiting are not left out; one without a source yet picks up the new
  // gain when Begin calls Apply.
  for (auto& voice : impl_->voices) {
    if (voice->settings.output == output) impl_->Apply(*voice);
  }
}

void AudioDevice::SetSuspended(bool suspended) {
  // A repeated call must do nothing, since alSourcePlay on a source already playing starts it from
  // the beginning.
  if (impl_->suspended == suspended) return;
  impl_->suspended = suspended;
  for (auto& voice : impl_->voices) {
    // Voices paused by their owner are passed over, so leaving the background does not set them
    // going.
    if (voice->source == 0 || voice->state != VoiceState::Playing) continue;
    if (suspended) {
      alSourcePause(voice->source);
    } else {
      alSourcePlay(voice->source);
    }
  }
}

void AudioDevice::Update(float realSeconds) { impl_->Update(realSeconds); }

}  // namespace engine
