/*
 * Gives UI tweens their value types and one uniform way to read, write, animate and stop a
 * property chosen by a kind number. The kind decides both which component is touched and which
 * alternative of UITweenValue is used, so the switches of UITweenProperty have to agree with each
 * other. Sprite colours are reached through reflection by type and field name, since no sprite
 * renderer class is included here. Curves are converted to the engine's ease form, and gradients
 * are evaluated by blending keys.
 */
#include "game/ui/widget/ui_tween_values.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

engine::Registration<UICurveKey> curveKeyRegistration("UICurveKey");
engine::Registration<UIAnimationCurve> curveRegistration("UIAnimationCurve");
engine::Registration<GradientColorKey> colorKeyRegistration("GradientColorKey");
engine::Registration<GradientAlphaKey> alphaKeyRegistration("GradientAlphaKey");
engine::Registration<ColorGradient> gradientRegistration("ColorGradient");

/// Linear blend of keyed values; `value(key)` and `time(key)` read a key.
template <class Key, class V, class Read>
V Blend(const std::vector<Key>& keys, float time, V fallback, Read read) {
  // A list without keys gives the caller's fallback, which also keeps front() and back() below
  // valid.
  if (keys.empty()) return fallback;
  // Times up to the first key hold its value, so inside the loop `time` is later than the first
  // key.
  if (time <= keys.front().time) return read(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& before = keys[i - 1];
    const Key& after = keys[i];
    // Skips segments that end before `time`. Keys are taken in stored order and nothing sorts
    // them, so they are expected in ascending time.
    if (time > after.time) continue;
    const float span = after.time - before.time;
    // With keys at 0.2 and 0.6 and a time of 0.3, the result is 0.1 / 0.4 = 0.25 of the way. Two
    // keys at the same time make a hard step: exactly at that time the first one counts, just
    // after it the second.
    const float t = span > 0 ? (time - before.time) / span : 1.0f;
    return read(before) + (read(after) - read(before)) * t;
  }
  // Reached when `time` is after the last key, or after the only one.
  return read(keys.back());
}

// Accepts the field only if it has an address accessor and is of kind Color. SpriteColorAddress
// relies on both when it calls the accessor and casts its result.
const engine::FieldInfo* SpriteColorField(const engine::Component& renderer) {
  const engine::TypeInfo* type = engine::TypeOfObject(renderer);
  const engine::FieldInfo* field = type ? type->FindField("color") : nullptr;
  return field && field->address && field->type->kind == engine::ValueKind::Color ? field : nullptr;
}

engine::Color* SpriteColorAddress(const engine::Component* renderer) {
  const engine::FieldInfo* field = renderer ? SpriteColorField(*renderer) : nullptr;
  if (!field) return nullptr;
  // The accessor takes a mutable Object pointer, while this helper serves reading and writing
  // alike. The write path starts from a non-const component, so removing const does not alter a
  // const object.
  auto* object = const_cast<engine::Object*>(static_cast<const engine::Object*>(renderer));
  return static_cast<engine::Color*>(field->address(*field, object));
}

}  // namespace

void UICurveKey::Describe(engine::Type<UICurveKey>& type) {
  type.Field("time", &UICurveKey::time)
      .Field("value", &UICurveKey::value)
      .Field("inTangent", &UICurveKey::inTangent)
      .Field("outTangent", &UICurveKey::outTangent);
}

void UIAnimationCurve::Describe(engine::Type<UIAnimationCurve>& type) { type.Field("keys", &UIAnimationCurve::keys); }

// Keeps the order of the keys and both slopes; no key is added or checked, so an empty list stays
// empty.
engine::EaseCurve UIAnimationCurve::ToEase() const {
  engine::EaseCurve curve;
  for (const UICurveKey& key : keys) curve.keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
  return curve;
}

void GradientColorKey::Describe(engine::Type<GradientColorKey>& type) {
  type.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Describe(engine::Type<GradientAlphaKey>& type) {
  type.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

void ColorGradient::Describe(engine::Type<ColorGradient>& type) {
  type.Field("colorKeys", &ColorGradient::colorKeys).Field("alphaKeys", &ColorGradient::alphaKeys);
}

engine::Color ColorGradient::Evaluate(float time) const {
  const engine::Vec3 rgb = Blend(colorKeys, time, engine::Vec3(1), [](const GradientColorKey& key) {
    return engine::Vec3(key.color.r, key.color.g, key.color.b);
  });
  const float alpha = Blend(alphaKeys, time, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

engine::Component* FindSpriteRenderer(const engine::SceneObject& object) {
  const engine::TypeInfo* spriteType = engine::FindType("SpriteRenderer");
  // Without a registered type of that name there is nothing to compare with, so the search ends
  // here.
  if (!spriteType) return nullptr;
  for (const auto& component : object.components()) {
    const engine::TypeInfo* type = engine::TypeOfObject(*component);
    // IsA admits derived types as well. Components being destroyed are passed over, and the colour
    // field is checked here so that later reads and writes of the result find it.
    if (type && type->IsA(*spriteType) && !component->destroying() && SpriteColorField(*component)) {
      return component.get();
    }
  }
  return nullptr;
}

// White is also the answer for a component without a usable colour field.
engine::Color SpriteColor(const engine::Component* spriteRenderer) {
  const engine::Color* color = SpriteColorAddress(spriteRenderer);
  return color ? *color : engine::Color{1, 1, 1, 1};
}

// Does nothing when there is no renderer or no usable colour field.
void SetSpriteColor(engine::Component* spriteRenderer, engine::Color color) {
  if (engine::Color* at = SpriteColorAddress(spriteRenderer)) *at = color;
}

// Only stores what it is given, without lookups or ownership. The owner and the components must
// outlive this object, which suits a short-lived helper.
UITweenProperty::UITweenProperty(int kind, bool isTransfromPosition, bool isSprite, engine::Component& owner,
                                 engine::RectTransform* rect, engine::Graphic* graphic,
                                 engine::Component* spriteRenderer, engine::CanvasGroup* canvasGroup)
    : kind_(kind),
      isTransfromPosition_(isTransfromPosition),
      isSprite_(isSprite),
      owner_(owner),
      rect_(rect),
      graphic_(graphic),
      sprite_(spriteRenderer),
      group_(canvasGroup) {}

// Write and To rely on this check before they dereference a component, so a new kind must be added
// here too. Scale and rotation need only the transform; an unknown kind is never available.
bool UITweenProperty::available() const {
  switch (kind_) {
    case 0:
      return isTransfromPosition_ || rect_;
    case 1:
    case 2:
      return true;
    case 3:
      return rect_ != nullptr;
    case 4:
      return isSprite_ ? sprite_ != nullptr : graphic_ != nullptr;
    case 5:
      return group_ != nullptr;
    default:
      return false;
  }
}

// Does not require the property to be available: a missing component gives a neutral value. For
// kinds 0 to 5 that value still holds the alternative which Write expects.
UITweenValue UITweenProperty::Read() const {
  engine::Transform& transform = owner_.transform();
  switch (kind_) {
    case 0:
      if (isTransfromPosition_) return transform.localPosition();
      return rect_ ? rect_->anchoredPosition3D() : engine::Vec3(0);
    case 1:
      return transform.localScale();
    case 2:
      return transform.localEulerAngles();
    case 3:
      return rect_ ? rect_->sizeDelta() : engine::Vec2(0);
    case 4:
      if (isSprite_) return SpriteColor(sprite_);
      return graphic_ ? graphic_->color : engine::Color{1, 1, 1, 1};
    case 5:
      return group_ ? group_->alpha : 0.0f;
    default:
      return 0.0f;
  }
}

// The value must hold the alternative of the kind; std::get throws std::bad_variant_access
// otherwise. An unavailable property is skipped before the value is looked at.
void UITweenProperty::Write(const UITweenValue& value) const {
  if (!available()) return;
  engine::Transform& transform = owner_.transform();
  switch (kind_) {
    case 0:
      if (isTransfromPosition_) {
        transform.SetLocalPosition(std::get<engine::Vec3>(value));
      } else {
        rect_->SetAnchoredPosition3D(std::get<engine::Vec3>(value));
      }
      break;
    case 1:
      transform.SetLocalScale(std::get<engine::Vec3>(value));
      break;
    case 2:
      transform.SetLocalEulerAngles(std::get<engine::Vec3>(value));
      break;
    case 3:
      rect_->SetSizeDelta(std::get<engine::Vec2>(value));
      break;
    case 4:
      if (isSprite_) {
        SetSpriteColor(sprite_, std::get<engine::Color>(value));
      } else {
        graphic_->color = std::get<engine::Color>(value);
      }
      break;
    case 5:
      group_->alpha = std::get<float>(value);
      break;
    default:
      break;
  }
}

engine::Tween UITweenProperty::To(const UITweenValue& end, float seconds) const {
  if (!available()) return {};
  engine::Tweens& tweens = owner_.world().tweens();
  engine::Transform* transform = &owner_.transform();
  // The tweens end with the component they write, so the captured pointers are never used after it has gone.
  switch (kind_) {
    case 0:
      if (isTransfromPosition_) return tweens.MoveLocal(*transform, std::get<engine::Vec3>(end), seconds);
      // The lambdas copy the component pointer instead of capturing `this`, because the tween
      // outlives this object: callers may use a temporary, as in Property().To(...). The first
      // argument names the component the tween belongs to, which is what Stop passes to Kill.
      return tweens.To<engine::Vec3>(
          *rect_, [r = rect_] { return r->anchoredPosition3D(); },
          [r = rect_](engine::Vec3 v) { r->SetAnchoredPosition3D(v); }, std::get<engine::Vec3>(end), seconds);
    case 1:
      return tweens.Scale(*transform, std::get<engine::Vec3>(end), seconds);
    case 2:
      return tweens.RotateLocal(*transform, std::get<engine::Vec3>(end), seconds, engine::RotateMode::Fast);
    case 3:
      return tweens.To<engine::Vec2>(
          *rect_, [r = rect_] { return r->sizeDelta(); }, [r = rect_](engine::Vec2 v) { r->SetSizeDelta(v); },
          std::get<engine::Vec2>(end), seconds);
    case 4:
      if (isSprite_) {
        // Each step goes through the reflected field again, so the colour address is not kept
        // between steps.
        return tweens.To<engine::Color>(
            *sprite_, [s = sprite_] { return SpriteColor(s); },
            [s = sprite_](engine::Color c) { SetSpriteColor(s, c); }, std::get<engine::Color>(end), seconds);
      }
      return tweens.To<engine::Color>(
          *graphic_, [g = graphic_] { return g->color; }, [g = graphic_](engine::Color c) { g->color = c; },
          std::get<engine::Color>(end), seconds);
    case 5:
      return tweens.To<float>(
          *group_, [g = group_] { return g->alpha; }, [g = group_](float a) { g->alpha = a; }, std::get<float>(end),
          seconds);
    default:
      return {};
  }
}

// Works per component, not per property: stopping a position also ends scale and rotation tweens
// of the same transform. The components are tested here because available() is not called.
void UITweenProperty::Stop() const {
  engine::Tweens& tweens = owner_.world().tweens();
  switch (kind_) {
    case 0:
    case 1:
    case 2:
      tweens.Kill(owner_.transform());  // a rect transform is the object's transform
      break;
    case 3:
      if (rect_) tweens.Kill(*rect_);
      break;
    case 4:
      if (isSprite_ ? sprite_ != nullptr : graphic_ != nullptr) {
        // Both branches are cast to Object because the conditional operator needs one common
        // pointer type.
        tweens.Kill(isSprite_ ? static_cast<engine::Object*>(sprite_) : static_cast<engine::Object*>(graphic_));
      }
      break;
    case 5:
      if (group_) tweens.Kill(*group_);
      break;
    default:
      break;
  }
}

}  // namespace game
