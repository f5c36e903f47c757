// Plays one looping video of a promoted game into a raw image, its sound through an audio source that can be muted.
// The file is first copied into the game's own cache folder; the picture stays black until the first frame, and
// groups of components and objects switch between an available and an unavailable look by whether a video is set.
// A card's video slot hands it a path (or an empty one) through an event bound in the templates.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/render/ui_batch.h"
#include "engine/scene/component.h"

namespace engine {
class RawImage;
class VideoPlayer;
}  // namespace engine

namespace game {

class ColorAnimation;

/// Two looks of a video area: what shows while a video is set, and what shows while none is.
class PromotVideoPlayerStates : public engine::Component {
 public:
  static void Describe(engine::Type<PromotVideoPlayerStates>& type);
  void SetTargetState(bool availableState);

  std::vector<engine::Ref<engine::Component>> availableBehaviours;
  std::vector<engine::Ref<engine::Component>> unAvailableBehaviours;
  std::vector<engine::Ref<engine::SceneObject>> availableItems;
  std::vector<engine::Ref<engine::SceneObject>> unAvailableItems;
};

class PromotVideoPlayer : public engine::Component {
 public:
  static void Describe(engine::Type<PromotVideoPlayer>& type);

  bool mute() const { return _mute; }
  void SetMuteState(bool value);
  void FreshMuteState();
  bool isPlaying() const;
  /// Mutes or unmutes every audio source a player's sound goes to; logs and does nothing for a missing player or
  /// one whose sound goes elsewhere.
  static void SetMute(engine::VideoPlayer* videoCtrl, bool flag);
  static bool GetMute(engine::VideoPlayer* videoCtrl);

  /// Copies the file into the cache and plays it from there; an empty path stops the video.
  void SetVideoFilePath(const std::string& path);
  void PlayVideo();
  void SetTexture(engine::TextureId texture);
  void FreshState();
  /// The path to play: the cached copy, made when missing; the given path when it cannot be copied.
  static std::string CheckCopyVideoFile(const std::string& originPath);
  /// The game's own cache folder, inside the profile.
  static std::string TemporaryCacheFolder();

  const std::string& videoFilePath() const { return videoFilePath_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  bool _mute = false;
  engine::Ref<ColorAnimation> loadFaceAnimation;
  engine::Ref<engine::RawImage> videoRawImage;
  engine::Ref<engine::VideoPlayer> videoCtrl;
  std::vector<engine::Ref<PromotVideoPlayerStates>> playerState;

 private:
  static std::string GetInnerCacheFilePath(const std::string& originPath);
  void SetTargetState(bool availableState);

  std::string preVideoFilePath_;
  std::string videoFilePath_;
  engine::TextureId empty_VideoTexture_ = 0;
};

}  // namespace game
