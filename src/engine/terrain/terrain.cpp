/*
 * Turns the terrain's plain data fields into one mesh holding the ground, trees and details, a
 * blended ground picture, and triangles for a collider. Setters write only the data and mark it
 * changed; EnsureBuilt, run on enabling, on Refresh and through the beforeUse hook, compares a
 * hash of the data with that of the last build and calls BuildNow when they differ. BuildNow lays
 * the ground first, then gathers trees and details by material with MeshMerger, and bakes the
 * layers last. SampleHeight must cut each cell as BuildNow does, since trees and details are set
 * down by it.
 */
#include "engine/terrain/terrain.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/textures.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Registration<Terrain> terrainRegistration("Terrain");
Registration<TreePrototype> treePrototypeRegistration("TreePrototype");
Registration<TreeInstance> treeInstanceRegistration("TreeInstance");
Registration<TerrainLayer> layerRegistration("TerrainLayer");
Registration<DetailPrototype> detailPrototypeRegistration("DetailPrototype");
Registration<DetailLayer> detailLayerRegistration("DetailLayer");

// FNV-1a over the data, so that a change made through any field (a script's `set`) is seen before the next draw.
struct Signature {
  size_t value = 1469598103934665603ull;
  // The result depends on the order of the calls as well as on the bytes, so the same items must
  // be fed in the same order each time.
  void Bytes(const void* data, size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < count; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
  template <class T>
  void Plain(const T& item) {
    // Hashes the object's own bytes, so it suits only types without pointers or padding; a
    // std::string given here would hash its internals, not its letters, which is why Text exists.
    Bytes(&item, sizeof item);
  }
  void Text(const std::string& text) {
    // The length goes in first so that neighbouring texts cannot run together: "ab" then "c"
    // differs from "a" then "bc".
    Plain(text.size());
    Bytes(text.data(), text.size());
  }
};

// The meshes of a template's prototype, each with its pose relative to the prototype's root.
struct Part {
  std::shared_ptr<Mesh> mesh;
  // Indexed by range number of the mesh; it may be shorter than the list of ranges, see
  // MeshMerger::Add.
  std::vector<std::shared_ptr<Material>> materials;
  Mat4 pose{1};
};

// An empty path or a template that does not load gives an empty list, which callers treat as
// nothing to draw.
std::vector<Part> PartsOf(World& world, const std::string& path) {
  std::vector<Part> parts;
  if (path.empty()) return parts;
  SceneObject* prototype = world.LoadTemplate(path);
  if (prototype == nullptr) return parts;
  // Undoes the prototype's own placement, so a part's pose holds only its offset from the root and
  // can be put anywhere by multiplying with a new pose on the left.
  const Mat4 toRoot = glm::inverse(prototype->transform().localToWorldMatrix());
  for (MeshRenderer* renderer : prototype->GetComponentsInChildren<MeshRenderer>(true)) {
    std::shared_ptr<Mesh> mesh = renderer->drawnMesh();
    if (!mesh || mesh->indices.empty()) continue;
    parts.push_back({mesh, renderer->drawnMaterials(), toRoot * renderer->transform().localToWorldMatrix()});
  }
  return parts;
}

// Gathers triangles by material into ranges of one mesh.
class MeshMerger {
 public:
  // Bakes one copy of the part, placed by `pose`, into the buckets of its materials. `tint`
  // multiplies the vertex colours.
  void Add(const Part& part, const Mat4& pose, Color tint = {1, 1, 1, 1}) {
    const Mat4 matrix = pose * part.pose;
    // Normals need the inverse transpose because trees and details scale width and height
    // separately; the plain matrix would tilt them off the surface.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    std::vector<SubMesh> ranges = part.mesh->subMeshes;
    // A mesh without ranges counts as a single range over all its indices.
    if (ranges.empty()) ranges.push_back({0, static_cast<uint32_t>(part.mesh->indices.size()), 0});
    for (size_t r = 0; r < ranges.size(); ++r) {
      // A range beyond the material list takes the first material: with two materials and three
      // ranges, range 2 uses material 0. With no materials the key is null, which BuildNow later
      // replaces with the default material.
      std::shared_ptr<Material> material =
          r < part.materials.size() ? part.materials[r] : (part.materials.empty() ? nullptr : part.materials.front());
      // The reference holds only until the next BucketFor, which may grow the vector and move the
      // buckets, so it is fetched anew for each range.
      Bucket& bucket = BucketFor(material);
      // Taken before the vertices are appended, as the part's indices count from its own first
      // vertex: with 40 vertices already in the bucket, index 3 becomes 43.
      auto base = static_cast<uint32_t>(bucket.vertices.size());
      // Only the vertices this range uses would be tighter; trees are small, so the whole mesh is copied a range.
      for (const MeshVertex& v : part.mesh->vertices) {
        MeshVertex out = v;
        out.position = Vec3(matrix * Vec4(v.position, 1));
        out.normal = glm::normalize(turn * v.normal);
        out.rgba = Tint(v.rgba, tint);
        bucket.vertices.push_back(out);
      }
      // Cut to the length of the index list, so a range that claims more than the mesh holds does
      // not read past its end.
      const uint32_t end = std::min<uint32_t>(ranges[r].firstIndex + ranges[r].indexCount,
                                              static_cast<uint32_t>(part.mesh->indices.size()));
      for (uint32_t i = ranges[r].firstIndex; i < end; ++i) bucket.indices.push_back(base + part.mesh->indices[i]);
    }
  }

  // The corners go round the quad: a and b along the bottom (v = 1), c and d along the top (v =
  // 0). Both triangles share the diagonal from a to c.
  void AddQuad(const std::shared_ptr<Material>& material, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, uint32_t rgba) {
    Bucket& bucket = BucketFor(material);
    auto base = static_cast<uint32_t>(bucket.vertices.size());
    bucket.vertices.push_back({a, normal, {0, 1}, rgba});
    bucket.vertices.push_back({b, normal, {1, 1}, rgba});
    bucket.vertices.push_back({c, normal, {1, 0}, rgba});
    bucket.vertices.push_back({d, normal, {0, 0}, rgba});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) bucket.indices.push_back(base + i);
  }

  /// Appends every bucket to `mesh` as a range, and their materials to `materials`, in order of first use.
  void Into(Mesh& mesh, std::vector<std::shared_ptr<Material>>& materials) {
    for (Bucket& bucket : buckets_) {
      // An empty bucket adds neither a range nor a material, which keeps the two lists in step.
      if (bucket.indices.empty()) continue;
      auto base = static_cast<uint32_t>(mesh.vertices.size());
      // The range begins where the mesh's indices end now, so it must be made before the bucket's
      // indices are appended; the last value is the range's own number in the mesh.
      SubMesh range{static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(bucket.indices.size()),
                    static_cast<int>(mesh.subMeshes.size())};
      mesh.vertices.insert(mesh.vertices.end(), bucket.vertices.begin(), bucket.vertices.end());
      for (uint32_t i : bucket.indices) mesh.indices.push_back(base + i);
      mesh.subMeshes.push_back(range);
      materials.push_back(bucket.material);
    }
  }

 private:
  // Everything drawn with one material; its indices count from the bucket's own first vertex until
  // Into shifts them.
  struct Bucket {
    std::shared_ptr<Material> material;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
  };
  // Materials are matched by pointer, not by content: two equal but separate Material objects get
  // two buckets and so two ranges.
  Bucket& BucketFor(const std::shared_ptr<Material>& material) {
    for (Bucket& bucket : buckets_) {
      if (bucket.material == material) return bucket;
    }
    buckets_.push_back({material, {}, {}});
    return buckets_.back();
  }
  // Scales red, green and blue, held in the low three bytes, and rounds to the nearest: 255 by 0.5
  // gives 127.5, stored as 128. The vertex's alpha is kept and the tint's alpha is ignored.
  static uint32_t Tint(uint32_t rgba, Color tint) {
    auto channel = [&](int shift, float by) {
      float value = static_cast<float>((rgba >> shift) & 0xff) * std::clamp(by, 0.0f, 1.0f);
      return static_cast<uint32_t>(value + 0.5f) << shift;
    };
    return channel(0, tint.r) | channel(8, tint.g) | channel(16, tint.b) | (rgba & 0xff000000u);
  }
  std::vector<Bucket> buckets_;
};

// A small hash of a cell and a counter, for scattering details the same way at each build.
float Scatter(int x, int z, int k, int salt) {
  // The casts to unsigned matter: these products overflow, which wraps for unsigned numbers but is
  // undefined for signed ones.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u ^
               static_cast<uint32_t>(k) * 83492791u ^ static_cast<uint32_t>(salt) * 2654435761u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Gives 0 up to but not including 1. Only 24 bits are kept because a float holds that many
  // exactly; more could round up to 1 and push a detail into the next cell.
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

}  // namespace

void TreePrototype::Describe(Type<TreePrototype>& type) { type.Field("prefab", &TreePrototype::prefab); }

void TreeInstance::Describe(Type<TreeInstance>& type) {
  type.Field("position", &TreeInstance::position)
      .Field("rotation", &TreeInstance::rotation)
      .Field("widthScale", &TreeInstance::widthScale)
      .Field("heightScale", &TreeInstance::heightScale)
      .Field("prototypeIndex", &TreeInstance::prototypeIndex);
}

void TerrainLayer::Describe(Type<TerrainLayer>& type) {
  type.Field("diffuseTexture", &TerrainLayer::diffuseTexture).Field("tileSize", &TerrainLayer::tileSize);
}

void DetailPrototype::Describe(Type<DetailPrototype>& type) {
  type.Field("prototype", &DetailPrototype::prototype)
      .Field("prototypeTexture", &DetailPrototype::prototypeTexture)
      .Field("usePrototypeMesh", &DetailPrototype::usePrototypeMesh)
      .Field("minWidth", &DetailPrototype::minWidth)
      .Field("maxWidth", &DetailPrototype::maxWidth)
      .Field("minHeight", &DetailPrototype::minHeight)
      .Field("maxHeight", &DetailPrototype::maxHeight)
      .Field("healthyColor", &DetailPrototype::healthyColor);
}

void DetailLayer::Describe(Type<DetailLayer>& type) { type.Field("density", &DetailLayer::density); }

// The members dirty_, builtSignature_ and baked_ are left out, as they follow from the data and
// are made again by a build.
void Terrain::Describe(Type<Terrain>& type) {
  type.Base<MeshRenderer>()
      .Field("size", &Terrain::size)
      .Field("heightmapResolution", &Terrain::heightmapResolution)
      .Field("heights", &Terrain::heights)
      .Field("treePrototypes", &Terrain::treePrototypes)
      .Field("treeInstances", &Terrain::treeInstances)
      .Field("terrainLayers", &Terrain::terrainLayers)
      .Field("alphamapResolution", &Terrain::alphamapResolution)
      .Field("alphamaps", &Terrain::alphamaps)
      .Field("detailPrototypes", &Terrain::detailPrototypes)
      .Field("detailResolution", &Terrain::detailResolution)
      .Field("detailLayers", &Terrain::detailLayers)
      .Field("bakedTextureSize", &Terrain::bakedTextureSize)
      .Operation("GetHeight", &Terrain::GetHeight)
      .Operation("SetHeight", &Terrain::SetHeight)
      .Operation("SampleHeight", &Terrain::SampleHeight)
      .Operation("GetAlphamap", &Terrain::GetAlphamap)
      .Operation("SetAlphamap", &Terrain::SetAlphamap)
      .Operation("BuildNow", &Terrain::BuildNow)
      .Operation("Refresh", &Terrain::Refresh);
}

void Terrain::OnEnable() {
  MeshRenderer::OnEnable();
  // The hook holds a bare `this`, so OnDisable has to clear it. It covers changes made straight to
  // the fields, which never set dirty_.
  beforeUse = [this] { EnsureBuilt(); };
  EnsureBuilt();
}

void Terrain::OnDisable() {
  beforeUse = nullptr;
  MeshRenderer::OnDisable();
}

void Terrain::OnDestroy() {
  // The baked picture belongs to this terrain, which must release it; 0 means there is none, so
  // clearing the id afterwards keeps a second call from releasing it twice.
  if (baked_ != 0) Textures::Of(world()).Release(baked_);
  baked_ = 0;
}

Terrain* Terrain::activeTerrain(World& world) { return world.FindObjectOfType<Terrain>(); }

Vec3 Terrain::heightmapScale() const {
  // A row of n samples spans n - 1 steps: 33 samples over 100 metres lie 3.125 apart. The lower
  // bound of 1 avoids dividing by zero for a single sample.
  const float steps = static_cast<float>(std::max(heightmapResolution - 1, 1));
  return {size.x / steps, size.y, size.z / steps};
}

float Terrain::GetHeight(int x, int z) const {
  // Both coordinates are checked by themselves, since an x past the end of a row would otherwise
  // land on a sample of the next row.
  if (x < 0 || z < 0 || x >= heightmapResolution || z >= heightmapResolution) return 0;
  // Row by row in z: at resolution 33, sample (2, 1) is entry 35.
  const size_t at = static_cast<size_t>(z) * static_cast<size_t>(heightmapResolution) + static_cast<size_t>(x);
  return at < heights.size() ? heights[at] : 0.0f;
}

void Terrain::SetHeight(int x, int z, float height) {
  if (x < 0 || z < 0 || x >= heightmapResolution || z >= heightmapResolution) return;
  const size_t count = static_cast<size_t>(heightmapResolution) * static_cast<size_t>(heightmapResolution);
  // A short list is filled up to the whole grid with zeros, the value GetHeight already gave for
  // the absent samples, so no other height changes.
  if (heights.size() < count) heights.resize(count, 0.0f);
  heights[static_cast<size_t>(z) * static_cast<size_t>(heightmapResolution) + static_cast<size_t>(x)] =
      std::clamp(height, 0.0f, 1.0f);
  // Only marks the change, so many edits in a row cost one rebuild.
  dirty_ = true;
}

std::vector<std::vector<float>> Terrain::GetHeights(int x, int z, int width, int height) const {
  // A negative height or width gives no rows or empty rows instead of a huge size after the cast.
  std::vector<std::vector<float>> rows(static_cast<size_t>(std::max(height, 0)));
  for (int r = 0; r < height; ++r) {
    rows[static_cast<size_t>(r)].resize(static_cast<size_t>(std::max(width, 0)));
    for (int c = 0; c < width; ++c) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = GetHeight(x + c, z + r);
  }
  return rows;
}

// The rows may differ in length, and each sample goes through SetHeight, which does the clamping
// and the bounds check.
void Terrain::SetHeights(int x, int z, const std::vector<std::vector<float>>& rows) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      SetHeight(x + static_cast<int>(c), z + static_cast<int>(r), rows[r][c]);
    }
  }
}

float Terrain::SampleHeight(Vec3 worldPosition) const {
  const Vec3 local = Vec3(glm::inverse(transform().localToWorldMatrix()) * Vec4(worldPosition, 1));
  const Vec3 scale = heightmapScale();
  const float last = static_cast<float>(heightmapResolution - 1);
  // Held to the grid, so a point beyond the border gets the height of the nearest edge. On the
  // last row or column the fraction is 0, which cancels the samples beyond the grid that GetHeight
  // reads as 0.
  const float gx = std::clamp(local.x / scale.x, 0.0f, last);
  const float gz = std::clamp(local.z / scale.z, 0.0f, last);
  const int x0 = static_cast<int>(std::floor(gx));
  const int z0 = static_cast<int>(std::floor(gz));
  const float fx = gx - static_cast<float>(x0);
  const float fz = gz - static_cast<float>(z0);
  // The two triangles of the cell, as the mesh cuts it (corner to far corner).
  const float h00 = GetHeight(x0, z0), h10 = GetHeight(x0 + 1, z0), h11 = GetHeight(x0 + 1, z0 + 1),
              h01 = GetHeight(x0, z0 + 1);
  // With h00 = 0, h10 = 0.2, h11 = 0.6 and (fx, fz) = (0.75, 0.25), the first triangle gives 0.15
  // + 0.1 = 0.25, or 5 metres for a full height of 20. On the diagonal both formulas come to the
  // same value, so the surface has no step there.
  const float h = fx >= fz ? h00 + (h10 - h00) * fx + (h11 - h10) * fz : h00 + (h11 - h01) * fx + (h01 - h00) * fz;
  return h * size.y;
}

float Terrain::GetAlphamap(int layer, int x, int z) const {
  const int res = std::max(alphamapResolution, 1);
  if (layer < 0 || x < 0 || z < 0 || x >= res || z >= res) return 0;
  // The layer is the outermost index, then z, then x: at resolution 16, layer 1 at (2, 3) is entry
  // (16 + 3) * 16 + 2 = 306.
  const size_t at =
      (static_cast<size_t>(layer) * static_cast<size_t>(res) + static_cast<size_t>(z)) * static_cast<size_t>(res) +
      static_cast<size_t>(x);
  return at < alphamaps.size() ? alphamaps[at] : 0.0f;
}

// The other layers keep their weights; they need not add up to 1, as BakeLayers divides by their
// sum.
void Terrain::SetAlphamap(int layer, int x, int z, float weight) {
  const int res = std::max(alphamapResolution, 1);
  if (layer < 0 || layer >= static_cast<int>(terrainLayers.size()) || x < 0 || z < 0 || x >= res || z >= res) return;
  const size_t count = terrainLayers.size() * static_cast<size_t>(res) * static_cast<size_t>(res);
  // Because whole maps follow one another, growing the list for an added layer leaves the earlier
  // maps where they were.
  if (alphamaps.size() < count) alphamaps.resize(count, 0.0f);
  alphamaps[(static_cast<size_t>(layer) * static_cast<size_t>(res) + static_cast<size_t>(z)) *
                static_cast<size_t>(res) +
            static_cast<size_t>(x)] = std::clamp(weight, 0.0f, 1.0f);
  dirty_ = true;
}

// Covers the fields BuildNow reads, so a new field that shapes the result must be added here or
// its direct changes go unnoticed. Templates and pictures count by path only: new content under
// the same path does not alter the hash and needs MarkDataChanged.
size_t Terrain::DataSignature() const {
  Signature s;
  s.Plain(size);
  s.Plain(heightmapResolution);
  s.Bytes(heights.data(), heights.size() * sizeof(float));
  for (const TreePrototype& p : treePrototypes) s.Text(p.prefab.path);
  // Hashed as raw memory, which works while TreeInstance is made of plain floats and an int; a
  // string or a member that leaves padding would make equal trees hash differently.
  s.Bytes(treeInstances.data(), treeInstances.size() * sizeof(TreeInstance));
  for (const TerrainLayer& l : terrainLayers) {
    s.Text(l.diffuseTexture.path);
    s.Plain(l.tileSize);
  }
  s.Plain(alphamapResolution);
  s.Bytes(alphamaps.data(), alphamaps.size() * sizeof(float));
  for (const DetailPrototype& d : detailPrototypes) {
    s.Text(d.prototype.path);
    s.Text(d.prototypeTexture.path);
    s.Plain(d.usePrototypeMesh);
    s.Plain(d.minWidth);
    s.Plain(d.maxWidth);
    s.Plain(d.minHeight);
    s.Plain(d.maxHeight);
    s.Plain(d.healthyColor);
  }
  s.Plain(detailResolution);
  for (const DetailLayer& l : detailLayers) s.Bytes(l.density.data(), l.density.size() * sizeof(int));
  s.Plain(bakedTextureSize);
  return s.value;
}

void Terrain::EnsureBuilt() {
  // A collider added after the terrain was built still waits for the ground's triangles.
  if (auto* collider = GetComponent<MeshCollider>(); collider != nullptr && !collider->hasOwnGeometry()) dirty_ = true;
  // The flag is tested first, so the hash over all the data is spared when a rebuild is due
  // anyway.
  if (!dirty_ && DataSignature() == builtSignature_) return;
  BuildNow();
}

// Blends the layers into one picture for the whole ground and returns its id, or 0 when there are
// no layers. The picture of the previous build is released first.
TextureId Terrain::BakeLayers() {
  Textures& textures = Textures::Of(world());
  if (baked_ != 0) textures.Release(baked_);
  baked_ = 0;
  if (terrainLayers.empty()) return 0;
  const int out = std::clamp(bakedTextureSize, 16, 2048);
  struct Source {
    const std::vector<uint8_t>* pixels;
    int width, height;
    Vec2 repeats;
  };
  std::vector<Source> sources;
  for (const TerrainLayer& layer : terrainLayers) {
    TextureId id = textures.Load(layer.diffuseTexture.path);
    Vec2 picture = textures.Size(id);
    // The sampling below steps four bytes a texel, so a picture in another format is not read; its
    // layer is drawn plain white.
    const bool usable = id != 0 && textures.Format(id) == PixelFormat::Rgba8;
    sources.push_back({usable ? &textures.Pixels(id) : nullptr, static_cast<int>(picture.x),
                       static_cast<int>(picture.y),
                       Vec2(size.x / std::max(layer.tileSize.x, 0.01f), size.z / std::max(layer.tileSize.y, 0.01f))});
  }
  const int res = std::max(alphamapResolution, 1);
  std::vector<uint8_t> pixels(static_cast<size_t>(out) * static_cast<size_t>(out) * 4);
  std::vector<float> weights(terrainLayers.size());
  for (int py = 0; py < out; ++py) {
    // Rows are kept top first, and the ground's uv has v = 0 at its far edge (z = length), as the plane lays it.
    const float v = (static_cast<float>(py) + 0.5f) / static_cast<float>(out);
    const float z = 1 - v;
    for (int px = 0; px < out; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(out);
      // Takes the one cell the pixel lies in, without blending between cells: with 256 pixels and
      // 16 cells, pixel 40 falls in cell 2. The minimum keeps the index inside the last cell.
      const int cx = std::min(static_cast<int>(x * static_cast<float>(res)), res - 1);
      const int cz = std::min(static_cast<int>(z * static_cast<float>(res)), res - 1);
      float total = 0;
      for (size_t l = 0; l < weights.size(); ++l) {
        weights[l] = GetAlphamap(static_cast<int>(l), cx, cz);
        total += weights[l];
      }
      // A cell without weights shows the first layer alone, which also keeps the division by
      // `total` below from being by zero.
      if (total <= 0) {
        weights.assign(weights.size(), 0.0f);
        weights[0] = 1;
        total = 1;
      }
      float rgb[3] = {0, 0, 0};
      for (size_t l = 0; l < weights.size(); ++l) {
        if (weights[l] <= 0) continue;
        const Source& source = sources[l];
        float texel[3] = {1, 1, 1};
        if (source.pixels && source.width > 0 && source.height > 0) {
          float u = x * source.repeats.x, w = z * source.repeats.y;
          // The fraction of u wraps the picture: u = 2.6 on a picture 64 wide reads column 38. The
          // remainder guards against the product reaching the full width.
          int tx = static_cast<int>((u - std::floor(u)) * static_cast<float>(source.width)) % source.width;
          int ty = static_cast<int>((w - std::floor(w)) * static_cast<float>(source.height)) % source.height;
          const size_t at = (static_cast<size_t>(ty) * static_cast<size_t>(source.width) + static_cast<size_t>(tx)) * 4;
          for (int k = 0; k < 3; ++k) texel[k] = static_cast<float>((*source.pixels)[at + static_cast<size_t>(k)]);
        } else {
          for (float& k : texel) k = 255;
        }
        // Each layer counts by its share of the sum: weights 0.5 and 1 give a third and two
        // thirds.
        for (int k = 0; k < 3; ++k) rgb[k] += texel[k] * weights[l] / total;
      }
      const size_t at = (static_cast<size_t>(py) * static_cast<size_t>(out) + static_cast<size_t>(px)) * 4;
      for (int k = 0; k < 3; ++k)
        pixels[at + static_cast<size_t>(k)] = static_cast<uint8_t>(std::clamp(rgb[k], 0.0f, 255.0f));
      pixels[at + 3] = 255;
    }
  }
  baked_ = textures.Create(out, out, PixelFormat::Rgba8, pixels.data());
  return baked_;
}

void Terrain::BuildNow() {
  // Flag and signature are set before the work, so a change marked while the build runs is not
  // wiped at its end and leads to another build.
  dirty_ = false;
  builtSignature_ = DataSignature();
  World& world = this->world();
  const int res = std::max(heightmapResolution, 2);
  const Vec3 scale = heightmapScale();
  auto mesh = std::make_shared<Mesh>();

  // The ground: one vertex a sample, normals from the neighbours' heights.
  auto heightAt = [&](int x, int z) {
    // Neighbours beyond the border are replaced by the edge sample; GetHeight would give 0 there
    // and the border normals would lean as if at a cliff.
    return GetHeight(std::clamp(x, 0, res - 1), std::clamp(z, 0, res - 1)) * size.y;
  };
  for (int z = 0; z < res; ++z) {
    for (int x = 0; x < res; ++x) {
      // The slope is the height difference of the two neighbours over two steps: heights 2 and 4
      // at a step of 3.125 give 2 / 6.25 = 0.32, so x is -0.32 before normalising.
      Vec3 normal(-(heightAt(x + 1, z) - heightAt(x - 1, z)) / (2 * scale.x), 1,
                  -(heightAt(x, z + 1) - heightAt(x, z - 1)) / (2 * scale.z));
      const float u = static_cast<float>(x) / static_cast<float>(res - 1);
      const float v = 1 - static_cast<float>(z) / static_cast<float>(res - 1);
      mesh->vertices.push_back({Vec3(static_cast<float>(x) * scale.x, heightAt(x, z), static_cast<float>(z) * scale.z),
                                glm::normalize(normal), Vec2(u, v)});
    }
  }
  MeshGeometry ground;
  for (int z = 0; z + 1 < res; ++z) {
    for (int x = 0; x + 1 < res; ++x) {
      // Corners a, b, c, d are (x, z), (x+1, z), (x+1, z+1) and (x, z+1); at resolution 33 the
      // first cell gives 0, 1, 34 and 0, 34, 33. The cut from a to c must stay the one
      // SampleHeight assumes, or trees and details would float or sink.
      auto a = static_cast<uint32_t>(z * res + x);
      uint32_t b = a + 1, c = a + 1 + static_cast<uint32_t>(res), d = a + static_cast<uint32_t>(res);
      for (uint32_t i : {a, b, c, a, c, d}) mesh->indices.push_back(i);
    }
  }
  // Copied before anything else joins the mesh, so the collider gets the ground without trees and
  // details.
  ground.indices = mesh->indices;
  for (const MeshVertex& v : mesh->vertices) ground.vertices.push_back(v.position);
  mesh->subMeshes.push_back({0, static_cast<uint32_t>(mesh->indices.size()), 0});

  // Trees and details: the meshes of their templates, and crossed quads for pictures.
  MeshMerger merger;
  std::vector<std::vector<Part>> treeParts;
  // Each template is read once, however many trees use it, and one that yields nothing still takes
  // its place, so that prototypeIndex matches this list.
  for (const TreePrototype& prototype : treePrototypes) treeParts.push_back(PartsOf(world, prototype.prefab.path));
  for (const TreeInstance& tree : treeInstances) {
    if (tree.prototypeIndex < 0 || tree.prototypeIndex >= static_cast<int>(treeParts.size())) continue;
    // Placed in the terrain's own space. SampleHeight expects a world position, hence the trip
    // through the object's matrix.
    Vec3 at(tree.position.x * size.x, 0, tree.position.z * size.z);
    at.y = tree.position.y > 0 ? tree.position.y * size.y
                               : SampleHeight(Vec3(transform().localToWorldMatrix() * Vec4(at, 1)));
    // Read from the right: scale, then turn, then move, so a tree grows and turns about its own
    // root.
    Mat4 pose = glm::translate(Mat4(1), at) * glm::rotate(Mat4(1), glm::radians(tree.rotation), Vec3(0, 1, 0)) *
                glm::scale(Mat4(1), Vec3(tree.widthScale, tree.heightScale, tree.widthScale));
    for (const Part& part : treeParts[static_cast<size_t>(tree.prototypeIndex)]) merger.Add(part, pose);
  }
  Textures& textures = Textures::Of(world);
  const int cells = std::max(detailResolution, 1);
  const Mat4 toWorld = transform().localToWorldMatrix();
  // A kind without a density layer, or a layer without a kind, is passed over.
  for (size_t kind = 0; kind < detailPrototypes.size() && kind < detailLayers.size(); ++kind) {
    const DetailPrototype& prototype = detailPrototypes[kind];
    std::vector<Part> parts;
    std::shared_ptr<Material> picture;
    if (prototype.usePrototypeMesh) {
      parts = PartsOf(world, prototype.prototype.path);
    } else if (!prototype.prototypeTexture.path.empty()) {
      // One material for the whole kind, shared by its tufts, so that they fall into one bucket
      // and one range.
      picture = std::make_shared<Material>();
      picture->name = "Detail " + prototype.prototypeTexture.path;
      picture->texture = textures.Load(prototype.prototypeTexture.path);
      picture->transparent = true;
      picture->doubleSided = true;
      picture->vertexColors = 1;
      picture->smoothness = 0;
    }
    const std::vector<int>& density = detailLayers[kind].density;
    for (int cz = 0; cz < cells; ++cz) {
      for (int cx = 0; cx < cells; ++cx) {
        const size_t at = static_cast<size_t>(cz) * static_cast<size_t>(cells) + static_cast<size_t>(cx);
        // Missing entries count as 0, a negative one draws nothing, and a density of 40 is cut to
        // 16.
        const int count = at < density.size() ? std::min(density[at], kMaxDetailsPerCell) : 0;
        for (int k = 0; k < count; ++k) {
          const auto salt = static_cast<int>(kind);
          // Cell 4 of 32 on 100 metres spreads its details from 12.5 to just under 15.625. The
          // place depends only on cell, counter and kind, so a rebuild keeps each detail where it
          // was and a higher density adds to those already there.
          Vec3 spot((static_cast<float>(cx) + Scatter(cx, cz, k, salt)) / static_cast<float>(cells) * size.x, 0,
                    (static_cast<float>(cz) + Scatter(cz, cx, k, salt + 7)) / static_cast<float>(cells) * size.z);
          spot.y = SampleHeight(Vec3(toWorld * Vec4(spot, 1)));
          // One number drives both width and height, so a detail is small or large as a whole: 0.5
          // with the default limits gives 0.8 wide and 0.6 high.
          const float grow = Scatter(cx + 11, cz, k, salt);
          const float width = prototype.minWidth + (prototype.maxWidth - prototype.minWidth) * grow;
          const float height = prototype.minHeight + (prototype.maxHeight - prototype.minHeight) * grow;
          const float turn = Scatter(cx, cz + 5, k, salt) * glm::pi<float>();
          if (picture) {
            const Vec3 across(std::cos(turn) * width * 0.5f, 0, std::sin(turn) * width * 0.5f);
            // `across` turned by a right angle in the ground plane, which makes the second quad
            // cross the first in the middle.
            const Vec3 other(-across.z, 0, across.x);
            const Vec3 up(0, height, 0);
            uint32_t rgba = 0xff000000u;
            rgba |= static_cast<uint32_t>(std::clamp(prototype.healthyColor.r, 0.0f, 1.0f) * 255) |
                    static_cast<uint32_t>(std::clamp(prototype.healthyColor.g, 0.0f, 1.0f) * 255) << 8 |
                    static_cast<uint32_t>(std::clamp(prototype.healthyColor.b, 0.0f, 1.0f) * 255) << 16;
            for (const Vec3& side : {across, other}) {
              // Both quads take a straight-up normal instead of the one they face, so the two are
              // lit alike.
              merger.AddQuad(picture, spot - side, spot + side, spot + side + up, spot - side + up, Vec3(0, 1, 0),
                             rgba);
            }
          } else {
            Mat4 pose = glm::translate(Mat4(1), spot) * glm::rotate(Mat4(1), turn, Vec3(0, 1, 0)) *
                        glm::scale(Mat4(1), Vec3(width, height, width));
            // A kind with neither mesh nor picture has no parts, so nothing is added for it.
            for (const Part& part : parts) merger.Add(part, pose, prototype.healthyColor);
          }
        }
      }
    }
  }
  std::vector<std::shared_ptr<Material>> extra;
  merger.Into(*mesh, extra);
  mesh->MarkChanged();
  SetMesh(mesh);

  // The ground's material: the blended layers, or the renderer's own first material when there are none.
  if (TextureId picture = BakeLayers()) {
    // Slot 0 is replaced only when a picture was baked, which leaves a material set by hand in
    // place on a terrain without layers.
    auto look = std::make_shared<Material>();
    look->name = "Terrain";
    look->texture = picture;
    look->vertexColors = 0;
    look->smoothness = 0.05f;
    SetMaterial(0, look);
  }
  for (size_t i = 0; i < extra.size(); ++i) {
    // Shifted by one because range 0 is the ground, so merged range i is number i + 1 in the mesh.
    // A null material comes from a part that had none.
    SetMaterial(static_cast<int>(i + 1), extra[i] ? extra[i] : Materials::Of(world).Default());
  }
  // The collider is optional, and the triangles can be moved out because nothing reads them after
  // this.
  if (auto* collider = GetComponent<MeshCollider>()) collider->SetGeometry(std::move(ground));
}

}  // namespace engine
