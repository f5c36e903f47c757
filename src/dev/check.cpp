/*
 * Builds every scene and template of the content folder in the app's own world, walks the built
 * objects for broken tags, resources and event bindings, and destroys them again before the next
 * file. One Checker carries the findings from file to file: error lines, the component types met,
 * and notes on templates. The screen table is judged from those notes, so that step comes after
 * the last template. RunCheck then adds the game-data and sound-catalogue errors and writes
 * everything as one JSON object.
 */
#include "dev/check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_catalog.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/type.h"
#include "engine/render/textures.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/template_path.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/game_data_store.h"
#include "game/core/data/data_check.h"
#include "game/ui/widget/widget.h"
#include "game/ui/widget/widget_database.h"
#include "game/ui/widget/widget_name.h"

namespace dev {
namespace fs = std::filesystem;
using engine::Json;

namespace {

// Collects findings instead of stopping at the first, so one run reports many faults. It works on
// the live world, and what CheckFile builds there it also takes away.
class Checker {
 public:
  explicit Checker(engine::Application& app) : app_(app), world_(app.world()) {}

  // A file that can't be read, parsed or recognised as a scene gives one error line and is left.
  // After that, errors no longer end the check: the objects that could be built are still
  // inspected, so one file may add several lines. `shown` is the file's path within the content
  // folder and starts each message.
  void CheckFile(const fs::path& file, const std::string& shown, bool isScene) {
    std::string error;
    auto text = engine::ReadTextFile(file, &error);
    if (!text) return Error(shown + ": " + error);
    auto document = Json::Parse(*text, &error);
    if (!document) return Error(shown + ": " + error);
    // BuildObjects takes an array. A scene brings its own under "objects"; a template is a single
    // object, so it is wrapped in an array of one.
    Json entries = Json::MakeArray();
    if (isScene) {
      const Json* objects = document->Find("objects");
      if (!document->IsObject() || objects == nullptr || !objects->IsArray()) {
        return Error(shown + ": expected {\"objects\": [...]}");
      }
      entries = *objects;
    } else {
      entries.PushBack(*document);
    }
    engine::LoadReport report;
    std::vector<engine::SceneObject*> roots = engine::BuildObjects(world_, entries, shown, report);
    for (const std::string& line : report.errors) Error(line);
    for (engine::SceneObject* root : roots) Inspect(*root, shown);
    // Must come before the roots are destroyed, as it reads components from the root. A template
    // that did not give exactly one root is not noted, and CheckScreenTable then passes over rows
    // that name it.
    if (!isScene && roots.size() == 1) NoteTemplate(*roots[0], shown);
    for (engine::SceneObject* root : roots) world_.DestroyImmediate(root);
  }

  /// Each row of the screen table names a template that opens as a screen: one with a Widget on its root, or the
  /// stack cannot push it. Run after every template has been through CheckFile.
  void CheckScreenTable() {
    for (const auto& [shown, rows] : screenTables_) {
      for (const game::WidgetData& row : rows) {
        auto found = templateHasWidget_.find(row.perfabPath.path);
        if (found == templateHasWidget_.end() || found->second) continue;  // a missing one is reported already
        Error(shown + ": the screen " + game::ToText(row.Id) + " opens the template " + row.perfabPath.path +
              ", which has no Widget on its root");
      }
    }
  }

  void Error(std::string line) { errors_.push_back(std::move(line)); }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::set<std::string>& used() const { return used_; }

 private:
  // Every component in use, and the resources and event bindings of its fields.
  void Inspect(engine::SceneObject& object, const std::string& shown) {
    // An object without a tag is fine; a tag that is set must be known to the world.
    if (!object.tag().empty() && !world_.IsTag(object.tag())) {
      Error(shown + ": " + object.Path() + ": the tag " + object.tag() + " is not one of data/tags.json");
    }
    for (const auto& component : object.components()) {
      const engine::TypeInfo* type = engine::TypeOfObject(*component);
      // A component without type information has no field list to walk, and it does not count as
      // used either.
      if (type == nullptr) continue;
      used_.insert(type->name());
      std::string where = shown + ": " + object.Path() + ":" + type->name();
      // InspectFields takes a bare void*, which forgets the class. The pointer is therefore
      // brought to its engine::Object base first, so that the field accessors get the same kind of
      // address for each component.
      InspectFields(*type, static_cast<engine::Object*>(component.get()), where);
    }
    for (engine::Transform* child : object.transform().children()) Inspect(child->sceneObject(), shown);
  }

  void InspectFields(const engine::TypeInfo& type, void* object, const std::string& where) {
    for (const engine::FieldInfo* field : type.fields()) {
      if (field->address == nullptr) continue;  // properties hold nothing of their own
      InspectValue(*field->type, field->address(*field, object), where + " " + field->name);
    }
  }

  // Checks one value by its kind, calling itself for list elements and, through InspectFields, for
  // the fields of a record. `where` grows on the way down: a fault in the field `icon` of the
  // third record in a list `rows` is reported at "rows[2] icon". Kinds without a case here hold
  // nothing to check.
  void InspectValue(const engine::ValueType& type, void* at, const std::string& where) {
    switch (type.kind) {
      case engine::ValueKind::Resource: {
        const std::string& path = static_cast<const engine::ResourcePath*>(at)->path;
        // Sound references are judged against the sound catalogue, not by the plain file test
        // below, so this branch leaves the switch early.
        if (type.cppType != nullptr && engine::IsSoundReference(*type.cppType)) {
          std::string wrong = engine::CheckSoundReference(*type.cppType, path,
                                                          engine::AudioDevice::Of(world_).catalog(), app_.contentDir());
          if (!wrong.empty()) Error(where + ": " + wrong);
          break;
        }
        // The file is the type's folder, the path and the type's extension joined as they are. An
        // empty path means no resource is set and passes, and camera textures are excepted from
        // the file test. With an error code given, `exists` answers false instead of throwing, so
        // a path that can't be examined is reported as missing.
        std::error_code ec;
        std::string file = type.resourceFolder + path + type.resourceExtension;
        if (!path.empty() && !engine::Textures::IsCameraTexture(path) && !fs::exists(app_.contentDir() / file, ec)) {
          Error(where + ": no resource " + path + " in the content folder");
        }
        break;
      }
      case engine::ValueKind::EventList:
        for (const engine::EventBinding& binding : static_cast<const engine::EventList*>(at)->bindings) {
          engine::Object* target = binding.target.Get();
          // Without a target there is no type to look the operation up in, so the check goes on to
          // the next binding.
          if (target == nullptr) {
            Error(where + ": a binding to " + binding.operation + " has no target");
            continue;
          }
          const engine::TypeInfo* targetType = engine::TypeOfObject(*target);
          // A binding hands over one argument or none, and the operation is looked up by name
          // together with that count. A binding that passes a value to an operation taking none is
          // therefore an error, even though the name is right.
          size_t arguments = binding.pass == engine::EventBinding::Pass::Nothing ? 0 : 1;
          if (targetType == nullptr || targetType->FindOperation(binding.operation, arguments) == nullptr) {
            Error(where + ": " + target->Describe() + " has no operation " + binding.operation + " taking " +
                  std::to_string(arguments) + (arguments == 1 ? " argument" : " arguments"));
          }
        }
        break;
      case engine::ValueKind::List:
        for (size_t i = 0, n = type.listSize(at); i < n; ++i) {
          InspectValue(*type.element, type.listAt(at, i), where + "[" + std::to_string(i) + "]");
        }
        break;
      case engine::ValueKind::Record:
        if (const engine::TypeInfo* record = type.record()) InspectFields(*record, at, where);
        break;
      default:
        break;
    }
  }

  // Whether the template (by its path under templates/, without ".json") has a screen on its root, and the screen
  // table when it carries one.
  void NoteTemplate(engine::SceneObject& root, const std::string& shown) {
    // The key must have the form in which screen rows name templates, or CheckScreenTable finds
    // nothing: templates/ui/shop.json becomes ui/shop. The size test before the comparison also
    // keeps the unsigned subtraction from wrapping on a short name.
    std::string path = shown;
    if (path.rfind(engine::TemplatePath::kFolder, 0) == 0)
      path.erase(0, std::string(engine::TemplatePath::kFolder).size());
    const std::string extension = engine::TemplatePath::kExtension;
    if (path.size() > extension.size() &&
        path.compare(path.size() - extension.size(), extension.size(), extension) == 0) {
      path.resize(path.size() - extension.size());
    }
    templateHasWidget_[path] = root.GetComponent<game::Widget>() != nullptr;
    // The table is copied, since CheckFile destroys the root straight after this call.
    if (const auto* table = root.GetComponent<game::WidgetDatabase>()) screenTables_[shown] = table->database;
  }

  engine::Application& app_;
  engine::World& world_;
  // Template path without folder and extension, to whether its root has a Widget.
  std::map<std::string, bool> templateHasWidget_;
  // Rows of each screen table, under the file that carries it, so that errors can name that file.
  std::map<std::string, std::vector<game::WidgetData>> screenTables_;
  std::vector<std::string> errors_;
  // Names of the component types met in scenes and templates; RunCheck derives the unused ones
  // from it.
  std::set<std::string> used_;
};

// Gives an empty list when the folder is not there, so the caller simply counts no files.
std::vector<fs::path> JsonFiles(const fs::path& folder, bool recursive) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  auto add = [&](const fs::directory_entry& entry) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) add(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(folder, ec)) add(entry);
  }
  // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// The exit code and "ok" rest on the same error list. Unused component types are listed for
// information and do not make the check fail.
int RunCheck(engine::Application& app, std::ostream& out) {
  const fs::path& content = app.contentDir();
  Checker checker(app);

  // This finds names in the list that have no file. The loop below goes by the files on disk
  // instead, so a scene file missing from the list is still checked.
  const std::vector<std::string>& list = app.world().sceneList();
  if (list.empty()) checker.Error("scenes/scenes.json: lists no scene");
  for (const std::string& name : list) {
    std::error_code ec;
    if (!fs::exists(content / "scenes" / (name + ".json"), ec)) {
      checker.Error("scenes/scenes.json: no file scenes/" + name + ".json for the scene " + name);
    }
  }
  int scenes = 0;
  // Sample scenes lie in subfolders (scenes/samples/...).
  for (const fs::path& file : JsonFiles(content / "scenes", true)) {
    // The list lies among the scenes but is not one itself, and would fail for want of "objects".
    if (file == content / "scenes" / "scenes.json") continue;
    checker.CheckFile(file, fs::relative(file, content).string(), true);
    ++scenes;
  }
  int templates = 0;
  for (const fs::path& file : JsonFiles(content / "templates", true)) {
    checker.CheckFile(file, fs::relative(file, content).string(), false);
    ++templates;
  }
  checker.CheckScreenTable();
  // The game-data document was loaded at start (a broken one ends the start with its message); what is left to check
  // is that its records name each other rightly.
  for (const std::string& line : game::CheckGameData(app.world().gameData())) checker.Error(line);
  for (const std::string& line : engine::CheckSoundCatalog(content)) checker.Error(line);

  Json report = Json::MakeObject();
  report["ok"] = checker.errors().empty();
  report["scenes"] = scenes;
  report["templates"] = templates;
  report["records"] = static_cast<int64_t>(app.world().gameData().Keys().size());
  Json errors = Json::MakeArray();
  for (const std::string& line : checker.errors()) errors.PushBack(line);
  report["errors"] = std::move(errors);
  Json unused = Json::MakeArray();
  const engine::TypeInfo* component = engine::FindType(typeid(engine::Component));
  // A base class counts as held when a type derived from it is: an image in a scene is a graphic there too.
  std::vector<const engine::TypeInfo*> held;
  for (const engine::TypeInfo* type : engine::AllTypes()) {
    if (checker.used().count(type->name()) != 0) held.push_back(type);
  }
  auto isHeld = [&held](const engine::TypeInfo& type) {
    return std::any_of(held.begin(), held.end(), [&type](const engine::TypeInfo* other) { return other->IsA(type); });
  };
  std::vector<std::string> names;
  for (const engine::TypeInfo* type : engine::AllTypes()) {
    // Listed are the types derived from Component, without Component itself, for which Create()
    // gives something and which no used type is or derives from. If Component's own type is not
    // found, the list stays empty.
    if (component && type->IsA(*component) && type != component && type->Create() && !isHeld(*type)) {
      names.push_back(type->name());
    }
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) unused.PushBack(name);
  report["unused"] = std::move(unused);
  out << report.Dump() << '\n';
  return checker.errors().empty() ? 0 : 1;
}

}  // namespace dev
