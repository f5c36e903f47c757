/*
 * Gives a world's physics a callback that loads a model by name, finds a node's mesh and copies
 * out its vertex positions and indices.
 */
#include "engine/runtime/model_meshes.h"

#include <memory>
#include <string_view>

#include "engine/physics/physics.h"
#include "engine/render/model.h"
#include "engine/scene/world.h"

namespace engine {

void InstallModelMeshes(World& world) {
  Physics::Of(world).SetMeshSource(
      [world = &world](std::string_view model, std::string_view node, MeshGeometry& geometry) {
        std::shared_ptr<const Model> loaded = Models::Of(*world).Load(model);
        std::shared_ptr<Mesh> mesh = loaded ? loaded->MeshOf(node) : nullptr;
        // Returns before `geometry` is touched, so a missing model or node leaves it unchanged.
        if (!mesh) return false;
        geometry.vertices.clear();
        for (const MeshVertex& vertex : mesh->vertices) geometry.vertices.push_back(vertex.position);
        geometry.indices = mesh->indices;
        return true;
      });
}

}  // namespace engine
