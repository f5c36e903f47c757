#pragma once
// Draws one mesh at its object's pose: a node of a model file (each moving part of a machine is its own object,
// with its own renderer naming its node), a built-in shape, or a mesh that code fills (tyre marks).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  static void Describe(Type<MeshRenderer>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// The mesh drawn: the node `mesh` of `model`, a built-in shape when there is no model, or the one given to SetMesh.
  /// Nullptr (the fault logged once) when it cannot be found.
  std::shared_ptr<Mesh> drawnMesh();
  /// Draws a mesh of code's own instead of the model's, such as a strip refilled each frame.
  void SetMesh(std::shared_ptr<Mesh> mesh);

  /// The materials of the mesh's ranges, in order, as drawn (shared, or this object's own copies).
  const std::vector<std::shared_ptr<Material>>& drawnMaterials();
  /// This object's own copy of the material of range `index` (or of the material of that name), made on first use
  /// so that a change touches no other object. Nullptr when there is no such range or name.
  Material* material(int index = 0);
  Material* material(std::string_view name);
  /// Gives range `index` (0 to the mesh's range count) a material, shared or not.
  void SetMaterial(int index, std::shared_ptr<Material> material);

  /// The mesh's box in the world, at the object's pose now.
  Bounds worldBounds();

  ModelPath model;
  std::string mesh;  ///< The node within the model ("Bucket"), or a built-in shape ("Cube") when there is no model.
  /// Shared materials by name, one a range: a material file's name (content/materials/NAME.json) or one of the
  /// model's own. Missing entries keep the model's.
  std::vector<std::string> materials;
  /// Properties set for this object alone (see Material).
  std::vector<MaterialProperty> properties;
  bool castShadows = true;
  bool receiveShadows = true;

  /// Brings a mesh of code's own up to date just before it is drawn or measured, so that nobody pays for a pose that
  /// is never seen (a skinned figure while nothing draws). Not saved; none by default.
  std::function<void()> beforeUse;

 private:
  void Resolve();
  void Prepare();

  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Mesh> ownMesh_;
  std::vector<std::shared_ptr<Material>> drawn_;
  std::vector<bool> own_;
  std::string resolvedModel_;
  std::string resolvedMesh_;
  std::vector<std::string> resolvedMaterials_;
  std::vector<MaterialProperty> resolvedProperties_;
  bool resolved_ = false;
};

}  // namespace engine
