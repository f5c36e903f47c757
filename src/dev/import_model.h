#pragma once
// The import-model command: a template skeleton from a model's node tree, one object a node, so that every moving
// part is an object of its own with the renderer of its mesh.

#include <iosfwd>
#include <string>

#include "engine/base/json.h"

namespace engine {
class Application;
}

namespace dev {

/// One member a line indented by two blanks, but short lists (vectors, material names) on the line of their name:
/// the layout of templates written by tools.
std::string ShortListLayout(const engine::Json& entry);

/// Reads the model at `modelPath` (under the content folder) and writes content/templates/<templatePath>.json: the
/// root node as the template's object, each node below it as a child with its pose and, where it has a mesh, a
/// MeshRenderer naming the model, the node and its materials. Gives 0, or 1 with the reason on `errors`.
int RunImportModel(engine::Application& app, const std::string& modelPath, const std::string& templatePath,
                   std::ostream& errors);

}  // namespace dev
