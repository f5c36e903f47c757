/*
 * Shows a new picture in the preview, keeps the count on the gallery button, and fills the image
 * elements that pictures are drawn in. A record enters through ShowWithCheck, which loads it into
 * the preview's element; a save, a discard or the auto-hide countdown then starts an animation.
 * EndAnimation brings the animated paths together: it counts a kept picture, closes the preview
 * through Hide(true), which also unlocks the manager for the next capture, and puts the frame back
 * for the next show. The count is held in static state and mirrored in the preferences. Tweens and
 * countdown run on unscaled time, because the preview may hold the time scale at 0.
 */
#include "game/photo/screenshot_preview.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/textures.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/time/time_manager.h"
#include "game/photo/screenshot_gallery.h"

namespace game {
namespace {

engine::Registration<MobileScreenshotElement> elementRegistration("MobileScreenshotElement");
engine::Registration<MobileScreenshotBrowerButton> buttonRegistration("MobileScreenshotBrowerButton");
engine::Registration<MobileScreenshotAutoShow> previewRegistration("MobileScreenshotAutoShow");

engine::Vec2 SizeOf(const engine::RectTransform& rect) { return rect.rect().size; }

}  // namespace

// --- MobileScreenshotElement ---

void MobileScreenshotElement::Describe(engine::Type<MobileScreenshotElement>& type) {
  type.Base<engine::Component>()
      .Field("image", &MobileScreenshotElement::image)
      .Field("scrollView", &MobileScreenshotElement::scrollView)
      .Field("manager", &MobileScreenshotElement::manager)
      .Field("emptyColor", &MobileScreenshotElement::emptyColor)
      .Operation("ReLoad", &MobileScreenshotElement::ReLoad)
      .Operation("Clear", &MobileScreenshotElement::Clear);
}

// Reloads when the path differs, when another record object holds the same path, or when the image
// shows a texture other than the record's current one. Passing null drops the record and clears
// the image, unless the element already had none.
void MobileScreenshotElement::Load(const ScreenshotDataRef& targetData) {
  // The manager is looked up before ReLoad, which sets texture 0 when there is none.
  if (!manager.Get()) manager = MobileScreenshotManager::Instance();
  const engine::Image* shown = image.Get();
  // Catches the same record whose display picture was freed or loaded anew since this image took
  // it.
  const bool otherPicture = targetData && shown && shown->texture != targetData->sprite;
  if (!ScreenshotData::Same(data.get(), targetData.get()) || data != targetData || otherPicture) {
    data = targetData;
    ReLoad();
  }
}

// Shows the held record again, reading its file if the picture is no longer in memory. An empty
// record ends in Clear.
void MobileScreenshotElement::ReLoad() {
  if (ScreenshotData::IsNullOrEmpty(data)) {
    Clear();
    return;
  }
  engine::Image* shown = image.Get();
  if (shown == nullptr) return;
  MobileScreenshotManager* owner = manager.Get();
  shown->texture = owner ? data->Load(*owner) : 0;
  shown->sprite = {};
  // White removes the tint that Clear leaves behind through emptyColor.
  shown->color = {1, 1, 1, 1};
}

// Only the image is emptied. The record stays in `data`, so a later ReLoad can show it again.
void MobileScreenshotElement::Clear() {
  if (engine::Image* shown = image.Get()) {
    shown->texture = 0;
    shown->sprite = {};
    shown->color = emptyColor;
  }
}

// Gives 0 without an image or a rect transform, and ShowedFlag is then false, since no distance is
// below 0.
float MobileScreenshotElement::Width() const {
  const engine::Image* shown = image.Get();
  const auto* rect = shown ? dynamic_cast<const engine::RectTransform*>(&shown->transform()) : nullptr;
  return rect ? SizeOf(*rect).x : 0;
}

float MobileScreenshotElement::Position() const { return transform().localPosition().x; }

void MobileScreenshotElement::SetPosition(float x) {
  engine::Vec3 position = transform().localPosition();
  position.x = x;
  transform().SetLocalPosition(position);
}

// True while the image's world x is less than half a width from the gallery's show position: with
// a width of 1000, a distance of 499 counts and 500 does not.
bool MobileScreenshotElement::ShowedFlag() const {
  const MobileScreenshotScrollView* gallery = scrollView.Get();
  const engine::Image* shown = image.Get();
  if (!gallery || !shown || !gallery->showPosition.Get()) return false;
  const float x = shown->transform().position().x;
  return std::abs(x - gallery->showPosition->position().x) < Width() * 0.5f;
}

// --- MobileScreenshotBrowerButton ---

void MobileScreenshotBrowerButton::Describe(engine::Type<MobileScreenshotBrowerButton>& type) {
  type.Base<engine::Component>()
      .Field("dotFlag", &MobileScreenshotBrowerButton::dotFlag)
      .Field("targetElementCountText", &MobileScreenshotBrowerButton::targetElementCountText)
      .Field("rootTransform", &MobileScreenshotBrowerButton::rootTransform)
      .Operation("ShowScreenshotBrowser", &MobileScreenshotBrowerButton::ShowScreenshotBrowser)
      .Operation("ShowScreenshotBrowserWithIndex", &MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex);
}

// Sets the count in memory, in the preferences and on the button, if one is recorded. Negative
// counts become 0, so adding -5 to a count of 2 stores 0.
void MobileScreenshotBrowerButton::FreshElementCount(int count) {
  count = std::max(0, count);
  elementCount_ = count;
  SetElementCount(count);
  if (MobileScreenshotBrowerButton* button = instance_.Get()) button->Refresh(false);
}

void MobileScreenshotBrowerButton::AddElementCount(int count) { FreshElementCount(elementCount_ + count); }

// Without a current world the count reads as 0, and SetElementCount drops its write.
int MobileScreenshotBrowerButton::GetElementCount() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->preferences().GetInt(kCountKey, 0) : 0;
}

void MobileScreenshotBrowerButton::SetElementCount(int count) {
  if (engine::World* world = engine::World::CurrentOrNull()) world->preferences().SetInt(kCountKey, count);
}

void MobileScreenshotBrowerButton::OnCreate() {
  static engine::World* resetWith = nullptr;
  // The static state outlives a world, so a reset hook clears it. `resetWith` keeps several
  // buttons of one world from adding the hook more than once, and the hook clears it too, so that
  // the next button registers again.
  if (resetWith != &world()) {
    resetWith = &world();
    world().OnReset([] {
      instance_ = nullptr;
      elementCount_ = 0;
      resetWith = nullptr;
    });
  }
}

// Set-up runs on the first enable only; later enables return at once. The button enabled first
// most recently becomes the one that FreshElementCount updates.
void MobileScreenshotBrowerButton::OnEnable() {
  if (firstEnabled_) return;
  firstEnabled_ = true;
  instance_ = this;
  if (!rootTransform.Get()) rootTransform = dynamic_cast<engine::RectTransform*>(&transform());
  if (auto* button = GetComponent<engine::Button>()) {
    // The listener holds a Ref and checks it on each click, so it does nothing once the component
    // is gone.
    clickListener_ =
        button->onClick.AddListener([self = engine::Ref<MobileScreenshotBrowerButton>(this)](const engine::Value&) {
          if (MobileScreenshotBrowerButton* me = self.Get()) me->ShowScreenshotBrowser();
        });
  }
  // Takes up the stored count, then draws it without a tween so that the dot starts in its final
  // state.
  elementCount_ = GetElementCount();
  Refresh(true);
}

void MobileScreenshotBrowerButton::OnDestroy() {
  // A listener id of 0 means that OnEnable never added one.
  if (auto* button = GetComponent<engine::Button>(); button && clickListener_ != 0) {
    button->onClick.RemoveListener(clickListener_);
  }
  // Clears the record only if it is this button, so destroying an older button leaves a newer one
  // in place.
  if (instance_.Get() == this) instance_ = nullptr;
}

// Writes the number and brings the dot to its state: scale 0 for no pictures, 1 otherwise.
void MobileScreenshotBrowerButton::Refresh(bool withoutTween) {
  if (engine::Text* text = targetElementCountText.Get()) text->text = std::to_string(elementCount_);
  engine::Transform* dot = dotFlag.Get();
  if (dot == nullptr) return;
  engine::Tweens& tweens = world().tweens();
  // An earlier dot tween must end first, or two tweens would write the same scale.
  tweens.Kill(*dot);
  if (elementCount_ <= 0) {
    if (withoutTween) {
      dot->SetLocalScale(engine::Vec3(0));
    } else {
      tweens.Scale(*dot, 0.0f, 0.2f).SetUnscaled();
    }
    return;
  }
  if (withoutTween) {
    dot->SetLocalScale(engine::Vec3(1));
    return;
  }
  const engine::Vec3 scale = dot->localScale();
  const engine::Vec3 off = scale - engine::Vec3(1);
  // The squared distance 1e-10 means within 0.00001 of full scale. A dot at rest pulses to 1.2 and
  // back in two loops of 0.2 s; one that is hidden or caught midway, say at 1.1, is brought to 1
  // instead.
  if (off.x * off.x + off.y * off.y + off.z * off.z < 1e-10f) {
    tweens.Scale(*dot, 1.2f, 0.2f).SetLoops(2, engine::LoopType::Yoyo).SetUnscaled();
  } else {
    tweens.Scale(*dot, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetUnscaled();
  }
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() {
  if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->Show(0);
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
  // The count itself serves as the page index, so a count of 3 opens the gallery at page 3.
  const int page = elementCount_;
  if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->Show(page);
}

// --- MobileScreenshotAutoShow ---

void MobileScreenshotAutoShow::Describe(engine::Type<MobileScreenshotAutoShow>& type) {
  type.Base<engine::Component>()
      .Field("enableAutoShow", &MobileScreenshotAutoShow::enableAutoShow)
      .Field("autoHideShowDuration", &MobileScreenshotAutoShow::autoHideShowDuration)
      .Field("intervalLeft", &MobileScreenshotAutoShow::intervalLeft)
      .Field("showElement", &MobileScreenshotAutoShow::showElement)
      .Field("hideTweenDuration", &MobileScreenshotAutoShow::hideTweenDuration)
      .Field("canvasGroup", &MobileScreenshotAutoShow::canvasGroup)
      .Field("delayShow", &MobileScreenshotAutoShow::delayShow)
      .Field("autoHide", &MobileScreenshotAutoShow::autoHide)
      .Field("setTimeScale", &MobileScreenshotAutoShow::setTimeScale)
      .Field("browerButton", &MobileScreenshotAutoShow::browerButton)
      .Field("maxAnimationLocalScale", &MobileScreenshotAutoShow::maxAnimationLocalScale)
      .Field("animationRoot", &MobileScreenshotAutoShow::animationRoot)
      .Field("animationHidePosition", &MobileScreenshotAutoShow::animationHidePosition)
      .Field("animationSavePosition", &MobileScreenshotAutoShow::animationSavePosition)
      .Field("animationSaveInitPosition", &MobileScreenshotAutoShow::animationSaveInitPosition)
      .Field("initLocalPosition", &MobileScreenshotAutoShow::initLocalPosition)
      .Field("buttons", &MobileScreenshotAutoShow::buttons)
      .Field("bgMask", &MobileScreenshotAutoShow::bgMask)
      .Field("initBgMaskColor", &MobileScreenshotAutoShow::initBgMaskColor)
      .Field("saveAnimationDurationVector", &MobileScreenshotAutoShow::saveAnimationDurationVector)
      .Field("saveAnimationRotationValueVector", &MobileScreenshotAutoShow::saveAnimationRotationValueVector)
      .Field("saveMoveTweenType", &MobileScreenshotAutoShow::saveMoveTweenType)
      .Operation("SaveCurrentScreenshot", &MobileScreenshotAutoShow::SaveCurrentScreenshot)
      .Operation("DiscardCurrentScreenshot", &MobileScreenshotAutoShow::DiscardCurrentScreenshot)
      .Operation("Hide", &MobileScreenshotAutoShow::Hide);
}

// Records the frame's resting position and scale and the mask's colour once, before any animation
// changes them. EndAnimation restores these values, so recording on later enables could take in a
// changed state.
void MobileScreenshotAutoShow::OnEnable() {
  if (recorded_) return;
  recorded_ = true;
  if (engine::RectTransform* frame = animationRoot.Get()) {
    initLocalPosition = frame->localPosition();
    initLocalScale_ = frame->localScale();
    // With autoHide the resting place is the parent's origin, whatever position the scene gave the
    // frame.
    if (autoHide) {
      initLocalPosition = engine::Vec3(0);
      frame->SetLocalPosition(initLocalPosition);
    }
  }
  if (engine::Image* mask = bgMask.Get()) initBgMaskColor = mask->color;
}

// Undoes the 0 that OnFrame sets, also when the object is switched off by something other than
// Hide.
void MobileScreenshotAutoShow::OnDisable() {
  if (setTimeScale) TimeManager::SetScale(1);
}

// Returns false, with nothing shown, when the preview is turned off or the record is empty. On
// true the capture lock is released later, by Hide(true).
bool MobileScreenshotAutoShow::ShowWithCheck(const ScreenshotDataRef& data) {
  if (!browerButton.Get()) browerButton = MobileScreenshotBrowerButton::Instance();
  if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(data)) return false;
  // With a delay only the activation waits; the picture, alpha and countdown below are set at
  // once. The call checks its Ref, as the preview may be gone by then.
  if (delayShow > 0) {
    world()
        .tweens()
        .DelayedCall(
            delayShow,
            [self = engine::Ref<MobileScreenshotAutoShow>(this)] {
              if (MobileScreenshotAutoShow* me = self.Get()) me->sceneObject().SetActive(true);
            },
            this)
        .SetUnscaled();
  } else if (!sceneObject().activeSelf()) {
    sceneObject().SetActive(true);
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
  if (MobileScreenshotElement* element = showElement.Get()) element->Load(data);
  intervalLeft = autoHideShowDuration;
  if (autoHide) {
    // Auto-hide doubles the display time, so a duration of 3 gives 6 seconds, and takes the
    // buttons away because no choice is awaited.
    intervalLeft = autoHideShowDuration * 2;
    ShowButtons(false);
  }
  return true;
}

void MobileScreenshotAutoShow::OnFrame() {
  if (setTimeScale) TimeManager::SetScale(0);
  if (!autoHide) return;
  const float real = world().time().unscaledDeltaTime();
  // Hide(false) runs only on the frame where the countdown crosses zero, so one countdown starts
  // one save animation.
  if (intervalLeft > 0) {
    intervalLeft -= real;
    if (intervalLeft <= 0) Hide(false);
  }
  if (intervalLeft > 0) return;
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    // The step is capped at 0.02 s so that one long frame cannot finish the fade. With
    // hideTweenDuration 0.5, a frame takes off at most 0.04, so a fade from 1 needs about 25
    // frames or more.
    group->alpha -= std::clamp(real, 0.0f, 0.02f) / hideTweenDuration;
    if (group->alpha <= 0) Hide(true);
  }
}

// With true the preview closes at once. With false and autoHide it plays the save animation, whose
// end calls back here with true.
void MobileScreenshotAutoShow::Hide(bool withoutTween) {
  if (!withoutTween) {
    if (autoHide) {
      BeginSaveAnimation();
    } else {
      intervalLeft = -1;
    }
    return;
  }
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
  if (sceneObject().activeSelf()) sceneObject().SetActive(false);
  // Time is restored after the object is switched off, since OnFrame sets the scale to 0 on each
  // frame it runs.
  if (setTimeScale) TimeManager::SetScale(1);
  // Ends the capture that this preview belonged to; without it the manager would stay locked.
  if (MobileScreenshotManager* manager = MobileScreenshotManager::Instance()) manager->UnlockScreenshotProcess();
}

void MobileScreenshotAutoShow::SaveCurrentScreenshot() {
  // The file is already on disk, so saving only plays the flight and raises the count. A second
  // press during the animation would otherwise count the picture twice.
  if (!animating_) BeginSaveAnimation();
}

void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
  if (animating_) return;
  MobileScreenshotElement* element = showElement.Get();
  if (element && !ScreenshotData::IsNullOrEmpty(element->data)) {
    std::error_code ec;
    // The error_code form reports failure without throwing. A file that is already gone is no
    // error, so nothing is logged for it.
    std::filesystem::remove(element->data->path, ec);
    // The preview still closes and the capture ends; the picture stays in the gallery, where it can be cleared.
    if (ec) engine::LogError("cannot delete the picture {}: {}", element->data->path, ec.message());
    // The textures are freed whether or not the file could be deleted.
    element->data->Dispose();
  }
  // False keeps the discarded picture out of the count.
  BeginHideAnimation(false);
}

// Turns the frame by `degrees` after `delay`, then calls `done`. Without a frame `done` is called
// at once, so a chain waiting on it still ends.
void MobileScreenshotAutoShow::Turn(float degrees, float seconds, float delay, engine::Ease ease,
                                    std::function<void()> done) {
  engine::RectTransform* frame = animationRoot.Get();
  if (frame == nullptr) {
    if (done) done();
    return;
  }
  // Each turn adds to the frame's own rotation about its forward axis, starting from where it stands then.
  auto from = std::make_shared<engine::Quat>();
  engine::Tween tween =
      world()
          .tweens()
          .Value<float>(0.0f, degrees, seconds,
                        [frame = engine::Ref<engine::RectTransform>(frame), from](float angle) {
                          if (engine::RectTransform* f = frame.Get()) {
                            f->SetLocalRotation(*from * engine::EulerToQuat(engine::Vec3(0, 0, angle)));
                          }
                        })
          .SetLink(*frame)
          .SetDelay(delay)
          .SetUnscaled()
          .SetEase(ease);
  // BeginSaveAnimation queues its three turns together, so the starting rotation can only be read
  // once the delay is over. Read at queue time, a later turn would start from the unturned frame
  // and lose the earlier turns.
  world()
      .tweens()
      .DelayedCall(
          delay,
          [frame = engine::Ref<engine::RectTransform>(frame), from] {
            if (engine::RectTransform* f = frame.Get()) *from = f->localRotation();
          },
          frame)
      .SetUnscaled();
  if (done) tween.OnComplete(std::move(done));
}

// Flies the frame into the gallery button, or to animationSavePosition when no active button is
// there, and then ends as a kept picture. With neither, the target is the world origin.
void MobileScreenshotAutoShow::BeginSaveAnimation() {
  engine::RectTransform* frame = animationRoot.Get();
  animating_ = true;
  if (frame == nullptr) {
    EndAnimation(true);
    return;
  }
  const engine::Vec3 d = saveAnimationDurationVector;
  const engine::Vec3 r = saveAnimationRotationValueVector;
  float endScale = maxAnimationLocalScale;
  engine::Vec3 target(0);
  MobileScreenshotBrowerButton* button = browerButton.Get();
  if (button && button->sceneObject().activeInHierarchy() && button->rootTransform.Get()) {
    engine::RectTransform& root = *button->rootTransform;
    target = root.position();
    const float frameDiagonal = glm::length(SizeOf(*frame));
    // The end scale makes the frame's diagonal twice the button's: a frame of 800 by 600 and a
    // button of 60 by 80 give 2 * 100 / 1000 = 0.2.
    endScale = frameDiagonal > 0 ? 2 * glm::length(SizeOf(root)) / frameDiagonal : maxAnimationLocalScale;
    // maxAnimationLocalScale must be at least 0.01, because std::clamp needs its lower bound not
    // to exceed the upper one.
    endScale = std::clamp(endScale, 0.01f, maxAnimationLocalScale);
  } else if (engine::RectTransform* fallback = animationSavePosition.Get()) {
    target = fallback->position();
  }
  engine::Tweens& tweens = world().tweens();
  tweens.Kill(*frame);
  // First phase: shrink, turn a little and move to the starting point of the flight.
  tweens.Scale(*frame, endScale, d.x).SetUnscaled();
  Turn(r.x, d.x, 0, engine::Ease::Unset, nullptr);
  if (engine::RectTransform* start = animationSaveInitPosition.Get()) {
    tweens.Move(*frame, start->position(), d.x).SetUnscaled();
  }
  // The flight into the gallery button.
  const float flight = d.x + 0.2f;
  // The flight waits 0.2 s after the first phase. With durations (0.3, 0.2, 0.5) it runs from 0.5
  // to 1.0 s, while the scale drops to an eighth of endScale.
  tweens.Move(*frame, target, d.z).SetDelay(flight).SetEase(saveMoveTweenType).SetUnscaled();
  tweens.Scale(*frame, endScale * 0.125f, d.z).SetDelay(flight).SetEase(saveMoveTweenType).SetUnscaled();
  Turn(r.y, d.y, flight, saveMoveTweenType, nullptr);
  // The last turn fills what the second leaves of the flight, 0.7 to 1.0 s in the same example, so
  // its end closes the preview as the move finishes. If d.y exceeds d.z, its length is 0 and it
  // starts after the move has ended.
  Turn(r.z, std::max(0.0f, d.z - d.y), flight + d.y, saveMoveTweenType,
       [self = engine::Ref<MobileScreenshotAutoShow>(this)] {
         if (MobileScreenshotAutoShow* me = self.Get()) me->EndAnimation(true);
       });
  HideBgAndButtons();
}

// Slides the frame away to animationHidePosition; `saveFlag` tells EndAnimation whether to count
// the picture. Without a frame or a target it ends at once, so the capture is still unlocked.
void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
  animating_ = true;
  engine::RectTransform* frame = animationRoot.Get();
  engine::RectTransform* away = animationHidePosition.Get();
  if (frame == nullptr || away == nullptr) {
    EndAnimation(saveFlag);
    return;
  }
  world()
      .tweens()
      .Move(*frame, away->position(), autoHideShowDuration * 0.5f)
      .SetUnscaled()
      .OnComplete([self = engine::Ref<MobileScreenshotAutoShow>(this), saveFlag] {
        if (MobileScreenshotAutoShow* me = self.Get()) me->EndAnimation(saveFlag);
      });
  HideBgAndButtons();
}

// Fades only the mask's alpha. The fade takes half as long as the slide of BeginHideAnimation:
// 0.75 s against 1.5 s for a duration of 3.
void MobileScreenshotAutoShow::HideBgAndButtons() {
  if (engine::Image* mask = bgMask.Get()) {
    engine::Color clear = mask->color;
    clear.a = 0;
    world()
        .tweens()
        .To<engine::Color>(
            *mask, [m = engine::Ref<engine::Image>(mask)] { return m.Get() ? m->color : engine::Color{}; },
            [m = engine::Ref<engine::Image>(mask)](engine::Color c) {
              if (engine::Image* image = m.Get()) image->color = c;
            },
            clear, autoHideShowDuration * 0.25f)
        .SetUnscaled();
  }
  ShowButtons(false);
}

void MobileScreenshotAutoShow::ShowButtons(bool shown) {
  for (const auto& button : buttons) {
    // Empty entries are skipped, and buttons already in the wanted state are left alone.
    if (engine::SceneObject* object = button.Get(); object && object->activeSelf() != shown) object->SetActive(shown);
  }
}

// Closes the preview first and then restores buttons, mask and frame, so the reset happens while
// the object is switched off.
void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) {
  engine::LogInfo("EndShowAnimation");
  animating_ = false;
  if (addElementFlag) MobileScreenshotBrowerButton::AddElementCount(1);
  Hide(true);
  ShowButtons(true);
  if (engine::Image* mask = bgMask.Get()) {
    // The fade is killed before the colour is set, or it would go on and overwrite it. The frame's
    // tweens are killed below for the same reason.
    world().tweens().Kill(*mask);
    mask->color = initBgMaskColor;
  }
  if (engine::RectTransform* frame = animationRoot.Get()) {
    world().tweens().Kill(*frame);
    frame->SetLocalPosition(initLocalPosition);
    frame->SetLocalScale(initLocalScale_);
    // OnEnable records no rotation, so the frame goes back to none at all, which undoes the turns
    // of the flight.
    frame->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  }
}

}  // namespace game
