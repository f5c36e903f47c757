/*
 * Keeps position, rotation and scale relative to the parent as the source of truth and derives
 * world values from them on demand. Writes go to the local fields and mark the whole subtree
 * dirty; the next read of a world matrix or rotation recomputes it, asking the parent first. World
 * setters convert their argument into the parent's space and end in the local setters. Changes of
 * parent or order also touch the world's root lists, and a new parent can change which objects are
 * active.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Zero stands in for the inverse of zero, so a flattened axis yields 0 rather than infinity or NaN
// in later sums.
float SafeInverse(float value) { return value == 0 ? 0.0f : 1.0f / value; }

// Builds translation * rotation * scale: a point is scaled first, then turned, then moved.
// Multiplying the columns applies the scale along the object's own axes.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vec4(position, 1);
  return matrix;
}

// The inverse of Compose, with a zero scale mapping to zero rather than infinity.
Mat4 ComposeInverse(Vec3 position, Quat rotation, Vec3 scale) {
  // The conjugate is the inverse only for a unit quaternion, which is why SetLocalRotation
  // normalizes.
  Mat4 inverseRotation = glm::mat4_cast(glm::conjugate(rotation));
  Vec3 inverseScale(SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z));
  Mat4 matrix(1);
  for (int column = 0; column < 3; ++column) {
    // Here the scale is undone after the rotation, so it multiplies rows where Compose multiplies
    // columns.
    for (int row = 0; row < 3; ++row) matrix[column][row] = inverseRotation[column][row] * inverseScale[row];
  }
  // The position must pass through the inverse turn and scale too. With position (10,0,0), scale 2
  // and no rotation the offset is -5 in x, so world x 14 gives 14 * 0.5 - 5 = 2, and Compose takes
  // 2 back to 14.
  Vec3 offset = Vec3(matrix * Vec4(-position, 0));
  matrix[3] = Vec4(offset, 1);
  return matrix;
}

}  // namespace

static Registration<Transform> registration("Transform");

// NotSaved and NotCopied qualify the property named just before them. World values carry both,
// because they follow from the local values and the parent.
void Transform::Describe(Type<Transform>& type) {
  // Files hold the rotation as Euler angles, which a person can read; copies take the exact quaternion.
  type.Base<Component>()
      .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
      .NotSaved()
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .NotCopied()
      .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Property("position", &Transform::position, &Transform::SetPosition)
      .NotSaved()
      .NotCopied()
      .Property("rotation", &Transform::rotation, &Transform::SetRotation)
      .NotSaved()
      .NotCopied()
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
      .NotSaved()
      .NotCopied()
      .Operation("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Operation("SetAsLastSibling", &Transform::SetAsLastSibling)
      .Operation("SetSiblingIndex", &Transform::SetSiblingIndex)
      .Operation("LookAt", &Transform::LookAt);
}

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkChanged();
  // Runs after the dirty marks, so that whatever it reads is computed from the new position.
  // Rotation and scale setters do not call it.
  OnLocalPositionWritten();
}

void Transform::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  MarkChanged();
}

Vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkChanged();
}

// Descendants must be marked as well, because Update looks only at its own flag and would go on
// serving a world matrix built on the old parent. Children that are already dirty are still
// visited, which sets their hasChanged_ too.
void Transform::MarkChanged() {
  hasChanged_ = true;
  dirty_ = true;
  for (Transform* child : children_) child->MarkChanged();
}

// Refreshes the cached world matrix and rotation, recursing upwards through the parent's getters,
// so ancestors are brought up to date first. The rotation is kept apart from the matrix, whose
// columns also carry scale.
void Transform::Update() const {
  if (!dirty_) return;
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  } else {
    world_ = Compose(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

const Mat4& Transform::localToWorldMatrix() const {
  Update();
  return world_;
}

// Uses the inverse of a product, local inverse times parent inverse, and is worked out up the
// chain at each call, not cached. A general matrix inverse would fail for a zero scale, which
// ComposeInverse handles.
Mat4 Transform::worldToLocalMatrix() const {
  Mat4 inverse = ComposeInverse(localPosition_, localRotation_, localScale_);
  return parent_ ? inverse * parent_->worldToLocalMatrix() : inverse;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(Vec3 position) {
  // If the parent has zero scale along an axis, the local coordinate on that axis becomes 0.
  SetLocalPosition(parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(position, 1)) : position);
}

Quat Transform::rotation() const {
  Update();
  return worldRotation_;
}

void Transform::SetRotation(Quat rotation) {
  // Solves parent * local = rotation for local, the reverse of the product in Update.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Multiplies scales component by component and ignores rotations, so it is only approximate for a
// turned child under an uneven scale. Under a parent scaled (2,1,1), a child turned 90 degrees
// about z reports (2,1,1), though its own y axis is the stretched one.
Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vec3 Transform::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Transform::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Transform::up() const { return rotation() * Vec3(0, 1, 0); }

void Transform::SetForward(Vec3 direction) {
  if (glm::dot(direction, direction) == 0) return;
  // Within about 0.8 degrees of straight up or down, the y axis is too nearly parallel to the
  // direction to fix the roll, so z serves as the upward reference.
  Vec3 upward = std::abs(glm::dot(glm::normalize(direction), Vec3(0, 1, 0))) > 0.9999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), upward));
}

// The w component decides whether position counts: 1 for points, 0 for vectors. Directions use the
// rotation alone and keep their length. At position (10,0,0) with scale 2 and no rotation, (1,0,0)
// becomes (12,0,0) as a point, (2,0,0) as a vector and (1,0,0) as a direction.
Vec3 Transform::TransformPoint(Vec3 point) const { return Vec3(localToWorldMatrix() * Vec4(point, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 point) const { return Vec3(worldToLocalMatrix() * Vec4(point, 1)); }
Vec3 Transform::TransformDirection(Vec3 direction) const { return rotation() * direction; }
Vec3 Transform::InverseTransformDirection(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }
Vec3 Transform::TransformVector(Vec3 vector) const { return Vec3(localToWorldMatrix() * Vec4(vector, 0)); }
Vec3 Transform::InverseTransformVector(Vec3 vector) const { return Vec3(worldToLocalMatrix() * Vec4(vector, 0)); }

void Transform::Translate(Vec3 offset, Space relativeTo) {
  // An offset in Self space is turned but not scaled, so the distance moved is in world units
  // whatever the object's scale.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space relativeTo) {
  Quat turn = EulerToQuat(eulerDegrees);
  if (relativeTo == Space::Self) {
    // The right-hand factor acts first, so a turn on the right is about the object's own axes and
    // a turn on the left, as below, is about the world's.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(Vec3 axis, float degrees, Space relativeTo) {
  if (glm::dot(axis, axis) == 0) return;
  Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  if (glm::dot(axis, axis) == 0) return;
  Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Swings the offset from the point: about y by 90 degrees around the origin, (1,0,0) goes to
  // (0,0,-1). The same turn is then applied to the orientation, so the object keeps its side
  // towards the point.
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 direction = target - position();
  // A target at the object's own position gives no direction, so the rotation is left as it is.
  if (glm::dot(direction, direction) == 0) return;
  direction = glm::normalize(direction);
  // With a zero worldUp, or one nearly in line with the direction, SetForward picks an upward
  // reference instead.
  if (glm::dot(worldUp, worldUp) == 0 || std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f) {
    SetForward(direction);
    return;
  }
  SetRotation(glm::quatLookAtLH(direction, glm::normalize(worldUp)));
}

Transform* Transform::root() const {
  const Transform* top = this;
  while (top->parent_) top = top->parent_;
  return const_cast<Transform*>(top);
}

// Counts a transform as a child of itself. SetParent relies on this to refuse a transform as its
// own parent as well as one from below it.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* up = this; up; up = up->parent_) {
    if (up == &ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // The present parent counts as success and leaves the sibling order alone.
  if (parent == parent_) return true;
  if (parent && parent->IsChildOf(*this)) {
    LogWarning("{}: cannot move under {}, which lies below it", sceneObject().Path(), parent->sceneObject().Path());
    return false;
  }
  // The world pose and the scene are read before unlinking, since both are found through the old
  // parent chain.
  Vec3 worldPosition = position();
  Quat worldRotation = rotation();
  Vec3 worldScale = lossyScale();
  World& world = sceneObject().world();
  Scene* scene = sceneObject().scene();
  world.StructureChanged();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    world.DetachRoot(sceneObject());
  }
  parent_ = parent;
  if (parent) {
    // A new child goes last among its siblings. Without a parent it becomes a root of the scene it
    // was in; if it was in none, it stays detached.
    parent->children_.push_back(this);
  } else if (scene) {
    world.AttachRoot(sceneObject(), scene);
  }
  if (worldPositionStays) {
    if (parent) {
      Vec3 parentScale = parent->lossyScale();
      localPosition_ = Vec3(parent->worldToLocalMatrix() * Vec4(worldPosition, 1));
      localRotation_ = glm::normalize(glm::conjugate(parent->rotation()) * worldRotation);
      // Divides out the parent's scale: a world scale of 6 under a parent scaled 2 becomes 3. The
      // fields are written directly so that one MarkChanged below covers all three.
      localScale_ =
          worldScale * Vec3(SafeInverse(parentScale.x), SafeInverse(parentScale.y), SafeInverse(parentScale.z));
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
  }
  MarkChanged();
  if (worldPositionStays) OnLocalPositionWritten();
  std::vector<ObjectHandle> changed;
  // Comes after the links and the pose are final, so callbacks run by the delivery see the object
  // in its new place.
  world.UpdateActivation(sceneObject(), &changed);
  world.DeliverActivation(changed);
  return true;
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* siblings = parent_ ? &parent_->children_ : nullptr;
  if (siblings) return static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin());
  Scene* scene = sceneObject().scene();
  // A root without a scene has no list to be placed in and reports 0.
  if (!scene) return 0;
  const auto& roots = scene->rootObjects();
  return static_cast<int>(std::find(roots.begin(), roots.end(), &sceneObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto item) {
    auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end()) return;
    list.erase(at);
    // The index is clamped after the item is taken out, so it is the final position: moving A to 2
    // in [A,B,C,D] gives [B,C,A,D].
    size_t place = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), item);
  };
  sceneObject().world().StructureChanged();
  if (parent_) {
    move(parent_->children_, this);
  } else if (Scene* scene = sceneObject().scene(); scene && sceneObject().scene_ == scene) {
    move(scene->roots_, &sceneObject());
  }
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Walks down one level per name, looking at direct children only: "Bus/Loader" finds Bus, then
// Loader below it. The first match not being destroyed is taken, with no return to a later sibling
// of the same name. An empty path gives this transform; a missing name gives nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* child : at->children_) {
      if (child->sceneObject().name() == name && !child->sceneObject().destroying()) {
        next = child;
        break;
      }
    }
    at = next;
  }
  return const_cast<Transform*>(at);
}

}  // namespace engine
