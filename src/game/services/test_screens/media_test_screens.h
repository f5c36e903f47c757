// Two test screens for the promotion client's files, started by name and never shown to a player: the path log, which
// shows the game's storage folders and copies chosen content files into the promotion cache, and the video test
// screen, which lists the videos of a folder as buttons and plays them with speed, loop, mute and state read-outs.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
class VideoPlayer;
}  // namespace engine

namespace game {

class PromotVideoPlayer;

class LogApplicationPath : public engine::Component {
 public:
  static void Describe(engine::Type<LogApplicationPath>& type);

  void LogApplicationPathInfo();
  void AsppendInfo(const std::string& info);
  void OpenCacheFolder();
  /// Copies `ItemPaths` into the cache over the next frames, one a frame.
  void TryToCacheItem();
  /// The promotion client's cache folder.
  static std::string CachesDir();
  /// Writes `bytes` into the cache under `fileName` (its name only); the written path, or "" on failure.
  static std::string SaveFileToCachesDir(const std::string& fileName, const std::string& bytes);
  void Reload();
  void Quit();

  void OnFrame() override;

  std::string timeFormat = "{0}";
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::InputField> infoText;
  std::vector<std::string> ItemPaths;

 private:
  void WriteNextItem();
  int writing_ = -1;  // the next item to copy; -1 while no copy runs
};

class MedaiPlayerTestDemo : public engine::Component {
 public:
  static void Describe(engine::Type<MedaiPlayerTestDemo>& type);

  void ScanStreamAssetVideoFiles();
  /// Lists the files under `folder` whose extension is one of `formats` (any letter case), relative to the folder.
  static void ScanVideoFiles(std::vector<std::string>& list, std::string& folder,
                             const std::vector<std::string>& formats);
  void ScanVideoFile(const std::string& folder, bool isStreemFolder);
  void ScanVideoFile();
  void ChangeToStreamFolder();
  void ChangeToCacheDir();
  void FreshButtonText();
  void AddButtonsLister();
  void OnPlayVideoButtonClick(int index);
  void LoadVideo(const std::string& videoName);
  void LoadVideo();
  void FoldEndEditor(const std::string& text);
  void FileEndEditor(const std::string& text);
  void ToggleInverseLoop();
  void FreshStateInfo();
  void FreshAudioSourceState();
  void ChangeMuteState(bool flag);
  void NextSpeed();
  void SetSpeed(float speed);
  void NormalSpeed() { SetSpeed(1); }
  void UnLoad();
  void Play();
  void Pause();
  void Stop();
  void OnEnd();

  /// The speed after `current` in `speeds`, wrapping; the first when `current` is not among them.
  static float SpeedAfter(const std::vector<float>& speeds, float current);

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::InputField> folderInputField;
  std::vector<std::string> videoFormats{"mp4"};
  std::string videoFolder;
  bool isStreamAssetFileFolder = false;
  std::vector<engine::Ref<engine::Button>> buttons;
  std::vector<std::string> videoFiles;
  std::vector<std::string> streamAssetVideoFiles;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Toggle> videoSoundMute;
  float currentSpeed = 1;
  std::vector<float> speedList{0.5f, 1, 2, 4};
  engine::Ref<engine::InputField> videoFileInputField;
  std::string currentVideoName = "yard_clip.mp4";
  engine::Ref<PromotVideoPlayer> videoPlayer;
  engine::Ref<engine::VideoPlayer> scrMedia;
  engine::Ref<engine::Text> stateInfoText;
};

}  // namespace game
