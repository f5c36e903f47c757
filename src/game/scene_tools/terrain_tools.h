// Tools a designer puts on a terrain: a viewer that lists what it uses and recreates its trees as objects, a setter
// that converts between world points and heightmap samples and flattens the ground under objects, and the settings
// for writing heights or a texture layer's weights from a picture channel. The reshaping passes are editor
// operations (`haulyard-dev edit` calls them); in play these components do nothing by themselves.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"

namespace engine {
class Terrain;
class Transform;
struct RaycastHit;
struct TreeInstance;
}  // namespace engine

namespace game {

class TerrainDataViewer : public engine::Component {
 public:
  /// One placed tree, described for the designer.
  struct TerrainTree {
    static void Describe(engine::Type<TerrainTree>& type);
    TerrainTree() = default;
    TerrainTree(const engine::TreeInstance& instance, const engine::Terrain& terrain);
    bool operator==(const TerrainTree&) const = default;

    std::string name;
    engine::Vec3 position{0, 0, 0};  ///< Metres from the terrain's corner.
    float rotation = 0;
    engine::TemplatePath templatePath;
    float widthScale = 1;
    float heightScale = 1;
    int index = 0;
  };

  static void Describe(engine::Type<TerrainDataViewer>& type);
  void OnEditorReset() override;
  /// The terrain's border along its ground.
  void OnEditorOutline(engine::EditorOutline& outline) override;

  void FreshData();
  /// Recreates the trees of the kinds in `createTreeId` as objects under `treeInstanceRoot` (from their
  /// templates, where they stand); gives how many were made.
  int CreateTreeInstances();

  engine::Ref<engine::Terrain> terrain;
  std::vector<engine::TemplatePath> templates;
  std::vector<engine::TexturePath> terrainTextures;
  int treeCount = 0;
  std::vector<int> treeId;
  std::vector<engine::TemplatePath> detailObject;
  std::vector<engine::TexturePath> detailTexture;
  engine::Ref<engine::Transform> treeInstanceRoot;
  std::vector<int> createTreeId;
};

class TerrainPlaneSetter : public engine::Component {
 public:
  enum class TerrainSetterMode { TargetHeight = 0, OnlyIncreaseHeight = 1, OnlyDecreaseHeigh = 2 };
  enum class TerrainColliderDetectFace { UpFace = 0, DownFace = 1 };

  static void Describe(engine::Type<TerrainPlaneSetter>& type);
  void OnEditorReset() override;
  /// A cross at each sample that the flattening would reach, at the height it would take.
  void OnEditorOutline(engine::EditorOutline& outline) override;

  /// The heightmap scale: metres a sample in x and z, the full height in y.
  engine::Vec3 targetUnit() const;
  engine::Vec3 WorldToTerrainPostion(engine::Vec3 worldPosition) const;
  engine::Vec3 TerrainToWorldPosition(engine::Vec3 terrainPosition) const;
  engine::Vec3 TerrainToWorldPosition(int x, int y) const;
  float WorldHeightToTerrainHeight(float height) const;
  float TerrainHeightToWorldHeight(float height) const;
  static float GetTerrainHeight(const engine::Terrain& terrain, int x, int y);
  float GetTerrainHeight(int x, int y) const;
  static bool IsAvailableIndex(float value, int heightmapReSolution);
  bool IsAvailableHeight(engine::Vec3 terrainPosition, TerrainSetterMode mode) const;
  /// Writes the flattened height of one world point into `heights` (rows in z, columns in x).
  std::vector<std::vector<float>>& CheckTerrainHeightValue(std::vector<std::vector<float>>& heights,
                                                           engine::Vec3& worldPosition, float applyHighOffset,
                                                           TerrainSetterMode mode) const;
  static float CheckFacePoint(float heightValue, float tempValue, TerrainColliderDetectFace faceValue);
  /// Flattens the terrain under the colliders of this object and those below it: each sample beneath one takes the
  /// height of their top face (or bottom face), as the mode allows. Gives the number of samples changed.
  int SetTerrainPlane();

  engine::Ref<engine::Terrain> targetTerrain;
  float detectHighOffset = 1000;  ///< Metres above the terrain from which objects are probed.
  bool cancelFlag = false;
  int processMinCount = 50000000;  ///< Probes between progress lines.
  float currentProcess = 0;
  bool showDebug = true;
  TerrainSetterMode setterMode = TerrainSetterMode::TargetHeight;
  float availablePointHighAdjustOffset = 0;  ///< Metres added to the flattened samples.
  TerrainColliderDetectFace detectFace = TerrainColliderDetectFace::UpFace;

 private:
  bool IsAvailableCollider(const engine::RaycastHit& hit) const;
};

/// Writes the terrain's heights from a picture channel (`ApplyHeightMap`, from the editor).
class TerrainHeightMap : public engine::Component {
 public:
  enum class ChanelMask { R = 0, G = 1, B = 2, A = 3 };
  static void Describe(engine::Type<TerrainHeightMap>& type);
  void OnEditorReset() override;
  /// Each sample takes the channel at its place (0 to 1) plus `addjustOffset`; gives the samples written, 0 without
  /// a terrain or picture.
  int ApplyHeightMap();

  engine::TexturePath heightMapTexture;
  ChanelMask targetMask = ChanelMask::R;
  engine::Ref<engine::Terrain> terrain;
  float addjustOffset = 0;
};

/// Writes one texture layer's weights from a picture channel (`ApplyTexture`, from the editor).
class TerrainTexture : public engine::Component {
 public:
  enum class ChanelMask { R = 0, G = 1, B = 2, A = 3 };
  static void Describe(engine::Type<TerrainTexture>& type);
  void OnEditorReset() override;
  /// Each weight-map cell of layer `terrainTextureIndex` takes the channel plus `addjustOffset`; with `forceCheck`
  /// the other layers give way, so that the weights of a cell still sum to 1. Gives the cells written.
  int ApplyTexture();

  int terrainTextureIndex = 0;
  engine::TexturePath alphaMapTexture;
  ChanelMask targetMask = ChanelMask::R;
  engine::Ref<engine::Terrain> terrain;
  float addjustOffset = 0;
  bool forceCheck = false;
};

}  // namespace game
