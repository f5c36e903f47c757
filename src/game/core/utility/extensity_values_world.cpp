// The value operations that read the running World (its content folder and layer names) or the type registry.
#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/utility/extensity_values.h"

namespace game::ExtensityMethodLibrary {

// The parent of the content folder, written with forward slashes: "/work/demo/Content" gives
// "/work/demo".
std::string ExtensityValueMethod::GetProjectPath() {
  return engine::World::Current().contentDir().parent_path().generic_string();
}

std::string ExtensityValueMethod::GetProjectFolderName(bool trimSpace) {
  return ProjectFolderNameOf(engine::World::Current().contentDir().generic_string(), trimSpace);
}

bool ExtensityValueMethod::IsLayer(const engine::SceneObject& object, std::string_view layerName) {
  const int layer = engine::World::Current().LayerFromName(layerName);
  // A negative index matches no object, whatever layer the object holds.
  return layer >= 0 && object.layer() == layer;
}

bool ExtensityValueMethod::IsInLayerMask(const engine::SceneObject& object, unsigned layerMask) {
  return IsInLayerMask(object.layer(), layerMask);
}

const engine::TypeInfo* ExtensityValueMethod::NameToType(std::string_view typeName) {
  return engine::FindType(typeName);
}

// Lists names by ascending value; a null `enumType` gives an empty list, which the overload below
// relies on when FindEnum finds nothing.
std::vector<std::string> ExtensityValueMethod::EnumValues(const engine::EnumInfo* enumType) {
  if (!enumType) return {};
  auto members = enumType->members();
  // Stable, so names sharing a value keep the order members() gave them: {B,2}, {A,1}, {C,1}
  // becomes A, C, B.
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<std::string> names;
  names.reserve(members.size());
  for (auto& member : members) names.push_back(std::move(member.first));
  return names;
}

std::vector<std::string> ExtensityValueMethod::EnumValues(const std::type_info& enumType) {
  return EnumValues(engine::FindEnum(enumType));
}

// Scans the members in order and returns the value of the first match. An enum that is not found
// and a name that does not match both give nullopt, so a caller cannot tell them apart.
std::optional<int64_t> ExtensityValueMethod::ParseEumn(const std::type_info& enumType, std::string_view valueString) {
  const engine::EnumInfo* enumeration = engine::FindEnum(enumType);
  if (!enumeration) return std::nullopt;
  for (const auto& [name, value] : enumeration->members()) {
    if (StringOrdinalCompare(name, valueString, true) == 0) return value;
  }
  return std::nullopt;
}

bool ExtensityValueMethod::isInRangeArea(const engine::BoxCollider* area, engine::Vec3 position, bool ignoreUp) {
  if (area == nullptr) return false;
  // The point moves into the collider's local space, the one `center` and `size` are compared in,
  // so a rotated box is tested along its own axes.
  const engine::Vec3 local = area->transform().InverseTransformPoint(position);
  return isInRangeArea(local, area->center, area->size, ignoreUp);
}

}  // namespace game::ExtensityMethodLibrary
