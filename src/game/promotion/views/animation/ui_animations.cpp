/*
 * Holds the scene components that animate and size the promotion views, and a few device queries.
 * Five of them tween one value each: the first OnEnable calls StartTween, which kills the old
 * tween, writes the start value, creates the new tween and passes it to Configure. The colour
 * stepper and the marquee use no tween and advance in OnFrame. PromotVideoAspectAdjust computes a
 * size on request from a source and an area. Registration and Describe make the types, their
 * fields and some of their methods known to the engine by name.
 */
#include "game/promotion/views/animation/ui_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/device/identity.h"
#include "engine/reflect/type.h"
#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"

namespace game {
namespace {

// These objects do their work while the program's statics are initialised. The string is separate
// from the class name, so renaming a class doesn't change the name it is registered under.
engine::Registration<AnchorPositionAnimation> anchorRegistration("AnchorPositionAnimation");
engine::Registration<RotationAnimation> rotationRegistration("RotationAnimation");
engine::Registration<ScaleAnimation> scaleRegistration("ScaleAnimation");
engine::Registration<ColorAnimation> colorRegistration("ColorAnimation");
engine::Registration<TextAnimation> textRegistration("TextAnimation");
engine::Registration<ColorImageAnimation> colorImageRegistration("ColorImageAnimation");
engine::Registration<ContentScrollAnimation> marqueeRegistration("ContentScrollAnimation");
engine::Registration<PromotVideoAspectAdjust> aspectRegistration("PromotVideoAspectAdjust");
// Each value is listed by hand, so a new enumerator has no registered name until it is added here.
engine::EnumRegistration<ContentScrollDirection> directions("ContentScrollDirection",
                                                            {{"LeftToRight", ContentScrollDirection::LeftToRight},
                                                             {"RightToLeft", ContentScrollDirection::RightToLeft},
                                                             {"BottomToTop", ContentScrollDirection::BottomToTop},
                                                             {"TopToBottom", ContentScrollDirection::TopToBottom}});
engine::EnumRegistration<AspectAdjustType> adjustTypes("AspectAdjustType",
                                                       {{"NoScaling", AspectAdjustType::NoScaling},
                                                        {"FitVertically", AspectAdjustType::FitVertically},
                                                        {"FitHorizontally", AspectAdjustType::FitHorizontally},
                                                        {"FitInside", AspectAdjustType::FitInside},
                                                        {"FitOutside", AspectAdjustType::FitOutside},
                                                        {"FitBetweenInsideAndOutSide",
                                                         AspectAdjustType::FitBetweenInsideAndOutSide}});

// The settings every member of the family applies to its tween: real time, so that it moves while the game is frozen.
template <class T>
void Configure(engine::Tween& tween, const T& animation) {
  // Works for any type with these four fields. The delay holds back only the tween: each
  // StartTween has already written the start value, so the item shows it while waiting.
  tween.SetDelay(animation.delay)
      .SetEase(animation.easeType)
      .SetLoops(animation.loopCount, animation.loopType)
      .SetUnscaled();
}

template <class T>
void DescribeTiming(engine::Type<T>& type) {
  // Covers the timing fields that the five tween components share; `delay` is left to each
  // Describe.
  type.Field("easeType", &T::easeType).Field("loopCount", &T::loopCount).Field("loopType", &T::loopType);
}

}  // namespace

// --- Position, rotation, scale ---

void AnchorPositionAnimation::Describe(engine::Type<AnchorPositionAnimation>& type) {
  type.Base<engine::Component>()
      .Field("delay", &AnchorPositionAnimation::delay)
      .Field("duration", &AnchorPositionAnimation::duration)
      .Field("item", &AnchorPositionAnimation::item)
      .Field("startValue", &AnchorPositionAnimation::startValue)
      .Field("endValue", &AnchorPositionAnimation::endValue);
  DescribeTiming(type);
  type.Operation("StartTween", &AnchorPositionAnimation::StartTween)
      .Operation("EndTween", &AnchorPositionAnimation::EndTween);
}

void AnchorPositionAnimation::OnEnable() {
  // Only the first enabling plays the animation; hiding and showing the object again doesn't
  // replay it. StartTween, called directly, ignores this flag and starts over.
  if (started_) return;
  started_ = true;
  StartTween();
}

void AnchorPositionAnimation::StartTween() {
  engine::RectTransform* rect = item.Get();
  if (!rect) return;
  engine::Tweens& tweens = world().tweens();
  // The order matters: the old tween goes first so that it can't move the rect again, then the
  // start is written, because the new tween reads its starting point from the rect through the
  // getter.
  tweens.Kill(*rect);
  rect->SetAnchoredPosition3D(startValue);
  // The tween is keyed by the rect, not by this component, and the lambdas hold the bare pointer
  // to it.
  engine::Tween tween = tweens.To<engine::Vec3>(
      *rect, [rect] { return rect->anchoredPosition3D(); }, [rect](engine::Vec3 v) { rect->SetAnchoredPosition3D(v); },
      endValue, duration);
  Configure(tween, *this);
}

void AnchorPositionAnimation::EndTween() {
  // The tween is found through `item`, so `item` must still be the rect that StartTween used. No
  // position is written and `started_` stays set, so a later enabling doesn't start it again.
  if (item) world().tweens().Kill(*item);
}

void AnchorPositionAnimation::OnDestroy() { EndTween(); }

void RotationAnimation::Describe(engine::Type<RotationAnimation>& type) {
  type.Base<engine::Component>()
      .Field("delay", &RotationAnimation::delay)
      .Field("duration", &RotationAnimation::duration)
      .Field("item", &RotationAnimation::item)
      .Field("startValue", &RotationAnimation::startValue)
      .Field("endValue", &RotationAnimation::endValue)
      .Field("rotateMode", &RotationAnimation::rotateMode);
  DescribeTiming(type);
  type.Operation("StartTween", &RotationAnimation::StartTween).Operation("EndTween", &RotationAnimation::EndTween);
}

void RotationAnimation::OnEnable() {
  if (started_) return;
  // Set before the tween starts and not cleared by EndTween, so a replay needs a direct call of
  // StartTween.
  started_ = true;
  StartTween();
}

void RotationAnimation::StartTween() {
  engine::RectTransform* rect = item.Get();
  if (!rect) return;
  engine::Tweens& tweens = world().tweens();
  tweens.Kill(*rect);
  rect->SetLocalEulerAngles(startValue);
  // Modes 2 and 3 add `endValue` to the start as a turn (the same about world or local axes for a rectangle turning
  // in its own plane); mode 1 runs through every degree between the two angles.
  bool added = rotateMode == 2 || rotateMode == 3;
  // With start 30 and end 90, modes 2 and 3 aim at 120, while any other mode aims at 90. Only mode
  // 0 uses Fast, so a mode outside 0 to 3 acts like mode 1.
  engine::Tween tween = tweens.RotateLocal(*rect, added ? startValue + endValue : endValue, duration,
                                           rotateMode == 0 ? engine::RotateMode::Fast : engine::RotateMode::Beyond360);
  Configure(tween, *this);
}

void RotationAnimation::EndTween() {
  if (item) world().tweens().Kill(*item);
}

void RotationAnimation::OnDestroy() { EndTween(); }

void ScaleAnimation::Describe(engine::Type<ScaleAnimation>& type) {
  type.Base<engine::Component>()
      .Field("delay", &ScaleAnimation::delay)
      .Field("duration", &ScaleAnimation::duration)
      .Field("item", &ScaleAnimation::item)
      .Field("startValue", &ScaleAnimation::startValue)
      .Field("endValue", &ScaleAnimation::endValue);
  DescribeTiming(type);
  type.Operation("StartTween", &ScaleAnimation::StartTween).Operation("EndTween", &ScaleAnimation::EndTween);
}

void ScaleAnimation::OnEnable() {
  if (started_) return;
  started_ = true;
  StartTween();
}

void ScaleAnimation::StartTween() {
  engine::RectTransform* rect = item.Get();
  if (!rect) return;
  engine::Tweens& tweens = world().tweens();
  tweens.Kill(*rect);
  // Written before the tween is made, so that it grows or shrinks from startValue and not from the
  // scale the item happened to have.
  rect->SetLocalScale(startValue);
  engine::Tween tween = tweens.Scale(*rect, endValue, duration);
  Configure(tween, *this);
}

void ScaleAnimation::EndTween() {
  // An item that is unset or gone is skipped, which matters when OnDestroy calls this while a
  // scene is being taken down.
  if (item) world().tweens().Kill(*item);
}

void ScaleAnimation::OnDestroy() { EndTween(); }

// --- Colour and text: a number is tweened, with the component as the tween's owner ---

void ColorAnimation::Describe(engine::Type<ColorAnimation>& type) {
  type.Base<engine::Component>()
      .Field("delay", &ColorAnimation::delay)
      .Field("duration", &ColorAnimation::duration)
      .Field("item", &ColorAnimation::item)
      .Field("currentValue", &ColorAnimation::currentValue)
      .Field("startValue", &ColorAnimation::startValue)
      .Field("endValue", &ColorAnimation::endValue);
  DescribeTiming(type);
  type.Field("colorGradient", &ColorAnimation::colorGradient)
      .Operation("StartTween", &ColorAnimation::StartTween)
      .Operation("EndTween", &ColorAnimation::EndTween);
}

void ColorAnimation::OnEnable() {
  if (started_) return;
  started_ = true;
  StartTween();
}

// `currentValue` is a place on the gradient, not a colour. The graphic is looked up on each call,
// so with no item the number still runs and nothing is painted.
void ColorAnimation::Apply() {
  if (engine::Graphic* graphic = item.Get()) graphic->color = colorGradient.Evaluate(currentValue);
}

void ColorAnimation::StartTween() {
  engine::Tweens& tweens = world().tweens();
  tweens.Kill(*this);
  // Painted at once, as the tween's callback may not run until the delay is over.
  currentValue = startValue;
  Apply();
  engine::Tween tween = tweens.Value<float>(startValue, endValue, duration, [this](float value) {
    currentValue = value;
    Apply();
  });
  // Value is given no object to belong to, so this link is what ties the tween to the component
  // and to Kill(*this). The callback uses `this`, so the tween must not outlive the component.
  tween.SetLink(*this);
  Configure(tween, *this);
}

void ColorAnimation::EndTween() { world().tweens().Kill(*this); }

void ColorAnimation::OnDestroy() { EndTween(); }

void TextAnimation::Describe(engine::Type<TextAnimation>& type) {
  type.Base<engine::Component>()
      .Field("delay", &TextAnimation::delay)
      .Field("item", &TextAnimation::item)
      .Field("tipInfo", &TextAnimation::tipInfo)
      .Field("currentLength", &TextAnimation::currentLength)
      .Field("duration", &TextAnimation::duration)
      .Field("startValue", &TextAnimation::startValue)
      .Field("endValue", &TextAnimation::endValue);
  DescribeTiming(type);
  type.Operation("StartTween", &TextAnimation::StartTween).Operation("EndTween", &TextAnimation::EndTween);
}

std::string TextAnimation::Prefix(const std::string& text, float length) {
  // Written as a negation so that NaN is caught along with zero and negative lengths.
  if (!(length > 0)) return {};
  // The cap keeps the cast defined for huge or infinite lengths. Fractions are dropped: 2.9 shows
  // two letters.
  auto wanted = static_cast<size_t>(std::min(length, 1e9f));
  // Counts letters, not bytes, so that a cut never splits one.
  size_t letters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a letter and aren't counted. A letter here is one code
    // point, so a separate combining accent counts as its own.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // The cut falls where the next letter would begin, after all bytes of the last wanted one. For
    // "héllo" and 2 that is byte 3, which gives "hé". If the text has no more letters than wanted,
    // it comes back whole.
    if (letters == wanted) return text.substr(0, i);
    ++letters;
  }
  return text;
}

void TextAnimation::OnEnable() {
  if (started_) return;
  started_ = true;
  StartTween();
}

// The prefix is cut from `tipInfo` each time, not from the text on show, so a changed `tipInfo`
// appears with the next step.
void TextAnimation::Apply() {
  if (engine::Text* text = item.Get()) text->text = Prefix(tipInfo, currentLength);
}

void TextAnimation::StartTween() {
  engine::Tweens& tweens = world().tweens();
  tweens.Kill(*this);
  // The tweened number is a count of letters, so `endValue` must reach the number of letters in
  // `tipInfo` for the whole text to appear.
  currentLength = startValue;
  Apply();
  engine::Tween tween = tweens.Value<float>(startValue, endValue, duration, [this](float value) {
    currentLength = value;
    Apply();
  });
  tween.SetLink(*this);
  Configure(tween, *this);
}

void TextAnimation::EndTween() { world().tweens().Kill(*this); }

void TextAnimation::OnDestroy() { EndTween(); }

// --- Colour steps ---

void ColorImageAnimation::Describe(engine::Type<ColorImageAnimation>& type) {
  type.Base<engine::Component>()
      .Field("item", &ColorImageAnimation::item)
      .Field("timeInterval", &ColorImageAnimation::timeInterval)
      .Field("timeIntervalLeft", &ColorImageAnimation::timeIntervalLeft)
      .Field("nowColorIndex", &ColorImageAnimation::nowColorIndex)
      .Field("colors", &ColorImageAnimation::colors);
}

// With no time left, the first frame after enabling changes the colour at once. The index is kept,
// so the cycle goes on from where it was.
void ColorImageAnimation::OnEnable() { timeIntervalLeft = 0; }

void ColorImageAnimation::OnFrame() {
  engine::Graphic* graphic = item.Get();
  // Also guards the modulo below against a count of zero. The timer stands still while there is
  // nothing to paint.
  if (colors.empty() || !graphic) return;
  // Unscaled time keeps the colours changing while the game is frozen.
  if (timeIntervalLeft > 0) timeIntervalLeft -= world().time().unscaledDeltaTime();
  if (timeIntervalLeft > 0) return;
  // The overshoot isn't carried over: with 0.1 left and a frame of 0.3, the next wait is again the
  // full interval. A frame makes at most one step, and an interval of zero or less makes one on
  // every frame.
  timeIntervalLeft = timeInterval;
  int count = static_cast<int>(colors.size());
  // The second modulo keeps the index in range even from a negative start: with three colours, 2
  // goes to 0, -1 to 0 and -5 to 2. The index moves before painting, so from 0 the first colour
  // shown is number 1.
  nowColorIndex = ((nowColorIndex + 1) % count + count) % count;
  graphic->color = colors[static_cast<size_t>(nowColorIndex)];
}

// --- Marquee ---

void ContentScrollAnimation::Describe(engine::Type<ContentScrollAnimation>& type) {
  type.Base<engine::Component>()
      .Field("showArea", &ContentScrollAnimation::showArea)
      .Field("content", &ContentScrollAnimation::content)
      .Field("direction", &ContentScrollAnimation::direction)
      .Field("addtionOffset", &ContentScrollAnimation::addtionOffset)
      .Field("ignoreTimeScale", &ContentScrollAnimation::ignoreTimeScale)
      .Field("moveSpeed", &ContentScrollAnimation::moveSpeed)
      .Operation("UpdateMoveConfig", &ContentScrollAnimation::UpdateMoveConfig);
}

// Brings a position back into -h to h by whole widths of 2h, keeping the overshoot, so even one
// very long frame lands inside. With h = 100, 130 becomes -70, 510 becomes -90 and -130 becomes
// 70. A value exactly on the edge stays, and a range that isn't positive leaves the value alone.
float ContentScrollAnimation::Wrap(float value, float h) {
  if (!(h > 0)) return value;
  float range = 2 * h;
  if (value > h) return value - range * std::ceil((value - h) / range);
  if (value < -h) return value + range * std::ceil((-h - value) / range);
  return value;
}

void ContentScrollAnimation::OnEnable() { UpdateMoveConfig(); }

// Measures both rects and derives axis, sign and range for OnFrame. OnFrame calls it again only
// when a size changes, so after changing `direction` or `addtionOffset` it must be called by hand.
void ContentScrollAnimation::UpdateMoveConfig() {
  engine::RectTransform* area = showArea.Get();
  engine::RectTransform* moving = content.Get();
  if (!area || !moving) {
    // The marquee then rests until this method runs again with both rects set.
    readyToMove = false;
    return;
  }
  isHorizontal = direction == ContentScrollDirection::LeftToRight || direction == ContentScrollDirection::RightToLeft;
  // The sign follows the axes: x grows to the right and y grows upwards, so LeftToRight and
  // BottomToTop are positive.
  moveDirectonSign =
      direction == ContentScrollDirection::LeftToRight || direction == ContentScrollDirection::BottomToTop ? 1 : -1;
  showAreaSize = area->rect().size;
  contentSize = moving->rect().size;
  // The Text component is looked up once for each new content and then remembered, since this
  // method may run many times.
  if (preCheckContent_.Get() != moving) {
    preCheckContent_ = engine::Ref<engine::RectTransform>(moving);
    preCheckContentText_ = engine::Ref<engine::Text>(moving->sceneObject().GetComponent<engine::Text>());
  }
  // A text that fits itself is left alone, and so is vertical scrolling, where the height is no
  // limit. The size is only ever lowered: at a height of 50 and a ratio of 0.8, a font of 60 would
  // become 40 and one of 30 would stay.
  if (engine::Text* text = preCheckContentText_.Get(); text && !text->resizeTextForBestFit && isHorizontal) {
    int largest = static_cast<int>(contentSize.y * maxDefaultFontSizeRatio);
    if (text->fontSize > largest) text->fontSize = largest;
  }
  // The range is symmetric about zero and counts half the content on each side, which holds only
  // with the pivot in the middle.
  moving->SetPivot({0.5f, 0.5f});
  // Sets the size measured above, before any change of font size.
  moving->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, contentSize.x);
  moving->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, contentSize.y);
  readyToMove = true;
  // The distance at which the content has just left the area: with an area 300 wide, content 100
  // wide and no offset, h is 200, so the content's near edge is at 150, the area's own edge. A
  // positive offset adds a pause out of sight.
  float h = isHorizontal ? (showAreaSize.x + contentSize.x) / 2 + addtionOffset
                         : (showAreaSize.y + contentSize.y) / 2 + addtionOffset;
  moveRange = {-h, h};
}

void ContentScrollAnimation::OnFrame() {
  if (!readyToMove) return;
  engine::RectTransform* area = showArea.Get();
  engine::RectTransform* moving = content.Get();
  if (!area || !moving) return;
  // Compares squared lengths, so the threshold is a distance of about 0.00001; smaller rounding
  // noise doesn't cause a new measurement.
  auto differs = [](engine::Vec2 a, engine::Vec2 b) { return glm::dot(a - b, a - b) >= 1e-10f; };
  if (differs(area->rect().size, showAreaSize) || differs(moving->rect().size, contentSize)) UpdateMoveConfig();
  float seconds = ignoreTimeScale ? world().time().unscaledDeltaTime() : world().time().deltaTime();
  nowContentPosition = moving->anchoredPosition();
  // A reference into the position, so only the scrolling axis changes and the other coordinate is
  // written back as it was read.
  float& along = isHorizontal ? nowContentPosition.x : nowContentPosition.y;
  // `moveRange.y` is the h computed in UpdateMoveConfig; the lower bound is its mirror image.
  along = Wrap(along + moveSpeed * static_cast<float>(moveDirectonSign) * seconds, moveRange.y);
  moving->SetAnchoredPosition(nowContentPosition);
}

// --- Fit rule ---

void PromotVideoAspectAdjust::Describe(engine::Type<PromotVideoAspectAdjust>& type) {
  type.Base<engine::Component>()
      .Field("adjustType", &PromotVideoAspectAdjust::adjustType)
      .Field("limitAreaSize", &PromotVideoAspectAdjust::limitAreaSize)
      .Field("limitAreaRect", &PromotVideoAspectAdjust::limitAreaRect)
      .Field("videoPlayer", &PromotVideoAspectAdjust::videoPlayer)
      .Field("videoImage", &PromotVideoAspectAdjust::videoImage)
      .Field("spriteImage", &PromotVideoAspectAdjust::spriteImage)
      .Operation("FreshImageSize", &PromotVideoAspectAdjust::FreshImageSize);
}

// For a source of 200 x 100 in an area of 100 x 100, sx is 0.5 and sy is 1. FitVertically and
// FitOutside give 200 x 100, FitHorizontally and FitInside 100 x 50, and the default averages the
// factors to 0.75 for 150 x 75.
engine::Vec2 PromotVideoAspectAdjust::FittedSize(AspectAdjustType type, engine::Vec2 source, engine::Vec2 area) {
  // With no usable source size the area itself is the answer, which also avoids dividing by zero.
  if (!(source.x > 0) || !(source.y > 0)) return {std::ceil(area.x), std::ceil(area.y)};
  float sx = area.x / source.x;
  float sy = area.y / source.y;
  engine::Vec2 size;
  switch (type) {
    case AspectAdjustType::NoScaling:
      // Each axis has its own factor, so the result is the area's size and the source's
      // proportions are not kept.
      size = {source.x * sx, source.y * sy};
      break;
    case AspectAdjustType::FitVertically:
      size = source * sy;
      break;
    case AspectAdjustType::FitHorizontally:
      size = source * sx;
      break;
    case AspectAdjustType::FitInside:
      size = source * std::min(sx, sy);
      break;
    case AspectAdjustType::FitOutside:
      size = source * std::max(sx, sy);
      break;
    default:
      size = source * ((sx + sy) / 2);
      break;
  }
  // Rounded up to whole units, so the result is never smaller than the exact fit.
  return {std::ceil(size.x), std::ceil(size.y)};
}

void PromotVideoAspectAdjust::FreshImageSize() {
  // Without a rect, `limitAreaSize` is used as it was set.
  if (engine::RectTransform* area = limitAreaRect.Get()) limitAreaSize = area->rect().size;
  engine::TextureId source = 0;
  // The first reference that is set decides, even if it has no texture: a player that gives 0
  // doesn't fall through to the raw image.
  if (engine::VideoPlayer* player = videoPlayer.Get()) {
    source = player->texture();
  } else if (engine::RawImage* raw = videoImage.Get()) {
    source = raw->texture();
  } else if (engine::Image* image = spriteImage.Get(); image && !image->sprite.path.empty()) {
    source = engine::Textures::Of(world()).Load(image->sprite.path);
  }
  if (source != 0) {
    engine::Vec2 size = engine::Textures::Of(world()).Size(source);
    // An unknown or empty size doesn't overwrite the last good one, so the fit keeps its
    // proportions while a texture is missing.
    if (size.x > 0 && size.y > 0) videoSourceSize_ = size;
  }
  // The component resized may differ from the source measured: the size can come from the player,
  // but it is applied to the raw image or else to the sprite image. The cast gives both branches
  // one type.
  engine::Component* shown = videoImage ? static_cast<engine::Component*>(videoImage.Get()) : spriteImage.Get();
  auto* target = shown ? shown->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!target) return;
  targetSize_ = FittedSize(adjustType, videoSourceSize_, limitAreaSize);
  target->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, targetSize_.x);
  target->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, targetSize_.y);
}

// --- Device ---

std::string DeviceInfo::GetUniqueIdentifier() {
  // Callers get an empty string both when there is no world and when reading the id throws, so
  // they must be ready for that.
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return {};
  try {
    return engine::DeviceId(world->preferences());
  } catch (const std::exception&) {
    return {};
  }
}

std::string DeviceInfo::GetLanguage() { return engine::SystemLanguage(); }

std::string DeviceInfo::GetLocationZoneName() {
  std::string zone = engine::LocationZoneName();
  // The empty result is still returned after the error line, so the caller has to handle a missing
  // zone.
  if (zone.empty()) engine::LogError("GetCountryZone. UnSupport platform:({0}), return empty", "Linux");
  return zone;
}

}  // namespace game
