/*
 * Each maker hands the tween service a target component, a getter, a setter, an end value and a
 * duration in seconds. The lambdas hold a plain pointer to that same component, so target and
 * pointer must stay the same object.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Tween TweenSize(Tweens& tweens, RectTransform& rect, Vec2 size, float seconds) {
  return tweens.To<Vec2>(
      rect, [r = &rect] { return r->sizeDelta(); }, [r = &rect](Vec2 v) { r->SetSizeDelta(v); }, size, seconds);
}

Tween TweenAnchoredPosition(Tweens& tweens, RectTransform& rect, Vec2 position, float seconds) {
  return tweens.To<Vec2>(
      rect, [r = &rect] { return r->anchoredPosition(); }, [r = &rect](Vec2 v) { r->SetAnchoredPosition(v); }, position,
      seconds);
}

// Writes the whole colour, alpha included, so it competes with a TweenFade running on the same
// graphic.
Tween TweenColor(Tweens& tweens, Graphic& graphic, Color color, float seconds) {
  return tweens.To<Color>(
      graphic, [g = &graphic] { return g->color; }, [g = &graphic](Color c) { g->color = c; }, color, seconds);
}

// Changes alpha alone and leaves red, green and blue to whatever else sets them.
Tween TweenFade(Tweens& tweens, Graphic& graphic, float alpha, float seconds) {
  return tweens.To<float>(
      graphic, [g = &graphic] { return g->color.a; }, [g = &graphic](float a) { g->color.a = a; }, alpha, seconds);
}

Tween TweenFade(Tweens& tweens, CanvasGroup& group, float alpha, float seconds) {
  return tweens.To<float>(
      group, [g = &group] { return g->alpha; }, [g = &group](float a) { g->alpha = a; }, alpha, seconds);
}

// Writes through SetFillAmount, unlike the colour and alpha tweens, which assign the field
// directly.
Tween TweenFill(Tweens& tweens, Image& image, float amount, float seconds) {
  return tweens.To<float>(
      image, [i = &image] { return i->fillAmount; }, [i = &image](float a) { i->SetFillAmount(a); }, amount, seconds);
}

}  // namespace engine
