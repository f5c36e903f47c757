/*
 * Ties a scene object to one voice of the audio device. Playing asks the device for a voice and
 * keeps its id in voice_, where 0 means none; the other calls act on that id. While an id is held,
 * each late frame sends the source's fields and position to the device again, which is how changes
 * are heard during play. Disabling or destroying the source stops the voice, and AudioListener
 * sends its own place and rotation in the same late step.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Registration<AudioSource> sourceRegistration("AudioSource");
Registration<AudioListener> listenerRegistration("AudioListener");
EnumRegistration<AudioOutput> outputRegistration("AudioOutput",
                                                 {{"Effects", AudioOutput::Effects}, {"Music", AudioOutput::Music}});
}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnStart", &AudioSource::playOnStart)
      .Field("spatial", &AudioSource::spatial)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("output", &AudioSource::output)
      .Operation("Play", &AudioSource::Play)
      .Operation("PlayDelayed", &AudioSource::PlayDelayed)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("Resume", &AudioSource::Resume)
      .Operation("IsPlaying", &AudioSource::IsPlaying);
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delaySeconds) {
  if (!isActiveAndEnabled()) {
    LogWarning("{}: a disabled sound source cannot play", Component::Describe());
    return;
  }
  AudioDevice& device = AudioDevice::Of(world());
  // The earlier voice is stopped first because its id is about to be overwritten, after which
  // nothing here could reach it.
  device.Stop(voice_);
  voice_ = device.Play(clip.path, Settings(), delaySeconds);
}

void AudioSource::Stop() {
  // Makes a second Stop harmless, as when OnDisable and OnDestroy both call it, and keeps a source
  // that never played from asking for the device.
  if (voice_ == 0) return;
  AudioDevice::Of(world()).Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() {
  if (voice_ != 0) AudioDevice::Of(world()).Pause(voice_);
}

void AudioSource::Resume() {
  if (voice_ != 0) AudioDevice::Of(world()).Resume(voice_);
}

bool AudioSource::IsPlaying() const {
  if (voice_ == 0) return false;
  VoiceState state = AudioDevice::Of(world()).State(voice_);
  // Waiting is the delay before the sound begins. AudioManager relies on its counting as playing,
  // both to tell whether a sound started and to keep it until it ends.
  return state == VoiceState::Playing || state == VoiceState::Waiting;
}

bool AudioSource::IsPaused() const {
  return voice_ != 0 && AudioDevice::Of(world()).State(voice_) == VoiceState::Paused;
}

float AudioSource::time() const { return voice_ == 0 ? 0 : AudioDevice::Of(world()).Position(voice_); }

// Used both to start a voice and to refresh it, so a new field that affects the sound has to be
// copied here to be heard at all.
VoiceSettings AudioSource::Settings() const {
  VoiceSettings settings;
  settings.volume = volume;
  settings.pitch = pitch;
  settings.loop = loop;
  settings.mute = mute;
  settings.spatial = spatial;
  settings.minDistance = minDistance;
  settings.maxDistance = maxDistance;
  settings.position = transform().position();
  settings.output = output;
  return settings;
}

void AudioSource::OnStart() {
  if (playOnStart) Play();
}

void AudioSource::OnLateFrame() {
  // voice_ keeps its id after a sound ends by itself; only Stop sets it to 0.
  if (voice_ != 0) AudioDevice::Of(world()).Set(voice_, Settings());
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioListener::Describe(Type<AudioListener>& type) { type.Base<Component>(); }

void AudioListener::OnLateFrame() {
  AudioDevice::Of(world()).SetListener(transform().position(), transform().rotation());
}

}  // namespace engine
