/*
 * Loads a scene or template, runs a script of commands on it and writes it back, keeping the
 * file's own text where nothing changed. RunEdit reads and parses the file, and an EditSession
 * loads it and takes a snapshot of how it saves right then. The Driver plays the script and offers
 * each command to the session first. `save` merges three versions (the objects now, the snapshot,
 * the file), lays the outcome out like the old text and only queues it. The queue goes to disk
 * once the script has run without a failure.
 */
#include "dev/edit.h"

#include <fmt/format.h>

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>

#include "dev/drive.h"
#include "dev/edit_shot.h"
#include "dev/import_model.h"
#include "dev/scene_access.h"
#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace dev {
using engine::Json;
using engine::SceneObject;

namespace {

[[noreturn]] void Fail(std::string message) { throw CommandError{std::move(message)}; }

// What identifies an element of a list in our files: an object entry by its name (or template), a component by its
// type; other elements by nothing, so that they pair up by place only.
std::string Identity(const Json& element) {
  if (!element.IsObject()) return {};
  if (const Json* name = element.Find("name")) return "name:" + name->AsString();
  // A placed template without a name of its own is called as the template is.
  if (const Json* path = element.Find("template")) {
    // Only the part after the last slash counts, so "props/Crate" gives "name:Crate", and so does
    // "Crate". An entry that spells its name out thus pairs with one that leaves it to the
    // template.
    const std::string& text = path->AsString();
    return "name:" + text.substr(text.rfind('/') == std::string::npos ? 0 : text.rfind('/') + 1);
  }
  if (const Json* type = element.Find("type")) return "type:" + type->AsString();
  return {};
}

// The open file, what the script has asked to be saved, and the commands of the editor.
class EditSession {
 public:
  EditSession(engine::Application& app, Driver& driver, std::filesystem::path file, std::string text, Json document)
      : app_(app), driver_(driver), file_(std::move(file)), text_(std::move(text)), document_(std::move(document)) {
    // Reads document_, not `document`, which has been moved from by now. An "objects" member makes
    // the file a scene; otherwise Open and Fresh treat the document as one template object.
    isScene_ = document_.IsObject() && document_.Contains("objects");
  }

  bool Open(std::ostream& answers) {
    Json scene = document_;
    // A template is loaded as a scene with one object. The wrapping is done on a copy, since Save
    // needs document_ as the file held it.
    if (!isScene_) {
      scene = Json::MakeObject();
      scene["objects"].PushBack(document_);
    }
    engine::LoadReport report;
    app_.world().LoadSceneFromJson(file_.stem().string(), scene, engine::LoadMode::Single, file_.string(), &report);
    if (!report.ok()) {
      std::string message = report.errors.front();
      if (report.errors.size() > 1) message += " (and " + std::to_string(report.errors.size() - 1) + " more)";
      Answer(answers, message);
      return false;
    }
    // Taken before a command or frame can change an object. What saving by itself writes
    // differently from the file is then in base_ and in later saves alike, and does not count as a
    // change.
    base_ = Fresh();
    return true;
  }

  // The driver asks here first, and nullopt passes the command on to its own, so in the editor
  // `shot` is the one with outlines. `words` must hold at least the command.
  std::optional<Json> Execute(const std::vector<std::string>& words) {
    const std::string& command = words.front();
    if (command == "add") return Add(words);
    if (command == "remove") return Remove(words);
    if (command == "save") return Save(words);
    if (command == "frame") return Frame(words);
    if (command == "shot") {
      if (words.size() != 2) Fail("usage: shot FILE.png");
      return ShotWithOutlines(app_, words[1]);
    }
    return std::nullopt;
  }

  /// Writes what `save` asked for, now that the whole script has run.
  bool Finish(std::ostream& answers) {
    for (const auto& [file, text] : pending_) {
      std::string error;
      if (!engine::WriteFileAtomic(file, text, &error)) {
        Answer(answers, error);
        return false;
      }
      engine::LogInfo("edit: saved {}", file.string());
    }
    return true;
  }

 private:
  static void Answer(std::ostream& answers, const std::string& error) {
    Json answer = Json::MakeObject();
    answer["error"] = error;
    answers << answer.Dump() << '\n' << std::flush;
  }

  engine::Scene& scene() { return app_.world().activeScene(); }

  Json Add(const std::vector<std::string>& words) {
    engine::World& world = app_.world();
    if (words.size() >= 2 && words[1] == "object") {
      if (words.size() < 4 || words.size() > 5) Fail("usage: add object PARENT|/ NAME [TEMPLATE]");
      // "/" stands for no parent, which puts the object at the top. In a template file that makes
      // a second top object, and `save` then fails in Fresh until just one is left.
      engine::Transform* parent = words[2] == "/" ? nullptr : &FindUnique(world, "add", words[2]).transform();
      SceneObject* object = nullptr;
      if (words.size() == 5) {
        if (!world.HasTemplate(words[4])) Fail("add: there is no template " + words[4]);
        object = world.InstantiateTemplate(words[4], parent);
        if (object == nullptr) Fail("add: the template " + words[4] + " does not load");
      } else {
        object = world.CreateObject(words[3], parent);
      }
      object->SetName(words[3]);
      return object->Path();
    }
    if (words.size() != 3) Fail("usage: add PATH TYPE | add object PARENT|/ NAME [TEMPLATE]");
    SceneObject& object = FindUnique(world, "add", words[1]);
    const engine::TypeInfo* type = engine::FindType(words[2]);
    const engine::TypeInfo* component = engine::FindType("Component");
    if (type == nullptr) Fail("add: no type is called " + words[2]);
    if (component == nullptr || !type->IsA(*component) || type->Create() == nullptr) {
      Fail("add: " + words[2] + " is no component that can be added");
    }
    engine::Component* added = object.AddComponent(*type);
    if (added == nullptr) Fail("add: " + object.Path() + " refuses a second " + words[2]);
    world.Guard(added, "OnEditorReset", [added] { added->OnEditorReset(); });
    return object.Path() + ":" + type->name();
  }

  Json Remove(const std::vector<std::string>& words) {
    if (words.size() != 2) Fail("usage: remove PATH[:TYPE]");
    engine::Object* target = ResolveObject(app_.world(), "remove", words[1]);
    if (dynamic_cast<engine::Transform*>(target) != nullptr) Fail("remove: an object keeps its Transform");
    app_.world().DestroyImmediate(target);
    return true;
  }

  Json Frame(const std::vector<std::string>& words) {
    if (words.size() > 2) Fail("usage: frame [COUNT]");
    int count = 1;
    if (words.size() == 2) {
      count = std::atoi(words[1].c_str());
      // Turning the number back into text catches what atoi lets through: "12x" reads as 12 and
      // "05" as 5, and neither gives its own word back. A word without digits reads as 0 and fails
      // the first test.
      if (count < 1 || count > 100000 || std::to_string(count) != words[1]) {
        Fail("frame: expected a count of frames from 1, not '" + words[1] + "'");
      }
    }
    driver_.Frames(count);
    return true;
  }

  Json Save(const std::vector<std::string>& words) {
    if (words.size() > 2) Fail("usage: save [FILE]");
    Json fresh = Fresh();
    // The text is made now, so changes after this `save` are not in it unless another one follows.
    // The merge runs against the file as opened, not against an earlier save.
    std::string text = LayOutLike(MergeSaved(fresh, base_, document_), text_);
    std::filesystem::path target = words.size() == 2 ? std::filesystem::path(words[1]) : file_;
    for (auto& [file, pending] : pending_) {
      // Saving again to the same path replaces the queued text and keeps its place in the queue.
      // Paths are compared as they are spelled.
      if (file == target) {
        pending = text;
        return Changed(text);
      }
    }
    pending_.emplace_back(target, text);
    return Changed(text);
  }

  // The file's content as the objects stand now.
  Json Fresh() {
    const std::vector<SceneObject*>& roots = scene().rootObjects();
    if (isScene_) return engine::SaveScene(roots);
    if (roots.size() != 1) {
      Fail("save: a template holds one object, and the file now has " + std::to_string(roots.size()) + " at the top");
    }
    return engine::SaveObject(*roots.front(), roots);
  }

  Json Changed(const std::string& text) const {
    Json answer = Json::MakeObject();
    answer["changed"] = text != text_;
    return answer;
  }

  engine::Application& app_;
  Driver& driver_;
  std::filesystem::path file_;
  std::string text_;
  Json document_;
  Json base_;  // saved right after loading
  bool isScene_ = false;
  std::vector<std::pair<std::filesystem::path, std::string>> pending_;
};

}  // namespace

// Walks both values together and takes the old one wherever they are equal. Old {"a": 1, "b": 2}
// and fresh {"c": 4, "b": 3} give {"b": 3, "c": 4}: shared keys in the old order, dropped keys
// gone, new ones at the end.
Json KeepUnchanged(const Json& fresh, const Json& old) {
  if (fresh == old) return old;
  if (fresh.IsObject() && old.IsObject()) {
    Json out = Json::MakeObject();
    for (const auto& [key, value] : old.members()) {
      if (const Json* now = fresh.Find(key)) out[key] = KeepUnchanged(*now, value);
    }
    for (const auto& [key, value] : fresh.members()) {
      if (!old.Contains(key)) out[key] = value;
    }
    return out;
  }
  if (fresh.IsArray() && old.IsArray() && fresh.size() == old.size()) {
    Json out = Json::MakeArray();
    for (size_t i = 0; i < fresh.size(); ++i) out.PushBack(KeepUnchanged(fresh[i], old[i]));
    return out;
  }
  return fresh;
}

namespace {

// Keys that pair up the elements of one list across the three versions: identity and its count so far ("name:Crate"
// twice gives "name:Crate#0" and "name:Crate#1"); elements without identity pair by place.
std::vector<std::string> PairingKeys(const Json& list) {
  std::vector<std::string> keys;
  std::vector<std::pair<std::string, int>> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string identity = Identity(list[i]);
    if (identity.empty()) {
      keys.push_back("#" + std::to_string(i));
      continue;
    }
    int count = 0;
    for (auto& [name, n] : seen) {
      if (name == identity) count = ++n;
    }
    if (count == 0) seen.emplace_back(identity, 0);
    keys.push_back(identity + "#" + std::to_string(count));
  }
  return keys;
}

std::optional<size_t> IndexOf(const std::vector<std::string>& keys, const std::string& key) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return i;
  }
  return std::nullopt;
}

bool Same(const Json* a, const Json* b) { return a == nullptr ? b == nullptr : b != nullptr && *a == *b; }

// What to write for one value: `fresh` as saved now, `base` as saved right after loading (so the same scene gives
// the same text), and `old` as the file held it. Where fresh equals base the file's own text stays; nothing means
// leave it out.
std::optional<Json> Merge(const Json* fresh, const Json* base, const Json* old) {
  // Unchanged since loading, so the file decides. A member that the file has but saving leaves out
  // is missing in both fresh and base, and stays. One that base has and fresh lacks goes on to the
  // next test and is dropped.
  if (Same(fresh, base)) {
    if (old != nullptr) return *old;
    if (fresh != nullptr) return *fresh;
    return std::nullopt;
  }
  if (fresh == nullptr) return std::nullopt;
  if (old == nullptr) return *fresh;
  if (fresh->IsObject() && old->IsObject()) {
    Json out = Json::MakeObject();
    const Json* baseObject = base != nullptr && base->IsObject() ? base : nullptr;
    for (const auto& [key, value] : old->members()) {
      if (auto merged = Merge(fresh->Find(key), baseObject ? baseObject->Find(key) : nullptr, &value)) {
        out[key] = *merged;
      }
    }
    for (const auto& [key, value] : fresh->members()) {
      if (!old->Contains(key)) out[key] = value;
    }
    return out;
  }
  if (fresh->IsArray() && old->IsArray()) {
    static const Json kNoList = Json::MakeArray();
    const Json& baseList = base != nullptr && base->IsArray() ? *base : kNoList;
    std::vector<std::string> freshKeys = PairingKeys(*fresh);
    std::vector<std::string> baseKeys = PairingKeys(baseList);
    std::vector<std::string> oldKeys = PairingKeys(*old);
    std::vector<bool> oldUsed(old->size(), false);
    std::vector<std::optional<size_t>> oldOf(fresh->size());
    for (size_t i = 0; i < fresh->size(); ++i) {
      oldOf[i] = IndexOf(oldKeys, freshKeys[i]);
      if (oldOf[i]) oldUsed[*oldOf[i]] = true;
    }
    // A renamed object still pairs with the one that stood in its place.
    for (size_t i = 0; i < fresh->size(); ++i) {
      // With [A, B] in the file and [A, C] in fresh, C finds no key of its own. Place 1 holds B,
      // which is unclaimed and gone from fresh, so C takes over B's entry and keeps its text where
      // nothing else changed.
      if (!oldOf[i] && i < old->size() && !oldUsed[i] && !IndexOf(freshKeys, oldKeys[i])) {
        oldOf[i] = i;
        oldUsed[i] = true;
      }
    }
    Json out = Json::MakeArray();
    size_t nextOld = 0;
    // Components of the file that saving leaves out (nothing but defaults) stay where they were, unless they were
    // there after loading too and are gone now.
    auto keepOldUpTo = [&](size_t end) {
      for (; nextOld < end; ++nextOld) {
        // Say the file lists types A, B and C, and saving after loading gave only A and C: B is
        // put out just before C. Had base held B too, it would have been removed since, and is
        // dropped.
        if (!oldUsed[nextOld] && oldKeys[nextOld].starts_with("type:") && !IndexOf(baseKeys, oldKeys[nextOld])) {
          out.PushBack((*old)[nextOld]);
        }
      }
    };
    for (size_t i = 0; i < fresh->size(); ++i) {
      const Json* baseElement = nullptr;
      if (oldOf[i]) {
        keepOldUpTo(*oldOf[i]);
        // Never goes back: when fresh has the element of place 3 before that of place 1, nextOld
        // stays at 4, so no kept component is put out twice.
        nextOld = std::max(nextOld, *oldOf[i] + 1);
        // Base is looked up by the old key, not the fresh one, so a renamed object is still
        // compared with its own state after loading.
        if (auto at = IndexOf(baseKeys, oldKeys[*oldOf[i]])) baseElement = &baseList[*at];
      }
      const Json* oldElement = oldOf[i] ? &(*old)[*oldOf[i]] : nullptr;
      if (auto merged = Merge(&(*fresh)[i], baseElement, oldElement)) out.PushBack(*merged);
    }
    keepOldUpTo(old->size());
    return out;
  }
  return KeepUnchanged(*fresh, *old);
}

}  // namespace

Json MergeSaved(const Json& fresh, const Json& base, const Json& old) {
  std::optional<Json> merged = Merge(&fresh, &base, &old);
  return merged ? *merged : fresh;
}

namespace {

// Letters beyond ASCII as \u escapes (pairs of them above the first plane), lower-case, as the generators write them.
std::string EscapeBeyondAscii(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out += text[i++];
      continue;
    }
    int length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
    uint32_t code = byte & (0x7f >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3f);
    i += length;
    auto escape = [&out](uint32_t unit) { out += fmt::format("\\u{:04x}", unit); };
    if (code >= 0x10000) {
      // U+1F600 leaves f600 here: its upper ten bits give d83d and its lower ten de00.
      code -= 0x10000;
      escape(0xd800 + (code >> 10));
      escape(0xdc00 + (code & 0x3ff));
    } else {
      escape(code);
    }
  }
  return out;
}

}  // namespace

std::string LayOutLike(const Json& document, std::string_view oldText) {
  std::optional<Json> old = Json::Parse(oldText, nullptr);
  if (old) {
    // The layouts of our files: the generators' (one blank a level, letters beyond ASCII escaped), the tools' (short
    // lists on one line), two blanks.
    using Layout = std::string (*)(const Json&);
    static const Layout layouts[] = {
        [](const Json& json) { return EscapeBeyondAscii(json.Dump(1)); },
        [](const Json& json) { return json.Dump(1); },
        [](const Json& json) { return json.Dump(2); },
        [](const Json& json) { return EscapeBeyondAscii(json.Dump(2)); },
    };
    // A layout is recognised by writing the old document out again and comparing the whole text,
    // with or without a final line break, which the new text then copies. The order matters for a
    // file of pure ASCII, where escaping changes nothing: with one blank it gets the escaping
    // layout, with two the plain one.
    for (Layout layout : layouts) {
      std::string text = layout(*old);
      if (text == oldText) return layout(document);
      if (text + "\n" == oldText) return layout(document) + "\n";
    }
    if (ShortListLayout(*old) == oldText) return ShortListLayout(document);
  }
  return EscapeBeyondAscii(document.Dump(1)) + "\n";
}

int RunEdit(engine::Application& app, const std::string& file, std::istream& script, std::ostream& answers) {
  std::string error;
  std::optional<std::string> text = engine::ReadTextFile(file, &error);
  auto fail = [&answers](const std::string& message) {
    Json answer = Json::MakeObject();
    answer["error"] = message;
    answers << answer.Dump() << '\n' << std::flush;
    return 1;
  };
  if (!text) return fail(error);
  std::optional<Json> document = Json::Parse(*text, &error);
  if (!document) return fail(file + ": " + error);
  if (!document->IsObject()) return fail(file + ": expected a scene {\"objects\": [...]} or a template's object");

  engine::World& world = app.world();
  world.SetEditing();
  Driver driver(app);
  EditSession session(app, driver, file, *text, *document);
  if (!session.Open(answers)) return 1;
  driver.SetNumberedErrors(true);
  driver.SetAfterFrame([&world] { world.RunEditorFrame(); });
  driver.SetExtraCommands([&session](const std::vector<std::string>& words) { return session.Execute(words); },
                          "; and in the editor add, remove, frame and save");
  // A failed command returns before Finish, so texts queued by earlier saves are dropped with the
  // session.
  if (driver.Run(script, answers) != 0) {
    engine::LogError("edit: {} is left as it was", file);
    return 1;
  }
  return session.Finish(answers) ? 0 : 1;
}

}  // namespace dev
