/*
 * Keeps one process-wide table of described classes, records and enumerations, and answers lookups
 * by name or C++ type. The Register functions merely store function pointers and mark the table
 * dirty; the next type lookup calls Build, which runs the descriptions, links bases and flattens
 * field lists. Enumerations skip that step and can be looked up as soon as they are registered.
 * TypeInfo objects are created once and stay at the same address across later builds, so callers
 * may keep the pointers they get. ValueType refers back to the registry by C++ type and resolves
 * it at each call.
 */
#include "engine/reflect/type.h"

#include <typeindex>
#include <unordered_map>

#include "engine/base/log.h"

namespace engine {

std::string CppTypeName(const std::type_info& type);

struct Registry {
  // What registration supplied for one C++ type, held until Build copies it into `info`. Object
  // types fill `create` and `isA`; plain records leave those null and get `newRecord` and
  // `deleteRecord` from RegisterRecordType.
  struct Entry {
    std::string name;
    void (*describe)(TypeInfo&) = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;
    bool (*isA)(const Object*) = nullptr;
    void* (*newRecord)() = nullptr;
    void (*deleteRecord)(void*) = nullptr;
    bool named = false;
    std::unique_ptr<TypeInfo> info;
  };

  // TypeInfo and EnumInfo befriend Registry, not the free functions in detail, so those go through
  // these static helpers to reach private members.
  static void SetRecord(TypeInfo& info, void* (*create)(), void (*destroy)(void*)) {
    info.newRecord_ = create;
    info.deleteRecord_ = destroy;
  }
  static std::unique_ptr<EnumInfo> MakeEnum(const char* name, std::vector<std::pair<std::string, int64_t>> members) {
    auto info = std::make_unique<EnumInfo>();
    info->name_ = name;
    info->members_ = std::move(members);
    return info;
  }

  // A function-local static is constructed on the first call, so Registration objects in other
  // source files can use it whatever order their static initialisers run in.
  static Registry& Get() {
    static Registry registry;
    return registry;
  }

  // Gives the existing entry or adds one. The C++ name stands in until RegisterType supplies
  // another, so a record known just from being a field type still has a name.
  Entry& EntryFor(const std::type_info& type) {
    auto [at, added] = entries.try_emplace(std::type_index(type));
    if (added) {
      order.push_back(std::type_index(type));
      at->second.name = CppTypeName(type);
      dirty = true;
    }
    return at->second;
  }

  // Makes and describes every entry not yet built. A description may add entries (the records it uses); they join
  // the end of `order` and are built in the same loop. Map nodes do not move when the map grows.
  void Build() {
    // Describing a type or making its default instance can look up types, which calls Build again;
    // `building` makes that inner call return, and it sees the tables as filled so far.
    if (!dirty || building) return;
    building = true;
    for (size_t i = 0; i < order.size(); ++i) {
      Entry& entry = entries.at(order[i]);
      if (entry.info) continue;
      entry.info = std::make_unique<TypeInfo>();
      TypeInfo& info = *entry.info;
      info.name_ = entry.name;
      // `at` throws for an absent key, so a type must be in `cppTypes` before it gets an entry;
      // both registration functions keep that order.
      info.cppType_ = &cppTypes.at(order[i]).get();
      info.create_ = entry.create;
      info.isA_ = entry.isA;
      info.newRecord_ = entry.newRecord;
      info.deleteRecord_ = entry.deleteRecord;
      types[order[i]] = &info;
      built.push_back(&info);
      if (entry.describe) entry.describe(info);
    }
    dirty = false;
    byName.clear();
    // Bases are resolved after the loop above because a base may be registered later than the
    // types derived from it.
    for (auto& index : order) {
      TypeInfo& info = *entries.at(index).info;
      if (info.baseType_) {
        auto found = types.find(std::type_index(*info.baseType_));
        info.base_ = found == types.end() ? nullptr : found->second;
        if (!info.base_) {
          LogError("type {} names base {}, which is not registered", info.name_, CppTypeName(*info.baseType_));
        }
      }
      // `emplace` keeps the first holder of a name; the second type can still be found by its C++
      // type.
      if (!byName.emplace(info.name_, &info).second) LogError("two types are registered as {}", info.name_);
      // Flatten takes a non-empty list as finished, so lists from an earlier build are emptied
      // before the first Flatten call.
      info.allFields_.clear();
    }
    for (auto& index : order) FindBase(*entries.at(index).info);
    for (auto& index : order) Flatten(*entries.at(index).info);
    building = false;
  }

  // For an object type whose description names no base: the most derived registered type that its default instance
  // is an instance of.
  void FindBase(TypeInfo& info) {
    if (info.baseType_ || !info.create_ || info.base_) return;
    const Object* instance = static_cast<const Object*>(info.defaults());
    // An abstract type has a create function that returns nullptr, so it ends here and has a base
    // only if its description names one.
    if (!instance) return;
    TypeInfo* best = nullptr;
    int bestDepth = -1;
    for (TypeInfo* other : built) {
      if (other == &info || !other->isA_ || !other->isA_(instance)) continue;
      // Depth: how many of the other candidates this one derives from.
      int depth = 0;
      const Object* otherInstance = other->create_ ? static_cast<const Object*>(other->defaults()) : nullptr;
      for (TypeInfo* third : built) {
        if (third == other || third == &info || !third->isA_ || !third->isA_(instance)) continue;
        // With A, B deriving from A, and C deriving from B, finding C's base gives A depth 0 (an A
        // is not a B) and B depth 1 (a B is an A), so B wins. A candidate without an instance is
        // judged by its base links instead.
        if (otherInstance ? third->isA_(otherInstance) : other->IsA(*third)) ++depth;
      }
      if (depth > bestDepth) {
        best = other;
        bestDepth = depth;
      }
    }
    info.base_ = best;
  }

  // Finishes the base first, then appends: a base with 2 fields and a type with 3 give 5, the
  // base's in front.
  void Flatten(TypeInfo& info) {
    if (!info.allFields_.empty() || (info.fields_.empty() && !info.base_)) return;
    std::vector<const FieldInfo*> all;
    if (info.base_) {
      Flatten(const_cast<TypeInfo&>(*info.base_));
      all = info.base_->allFields_;
    }
    // These point into `fields_`, so a field added after this would invalidate them; each
    // description runs once, before flattening.
    for (const FieldInfo& field : info.fields_) all.push_back(&field);
    info.allFields_ = std::move(all);
  }

  std::unordered_map<std::type_index, Entry> entries;
  std::unordered_map<std::type_index, std::reference_wrapper<const std::type_info>> cppTypes;
  // Types in order of first registration. Build walks this rather than the hash map, so its
  // results do not depend on hashing.
  std::vector<std::type_index> order;
  std::unordered_map<std::type_index, TypeInfo*> types;
  std::unordered_map<std::string, TypeInfo*> byName;
  std::vector<TypeInfo*> built;
  std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
  std::unordered_map<std::string, EnumInfo*> enumsByName;
  bool dirty = false;
  bool building = false;
};

namespace detail {

void RegisterType(const TypeRecipe& recipe) {
  Registry& registry = Registry::Get();
  registry.cppTypes.emplace(std::type_index(*recipe.type), std::cref(*recipe.type));
  Registry::Entry& entry = registry.EntryFor(*recipe.type);
  entry.name = recipe.name;
  entry.named = true;
  entry.describe = recipe.describe;
  entry.create = recipe.create;
  entry.isA = recipe.isA;
}

// May run before or after RegisterType for the same type; each sets its own members of the shared
// entry and leaves the rest.
void RegisterRecordType(const std::type_info& type, void (*describe)(TypeInfo&), void* (*create)(),
                        void (*destroy)(void*)) {
  Registry& registry = Registry::Get();
  registry.cppTypes.emplace(std::type_index(type), std::cref(type));
  Registry::Entry& entry = registry.EntryFor(type);
  entry.describe = describe;
  entry.newRecord = create;
  entry.deleteRecord = destroy;
  // An entry already built has copied its function pointers, so they are also written to its
  // TypeInfo; otherwise isRecord() would stay false.
  if (TypeInfo* info = entry.info.get()) Registry::SetRecord(*info, create, destroy);
}

void RegisterEnum(const char* name, const std::type_info& type, std::vector<std::pair<std::string, int64_t>> members) {
  Registry& registry = Registry::Get();
  auto info = Registry::MakeEnum(name, std::move(members));
  // The raw pointer must be taken before the next line moves ownership away and leaves `info`
  // null.
  registry.enumsByName[name] = info.get();
  registry.enums[std::type_index(type)] = std::move(info);
}

}  // namespace detail

// When two members share a value, the one listed first gives the name.
const std::string* EnumInfo::NameOf(int64_t value) const {
  for (const auto& [name, member] : members_) {
    if (member == value) return &name;
  }
  return nullptr;
}

// The match is exact, including case, and `value` is left untouched on failure.
bool EnumInfo::ValueOf(std::string_view member, int64_t& value) const {
  for (const auto& [name, one] : members_) {
    if (name == member) {
      value = one;
      return true;
    }
  }
  return false;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type; type = type->base_) {
    if (type == &other) return true;
  }
  return false;
}

// Base fields come first in the list, so a base's field is found before a derived one of the same
// name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const FieldInfo* field : allFields_) {
    if (field->name == name) return field;
  }
  return nullptr;
}

// An exact count anywhere up the base chain beats a parameterless match nearer the start. With
// overloads taking 0 and 1 arguments, a request with 2 gets the one taking 0, whose invoke ignores
// the extras.
const OperationInfo* TypeInfo::FindOperation(std::string_view name, size_t argumentCount) const {
  const OperationInfo* withoutArguments = nullptr;
  for (const TypeInfo* type = this; type; type = type->base_) {
    for (const OperationInfo& operation : type->operations_) {
      if (operation.name != name) continue;
      if (operation.parameters.size() == argumentCount) return &operation;
      if (operation.parameters.empty() && !withoutArguments) withoutArguments = &operation;
    }
  }
  return withoutArguments;
}

std::vector<const OperationInfo*> TypeInfo::operations() const {
  std::vector<const OperationInfo*> all = base_ ? base_->operations() : std::vector<const OperationInfo*>();
  for (const OperationInfo& operation : operations_) all.push_back(&operation);
  return all;
}

std::unique_ptr<Object> TypeInfo::Create() const { return create_ ? create_() : nullptr; }

const void* TypeInfo::defaults() const {
  if (create_) {
    if (!defaultObject_) defaultObject_ = create_();
    // The pointer is converted to void* from Object*, because Self<T> casts it back through
    // Object* and would compute a wrong address from any other base.
    return static_cast<const Object*>(defaultObject_.get());
  }
  if (newRecord_) {
    if (!defaultRecord_) defaultRecord_ = std::unique_ptr<void, void (*)(void*)>(newRecord_(), deleteRecord_);
    return defaultRecord_.get();
  }
  return nullptr;
}

const TypeInfo* FindType(std::string_view name) {
  Registry& registry = Registry::Get();
  registry.Build();
  auto found = registry.byName.find(std::string(name));
  return found == registry.byName.end() ? nullptr : found->second;
}

const TypeInfo* FindType(const std::type_info& type) {
  Registry& registry = Registry::Get();
  registry.Build();
  auto found = registry.types.find(std::type_index(type));
  return found == registry.types.end() ? nullptr : found->second;
}

// Matches the exact class: an unregistered class derived from a registered one gives nullptr, not
// its base's type.
const TypeInfo* TypeOfObject(const Object& object) { return FindType(typeid(object)); }

std::vector<const TypeInfo*> AllTypes() {
  Registry& registry = Registry::Get();
  registry.Build();
  return {registry.built.begin(), registry.built.end()};
}

const EnumInfo* FindEnum(const std::type_info& type) {
  Registry& registry = Registry::Get();
  auto found = registry.enums.find(std::type_index(type));
  return found == registry.enums.end() ? nullptr : found->second.get();
}

const EnumInfo* FindEnum(std::string_view name) {
  Registry& registry = Registry::Get();
  auto found = registry.enumsByName.find(std::string(name));
  return found == registry.enumsByName.end() ? nullptr : found->second;
}

std::string TypeName(const std::type_info& type) {
  const TypeInfo* info = FindType(type);
  return info ? info->name() : CppTypeName(type);
}

}  // namespace engine

namespace engine {

namespace detail {
// Indexed by the enum's value, so rows must follow the order of ValueKind: Color is 9 and takes
// the tenth row. Rows for Enum, Ref, List, Record and Resource carry no type details; ValueTypeOf
// makes its own ValueType for those.
const ValueType& BuiltinValueType(ValueKind kind) {
  static const ValueType types[] = {
      {ValueKind::Bool},   {ValueKind::Int},    {ValueKind::Float},     {ValueKind::Double},
      {ValueKind::String}, {ValueKind::Vec2},   {ValueKind::Vec3},      {ValueKind::Vec4},
      {ValueKind::Quat},   {ValueKind::Color},  {ValueKind::Enum},      {ValueKind::Ref},
      {ValueKind::List},   {ValueKind::Record}, {ValueKind::EventList}, {ValueKind::Resource},
  };
  return types[static_cast<size_t>(kind)];
}
}  // namespace detail

// Looked up at each call, since a ValueType can be made during static initialisation or a
// description, before the registry is built.
const TypeInfo* ValueType::record() const { return kind == ValueKind::Record ? FindType(*cppType) : nullptr; }

const EnumInfo* ValueType::enumeration() const { return kind == ValueKind::Enum ? FindEnum(*cppType) : nullptr; }

std::string ValueType::Name() const {
  switch (kind) {
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Int:
      return "int";
    case ValueKind::Float:
      return "float";
    case ValueKind::Double:
      return "double";
    case ValueKind::String:
      return "string";
    case ValueKind::Vec2:
      return "Vec2";
    case ValueKind::Vec3:
      return "Vec3";
    case ValueKind::Vec4:
      return "Vec4";
    case ValueKind::Quat:
      return "Quat";
    case ValueKind::Color:
      return "Color";
    case ValueKind::Enum: {
      const EnumInfo* info = enumeration();
      return info ? info->name() : TypeName(*cppType);
    }
    case ValueKind::Ref:
      return "Ref<" + TypeName(*cppType) + ">";
    case ValueKind::List:
      // Recurses through the element type, so a list of references reads "List<Ref<Transform>>".
      return "List<" + element->Name() + ">";
    case ValueKind::Record:
    case ValueKind::Resource:
      return TypeName(*cppType);
    case ValueKind::EventList:
      return "EventList";
  }
  return "?";
}

}  // namespace engine
