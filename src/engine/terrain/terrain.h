#pragma once
// A terrain: a square grid of heights drawn as one ground mesh, with texture layers blended by weight maps, trees
// placed from templates and small details (grass tufts, pebbles) scattered by density maps. It is a mesh renderer of
// its own making: the ground, the trees and the details are ranges of one mesh, one a material, so that a whole
// valley costs a handful of draws. A MeshCollider on its object takes the ground's triangles, so that wheels, casts
// and walkers stand on it.
//
// Sample (x, z) of the heightmap lies at (x, z) times `heightmapScale()` from the terrain's corner (its object's
// position), in its object's space; heights are kept normalised (0 to 1 of `size.y`).

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/template_path.h"

namespace engine {

/// One kind of tree: the template whose meshes are drawn for each tree of the kind.
struct TreePrototype {
  static void Describe(Type<TreePrototype>& type);
  bool operator==(const TreePrototype&) const = default;
  TemplatePath prefab;
};

/// One placed tree.
struct TreeInstance {
  static void Describe(Type<TreeInstance>& type);
  bool operator==(const TreeInstance&) const = default;
  /// Normalised: x and z 0 to 1 across the terrain, y 0 to 1 of its height (the ground's height there when 0).
  Vec3 position{0, 0, 0};
  float rotation = 0;  ///< Degrees about the vertical.
  float widthScale = 1;
  float heightScale = 1;
  int prototypeIndex = 0;
};

/// A texture layer: a ground picture repeated every `tileSize` metres, shown where its weight is.
struct TerrainLayer {
  static void Describe(Type<TerrainLayer>& type);
  bool operator==(const TerrainLayer&) const = default;
  TexturePath diffuseTexture;
  Vec2 tileSize{10, 10};  ///< Metres across one repeat, in x and z.
};

/// One kind of detail: a picture drawn on two crossed upright quads (grass), or a template's meshes (pebbles).
struct DetailPrototype {
  static void Describe(Type<DetailPrototype>& type);
  bool operator==(const DetailPrototype&) const = default;
  TemplatePath prototype;
  TexturePath prototypeTexture;
  bool usePrototypeMesh = false;        ///< The template's meshes rather than the picture.
  float minWidth = 0.6f, maxWidth = 1;  ///< Metres; each tuft takes a size between.
  float minHeight = 0.4f, maxHeight = 0.8f;
  Color healthyColor{1, 1, 1, 1};
};

/// How many details of one kind stand in each cell of the detail grid.
struct DetailLayer {
  static void Describe(Type<DetailLayer>& type);
  bool operator==(const DetailLayer&) const = default;
  std::vector<int> density;  ///< `detailResolution` squared entries, row by row in z; at most 16 a cell are drawn.
};

class Terrain : public MeshRenderer {
 public:
  static constexpr int kMaxDetailsPerCell = 16;

  static void Describe(Type<Terrain>& type);
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The first active terrain of the world, or nullptr.
  static Terrain* activeTerrain(World& world);

  /// Metres from one sample to the next in x and z, and the full height in y.
  Vec3 heightmapScale() const;
  /// Normalised height of sample (x, z); 0 outside the grid or where the list is short.
  float GetHeight(int x, int z) const;
  /// Sets one sample (clamped to 0 to 1); the mesh and collider follow before the next draw or cast.
  void SetHeight(int x, int z, float height);
  /// `height` rows (z) of `width` samples from sample (x, z); samples outside the grid read 0.
  std::vector<std::vector<float>> GetHeights(int x, int z, int width, int height) const;
  /// Writes rows of samples from sample (x, z); what lies outside the grid is passed over.
  void SetHeights(int x, int z, const std::vector<std::vector<float>>& rows);
  /// The ground's height in metres above the terrain's corner under `worldPosition`, between the samples.
  float SampleHeight(Vec3 worldPosition) const;

  /// Weight of layer `layer` at cell (x, z) of the weight maps, 0 to 1.
  float GetAlphamap(int layer, int x, int z) const;
  void SetAlphamap(int layer, int x, int z, float weight);

  /// The mesh and collider are made again from the data before the next draw (or now, with BuildNow).
  void MarkDataChanged() { dirty_ = true; }
  /// Makes the mesh, the blended ground picture and the collider's triangles from the data now.
  void BuildNow();
  /// The same, only when the data changed since the last build (drawing does this itself).
  void Refresh() { EnsureBuilt(); }

  Vec3 size{100, 20, 100};       ///< Metres: width (x), full height (y) and length (z).
  int heightmapResolution = 33;  ///< Samples along each side.
  std::vector<float> heights;    ///< Normalised, row by row in z.
  std::vector<TreePrototype> treePrototypes;
  std::vector<TreeInstance> treeInstances;
  std::vector<TerrainLayer> terrainLayers;
  int alphamapResolution = 16;  ///< Cells of the weight maps along each side.
  /// One map a layer, each `alphamapResolution` squared, row by row; where all weights are 0 the first layer shows.
  std::vector<float> alphamaps;
  std::vector<DetailPrototype> detailPrototypes;
  int detailResolution = 32;
  std::vector<DetailLayer> detailLayers;  ///< One a detail kind.
  int bakedTextureSize = 256;             ///< Pixels along the blended ground picture.

 private:
  void EnsureBuilt();
  size_t DataSignature() const;
  TextureId BakeLayers();

  bool dirty_ = true;
  size_t builtSignature_ = 0;
  TextureId baked_ = 0;
};

}  // namespace engine
