/*
 * Turns the node tree of a glTF model into a tree of JSON objects and writes it under
 * content/templates. RunImportModel checks the template path, loads the model and finds the root
 * nodes; Entry then walks down from each root, calling itself for the children. Poses pass through
 * Vector and Tidy, so numbers are rounded before they are stored, and a part of a pose that is at
 * its default is left out. The finished tree gets its text from ShortListLayout and is written in
 * one call at the end, so a model that fails to load leaves an existing template as it was.
 */
#include "dev/import_model.h"

#include <cmath>
#include <ostream>
#include <regex>

#include "engine/base/json.h"
#include "engine/render/model.h"
#include "engine/runtime/application.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace dev {
using engine::Json;

// Works on the dumped text, not on the tree: a list counts as short when no bracket or brace
// stands inside it, so only the innermost lists are joined.
std::string ShortListLayout(const Json& entry) {
  static const std::regex shortList(R"(\[([^\[\]{}"]*|[^\[\]{}]*"[^\[\]{}]*)\])");
  static const std::regex blanks(R"(\s*\n\s*)");
  std::string text = entry.Dump(2);
  std::string out;
  auto last = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), shortList), end; it != end; ++it) {
    out.append(last, text.cbegin() + it->position());
    // A list dumped as "[", "1,", "2", "]" on four lines becomes " 1, 2 " here; the two trims
    // below then give "[1, 2]".
    std::string inside = std::regex_replace(it->str(1), blanks, " ");
    if (!inside.empty() && inside.front() == ' ') inside.erase(0, 1);
    if (!inside.empty() && inside.back() == ' ') inside.pop_back();
    out += "[" + inside + "]";
    last = text.cbegin() + it->position() + it->length();
  }
  out.append(last, text.cend());
  return out + "\n";
}

namespace {

// Poses read back with float noise (89.99999); a person reads the template, so it holds round numbers.
float Tidy(float value, float step) {
  // Divides by a whole number because 0.01f itself is not exact: 89.99999 at step 0.01 becomes
  // 9000 / 100 = 90.
  float perUnit = std::round(1 / step);
  float rounded = std::round(value * perUnit) / perUnit;
  return rounded == 0 ? 0.0f : rounded;  // no "-0"
}

Json Vector(engine::Vec3 v, float step) {
  Json out = Json::MakeArray();
  for (int i = 0; i < 3; ++i) out.PushBack(Tidy(v[i], step));
  return out;
}

Json Entry(const engine::Model& model, int index) {
  const engine::ModelNode& node = model.nodes[static_cast<size_t>(index)];
  Json entry = Json::MakeObject();
  entry["name"] = node.name;
  Json components = Json::MakeArray();
  Json transform = Json::MakeObject();
  transform["type"] = "Transform";
  if (glm::length(node.position) > 1e-5f) transform["localPosition"] = Vector(node.position, 1e-4f);
  engine::Vec3 euler = engine::QuatToEuler(node.rotation);
  for (int i = 0; i < 3; ++i) {
    euler[i] = Tidy(euler[i], 0.01f);
    // Rounding can reach a full turn: 359.999 becomes 360 and then 0, which counts as no rotation
    // below.
    if (euler[i] >= 360) euler[i] -= 360;
  }
  if (glm::length(euler) > 0) transform["localEulerAngles"] = Vector(euler, 0.01f);
  if (glm::length(node.scale - engine::Vec3(1)) > 1e-5f) transform["localScale"] = Vector(node.scale, 1e-4f);
  // The "type" member is always there, so a size of 1 means that the node has a default pose.
  if (transform.size() > 1) components.PushBack(std::move(transform));
  if (node.mesh >= 0) {
    const engine::Mesh& mesh = *model.meshes[static_cast<size_t>(node.mesh)];
    Json renderer = Json::MakeObject();
    renderer["type"] = "MeshRenderer";
    renderer["model"] = model.path;
    renderer["mesh"] = node.name;
    Json materials = Json::MakeArray();
    for (const engine::SubMesh& range : mesh.subMeshes) {
      const auto& material = model.materials[static_cast<size_t>(range.material)];
      // A missing material still takes its place as an empty name, which keeps the list in step
      // with the submeshes.
      materials.PushBack(material ? material->name : std::string());
    }
    renderer["materials"] = std::move(materials);
    components.PushBack(std::move(renderer));
  }
  if (!components.empty()) entry["components"] = std::move(components);
  if (!node.children.empty()) {
    Json children = Json::MakeArray();
    for (int child : node.children) children.PushBack(Entry(model, child));
    entry["children"] = std::move(children);
  }
  return entry;
}

}  // namespace

int RunImportModel(engine::Application& app, const std::string& modelPath, const std::string& templatePath,
                   std::ostream& errors) {
  // Joining an absolute path would drop the content folder, and ".." would climb out of it.
  if (templatePath.empty() || templatePath.find("..") != std::string::npos || templatePath.front() == '/') {
    errors << "import-model: the template is a path under content/templates, such as models/loader\n";
    return 1;
  }
  std::string error;
  std::string file = (app.contentDir() / modelPath).string();
  auto model = engine::LoadGltf(file, modelPath, nullptr, &error);
  if (!model) {
    errors << "import-model: cannot load " << modelPath << ": " << error << "\n";
    return 1;
  }
  std::vector<int> roots;
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    if (model->nodes[i].parent < 0) roots.push_back(static_cast<int>(i));
  }
  Json entry;
  if (roots.size() == 1) {
    entry = Entry(*model, roots.front());
  } else {
    // Several roots become children of one object named for the file.
    entry = Json::MakeObject();
    entry["name"] = std::filesystem::path(modelPath).stem().string();
    Json children = Json::MakeArray();
    for (int root : roots) children.PushBack(Entry(*model, root));
    entry["children"] = std::move(children);
  }
  // The ending is added here: models/loader becomes templates/models/loader.json.
  std::filesystem::path out = app.contentDir() / "templates" / (templatePath + ".json");
  if (!engine::WriteFileAtomic(out, ShortListLayout(entry), &error)) {
    errors << "import-model: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace dev
