/*
 * Gathers the still meshes below a root, rewrites their vertices in the root's space and hangs the
 * results as new renderers under one holder object. A first pass filters the renderers and sorts
 * their triangles into batches; a second builds the meshes and objects, then switches the sources
 * off. The holder's name and the switched-off sources keep a later call from combining the same
 * geometry twice. Opaque coloured materials are folded into the vertex colours on the way, so that
 * more parts can share a range.
 */
#include "engine/render/static_batch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr const char* kHolder = "StaticBatch";

// One batch: the parts that share a layer and shadow settings, one range a look.
struct Batch {
  int layer = 0;
  bool castShadows = true;
  bool receiveShadows = true;
  // looks[i] and indices[i] belong together and grow in step; i becomes the material slot of the
  // new renderer.
  std::vector<std::shared_ptr<Material>> looks;
  std::vector<std::vector<uint32_t>> indices;  // one list a look
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

float Linear(float channel) { return std::pow(std::clamp(channel, 0.0f, 1.0f), 2.2f); }

// Clamps before scaling, so that a value out of range cannot wrap: 1.2 gives 255 and -0.1 gives 0.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The vertex colour that gives, with a white material of full vertex colouring, the shade that `look` gives with
// `rgba`: the material's colour and its vertex-colour share move into the vertex.
uint32_t BakedColour(uint32_t rgba, const Material& look) {
  const float v = look.vertexColors;
  const float tint[3] = {Linear(look.color.r), Linear(look.color.g), Linear(look.color.b)};
  uint32_t out = 0;
  // Red sits in the lowest byte. With v = 0.5, a vertex channel of 0 and a material channel of
  // 0.5, the share is 0.5, the tint 0.5^2.2 = 0.218, and the stored byte 0.109 * 255, rounded to
  // 28.
  for (int c = 0; c < 3; ++c) {
    float vertex = static_cast<float>((rgba >> (8 * c)) & 0xff) / 255.0f;
    out |= static_cast<uint32_t>(Byte((1 - v + v * vertex) * tint[c])) << (8 * c);
  }
  // Alpha takes the vertex-colour share but not the material's alpha, which stays in the material
  // copy.
  float alpha = static_cast<float>(rgba >> 24) / 255.0f;
  out |= static_cast<uint32_t>(Byte(1 - v + v * alpha)) << 24;
  return out;
}

// Opaque surfaces of a colour carry it in the vertices, so parts that differ only in colour (painted strips, kerbs)
// share one range. White ones keep their material itself, so that a later change to a shared material (a map's
// textures) still shows on them.
bool Bakes(const Material& look) {
  return !look.transparent && (look.color.r != 1 || look.color.g != 1 || look.color.b != 1);
}

// Walks up until it stands on a direct child of the root; an object with the holder's name deeper
// down does not count.
bool UnderHolder(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* at = &object; at && at != &root; at = at->parentObject()) {
    if (at->parentObject() == &root && at->name() == kHolder) return true;
  }
  return false;
}

// The root's own components are not tested, since the batches hang below it and move with it. For
// a renderer on the root itself the loop never runs, so it passes.
bool StillUpTo(const SceneObject& object, const SceneObject& root, const std::function<bool(const Component&)>& still) {
  for (const SceneObject* at = &object; at && at != &root; at = at->parentObject()) {
    for (const auto& component : at->components()) {
      if (!still(*component)) return false;
    }
  }
  return true;
}

}  // namespace

// Decides by the registered type name, so a component without type information counts as moving.
// Eight is the length of "Collider": a name must be longer than that and end in it.
bool KeepsStill(const Component& component) {
  const TypeInfo* type = TypeOfObject(component);
  if (!type) return false;
  const std::string& name = type->name();
  return name == "Transform" || name == "MeshRenderer" ||
         (name.size() > 8 && name.compare(name.size() - 8, 8, "Collider") == 0 && name != "WheelCollider");
}

// The comparison is exact and includes the name, so materials alike but for their names get
// separate ranges. A property left out here would let parts that differ in it be drawn with the
// first one's material.
bool SameLook(const Material& a, const Material& b) {
  return a.name == b.name && a.color == b.color && a.emission == b.emission && a.texture == b.texture &&
         a.textureScale == b.textureScale && a.textureOffset == b.textureOffset && a.vertexColors == b.vertexColors &&
         a.smoothness == b.smoothness && a.transparent == b.transparent && a.unlit == b.unlit &&
         a.doubleSided == b.doubleSided;
}

StaticBatchResult CombineStaticMeshes(SceneObject& root, const std::function<bool(const Component&)>& still) {
  StaticBatchResult result;
  if (!root.activeInHierarchy()) return result;
  const Mat4 toRoot = root.transform().worldToLocalMatrix();
  std::vector<Batch> batches;
  std::vector<MeshRenderer*> sources;
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    SceneObject& object = renderer->sceneObject();
    if (!renderer->isActiveAndEnabled() || renderer->beforeUse || UnderHolder(object, root)) continue;
    if (!StillUpTo(object, root, still)) continue;
    std::shared_ptr<Mesh> mesh = renderer->drawnMesh();
    if (!mesh || mesh->dynamic || !mesh->skin.empty() || mesh->indices.empty()) continue;
    const Mat4 local = toRoot * renderer->transform().localToWorldMatrix();
    const glm::mat3 linear(local);
    const float determinant = glm::determinant(linear);
    if (determinant == 0) continue;  // hidden by a zero scale
    // Normals need the inverse transpose to stay perpendicular to the surface under an uneven
    // scale; the inverse exists because a zero determinant was skipped above.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    const bool mirrored = determinant < 0;

    auto found = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
      return b.layer == object.layer() && b.castShadows == renderer->castShadows &&
             b.receiveShadows == renderer->receiveShadows;
    });
    if (found == batches.end()) {
      batches.push_back({object.layer(), renderer->castShadows, renderer->receiveShadows, {}, {}});
      found = batches.end() - 1;
    }
    // Good for this renderer's turn only: adding a batch for a later one may move the vector's
    // elements.
    Batch& batch = *found;
    const auto& materials = renderer->drawnMaterials();
    std::vector<SubMesh> ranges = mesh->subMeshes;
    if (ranges.empty()) ranges.push_back({0, static_cast<uint32_t>(mesh->indices.size()), 0});
    for (size_t r = 0; r < ranges.size(); ++r) {
      const SubMesh& range = ranges[r];
      const Material& source = *(r < materials.size() ? materials[r] : materials.front());
      const bool bake = Bakes(source);
      std::shared_ptr<Material> look = r < materials.size() ? materials[r] : materials.front();
      if (bake) {
        // Works on a copy, so the shared source material keeps its colour for its other users.
        look = std::make_shared<Material>(source);
        look->color = Color(1, 1, 1, source.color.a);
        look->vertexColors = 1;
      }
      // Tries identity first, then equal properties; freshly baked copies can match only by the
      // latter.
      size_t slot = 0;
      while (slot < batch.looks.size() && batch.looks[slot] != look && !SameLook(*batch.looks[slot], *look)) ++slot;
      if (slot == batch.looks.size()) {
        batch.looks.push_back(look);
        batch.indices.emplace_back();
      }
      // Copies the vertices this range uses, once each.
      std::vector<uint32_t> remap(mesh->vertices.size(), UINT32_MAX);
      std::vector<uint32_t>& out = batch.indices[slot];
      const uint32_t end =
          std::min<uint32_t>(range.firstIndex + range.indexCount, static_cast<uint32_t>(mesh->indices.size()));
      // Takes whole triangles only: with a range from 0 to 8, the indices 6 and 7 are dropped.
      for (uint32_t i = range.firstIndex; i + 2 < end; i += 3) {
        uint32_t corner[3];
        for (int k = 0; k < 3; ++k) {
          const uint32_t sourceIndex = mesh->indices[i + static_cast<uint32_t>(k)];
          // The map starts empty for each range, so a vertex used by two ranges is copied twice;
          // each range may bake a different colour into it.
          if (remap[sourceIndex] == UINT32_MAX) {
            MeshVertex vertex = mesh->vertices[sourceIndex];
            vertex.position = Vec3(local * Vec4(vertex.position, 1));
            const Vec3 normal = normals * vertex.normal;
            const float length = glm::length(normal);
            vertex.normal = length > 0 ? normal / length : Vec3(0, 1, 0);
            if (bake) vertex.rgba = BakedColour(vertex.rgba, source);
            remap[sourceIndex] = static_cast<uint32_t>(batch.mesh->vertices.size());
            batch.mesh->vertices.push_back(vertex);
          }
          corner[k] = remap[sourceIndex];
        }
        out.push_back(corner[0]);
        // A mirroring scale turns the triangle's face away: its winding is turned back.
        out.push_back(corner[mirrored ? 2 : 1]);
        out.push_back(corner[mirrored ? 1 : 2]);
      }
    }
    sources.push_back(renderer);
  }
  // Leaves before the holder is made, so a call with nothing to combine adds no objects.
  if (sources.empty()) return result;

  Transform* holder = root.transform().Find(kHolder);
  World& world = root.world();
  if (!holder) holder = &world.CreateObject(kHolder, &root.transform())->transform();
  // The vertices are in the root's space, so the holder must add no transform of its own, even
  // when it is an old one that was moved.
  holder->SetLocalPosition(Vec3(0));
  holder->SetLocalRotation(Quat(1, 0, 0, 0));
  holder->SetLocalScale(Vec3(1));
  for (size_t b = 0; b < batches.size(); ++b) {
    Batch& batch = batches[b];
    Mesh& mesh = *batch.mesh;
    for (size_t slot = 0; slot < batch.looks.size(); ++slot) {
      // Ranges follow one another in the index list: looks with 300 and 60 indices give the ranges
      // {0, 300, 0} and {300, 60, 1}.
      SubMesh range{static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(batch.indices[slot].size()),
                    static_cast<int>(slot)};
      mesh.indices.insert(mesh.indices.end(), batch.indices[slot].begin(), batch.indices[slot].end());
      mesh.subMeshes.push_back(range);
    }
    mesh.MarkChanged();
    // Numbered by the children already there, so a later call that adds batches continues after
    // the earlier ones.
    SceneObject* part = world.CreateObject("Batch" + std::to_string(holder->childCount()), holder);
    part->SetLayer(batch.layer);
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->castShadows = batch.castShadows;
    renderer->receiveShadows = batch.receiveShadows;
    renderer->SetMesh(batch.mesh);
    for (size_t slot = 0; slot < batch.looks.size(); ++slot)
      renderer->SetMaterial(static_cast<int>(slot), batch.looks[slot]);
    result.batches.push_back(renderer);
  }
  // Done last, once the replacements stand; a disabled renderer also fails the filter of the next
  // call.
  for (MeshRenderer* renderer : sources) renderer->SetEnabled(false);
  result.combined = static_cast<int>(sources.size());
  return result;
}

}  // namespace engine
