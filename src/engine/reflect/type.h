#pragma once
// The type registry. A class lists its fields and operations once, in `static void Describe(Type<T>&)`, and loading,
// saving, copying, inspection and calls by name all come from that list. Each class registers with one static object
// in its source file:
//
//   static engine::Registration<PitArea> registration("PitArea");
//
// Descriptions run on first use of the registry, so registration order does not matter. The templates here stay small
// on purpose: each member or operation becomes one tiny function, and all the work is done by the registry's sources.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/reflect/value.h"

namespace engine {

class EventList;
class TypeInfo;
class EnumInfo;

/// A field naming a resource by its path under the content folder; the kinds of resource derive from it. A kind whose
/// paths leave out a folder or a file ending gives them as `static constexpr const char* kFolder, kExtension`.
struct ResourcePath {
  std::string path;
  bool operator==(const ResourcePath&) const = default;
};

enum class ValueKind : uint8_t {
  Bool,
  Int,
  Float,
  Double,
  String,
  Vec2,
  Vec3,
  Vec4,
  Quat,
  Color,
  Enum,
  Ref,
  List,
  Record,
  EventList,
  Resource
};

/// How to handle one C++ type of field. Made once per type, by ValueTypeOf.
struct ValueType {
  ValueKind kind;
  const std::type_info* cppType = nullptr;  ///< the enum, reference target, record or resource type
  uint8_t enumSize = 0;
  bool enumSigned = false;
  bool (*refAccepts)(const Object*) = nullptr;  ///< whether a reference field may point at an object
  const ValueType* element = nullptr;           ///< lists
  size_t (*listSize)(const void*) = nullptr;
  void (*listResize)(void*, size_t) = nullptr;
  void* (*listAt)(void*, size_t) = nullptr;
  /// Resources: the folder and file ending that turn a path into its file under the content folder.
  const char* resourceFolder = "";
  const char* resourceExtension = "";

  const TypeInfo* record() const;
  const EnumInfo* enumeration() const;
  /// "float", "Vec3", "Ref<Transform>", "List<int>", ...
  std::string Name() const;
};

namespace detail {
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

const ValueType& BuiltinValueType(ValueKind kind);
void RegisterRecordType(const std::type_info& type, void (*describe)(TypeInfo&), void* (*create)(),
                        void (*destroy)(void*));

template <class T>
T* Self(void* object) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<T*>(static_cast<Object*>(object));
  } else {
    return static_cast<T*>(object);
  }
}
template <class T>
void DescribeThunk(TypeInfo& info);
template <class T>
void* NewRecord() {
  return new T();
}
template <class T>
void DeleteRecord(void* record) {
  delete static_cast<T*>(record);
}
template <class T>
size_t ListSize(const void* list) {
  return static_cast<const std::vector<T>*>(list)->size();
}
template <class T>
void ListResize(void* list, size_t size) {
  static_cast<std::vector<T>*>(list)->resize(size);
}
template <class T>
void* ListAt(void* list, size_t index) {
  return &(*static_cast<std::vector<T>*>(list))[index];
}
template <class T>
bool RefAccepts(const Object* object) {
  return ObjectCast<T>(object) != nullptr;
}
}  // namespace detail

/// The handling of field type M. Fails to compile for a type that cannot be a field.
template <class M>
const ValueType& ValueTypeOf() {
  if constexpr (std::is_same_v<M, bool>) {
    return detail::BuiltinValueType(ValueKind::Bool);
  } else if constexpr (std::is_same_v<M, int>) {
    return detail::BuiltinValueType(ValueKind::Int);
  } else if constexpr (std::is_same_v<M, float>) {
    return detail::BuiltinValueType(ValueKind::Float);
  } else if constexpr (std::is_same_v<M, double>) {
    return detail::BuiltinValueType(ValueKind::Double);
  } else if constexpr (std::is_same_v<M, std::string>) {
    return detail::BuiltinValueType(ValueKind::String);
  } else if constexpr (std::is_same_v<M, Vec2>) {
    return detail::BuiltinValueType(ValueKind::Vec2);
  } else if constexpr (std::is_same_v<M, Vec3>) {
    return detail::BuiltinValueType(ValueKind::Vec3);
  } else if constexpr (std::is_same_v<M, Vec4>) {
    return detail::BuiltinValueType(ValueKind::Vec4);
  } else if constexpr (std::is_same_v<M, Quat>) {
    return detail::BuiltinValueType(ValueKind::Quat);
  } else if constexpr (std::is_same_v<M, Color>) {
    return detail::BuiltinValueType(ValueKind::Color);
  } else if constexpr (std::is_same_v<M, EventList>) {
    return detail::BuiltinValueType(ValueKind::EventList);
  } else if constexpr (std::is_enum_v<M>) {
    static const ValueType type{ValueKind::Enum, &typeid(M), sizeof(M), std::is_signed_v<std::underlying_type_t<M>>};
    return type;
  } else if constexpr (detail::kIsRef<M>) {
    using Target = std::remove_pointer_t<decltype(std::declval<M>().Get())>;
    static const ValueType type{ValueKind::Ref, &typeid(Target), 0, false, &detail::RefAccepts<Target>};
    return type;
  } else if constexpr (detail::kIsList<M>) {
    using Element = typename M::value_type;
    static const ValueType type{ValueKind::List,
                                nullptr,
                                0,
                                false,
                                nullptr,
                                &ValueTypeOf<Element>(),
                                &detail::ListSize<Element>,
                                &detail::ListResize<Element>,
                                &detail::ListAt<Element>};
    return type;
  } else if constexpr (std::is_base_of_v<ResourcePath, M>) {
    static_assert(!std::is_polymorphic_v<M>, "a resource path type holds its path first and no virtual functions");
    static const ValueType type = [] {
      ValueType made{ValueKind::Resource, &typeid(M)};
      if constexpr (requires {
                      M::kFolder;
                      M::kExtension;
                    }) {
        made.resourceFolder = M::kFolder;
        made.resourceExtension = M::kExtension;
      }
      return made;
    }();
    return type;
  } else {
    static_assert(std::is_class_v<M> && !std::is_base_of_v<Object, M>, "this type cannot be a field");
    static const ValueType type = [] {
      detail::RegisterRecordType(typeid(M), &detail::DescribeThunk<M>, &detail::NewRecord<M>, &detail::DeleteRecord<M>);
      return ValueType{ValueKind::Record, &typeid(M)};
    }();
    return type;
  }
}

enum FieldFlags : uint8_t {
  kNotSaved = 1,   ///< copied, but not written to files (such as a value another field writes in a friendlier form)
  kNotCopied = 2,  ///< written to files, but not copied
};

/// One field, or one property read and written through a getter and a setter.
struct FieldInfo {
  std::string name;
  const ValueType* type = nullptr;
  uint8_t flags = 0;
  /// Direct fields: the field's address in the object.
  void* (*address)(const FieldInfo&, void* object) = nullptr;
  /// Properties: the value and its change. Only kinds that a Value holds can be properties.
  Value (*get)(const FieldInfo&, const void* object) = nullptr;
  void (*set)(const FieldInfo&, void* object, const Value& value) = nullptr;
  alignas(8) unsigned char member[16] = {};
  alignas(8) unsigned char setter[16] = {};
};

/// One operation callable by name.
struct OperationInfo {
  std::string name;
  std::vector<const std::type_info*> parameters;
  /// How to read each parameter from text (JSON); nullptr for one passed only from code.
  std::vector<const ValueType*> parameterTypes;
  /// Throws std::invalid_argument when an argument does not fit its parameter.
  Value (*invoke)(const OperationInfo&, void* object, std::span<const Value> arguments) = nullptr;
  bool classWide = false;  ///< a static operation, callable with no instance
  alignas(8) unsigned char method[16] = {};
};

/// A registered enumeration's member names.
class EnumInfo {
 public:
  const std::string& name() const { return name_; }
  const std::vector<std::pair<std::string, int64_t>>& members() const { return members_; }
  const std::string* NameOf(int64_t value) const;
  bool ValueOf(std::string_view member, int64_t& value) const;

 private:
  friend struct Registry;
  std::string name_;
  std::vector<std::pair<std::string, int64_t>> members_;
};

/// Everything the registry knows of one class: a component, an engine object or a plain record.
class TypeInfo {
 public:
  const std::string& name() const { return name_; }
  const std::type_info& cppType() const { return *cppType_; }
  const TypeInfo* base() const { return base_; }
  /// True for this type and every type it derives from.
  bool IsA(const TypeInfo& other) const;
  bool isRecord() const { return newRecord_ != nullptr; }

  /// Base fields first, then this type's, each in the order described.
  const std::vector<const FieldInfo*>& fields() const { return allFields_; }
  const FieldInfo* FindField(std::string_view name) const;
  /// The operation `name` taking `argumentCount` arguments; else one of that name taking none; else nullptr.
  const OperationInfo* FindOperation(std::string_view name, size_t argumentCount) const;
  /// Every operation, base ones first.
  std::vector<const OperationInfo*> operations() const;

  /// A new instance of an object type; nullptr for abstract types and records.
  std::unique_ptr<Object> Create() const;
  /// A default instance, made on first need, for telling which fields differ from their defaults.
  const void* defaults() const;
  void* NewRecord() const { return newRecord_(); }
  void DeleteRecord(void* record) const { deleteRecord_(record); }

  // Used by Type<T> while describing.
  void AddField(FieldInfo field) { fields_.push_back(std::move(field)); }
  FieldInfo& lastField() { return fields_.back(); }
  void AddOperation(OperationInfo operation) { operations_.push_back(std::move(operation)); }
  void SetBase(const std::type_info& base) { baseType_ = &base; }

 private:
  friend struct Registry;
  std::string name_;
  const std::type_info* cppType_ = nullptr;
  const std::type_info* baseType_ = nullptr;
  const TypeInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> operations_;
  std::vector<const FieldInfo*> allFields_;
  std::unique_ptr<Object> (*create_)() = nullptr;
  bool (*isA_)(const Object*) = nullptr;
  void* (*newRecord_)() = nullptr;
  void (*deleteRecord_)(void*) = nullptr;
  mutable std::unique_ptr<Object> defaultObject_;
  mutable std::unique_ptr<void, void (*)(void*)> defaultRecord_{nullptr, nullptr};
};

const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& type);
/// The registered type of an object's class, or nullptr.
const TypeInfo* TypeOfObject(const Object& object);
std::vector<const TypeInfo*> AllTypes();
const EnumInfo* FindEnum(const std::type_info& type);
const EnumInfo* FindEnum(std::string_view name);

namespace detail {
// Argument conversion for operations; the work is in the registry's sources.
bool ToBool(const Value& value, size_t index);
int ToInt(const Value& value, size_t index);
float ToFloat(const Value& value, size_t index);
double ToDouble(const Value& value, size_t index);
const std::string& ToText(const Value& value, size_t index);
int64_t ToEnum(const Value& value, size_t index, const std::type_info& type);
Object* ToObject(const Value& value, size_t index, bool (*accepts)(const Object*));
const void* ToOpaque(const Value& value, size_t index, const std::type_info& type, bool required);
[[noreturn]] void ThrowBadArgument(size_t index, const char* expected);
Value FromObject(const Object* object);

template <class D>
const D& ExactArgument(const Value& value, size_t index, const char* expected) {
  if (const D* found = std::get_if<D>(&value)) return *found;
  ThrowBadArgument(index, expected);
}

template <class A>
decltype(auto) Argument(std::span<const Value> arguments, size_t index) {
  using D = std::remove_cvref_t<A>;
  const Value& value = arguments[index];
  if constexpr (std::is_same_v<D, Value>) {
    return value;
  } else if constexpr (std::is_same_v<D, bool>) {
    return ToBool(value, index);
  } else if constexpr (std::is_same_v<D, int>) {
    return ToInt(value, index);
  } else if constexpr (std::is_same_v<D, float>) {
    return ToFloat(value, index);
  } else if constexpr (std::is_same_v<D, double>) {
    return ToDouble(value, index);
  } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
    return D(ToText(value, index));
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<D>(ToEnum(value, index, typeid(D)));
  } else if constexpr (std::is_same_v<D, Vec2> || std::is_same_v<D, Vec3> || std::is_same_v<D, Vec4> ||
                       std::is_same_v<D, Quat> || std::is_same_v<D, Color>) {
    return ExactArgument<D>(value, index, "a vector, rotation or colour of the parameter's kind");
  } else if constexpr (std::is_base_of_v<ResourcePath, D>) {
    // A resource is named by its path, as in files (a button's constant); code may pass the path value itself.
    if (std::holds_alternative<std::string>(value)) {
      D resource;
      resource.path = ToText(value, index);
      return resource;
    }
    return D(*static_cast<const D*>(ToOpaque(value, index, typeid(D), true)));
  } else if constexpr (kIsRef<D>) {
    using Target = std::remove_pointer_t<decltype(std::declval<D>().Get())>;
    return D(static_cast<Target*>(ToObject(value, index, &RefAccepts<Target>)));
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<D>>;
    return static_cast<Target*>(ToObject(value, index, &RefAccepts<Target>));
  } else if constexpr (std::is_base_of_v<Object, D>) {
    Object* object = ToObject(value, index, &RefAccepts<D>);
    if (!object) ThrowBadArgument(index, "an object, not none");
    return *static_cast<D*>(object);
  } else if constexpr (std::is_pointer_v<D>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<D>>;
    return static_cast<D>(
        const_cast<Target*>(static_cast<const Target*>(ToOpaque(value, index, typeid(Target), false))));
  } else if constexpr (std::is_lvalue_reference_v<A>) {
    return *static_cast<D*>(const_cast<void*>(ToOpaque(value, index, typeid(D), true)));
  } else {
    return D(*static_cast<const D*>(ToOpaque(value, index, typeid(D), true)));
  }
}

template <class R>
Value Result(R&& result) {
  using D = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, float> || std::is_same_v<D, double> ||
                std::is_same_v<D, std::string> || std::is_same_v<D, Vec2> || std::is_same_v<D, Vec3> ||
                std::is_same_v<D, Vec4> || std::is_same_v<D, Quat> || std::is_same_v<D, Color> ||
                std::is_same_v<D, Value>) {
    return Value(std::forward<R>(result));
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    return Value(static_cast<int>(result));
  } else if constexpr (kIsRef<D>) {
    return FromObject(result.Get());
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
    return FromObject(result);
  } else if constexpr (std::is_lvalue_reference_v<R> && std::is_base_of_v<Object, D>) {
    return FromObject(&result);
  } else {
    return Value();
  }
}

template <class A>
const ValueType* ParameterType() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                std::is_same_v<D, double> || std::is_same_v<D, std::string> || std::is_same_v<D, Vec2> ||
                std::is_same_v<D, Vec3> || std::is_same_v<D, Vec4> || std::is_same_v<D, Quat> ||
                std::is_same_v<D, Color> || std::is_enum_v<D> || kIsRef<D>) {
    return &ValueTypeOf<D>();
  } else if constexpr (std::is_same_v<D, std::string_view>) {
    return &ValueTypeOf<std::string>();
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
    return &ValueTypeOf<Ref<std::remove_cv_t<std::remove_pointer_t<D>>>>();
  } else if constexpr (std::is_base_of_v<Object, D>) {
    return &ValueTypeOf<Ref<D>>();
  } else {
    return nullptr;
  }
}

template <class T, class Method, class R, class... A, size_t... I>
Value InvokeMethod(const OperationInfo& operation, void* object, std::span<const Value> arguments,
                   std::index_sequence<I...>) {
  if (arguments.size() < sizeof...(A)) ThrowBadArgument(arguments.size(), "an argument (too few were given)");
  Method method;
  std::memcpy(&method, operation.method, sizeof method);
  T* self = Self<T>(object);
  if constexpr (std::is_void_v<R>) {
    (self->*method)(Argument<A>(arguments, I)...);
    return Value();
  } else {
    return Result((self->*method)(Argument<A>(arguments, I)...));
  }
}

template <class T, class Method, class R, class... A>
Value Invoke(const OperationInfo& operation, void* object, std::span<const Value> arguments) {
  return InvokeMethod<T, Method, R, A...>(operation, object, arguments, std::index_sequence_for<A...>());
}

template <class R, class... A, size_t... I>
Value InvokeFunction(const OperationInfo& operation, std::span<const Value> arguments, std::index_sequence<I...>) {
  if (arguments.size() < sizeof...(A)) ThrowBadArgument(arguments.size(), "an argument (too few were given)");
  R (*function)(A...);
  std::memcpy(&function, operation.method, sizeof function);
  if constexpr (std::is_void_v<R>) {
    function(Argument<A>(arguments, I)...);
    return Value();
  } else {
    return Result(function(Argument<A>(arguments, I)...));
  }
}

// A class-wide operation: the instance it is called on is not looked at.
template <class R, class... A>
Value InvokeStatic(const OperationInfo& operation, void*, std::span<const Value> arguments) {
  return InvokeFunction<R, A...>(operation, arguments, std::index_sequence_for<A...>());
}

template <class T, class M>
void* FieldAddress(const FieldInfo& field, void* object) {
  M T::*member;
  std::memcpy(&member, field.member, sizeof member);
  return &(Self<T>(object)->*member);
}

template <class T, class Getter, class Setter>
Value PropertyGet(const FieldInfo& field, const void* object) {
  Getter getter;
  std::memcpy(&getter, field.member, sizeof getter);
  return Value((Self<T>(const_cast<void*>(object))->*getter)());
}

template <class T, class Setter, class V>
void PropertySet(const FieldInfo& field, void* object, const Value& value) {
  Setter setter;
  std::memcpy(&setter, field.setter, sizeof setter);
  Value one[1] = {value};
  (Self<T>(object)->*setter)(Argument<V>(one, 0));
}
}  // namespace detail

namespace detail {
template <class T, class Signature>
struct MethodOf;
template <class T, class R, class... A>
struct MethodOf<T, R(A...)> {
  using Type = R (T::*)(A...);
};
}  // namespace detail

/// The builder handed to Describe.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Declares that T derives from B, a registered type whose fields and operations T inherits. Without it, the
  /// registry finds the nearest registered base itself (for types that can be made).
  template <class B>
  Type& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.SetBase(typeid(B));
    return *this;
  }

  template <class M>
  Type& Field(const char* name, M T::*member) {
    FieldInfo field;
    field.name = name;
    field.type = &ValueTypeOf<M>();
    field.address = &detail::FieldAddress<T, M>;
    static_assert(sizeof member <= sizeof field.member);
    std::memcpy(field.member, &member, sizeof member);
    info_.AddField(std::move(field));
    return *this;
  }

  /// A value read by `getter` and written by `setter`, such as a transform's local position.
  template <class R, class V>
  Type& Property(const char* name, R (T::*getter)() const, void (T::*setter)(V)) {
    using Getter = R (T::*)() const;
    using Setter = void (T::*)(V);
    FieldInfo field;
    field.name = name;
    field.type = &ValueTypeOf<std::remove_cvref_t<R>>();
    field.get = &detail::PropertyGet<T, Getter, Setter>;
    field.set = &detail::PropertySet<T, Setter, V>;
    static_assert(sizeof getter <= sizeof field.member && sizeof setter <= sizeof field.setter);
    std::memcpy(field.member, &getter, sizeof getter);
    std::memcpy(field.setter, &setter, sizeof setter);
    info_.AddField(std::move(field));
    return *this;
  }

  /// Flags for the field described last.
  Type& NotSaved() {
    info_.lastField().flags |= kNotSaved;
    return *this;
  }
  Type& NotCopied() {
    info_.lastField().flags |= kNotCopied;
    return *this;
  }

  template <class R, class... A>
  Type& Operation(const char* name, R (T::*method)(A...)) {
    return AddOperation<R (T::*)(A...), R, A...>(name, method);
  }
  template <class R, class... A>
  Type& Operation(const char* name, R (T::*method)(A...) const) {
    return AddOperation<R (T::*)(A...) const, R, A...>(name, method);
  }
  /// A class-wide (static) operation, or any plain function: called by name on an instance, which it ignores.
  template <class R, class... A>
  Type& Operation(const char* name, R (*function)(A...)) {
    OperationInfo operation;
    operation.name = name;
    operation.parameters = {&typeid(std::remove_cvref_t<A>)...};
    operation.parameterTypes = {detail::ParameterType<A>()...};
    operation.invoke = &detail::InvokeStatic<R, A...>;
    operation.classWide = true;
    static_assert(sizeof function <= sizeof operation.method);
    std::memcpy(operation.method, &function, sizeof function);
    info_.AddOperation(std::move(operation));
    return *this;
  }
  /// For an overloaded operation: `Operation<void(int)>("ChangeCtrl", &Controls::ChangeCtrl)`, for member and
  /// class-wide operations alike.
  template <class Signature>
  Type& Operation(const char* name, typename detail::MethodOf<T, Signature>::Type method) {
    return Operation(name, method);
  }
  template <class Signature>
  requires std::is_function_v<Signature> Type& Operation(const char* name, Signature* function) {
    return Operation(name, function);
  }

  TypeInfo& info() { return info_; }

 private:
  template <class Method, class R, class... A>
  Type& AddOperation(const char* name, Method method) {
    OperationInfo operation;
    operation.name = name;
    operation.parameters = {&typeid(std::remove_cvref_t<A>)...};
    operation.parameterTypes = {detail::ParameterType<A>()...};
    operation.invoke = &detail::Invoke<T, Method, R, A...>;
    static_assert(sizeof method <= sizeof operation.method);
    std::memcpy(operation.method, &method, sizeof method);
    info_.AddOperation(std::move(operation));
    return *this;
  }

  TypeInfo& info_;
};

namespace detail {
struct TypeRecipe {
  const char* name;
  const std::type_info* type;
  void (*describe)(TypeInfo&);
  std::unique_ptr<Object> (*create)();
  bool (*isA)(const Object*);
};
void RegisterType(const TypeRecipe& recipe);
void RegisterEnum(const char* name, const std::type_info& type, std::vector<std::pair<std::string, int64_t>> members);

template <class T>
void DescribeThunk(TypeInfo& info) {
  Type<T> type(info);
  if constexpr (requires(Type<T> & described) { T::Describe(described); }) T::Describe(type);
}
template <class T>
std::unique_ptr<Object> Create() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    auto made = std::make_unique<T>();
    // A module above this one may note something of each new object's class (found by argument lookup).
    if constexpr (requires(T * object) { OnObjectMade(object); }) OnObjectMade(made.get());
    return made;
  }
}
}  // namespace detail

/// Registers T under `name`; one static object of this kind goes in the source file of T.
template <class T>
class Registration {
 public:
  explicit Registration(const char* name) {
    if constexpr (std::is_base_of_v<Object, T>) {
      detail::RegisterType({name, &typeid(T), &detail::DescribeThunk<T>, &detail::Create<T>, &detail::RefAccepts<T>});
    } else {
      detail::RegisterType({name, &typeid(T), &detail::DescribeThunk<T>, nullptr, nullptr});
      (void)ValueTypeOf<T>();
    }
  }
};

/// Registers the member names of enumeration E:
///   static engine::EnumRegistration<Gear> gears("Gear", {{"Park", Gear::Park}, {"Drive", Gear::Drive}});
template <class E>
class EnumRegistration {
 public:
  EnumRegistration(const char* name, std::initializer_list<std::pair<const char*, E>> members) {
    std::vector<std::pair<std::string, int64_t>> list;
    for (const auto& [member, value] : members) list.emplace_back(member, static_cast<int64_t>(value));
    detail::RegisterEnum(name, typeid(E), std::move(list));
  }
};

}  // namespace engine
