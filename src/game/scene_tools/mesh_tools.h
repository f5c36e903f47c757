// What a scene costs to draw and how its meshes leave it: triangle counts written into names, meshes merged into
// static batches, meshes exported as files, and channels read from a picture.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/object.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
class World;
}  // namespace engine

namespace game {

/// Counts the triangles of an object's meshes (and of those below it) and writes the sum into its name: "Rock:12".
class TriangleCounter : public engine::Component {
 public:
  static void Describe(engine::Type<TriangleCounter>& type);

  /// Fills both lists, sums the triangles of their meshes and renames the object; gives the sum.
  int CountTriangle();
  /// Cuts the name before its first ":" and appends ":" and `num`.
  void RenameWithCountNumber(int num);

  bool includeChildrend = false;
  bool includeInactive = false;
  std::vector<engine::Ref<engine::MeshRenderer>> filterList;  ///< Renderers of rigid meshes.
  std::vector<engine::Ref<engine::MeshRenderer>> skinMesh;    ///< Renderers of meshes a skin deforms (an Animator's).
};

/// Merges the static meshes under its object into static draw batches when the scene starts.
class BatchScene : public engine::Component {
 public:
  static void Describe(engine::Type<BatchScene>& type);
  void OnCreate() override;
  void OnStart() override;

  /// After `delayTime` seconds of game time when above 0, else at once.
  void BatchSceneMeshFilter(float delayTime);
  /// Combines now; gives the number of renderers combined.
  int BatchSceneMeshFilter();

  bool batchInAwake = false;
  float delayTime = -1;
};

/// The settings of the mesh export (`Export`, from the editor): the meshes below the object written as one
/// Wavefront OBJ file with a group a mesh and a material a range, and beside it a material library (NAME.mtl).
class SaveMesh : public engine::Component {
 public:
  static void Describe(engine::Type<SaveMesh>& type);

  /// Writes the meshes to `file` (a path under the profile or an absolute one) in world space; gives the number of
  /// meshes written, 0 (logged) when the file cannot be written.
  int Export(std::string file);

  bool combineSameNameMesh = false;  ///< Meshes of objects of one name share one group.
  bool includeChild = true;
  bool includeInactive = false;
  bool includeDisableRenderer = false;
  bool useTrianginfoMethod = false;  ///< Writes each range's triangles with no shared vertices (flat, as drawn).
  bool copyTexturesToObjFolder = false;
};

/// The settings of picking colours from a picture (`ChannelValue`, from the editor).
class ColorTexturePicker : public engine::Component {
 public:
  enum class ChanelMask { R = 0, G = 1, B = 2, A = 3, Hue = 4, Saturation = 5, Value = 6 };

  static void Describe(engine::Type<ColorTexturePicker>& type);

  /// The channel `mask` of a colour, 0 to 1 (hue as a fraction of the turn).
  static float Channel(engine::Color color, ChanelMask mask);
  /// The chosen channel of `sourceTexture` at `uv` (0 to 1, from the lower left), or -1 without a picture.
  float ChannelValue(engine::Vec2 uv);

  engine::TexturePath sourceTexture;
  ChanelMask targetMask = ChanelMask::R;
};

/// The colour of a loaded picture at `uv` (0 to 1, from the lower left), nearest pixel; false without the picture.
bool SamplePicture(engine::World& world, const std::string& path, engine::Vec2 uv, engine::Color& color);

}  // namespace game
