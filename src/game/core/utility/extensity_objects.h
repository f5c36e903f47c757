// The object half of the utility library: scene objects, their hierarchy and components, comparisons for sorting
// transforms, and list operations. Callers use it through ExtensityMethod (extensity_method.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/core/utility/extensity_lists.h"

namespace game::ExtensityMethodLibrary {

/// Negative, 0 or positive, as for sorting.
using TransformComparison = std::function<int(const engine::Transform&, const engine::Transform&)>;

class ExtensityObjectMethod : public ExtensityLists {
 public:
  // --- Components by type. "Inactive" means not active in the hierarchy. ---

  /// One component a type per object (the first), on `root` and below: depth first, parents before children,
  /// children in order. An inactive object and all below it are skipped unless `includeInactive`.
  template <class T>
  static std::vector<T*> GetComponentsInChildren(const engine::SceneObject& root, bool includeInactive) {
    std::vector<T*> found;
    WalkDown(root, includeInactive, [&found](const engine::SceneObject& object) {
      if (T* one = object.GetComponent<T>()) found.push_back(one);
      return false;
    });
    return found;
  }
  template <class T>
  static T* GetComponentInChildren(const engine::SceneObject& root, bool includeInactive) {
    T* found = nullptr;
    WalkDown(root, includeInactive, [&found](const engine::SceneObject& object) {
      found = object.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  /// The component on `root`, then on its parent and so on up; the walk stops at the first inactive object unless
  /// `includeInactive`.
  template <class T>
  static std::vector<T*> GetComponentsInParent(const engine::SceneObject& root, bool includeInactive) {
    std::vector<T*> found;
    WalkUp(root, includeInactive, [&found](const engine::SceneObject& object) {
      if (T* one = object.GetComponent<T>()) found.push_back(one);
      return false;
    });
    return found;
  }
  template <class T>
  static T* GetComponentInParent(const engine::SceneObject& root, bool includeInactive) {
    T* found = nullptr;
    WalkUp(root, includeInactive, [&found](const engine::SceneObject& object) {
      found = object.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }

  /// The same by registered type name (base types match their derived ones). An empty or unknown name finds
  /// nothing; an empty one logs an error.
  static std::vector<engine::Component*> GetComponentsInChildren(const engine::SceneObject& root,
                                                                 std::string_view typeName, bool includeInactive);
  static engine::Component* GetComponentInChildren(const engine::SceneObject& root, std::string_view typeName,
                                                   bool includeInactive);
  static std::vector<engine::Component*> GetComponentsInParent(const engine::SceneObject& root,
                                                               std::string_view typeName, bool includeInactive);
  static engine::Component* GetComponentInParent(const engine::SceneObject& root, std::string_view typeName,
                                                 bool includeInactive);

  // --- Objects and hierarchy ---

  /// Names from the top of the hierarchy down to `current`, joined by "/"; without `containRoot` the top one is left
  /// out, except that a top object gives its own name.
  static std::string GetPath(const engine::Transform& current, bool containRoot);
  /// Renames "Trees:12" holding 5 children to "Trees:5", and "Trees" to "Trees:5".
  static void RenameWithChildCount(engine::SceneObject& target);
  static void SetObjectLayer(engine::SceneObject& target, int targetLayer, bool includeChild);
  static void SetObjectTag(engine::SceneObject& target, const std::string& targetTag, bool includeChild);
  /// Exchanges the world positions of the two, or their local ones.
  static void SwapPosition(engine::Transform& a, engine::Transform& b, bool localPosition);
  /// The same for two UI rectangles: their anchored positions follow the exchanged positions.
  static void SwapPosition(engine::RectTransform& a, engine::RectTransform& b, bool localPosition) {
    SwapPosition(static_cast<engine::Transform&>(a), static_cast<engine::Transform&>(b), localPosition);
  }
  /// Destroys an object, or removes a component, at the end of the frame. None logs an error.
  static void DestroyObject(engine::Object* targetObject);
  template <class T>
  static void DestroyObject(const engine::Ref<T>& targetObject) {
    DestroyObject(static_cast<engine::Object*>(targetObject.Get()));
  }

  /// The instance id: of the object a component belongs to, of an object itself, or of any other engine item; 0 for
  /// none. Ids are never reused while the program runs.
  static int GetObjectID(const engine::Object* currentAsset);
  template <class T>
  static int GetObjectID(const engine::Ref<T>& currentAsset) {
    return GetObjectID(static_cast<const engine::Object*>(currentAsset.Get()));
  }
  /// Their ids in order, each id once.
  template <class T>
  static std::vector<int> GetObjectIds(const std::vector<T>& items) {
    std::vector<int> ids;
    for (const T& item : items) AddToListWithUniqueCheck(ids, GetObjectID(item));
    return ids;
  }
  /// The ids of the direct children's objects.
  static std::vector<int> GetChildObjectIds(const engine::Transform& parent);
  /// The ids of each transform's direct children in turn, each id once.
  static std::vector<int> GetChildObjectIds(const std::vector<engine::Transform*>& parents);

  // --- Comparisons for sorting transforms ---

  /// A random -1 or 0; the arguments are not looked at.
  static int RandomComparison(const engine::Transform& a, const engine::Transform& b);
  static int SibilingIncreaseComparison(const engine::Transform& a, const engine::Transform& b);
  static int SibilingDecreaseComparison(const engine::Transform& a, const engine::Transform& b);
  static int InstanceIDIncreaseComparison(const engine::Transform& a, const engine::Transform& b);
  static int PositionIncreaseComparisonX(const engine::Transform& a, const engine::Transform& b);
  static int PositionIncreaseComparisonY(const engine::Transform& a, const engine::Transform& b);
  static int PositionIncreaseComparisonZ(const engine::Transform& a, const engine::Transform& b);
  static int LocalPositionIncreaseComparisonX(const engine::Transform& a, const engine::Transform& b);
  static int LocalPositionIncreaseComparisonY(const engine::Transform& a, const engine::Transform& b);
  static int LocalPositionIncreaseComparisonZ(const engine::Transform& a, const engine::Transform& b);
  static int LocalScaleIncreaseComparisonX(const engine::Transform& a, const engine::Transform& b);
  static int LocalScaleIncreaseComparisonY(const engine::Transform& a, const engine::Transform& b);
  static int LocalScaleIncreaseComparisonZ(const engine::Transform& a, const engine::Transform& b);
  /// Natural order of the names ("item2" before "item10").
  template <class T>
  static int NameIncreaseComparison(const T& a, const T& b, bool ignoreCase = true) {
    return NaturalNameCompare(NameOf(a), NameOf(b), ignoreCase);
  }

  // --- Sorting ---

  /// Sorts the direct children with `comparison` and gives each the sibling index of its place. The comparison
  /// may be inconsistent (RandomComparison is): the sort stays within bounds and ends.
  static void SortChildSibiling(engine::Transform& targetTransform, const TransformComparison& comparison);
  /// By name in the usual culture order (letters before their case, "a" < "B" < "b"), increasing or decreasing.
  template <class T>
  static void SortByName(std::vector<T>& items, bool decrease) {
    SortSafely(items, [decrease](const T& a, const T& b) {
      const int order = CultureCompare(NameOf(a), NameOf(b));
      return decrease ? -order : order;
    });
  }

  // --- Lists of references to objects ---

  /// DestroyObject on every entry, then ClearNullItem: entries whose destruction is pending stay until a later clean.
  template <class T>
  static void ClearListItem(std::vector<engine::Ref<T>>& list) {
    for (const auto& item : list) {
      if (item) DestroyObject(item);
    }
    ClearNullItem(list);
  }
  /// ClearNullItem, DestroyObject on each entry's scene object, then ClearNullItem.
  template <class T>
  static void ClearListItemObject(std::vector<engine::Ref<T>>& list) {
    static_assert(std::is_base_of_v<engine::Component, T>, "a list of components");
    ClearNullItem(list);
    for (const auto& item : list) {
      if (T* component = item.Get()) DestroyObject(&component->sceneObject());
    }
    ClearNullItem(list);
  }

  /// A merge sort by a three-way comparison, safe with comparisons that are not consistent.
  template <class T, class Compare>
  static void SortSafely(std::vector<T>& items, Compare compare) {
    std::vector<T> buffer(items.size());
    for (size_t width = 1; width < items.size(); width *= 2) {
      for (size_t left = 0; left < items.size(); left += 2 * width) {
        const size_t middle = std::min(left + width, items.size()), right = std::min(left + 2 * width, items.size());
        size_t i = left, j = middle, out = left;
        while (i < middle && j < right) buffer[out++] = compare(items[j], items[i]) < 0 ? items[j++] : items[i++];
        while (i < middle) buffer[out++] = items[i++];
        while (j < right) buffer[out++] = items[j++];
      }
      items.swap(buffer);
    }
  }

  static int NaturalNameCompare(std::string_view a, std::string_view b, bool ignoreCase);
  /// Ordering by letters first and case second, digits before letters.
  static int CultureCompare(std::string_view a, std::string_view b);

 private:
  template <class T>
  static std::string_view NameOf(const T& item) {
    if constexpr (detail::IsRef<T>::value) {
      return NameOf(*item);
    } else if constexpr (std::is_pointer_v<T>) {
      return NameOf(*item);
    } else if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
      return item.name();
    } else {
      return item.sceneObject().name();
    }
  }

  /// Visits `root` and below in hierarchy order until `visit` answers true.
  template <class Visit>
  static bool WalkDown(const engine::SceneObject& root, bool includeInactive, Visit visit) {
    if (root.destroying() || (!includeInactive && !root.activeInHierarchy())) return false;
    if (visit(root)) return true;
    for (const engine::Transform* child : root.transform().children()) {
      if (WalkDown(child->sceneObject(), includeInactive, visit)) return true;
    }
    return false;
  }
  template <class Visit>
  static void WalkUp(const engine::SceneObject& root, bool includeInactive, Visit visit) {
    for (const engine::SceneObject* object = &root; object; object = object->parentObject()) {
      if (!includeInactive && !object->activeInHierarchy()) return;
      if (visit(*object)) return;
    }
  }
};

/// The same operations called on their first argument.
class ExtensionObjectMethod {
 public:
  /// False for none; true when `targetChild` is `targetRoot` or lies anywhere below it.
  static bool HasChildNode(const engine::Transform& targetRoot, const engine::Transform* targetChild);
  static void RenameWithChildCount(engine::SceneObject& target) { ExtensityObjectMethod::RenameWithChildCount(target); }

  template <class T>
  static void AddToListWithUniqueCheck(std::vector<T>& list, const T& target) {
    ExtensityLists::AddToListWithUniqueCheck(list, target);
  }
  template <class T, class U>
  static void AddToListWithUniqueCheckInherit(std::vector<T>& list, const U& target) {
    ExtensityLists::AddToListWithUniqueCheckInherit(list, target);
  }
  template <class T>
  static void AddRangeToListWithUniqueCheck(std::vector<T>& list, const std::vector<T>& targets) {
    ExtensityLists::AddRangeToListWithUniqueCheck(list, targets);
  }
  template <class T, class U>
  static void AddRangeToListWithUniqueCheckInherit(std::vector<T>& list, const std::vector<U>& targets) {
    ExtensityLists::AddRangeToListWithUniqueCheckInherit(list, targets);
  }
  template <class T, class U>
  static void AddRangeToListInherit(std::vector<T>& list, const std::vector<U>& targets) {
    ExtensityLists::AddRangeToListInherit(list, targets);
  }
  template <class T>
  static void RemoveListElement(std::vector<T>& list, const T& target) {
    ExtensityLists::RemoveListElement(list, target);
  }
  template <class T, class U>
  static void RemoveListElementInherit(std::vector<T>& list, const U& target) {
    ExtensityLists::RemoveListElementInherit(list, target);
  }
  template <class T>
  static void RemoveRangeListElement(std::vector<T>& list, const std::vector<T>& targets) {
    ExtensityLists::RemoveRangeListElement(list, targets);
  }
  template <class T, class U>
  static void RemoveRangeListElementInherit(std::vector<T>& list, const std::vector<U>& targets) {
    ExtensityLists::RemoveRangeListElementInherit(list, targets);
  }
  template <class T, class U>
  static void RemoveRangeToListInherit(std::vector<T>& list, const std::vector<U>& targets) {
    ExtensityLists::RemoveRangeToListInherit(list, targets);
  }
};

}  // namespace game::ExtensityMethodLibrary
