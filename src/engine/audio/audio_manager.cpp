/*
 * Sends the game's sounds and music to the audio device. PlaySound builds a child object with an
 * AudioSource for each sound and notes it in playing_; OnFrame later sweeps out those that have
 * ended. Music runs through the manager's PlaylistController, which holds one device voice and,
 * from Update each frame, moves to the next track once that voice has stopped. Several managers
 * may exist at once: OnCreate settles which one is in charge through the shared inCharge
 * reference, and the others mark themselves as standing in and start no playlist of their own.
 * UISound and the static calls reach that manager through Current.
 */
#include "engine/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Registration<AudioManager> managerRegistration("AudioManager");
Registration<UISound> uiSoundRegistration("UISound");

// The manager in charge. A reference, so that it reads as none once that manager is destroyed, in any world.
Ref<AudioManager> inCharge;

// The device that holds `voice`; nullptr for none, so that a controller that never played opens no device (as it
// would otherwise while its world ends).
AudioDevice* DeviceOf(VoiceId voice) { return voice == 0 ? nullptr : AudioDevice::Current(); }
}  // namespace

// --- PlaylistController ---

const std::string& PlaylistController::name() const {
  static const std::string name = "PlaylistController";
  return name;
}

// The playlist is looked up before anything is touched, so a false result leaves the music, its
// state and the current name as they were.
bool PlaylistController::Start(std::string_view playlist) {
  AudioDevice* device = AudioDevice::Current();
  if (device == nullptr) return false;
  const std::vector<std::string>* tracks = device->catalog().FindPlaylist(playlist);
  if (tracks == nullptr) {
    // emplace reports true only for a name not yet in the set, so a wrong name asked for every
    // frame is logged once per controller.
    if (reported_.emplace(playlist).second) {
      LogError("no playlist named \"{}\" in {}", playlist,
               SoundCatalog::FileIn(World::Current().contentDir()).string());
    }
    return false;
  }
  // voice_ is the controller's only handle on the old track, so that track must be stopped before
  // PlayTrack overwrites the id; otherwise it would play on under the new one.
  device->Stop(voice_);
  current_ = playlist;
  tracks_.clear();
  // Catalogue tracks are relative to the sounds folder, while the device is given paths under the
  // content folder: "menu.ogg" becomes "sounds/menu.ogg".
  for (const std::string& track : *tracks) tracks_.push_back("sounds/" + track);
  track_ = 0;
  state_ = State::Playing;
  PlayTrack();
  return true;
}

float PlaylistController::trackTime() const {
  AudioDevice* device = DeviceOf(voice_);
  return device ? device->Position(voice_) : 0;
}

// Starts tracks_[track_] and keeps its voice. Callers must make sure that tracks_ is not empty and
// track_ is within it.
void PlaylistController::PlayTrack() {
  VoiceSettings settings;
  settings.output = AudioOutput::Music;
  // A single track is looped by the device itself, so Update does not have to restart it a frame
  // late, which would leave a gap.
  settings.loop = tracks_.size() == 1;
  if (AudioDevice* device = AudioDevice::Current()) voice_ = device->Play(tracks_[track_], settings);
}

void PlaylistController::Pause() {
  if (state_ != State::Playing) return;
  // The state changes even when there is no voice to hold. Update acts only on Playing, so a
  // paused playlist cannot advance.
  state_ = State::Paused;
  if (AudioDevice* device = DeviceOf(voice_)) device->Pause(voice_);
}

void PlaylistController::Resume() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (AudioDevice* device = DeviceOf(voice_)) device->Resume(voice_);
}

void PlaylistController::Stop() {
  if (AudioDevice* device = DeviceOf(voice_)) device->Stop(voice_);
  // With the id back at 0, DeviceOf gives nullptr and trackTime reads 0. current_ and tracks_
  // stay, but Resume does nothing from Stopped: only Start brings the music back.
  voice_ = 0;
  state_ = State::Stopped;
}

void PlaylistController::Update() {
  if (state_ != State::Playing || tracks_.empty()) return;
  AudioDevice* device = AudioDevice::Current();
  // Only a stopped voice moves the playlist on; one that is still waiting, playing or paused is
  // left alone.
  if (device == nullptr || device->State(voice_) != VoiceState::Stopped) return;
  // The track ended (or could not be read, which the device has logged): on to the next, round again after the last.
  track_ = (track_ + 1) % tracks_.size();
  // One track is tried per call, so an unreadable one is passed over at a later Update. With three
  // tracks the index goes 0, 1, 2 and then (2 + 1) % 3 = 0.
  PlayTrack();
}

// --- AudioManager ---

void AudioManager::Describe(Type<AudioManager>& type) {
  type.Base<Component>()
      .Field("persistAcrossScenes", &AudioManager::persistAcrossScenes)
      .Field("startPlaylist", &AudioManager::startPlaylist)
      .Field("showSound", &AudioManager::showSound)
      .Field("hideSound", &AudioManager::hideSound)
      .Operation("PlaySound", &AudioManager::PlaySound)
      .Operation("StopSound", &AudioManager::StopSound)
      .Operation("StartPlaylist", &AudioManager::StartPlaylist)
      .Operation("PauseAllPlaylists", &AudioManager::PauseAllPlaylists)
      .Operation("ResumeAllPlaylists", &AudioManager::ResumeAllPlaylists)
      .Operation("StopAllPlaylists", &AudioManager::StopAllPlaylists)
      .Operation("IsPlaylistPlaying", &AudioManager::IsPlaylistPlaying)
      .Operation("CurrentPlaylistName", &AudioManager::CurrentPlaylistName)
      .Operation("QELOUIShow", &AudioManager::QELOUIShow)
      .Operation("QELOUIHide", &AudioManager::QELOUIHide);
}

// Answers from inCharge while that manager lives, and otherwise searches the current world and
// remembers what it finds, so the search is not repeated on each call. A manager already being
// destroyed is refused in both steps, since the reference can still lead to it. Those that stand
// in are passed over.
AudioManager* AudioManager::Current() {
  if (AudioManager* manager = inCharge.Get(); manager && !manager->destroying()) return manager;
  World* world = World::CurrentOrNull();
  if (world == nullptr) return nullptr;
  for (AudioManager* manager : world->FindObjectsOfType<AudioManager>()) {
    if (!manager->standsIn_ && !manager->destroying()) {
      inCharge = manager;
      return manager;
    }
  }
  return nullptr;
}

void AudioManager::OnCreate() {
  AudioManager* current = Current();
  // The search in Current may come upon this very manager, which must not then give way to itself.
  if (current != nullptr && current != this) {
    standsIn_ = true;
    return;
  }
  inCharge = this;
  // Copied here, ahead of OnStart, so that startPlaylistName answers before any music starts.
  playlist_.start_ = startPlaylist.path;
  // Reached only by the manager in charge; one that stands in has returned above and does not ask
  // to be kept across scenes.
  if (persistAcrossScenes) world().KeepAcrossScenes(sceneObject());
}

void AudioManager::OnStart() {
  // Music that someone started between OnCreate and OnStart is left to play and not replaced by
  // the start playlist.
  if (!standsIn_ && !startPlaylist.path.empty() && !playlist_.isPlaying()) playlist_.Start(startPlaylist.path);
}

void AudioManager::OnFrame() {
  playlist_.Update();
  std::erase_if(playing_, [this](const Playing& playing) {
    AudioSource* source = playing.source.Get();
    // IsPlaying is false for a paused source, so IsPaused is asked as well; without it a paused
    // sound would be removed and could never resume. A sound still in its delay counts as playing.
    if (source != nullptr && (source->IsPlaying() || source->IsPaused())) return false;
    // A null source means its object has already gone, so only the entry is dropped.
    if (source != nullptr) world().Destroy(&source->sceneObject());
    return true;
  });
}

// Each manager stops only its own playlist and sounds, so the end of one that stands in does not
// silence the music of the one in charge.
void AudioManager::OnDestroy() {
  playlist_.Stop();
  for (const Playing& playing : playing_) {
    if (AudioSource* source = playing.source.Get()) source->Stop();
  }
  playing_.clear();
}

void AudioManager::OnApplicationPause(bool paused) {
  // Suspending acts on the whole device, so only the manager in charge passes it on.
  if (!standsIn_) AudioDevice::Of(world()).SetSuspended(paused);
}

AudioSource* AudioManager::PlaySound(std::string_view name, float delaySeconds, float volume, float pitch) {
  const SoundCatalog::Sound* sound = nullptr;
  // A name ending in ".ogg" skips the catalogue, so sound stays nullptr and the file plays once,
  // without looping. Any other name must be found there before an object is made for it.
  if (!SoundCatalog::IsFile(name)) {
    sound = AudioDevice::Of(world()).FindSound(name);
    if (sound == nullptr) return nullptr;
  }
  SceneObject* object = world().CreateObject("Sound " + std::string(name), &transform());
  auto* source = object->AddComponent<AudioSource>();
  source->clip = std::string(name);
  source->volume = volume;
  source->pitch = pitch;
  source->loop = sound != nullptr && sound->loop;
  source->PlayDelayed(delaySeconds);
  // A delayed sound is already reported as playing here, so false means that it did not start.
  if (!source->IsPlaying()) {  // its file is missing or damaged, which the device has logged
    world().DestroyImmediate(object);
    return nullptr;
  }
  // The name is kept just as the caller gave it. StopSound compares against this text, so a sound
  // played by its catalogue name is not stopped by its file name.
  playing_.push_back({std::string(name), source});
  return source;
}

// Only stops the sources; their entries and objects stay until the next OnFrame clears them, so
// the list does not change during this loop.
void AudioManager::StopSound(std::string_view name) {
  for (const Playing& playing : playing_) {
    if (AudioSource* source = playing.source.Get(); source && playing.name == name) source->Stop();
  }
}

PlaylistController* AudioManager::FindPlaylistController(std::string_view name) {
  return name == "~only~" || name == playlist_.name() ? &playlist_ : nullptr;
}

// An empty result means either that no volume was ever stored or that there is no device to ask.
std::optional<float> AudioManager::EffectsVolume() {
  AudioDevice* device = AudioDevice::Current();
  return device ? device->StoredVolume(AudioOutput::Effects) : std::nullopt;
}

void AudioManager::SetEffectsVolume(std::optional<float> volume) {
  if (AudioDevice* device = AudioDevice::Current()) device->StoreVolume(AudioOutput::Effects, volume);
}

std::optional<float> AudioManager::MusicVolume() {
  AudioDevice* device = AudioDevice::Current();
  return device ? device->StoredVolume(AudioOutput::Music) : std::nullopt;
}

void AudioManager::SetMusicVolume(std::optional<float> volume) {
  if (AudioDevice* device = AudioDevice::Current()) device->StoreVolume(AudioOutput::Music, volume);
}

void AudioManager::QELOUIShow() { PlaySound(showSound.path); }

void AudioManager::QELOUIHide() { PlaySound(hideSound.path); }

void AudioManager::PlayShowSound() {
  if (AudioManager* manager = Current()) manager->QELOUIShow();
}

void AudioManager::PlayHideSound() {
  if (AudioManager* manager = Current()) manager->QELOUIHide();
}

// --- UISound ---

void UISound::Describe(Type<UISound>& type) {
  type.Base<Component>()
      .Field("showSound", &UISound::showSound)
      .Field("hideSound", &UISound::hideSound)
      .Operation("QELOUIShow", &UISound::QELOUIShow)
      .Operation("QELOUIHide", &UISound::QELOUIHide);
}

void UISound::QELOUIShow() {
  if (AudioManager* manager = AudioManager::Current()) manager->PlaySound(showSound.path);
}

// The sound is played from a child of the manager, not of the screen. A source stops when its
// object is disabled, so one on the screen itself would be cut off as the screen hides.
void UISound::QELOUIHide() {
  if (AudioManager* manager = AudioManager::Current()) manager->PlaySound(hideSound.path);
}

}  // namespace engine
