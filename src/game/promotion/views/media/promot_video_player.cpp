/*
 * Plays a video file into a raw image, working from a copy in a cache folder where one can be
 * made. SetVideoFilePath settles the path and hands over to PlayVideo, which starts the engine's
 * player; from then on FreshState, run on every frame, picks either the player's texture or a
 * black one and tells the state components whether a path is set. OnCreate has to come first,
 * since the other methods take the player it finds or adds from videoCtrl. The wanted mute state
 * lives in _mute and is pushed from there to the player's audio sources.
 */
#include "game/promotion/views/media/promot_video_player.h"

#include <filesystem>
#include <system_error>

#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "game/promotion/protocol/promot_debug.h"
#include "game/promotion/views/animation/ui_animations.h"

namespace game {
namespace fs = std::filesystem;
namespace {

engine::Registration<PromotVideoPlayer> playerRegistration("PromotVideoPlayer");
engine::Registration<PromotVideoPlayerStates> statesRegistration("PromotVideoPlayerStates");

// Sets each present component or object to the state, touching only those that differ.
template <class T, class Set>
void Switch(const std::vector<engine::Ref<T>>& items, bool flag, Set set) {
  for (const auto& item : items) {
    if (T* target = item.Get()) set(*target, flag);
  }
}

void Enable(engine::Component& component, bool flag) {
  if (component.enabled() != flag) component.SetEnabled(flag);
}

void Activate(engine::SceneObject& object, bool flag) {
  if (object.activeSelf() != flag) object.SetActive(flag);
}

// A plain text prefix test. The check for an empty folder matters because every path starts with
// an empty string, so a missing cache folder would otherwise match everything.
bool StartsWith(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.starts_with(folder);
}

}  // namespace

void PromotVideoPlayerStates::Describe(engine::Type<PromotVideoPlayerStates>& type) {
  type.Base<engine::Component>()
      .Field("availableBehaviours", &PromotVideoPlayerStates::availableBehaviours)
      .Field("unAvailableBehaviours", &PromotVideoPlayerStates::unAvailableBehaviours)
      .Field("availableItems", &PromotVideoPlayerStates::availableItems)
      .Field("unAvailableItems", &PromotVideoPlayerStates::unAvailableItems)
      .Operation("SetTargetState", &PromotVideoPlayerStates::SetTargetState);
}

// The two pairs of lists run opposite to each other: true turns the available ones on and the
// unavailable ones off, false the reverse.
void PromotVideoPlayerStates::SetTargetState(bool availableState) {
  Switch(availableBehaviours, availableState, Enable);
  Switch(unAvailableBehaviours, !availableState, Enable);
  Switch(availableItems, availableState, Activate);
  Switch(unAvailableItems, !availableState, Activate);
}

void PromotVideoPlayer::Describe(engine::Type<PromotVideoPlayer>& type) {
  type.Base<engine::Component>()
      .Field("_mute", &PromotVideoPlayer::_mute)
      .Field("loadFaceAnimation", &PromotVideoPlayer::loadFaceAnimation)
      .Field("videoRawImage", &PromotVideoPlayer::videoRawImage)
      .Field("videoCtrl", &PromotVideoPlayer::videoCtrl)
      .Field("playerState", &PromotVideoPlayer::playerState)
      .Operation("SetVideoFilePath", &PromotVideoPlayer::SetVideoFilePath)
      .Operation("PlayVideo", &PromotVideoPlayer::PlayVideo)
      .Operation("FreshState", &PromotVideoPlayer::FreshState)
      .Operation("FreshMuteState", &PromotVideoPlayer::FreshMuteState)
      .Operation("SetMuteState", &PromotVideoPlayer::SetMuteState)
      .Operation("isPlaying", &PromotVideoPlayer::isPlaying);
}

// An empty result means there is no world or no profile folder, and callers take it as having no
// cache.
std::string PromotVideoPlayer::TemporaryCacheFolder() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world || world->profileDir().empty()) return {};
  return (world->profileDir() / "cache").string();
}

void PromotVideoPlayer::OnCreate() {
  engine::VideoPlayer* player = videoCtrl.Get();
  if (!player) player = sceneObject().GetComponentInChildren<engine::VideoPlayer>(true);
  if (!player) player = sceneObject().AddComponent<engine::VideoPlayer>();
  videoCtrl = engine::Ref<engine::VideoPlayer>(player);
  player->playOnAwake = false;
  player->waitForFirstFrame = true;
  player->isLooping = true;
  player->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
  // A source already assigned to track 0 is kept; otherwise the one on this object is reused
  // before a new one is added.
  if (!player->GetTargetAudioSource(0)) {
    auto* source = sceneObject().GetComponent<engine::AudioSource>();
    if (!source) source = sceneObject().AddComponent<engine::AudioSource>();
    source->playOnStart = false;
    player->SetTargetAudioSource(0, source);
  }
  // Comes after the source is assigned, because SetMute reaches the sound only through the
  // player's target sources.
  SetMute(player, _mute);
}

void PromotVideoPlayer::OnEnable() {
  if (engine::VideoPlayer* player = videoCtrl.Get()) player->playOnAwake = true;
  FreshState();
}

void PromotVideoPlayer::OnFrame() { FreshState(); }

void PromotVideoPlayer::SetMuteState(bool value) {
  // Stored even when there is no player to apply it to, so that FreshMuteState can push it later.
  _mute = value;
  SetMute(videoCtrl.Get(), value);
}

void PromotVideoPlayer::FreshMuteState() { SetMute(videoCtrl.Get(), _mute); }

bool PromotVideoPlayer::isPlaying() const {
  const engine::VideoPlayer* player = videoCtrl.Get();
  return player && player->isPlaying();
}

// Mutes through audio sources, so an output mode other than None or AudioSource is logged and left
// unchanged. Tracks without a source are skipped.
void PromotVideoPlayer::SetMute(engine::VideoPlayer* videoCtrl, bool flag) {
  if (!videoCtrl) {
    PromotDebug::LogError("PromotVideoPlayer -> videoCtrl is null");
    return;
  }
  if (videoCtrl->audioOutputMode != engine::VideoAudioOutputMode::None &&
      videoCtrl->audioOutputMode != engine::VideoAudioOutputMode::AudioSource) {
    PromotDebug::LogError(videoCtrl->sceneObject().name() + " -> Error videoCtrl.audioOutputMode of Direct");
    return;
  }
  for (int track = 0; track < videoCtrl->controlledAudioTrackCount(); ++track) {
    engine::AudioSource* source = videoCtrl->GetTargetAudioSource(track);
    if (source && source->mute != flag) source->mute = flag;
  }
}

bool PromotVideoPlayer::GetMute(engine::VideoPlayer* videoCtrl) {
  if (!videoCtrl) {
    PromotDebug::LogError("PromotVideoPlayer -> videoCtrl is null");
    return false;
  }
  if (videoCtrl->audioOutputMode != engine::VideoAudioOutputMode::None &&
      videoCtrl->audioOutputMode != engine::VideoAudioOutputMode::AudioSource) {
    PromotDebug::LogError(videoCtrl->sceneObject().name() + " -> Error videoCtrl.audioOutputMode of Direct");
    return false;
  }
  // The first track that has a source answers for all of them. False is also the result when no
  // track has one or the player is refused above.
  for (int track = 0; track < videoCtrl->controlledAudioTrackCount(); ++track) {
    if (engine::AudioSource* source = videoCtrl->GetTargetAudioSource(track)) return source->mute;
  }
  return false;
}

// Keeps only the file name: /a/b/intro.mp4 maps to cache/cachePromot/intro.mp4 under the profile
// folder. Without a cache folder the path comes back unchanged, which CheckCopyVideoFile
// recognises by comparing the two.
std::string PromotVideoPlayer::GetInnerCacheFilePath(const std::string& originPath) {
  std::string folder = TemporaryCacheFolder();
  if (folder.empty()) return originPath;
  return (fs::path(folder) / "cachePromot" / fs::path(originPath).filename()).string();
}

// Returns the cached path only if the original exists and the copy is in place; otherwise the
// original path, so a failed copy still leaves something to play. A file already at the cached
// path is used as it is, without comparing contents.
std::string PromotVideoPlayer::CheckCopyVideoFile(const std::string& originPath) {
  if (originPath.empty()) return originPath;
  std::string cachePath = GetInnerCacheFilePath(originPath);
  std::error_code code;
  bool exists = fs::is_regular_file(originPath, code);
  if (exists && cachePath != originPath && !fs::exists(cachePath, code)) {
    fs::create_directories(fs::path(cachePath).parent_path(), code);
    // Copied under a part name first, so that a copy cut short never stands as the cached file.
    std::string part = cachePath + ".part";
    // Overwrites the error code of the folder creation, so a folder that could not be made shows
    // up here as a failed copy.
    fs::copy_file(originPath, part, fs::copy_options::overwrite_existing, code);
    if (!code) fs::rename(part, cachePath, code);
    if (code) {
      // A separate code for the cleanup keeps the copy's own error for the message below.
      std::error_code ignored;
      fs::remove(part, ignored);
      PromotDebug::LogError("PromotCache --> Copy File from " + originPath + " To InnerCache :" + cachePath +
                            " Error. -> " + code.message());
    }
  }
  if (exists && (cachePath == originPath || fs::is_regular_file(cachePath, code))) return cachePath;
  return originPath;
}

void PromotVideoPlayer::SetVideoFilePath(const std::string& path) {
  std::string local = CheckCopyVideoFile(path);
  std::string content = world().contentDir().string();
  if (!local.empty() && !StartsWith(local, TemporaryCacheFolder()) && !StartsWith(local, content)) {
    local = "file:///" + local;
  }
  videoFilePath_ = local;
  PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
  FreshState();
  engine::VideoPlayer* player = videoCtrl.Get();
  if (!player) return;
  if (videoFilePath_.empty()) {
    preVideoFilePath_ = videoFilePath_;
    player->Stop();
    SetTexture(empty_VideoTexture_);
    return;
  }
  // The same path is left running without a restart; if it has stopped, it is played again from
  // here.
  if (videoFilePath_ == preVideoFilePath_ && player->isPlaying()) return;
  if (ColorAnimation* face = loadFaceAnimation.Get()) face->StartTween();
  SetTexture(empty_VideoTexture_);
  // Must compare before the url is assigned below, as the old clip is stopped only when the path
  // really changes.
  if (player->url != videoFilePath_) player->Stop();
  player->url = videoFilePath_;
  player->Play();
  preVideoFilePath_ = videoFilePath_;
}

void PromotVideoPlayer::SetTexture(engine::TextureId texture) {
  engine::RawImage* image = videoRawImage.Get();
  // FreshState calls this on every frame, so the image is touched only when the texture differs.
  if (image && image->texture() != texture) image->SetTexture(texture);
}

void PromotVideoPlayer::FreshState() {
  if (empty_VideoTexture_ == 0) empty_VideoTexture_ = engine::VideoPlayer::BlackTexture(world());
  engine::VideoPlayer* player = videoCtrl.Get();
  bool hasPath = !videoFilePath_.empty();
  engine::TextureId shown = empty_VideoTexture_;
  // The player's texture counts only while it is playing and has one; until then black covers the
  // gap, including the time a new clip takes to load.
  if (hasPath && player && player->isPlaying() && player->texture() != 0) shown = player->texture();
  SetTexture(shown);
  // Depends on the path alone, so a clip that is still loading already counts as available.
  SetTargetState(hasPath);
}

void PromotVideoPlayer::SetTargetState(bool availableState) {
  for (const auto& state : playerState) {
    if (PromotVideoPlayerStates* states = state.Get()) states->SetTargetState(availableState);
  }
}

}  // namespace game
