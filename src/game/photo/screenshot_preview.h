// The picture preview after a capture (keep, discard, or kept by itself after a while, with a flight into the
// gallery button), the gallery button with its count of new pictures, and the element that shows one picture record
// in a UI image (the preview's picture and each gallery page).
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "game/photo/screenshot_manager.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MobileScreenshotBrowerButton;
class MobileScreenshotScrollView;

/// Shows one picture record in a UI image.
class MobileScreenshotElement : public engine::Component {
 public:
  static void Describe(engine::Type<MobileScreenshotElement>& type);

  /// Shows `targetData` (reloading when it is another record or the image shows another picture).
  void Load(const ScreenshotDataRef& targetData);
  void ReLoad();
  /// No picture, in the empty colour.
  void Clear();
  /// Whether the image lies within half an element width of the gallery's shown position.
  bool ShowedFlag() const;
  float Width() const;
  float Position() const;
  void SetPosition(float x);

  engine::Ref<engine::Image> image;
  engine::Ref<MobileScreenshotScrollView> scrollView;
  engine::Ref<MobileScreenshotManager> manager;  ///< The manager in use when none is set.
  engine::Color emptyColor{0.5f, 0.5f, 0.5f, 1};
  ScreenshotDataRef data;
};

/// The gallery button: the number of pictures kept since the gallery was last opened, as text and a badge dot.
class MobileScreenshotBrowerButton : public engine::Component {
 public:
  static void Describe(engine::Type<MobileScreenshotBrowerButton>& type);

  static MobileScreenshotBrowerButton* Instance() { return instance_.Get(); }
  static void AddElementCount(int count);
  static void ClearElementCount() { FreshElementCount(0); }
  /// A negative count is stored as 0; the button shows it, with animation.
  static void FreshElementCount(int count);
  static int GetElementCount();
  static void SetElementCount(int count);
  static int elementCount() { return elementCount_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Opens the gallery at the newest picture.
  void ShowScreenshotBrowser();
  /// Opens the gallery at the page of the new-picture count.
  void ShowScreenshotBrowserWithIndex();

  engine::Ref<engine::Transform> dotFlag;
  engine::Ref<engine::Text> targetElementCountText;
  engine::Ref<engine::RectTransform> rootTransform;

  static constexpr const char* kCountKey = "MobileScreenshotBrowerButton_ElementCount";

 private:
  void Refresh(bool withoutTween);

  static inline engine::Ref<MobileScreenshotBrowerButton> instance_;
  static inline int elementCount_ = 0;
  bool firstEnabled_ = false;
  int clickListener_ = 0;
};

/// The preview shown after each capture, over the game, with the game's time held at 0.
class MobileScreenshotAutoShow : public engine::Component {
 public:
  static void Describe(engine::Type<MobileScreenshotAutoShow>& type);

  void OnEnable() override;
  /// Closed in any way (its screen closed under it too): the game's time runs again.
  void OnDisable() override;
  void OnFrame() override;

  /// Shows `data`; false when the preview is off or the record has no path.
  bool ShowWithCheck(const ScreenshotDataRef& data);
  void Hide(bool withoutTween);
  /// The keep button: the save flight into the gallery button.
  void SaveCurrentScreenshot();
  /// The discard button: deletes the file and moves the picture away.
  void DiscardCurrentScreenshot();
  void BeginSaveAnimation();
  void BeginHideAnimation(bool saveFlag);
  void EndAnimation(bool addElementFlag);

  bool enableAutoShow = true;
  float autoHideShowDuration = 2;  ///< Seconds.
  float intervalLeft = 0;          ///< Seconds before the automatic keep.
  engine::Ref<MobileScreenshotElement> showElement;
  float hideTweenDuration = 0.5f;  ///< Seconds of the fade after an automatic keep.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float delayShow = -1;  ///< Real seconds before the preview shows; 0 or less shows at once.
  bool autoHide = false;
  bool setTimeScale = true;
  engine::Ref<MobileScreenshotBrowerButton> browerButton;
  float maxAnimationLocalScale = 0.25f;
  engine::Ref<engine::RectTransform> animationRoot;
  engine::Ref<engine::RectTransform> animationHidePosition;
  engine::Ref<engine::RectTransform> animationSavePosition;
  engine::Ref<engine::RectTransform> animationSaveInitPosition;
  engine::Vec3 initLocalPosition{0, 0, 0};
  std::vector<engine::Ref<engine::SceneObject>> buttons;
  engine::Ref<engine::Image> bgMask;
  engine::Color initBgMaskColor{1, 1, 1, 1};
  engine::Vec3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f};           ///< Seconds: first phase, first turn, flight.
  engine::Vec3 saveAnimationRotationValueVector{20.0f, -45.0f, -405.0f};  ///< Degrees about the frame's forward axis.
  engine::Ease saveMoveTweenType = engine::Ease::Linear;

 private:
  void HideBgAndButtons();
  void ShowButtons(bool shown);
  void Turn(float degrees, float seconds, float delay, engine::Ease ease, std::function<void()> done);

  engine::Vec3 initLocalScale_{1, 1, 1};
  bool recorded_ = false;
  bool animating_ = false;
};

}  // namespace game
