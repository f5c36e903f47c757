/*
 * Turns JSON entries into objects and objects back into JSON. Loading has two passes: Build makes
 * objects and components recursively and queues component entries in pending_, then LoadFields
 * fills fields once the whole hierarchy stands, because a reference may point at an object that
 * comes later in the file. Saving walks the other way and writes differences from type defaults or
 * from a template's prototype. Both directions share PathCodec, which expresses a reference as a
 * path from the object that holds it, so the codec's owner and list of roots must suit the object
 * being handled.
 */
#include "engine/scene/scene_file.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct PathTarget {
  std::string_view objectPath;
  std::string_view typeName;
  int typeIndex = 0;
};

// Cuts at the last colon, then takes a trailing bracket as the index: "Arm/Bucket:AudioSource[1]"
// gives objectPath "Arm/Bucket", typeName "AudioSource", typeIndex 1. The views point into `text`,
// which must outlive the result.
PathTarget SplitPath(std::string_view text) {
  PathTarget target{text, {}, 0};
  size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return target;
  target.objectPath = text.substr(0, colon);
  target.typeName = text.substr(colon + 1);
  if (size_t bracket = target.typeName.find('['); bracket != std::string_view::npos && target.typeName.back() == ']') {
    // The substring still ends in "]"; atoi stops there, so "1]" reads as 1.
    target.typeIndex = std::atoi(std::string(target.typeName.substr(bracket + 1)).c_str());
    target.typeName = target.typeName.substr(0, bracket);
  }
  return target;
}

// "Name" or "Name#2": the name and which of the siblings so named.
std::pair<std::string_view, int> SplitSegment(std::string_view segment) {
  size_t hash = segment.rfind('#');
  if (hash == std::string_view::npos) return {segment, 0};
  std::string digits(segment.substr(hash + 1));
  // A "#" that is not followed by digits alone belongs to the name: "Door#a" stays whole with
  // index 0, while "Door#2" becomes "Door" and 2.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return {segment, 0};
  return {segment.substr(0, hash), std::atoi(digits.c_str())};
}

template <class List, class Get>
SceneObject* Nth(const List& list, std::string_view name, int which, Get get) {
  for (const auto& item : list) {
    SceneObject* object = get(item);
    // The order of the tests matters: `which` goes down only for a sibling that has the name and
    // is not being destroyed. With which = 1 the first match lowers it to 0 and the second is
    // returned.
    if (object->name() == name && !object->destroying() && which-- == 0) return object;
  }
  return nullptr;
}

// The segment that names `object` among its siblings.
template <class List, class Get>
std::string SegmentOf(const SceneObject& object, const List& siblings, Get get) {
  // Counts the siblings of the same name that stand earlier, so the first "Image" is written
  // plainly and the second as "Image#1".
  int before = 0;
  for (const auto& item : siblings) {
    SceneObject* sibling = get(item);
    if (sibling == &object) break;
    if (sibling->name() == object.name()) ++before;
  }
  return before ? fmt::format("{}#{}", object.name(), before) : object.name();
}

auto ObjectOfTransform = [](Transform* transform) { return &transform->sceneObject(); };
auto Itself = [](SceneObject* object) { return object; };

bool IsTop(const SceneObject& object) { return object.transform().parent() == nullptr; }

}  // namespace

// Builds "object path" plus ":Type[index]" for a component. A null target, or one that is neither
// a SceneObject nor a Component, becomes JSON null, which Decode reads back as an empty reference.
Json PathCodec::Encode(const Object* target, const ValueType& type) {
  (void)type;
  if (!target) return Json();
  const SceneObject* object = dynamic_cast<const SceneObject*>(target);
  const Component* component = dynamic_cast<const Component*>(target);
  if (component) object = &component->sceneObject();
  if (!object) return Json();
  std::string suffix;
  if (component) {
    // Name the component by type unless the field would find it anyway as the first that it accepts.
    const TypeInfo* info = TypeOfObject(*component);
    bool first = false;
    if (type.kind == ValueKind::Ref && type.refAccepts) {
      for (const auto& one : object->components()) {
        if (type.refAccepts(one.get())) {
          first = one.get() == component;
          break;
        }
      }
    }
    // The suffix is dropped only when Decode would reach the same component without it. A field of
    // type Object always needs it, since Decode tries the object itself before its components and
    // such a field would accept that.
    if (!first || !info || type.cppType == &typeid(Object)) {
      int index = 0;
      for (const auto& one : object->components()) {
        if (one.get() == component) break;
        // Only components of exactly the same type are counted, as Decode does with typeIndex. The
        // second AudioSource gets "[1]"; the first gets no index.
        if (TypeOfObject(*one) == info) ++index;
      }
      suffix = ":" + (info ? info->name() : TypeName(typeid(*component)));
      if (index) suffix += fmt::format("[{}]", index);
    }
  }
  // The chain of the target from its root down.
  std::vector<const SceneObject*> down;
  for (const SceneObject* at = object; at; at = at->parentObject()) down.insert(down.begin(), at);
  std::string path;
  size_t common = 0;
  // Climbs from the owner to the nearest shared ancestor, then descends. For owner Bus/Arm and
  // target Bus/Panel one step is shared, so the result is "../Panel". With separate roots nothing
  // is shared: from A/B to C it is "../../C", whose last ".." stands above the roots.
  if (owner_) {
    std::vector<const SceneObject*> up;
    for (const SceneObject* at = owner_; at; at = at->parentObject()) up.insert(up.begin(), at);
    while (common < up.size() && common < down.size() && up[common] == down[common]) ++common;
    for (size_t i = common; i < up.size(); ++i) path += path.empty() ? ".." : "/..";
  }
  for (size_t i = common; i < down.size(); ++i) {
    const SceneObject& step = *down[i];
    std::string segment;
    if (IsTop(step)) {
      // A root can be named only by its place among the roots, so without that list the reference
      // is written as null.
      if (!tops_) return Json();
      segment = SegmentOf(step, *tops_, Itself);
    } else {
      segment = SegmentOf(step, step.parentObject()->transform().children(), ObjectOfTransform);
    }
    path += (path.empty() ? "" : "/") + segment;
  }
  // The target is the owner itself. Decode skips a "." segment and so stays where it started.
  if (path.empty() && suffix.empty()) path = ".";
  return Json(path + suffix);
}

// Walks the path one segment at a time from the owner, then picks the object or one of its
// components. `out` is null on every failure. `error` is written without a check, so callers must
// pass a string.
bool PathCodec::Decode(const Json& text, const ValueType& type, Object*& out, std::string* error) {
  out = nullptr;
  if (text.IsNull()) return true;
  if (!text.IsString()) {
    *error = "expected a path, got " + text.Dump();
    return false;
  }
  PathTarget target = SplitPath(text.AsString());
  const SceneObject* at = owner_;
  // `at` is null in two situations: standing above the roots, where the next name is looked up in
  // tops_, and having no owner, which starts there. A path that ends above the roots names no
  // object and fails below.
  bool atTop = owner_ == nullptr;  // standing above the roots
  std::string_view rest = target.objectPath;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Skipped segments make "A//B" and "A/./B" equal to "A/B".
    if (segment == "." || segment.empty()) continue;
    if (segment == "..") {
      if (atTop || !at) {
        *error = fmt::format("no object at {}: it climbs above the roots", text.AsString());
        return false;
      }
      at = at->parentObject();
      atTop = at == nullptr;
      continue;
    }
    auto [name, which] = SplitSegment(segment);
    const SceneObject* next = nullptr;
    if (atTop) {
      if (tops_) next = Nth(*tops_, name, which, Itself);
    } else {
      next = Nth(at->transform().children(), name, which, ObjectOfTransform);
    }
    if (!next) {
      *error = fmt::format("no object at {} (nothing named {})", text.AsString(), std::string(segment));
      return false;
    }
    at = next;
    atTop = false;
  }
  if (!at) {
    *error = fmt::format("no object at {}", text.AsString());
    return false;
  }
  Object* found = const_cast<SceneObject*>(at);
  if (!target.typeName.empty()) {
    found = nullptr;
    int which = target.typeIndex;
    for (const auto& component : at->components()) {
      const TypeInfo* info = TypeOfObject(*component);
      if (info && info->name() == target.typeName && which-- == 0) {
        found = component.get();
        break;
      }
    }
    if (!found) {
      *error = fmt::format("{} has no component {}", at->Path(), std::string(target.typeName));
      return false;
    }
  } else if (!type.refAccepts(found)) {
    found = nullptr;
    for (const auto& component : at->components()) {
      if (type.refAccepts(component.get())) {
        found = component.get();
        break;
      }
    }
  }
  // A component found by its type name has not yet been tested against the field, so ":Collider"
  // in a field that holds a Text is refused here.
  if (!found || !type.refAccepts(found)) {
    *error = fmt::format("{} is not a {}", text.AsString(), type.Name());
    return false;
  }
  out = found;
  return true;
}

// --- Building ---

class SceneFileBuilder {
 public:
  SceneFileBuilder(World& world, std::string_view file, LoadReport& report)
      : world_(world), file_(file), report_(report) {}

  // Logs the line and adds it to the report, then returns, so the caller decides whether to skip
  // one member or the whole entry.
  void Error(std::string_view where, const std::string& message) {
    std::string line =
        where.empty() ? fmt::format("{}: {}", file_, message) : fmt::format("{}: {}: {}", file_, where, message);
    LogError("{}", line);
    report_.errors.push_back(std::move(line));
  }

  // Makes the object, attaches it to its parent, names it, then applies its members; children come
  // back here through Apply. Returns null if the entry is no JSON object or its template cannot be
  // loaded, and then everything below that entry is dropped too.
  SceneObject* Build(const Json& entry, SceneObject* parent, const std::string& parentPath) {
    if (!entry.IsObject()) {
      Error(parentPath, "an object entry is a JSON object, not " + entry.Dump());
      return nullptr;
    }
    const Json* name = entry.Find("name");
    std::string label = name && name->IsString() ? name->AsString() : "";
    SceneObject* object = nullptr;
    bool fromTemplate = false;
    if (const Json* path = entry.Find("template")) {
      SceneObject* prototype = path->IsString() ? world_.LoadTemplate(path->AsString()) : nullptr;
      if (!prototype) {
        Error(Join(parentPath, label.empty() ? path->Dump() : label),
              "template " + path->Dump() + " could not be loaded");
        return nullptr;
      }
      object = world_.CloneDetached(*prototype);
      // SaveObject reads this path to write the object as a template plus differences instead of
      // in full.
      object->templatePath_ = path->AsString();
      fromTemplate = true;
    } else {
      object = world_.NewObject(label.empty() ? "Object" : label, MakeTransform(entry));
    }
    if (parent) object->transform().SetParent(&parent->transform(), false);
    // A clone keeps the template's name when the entry gives none. The name is settled before
    // `where` is built, so that error lines carry the final one.
    if (!label.empty()) object->SetName(label);
    std::string where = Join(parentPath, object->name());
    Apply(*object, entry, where, fromTemplate);
    // Runs after the entry's own members, so children that the entry adds already exist when the
    // paths are looked up. A bad path is reported and the remaining overrides still apply.
    if (const Json* overrides = entry.Find("overrides")) {
      if (!fromTemplate || !overrides->IsObject()) {
        Error(where, "overrides are an object of paths, in an entry that places a template");
      } else {
        for (const auto& [path, change] : overrides->members()) {
          Transform* target = object->transform().Find(path);
          if (!target) {
            Error(where, "overrides " + path + ", which the template does not have");
            continue;
          }
          Apply(target->sceneObject(), change, Join(where, path), true);
        }
      }
    }
    return object;
  }

  // Loads the fields noted during building, once every object of the file exists.
  void LoadFields(const std::vector<SceneObject*>& tops) {
    for (const Pending& one : pending_) {
      Object* alive = FindObject(one.component);
      // Components are held by handle, so one that has gone since it was queued is passed over.
      if (!alive) continue;
      auto* component = static_cast<Component*>(alive);
      const TypeInfo* type = TypeOfObject(*component);
      PathCodec codec(&component->sceneObject(), &tops);
      for (const auto& [field, value] : one.fields->members()) {
        // "type" selected the component in ApplyComponents and is not one of its fields.
        if (field == "type") continue;
        const FieldInfo* info = type->FindField(field);
        if (!info) {
          Error(one.where, fmt::format("{}.{}: no such field", type->name(), field));
          continue;
        }
        std::string why;
        if (!LoadField(*info, static_cast<Object*>(component), value, codec, &why)) {
          // A reason that starts with an index is joined straight to the field name: "[2]:
          // expected a path" gives "Type.field[2]: expected a path", and other reasons get ": " in
          // between.
          Error(one.where, fmt::format("{}.{}{}{}", type->name(), field, why[0] == '[' ? "" : ": ", why));
        }
      }
    }
  }

 private:
  // `fields` points into the caller's JSON, which therefore has to stay alive and unchanged until
  // LoadFields is done.
  struct Pending {
    ObjectHandle component;
    const Json* fields;
    std::string where;
  };

  static std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
  }

  // The transform of a new object: the type of the first Transform-like component entry, else a plain one.
  std::unique_ptr<Transform> MakeTransform(const Json& entry) {
    const TypeInfo* base = FindType(typeid(Transform));
    if (const Json* components = entry.Find("components"); components && components->IsArray()) {
      for (const Json& component : components->items()) {
        const Json* type = component.Find("type");
        const TypeInfo* info = type && type->IsString() ? FindType(type->AsString()) : nullptr;
        if (info && base && info->IsA(*base) && info != base) {
          std::unique_ptr<Object> made = info->Create();
          if (auto* transform = dynamic_cast<Transform*>(made.get())) {
            // Ownership moves only once the cast has succeeded; otherwise `made` still deletes
            // what was created.
            made.release();
            return std::unique_ptr<Transform>(transform);
          }
        }
      }
    }
    return std::make_unique<Transform>();
  }

  // Used both for an entry and for one override. A member of the wrong kind is reported and
  // skipped without stopping the rest.
  void Apply(SceneObject& object, const Json& entry, const std::string& where, bool matchExisting) {
    (void)matchExisting;
    if (!entry.IsObject()) {
      Error(where, "an object entry is a JSON object, not " + entry.Dump());
      return;
    }
    for (const auto& [key, value] : entry.members()) {
      if (key == "name") {
        // Only the kind is checked here; Build has already given an entry's object its name.
        if (!value.IsString()) Error(where, "name: expected a text, got " + value.Dump());
      } else if (key == "active") {
        if (value.IsBool()) {
          // Writes the flag directly. SetActive would also run the world's activation update and
          // delivery on an object that is still being built.
          object.activeSelf_ = value.AsBool();
        } else {
          Error(where, "active: expected true or false, got " + value.Dump());
        }
      } else if (key == "tag") {
        if (value.IsString()) {
          object.SetTag(value.AsString());
        } else {
          Error(where, "tag: expected a text, got " + value.Dump());
        }
      } else if (key == "layer") {
        // The range is tested on the wide integer before the cast, so a huge number cannot wrap
        // into a valid layer.
        if (value.IsInt() && value.AsInt() >= 0 && value.AsInt() < 32) {
          object.SetLayer(static_cast<int>(value.AsInt()));
        } else {
          Error(where, "layer: expected a whole number from 0 to 31, got " + value.Dump());
        }
      } else if (key == "components") {
        ApplyComponents(object, value, where);
      } else if (key == "children") {
        if (!value.IsArray()) {
          Error(where, "children: expected an array of object entries");
          continue;
        }
        // The result can be ignored: Build attaches the child to its parent and reports its own
        // failures.
        for (const Json& child : value.items()) Build(child, &object, where);
      } else if (key != "template" && key != "overrides") {
        Error(where, "unknown member " + key);
      }
    }
  }

  void ApplyComponents(SceneObject& object, const Json& list, const std::string& where) {
    if (!list.IsArray()) {
      Error(where, "components: expected an array");
      return;
    }
    std::unordered_map<const TypeInfo*, int> used;
    for (const Json& entry : list.items()) {
      const Json* typeName = entry.IsObject() ? entry.Find("type") : nullptr;
      if (!typeName || !typeName->IsString()) {
        Error(where, "a component entry needs a \"type\"");
        continue;
      }
      const TypeInfo* type = FindType(typeName->AsString());
      const TypeInfo* componentType = FindType(typeid(Component));
      if (!type || !componentType || !type->IsA(*componentType)) {
        Error(where, "unknown component type " + typeName->AsString());
        continue;
      }
      // The nth entry of a type goes to the nth existing component of exactly that type. If a
      // template has two AudioSources and the entry lists three, `which` is 0, 1 and 2; the first
      // two match and the third is added.
      int which = used[type]++;
      Component* component = nullptr;
      for (const auto& existing : object.components()) {
        if (TypeOfObject(*existing) == type && which-- == 0) {
          component = existing.get();
          break;
        }
      }
      if (!component) {
        // Reached when the object's transform has another type than the entry asks for, or when a
        // further entry names the same transform type.
        if (type->IsA(*FindType(typeid(Transform)))) {
          Error(where, "an object has one transform; " + type->name() + " is another");
          continue;
        }
        component = object.AddComponent(*type);
        if (!component) {
          Error(where, type->name() + " cannot be made");
          continue;
        }
      }
      // Fields wait for LoadFields even on an existing component, since they may refer to objects
      // not built yet.
      pending_.push_back({component->handle(), &entry, where});
    }
  }

  World& world_;
  std::string file_;
  LoadReport& report_;
  std::vector<Pending> pending_;
};

std::vector<SceneObject*> BuildObjects(World& world, const Json& entries, std::string_view fileName,
                                       LoadReport& report) {
  SceneFileBuilder builder(world, fileName, report);
  std::vector<SceneObject*> roots;
  if (!entries.IsArray()) {
    builder.Error("", "expected an array of object entries");
    return roots;
  }
  // A failed entry leaves no gap or null in `roots`, so the result can be shorter than the array
  // and positions in the two may differ.
  for (const Json& entry : entries.items()) {
    if (SceneObject* root = builder.Build(entry, nullptr, "")) roots.push_back(root);
  }
  // The finished list of roots is what lets a path climb above one root and come down into
  // another.
  builder.LoadFields(roots);
  return roots;
}

// --- Saving ---

namespace {

// Compares with `like` when there is one. Otherwise the name is always written, and the other
// members only when they differ from a fresh object's, such as active = true and layer 0.
Json Flags(const SceneObject& object, const SceneObject* like) {
  Json entry = Json::MakeObject();
  if (!like || like->name() != object.name()) entry["name"] = Json(object.name());
  if (object.activeSelf() != (like ? like->activeSelf() : true)) entry["active"] = Json(object.activeSelf());
  if (object.tag() != (like ? like->tag() : "")) entry["tag"] = Json(object.tag());
  if (object.layer() != (like ? like->layer() : 0)) entry["layer"] = Json(object.layer());
  return entry;
}

// The components of `object` as entries: against the components of `like` of the same type and place among that
// type when it has them, else against each type's defaults. Empty entries are left out, save an added component's.
Json Components(const SceneObject& object, const SceneObject* like, RefCodec& codec, RefCodec* likeCodec) {
  Json list = Json::MakeArray();
  std::unordered_map<const TypeInfo*, int> used;
  for (const auto& component : object.components()) {
    const TypeInfo* type = TypeOfObject(*component);
    // A component whose type is not registered could not be created again by name, so it is left
    // out.
    if (!type) continue;
    int which = used[type]++;
    const Component* counterpart = nullptr;
    if (like) {
      for (const auto& other : like->components()) {
        if (TypeOfObject(*other) == type && which-- == 0) {
          counterpart = other.get();
          break;
        }
      }
    }
    Json entry = Json::MakeObject();
    entry["type"] = Json(type->name());
    // The cast to Object comes before the one to void because field access takes the address of
    // the Object part; LoadFields passes the same base.
    const void* self = static_cast<const Object*>(component.get());
    if (counterpart) {
      const void* other = static_cast<const Object*>(counterpart);
      for (const FieldInfo* field : type->fields()) {
        if (field->flags & kNotSaved) continue;
        Json value = SaveField(*field, self, codec);
        // The two sides are compared as JSON, each with a codec based at its own object. A
        // reference to a sibling Panel reads "../Panel" in both the instance and the prototype and
        // so counts as unchanged, though the pointers differ.
        if (!(value == SaveField(*field, other, *likeCodec))) entry[field->name] = std::move(value);
      }
    } else {
      Json fields = SaveFields(*type, self, type->defaults(), codec);
      for (auto& [name, value] : fields.members()) entry[name] = std::move(value);
    }
    // Marks a component whose bare type must be written even with all fields at their defaults, or
    // loading would not create it. The exception is the plain Transform of an object without a
    // counterpart, which MakeTransform supplies anyway.
    bool added = !counterpart &&
                 !(like == nullptr && component.get() == &object.transform() && type == FindType(typeid(Transform)));
    if (entry.members().size() > 1 || added) list.PushBack(std::move(entry));
  }
  return list;
}

Json SavePlain(const SceneObject& object, const std::vector<SceneObject*>& tops);

// What differs between `object` and its counterpart `like` in a template, and below them, as overrides by path.
void Differences(const SceneObject& object, const SceneObject& like, const std::string& path,
                 const std::vector<SceneObject*>& tops, const std::vector<SceneObject*>& likeTops, Json& entry,
                 Json& overrides) {
  PathCodec codec(&object, &tops);
  PathCodec likeCodec(&like, &likeTops);
  Json change = Flags(object, &like);
  Json components = Components(object, &like, codec, &likeCodec);
  if (!components.empty()) change["components"] = std::move(components);
  Json extra = Json::MakeArray();
  const auto& children = object.transform().children();
  const auto& likeChildren = like.transform().children();
  for (size_t i = 0; i < children.size(); ++i) {
    const SceneObject& child = children[i]->sceneObject();
    // A counterpart is the child at the same position with the same name; the recursion then
    // compares the two subtrees.
    if (i < likeChildren.size() && likeChildren[i]->sceneObject().name() == child.name()) {
      std::string childPath = (path.empty() ? "" : path + "/") + SegmentOf(child, children, ObjectOfTransform);
      Differences(child, likeChildren[i]->sceneObject(), childPath, tops, likeTops, entry, overrides);
    } else if (i >= likeChildren.size()) {
      // Positions past the template's last child hold added objects. They are written whole
      // through SaveObject, which may again reduce them to a template.
      extra.PushBack(SaveObject(child, tops));
    }
  }
  if (!extra.empty()) change["children"] = std::move(extra);
  // The top call writes its changes into the entry itself. Deeper calls add to one flat object
  // keyed by the path from the placed root, such as "Arm/Bucket", and an unchanged descendant adds
  // nothing.
  if (path.empty()) {
    for (auto& [key, value] : change.members()) entry[key] = std::move(value);
  } else if (!change.members().empty()) {
    overrides[path] = std::move(change);
  }
}

Json SavePlain(const SceneObject& object, const std::vector<SceneObject*>& tops) {
  PathCodec codec(&object, &tops);
  Json entry = Flags(object, nullptr);
  if (!entry.Contains("name")) entry["name"] = Json(object.name());
  Json components = Components(object, nullptr, codec, nullptr);
  if (!components.empty()) entry["components"] = std::move(components);
  if (object.transform().childCount()) {
    Json children = Json::MakeArray();
    // Goes through SaveObject rather than SavePlain, so a child placed from a template is still
    // written as one.
    for (Transform* child : object.transform().children()) children.PushBack(SaveObject(child->sceneObject(), tops));
    entry["children"] = std::move(children);
  }
  return entry;
}

}  // namespace

Json SaveObject(const SceneObject& object, const std::vector<SceneObject*>& tops) {
  const std::string& path = object.templatePath();
  SceneObject* prototype = path.empty() ? nullptr : object.world().LoadTemplate(path);
  // An object whose template cannot be loaded is written in full, as there is nothing to compare
  // it with.
  if (!prototype) return SavePlain(object, tops);
  Json entry = Json::MakeObject();
  entry["template"] = Json(path);
  Json overrides = Json::MakeObject();
  // The prototype is the only root on its side, so references inside the template are encoded
  // within its own tree.
  std::vector<SceneObject*> likeTops = {prototype};
  Differences(object, *prototype, "", tops, likeTops, entry, overrides);
  if (!overrides.members().empty()) entry["overrides"] = std::move(overrides);
  return entry;
}

Json SaveScene(const std::vector<SceneObject*>& roots) {
  Json scene = Json::MakeObject();
  Json objects = Json::MakeArray();
  // The same list serves as the roots for references: from root A to root B the path is "../B".
  for (SceneObject* root : roots) objects.PushBack(SaveObject(*root, roots));
  scene["objects"] = std::move(objects);
  return scene;
}

}  // namespace engine
