#pragma once
// Mesh colliders that name a model take the triangles that the renderer draws: physics lies below the renderer, so
// the program joins the two.

namespace engine {

class World;

/// Makes `world`'s physics read mesh colliders' triangles from the models, in the node's own frame.
void InstallModelMeshes(World& world);

}  // namespace engine
