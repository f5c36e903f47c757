// The capture side of the photo mode: the manager takes a picture of the finished screen (UI included) or of chosen
// cameras, limits its size, stamps the logo, writes one file a picture named by its capture time into the product's
// folder under the profile's pictures, lists and deletes those files, and hands each new picture to the preview. The
// host screen's buttons call it; the preview and the gallery call back into it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/photo/texture_utility.h"

namespace engine {
class Button;
class Camera;
class Text;
}  // namespace engine

namespace game {

class MobileScreenshotAutoShow;
class MobileScreenshotElement;
class MobileScreenshotManager;
class MobileScreenshotScrollView;

/// One picture file, shared by the manager, the preview and the gallery's pages.
class ScreenshotData {
 public:
  ScreenshotData() = default;
  explicit ScreenshotData(std::string filePath) : path(std::move(filePath)) {}
  ~ScreenshotData();
  ScreenshotData(const ScreenshotData&) = delete;
  ScreenshotData& operator=(const ScreenshotData&) = delete;

  /// The one shared empty record.
  static const std::shared_ptr<ScreenshotData>& Empty();
  /// No record, or one without a path.
  static bool IsNullOrEmpty(const ScreenshotData* data) { return data == nullptr || data->path.empty(); }
  static bool IsNullOrEmpty(const std::shared_ptr<ScreenshotData>& data) { return IsNullOrEmpty(data.get()); }
  /// Records are equal when their paths are; none equals only none.
  static bool Same(const ScreenshotData* a, const ScreenshotData* b);
  bool Equals(const ScreenshotData* other) const { return other != nullptr && other->path == path; }

  /// The display picture, read from the file when it is not in memory; 0 when the file is missing or no picture.
  engine::TextureId Load(MobileScreenshotManager& manager);
  /// Frees the picture and the display picture; a later Load reads the file again.
  void Dispose();
  /// The file's name without its folder.
  std::string shotFileName() const;

  engine::TextureId tex = 0;     ///< The picture in memory; 0 until loaded and after Dispose.
  engine::TextureId sprite = 0;  ///< What a UI image shows, made from `tex`.
  std::string path;              ///< Full path of the file; empty in an empty record.

 private:
  static engine::TextureId LoadTextureByIO(const std::string& path, engine::Vec2 size);
};

using ScreenshotDataRef = std::shared_ptr<ScreenshotData>;

class MobileScreenshotManager : public engine::Component {
 public:
  static void Describe(engine::Type<MobileScreenshotManager>& type);

  /// The manager in use: the recorded one, else the first in the loaded scenes, else a copy of the template
  /// "photo/MobileScreenshotManager".
  static MobileScreenshotManager* Instance();

  void OnCreate() override;
  void OnDestroy() override;

  /// Once per manager: hides the gallery and the preview and fits the wanted picture size to the screen.
  void Init();
  /// Opens the gallery at page `index`, merged with the folder's files; closing sets the time scale back to 1.
  void Show(int index);
  void Hide();

  void LockScreenshotProcess(engine::Button* evt);
  void UnlockScreenshotProcess();
  bool inProcessNow() const { return inProcess; }
  /// Whether any of the elements shows a record equal to `data`.
  static bool CheckPreloadScreenshotFlag(const std::vector<MobileScreenshotElement*>& preloadList,
                                         const ScreenshotData* data);

  /// The picture folder, ending with a separator.
  static std::string GetScreenshotFolder();
  /// `filename` without the characters that a file name cannot hold.
  static std::string RemoveInvlidFileNameChar(std::string filename);
  /// "/" when `path` holds one, else a backslash.
  static std::string FolderSeparatedStr(std::string path);
  /// The name of a class without its namespace.
  static std::string GetShortTypeName(std::string_view qualifiedName);

  /// Captures one camera's view (none when no camera is given or a capture is under way).
  ScreenshotDataRef GetScreenshot(engine::Camera* targetCamera, engine::Button* evt);
  /// Captures several cameras into one picture, later ones over earlier ones.
  ScreenshotDataRef GetScreenshot(const std::vector<engine::Camera*>& targetCameraList, engine::Button* evt);
  /// Captures the finished screen at the end of this frame; the record arrives through `callback` (may be empty).
  void GetScreenshot(engine::Button* evt, std::function<void(const ScreenshotDataRef&)> callback);
  /// For buttons: the screen form with the button as the busy one.
  void CaptureScreen(engine::Button* evt) { GetScreenshot(evt, nullptr); }
  /// For buttons: the camera tagged "MainCamera".
  void CaptureMainCamera(engine::Button* evt);

  /// The size limit and the logo.
  engine::Picture DealScreenShot(const engine::Picture& source);
  /// Encodes and writes one picture (PNG for a ".png" name, else JPG at quality 100); the record has no path when
  /// that fails, and the reason is logged.
  static ScreenshotDataRef TextureToFile(const engine::Picture& tex, const std::string& path);
  /// Deletes every picture file of the folder; the gallery and the new-picture count are reset.
  void ClearAllScreenshots();
  /// The folder's files, newest first.
  static std::vector<std::string> LoadScreenshotPaths();

  engine::Ref<MobileScreenshotAutoShow> screenshotAutoShow;
  engine::SpritePath screenshotLogo;  ///< The logo stamped into each picture; none stamps nothing.
  float screenshotLogoAlpha = 1;      ///< Multiplies each logo pixel's alpha.
  TextureAnchor screenshotLogotAnchor = TextureAnchor::LowerRight;
  bool addLogo = true;
  bool limitScreenshotSize = true;
  /// Wanted picture size in pixels; replaced at Init by the size fitted to the screen.
  engine::Vec2 screenshotTargetSize{1920, 1080};
  std::vector<std::string> screenshotFilePathList;  ///< The last listing.
  std::vector<ScreenshotDataRef> dataList;          ///< The gallery's records, newest first.
  engine::Ref<MobileScreenshotScrollView> scrollViewCanvas;
  ScreenshotDataRef currnetScreenshotData = std::make_shared<ScreenshotData>();
  std::string pictureFormat = "jpg";
  engine::Ref<engine::Button> screenshotButton;
  std::function<void(const ScreenshotDataRef&)> getScreenshotCallbackAction;

 private:
  void CheckAutoShowScreenshotElement(const ScreenshotDataRef& data);
  void GetScreenshotResult(const ScreenshotDataRef& data);
  void KeepCapture(const ScreenshotDataRef& data);
  void ForgetOlderPicture(const ScreenshotDataRef& data);
  ScreenshotDataRef CaptureCameraScreenshot(const std::vector<engine::Camera*>& cameraList, int width, int height,
                                            const std::string& path);
  static std::string GetFullFileName(const std::string& formatStr);
  bool PreviewHoldsTime() const;

  bool inProcess = false;
  bool initFlag = false;
  static inline engine::Ref<MobileScreenshotManager> instance_;
};

/// A test screen that drives the capture operations; Escape quits, so it belongs in a sample scene only.
class MobileScreenshotDemo : public engine::Component {
 public:
  static void Describe(engine::Type<MobileScreenshotDemo>& type);

  void OnFrame() override;

  void GetScreenshot();
  void GetScreenshotWithSingleCamera(int index);
  void GetScreenshotWithCameraList();
  void ClearAllScreenshots();

  engine::Ref<engine::Button> screenshotSingleCameraButton;
  engine::Ref<engine::Button> screenshotCameraListButton;
  engine::Ref<engine::Button> screenshotUIButton;
  std::vector<engine::Ref<engine::Camera>> cameraList;
  engine::Ref<engine::Text> timeText;
};

}  // namespace game
