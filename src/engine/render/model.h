#pragma once
// Models: the node tree of a glTF file (.glb) with the mesh and materials of each node, turned into the game's
// left-handed frame. A glTF file is right-handed with +Y up and the model's front at +Z; loading negates x in every
// point and direction and turns each rotation (qx, qy, qz, qw) into (qx, -qy, -qz, qw). The mirror turns each
// triangle's winding round, and the left-handed view turns it back: counter-clockwise on screen is still the front,
// so triangles keep their order.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class World;

/// A model file under the content folder, such as "models/machines/loader.glb".
struct ModelPath : ResourcePath {};

struct ModelNode {
  std::string name;
  int parent = -1;  ///< Index in Model::nodes; -1 for a root.
  std::vector<int> children;
  Vec3 position{0, 0, 0};  ///< Relative to the parent, in the game's frame.
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
  int mesh = -1;  ///< Index in Model::meshes; -1 for an empty node.
  int skin = -1;  ///< Index in Model::skins when the node's mesh is skinned.
};

/// The joints of a skinned mesh, as nodes of the model, with the inverse of each joint's pose at binding.
struct ModelSkin {
  std::vector<int> joints;  ///< Indexes in Model::nodes.
  std::vector<Mat4> inverseBind;
};

/// A named animation of a model: keys for the position, rotation or scale of some nodes.
struct AnimationClip {
  enum class Path { Position, Rotation, Scale };
  struct Channel {
    int node = -1;  ///< Index in Model::nodes.
    Path path = Path::Rotation;
    bool step = false;         ///< Holds each key until the next instead of blending.
    std::vector<float> times;  ///< Seconds, rising.
    std::vector<Vec4> values;  ///< Positions and scales in xyz; rotations as (x, y, z, w).
  };
  std::string name;
  float length = 0;  ///< Seconds to the last key.
  std::vector<Channel> channels;
};

struct Model {
  std::string path;
  std::vector<ModelNode> nodes;  ///< Parents before their children.
  /// Sub-mesh material numbers index `materials`.
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<ModelSkin> skins;
  std::vector<AnimationClip> animations;

  /// The node of that name, or -1.
  int FindNode(std::string_view name) const;
  /// The mesh of the named node, or nullptr.
  std::shared_ptr<Mesh> MeshOf(std::string_view nodeName) const;
  /// The animation of that name, or nullptr.
  const AnimationClip* FindAnimation(std::string_view name) const;
  /// The model's material of that name, or nullptr.
  std::shared_ptr<Material> FindMaterial(std::string_view name) const;
};

/// Reads a .glb or .gltf file. Pictures named by its materials load through `textures` when given. On failure
/// nullptr and `error` says why.
std::shared_ptr<Model> LoadGltf(const std::string& file, const std::string& contentPath, Textures* textures,
                                std::string* error);

/// A new mesh of a built-in shape: "Cube" (1 m, centred), "Plane" (10 m square facing up, uvs 0 to 1 across),
/// "Sphere" (1 m across) and "Quad" (1 m square facing -z, as a sign); nullptr for another name.
std::shared_ptr<Mesh> MakeBuiltinMesh(std::string_view name);

/// The models of a world, each loaded once.
class Models {
 public:
  static Models& Of(World& world);
  explicit Models(World& world) : world_(world) {}

  /// The model at `contentPath`; nullptr, with one logged error naming it, when it cannot be read.
  std::shared_ptr<const Model> Load(std::string_view contentPath);
  /// The world's one copy of a built-in shape (see MakeBuiltinMesh); nullptr, with a logged error, for another name.
  std::shared_ptr<Mesh> Builtin(std::string_view name);

 private:
  World& world_;
  std::unordered_map<std::string, std::shared_ptr<const Model>> loaded_;
  std::unordered_map<std::string, std::shared_ptr<Mesh>> builtins_;
};

}  // namespace engine
