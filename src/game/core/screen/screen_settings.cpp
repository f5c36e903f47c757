/*
 * Applies display settings from components placed in a scene: the sleep timeout, the drawing
 * resolution and per-layer cull distances. The sleep manager answers the start, pause, focus and
 * quit callbacks, and a static reference decides which manager stays. The resolution component
 * acts at creation when autoSet is on, picks its rule by setType, and the mobile rule writes its
 * result into the scale fields, which later calls then take as given. For culling, DefaultData and
 * FreashData change only the component's own list; SetLayerDistance is the step that hands it to
 * the camera.
 */
#include "game/core/screen/screen_settings.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/device/screen.h"
#include "engine/input/keyboard.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace game {
namespace {

engine::Registration<ScreenSleepManager> sleepRegistration("ScreenSleepManager");
engine::Registration<SetScreen> setScreenRegistration("SetScreen");
engine::Registration<CameraCullByDistanceWithLayer> cullRegistration("CameraCullByDistanceWithLayer");
engine::Registration<FullScreenOption> fullScreenRegistration("FullScreenOption");
engine::EnumRegistration<SetScreen::SetScreenType> setScreenTypes(
    "SetScreenType", {{"DontSet", SetScreen::SetScreenType::DontSet},
                      {"SetMobileResolutionScale", SetScreen::SetScreenType::SetMobileResolutionScale},
                      {"SetDesignResolutionScale", SetScreen::SetScreenType::SetDesignResolutionScale}});

}  // namespace

engine::Ref<ScreenSleepManager> ScreenSleepManager::_instance;

void ScreenSleepManager::Describe(engine::Type<ScreenSleepManager>& type) {
  type.Base<engine::Component>()
      .Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson)
      .Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit)
      .Operation("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep)
      .Operation("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
}

void ScreenSleepManager::SetScreenNeverSleep() {
  // With the flag off the timeout stays as it was; it is not put back to the system setting.
  if (disableScreenSleepWhenFocuson) engine::Screen::Of(world()).SetSleepTimeout(engine::Screen::kNeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
  if (enableScreenSlepWhenQuit) engine::Screen::Of(world()).SetSleepTimeout(engine::Screen::kSystemSetting);
}

void ScreenSleepManager::OnStart() {
  // A second manager destroys its whole object, not just this component, and returns before it can
  // claim _instance or set the timeout.
  if (ScreenSleepManager* existing = _instance.Get(); existing && existing != this) {
    world().Destroy(&sceneObject());
    return;
  }
  _instance = this;
  // The static outlives the world it points into, so a reset clears it and the next world's first
  // manager can take the place.
  world().OnReset([] { _instance = nullptr; });
  // The root is passed instead of this object, so for a manager nested below others it is the top
  // of the hierarchy that is kept.
  world().KeepAcrossScenes(transform().root()->sceneObject());
  SetScreenNeverSleep();
}

// Pause and focus act on the same timeout independently, so the callback that comes last decides
// it.
void ScreenSleepManager::OnApplicationPause(bool paused) {
  if (paused) {
    SetScreenSleepWithSystemSetting();
  } else {
    SetScreenNeverSleep();
  }
  engine::LogInfo("OnApplicationPause:{} sleepTimeout:{}", engine::ToText(paused),
                  engine::Screen::Of(world()).sleepTimeout());
}

void ScreenSleepManager::OnApplicationFocus(bool focused) {
  if (focused) {
    SetScreenNeverSleep();
  } else {
    SetScreenSleepWithSystemSetting();
  }
  engine::LogInfo("OnApplicationFocus:{} sleepTimeout:{}", engine::ToText(focused),
                  engine::Screen::Of(world()).sleepTimeout());
}

void ScreenSleepManager::OnApplicationQuit() {
  SetScreenSleepWithSystemSetting();
  engine::LogInfo("OnApplicationQuit sleepTimeout:{}", engine::Screen::Of(world()).sleepTimeout());
}

void SetScreen::Describe(engine::Type<SetScreen>& type) {
  type.Base<engine::Component>()
      .Field("setType", &SetScreen::setType)
      .Field("designedWidth", &SetScreen::designedWidth)
      .Field("designedHight", &SetScreen::designedHight)
      .Field("autoSet", &SetScreen::autoSet)
      .Field("scaleWidth", &SetScreen::scaleWidth)
      .Field("scaleHeight", &SetScreen::scaleHeight)
      .Operation("Set", &SetScreen::Set)
      .Operation("SetMobileResolutionScale", &SetScreen::SetMobileResolutionScale)
      .Operation("SetDesignResolutionScale", &SetScreen::SetDesignResolutionScale);
}

void SetScreen::OnCreate() {
  if (autoSet) Set();
}

void SetScreen::Set() {
  switch (setType) {
    case SetScreenType::SetMobileResolutionScale:
      SetMobileResolutionScale();
      break;
    case SetScreenType::SetDesignResolutionScale:
      SetDesignResolutionScale();
      break;
    // DontSet lands here, as does a number outside the enumeration; the resolution is not touched.
    default:
      engine::LogInfo("Don't Set Screen Resolution!");
      break;
  }
}

// A size is calculated only while both scale fields are 0. Once stored, it is applied again by
// later calls even if the display has changed; setting both fields back to 0 makes the rule choose
// afresh.
void SetScreen::SetMobileResolutionScale() {
  // A height without a width is refused here. A width without a height gets past this test and the
  // calculation, and is stopped by the check for values below 1.
  if (scaleWidth == 0 && scaleHeight != 0) return;
  engine::Screen& screen = engine::Screen::Of(world());
  if (scaleWidth == 0 && scaleHeight == 0) {
    // Single-precision arithmetic throughout, so that 2048 x 1536 gives exactly 960.
    const float displayWidth = static_cast<float>(screen.displayWidth());
    const float aspect = displayWidth / static_cast<float>(screen.displayHeight());
    const float designAspect = static_cast<float>(designedWidth) / static_cast<float>(designedHight);
    int width = designedWidth;
    int height = designedHight;
    // One axis of the design size grows and the other stays. With 1280 x 768 (aspect 1.667), a
    // 1920 x 1080 display (1.778) gives a width of floor(1.778 * 768) = 1365, later made even as
    // 1364; a 2048 x 1536 display (1.333) gives a height of 1280 / 1.333 = 960.
    if (designAspect < aspect) {
      width = static_cast<int>(std::floor(aspect * static_cast<float>(designedHight)));
    } else if (designAspect > aspect) {
      height = static_cast<int>(std::floor(static_cast<float>(designedWidth) / aspect));
    }
    // Leaving here keeps both scale fields at 0, so the next call calculates again.
    if (static_cast<float>(width) / displayWidth >= 1) return;  // the display is no larger than the fitted size
    scaleWidth = width;
    scaleHeight = height;
  }
  if (scaleWidth < 1 || scaleHeight < 1) return;
  // An even width scales more cleanly; an odd one loses a pixel, so applying the rule again changes nothing.
  if (scaleWidth % 2 != 0) scaleWidth -= 1;
  // A width of 1 is odd and has just become 0.
  if (scaleWidth < 1) return;
  engine::LogInfo("SetMobileResolutionScale:{}:{}", scaleWidth, scaleHeight);
  screen.SetResolution(scaleWidth, scaleHeight, true);
}

void SetScreen::SetDesignResolutionScale() {
  engine::Screen& screen = engine::Screen::Of(world());
  // The test is strict: a screen exactly as wide as the design takes the window branch.
  if (screen.width() > designedWidth) {
    screen.SetResolution(designedWidth, designedHight, true);
  } else {
    // A window of the screen's height with the design's aspect ratio.
    const int height = screen.height();
    // Worked in floating point and rounded down only at the end: a 1024 x 600 screen with a 1280 x
    // 768 design gives 600 * 1280 / 768 = 1000, a window of 1000 x 600.
    const float width =
        static_cast<float>(height) * static_cast<float>(designedWidth) / static_cast<float>(designedHight);
    screen.SetResolution(static_cast<int>(std::floor(width)), height, false);
    engine::LogInfo("SetScreen");
  }
  engine::LogInfo("SetDesignResolutionScale:{}:{}", screen.width(), screen.height());
}

void CameraCullByDistanceWithLayer::Describe(engine::Type<CameraCullByDistanceWithLayer>& type) {
  type.Base<engine::Component>()
      .Field("layerName", &CameraCullByDistanceWithLayer::layerName)
      .Field("cullDistance", &CameraCullByDistanceWithLayer::cullDistance)
      .Operation("SetLayerDistance", &CameraCullByDistanceWithLayer::SetLayerDistance)
      .Operation("DefaultData", &CameraCullByDistanceWithLayer::DefaultData)
      .Operation("FreashData", &CameraCullByDistanceWithLayer::FreashData);
}

// Looks the camera up on each call instead of holding it. A camera on the same object is a
// precondition of the methods that use this.
engine::Camera& CameraCullByDistanceWithLayer::camera() const {
  return *engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
}

void CameraCullByDistanceWithLayer::SetLayerDistance() { camera().SetLayerCullDistances(cullDistance); }

// Overwrites the distances set by the designer too. The far plane is stored as a plain number, so
// a later change of farClipPlane does not reach the list.
void CameraCullByDistanceWithLayer::DefaultData() {
  const float farClip = camera().farClipPlane;
  for (float& distance : cullDistance) distance = farClip;
}

void CameraCullByDistanceWithLayer::FreashData() {
  const float farClip = camera().farClipPlane;
  for (float& distance : cullDistance) {
    // Positive distances are kept: with a far plane of 1000, the entries 0, 50, -1 become 1000,
    // 50, 1000.
    if (distance <= 0) distance = farClip;
  }
}

void FullScreenOption::Describe(engine::Type<FullScreenOption>& type) { type.Base<engine::Component>(); }

void FullScreenOption::OnFrame() {
  // The key is read but nothing is bound to it yet.
  (void)engine::Keyboard::Of(world()).GetKeyDown("F5");
}

}  // namespace game
