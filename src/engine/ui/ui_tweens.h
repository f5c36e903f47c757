#pragma once
// Tween makers for the UI, on the world's tween service: each tween's target is the component it changes, so it ends
// with it and `Tweens::Kill(component)` stops it.

#include "engine/tween/tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// The rectangle's size delta.
Tween TweenSize(Tweens& tweens, RectTransform& rect, Vec2 size, float seconds);
/// The anchored position.
Tween TweenAnchoredPosition(Tweens& tweens, RectTransform& rect, Vec2 position, float seconds);
/// The colour of an image, a text or any graphic.
Tween TweenColor(Tweens& tweens, Graphic& graphic, Color color, float seconds);
/// The alpha of a graphic's colour.
Tween TweenFade(Tweens& tweens, Graphic& graphic, float alpha, float seconds);
/// The alpha of a canvas group.
Tween TweenFade(Tweens& tweens, CanvasGroup& group, float alpha, float seconds);
/// The fill amount of an image (0 to 1).
Tween TweenFill(Tweens& tweens, Image& image, float amount, float seconds);

}  // namespace engine
