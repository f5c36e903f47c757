/*
 * Takes pictures from cameras or from the finished screen, shrinks and stamps them, writes them to
 * a folder and keeps records of them for the preview and the gallery. A capture first takes the
 * lock `inProcess`, then passes through DealScreenShot and TextureToFile, and ends in
 * CheckAutoShowScreenshotElement, where either the preview takes over the lock or it is released
 * at once. Camera captures finish within the call; screen captures finish in a callback at the end
 * of the frame. The files on disk decide what exists: Show lists them and fits the records to that
 * list. One recorded manager serves callers through Instance, and the demo component ties buttons
 * to it.
 */
#include "game/photo/screenshot_manager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/input/keyboard.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/time/time_manager.h"
#include "game/core/version.h"
#include "game/photo/screenshot_gallery.h"
#include "game/photo/screenshot_preview.h"

namespace fs = std::filesystem;

namespace game {
namespace {

engine::Registration<MobileScreenshotManager> managerRegistration("MobileScreenshotManager");
engine::Registration<MobileScreenshotDemo> demoRegistration("MobileScreenshotDemo");
engine::EnumRegistration<TextureAnchor> anchors("TextureAnchor", {{"UpperLeft", TextureAnchor::UpperLeft},
                                                                  {"UpperCenter", TextureAnchor::UpperCenter},
                                                                  {"UpperRight", TextureAnchor::UpperRight},
                                                                  {"MiddleLeft", TextureAnchor::MiddleLeft},
                                                                  {"MiddleCenter", TextureAnchor::MiddleCenter},
                                                                  {"MiddleRight", TextureAnchor::MiddleRight},
                                                                  {"LowerLeft", TextureAnchor::LowerLeft},
                                                                  {"LowerCenter", TextureAnchor::LowerCenter},
                                                                  {"LowerRight", TextureAnchor::LowerRight}});

// Removed from the product's name to make the folder's name, in this order.
const char* const kInvalidChars[] = {"\\", "/", ":", "*", "?", "\"", "|", "<", ">"};

// Calls the object only when its state really changes.
void SetActive(engine::SceneObject& object, bool active) {
  if (object.activeSelf() != active) object.SetActive(active);
}

}  // namespace

// --- ScreenshotData ---

ScreenshotData::~ScreenshotData() = default;

// One record shared by callers that have nothing to show. As long as its path stays empty, Load
// returns 0 for it and creates no texture.
const std::shared_ptr<ScreenshotData>& ScreenshotData::Empty() {
  static const std::shared_ptr<ScreenshotData> empty = std::make_shared<ScreenshotData>();
  return empty;
}

bool ScreenshotData::Same(const ScreenshotData* a, const ScreenshotData* b) {
  // Two missing records count as the same; a missing one never equals an existing one.
  if (a == nullptr || b == nullptr) return a == b;
  return a->Equals(b);
}

// The separator is taken from the path itself, so "a/b.png" gives "b.png"; a path without one is
// returned whole.
std::string ScreenshotData::shotFileName() const {
  const std::string separator = MobileScreenshotManager::FolderSeparatedStr(path);
  const size_t last = path.rfind(separator);
  return last == std::string::npos ? path : path.substr(last + 1);
}

// Gives the picture's texture, or 0 when there is no file. A texture that is still alive is used
// again, so calling this often costs little; after Dispose the file is read anew.
engine::TextureId ScreenshotData::Load(MobileScreenshotManager& manager) {
  engine::Textures& textures = engine::Textures::Of(manager.world());
  if (sprite != 0 && sprite == tex && textures.Size(sprite).x > 0) return sprite;
  // The error code form reports a failed lookup as "not a file" instead of throwing.
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return 0;
  // A fresh capture already has `tex` but no `sprite` yet, so its first Load takes over that
  // texture without reading the file back.
  if (tex == 0 || textures.Size(tex).x <= 0) tex = LoadTextureByIO(path, manager.screenshotTargetSize);
  if (tex == 0) return sprite;
  sprite = tex;
  return sprite;
}

// Returns 0 without a current world or when the file cannot be decoded; the latter is logged as a
// warning. The caller owns the new texture and has to release it.
engine::TextureId ScreenshotData::LoadTextureByIO(const std::string& path, engine::Vec2 size) {
  (void)size;  // decoding gives the texture the picture's own size
  engine::World* world = engine::World::CurrentOrNull();
  if (world == nullptr) return 0;
  std::string error;
  std::optional<engine::Picture> picture = engine::LoadPictureFile(path, engine::PixelFormat::Rgb8, &error);
  if (!picture) {
    engine::LogWarning("cannot show the picture {}", error);
    return 0;
  }
  return engine::Textures::Of(*world).Create(picture->width(), picture->height(), engine::PixelFormat::Rgb8,
                                             picture->bytes().data());
}

// May be called repeatedly: both ids are set to 0, so a second call finds nothing to release.
// Clearing them also makes the next Load read the file again.
void ScreenshotData::Dispose() {
  if (engine::World* world = engine::World::CurrentOrNull(); world && tex != 0) {
    engine::Textures::Of(*world).Release(tex);
  }
  tex = 0;
  sprite = 0;
}

// --- MobileScreenshotManager ---

void MobileScreenshotManager::Describe(engine::Type<MobileScreenshotManager>& type) {
  type.Base<engine::Component>()
      .Field("screenshotAutoShow", &MobileScreenshotManager::screenshotAutoShow)
      .Field("screenshotLogo", &MobileScreenshotManager::screenshotLogo)
      .Field("screenshotLogoAlpha", &MobileScreenshotManager::screenshotLogoAlpha)
      .Field("screenshotLogotAnchor", &MobileScreenshotManager::screenshotLogotAnchor)
      .Field("addLogo", &MobileScreenshotManager::addLogo)
      .Field("limitScreenshotSize", &MobileScreenshotManager::limitScreenshotSize)
      .Field("screenshotTargetSize", &MobileScreenshotManager::screenshotTargetSize)
      .Field("screenshotFilePathList", &MobileScreenshotManager::screenshotFilePathList)
      .Field("scrollViewCanvas", &MobileScreenshotManager::scrollViewCanvas)
      .Field("pictureFormat", &MobileScreenshotManager::pictureFormat)
      .Field("screenshotButton", &MobileScreenshotManager::screenshotButton)
      .Operation("Init", &MobileScreenshotManager::Init)
      .Operation("Show", &MobileScreenshotManager::Show)
      .Operation("Hide", &MobileScreenshotManager::Hide)
      .Operation("UnlockScreenshotProcess", &MobileScreenshotManager::UnlockScreenshotProcess)
      .Operation("CaptureScreen", &MobileScreenshotManager::CaptureScreen)
      .Operation("CaptureMainCamera", &MobileScreenshotManager::CaptureMainCamera)
      .Operation("ClearAllScreenshots", &MobileScreenshotManager::ClearAllScreenshots);
}

// Looks in three places, cheapest first: the recorded manager, one already in the world, and last
// a new one from the template. Returns nullptr without a world or when the template gives no
// manager, so callers have to check.
MobileScreenshotManager* MobileScreenshotManager::Instance() {
  if (MobileScreenshotManager* recorded = instance_.Get()) return recorded;
  engine::World* world = engine::World::CurrentOrNull();
  if (world == nullptr) return nullptr;
  if (auto* found = world->FindObjectOfType<MobileScreenshotManager>()) {
    instance_ = found;
    return found;
  }
  engine::SceneObject* made = world->InstantiateTemplate("photo/MobileScreenshotManager");
  auto* manager = made ? made->GetComponent<MobileScreenshotManager>() : nullptr;
  if (manager == nullptr) return nullptr;
  instance_ = manager;
  // Does nothing if the manager was already set up on creation, as Init runs once.
  manager->Init();
  return manager;
}

void MobileScreenshotManager::OnCreate() {
  // The first manager stays the recorded one; a second one sets itself up but does not replace it.
  if (!instance_.Get()) {
    instance_ = this;
    static engine::World* resetWith = nullptr;
    // The reset callback is registered once per world, not once per manager. It also clears
    // `resetWith`, so that a later world registers its own callback even if it happens to sit at
    // the same address.
    if (resetWith != &world()) {
      resetWith = &world();
      world().OnReset([] {
        instance_ = nullptr;
        resetWith = nullptr;
      });
    }
  }
  Init();
}

void MobileScreenshotManager::OnDestroy() {
  // Another manager may be the recorded one, and its entry must stay.
  if (instance_.Get() == this) instance_ = nullptr;
  // Textures are not freed with their records, so they are released here. A capture that is also
  // in the list is disposed twice, which does no harm.
  for (const ScreenshotDataRef& data : dataList) data->Dispose();
  if (currnetScreenshotData) currnetScreenshotData->Dispose();
}

void MobileScreenshotManager::Init() {
  // The target size below is fitted from its own value, so a second run would work on an already
  // fitted size.
  if (initFlag) return;
  initFlag = true;
  if (MobileScreenshotScrollView* gallery = scrollViewCanvas.Get()) SetActive(gallery->sceneObject(), false);
  if (MobileScreenshotAutoShow* preview = screenshotAutoShow.Get()) SetActive(preview->sceneObject(), false);
  screenshotTargetSize = TextureUtility::GetFitScreenshotSize(screenshotTargetSize);
}

void MobileScreenshotManager::Show(int index) {
  MobileScreenshotBrowerButton::FreshElementCount(0);
  screenshotFilePathList = LoadScreenshotPaths();
  // Merged at every opening: records of vanished files go, new files get records, and the records of files that
  // remain keep their loaded pictures.
  std::vector<ScreenshotDataRef> kept;
  for (const ScreenshotDataRef& data : dataList) {
    if (std::find(screenshotFilePathList.begin(), screenshotFilePathList.end(), data->path) !=
        screenshotFilePathList.end()) {
      kept.push_back(data);
    } else {
      data->Dispose();
    }
  }
  // What remains keeps its order, newest first, the same order as the path list.
  dataList = std::move(kept);
  // Walks both lists in step. As the kept records are in file order, a mismatch at i means a file
  // without a record: with files c, b, a and records b, a, the first step inserts c, and b and a
  // then match.
  for (size_t i = 0; i < screenshotFilePathList.size(); ++i) {
    const std::string& path = screenshotFilePathList[i];
    if (i < dataList.size()) {
      if (dataList[i]->path != path) {
        dataList.insert(dataList.begin() + static_cast<std::ptrdiff_t>(i), std::make_shared<ScreenshotData>(path));
      }
    } else {
      dataList.push_back(std::make_shared<ScreenshotData>(path));
    }
  }
  // The loop leaves at least one record per file, so this can only cut a surplus and never adds
  // null records.
  dataList.resize(screenshotFilePathList.size());
  if (MobileScreenshotScrollView* gallery = scrollViewCanvas.Get()) {
    // Filled before it is switched on, so the gallery does not appear with the previous list.
    gallery->Load(dataList, index);
    SetActive(gallery->sceneObject(), true);
  }
}

void MobileScreenshotManager::Hide() {
  MobileScreenshotScrollView* gallery = scrollViewCanvas.Get();
  if (gallery == nullptr) return;
  SetActive(gallery->sceneObject(), false);
  if (gallery->setTimeScale) TimeManager::SetScale(1);
}

// True when a preview is bound, switched on and set to stop time. The capture methods use it to
// decide whether to touch the time scale at all.
bool MobileScreenshotManager::PreviewHoldsTime() const {
  const MobileScreenshotAutoShow* preview = screenshotAutoShow.Get();
  return preview && preview->enableAutoShow && preview->setTimeScale;
}

// Ends a capture. If the preview declines the picture, nobody else would unlock, so the button and
// the lock are released here.
void MobileScreenshotManager::CheckAutoShowScreenshotElement(const ScreenshotDataRef& data) {
  MobileScreenshotAutoShow* preview = screenshotAutoShow.Get();
  if (preview && preview->ShowWithCheck(data)) return;  // the preview unlocks when it ends
  const bool heldTime = PreviewHoldsTime();
  UnlockScreenshotProcess();
  // A screen capture stops time before the picture exists; without this line, a declined preview
  // would leave the game standing still.
  if (heldTime) TimeManager::SetScale(1);
}

// Remembers the button so that unlocking can enable the same one again. It may be null, for
// captures not started from a button.
void MobileScreenshotManager::LockScreenshotProcess(engine::Button* evt) {
  screenshotButton = evt;
  if (evt) evt->interactable = false;
  inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
  if (engine::Button* button = screenshotButton.Get()) button->interactable = true;
  inProcess = false;
}

// Null elements are skipped, but a null `data` does match an element that holds no record.
bool MobileScreenshotManager::CheckPreloadScreenshotFlag(const std::vector<MobileScreenshotElement*>& preloadList,
                                                         const ScreenshotData* data) {
  return std::any_of(preloadList.begin(), preloadList.end(), [data](const MobileScreenshotElement* element) {
    return element && ScreenshotData::Same(element->data.get(), data);
  });
}

// Ends with a separator, so a file name can be appended directly. The folder itself is made when a
// picture is saved or the folder is listed.
std::string MobileScreenshotManager::GetScreenshotFolder() {
  engine::World* world = engine::World::CurrentOrNull();
  std::string base = world ? (world->profileDir() / "pictures").string() : std::string("pictures");
  const std::string separator = FolderSeparatedStr(base);
  if (!base.ends_with(separator)) base += separator;
  return base + RemoveInvlidFileNameChar(kProductName) + separator;
}

std::string MobileScreenshotManager::RemoveInvlidFileNameChar(std::string filename) {
  for (const char* bad : kInvalidChars) {
    const std::string_view what(bad);
    // The search goes on at the place just erased, where the next character has moved up, so
    // neighbours are caught too: "a::b" becomes "ab".
    for (size_t at = filename.find(what); at != std::string::npos; at = filename.find(what, at)) {
      filename.erase(at, what.size());
    }
  }
  return filename;
}

// A forward slash anywhere in the path decides for "/"; otherwise the answer is a backslash. An
// empty path is judged by the profile's picture folder.
std::string MobileScreenshotManager::FolderSeparatedStr(std::string path) {
  if (path.empty()) {
    engine::World* world = engine::World::CurrentOrNull();
    path = world ? (world->profileDir() / "pictures").string() : std::string();
  }
  return path.find('/') != std::string::npos ? "/" : "\\";
}

// Keeps what follows the last dot or colon: "a.b::C" gives "C".
std::string MobileScreenshotManager::GetShortTypeName(std::string_view qualifiedName) {
  size_t last = qualifiedName.find_last_of(".:");
  return std::string(last == std::string_view::npos ? qualifiedName : qualifiedName.substr(last + 1));
}

// Names the file by the local time, largest unit first and padded with zeros, so sorting by name
// sorts by time; LoadScreenshotPaths relies on it. Hour 9 has to become "09", or it would sort
// after hour 10.
std::string MobileScreenshotManager::GetFullFileName(const std::string& formatStr) {
  engine::LocalTime now;
  if (engine::World* world = engine::World::CurrentOrNull()) now = world->clock().Now();
  // An empty format or exactly "jpg" gives ".jpg"; everything else gives ".png".
  const std::string extension = formatStr.empty() || formatStr == "jpg" ? ".jpg" : ".png";
  return GetScreenshotFolder() + engine::Format("{0:D4}{1:D2}{2:D2}{3:D2}{4:D2}{5:D2}{6}", now.year, now.month, now.day,
                                                now.hour, now.minute, now.second, extension);
}

ScreenshotDataRef MobileScreenshotManager::GetScreenshot(engine::Camera* targetCamera, engine::Button* evt) {
  // Turned away before the lock is taken, so the button stays usable.
  if (targetCamera == nullptr) return nullptr;
  return GetScreenshot(std::vector<engine::Camera*>{targetCamera}, evt);
}

// Returns nullptr when a capture is already running. A capture that was started but failed returns
// a record instead, so the two cases can be told apart.
ScreenshotDataRef MobileScreenshotManager::GetScreenshot(const std::vector<engine::Camera*>& targetCameraList,
                                                         engine::Button* evt) {
  if (inProcess) return nullptr;
  LockScreenshotProcess(evt);
  const engine::Vec2 screen = engine::Renderer::Of(world()).screenSize();
  ScreenshotDataRef data = CaptureCameraScreenshot(targetCameraList, static_cast<int>(screen.x),
                                                   static_cast<int>(screen.y), GetFullFileName(pictureFormat));
  KeepCapture(data);
  // Has to come before the preview, so that a gallery record of the same file does not go on
  // showing the replaced picture.
  ForgetOlderPicture(data);
  CheckAutoShowScreenshotElement(data);
  // Still locked here means the preview took the picture and is now showing it. Had it declined,
  // the lock would be gone and time should run on.
  if (inProcess && PreviewHoldsTime()) TimeManager::SetScale(0);
  return data;
}

// Only asks for the picture: the screen is read at the end of the frame, after this call has
// returned. The callback is not run when the request is refused.
void MobileScreenshotManager::GetScreenshot(engine::Button* evt,
                                            std::function<void(const ScreenshotDataRef&)> callback) {
  if (inProcess) return;
  LockScreenshotProcess(evt);
  // Stored only once the lock is held, so a refused request cannot replace the callback of the one
  // still running.
  getScreenshotCallbackAction = std::move(callback);
  // Time stops now because the frame is finished later; CheckAutoShowScreenshotElement starts it
  // again if no preview follows.
  if (PreviewHoldsTime()) TimeManager::SetScale(0);
  engine::Renderer::Of(world()).ReadScreenAtEndOfFrame(
      [self = engine::Ref<MobileScreenshotManager>(this)](const engine::PixelImage& screen) {
        MobileScreenshotManager* manager = self.Get();
        if (manager == nullptr) return;
        engine::Picture picture = engine::Picture::FromImage(screen);
        ScreenshotDataRef data;
        if (picture.empty()) {
          engine::LogError("the screen could not be read back for a picture");
          // A failed read still goes on with an empty record, so that the steps below get to
          // settle the lock and run the callback.
          data = std::make_shared<ScreenshotData>();
        } else {
          data = TextureToFile(manager->DealScreenShot(picture), GetFullFileName(manager->pictureFormat));
        }
        manager->KeepCapture(data);
        manager->GetScreenshotResult(data);
      });
}

void MobileScreenshotManager::CaptureMainCamera(engine::Button* evt) {
  engine::SceneObject* found = world().FindWithTag("MainCamera");
  engine::Camera* camera = found ? found->GetComponent<engine::Camera>() : nullptr;
  if (camera == nullptr) engine::LogWarning("no camera tagged MainCamera to take a picture with");
  // A missing camera is passed on as null, which takes no picture and leaves the button alone.
  GetScreenshot(camera, evt);
}

void MobileScreenshotManager::KeepCapture(const ScreenshotDataRef& data) {
  // The last capture's picture is freed when the next one takes its place: nothing else holds it (the gallery makes
  // records of its own from the files), and a texture lives as long as the world unless it is released.
  const ScreenshotDataRef previous = currnetScreenshotData;
  currnetScreenshotData = data;
  // Keeping the same record twice must not free the texture it is showing.
  if (!previous || previous == data) return;
  if (std::find(dataList.begin(), dataList.end(), previous) == dataList.end()) previous->Dispose();
}

void MobileScreenshotManager::ForgetOlderPicture(const ScreenshotDataRef& data) {
  if (ScreenshotData::IsNullOrEmpty(data)) return;
  // A second picture within the same second replaced the file: a gallery record of it reads the new one.
  for (const ScreenshotDataRef& old : dataList) {
    // The new record itself is passed over, since its texture is the fresh one.
    if (old != data && old->Equals(data.get())) old->Dispose();
  }
}

// The callback comes last, when the preview has already accepted or declined. It also gets the
// empty record of a failed capture, so it has to check what it receives.
void MobileScreenshotManager::GetScreenshotResult(const ScreenshotDataRef& data) {
  ForgetOlderPicture(data);
  CheckAutoShowScreenshotElement(data);
  if (getScreenshotCallbackAction) getScreenshotCallbackAction(data);
}

// Does not return null: if drawing or saving fails, the record has no path.
ScreenshotDataRef MobileScreenshotManager::CaptureCameraScreenshot(const std::vector<engine::Camera*>& cameraList,
                                                                   int width, int height, const std::string& path) {
  engine::Picture picture =
      engine::Picture::FromImage(engine::Renderer::Of(world()).RenderCameras(cameraList, width, height));
  if (picture.empty()) {
    engine::LogError("the cameras could not be drawn for a picture");
    return std::make_shared<ScreenshotData>();
  }
  return TextureToFile(DealScreenShot(picture), path);
}

engine::Picture MobileScreenshotManager::DealScreenShot(const engine::Picture& source) {
  // Scaled first, so the logo is put on at the final size and is not shrunk with the picture.
  engine::Picture picture = limitScreenshotSize ? TextureUtility::ScaleTexture(source, screenshotTargetSize) : source;
  if (!addLogo || screenshotLogo.path.empty()) return picture;
  engine::Textures& textures = engine::Textures::Of(world());
  const engine::Picture logo = engine::Picture::FromTexture(textures, textures.Load(screenshotLogo.path));
  // A logo that cannot be read does not cost the picture; it is saved without one.
  if (logo.empty()) return picture;
  return TextureUtility::CombineTexture(picture, &logo, screenshotLogotAnchor, screenshotLogoAlpha);
}

// The path is filled in only after the file has been written. The early returns therefore hand
// back a record without a path, which is how callers see a failure.
ScreenshotDataRef MobileScreenshotManager::TextureToFile(const engine::Picture& tex, const std::string& path) {
  auto data = std::make_shared<ScreenshotData>();
  if (path.empty()) {
    engine::LogError("invalid file path");
    return data;
  }
  const fs::path file(path);
  std::string extension = file.extension().string();
  // The extension is compared in lower case, so ".PNG" counts as PNG. The parameter is unsigned
  // because tolower is undefined for negative values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // An extension other than ".png" is written as JPEG.
  const auto kind = extension == ".png" ? engine::PictureFileType::Png : engine::PictureFileType::Jpg;
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = engine::EncodePicture(tex, kind, 100, &error);
  if (!bytes) {
    engine::LogError("cannot save the picture {}: {}", path, error);
    return data;
  }
  std::error_code ec;
  // An existing folder is not an error here.
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    engine::LogError("cannot save the picture {}: cannot create its folder: {}", path, ec.message());
    return data;
  }
  // Written beside and renamed over an older file of the same name, so a failed write leaves that file whole.
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (!engine::WriteFileAtomic(file, text, &error)) {
    engine::LogError("cannot save the picture: {}", error);
    return data;
  }
  engine::LogInfo("Save Screenshot {}", path);
  data->path = path;
  if (engine::World* world = engine::World::CurrentOrNull()) {
    // The picture is still in memory, so it becomes a texture right away; `sprite` stays 0 until
    // Load takes it over.
    data->tex = engine::Textures::Of(*world).Create(tex.width(), tex.height(), tex.format(), tex.bytes().data());
  }
  return data;
}

void MobileScreenshotManager::ClearAllScreenshots() {
  // Listed anew: pictures taken since the gallery was last opened are cleared too.
  screenshotFilePathList = LoadScreenshotPaths();
  for (const std::string& path : screenshotFilePathList) {
    std::error_code ec;
    fs::remove(path, ec);
    // A file that is already gone is not an error for remove. A real failure ends the loop, and
    // the files after it stay on disk.
    if (ec) {
      engine::LogError("Clear Screenshot Error : {}: {}", path, ec.message());
      break;
    }
  }
  // Only an open gallery is emptied here. For a closed one the old records may stay, as Show drops
  // those whose files are gone.
  if (MobileScreenshotScrollView* gallery = scrollViewCanvas.Get(); gallery && gallery->sceneObject().activeSelf()) {
    // Released before the list is cleared; afterwards the textures could no longer be reached
    // through it.
    for (const ScreenshotDataRef& data : dataList) data->Dispose();
    dataList.clear();
    screenshotFilePathList.clear();
    gallery->Load(dataList, -1);
  }
  MobileScreenshotBrowerButton::FreshElementCount(0);
}

// Lists the regular files in the folder whatever their extension. The folder is made first, so a
// player without pictures gets an empty list and no error.
std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() {
  std::vector<std::string> paths;
  const fs::path folder(GetScreenshotFolder());
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec) {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      // A separate error code: an entry whose type cannot be read is skipped, while an error in
      // `ec` would end the walk.
      std::error_code kind;
      if (it->is_regular_file(kind)) paths.push_back(it->path().string());
    }
  }
  if (ec) engine::LogError("Search screenshots path error :{}", ec.message());
  // Names begin with the time, so descending order puts the newest first. Show needs this fixed
  // order to match records with files.
  std::sort(paths.begin(), paths.end(), std::greater<>());
  return paths;
}

// --- MobileScreenshotDemo ---

void MobileScreenshotDemo::Describe(engine::Type<MobileScreenshotDemo>& type) {
  type.Base<engine::Component>()
      .Field("screenshotSingleCameraButton", &MobileScreenshotDemo::screenshotSingleCameraButton)
      .Field("screenshotCameraListButton", &MobileScreenshotDemo::screenshotCameraListButton)
      .Field("screenshotUIButton", &MobileScreenshotDemo::screenshotUIButton)
      .Field("cameraList", &MobileScreenshotDemo::cameraList)
      .Field("timeText", &MobileScreenshotDemo::timeText)
      .Operation("GetScreenshot", &MobileScreenshotDemo::GetScreenshot)
      .Operation("GetScreenshotWithSingleCamera", &MobileScreenshotDemo::GetScreenshotWithSingleCamera)
      .Operation("GetScreenshotWithCameraList", &MobileScreenshotDemo::GetScreenshotWithCameraList)
      .Operation("ClearAllScreenshots", &MobileScreenshotDemo::ClearAllScreenshots);
}

void MobileScreenshotDemo::OnFrame() {
  if (engine::Text* text = timeText.Get()) {
    const engine::LocalTime now = world().clock().Now();
    // The part of the seconds after the point gives the milliseconds: 45296.25 leaves 0.25, so
    // 250.
    const auto millis =
        static_cast<int>((now.secondsOfDay - static_cast<double>(static_cast<int64_t>(now.secondsOfDay))) * 1000);
    text->text = engine::Format("{0:D2}:{1:D2}:{2:D2}  {3:D3}", now.hour, now.minute, now.second, millis);
  }
  if (engine::Keyboard::Of(world()).GetKeyUp("Escape")) world().RequestQuit();
}

void MobileScreenshotDemo::GetScreenshot() {
  if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) {
    // No callback is needed here; GetScreenshotResult tests for one before calling it.
    manager->GetScreenshot(screenshotUIButton.Get(), nullptr);
  }
}

void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
  MobileScreenshotManager* manager = MobileScreenshotManager::Instance();
  if (manager == nullptr) return;
  // An index outside the list becomes a null camera, which the manager turns away without locking
  // the button.
  engine::Camera* camera = index >= 0 && index < static_cast<int>(cameraList.size())
                               ? cameraList[static_cast<size_t>(index)].Get()
                               : nullptr;
  manager->GetScreenshot(camera, screenshotSingleCameraButton.Get());
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
  MobileScreenshotManager* manager = MobileScreenshotManager::Instance();
  if (manager == nullptr) return;
  std::vector<engine::Camera*> cameras;
  for (const auto& camera : cameraList) {
    // Cameras that no longer exist are left out, so the manager does not receive null pointers.
    if (engine::Camera* c = camera.Get()) cameras.push_back(c);
  }
  manager->GetScreenshot(cameras, screenshotCameraListButton.Get());
}

void MobileScreenshotDemo::ClearAllScreenshots() {
  if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->ClearAllScreenshots();
}

}  // namespace game
