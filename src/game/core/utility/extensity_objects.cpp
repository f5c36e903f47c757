/*
 * Finds components by registered type name, edits object trees, and compares transforms and names
 * for sorting. A lookup resolves the type name once, then walks up or down from the given object
 * and tests each object it visits. The transform comparisons return a negative, zero or positive
 * number and fit SortChildSibiling, which sorts the children and writes the order back as sibling
 * indices. Nothing is stored between calls; randomness and the destruction of plain objects go
 * through the current World.
 */
#include "game/core/utility/extensity_objects.h"

#include <cctype>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "game/core/utility/extensity_values.h"

namespace game::ExtensityMethodLibrary {

using engine::Transform;

namespace {

/// The registered type of that name; an empty name is an error of the caller's content.
const engine::TypeInfo* ComponentType(std::string_view typeName) {
  // Only an empty name is logged. A name that FindType does not resolve passes through as its
  // result, and the lookups answer null with an empty list or nullptr.
  if (typeName.empty()) {
    engine::LogError("{}is NUll", typeName);
    return nullptr;
  }
  return engine::FindType(typeName);
}

/// The first live component of `object` that is of `type` or derives from it.
engine::Component* ComponentOfType(const engine::SceneObject& object, const engine::TypeInfo& type) {
  for (const auto& component : object.components()) {
    // A component awaiting destruction is still in the object's list, so it has to be skipped by
    // hand.
    if (component->destroying()) continue;
    const engine::TypeInfo* own = engine::TypeOfObject(*component);
    // `own` is null for a component whose class has no registered type; such a component cannot
    // match.
    if (own && own->IsA(type)) return component.get();
  }
  return nullptr;
}

}  // namespace

std::vector<engine::Component*> ExtensityObjectMethod::GetComponentsInChildren(const engine::SceneObject& root,
                                                                               std::string_view typeName,
                                                                               bool includeInactive) {
  std::vector<engine::Component*> found;
  const engine::TypeInfo* type = ComponentType(typeName);
  if (!type) return found;
  // At most one component is taken per object: one that carries two matches contributes only the
  // first. Returning false keeps the walk going after a hit.
  WalkDown(root, includeInactive, [&](const engine::SceneObject& object) {
    if (engine::Component* one = ComponentOfType(object, *type)) found.push_back(one);
    return false;
  });
  return found;
}

engine::Component* ExtensityObjectMethod::GetComponentInChildren(const engine::SceneObject& root,
                                                                 std::string_view typeName, bool includeInactive) {
  engine::Component* found = nullptr;
  const engine::TypeInfo* type = ComponentType(typeName);
  if (!type) return found;
  WalkDown(root, includeInactive, [&](const engine::SceneObject& object) {
    // This assignment runs for each visited object, so the walk must stop at the hit; otherwise a
    // later object without a match would overwrite it with nullptr.
    found = ComponentOfType(object, *type);
    return found != nullptr;
  });
  return found;
}

std::vector<engine::Component*> ExtensityObjectMethod::GetComponentsInParent(const engine::SceneObject& root,
                                                                             std::string_view typeName,
                                                                             bool includeInactive) {
  std::vector<engine::Component*> found;
  const engine::TypeInfo* type = ComponentType(typeName);
  if (!type) return found;
  // Same contract as the downward search: one match per object, and the walk continues to the end.
  WalkUp(root, includeInactive, [&](const engine::SceneObject& object) {
    if (engine::Component* one = ComponentOfType(object, *type)) found.push_back(one);
    return false;
  });
  return found;
}

engine::Component* ExtensityObjectMethod::GetComponentInParent(const engine::SceneObject& root,
                                                               std::string_view typeName, bool includeInactive) {
  engine::Component* found = nullptr;
  const engine::TypeInfo* type = ComponentType(typeName);
  if (!type) return found;
  WalkUp(root, includeInactive, [&](const engine::SceneObject& object) {
    found = ComponentOfType(object, *type);
    return found != nullptr;
  });
  return found;
}

// Builds the path from the leaf upwards, putting each parent's name in front. For Button under
// Panel under Canvas the result is "Canvas/Panel/Button", or "Panel/Button" without the root. A
// transform that has no parent yields its own name either way.
std::string ExtensityObjectMethod::GetPath(const Transform& current, bool containRoot) {
  std::string path = current.sceneObject().name();
  for (const Transform* up = current.parent(); up; up = up->parent()) {
    if (!containRoot && !up->parent()) break;
    path = up->sceneObject().name() + "/" + path;
  }
  return path;
}

void ExtensityObjectMethod::RenameWithChildCount(engine::SceneObject& target) {
  std::string name = target.name();
  // An existing tail is cut off first so that repeated renames do not pile up counts; a negative
  // index means there is none. "Slot" with three children becomes "Slot:3".
  if (const int tail = ExtensityValueMethod::IndexOfTailNumber(name); tail >= 0) name.resize(static_cast<size_t>(tail));
  target.SetName(name + ":" + std::to_string(target.transform().childCount()));
}

namespace {
// Applies `set` to the parent before its children. The recursion passes true because the choice to
// descend was already made at the top.
template <class Set>
void ForSubtree(engine::SceneObject& target, bool includeChild, const Set& set) {
  set(target);
  if (!includeChild) return;
  for (Transform* child : target.transform().children()) ForSubtree(child->sceneObject(), true, set);
}
}  // namespace

void ExtensityObjectMethod::SetObjectLayer(engine::SceneObject& target, int targetLayer, bool includeChild) {
  ForSubtree(target, includeChild, [targetLayer](engine::SceneObject& object) { object.SetLayer(targetLayer); });
}

void ExtensityObjectMethod::SetObjectTag(engine::SceneObject& target, const std::string& targetTag, bool includeChild) {
  ForSubtree(target, includeChild, [&targetTag](engine::SceneObject& object) { object.SetTag(targetTag); });
}

// The first position is saved because the next call overwrites it. Local mode exchanges raw
// coordinates, so objects under different parents do not generally trade places in the world.
void ExtensityObjectMethod::SwapPosition(Transform& a, Transform& b, bool localPosition) {
  if (localPosition) {
    const engine::Vec3 first = a.localPosition();
    a.SetLocalPosition(b.localPosition());
    b.SetLocalPosition(first);
  } else {
    const engine::Vec3 first = a.position();
    a.SetPosition(b.position());
    b.SetPosition(first);
  }
}

// Scene objects and components are destroyed through the world they belong to; other objects name
// no world here, so the current one takes them. Null is logged and ignored.
void ExtensityObjectMethod::DestroyObject(engine::Object* targetObject) {
  if (!targetObject) {
    engine::LogError("Destroy Target Object is NULL");
    return;
  }
  if (auto* object = dynamic_cast<engine::SceneObject*>(targetObject)) {
    object->world().Destroy(object);
  } else if (auto* component = dynamic_cast<engine::Component*>(targetObject)) {
    component->world().Destroy(component);
  } else {
    engine::World::Current().Destroy(targetObject);
  }
}

int ExtensityObjectMethod::GetObjectID(const engine::Object* currentAsset) {
  if (!currentAsset) return 0;
  // A component answers with the id of the object it sits on, so a transform and its scene object
  // give the same number. Null gives 0.
  if (const auto* component = dynamic_cast<const engine::Component*>(currentAsset)) {
    currentAsset = &component->sceneObject();
  }
  return static_cast<int>(currentAsset->handle().serial);
}

std::vector<int> ExtensityObjectMethod::GetChildObjectIds(const Transform& parent) {
  std::vector<int> ids;
  for (const Transform* child : parent.children()) ids.push_back(GetObjectID(&child->sceneObject()));
  return ids;
}

std::vector<int> ExtensityObjectMethod::GetChildObjectIds(const std::vector<Transform*>& parents) {
  std::vector<int> ids;
  for (const Transform* parent : parents) {
    // Null parents are skipped and repeated ids dropped, so a parent listed twice adds its
    // children once, in first-seen order.
    if (parent) AddRangeToListWithUniqueCheck(ids, GetChildObjectIds(*parent));
  }
  return ids;
}

// Ignores both arguments, so the same pair may compare differently from call to call. std::sort
// has undefined behaviour with such an order; SortChildSibiling passes its comparison to
// SortSafely instead.
int ExtensityObjectMethod::RandomComparison(const Transform&, const Transform&) {
  return engine::World::Current().random().Range(-1, 1);
}

int ExtensityObjectMethod::SibilingIncreaseComparison(const Transform& a, const Transform& b) {
  // Index 2 against 5 gives -3, so the lower index sorts first.
  return a.GetSiblingIndex() - b.GetSiblingIndex();
}

int ExtensityObjectMethod::SibilingDecreaseComparison(const Transform& a, const Transform& b) {
  return -SibilingIncreaseComparison(a, b);
}

int ExtensityObjectMethod::InstanceIDIncreaseComparison(const Transform& a, const Transform& b) {
  return GetObjectID(&a) - GetObjectID(&b);
}

// The axis comparisons return an int, and a plain difference would lose fractions: 0.2 - 0.7 is
// -0.5, which truncates to 0 and reads as equal. FloatCompare decides instead.
int ExtensityObjectMethod::PositionIncreaseComparisonX(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.position().x, b.position().x);
}
int ExtensityObjectMethod::PositionIncreaseComparisonY(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.position().y, b.position().y);
}
int ExtensityObjectMethod::PositionIncreaseComparisonZ(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.position().z, b.position().z);
}
// Local values are relative to each transform's parent, so this order is meaningful mainly among
// siblings.
int ExtensityObjectMethod::LocalPositionIncreaseComparisonX(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.localPosition().x, b.localPosition().x);
}
int ExtensityObjectMethod::LocalPositionIncreaseComparisonY(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.localPosition().y, b.localPosition().y);
}
int ExtensityObjectMethod::LocalPositionIncreaseComparisonZ(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.localPosition().z, b.localPosition().z);
}
int ExtensityObjectMethod::LocalScaleIncreaseComparisonX(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.localScale().x, b.localScale().x);
}
int ExtensityObjectMethod::LocalScaleIncreaseComparisonY(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.localScale().y, b.localScale().y);
}
int ExtensityObjectMethod::LocalScaleIncreaseComparisonZ(const Transform& a, const Transform& b) {
  return ExtensityValueMethod::FloatCompare(a.localScale().z, b.localScale().z);
}

void ExtensityObjectMethod::SortChildSibiling(Transform& targetTransform, const TransformComparison& comparison) {
  // Works on its own copy of the child list, since SetSiblingIndex changes the order of the real
  // one during the loop.
  std::vector<Transform*> children = targetTransform.children();
  SortSafely(children, [&comparison](const Transform* a, const Transform* b) { return comparison(*a, *b); });
  // Indices are assigned from 0 upwards so that each placed child stays put while the later ones
  // are moved in behind it.
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
}

int ExtensityObjectMethod::NaturalNameCompare(std::string_view a, std::string_view b, bool ignoreCase) {
  return ExtensityValueMethod::NaturalCompare(a, b, ignoreCase);
}

// Case matters only as a tie-break: "apple" sorts before "Banana", and "apple" before "Apple". The
// result is 0 only when both texts are identical byte for byte.
int ExtensityObjectMethod::CultureCompare(std::string_view a, std::string_view b) {
  // Yields unsigned char so that bytes above 127 sort after ASCII rather than before it where char
  // is signed.
  auto lower = [](char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); };
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
  }
  // Reached when one text is a prefix of the other, ignoring case; the shorter goes first, as
  // "app" before "apple".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Equal but for case: the first difference decides, the lower-case letter first.
  for (size_t i = 0; i < a.size(); ++i) {
    // Lengths match by now, and the letters differ only in case, so testing one side is enough to
    // know which is lower.
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
  }
  return 0;
}

bool ExtensionObjectMethod::HasChildNode(const Transform& targetRoot, const Transform* targetChild) {
  // A null child gives false without being dereferenced.
  return targetChild && targetChild->IsChildOf(targetRoot);
}

}  // namespace game::ExtensityMethodLibrary
