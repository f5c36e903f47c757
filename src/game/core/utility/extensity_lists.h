// List helpers of the utility library. Lists are vectors changed in place; an array of the original design is a
// vector here too, so the forms that "replace the array by the result" are the same operations.
#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/reflect/object.h"

namespace game::ExtensityMethodLibrary {

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {
  using Target = T;
};

/// `item` as an element of a list of T, or nothing when it is not one. References convert when their target is of
/// the element type; other values when C++ converts them.
template <class T, class U>
std::optional<T> AsElement(const U& item) {
  if constexpr (IsRef<T>::value && IsRef<U>::value) {
    using Target = typename IsRef<T>::Target;
    auto* object = item.Get();
    if (!object) return T();
    if (auto* cast = dynamic_cast<Target*>(object)) return T(cast);
    return std::nullopt;
  } else if constexpr (std::is_convertible_v<const U&, T>) {
    return T(item);
  } else {
    return std::nullopt;
  }
}

}  // namespace detail

/// The list operations; `ExtensionMethod` forwards to them with the list first, as here.
struct ExtensityLists {
  template <class T>
  static std::vector<T> ArrayTOList(const std::vector<T>& array) {
    return array;
  }

  template <class T>
  static void AddToListWithUniqueCheck(std::vector<T>& list, const T& target) {
    if (std::find(list.begin(), list.end(), target) == list.end()) list.push_back(target);
  }
  template <class T, class U>
  static void AddToListWithUniqueCheckInherit(std::vector<T>& list, const U& target) {
    if (auto element = detail::AsElement<T>(target)) AddToListWithUniqueCheck(list, *element);
  }

  /// Each target in order, unless the list (as it grows) already holds it.
  template <class T>
  static void AddRangeToListWithUniqueCheck(std::vector<T>& list, const std::vector<T>& targets) {
    for (const T& target : targets) AddToListWithUniqueCheck(list, target);
  }
  template <class T, class U>
  static void AddRangeToListWithUniqueCheckInherit(std::vector<T>& list, const std::vector<U>& targets) {
    for (const U& target : targets) AddToListWithUniqueCheckInherit(list, target);
  }
  template <class T, class U>
  static void AddRangeToListInherit(std::vector<T>& list, const std::vector<U>& targets) {
    for (const U& target : targets) {
      if (auto element = detail::AsElement<T>(target)) list.push_back(*element);
    }
  }

  /// Removes the first occurrence.
  template <class T>
  static void RemoveListElement(std::vector<T>& list, const T& target) {
    if (auto at = std::find(list.begin(), list.end(), target); at != list.end()) list.erase(at);
  }
  template <class T, class U>
  static void RemoveListElementInherit(std::vector<T>& list, const U& target) {
    if (auto element = detail::AsElement<T>(target)) RemoveListElement(list, *element);
  }
  template <class T>
  static void RemoveRangeListElement(std::vector<T>& list, const std::vector<T>& targets) {
    for (const T& target : targets) RemoveListElement(list, target);
  }
  template <class T, class U>
  static void RemoveRangeListElementInherit(std::vector<T>& list, const std::vector<U>& targets) {
    for (const U& target : targets) RemoveListElementInherit(list, target);
  }
  template <class T, class U>
  static void RemoveRangeToListInherit(std::vector<T>& list, const std::vector<U>& targets) {
    RemoveRangeListElementInherit(list, targets);
  }

  /// Drops, keeping the order, every reference that reads as none: never set, or its object already freed. One whose
  /// destruction is only pending stays until a later call.
  template <class T>
  static void ClearNullItem(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& item) { return !item; });
  }
};

}  // namespace game::ExtensityMethodLibrary
