// The value half of the utility library: vectors and angles, float comparison, range and box tests, layers, text,
// numbers, time, paths and registered types. Callers use it through ExtensityMethod (extensity_method.h).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/colliders.h"

namespace engine {
class SceneObject;
class TypeInfo;
class EnumInfo;
}  // namespace engine

namespace game::ExtensityMethodLibrary {

class ExtensityValueMethod {
 public:
  // Vectors and angles.
  static engine::Vec3 CreateWithNewX(engine::Vec3 vector, float value);
  static engine::Vec3 CreateWithNewY(engine::Vec3 vector, float value);
  static engine::Vec3 CreateWithNewZ(engine::Vec3 vector, float value);
  static engine::Vec4 CreateWithNewX(engine::Vec4 vector, float value);
  static engine::Vec4 CreateWithNewY(engine::Vec4 vector, float value);
  static engine::Vec4 CreateWithNewZ(engine::Vec4 vector, float value);
  static engine::Vec4 CreateWithNewW(engine::Vec4 vector, float value);
  /// Each component wrapped into [-180, 180] degrees.
  static engine::Vec3 RepeatVectorBy180(engine::Vec3 angles);
  /// Each component wrapped into [0, 360] degrees.
  static engine::Vec3 RepeatVectorBy360(engine::Vec3 angles);

  // Float comparison. Exact: the precision is the smallest positive float, so only a difference of 0 is equal.
  static constexpr float FloatPrecision = std::numeric_limits<float>::denorm_min();
  static bool FloatEqule(float a, float b);
  static bool FloatEquleZero(float a);
  /// Sign of a - b: -1, 0 or 1.
  static int FloatCompare(float a, float b);
  static int FloatComparison(float a, float b);
  static int FloatComparison(float value);

  // Ranges and boxes; every bound is inclusive and bounds may come in either order.
  static bool isInRange(float value, float minValue, float maxValue, bool ignoreMaxLimit = false,
                        bool ignoreMinLimit = false);
  static bool isInRange(float value, engine::Vec2 rangeVector);
  /// Whether an offset lies within `range`; `currentDistance` gets its length (y left out when `ignoreHeight`).
  static bool isInRange(engine::Vec3 targetPosition, float range, float& currentDistance, bool ignoreHeight);
  static bool isInRange(engine::Vec2 targetPosition, float range, float& currentDistance);
  /// Whether a point lies in the box between two corners (x, z, then y unless `ignoreY`).
  static bool IsInRangeWithCheck(engine::Vec3 targetPosition, engine::Vec3 downLeft, engine::Vec3 upRight,
                                 bool ignoreY);
  static bool IsInRangeWithCheck(engine::Vec2 targetPosition, engine::Vec2 downLeft, engine::Vec2 upRight);
  /// Whether `position` lies in the box of that centre and size. `ignoreUp` is accepted and has no effect.
  static bool isInRangeArea(engine::Vec3 position, engine::Vec3 centerOffset, engine::Vec3 size, bool ignoreUp);
  /// The same along one axis; the two flags are accepted and have no effect.
  static bool isInRangeArea(float position, float centerOffset, float size, bool ignoreUpLimit, bool ignoreDownLimit);
  /// Whether the world point `position` lies inside the box collider `area` (tested in the box's own frame against
  /// its centre and size); false when there is no box. `ignoreUp` is accepted and has no effect.
  static bool isInRangeArea(const engine::BoxCollider* area, engine::Vec3 position, bool ignoreUp);

  // Layers: an object's layer is a number 0 to 31.
  /// Whether the object is on the layer of that name; false when no layer has the name.
  static bool IsLayer(const engine::SceneObject& object, std::string_view layerName);
  /// Whether the bit of `layer` is set in the mask.
  static bool IsInLayerMask(int layer, unsigned layerMask);
  static bool IsInLayerMask(const engine::SceneObject& object, unsigned layerMask);

  // Text, numbers and time.
  /// The run of characters from `list` that starts at `startIndex`, at most `lenght` long (-1: to the end).
  static std::string GetSpecialSequenceFromString(std::string_view targetString, std::string_view list, int startIndex,
                                                  int lenght);
  /// Groups the digits of the integer part, "1234567.5" with 3 and "," giving "1,234,567.5". A sign stays
  /// in front with no separator after it.
  static std::string ToSeparatedNumber(std::string_view number, int targetSeparatedCount,
                                       std::string_view targetSeparatedString);
  /// Natural order: runs of digits compare as numbers, so "item2" sorts before "item10". Negative, 0 or positive.
  static int NumberNaturalCompare(std::string_view a, std::string_view b, bool ignoreCase = true);
  static int NaturalCompare(std::string_view a, std::string_view b, bool ignoreCase = true);
  /// Ordinal comparison, -1, 0 or 1; the two-argument form ignores case.
  static int StringOrdinalCompare(std::string_view a, std::string_view b);
  static int StringOrdinalCompare(std::string_view a, std::string_view b, bool ignoreCase);
  /// Seconds as "hh:mm:ss" (`longType`) or "minutes:ss", each number at least `numLength` digits, with
  /// `darkLeng` decimals of the fraction (".25") when above 0.
  static std::string GetTimeTypeString(float secondValue, int numLength, std::string_view splitStr, int darkLeng,
                                       bool longType);
  /// The position of the ":" that starts a trailing ":" + integer ("Trees:12" gives 5), else -1.
  static int IndexOfTailNumber(std::string_view text);
  static int indexOfCountId(std::string_view text);
  /// "a/b/c.d.txt" gives "c.d.txt"; "\" serves when there is no "/".
  static std::string GetFullFileName(std::string_view fullPath);
  /// "a/b/c.d.txt" gives "c.d".
  static std::string GetShortFileName(std::string_view fullPath);
  /// The longest common start of the two, compared without case, taken from `a`, less trailing "( ):".
  static std::string GetCommonStartName(std::string_view a, std::string_view b);

  // Platform, paths and types.
  /// True on a desktop, where the mouse and keys stand in for touch.
  static bool PcPlatform();
  /// The folder that holds the game's content folder.
  static std::string GetProjectPath();
  /// A long path shortened to its first and two of its last parts: "a/.../x/y".
  static std::string GetShortProjectPath(std::string_view path);
  /// The name of the folder that holds the content folder.
  static std::string GetProjectFolderName(bool trimSpace);
  /// The registered type of that name (a component, an engine object or a record), or nullptr.
  static const engine::TypeInfo* NameToType(std::string_view typeName);
  /// The member names of a registered enumeration, in value order; none for nullptr.
  static std::vector<std::string> EnumValues(const engine::EnumInfo* enumType);
  static std::vector<std::string> EnumValues(const std::type_info& enumType);
  template <class E>
  requires std::is_enum_v<E>
  static std::vector<std::string> EnumValues() { return EnumValues(typeid(E)); }
  /// The member of a registered enumeration with that name, matched without case.
  template <class E>
  requires std::is_enum_v<E>
  static std::optional<E> ParseEumn(std::string_view valueString) {
    const std::optional<int64_t> member = ParseEumn(typeid(E), valueString);
    return member ? std::optional<E>(static_cast<E>(*member)) : std::nullopt;
  }
  static std::optional<int64_t> ParseEumn(const std::type_info& enumType, std::string_view valueString);

  // Used by the two project-path operations; exposed for their tests.
  static std::string ProjectFolderNameOf(std::string_view dataPath, bool trimSpace);
};

/// The same operations called on the value itself.
class ExtensionValueMethod {
 public:
  static engine::Vec2 CreateWithNewX(engine::Vec2 vector, float value);
  static engine::Vec2 CreateWithNewY(engine::Vec2 vector, float value);
  static engine::Vec3 CreateWithNewX(engine::Vec3 vector, float value);
  static engine::Vec3 CreateWithNewY(engine::Vec3 vector, float value);
  static engine::Vec3 CreateWithNewZ(engine::Vec3 vector, float value);
  static engine::Vec4 CreateWithNewX(engine::Vec4 vector, float value);
  static engine::Vec4 CreateWithNewY(engine::Vec4 vector, float value);
  static engine::Vec4 CreateWithNewZ(engine::Vec4 vector, float value);
  static engine::Vec4 CreateWithNewW(engine::Vec4 vector, float value);
  static std::string GetSpecialSequenceFromString(std::string_view targetString, std::string_view list, int startIndex,
                                                  int lenght);
  static std::string ToSeparatedNumber(std::string_view number, int targetSeparatedCount,
                                       std::string_view targetSeparatedString);
  static std::string ToSeparatedNumber(long long number, int targetSeparatedCount,
                                       std::string_view targetSeparatedString);
};

}  // namespace game::ExtensityMethodLibrary
