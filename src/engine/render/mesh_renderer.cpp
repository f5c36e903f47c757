/*
 * Works out which mesh and which materials an object is drawn with, from its content fields and
 * from what code has set. Resolve turns the fields into one mesh and one material slot per range
 * of it, and does so again only when a field or the own mesh has changed; the accessors call it
 * before they answer. Slots start out pointing at shared materials, and own_ marks those that have
 * been replaced by a private copy, which is made before the first change. drawnMesh and
 * worldBounds also run the beforeUse hook first.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Registration<MeshRenderer> registration("MeshRenderer");

// Writes straight into `material`, so the caller must pass a private copy, never a shared one.
void Apply(Material& material, const MaterialProperty& property, World& world) {
  if (property.name == "color" || property.name == "emission") {
    material.SetColor(property.name, property.color);
  } else if (property.name == "texture") {
    Textures& textures = Textures::Of(world);
    material.texture = textures.Load(property.texture.path);
    textures.SetRepeat(material.texture, true);
  } else if (property.name == "textureScale" || property.name == "textureOffset") {
    material.SetVector(property.name, property.vector);
  } else {
    material.SetFloat(property.name, property.value);
  }
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Component>()
      .Field("model", &MeshRenderer::model)
      .Field("mesh", &MeshRenderer::mesh)
      .Field("materials", &MeshRenderer::materials)
      .Field("properties", &MeshRenderer::properties)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Field("receiveShadows", &MeshRenderer::receiveShadows);
}

void MeshRenderer::OnEnable() { Renderer::Of(world()).Add(*this); }
void MeshRenderer::OnDisable() { Renderer::Of(world()).Remove(*this); }

// The own mesh is not among the fields Resolve compares, hence the reset flag. Passing nullptr
// goes back to the model or the built-in mesh.
void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  if (mesh == ownMesh_) return;  // refilled in place: the renderer uploads what changed
  ownMesh_ = std::move(mesh);
  resolved_ = false;
}

// Fields are compared by value with last time's copies, so a plain assignment is noticed. Any
// difference rebuilds every slot: copies made by material() and choices made through SetMaterial
// are dropped, and raw pointers to those copies must not be used afterwards.
void MeshRenderer::Resolve() {
  if (resolved_ && resolvedModel_ == model.path && resolvedMesh_ == mesh && resolvedMaterials_ == materials &&
      resolvedProperties_ == properties) {
    return;
  }
  resolved_ = true;
  resolvedModel_ = model.path;
  resolvedMesh_ = mesh;
  resolvedMaterials_ = materials;
  resolvedProperties_ = properties;
  drawn_.clear();
  own_.clear();
  mesh_.reset();
  World& world = this->world();
  std::shared_ptr<const Model> source;
  // A mesh of code's own drawn in place of a model's (a skinned copy) keeps the model's materials.
  if (!model.path.empty()) source = Models::Of(world).Load(model.path);
  if (ownMesh_) {
    mesh_ = ownMesh_;
  } else if (!model.path.empty()) {
    if (source) {
      mesh_ = source->MeshOf(mesh);
      if (!mesh_) LogError("{}: the model {} has no mesh on a node '{}'", sceneObject().Path(), model.path, mesh);
    }
  } else if (!mesh.empty()) {
    mesh_ = Models::Of(world).Builtin(mesh);
  }
  // A mesh without ranges is drawn as one, so it still needs one slot; without a mesh there are
  // none.
  size_t ranges = mesh_ ? std::max<size_t>(1, mesh_->subMeshes.size()) : 0;
  Materials& shared = Materials::Of(world);
  for (size_t i = 0; i < ranges; ++i) {
    std::shared_ptr<Material> chosen;
    if (i < materials.size() && !materials[i].empty()) {
      const std::string& name = materials[i];
      if (source) chosen = source->FindMaterial(name);
      // A material file wins over the model's own material of the same name. Exists is asked first
      // so that a name found only in the model does not log a missing file.
      if (!chosen || shared.Exists(name)) chosen = shared.Load(name);
    } else if (source && i < mesh_->subMeshes.size()) {
      int index = mesh_->subMeshes[i].material;
      if (index >= 0 && index < static_cast<int>(source->materials.size())) {
        chosen = source->materials[static_cast<size_t>(index)];
      }
    }
    drawn_.push_back(chosen ? chosen : shared.Default());
    own_.push_back(false);
  }
  for (const MaterialProperty& property : properties) {
    if (!Material::IsProperty(property.name)) {
      LogError("{}: MeshRenderer: '{}' is not a material property", sceneObject().Path(), property.name);
      continue;
    }
    bool any = false;
    for (size_t i = 0; i < drawn_.size(); ++i) {
      // An empty material name matches every slot. Properties apply in list order, so a later one
      // overrides an earlier one, and a copy keeps its name and can still be matched.
      if (!property.material.empty() && drawn_[i]->name != property.material) continue;
      any = true;
      if (!own_[i]) {
        drawn_[i] = std::make_shared<Material>(*drawn_[i]);
        own_[i] = true;
      }
      Apply(*drawn_[i], property, world);
    }
    if (!any) {
      LogError("{}: MeshRenderer: no material '{}' for the property '{}'", sceneObject().Path(), property.material,
               property.name);
    }
  }
}

// The hook is called through a copy, because assigning beforeUse from inside it would destroy the
// function while it runs.
void MeshRenderer::Prepare() {
  if (!beforeUse) return;
  std::function<void()> call = beforeUse;  // it may replace itself
  call();
}

// The hook comes before Resolve so that a mesh it sets is returned by this same call.
std::shared_ptr<Mesh> MeshRenderer::drawnMesh() {
  Prepare();
  Resolve();
  return mesh_;
}

// Does not run the hook; call drawnMesh first if the hook may change what is drawn.
const std::vector<std::shared_ptr<Material>>& MeshRenderer::drawnMaterials() {
  Resolve();
  return drawn_;
}

// Asking for a slot counts as wanting to change it: the first call copies the shared material,
// later ones return the same copy.
Material* MeshRenderer::material(int index) {
  Resolve();
  if (index < 0 || index >= static_cast<int>(drawn_.size())) return nullptr;
  auto i = static_cast<size_t>(index);
  if (!own_[i]) {
    drawn_[i] = std::make_shared<Material>(*drawn_[i]);
    own_[i] = true;
  }
  return drawn_[i].get();
}

// Only the first slot of that name is returned, when several share it.
Material* MeshRenderer::material(std::string_view name) {
  Resolve();
  for (size_t i = 0; i < drawn_.size(); ++i) {
    if (drawn_[i]->name == name) return material(static_cast<int>(i));
  }
  return nullptr;
}

// The new material may be shared, so the slot is marked as not owned and material() will copy it
// before a change. A null material or an index out of range is ignored.
void MeshRenderer::SetMaterial(int index, std::shared_ptr<Material> material) {
  Resolve();
  if (index < 0 || index >= static_cast<int>(drawn_.size()) || !material) return;
  drawn_[static_cast<size_t>(index)] = std::move(material);
  own_[static_cast<size_t>(index)] = false;
}

// Without a mesh the result is an empty box, whose min lies above its max, so test empty() before
// using its centre or size.
Bounds MeshRenderer::worldBounds() {
  Prepare();
  Resolve();
  if (!mesh_) return {};
  return mesh_->bounds.Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
