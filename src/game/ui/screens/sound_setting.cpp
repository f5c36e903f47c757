/*
 * Keeps the two switches, the stored volumes and the mute flags of registered audio sources in
 * step. A toggle's change goes through OnSound or OnMusic to SetMixerMuted or SetMusicMuted, which
 * store 0 or 1 and then walk the static source lists. SoundSetting_AudioSource feeds those lists,
 * and adding a sound source also makes the checker, a SoundSetting without toggles whose OnFrame
 * outlives scene changes. The lists are shared by all instances and emptied when the world resets,
 * so the code that fills them calls ResetWithWorld first.
 */
#include "game/ui/screens/sound_setting.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "game/core/time/time_manager.h"
#include "game/ui/widget/ui_tween.h"

namespace game {
namespace {

engine::Registration<SoundSetting> soundSettingRegistration("SoundSetting");
engine::Registration<SoundSetting_AudioSource> audioSourceRegistration("SoundSetting_AudioSource");

using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

// The lists and the checker belong to the world they were filled in.
void ResetWithWorld() {
  // Remembers which world already has the hook, so repeated calls add it once per world. The hook
  // sets this back to null, so a later world gets its own hook even if it is created at the same
  // address.
  static engine::World* registered = nullptr;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world || registered == world) return;
  registered = world;
  world->OnReset([] {
    SoundSetting::additionSoundList.clear();
    SoundSetting::additionSoundMuteInTimeFreezeList.clear();
    SoundSetting::additionMusicList.clear();
    SoundSetting::preNotMuteTimeFreeze = false;
    SoundSetting::TimeFreezeChecker = nullptr;
    registered = nullptr;
  });
}

// Destroyed sources are passed over, so callers need not prune the list first.
void ToggleMute(const SourceList& list, bool mute) {
  for (const auto& ref : list) {
    engine::AudioSource* source = ref.Get();
    if (source && source->mute != mute) source->mute = mute;
  }
}

// A null `audio` would match an entry whose source has been destroyed, so AddOne and AddAll rule
// out null before they ask.
bool Contains(const SourceList& list, const engine::AudioSource* audio) {
  return std::any_of(list.begin(), list.end(), [audio](const auto& ref) { return ref.Get() == audio; });
}

// Runs on each registration, so the lists do not keep growing with sources of scenes that are
// gone.
void DropDestroyed(SourceList& list) {
  std::erase_if(list, [](const auto& ref) { return ref.Get() == nullptr; });
}

// Adds the sources not yet in `list`; the list form then sets every given source to `mute`.
void AddOne(SourceList& list, engine::AudioSource* audio, bool mute) {
  ResetWithWorld();
  DropDestroyed(list);
  // A known source returns before its mute flag is written, so one silenced by a time freeze stays
  // silent when it is offered again.
  if (!audio || Contains(list, audio)) return;
  list.emplace_back(audio);
  audio->mute = mute;
}

void AddAll(SourceList& list, const SourceList& audios, bool mute) {
  ResetWithWorld();
  DropDestroyed(list);
  for (const auto& ref : audios) {
    if (engine::AudioSource* audio = ref.Get(); audio && !Contains(list, audio)) list.emplace_back(audio);
  }
  // Walks the given sources, not the whole list: known ones among them are set too, while other
  // entries keep their state.
  ToggleMute(audios, mute);
}

}  // namespace

SourceList SoundSetting::additionSoundList;
SourceList SoundSetting::additionSoundMuteInTimeFreezeList;
SourceList SoundSetting::additionMusicList;
bool SoundSetting::preNotMuteTimeFreeze = false;
engine::Ref<SoundSetting> SoundSetting::TimeFreezeChecker;

void SoundSetting::Describe(engine::Type<SoundSetting>& type) {
  type.Base<engine::Component>()
      .Field("music", &SoundSetting::music)
      .Field("sound", &SoundSetting::sound)
      .Operation("OnSound", &SoundSetting::OnSound)
      .Operation("OnMusic", &SoundSetting::OnMusic)
      .Operation("OnSetting", &SoundSetting::OnSetting)
      .Operation("OnCloseSetting", &SoundSetting::OnCloseSetting)
      .Operation("MixerMuted", &SoundSetting::MixerMuted)
      .Operation("MusicMuted", &SoundSetting::MusicMuted)
      .Operation("SetMixerMuted", &SoundSetting::SetMixerMuted)
      .Operation("SetMusicMuted", &SoundSetting::SetMusicMuted)
      .Operation<void(std::string_view)>("PlaySound", &SoundSetting::PlaySound)
      .Operation("StopSound", &SoundSetting::StopSound)
      .Operation("PlayMusic", &SoundSetting::PlayMusic)
      .Operation("PauseMusic", &SoundSetting::PauseMusic)
      .Operation("ResumeMusic", &SoundSetting::ResumeMusic)
      .Operation("StopMusic", &SoundSetting::StopMusic);
}

void SoundSetting::OnEnable() {
  // Enabling the component again must not add the toggle and scene listeners a second time.
  if (!hasInit) Init();
}

void SoundSetting::Init() {
  CheckTimeFreezeCheckerManager();
  hasInit = true;
  // The switches show the stored state first; their handlers come after, so that set-up changes nothing.
  if (engine::Toggle* toggle = sound.Get()) {
    toggle->SetIsOn(!MixerMuted());
    // The listener holds a reference instead of `this`, so a change that arrives after this
    // component is destroyed finds null and does nothing.
    toggle->onValueChanged.AddListener([self = engine::Ref<SoundSetting>(this)](const engine::Value& on) {
      if (SoundSetting* setting = self.Get()) setting->OnSound(std::get<bool>(on));
    });
  }
  if (engine::Toggle* toggle = music.Get()) {
    toggle->SetIsOn(!MusicMuted());
    toggle->onValueChanged.AddListener([self = engine::Ref<SoundSetting>(this)](const engine::Value& on) {
      if (SoundSetting* setting = self.Get()) setting->OnMusic(std::get<bool>(on));
    });
  }
  sceneLoadedListener =
      world().OnSceneLoaded([self = engine::Ref<SoundSetting>(this)](engine::Scene&, engine::LoadMode) {
        if (SoundSetting* setting = self.Get()) setting->CheckAudioManager();
      });
}

void SoundSetting::OnDestroy() {
  // The id is still 0 when the component was never enabled, and then there is nothing to remove.
  if (sceneLoadedListener != 0) world().RemoveSceneLoaded(sceneLoadedListener);
}

void SoundSetting::CheckTimeFreezeCheckerManager() {
  // The checker's own set-up runs inside AddComponent and asks for the checker again.
  static bool making = false;
  if (TimeFreezeChecker || making) return;
  // The reset hook has to exist before the reference is set: it clears the reference with the
  // world, and the next world then makes its own checker.
  ResetWithWorld();
  engine::World& world = engine::World::Current();
  engine::SceneObject* checker = world.CreateObject("SoundsTimeFreezeChecker");
  world.KeepAcrossScenes(*checker);
  making = true;
  TimeFreezeChecker = checker->AddComponent<SoundSetting>();
  making = false;
}

void SoundSetting::OnSound(bool ison) { SetMixerMuted(!ison); }
void SoundSetting::OnMusic(bool ison) { SetMusicMuted(!ison); }

void SoundSetting::OnSetting() {
  if (isSettingOpen) {
    OnCloseSetting();
    return;
  }
  isSettingOpen = true;
  UITween::ShowTween("Setting");
}

void SoundSetting::OnCloseSetting() {
  isSettingOpen = false;
  UITween::HideTween("Setting");
}

bool SoundSetting::MixerMuted() {
  // Only an exact 0 counts as muted. An unset volume gives false, so sound is on by default, and
  // so does a value such as 0.5.
  std::optional<float> volume = engine::AudioManager::EffectsVolume();
  return volume && *volume == 0;
}

void SoundSetting::SetMixerMuted(bool muted) {
  engine::AudioManager::SetEffectsVolume(muted ? 0.0f : 1.0f);
  ToggleMute(additionSoundList, muted);
  // Unmuting during a freeze leaves the freeze's list muted until the freeze ends.
  if (muted || !TimeFreeze()) ToggleMute(additionSoundMuteInTimeFreezeList, muted);
}

bool SoundSetting::MusicMuted() {
  std::optional<float> volume = engine::AudioManager::MusicVolume();
  return volume && *volume == 0;
}

void SoundSetting::SetMusicMuted(bool muted) {
  engine::AudioManager::SetMusicVolume(muted ? 0.0f : 1.0f);
  ToggleMute(additionMusicList, muted);
  // The playlists are paused, not stopped, so that unmuting can resume them.
  if (muted) {
    PauseMusic();
  } else {
    ResumeMusic();
  }
}

// A scale of 0.01 still counts as frozen, 0.02 does not. A Tip sets the scale to 0 and so triggers
// the freeze.
bool SoundSetting::TimeFreeze() { return TimeManager::scale() <= 0.01f; }

void SoundSetting::OnFrame() {
  const bool frozen = TimeFreeze();
  // Every enabled SoundSetting runs this, but the remembered state is static, so the first to see
  // a change applies it and the others find nothing to do. While sound is off the state is not
  // updated: if a freeze starts then and sound is switched on during it, the next frame still sees
  // frozen against false, records the freeze and keeps the list muted; when the freeze ends, the
  // list is unmuted.
  if (frozen != preNotMuteTimeFreeze && !MixerMuted()) {
    preNotMuteTimeFreeze = frozen;
    ToggleMute(additionSoundMuteInTimeFreezeList, frozen);
  }
  CheckAudioManager();
}

void SoundSetting::CheckAudioManager() {
  if (audioManager) return;
  // Each new manager gets the stored settings once; with none, they are applied again every frame.
  audioManager = engine::AudioManager::Current();
  // Reading the state and writing it back looks idle but pushes it to the source lists and the
  // playlists. It also fixes an unset volume: MusicMuted gives false, so 1 is stored.
  SetMusicMuted(MusicMuted());
  SetMixerMuted(MixerMuted());
}

void SoundSetting::AdditionSoundAudio(engine::AudioSource* audio, bool muteInTimeFreeze) {
  // The freeze list needs a SoundSetting whose OnFrame runs even in scenes that have no settings
  // screen.
  CheckTimeFreezeCheckerManager();
  AddOne(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList : additionSoundList, audio, MixerMuted());
}

void SoundSetting::AdditionSoundAudio(const SourceList& audios, bool muteInTimeFreeze) {
  CheckTimeFreezeCheckerManager();
  AddAll(muteInTimeFreeze ? additionSoundMuteInTimeFreezeList : additionSoundList, audios, MixerMuted());
}

// No checker is made here, because no music list follows the time freeze.
void SoundSetting::AdditionMusicAudio(engine::AudioSource* audio) { AddOne(additionMusicList, audio, MusicMuted()); }

void SoundSetting::AdditionMusicAudio(const SourceList& audios) { AddAll(additionMusicList, audios, MusicMuted()); }

// Adding looks for duplicates in the target list alone; this looks in all three, which keeps
// automatic detection from putting a source into a second list.
bool SoundSetting::IsRegistered(const engine::AudioSource* audio) {
  return Contains(additionSoundList, audio) || Contains(additionSoundMuteInTimeFreezeList, audio) ||
         Contains(additionMusicList, audio);
}

void SoundSetting::PlaySound(std::string_view sType) {
  if (sType.empty()) return;
  if (engine::AudioManager* manager = engine::AudioManager::Current()) manager->PlaySound(sType, 0, 1);
}

engine::AudioSource* SoundSetting::PlaySoundWithReturn(std::string_view sType, float pitch) {
  engine::AudioManager* manager = engine::AudioManager::Current();
  return manager ? manager->PlaySound(sType, 0, 1, pitch) : nullptr;
}

void SoundSetting::StopSound(std::string_view sType) {
  if (sType.empty()) return;
  if (engine::AudioManager* manager = engine::AudioManager::Current()) manager->StopSound(sType);
}

void SoundSetting::PlayMusic(std::string_view playlistName, float delayTime, bool ignoreTimeScale) {
  if (playlistName.empty()) return;
  if (delayTime <= 0) {
    StartPlaylist(playlistName);
    return;
  }
  // The name is copied into a string because the caller's view may no longer be valid when the
  // delay ends. The audio manager is looked up only then, so one that appears during the delay is
  // used.
  engine::World::Current()
      .tweens()
      .DelayedCall(delayTime, [name = std::string(playlistName)] { StartPlaylist(name); })
      .SetUnscaled(ignoreTimeScale);
}

void SoundSetting::StartPlaylist(std::string_view playlistName) {
  engine::AudioManager* manager = engine::AudioManager::Current();
  if (!manager) return;
  // With nothing playing, the playlist is started even if it is already the current name. While
  // one is playing, only a different name leads to a start, so asking again for the same music
  // does not restart it.
  if (!manager->IsPlaylistPlaying()) manager->StartPlaylist(playlistName);
  if (manager->CurrentPlaylistName() != playlistName) manager->StartPlaylist(playlistName);
}

void SoundSetting::PauseMusic() {
  if (engine::AudioManager* manager = engine::AudioManager::Current()) manager->PauseAllPlaylists();
}

void SoundSetting::ResumeMusic() {
  if (engine::AudioManager* manager = engine::AudioManager::Current()) manager->ResumeAllPlaylists();
}

void SoundSetting::StopMusic() {
  if (engine::AudioManager* manager = engine::AudioManager::Current()) manager->StopAllPlaylists();
}

// --- SoundSetting_AudioSource ---

void SoundSetting_AudioSource::Describe(engine::Type<SoundSetting_AudioSource>& type) {
  type.Base<engine::Component>()
      .Field("isMusicList", &SoundSetting_AudioSource::isMusicList)
      .Field("muteInTimeFreeze", &SoundSetting_AudioSource::muteInTimeFreeze)
      .Field("items", &SoundSetting_AudioSource::items)
      .Field("autoDetectSelfChild", &SoundSetting_AudioSource::autoDetectSelfChild)
      .Operation("DetectSelfChildAudioSource", &SoundSetting_AudioSource::DetectSelfChildAudioSource)
      .Operation("Reset", &SoundSetting_AudioSource::Reset);
}

void SoundSetting_AudioSource::OnEnable() {
  // Registration happens once: items added later are not picked up by enabling the component
  // again.
  if (registered_) return;
  registered_ = true;
  if (isMusicList) {
    SoundSetting::AdditionMusicAudio(items);
  } else {
    SoundSetting::AdditionSoundAudio(items, muteInTimeFreeze);
  }
}

void SoundSetting_AudioSource::OnFrame() {
  if (autoDetectSelfChild) DetectSelfChildAudioSource();
}

void SoundSetting_AudioSource::DetectSelfChildAudioSource() {
  // Looks at direct children only, whereas Reset also gathers deeper ones.
  const engine::Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    engine::AudioSource* audio = self.GetChild(i)->sceneObject().GetComponent<engine::AudioSource>();
    // This may run every frame, so sources already known are skipped here.
    if (audio && !SoundSetting::IsRegistered(audio)) Register(audio);
  }
}

void SoundSetting_AudioSource::Register(engine::AudioSource* audio) {
  if (isMusicList) {
    SoundSetting::AdditionMusicAudio(audio);
  } else {
    SoundSetting::AdditionSoundAudio(audio, muteInTimeFreeze);
  }
}

void SoundSetting_AudioSource::Reset() {
  // Cleared first, so that running it again does not list a source twice. Only `items` changes;
  // the shared lists are filled from it in OnEnable.
  items.clear();
  for (engine::AudioSource* audio : sceneObject().GetComponentsInChildren<engine::AudioSource>(true)) {
    items.emplace_back(audio);
  }
}

}  // namespace game
