#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

static Registration<RectTransform> registration("RectTransform");
static EnumRegistration<RectAxis> axes("RectAxis",
                                       {{"Horizontal", RectAxis::Horizontal}, {"Vertical", RectAxis::Vertical}});

Rect Rect::Intersect(const Rect& other) const {
  Vec2 low = glm::max(min, other.min);
  Vec2 high = glm::min(max(), other.max());
  return {low, glm::max(high - low, Vec2(0, 0))};
}

void RectTransform::Describe(Type<RectTransform>& type) {
  // The anchored position comes last so that a copy or a file sets it against the anchors and pivot it was meant for.
  type.Base<Transform>()
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("anchoredPosition3D", &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D)
      .NotSaved()
      .NotCopied()
      .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
      .NotSaved()
      .NotCopied()
      .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax)
      .NotSaved()
      .NotCopied()
      .Operation("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors);
}

Rect RectOf(const Transform& transform) {
  if (auto* rect = ObjectCast<const RectTransform>(&transform)) return rect->rect();
  // A root canvas with a plain transform covers the screen all the same.
  if (Canvas* canvas = transform.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
    return {-canvas->canvasSize() * 0.5f, canvas->canvasSize()};
  }
  if (Transform* parent = transform.parent()) return RectOf(*parent);
  return {};
}

// Where the anchored position counts from, in the parent's space: the anchors' point under the pivot.
Vec2 RectTransform::AnchorReference() const {
  Rect parentRect = parent() ? RectOf(*parent()) : Rect{};
  Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parentRect.min + parentRect.size * anchor;
}

Rect RectTransform::rect() const {
  Rect parentRect = parent() ? RectOf(*parent()) : Rect{};
  Vec2 size = parentRect.size * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_ * size, size};
}

Vec2 RectTransform::anchoredPosition() const {
  return localPending_ ? Vec2(localPosition()) - AnchorReference() : anchoredPosition_;
}

void RectTransform::OnLocalPositionWritten() {
  if (applying_) return;
  // Before its first layout the parent's rectangle is not yet what the writer meant, so the write is read against
  // the laid-out one; after it, the write is taken up now, so that a later change of the parent's rectangle moves
  // the element with its anchors instead of undoing the write.
  localPending_ = true;
  if (laidOut_) TakeUpLocalPosition();
}

void RectTransform::TakeUpLocalPosition() {
  if (!localPending_) return;
  anchoredPosition_ = Vec2(localPosition()) - AnchorReference();
  localPending_ = false;
}

void RectTransform::Apply() {
  Vec2 wanted = AnchorReference() + anchoredPosition_;
  Vec3 local = localPosition();
  if (wanted.x == local.x && wanted.y == local.y) return;
  applying_ = true;
  SetLocalPosition(Vec3(wanted, local.z));
  applying_ = false;
}

void RectTransform::Refresh() {
  TakeUpLocalPosition();
  laidOut_ = true;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  localPending_ = false;
  anchoredPosition_ = value;
  Apply();
}

Vec3 RectTransform::anchoredPosition3D() const { return Vec3(anchoredPosition(), localPosition().z); }

void RectTransform::SetAnchoredPosition3D(Vec3 value) {
  Vec3 local = localPosition();
  SetLocalPosition(Vec3(local.x, local.y, value.z));
  SetAnchoredPosition(Vec2(value));
}

void RectTransform::SetAnchorMin(Vec2 value) {
  TakeUpLocalPosition();
  anchorMin_ = value;
  Apply();
}

void RectTransform::SetAnchorMax(Vec2 value) {
  TakeUpLocalPosition();
  anchorMax_ = value;
  Apply();
}

void RectTransform::SetPivot(Vec2 value) {
  TakeUpLocalPosition();
  pivot_ = value;
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  TakeUpLocalPosition();
  sizeDelta_ = value;
  Apply();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1, 1) - pivot_); }

void RectTransform::SetOffsetMin(Vec2 value) {
  TakeUpLocalPosition();
  Vec2 change = value - offsetMin();
  Vec2 position = anchoredPosition();
  sizeDelta_ -= change;
  anchoredPosition_ = position + change * (Vec2(1, 1) - pivot_);
  Apply();
}

void RectTransform::SetOffsetMax(Vec2 value) {
  TakeUpLocalPosition();
  Vec2 change = value - offsetMax();
  Vec2 position = anchoredPosition();
  sizeDelta_ += change;
  anchoredPosition_ = position + change * pivot_;
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  int i = axis == RectAxis::Horizontal ? 0 : 1;
  Rect parentRect = parent() ? RectOf(*parent()) : Rect{};
  Vec2 delta = sizeDelta_;
  delta[i] = size - parentRect.size[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Mat4& m = localToWorldMatrix();
  auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
  return {at(r.min.x, r.min.y), at(r.min.x, r.max().y), at(r.max().x, r.max().y), at(r.max().x, r.min.y)};
}

}  // namespace engine
