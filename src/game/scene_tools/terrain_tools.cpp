/*
 * Editor tools that read and rewrite a terrain. One lists its trees, details and textures and
 * makes scene objects from chosen trees; one fits the height samples to the colliders of its own
 * object; two copy a picture's channel into heights or into a texture layer's weights. Heights are
 * handled as fractions of the terrain's size.y, and x and z as sample indices, so world points
 * pass through the conversion methods first. The writing tools change the samples and then call
 * BuildNow once, at the end of a full run.
 */
#include "game/scene_tools/terrain_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/scene/editor_outline.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/terrain/terrain.h"
#include "game/scene_tools/mesh_tools.h"

namespace game {
namespace {

using engine::Terrain;
using engine::Vec3;

engine::Registration<TerrainDataViewer> viewerRegistration("TerrainDataViewer");
engine::Registration<TerrainDataViewer::TerrainTree> treeRegistration("TerrainDataViewer.TerrainTree");
engine::Registration<TerrainPlaneSetter> setterRegistration("TerrainPlaneSetter");
engine::Registration<TerrainHeightMap> heightMapRegistration("TerrainHeightMap");
engine::Registration<TerrainTexture> textureRegistration("TerrainTexture");
engine::EnumRegistration<TerrainPlaneSetter::TerrainSetterMode> modes(
    "TerrainPlaneSetter.TerrainSetterMode",
    {{"TargetHeight", TerrainPlaneSetter::TerrainSetterMode::TargetHeight},
     {"OnlyIncreaseHeight", TerrainPlaneSetter::TerrainSetterMode::OnlyIncreaseHeight},
     {"OnlyDecreaseHeigh", TerrainPlaneSetter::TerrainSetterMode::OnlyDecreaseHeigh}});
engine::EnumRegistration<TerrainPlaneSetter::TerrainColliderDetectFace> faces(
    "TerrainPlaneSetter.TerrainColliderDetectFace",
    {{"UpFace", TerrainPlaneSetter::TerrainColliderDetectFace::UpFace},
     {"DownFace", TerrainPlaneSetter::TerrainColliderDetectFace::DownFace}});
engine::EnumRegistration<TerrainHeightMap::ChanelMask> heightMasks("TerrainHeightMap.ChanelMask",
                                                                   {{"R", TerrainHeightMap::ChanelMask::R},
                                                                    {"G", TerrainHeightMap::ChanelMask::G},
                                                                    {"B", TerrainHeightMap::ChanelMask::B},
                                                                    {"A", TerrainHeightMap::ChanelMask::A}});
engine::EnumRegistration<TerrainTexture::ChanelMask> textureMasks("TerrainTexture.ChanelMask",
                                                                  {{"R", TerrainTexture::ChanelMask::R},
                                                                   {"G", TerrainTexture::ChanelMask::G},
                                                                   {"B", TerrainTexture::ChanelMask::B},
                                                                   {"A", TerrainTexture::ChanelMask::A}});

// The terrain an editor tool works on when added: its object's own, else the scene's.
Terrain* OwnTerrain(engine::Component& tool) {
  if (auto* own = tool.GetComponent<Terrain>()) return own;
  return Terrain::activeTerrain(tool.world());
}

// Keeps the order of first appearance. The search is linear, so the cost grows with the number of
// distinct items, not with that of repeats.
template <class List, class Item>
void AddOnce(List& list, const Item& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

// --- TerrainDataViewer ---

void TerrainDataViewer::TerrainTree::Describe(engine::Type<TerrainTree>& type) {
  type.Field("name", &TerrainTree::name)
      .Field("position", &TerrainTree::position)
      .Field("rotation", &TerrainTree::rotation)
      .Field("template", &TerrainTree::templatePath)
      .Field("widthScale", &TerrainTree::widthScale)
      .Field("heightScale", &TerrainTree::heightScale)
      .Field("index", &TerrainTree::index);
}

// An instance stores its position as a fraction of the terrain's size, and the tree holds it in
// the terrain's local units: 0.5 on a terrain 200 wide becomes 100.
TerrainDataViewer::TerrainTree::TerrainTree(const engine::TreeInstance& instance, const Terrain& terrain)
    : position(instance.position * terrain.size),
      rotation(instance.rotation),
      widthScale(instance.widthScale),
      heightScale(instance.heightScale),
      index(instance.prototypeIndex) {
  // An index outside the prototypes leaves the template path empty, which CreateTreeInstances
  // takes as a tree to skip.
  if (index >= 0 && index < static_cast<int>(terrain.treePrototypes.size())) {
    templatePath = terrain.treePrototypes[static_cast<size_t>(index)].prefab;
  }
  const std::string& path = templatePath.path;
  // The name is the file part of the path and the prototype index: "props/oak.prefab" with index 2
  // gives "oak.prefab --> 2". A path without a slash is used whole.
  name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1) + " --> " +
         std::to_string(index);
}

void TerrainDataViewer::Describe(engine::Type<TerrainDataViewer>& type) {
  type.Field("terrain", &TerrainDataViewer::terrain)
      .Field("templates", &TerrainDataViewer::templates)
      .Field("terrainTextures", &TerrainDataViewer::terrainTextures)
      .Field("treeCount", &TerrainDataViewer::treeCount)
      .Field("treeId", &TerrainDataViewer::treeId)
      .Field("detailObject", &TerrainDataViewer::detailObject)
      .Field("detailTexture", &TerrainDataViewer::detailTexture)
      .Field("treeInstanceRoot", &TerrainDataViewer::treeInstanceRoot)
      .Field("createTreeId", &TerrainDataViewer::createTreeId)
      .Operation("FreshData", &TerrainDataViewer::FreshData)
      .Operation("CreateTreeInstances", &TerrainDataViewer::CreateTreeInstances);
}

void TerrainDataViewer::OnEditorReset() {
  // A terrain that is already set is kept.
  if (!terrain) terrain = GetComponent<Terrain>();
}

// Rebuilds the lists from the terrain as it is now; they do not follow later changes to it.
// Without a terrain the old lists stay.
void TerrainDataViewer::FreshData() {
  const Terrain* data = terrain.Get();
  if (data == nullptr) return;
  templates.clear();
  // Neither sorted nor freed of duplicates, so that templates[i] stays the template of prototype
  // i, the index that treeId and createTreeId refer to.
  for (const engine::TreePrototype& prototype : data->treePrototypes) templates.push_back(prototype.prefab);
  treeCount = static_cast<int>(data->treeInstances.size());
  terrainTextures.clear();
  for (const engine::TerrainLayer& layer : data->terrainLayers) terrainTextures.push_back(layer.diffuseTexture);
  detailObject.clear();
  detailTexture.clear();
  for (const engine::DetailPrototype& detail : data->detailPrototypes) {
    // A detail can name an object, a texture, both or neither; empty paths are left out and shared
    // ones are listed once.
    if (!detail.prototype.path.empty()) AddOnce(detailObject, detail.prototype);
    if (!detail.prototypeTexture.path.empty()) AddOnce(detailTexture, detail.prototypeTexture);
  }
  treeId.clear();
  // Collects the prototypes that have at least one planted tree, which can be fewer than there are
  // templates.
  for (const engine::TreeInstance& tree : data->treeInstances) AddOnce(treeId, tree.prototypeIndex);
  std::sort(treeId.begin(), treeId.end());
}

void TerrainDataViewer::OnEditorOutline(engine::EditorOutline& outline) {
  const Terrain* data = terrain.Get();
  if (data == nullptr) return;
  const engine::Color yellow{1, 0.76f, 0.1f, 1};
  // A side of n samples has n - 1 steps: with 513 samples, last is 512 and the loop draws steps 0
  // to 511 along each of the four edges.
  const int last = data->heightmapResolution - 1;
  const engine::Mat4 toWorld = data->transform().localToWorldMatrix();
  const Vec3 unit = data->heightmapScale();
  // Goes through the terrain's matrix with the sample's real height, so the outline follows the
  // relief along the border as well as the terrain's position and rotation.
  auto at = [&](int x, int z) {
    return Vec3(toWorld * engine::Vec4(static_cast<float>(x) * unit.x, data->GetHeight(x, z) * unit.y,
                                       static_cast<float>(z) * unit.z, 1));
  };
  for (int i = 0; i < last; ++i) {
    outline.Line(at(i, 0), at(i + 1, 0), yellow);
    outline.Line(at(i, last), at(i + 1, last), yellow);
    outline.Line(at(0, i), at(0, i + 1), yellow);
    outline.Line(at(last, i), at(last, i + 1), yellow);
  }
}

// Makes a scene object under treeInstanceRoot for each tree whose prototype is listed in
// createTreeId, and gives the number made. An empty list makes none. Objects from an earlier call
// are not removed, so calling it twice gives two sets.
int TerrainDataViewer::CreateTreeInstances() {
  Terrain* data = terrain.Get();
  engine::Transform* root = treeInstanceRoot.Get();
  if (data == nullptr || root == nullptr) {
    engine::LogError("{}: a terrain and a root for the trees are needed", sceneObject().Path());
    return 0;
  }
  const engine::Mat4 toWorld = data->transform().localToWorldMatrix();
  int made = 0;
  for (const engine::TreeInstance& instance : data->treeInstances) {
    if (std::find(createTreeId.begin(), createTreeId.end(), instance.prototypeIndex) == createTreeId.end()) continue;
    TerrainTree tree(instance, *data);
    if (tree.templatePath.path.empty()) continue;
    engine::SceneObject* copy = tree.templatePath.Instantiate(world(), root);
    if (copy == nullptr) continue;
    Vec3 local = tree.position;
    // A stored height of 0 or less is replaced by the ground height at the tree's x and z.
    // SampleHeight is given a world point, while its result is used as a local height and goes
    // through the matrix below.
    if (instance.position.y <= 0) local.y = data->SampleHeight(Vec3(toWorld * engine::Vec4(local.x, 0, local.z, 1)));
    copy->SetName(tree.name);
    copy->transform().SetPosition(Vec3(toWorld * engine::Vec4(local, 1)));
    // The tree's own turn, in degrees, is applied inside the terrain's rotation, so that trees
    // stay upright relative to a turned terrain.
    copy->transform().SetRotation(data->transform().rotation() *
                                  glm::angleAxis(glm::radians(tree.rotation), Vec3(0, 1, 0)));
    // This replaces the scale the template came with; the width serves for both x and z.
    copy->transform().SetLocalScale(Vec3(tree.widthScale, tree.heightScale, tree.widthScale));
    ++made;
  }
  return made;
}

// --- TerrainPlaneSetter ---

void TerrainPlaneSetter::Describe(engine::Type<TerrainPlaneSetter>& type) {
  type.Field("targetTerrain", &TerrainPlaneSetter::targetTerrain)
      .Field("detectHighOffset", &TerrainPlaneSetter::detectHighOffset)
      .Field("cancelFlag", &TerrainPlaneSetter::cancelFlag)
      .Field("processMinCount", &TerrainPlaneSetter::processMinCount)
      .Field("currentProcess", &TerrainPlaneSetter::currentProcess)
      .Field("showDebug", &TerrainPlaneSetter::showDebug)
      .Field("setterMode", &TerrainPlaneSetter::setterMode)
      .Field("availablePointHighAdjustOffset", &TerrainPlaneSetter::availablePointHighAdjustOffset)
      .Field("detectFace", &TerrainPlaneSetter::detectFace)
      .Operation("targetUnit", &TerrainPlaneSetter::targetUnit)
      .Operation("WorldToTerrainPostion", &TerrainPlaneSetter::WorldToTerrainPostion)
      .Operation("TerrainToWorldPosition",
                 static_cast<Vec3 (TerrainPlaneSetter::*)(Vec3) const>(&TerrainPlaneSetter::TerrainToWorldPosition))
      .Operation("TerrainToWorldPosition",
                 static_cast<Vec3 (TerrainPlaneSetter::*)(int, int) const>(&TerrainPlaneSetter::TerrainToWorldPosition))
      .Operation("WorldHeightToTerrainHeight", &TerrainPlaneSetter::WorldHeightToTerrainHeight)
      .Operation("TerrainHeightToWorldHeight", &TerrainPlaneSetter::TerrainHeightToWorldHeight)
      .Operation("GetTerrainHeight",
                 static_cast<float (TerrainPlaneSetter::*)(int, int) const>(&TerrainPlaneSetter::GetTerrainHeight))
      .Operation("IsAvailableIndex", &TerrainPlaneSetter::IsAvailableIndex)
      .Operation("IsAvailableHeight", &TerrainPlaneSetter::IsAvailableHeight)
      .Operation("CheckFacePoint", &TerrainPlaneSetter::CheckFacePoint)
      .Operation("SetTerrainPlane", &TerrainPlaneSetter::SetTerrainPlane);
}

void TerrainPlaneSetter::OnEditorReset() {
  // Takes the scene's active terrain without looking for one on its own object, and only when none
  // is set.
  if (!targetTerrain) targetTerrain = Terrain::activeTerrain(world());
}

Vec3 TerrainPlaneSetter::targetUnit() const {
  const Terrain* terrain = targetTerrain.Get();
  // Without a terrain a neutral unit of 1 is given, so that callers can still divide by it. The
  // conversion methods below have no such fallback and need targetTerrain to be set.
  return terrain ? terrain->heightmapScale() : Vec3(1, 1, 1);
}

// Gives the nearest sample indices in x and z and the height as an unrounded fraction in y. With
// samples 0.5 apart, a local x of 3.2 is 6.4 steps and gives sample 6. The rounding also absorbs
// the small float error of a sample's position converted to the world and back. The result can lie
// off the terrain; IsAvailableIndex tells.
Vec3 TerrainPlaneSetter::WorldToTerrainPostion(Vec3 worldPosition) const {
  const Terrain& terrain = *targetTerrain;
  const Vec3 local = Vec3(glm::inverse(terrain.transform().localToWorldMatrix()) * engine::Vec4(worldPosition, 1));
  const Vec3 unit = terrain.heightmapScale();
  // nearbyint rounds an exact half to the even sample, as the current rounding mode (to nearest) does.
  return {std::nearbyint(local.x / unit.x), local.y / unit.y, std::nearbyint(local.z / unit.z)};
}

// The inverse of WorldToTerrainPostion, apart from its rounding: x and z are sample indices and y
// is a height fraction.
Vec3 TerrainPlaneSetter::TerrainToWorldPosition(Vec3 terrainPosition) const {
  const Terrain& terrain = *targetTerrain;
  return Vec3(terrain.transform().localToWorldMatrix() * engine::Vec4(terrainPosition * terrain.heightmapScale(), 1));
}

// Here y is the sample's index along z, not a height; the height is read from the terrain. The
// indices must lie within the height map.
Vec3 TerrainPlaneSetter::TerrainToWorldPosition(int x, int y) const {
  return TerrainToWorldPosition(Vec3(static_cast<float>(x), GetTerrainHeight(x, y), static_cast<float>(y)));
}

// Scales a height only and leaves out the terrain's own position, so it suits heights measured
// from the terrain's base: 30 on a terrain with a size.y of 600 gives 0.05.
float TerrainPlaneSetter::WorldHeightToTerrainHeight(float height) const { return height / targetTerrain->size.y; }

float TerrainPlaneSetter::TerrainHeightToWorldHeight(float height) const { return height * targetTerrain->size.y; }

float TerrainPlaneSetter::GetTerrainHeight(const Terrain& terrain, int x, int y) { return terrain.GetHeight(x, y); }

float TerrainPlaneSetter::GetTerrainHeight(int x, int y) const { return GetTerrainHeight(*targetTerrain, x, y); }

// Takes the float that WorldToTerrainPostion gives, so that the range is tested before the cast to
// an integer. A NaN fails both comparisons and is refused.
bool TerrainPlaneSetter::IsAvailableIndex(float value, int heightmapReSolution) {
  return value >= 0 && value < static_cast<float>(heightmapReSolution);
}

// Compares the candidate height with the one the terrain holds at that sample. SetTerrainPlane
// edits a copy and writes it back at the end, so during its run this still sees the heights from
// before. The x and z must already be valid indices, as they are cast and used directly.
bool TerrainPlaneSetter::IsAvailableHeight(Vec3 terrainPosition, TerrainSetterMode mode) const {
  switch (mode) {
    case TerrainSetterMode::TargetHeight:
      return true;
    case TerrainSetterMode::OnlyIncreaseHeight:
      return GetTerrainHeight(static_cast<int>(terrainPosition.x), static_cast<int>(terrainPosition.z)) <
             terrainPosition.y;
    case TerrainSetterMode::OnlyDecreaseHeigh:
      return GetTerrainHeight(static_cast<int>(terrainPosition.x), static_cast<int>(terrainPosition.z)) >
             terrainPosition.y;
  }
  return false;
}

// Writes one world point's height into the sample nearest to it, if the mode allows. The array is
// edited in place and returned; a point off the terrain or refused by the mode leaves it as it
// was.
std::vector<std::vector<float>>& TerrainPlaneSetter::CheckTerrainHeightValue(std::vector<std::vector<float>>& heights,
                                                                             Vec3& worldPosition, float applyHighOffset,
                                                                             TerrainSetterMode mode) const {
  const Terrain& terrain = *targetTerrain;
  const Vec3 sample = WorldToTerrainPostion(worldPosition);
  const int resolution = terrain.heightmapResolution;
  if (!IsAvailableIndex(sample.x, resolution) || !IsAvailableIndex(sample.z, resolution)) return heights;
  // The offset comes in world units and is turned into a height fraction: 0.3 on a size.y of 600
  // is 0.0005.
  const float e = applyHighOffset / terrain.size.y;
  if (!IsAvailableHeight(Vec3(sample.x, sample.y - e, sample.z), mode)) return heights;
  // The array is indexed by z first and x second.
  const auto row = static_cast<size_t>(sample.z);
  const auto column = static_cast<size_t>(sample.x);
  // The array is the caller's and may be smaller than the height map, so its own bounds are tested
  // too.
  if (row < heights.size() && column < heights[row].size()) heights[row][column] = sample.y + e;
  return heights;
}

// Of two hits on one ray, UpFace keeps the higher, the top seen from above, and DownFace the
// lower, the underside seen from below.
float TerrainPlaneSetter::CheckFacePoint(float heightValue, float tempValue, TerrainColliderDetectFace faceValue) {
  return faceValue == TerrainColliderDetectFace::UpFace ? std::max(heightValue, tempValue)
                                                        : std::min(heightValue, tempValue);
}

// Previews SetTerrainPlane: it casts the same rays and draws a cross at each height found, without
// applying the setter mode or changing any heights. It casts one ray for each sample on every
// draw, which is 263169 rays for 513 samples a side.
void TerrainPlaneSetter::OnEditorOutline(engine::EditorOutline& outline) {
  Terrain* terrain = targetTerrain.Get();
  if (terrain == nullptr) return;
  terrain->Refresh();
  engine::Physics& physics = engine::Physics::Of(world());
  // Colliders moved since the last physics step must be brought up to date first, or the rays
  // would meet them at their old places.
  physics.SyncTransforms();
  const engine::Color cyan{0.2f, 0.9f, 1, 1};
  const bool up = detectFace == TerrainColliderDetectFace::UpFace;
  const float top = terrain->transform().position().y + terrain->size.y + detectHighOffset;
  const float bottom = terrain->transform().position().y - detectHighOffset;
  // Each arm is 0.3 of the sample spacing in x, so two neighbouring crosses along x cover 0.6 of
  // the gap between them and stay apart.
  const float half = terrain->heightmapScale().x * 0.3f;
  for (int z = 0; z < terrain->heightmapResolution; ++z) {
    for (int x = 0; x < terrain->heightmapResolution; ++x) {
      const Vec3 ground = TerrainToWorldPosition(Vec3(static_cast<float>(x), 0, static_cast<float>(z)));
      bool found = false;
      float height = 0;
      for (const engine::RaycastHit& hit :
           physics.RaycastAll(Vec3(ground.x, up ? top : bottom, ground.z), Vec3(0, up ? -1 : 1, 0), top - bottom)) {
        if (!IsAvailableCollider(hit)) continue;
        height = found ? CheckFacePoint(height, hit.point.y, detectFace) : hit.point.y;
        found = true;
      }
      if (!found) continue;
      const Vec3 point(ground.x, height + availablePointHighAdjustOffset, ground.z);
      outline.Line(point - Vec3(half, 0, 0), point + Vec3(half, 0, 0), cyan);
      outline.Line(point - Vec3(0, 0, half), point + Vec3(0, 0, half), cyan);
    }
  }
}

// Walks from the collider up through its parents, so colliders on this object or at any depth
// below it count. Hits on anything else, such as the ground around it, are ignored.
bool TerrainPlaneSetter::IsAvailableCollider(const engine::RaycastHit& hit) const {
  const engine::Collider* collider = hit.collider.Get();
  if (collider == nullptr) return false;
  for (const engine::Transform* at = &collider->transform(); at != nullptr; at = at->parent()) {
    if (at == &transform()) return true;
  }
  return false;
}

// Fits the terrain to this object's colliders: casts one vertical ray through each sample, edits a
// copy of the heights and writes it back in one go. Gives the number of samples whose height
// changed, or 0 without a terrain.
int TerrainPlaneSetter::SetTerrainPlane() {
  Terrain* terrain = targetTerrain.Get();
  if (terrain == nullptr) {
    engine::LogError("Error terrain is null");
    return 0;
  }
  // Every sample is probed from above (or below); only hits on this object's colliders count.
  terrain->Refresh();
  engine::Physics& physics = engine::Physics::Of(world());
  physics.SyncTransforms();
  const int resolution = terrain->heightmapResolution;
  std::vector<std::vector<float>> heights = terrain->GetHeights(0, 0, resolution, resolution);
  const std::vector<std::vector<float>> before = heights;
  // The rays span the terrain's full height range plus detectHighOffset at both ends: a base at
  // 10, a size.y of 100 and an offset of 5 give rays between 5 and 115. Colliders outside that
  // span are not found.
  const float top = terrain->transform().position().y + terrain->size.y + detectHighOffset;
  const float bottom = terrain->transform().position().y - detectHighOffset;
  const float span = top - bottom;
  // Widened before multiplying, so that the square of the resolution cannot overflow an int.
  const auto total = static_cast<int64_t>(resolution) * resolution;
  int64_t done = 0;
  currentProcess = 0;
  // Clearing the flag here means that a cancel set before the run has no effect; it has to be set
  // while the loop is under way.
  cancelFlag = false;
  for (int z = 0; z < resolution && !cancelFlag; ++z) {
    // The count goes up in the loop header, so that samples left early by the continue below are
    // counted as well.
    for (int x = 0; x < resolution && !cancelFlag; ++x, ++done) {
      // A processMinCount of 0 or less turns progress reports off, and testing it first also keeps
      // the remainder from dividing by zero.
      if (processMinCount > 0 && done > 0 && done % processMinCount == 0) {
        currentProcess = static_cast<float>(done) / static_cast<float>(total);
        if (showDebug) engine::LogInfo("{}: flattening {:.0f}%", sceneObject().Path(), currentProcess * 100);
      }
      const Vec3 ground = TerrainToWorldPosition(Vec3(static_cast<float>(x), 0, static_cast<float>(z)));
      const bool up = detectFace == TerrainColliderDetectFace::UpFace;
      const Vec3 origin(ground.x, up ? top : bottom, ground.z);
      bool found = false;
      float height = 0;
      for (const engine::RaycastHit& hit : physics.RaycastAll(origin, Vec3(0, up ? -1 : 1, 0), span)) {
        if (!IsAvailableCollider(hit)) continue;
        // The first hit is taken as it is, because the starting 0 is no real height: with
        // DownFace, the lower of 0 and 12 would wrongly be 0.
        height = found ? CheckFacePoint(height, hit.point.y, detectFace) : hit.point.y;
        found = true;
      }
      // Samples with none of this object's colliders on their ray keep their height.
      if (!found) continue;
      // CheckTerrainHeightValue takes a non-const reference, so the point needs a name; a
      // temporary would not bind.
      Vec3 point(ground.x, height, ground.z);
      CheckTerrainHeightValue(heights, point, availablePointHighAdjustOffset, setterMode);
    }
  }
  // A cancelled run keeps the progress last reported, while a finished one shows 1 even when
  // reports are off.
  currentProcess = cancelFlag ? currentProcess : 1;
  int changed = 0;
  for (size_t r = 0; r < heights.size(); ++r) {
    // A sample counts as changed when it moved by more than a float's rounding of the same height.
    for (size_t c = 0; c < heights[r].size(); ++c) changed += std::abs(heights[r][c] - before[r][c]) > 1e-6f ? 1 : 0;
  }
  // This also runs after a cancel: the samples handled up to then are applied and the rest go back
  // unchanged.
  terrain->SetHeights(0, 0, heights);
  terrain->BuildNow();
  if (showDebug) engine::LogInfo("{}: {} samples of the terrain flattened", sceneObject().Path(), changed);
  return changed;
}

// --- TerrainHeightMap ---

void TerrainHeightMap::Describe(engine::Type<TerrainHeightMap>& type) {
  type.Field("heightMapTexture", &TerrainHeightMap::heightMapTexture)
      .Field("targetMask", &TerrainHeightMap::targetMask)
      .Field("terrain", &TerrainHeightMap::terrain)
      .Field("addjustOffset", &TerrainHeightMap::addjustOffset)
      .Operation("ApplyHeightMap", &TerrainHeightMap::ApplyHeightMap);
}

void TerrainHeightMap::OnEditorReset() {
  if (!terrain) terrain = OwnTerrain(*this);
}

// Sets every height sample from one channel of the picture stretched over the whole terrain, and
// gives the number of samples written.
int TerrainHeightMap::ApplyHeightMap() {
  Terrain* data = terrain.Get();
  if (data == nullptr) return 0;
  const int resolution = data->heightmapResolution;
  // Samples lie on the edges, so the first reads the picture at 0 and the last at 1: five samples
  // read 0, 0.25, 0.5, 0.75 and 1. The lower bound of 1 avoids a division by zero for a single
  // sample.
  const float last = static_cast<float>(std::max(resolution - 1, 1));
  int written = 0;
  for (int z = 0; z < resolution; ++z) {
    for (int x = 0; x < resolution; ++x) {
      engine::Color color;
      if (!SamplePicture(world(), heightMapTexture.path, {static_cast<float>(x) / last, static_cast<float>(z) / last},
                         color)) {
        engine::LogError("{}: no picture to read heights from", sceneObject().Path());
        return written;
      }
      // The mask is converted by its number, so this ChanelMask and the one in ColorTexturePicker
      // must keep the same values for the same channels. The same holds for the cast in
      // ApplyTexture.
      data->SetHeight(
          x, z,
          ColorTexturePicker::Channel(color, static_cast<ColorTexturePicker::ChanelMask>(targetMask)) + addjustOffset);
      ++written;
    }
  }
  data->BuildNow();
  return written;
}

// --- TerrainTexture ---

void TerrainTexture::Describe(engine::Type<TerrainTexture>& type) {
  type.Field("terrainTextureIndex", &TerrainTexture::terrainTextureIndex)
      .Field("alphaMapTexture", &TerrainTexture::alphaMapTexture)
      .Field("targetMask", &TerrainTexture::targetMask)
      .Field("terrain", &TerrainTexture::terrain)
      .Field("addjustOffset", &TerrainTexture::addjustOffset)
      .Field("forceCheck", &TerrainTexture::forceCheck)
      .Operation("ApplyTexture", &TerrainTexture::ApplyTexture);
}

void TerrainTexture::OnEditorReset() {
  if (!terrain) terrain = OwnTerrain(*this);
}

// Paints one texture layer from a channel of the picture, and with forceCheck rebalances the other
// layers so that the weights in a cell add up to 1. Gives the number of cells written; a layer
// index outside the terrain's layers is logged and gives 0.
int TerrainTexture::ApplyTexture() {
  Terrain* data = terrain.Get();
  if (data == nullptr || terrainTextureIndex < 0 ||
      terrainTextureIndex >= static_cast<int>(data->terrainLayers.size())) {
    engine::LogError("{}: no terrain, or it has no texture layer {}", sceneObject().Path(), terrainTextureIndex);
    return 0;
  }
  const int resolution = std::max(data->alphamapResolution, 1);
  const auto layers = static_cast<int>(data->terrainLayers.size());
  int written = 0;
  for (int z = 0; z < resolution; ++z) {
    for (int x = 0; x < resolution; ++x) {
      engine::Color color;
      // Weights belong to cells rather than edge points, so the picture is read at cell centres:
      // with four cells, at 0.125, 0.375, 0.625 and 0.875.
      const engine::Vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(resolution),
                            (static_cast<float>(z) + 0.5f) / static_cast<float>(resolution));
      if (!SamplePicture(world(), alphaMapTexture.path, uv, color)) {
        engine::LogError("{}: no picture to read weights from", sceneObject().Path());
        return written;
      }
      // The offset can push the sum out of range, so it is clamped: 0.9 with an offset of 0.3
      // gives 1. The rebalancing below relies on this, as 1 - weight must not be negative.
      const float weight = std::clamp(
          ColorTexturePicker::Channel(color, static_cast<ColorTexturePicker::ChanelMask>(targetMask)) + addjustOffset,
          0.0f, 1.0f);
      data->SetAlphamap(terrainTextureIndex, x, z, weight);
      if (forceCheck) {
        // The other layers share what is left, in their old proportions (evenly where they had none).
        float others = 0;
        // The old total is summed before any other layer is rewritten, because every share is
        // measured against it.
        for (int l = 0; l < layers; ++l) others += l == terrainTextureIndex ? 0 : data->GetAlphamap(l, x, z);
        for (int l = 0; l < layers; ++l) {
          if (l == terrainTextureIndex) continue;
          // With a new weight of 0.5 and others at 0.6 and 0.2, the shares are 0.75 and 0.25 and
          // the results 0.375 and 0.125. If the others were all 0, two of them would get 0.25
          // each. The division by layers - 1 is never reached with a single layer, since that one
          // is the target and is skipped.
          const float share = others > 0 ? data->GetAlphamap(l, x, z) / others : 1.0f / static_cast<float>(layers - 1);
          data->SetAlphamap(l, x, z, (1 - weight) * share);
        }
      }
      ++written;
    }
  }
  data->BuildNow();
  return written;
}

}  // namespace game
