/*
 * Runs two test screens as scene components that are created by name. The first writes the storage
 * folders into a text field and copies listed content files to the cache, with writing_ carrying
 * the position from frame to frame. The second keeps a folder and the videos found below it: a
 * scan fills videoFiles, the button labels are drawn from that list, and a click turns the
 * button's index back into a path for the player. Button listeners are added before the first
 * scan, because adding them puts plain numbers on the labels and the scan then replaces these with
 * file names.
 */
#include "game/services/test_screens/media_test_screens.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/input/keyboard.h"
#include "engine/platform/address.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "game/promotion/client/promot_resource_loader.h"
#include "game/promotion/views/media/promot_video_player.h"
#include "game/ui/dialogs/exit_game.h"

namespace game {
namespace fs = std::filesystem;
namespace {

engine::Registration<LogApplicationPath> pathRegistration("LogApplicationPath");
engine::Registration<MedaiPlayerTestDemo> mediaRegistration("MedaiPlayerTestDemo");

// Seconds since startup as text, used to stamp log lines. Without a current world it converts 0,
// so that static code such as ScanVideoFiles can log as well.
std::string RealTime() {
  engine::World* world = engine::World::CurrentOrNull();
  return engine::ToText(world ? world->time().realtimeSinceStartup() : 0.0f);
}

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, and a plain char above 127 can be negative.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

// A button's label: the text named "Label" below it, else its last text (the first is often an icon's).
engine::Text* LabelOf(engine::Button& button) {
  std::vector<engine::Text*> texts = button.sceneObject().GetComponentsInChildren<engine::Text>(true);
  for (engine::Text* text : texts) {
    if (text->sceneObject().name() == "Label") return text;
  }
  // No text at all gives nullptr, which both callers test before they write a label.
  return texts.empty() ? nullptr : texts.back();
}

}  // namespace

// --- Path log ---

void LogApplicationPath::Describe(engine::Type<LogApplicationPath>& type) {
  // The strings do not follow a rename of the C++ members, so a spelling such as "AsppendInfo" has
  // to be changed in both places or in neither.
  type.Base<engine::Component>()
      .Field("timeFormat", &LogApplicationPath::timeFormat)
      .Field("timeText", &LogApplicationPath::timeText)
      .Field("infoText", &LogApplicationPath::infoText)
      .Field("ItemPaths", &LogApplicationPath::ItemPaths)
      .Operation("LogApplicationPathInfo", &LogApplicationPath::LogApplicationPathInfo)
      .Operation("AsppendInfo", &LogApplicationPath::AsppendInfo)
      .Operation("OpenCacheFolder", &LogApplicationPath::OpenCacheFolder)
      .Operation("TryToCacheItem", &LogApplicationPath::TryToCacheItem)
      .Operation("Reload", &LogApplicationPath::Reload)
      .Operation("Quit", &LogApplicationPath::Quit);
}

std::string LogApplicationPath::CachesDir() { return PromotCache::CachesDir().string(); }

std::string LogApplicationPath::SaveFileToCachesDir(const std::string& fileName, const std::string& bytes) {
  // The folders in fileName are dropped: "videos/a.mp4" is stored as "a.mp4", so two items that
  // differ just in their folder share one cache name.
  return PromotCache::SaveFileToCachesDir(fs::path(fileName).filename().string(), bytes, true);
}

void LogApplicationPath::OnFrame() {
  if (engine::Text* text = timeText.Get()) {
    text->text = engine::Format(timeFormat, world().time().realtimeSinceStartup());
  }
  // One item a frame lets the screen redraw and show its log lines while a long list is copied.
  if (writing_ >= 0) WriteNextItem();
}

void LogApplicationPath::AsppendInfo(const std::string& info) {
  std::string line = info + " ->Time  " + RealTime();
  if (engine::InputField* field = infoText.Get()) {
    // The whole text is set again with the line added, so the field grows until
    // LogApplicationPathInfo clears it.
    field->SetText(field->text() + "\n" + line);
  } else {
    engine::LogInfo("{}", line);  // no field to show it in: the log keeps it
  }
}

void LogApplicationPath::LogApplicationPathInfo() {
  if (engine::InputField* field = infoText.Get()) field->SetText("");
  // dataPath and persistentDataPath both print this profile folder, so two equal entries in the
  // output are expected.
  fs::path profile = world().profileDir();
  AsppendInfo("PromotCache.CachesDir\n  " + CachesDir());
  AsppendInfo("dataPath\n  " + profile.string());
  AsppendInfo("temporaryCachePath\n  " + PromotVideoPlayer::TemporaryCacheFolder());
  AsppendInfo("persistentDataPath\n  " + profile.string());
  AsppendInfo("streamingAssetsPath\n  " + world().contentDir().string());
}

void LogApplicationPath::OpenCacheFolder() { engine::OpenAddress("file://" + CachesDir()); }

void LogApplicationPath::TryToCacheItem() {
  AsppendInfo("Start ToCache Item Count:" + std::to_string(ItemPaths.size()));
  // Moves the cursor to the first item and leaves the copying to OnFrame. A call during a running
  // copy starts again at item 0; with an empty ItemPaths the next frame logs the end line and
  // stops.
  writing_ = 0;
}

void LogApplicationPath::WriteNextItem() {
  // With two items, the first two frames handle items 0 and 1 and leave writing_ at 2. The third
  // frame finds 2 >= 2, logs the end and goes back to -1, which stops the calls from OnFrame.
  if (writing_ >= static_cast<int>(ItemPaths.size())) {
    AsppendInfo("End ToCache Item Count:" + std::to_string(ItemPaths.size()));
    writing_ = -1;
    return;
  }
  // The cursor moves on before anything can fail, so an unreadable or skipped file costs one frame
  // and the run continues with the next item instead of trying the same one again.
  const std::string& name = ItemPaths[static_cast<size_t>(writing_++)];
  AsppendInfo("WriteItemToCache:  " + name);
  fs::path source = world().contentDir() / name;
  AsppendInfo("WriteItemToCache:  " + source.string());
  // Binary mode keeps the bytes as they are on platforms where text mode translates line ends. The
  // file is held in memory as a whole before it is written.
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    AsppendInfo("Write ToCache File Error: cannot read " + source.string());
    return;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (CachesDir().find(world().contentDir().string()) != std::string::npos) {
    AsppendInfo("Skip: the cache folder lies inside the content folder");
    return;
  }
  std::string saved = SaveFileToCachesDir(name, bytes.str());
  AsppendInfo(saved.empty() ? "Write ToCache File Error: cannot write " + name : "Write ToCache File :" + saved);
}

void LogApplicationPath::Reload() { world().LoadScene(world().activeScene().name()); }

void LogApplicationPath::Quit() { world().RequestQuit(); }

// --- Video test screen ---

void MedaiPlayerTestDemo::Describe(engine::Type<MedaiPlayerTestDemo>& type) {
  // LoadVideo is overloaded, so the cast picks the version without arguments. videoFiles is not
  // registered because a scan rebuilds it.
  type.Base<engine::Component>()
      .Field("folderInputField", &MedaiPlayerTestDemo::folderInputField)
      .Field("videoFormats", &MedaiPlayerTestDemo::videoFormats)
      .Field("videoFolder", &MedaiPlayerTestDemo::videoFolder)
      .Field("isStreamAssetFileFolder", &MedaiPlayerTestDemo::isStreamAssetFileFolder)
      .Field("buttons", &MedaiPlayerTestDemo::buttons)
      .Field("streamAssetVideoFiles", &MedaiPlayerTestDemo::streamAssetVideoFiles)
      .Field("infoText", &MedaiPlayerTestDemo::infoText)
      .Field("videoSoundMute", &MedaiPlayerTestDemo::videoSoundMute)
      .Field("currentSpeed", &MedaiPlayerTestDemo::currentSpeed)
      .Field("speedList", &MedaiPlayerTestDemo::speedList)
      .Field("videoFileInputField", &MedaiPlayerTestDemo::videoFileInputField)
      .Field("currentVideoName", &MedaiPlayerTestDemo::currentVideoName)
      .Field("videoPlayer", &MedaiPlayerTestDemo::videoPlayer)
      .Field("scrMedia", &MedaiPlayerTestDemo::scrMedia)
      .Field("stateInfoText", &MedaiPlayerTestDemo::stateInfoText)
      .Operation("ChangeToStreamFolder", &MedaiPlayerTestDemo::ChangeToStreamFolder)
      .Operation("ChangeToCacheDir", &MedaiPlayerTestDemo::ChangeToCacheDir)
      .Operation("OnPlayVideoButtonClick", &MedaiPlayerTestDemo::OnPlayVideoButtonClick)
      .Operation("LoadVideo", static_cast<void (MedaiPlayerTestDemo::*)()>(&MedaiPlayerTestDemo::LoadVideo))
      .Operation("FoldEndEditor", &MedaiPlayerTestDemo::FoldEndEditor)
      .Operation("FileEndEditor", &MedaiPlayerTestDemo::FileEndEditor)
      .Operation("ToggleInverseLoop", &MedaiPlayerTestDemo::ToggleInverseLoop)
      .Operation("ChangeMuteState", &MedaiPlayerTestDemo::ChangeMuteState)
      .Operation("NextSpeed", &MedaiPlayerTestDemo::NextSpeed)
      .Operation("SetSpeed", &MedaiPlayerTestDemo::SetSpeed)
      .Operation("NormalSpeed", &MedaiPlayerTestDemo::NormalSpeed)
      .Operation("UnLoad", &MedaiPlayerTestDemo::UnLoad)
      .Operation("Play", &MedaiPlayerTestDemo::Play)
      .Operation("Pause", &MedaiPlayerTestDemo::Pause)
      .Operation("Stop", &MedaiPlayerTestDemo::Stop);
}

void MedaiPlayerTestDemo::ScanVideoFiles(std::vector<std::string>& list, std::string& folder,
                                         const std::vector<std::string>& formats) {
  // The folder is changed in place, so a caller that passes videoFolder finds it without its
  // closing slash afterwards. One slash is removed, not several.
  if (folder.ends_with("/")) folder.pop_back();
  list.clear();
  std::error_code code;
  if (!folder.empty() && fs::is_directory(folder, code)) {
    // The error_code overloads report failures without throwing. A folder that cannot be opened
    // ends the walk, and the names found up to then stay in the list.
    for (auto it = fs::recursive_directory_iterator(folder, code); !code && it != fs::recursive_directory_iterator();
         it.increment(code)) {
      if (!it->is_regular_file(code)) continue;
      std::string name = it->path().filename().string();
      size_t dot = name.rfind('.');
      if (dot == std::string::npos) continue;
      // The file's extension is lowered but the formats are not, so these must be lower case and
      // have no dot: "Clip.MP4" gives "mp4" and matches the format "mp4", while a format "MP4"
      // would match nothing.
      if (std::ranges::find(formats, Lower(name.substr(dot + 1))) == formats.end()) continue;
      list.push_back(fs::relative(it->path(), folder, code).string());
    }
    // Directory order is unspecified, and a button finds its file by index. Sorting keeps the same
    // files on the same buttons from one scan to the next.
    std::ranges::sort(list);
  }
  engine::LogInfo("ScanVideoFile: {} in Folder{}->{}", list.size(), folder, RealTime());
}

void MedaiPlayerTestDemo::ScanVideoFile(const std::string& folder, bool isStreemFolder) {
  engine::LogInfo("ScanVideoFile. isStreemFolder {}, Path:({})", Flag(isStreemFolder), folder);
  // The flag and the folder are set before the scan, which reads both. The input field comes after
  // it, so that it shows the folder as the scan left it.
  isStreamAssetFileFolder = isStreemFolder;
  videoFolder = folder;
  ScanVideoFile();
  if (engine::InputField* field = folderInputField.Get()) field->SetTextWithoutNotify(videoFolder);
}

void MedaiPlayerTestDemo::ScanVideoFile() {
  // A filled streamAssetVideoFiles takes the place of reading the disk. Its names are relative, so
  // videoFolder must still be the folder they belong to.
  if (isStreamAssetFileFolder && !streamAssetVideoFiles.empty()) {
    engine::LogInfo("ScanVideoFile. use streamAssetVideoFiles , count:({})", streamAssetVideoFiles.size());
    videoFiles = streamAssetVideoFiles;
  } else {
    ScanVideoFiles(videoFiles, videoFolder, videoFormats);
  }
  FreshButtonText();
}

void MedaiPlayerTestDemo::ScanStreamAssetVideoFiles() {
  // ScanVideoFiles edits its folder argument, so it gets a local copy here and videoFolder stays
  // untouched.
  std::string folder = world().contentDir().string();
  ScanVideoFiles(streamAssetVideoFiles, folder, videoFormats);
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() { ScanVideoFile(world().contentDir().string(), true); }

void MedaiPlayerTestDemo::ChangeToCacheDir() { ScanVideoFile(PromotVideoPlayer::TemporaryCacheFolder(), false); }

void MedaiPlayerTestDemo::FreshButtonText() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::Button* button = buttons[i].Get();
    if (!button) continue;
    if (engine::Text* label = LabelOf(*button)) {
      // With three files and five buttons, the buttons 3 and 4 read "Null", and
      // OnPlayVideoButtonClick refuses them. Files beyond the last button have no button to start
      // them.
      label->text = i < videoFiles.size() ? videoFiles[i] : "Null";
    }
  }
}

void MedaiPlayerTestDemo::AddButtonsLister() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::Button* button = buttons[i].Get();
    if (!button) continue;
    int index = static_cast<int>(i);
    // The index is captured by value because the loop variable is gone when the click comes. Run
    // this once: a second pass would add a second listener, and one click would load the video
    // twice.
    button->onClick.AddListener([this, index](const engine::Value&) { OnPlayVideoButtonClick(index); });
    if (engine::Text* label = LabelOf(*button)) {
      label->text = std::to_string(index);
    }
  }
}

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(int index) {
  int count = static_cast<int>(videoFiles.size());
  if (index < 0 || index >= count) {
    engine::LogError("OnPlayVideoButtonClick. error button Index:({}/{}): ", index, count);
    return;
  }
  const std::string& file = videoFiles[static_cast<size_t>(index)];
  std::string path = (fs::path(videoFolder) / file).string();
  engine::LogInfo("OnPlayVideoButtonClick. Index:({}/{}): ({}): TempError:({})", index, count, file, path);
  LoadVideo(path);
}

void MedaiPlayerTestDemo::LoadVideo(const std::string& videoName) {
  // The name is stored first because the overload without arguments reads currentVideoName.
  // Clicked and typed names thus take the same route.
  currentVideoName = videoName;
  if (engine::InputField* field = videoFileInputField.Get()) field->SetTextWithoutNotify(videoName);
  LoadVideo();
}

void MedaiPlayerTestDemo::LoadVideo() {
  engine::LogInfo("LoadVideo:{} -> {}", currentVideoName, RealTime());
  std::string temporary = PromotVideoPlayer::TemporaryCacheFolder();
  if (!temporary.empty() && currentVideoName.starts_with(temporary)) {
    engine::LogInfo("LoadVideo from the cache folder; isStreamAssetFileFolder {}", Flag(isStreamAssetFileFolder));
  }
  std::string path = currentVideoName;
  // A bare name such as "yard_clip.mp4" is looked up in "videos" below the content folder. An
  // absolute path passes unchanged, and an empty name is handed on without a folder in front.
  if (!path.empty() && fs::path(path).is_relative()) path = (world().contentDir() / "videos" / path).string();
  if (PromotVideoPlayer* player = videoPlayer.Get()) player->SetVideoFilePath(path);
}

// Stores the text without scanning, so the list and the labels keep their content until the next
// scan.
void MedaiPlayerTestDemo::FoldEndEditor(const std::string& text) { videoFolder = text; }

// Stores the name without loading it; LoadVideo() picks it up when called.
void MedaiPlayerTestDemo::FileEndEditor(const std::string& text) { currentVideoName = text; }

void MedaiPlayerTestDemo::ToggleInverseLoop() {
  if (engine::VideoPlayer* player = scrMedia.Get()) player->isLooping = !player->isLooping;
}

void MedaiPlayerTestDemo::FreshStateInfo() {
  engine::Text* text = stateInfoText.Get();
  engine::VideoPlayer* player = scrMedia.Get();
  if (!text || !player) return;
  // The size follows once more here, but as "null" while the player has no texture, which tells a
  // missing texture from one whose size is merely unusual.
  std::string texture = player->texture() != 0
                            ? " " + std::to_string(player->width()) + "." + std::to_string(player->height())
                            : std::string(" null");
  text->text = " ->loop " + Flag(player->isLooping) + " ->Szie :(" + std::to_string(player->width()) + " , " +
               std::to_string(player->height()) + ")" + " -> texture size" + texture +
               " ->Speed :" + engine::ToText(currentSpeed) + " ->Duration :(" + std::to_string(player->frame()) +
               " / " + std::to_string(player->frameCount()) + ")" + " \n->State :-> isPlaying " +
               Flag(player->isPlaying()) + "-> isPaused " + Flag(player->isPaused()) + "-> isPrepared " +
               Flag(player->isPrepared());
}

void MedaiPlayerTestDemo::FreshAudioSourceState() {
  if (engine::Text* text = infoText.Get()) text->text = " -> mute :" + Flag(PromotVideoPlayer::GetMute(scrMedia.Get()));
}

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
  engine::LogInfo("ChangeMuteState{} -> {}", Flag(flag), RealTime());
  PromotVideoPlayer::SetMute(scrMedia.Get(), flag);
  // The engine player gets the new state for the sound itself, and _mute is set as well so that
  // the wrapper around it holds the same value.
  if (PromotVideoPlayer* player = videoPlayer.Get()) player->_mute = flag;
  FreshAudioSourceState();
}

float MedaiPlayerTestDemo::SpeedAfter(const std::vector<float>& speeds, float current) {
  if (speeds.empty()) return current;
  // With 0.5, 1, 2, 4 a current speed of 1 gives 2, and 4 wraps to 0.5. The match is exact, so 3
  // also gives 0.5. The first match counts, so a list with a repeated speed would keep going round
  // its first part.
  auto found = std::ranges::find(speeds, current);
  if (found == speeds.end() || found + 1 == speeds.end()) return speeds.front();
  return *(found + 1);
}

void MedaiPlayerTestDemo::NextSpeed() {
  if (speedList.empty()) return;
  SetSpeed(SpeedAfter(speedList, currentSpeed));
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
  // The speed is kept even without a player, since NextSpeed and the state line work from
  // currentSpeed and do not ask the player.
  currentSpeed = speed;
  if (engine::VideoPlayer* player = scrMedia.Get()) player->playbackSpeed = speed;
}

// The same as Stop; the path set by LoadVideo is not cleared here.
void MedaiPlayerTestDemo::UnLoad() { Stop(); }

void MedaiPlayerTestDemo::Play() {
  engine::VideoPlayer* player = scrMedia.Get();
  if (!player) return;
  if (player->isPaused() && !player->isPlaying()) player->Stop();  // so that play starts from the beginning
  player->Play();
}

void MedaiPlayerTestDemo::Pause() {
  if (engine::VideoPlayer* player = scrMedia.Get()) player->Pause();
}

void MedaiPlayerTestDemo::Stop() {
  if (engine::VideoPlayer* player = scrMedia.Get()) player->Stop();
}

void MedaiPlayerTestDemo::OnEnd() {
  engine::VideoPlayer* player = scrMedia.Get();
  engine::LogInfo("Play End: ({}) -> {}", player ? player->url : std::string(), RealTime());
}

void MedaiPlayerTestDemo::OnStart() {
  AddButtonsLister();
  ScanVideoFile(PromotVideoPlayer::TemporaryCacheFolder(), false);
  if (engine::VideoPlayer* player = scrMedia.Get()) {
    player->loopPointReached.AddListener([this](const engine::Value&) { OnEnd(); });
  }
  if (engine::InputField* field = folderInputField.Get()) {
    field->SetTextWithoutNotify(videoFolder);
    field->onEndEdit.AddListener([this](const engine::Value& value) {
      // The event carries a variant, so a value that is not a string is ignored.
      if (const auto* text = std::get_if<std::string>(&value)) FoldEndEditor(*text);
    });
  }
  if (engine::InputField* field = videoFileInputField.Get()) {
    field->SetTextWithoutNotify(currentVideoName);
    field->onEndEdit.AddListener([this](const engine::Value& value) {
      if (const auto* text = std::get_if<std::string>(&value)) FileEndEditor(*text);
    });
  }
  if (engine::Toggle* toggle = videoSoundMute.Get()) {
    // The toggle takes over the player's present state silently and before its listener is added,
    // so opening the screen does not change the sound.
    toggle->SetIsOnWithoutNotify(PromotVideoPlayer::GetMute(scrMedia.Get()));
    toggle->onValueChanged.AddListener([this](const engine::Value& value) {
      if (const bool* flag = std::get_if<bool>(&value)) ChangeMuteState(*flag);
    });
  }
}

void MedaiPlayerTestDemo::OnFrame() {
  // The read-outs are polled each frame because playback moves on without any call to this screen.
  FreshStateInfo();
  FreshAudioSourceState();
  if (engine::Keyboard::Of(world()).GetKeyUp(engine::Keyboard::kBackKey)) ExitGame::QuitGame();
}

}  // namespace game
