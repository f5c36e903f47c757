/*
 * Utilities for meshes and pictures in a scene: counting triangles, merging still meshes,
 * exporting to OBJ and reading one channel of a pixel. The counter and the exporter gather
 * renderers alike, from the whole subtree or from the object alone, and both use the mesh that a
 * renderer draws. Export collects geometry into named groups first and numbers it when writing,
 * then writes the material library beside it. The batcher starts from one of two lifecycle hooks,
 * at once or after a delay. The picker has SamplePicture turn a uv into a colour and Channel turn
 * that colour into one number.
 */
#include "game/scene_tools/mesh_tools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/reflect/type.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "engine/render/textures.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace game {
namespace {

engine::Registration<TriangleCounter> counterRegistration("TriangleCounter");
engine::Registration<SaveMesh> saveRegistration("SaveMesh");
engine::Registration<BatchScene> batchRegistration("BatchScene");
engine::Registration<ColorTexturePicker> pickerRegistration("ColorTexturePicker");
engine::EnumRegistration<ColorTexturePicker::ChanelMask> masks("ColorTexturePicker.ChanelMask",
                                                               {{"R", ColorTexturePicker::ChanelMask::R},
                                                                {"G", ColorTexturePicker::ChanelMask::G},
                                                                {"B", ColorTexturePicker::ChanelMask::B},
                                                                {"A", ColorTexturePicker::ChanelMask::A},
                                                                {"Hue", ColorTexturePicker::ChanelMask::Hue},
                                                                {"Saturation",
                                                                 ColorTexturePicker::ChanelMask::Saturation},
                                                                {"Value", ColorTexturePicker::ChanelMask::Value}});

// A renderer draws a skinned mesh when an animator on its object deforms it.
bool IsSkinned(const engine::MeshRenderer& renderer) {
  return renderer.sceneObject().GetComponent<engine::Animator>() != nullptr;
}

// Three indices make a triangle. A renderer without a mesh counts as 0, and a mesh drawn by two
// renderers counts twice.
int TrianglesOf(engine::MeshRenderer& renderer) {
  std::shared_ptr<engine::Mesh> mesh = renderer.drawnMesh();
  return mesh ? static_cast<int>(mesh->indices.size() / 3) : 0;
}

}  // namespace

// --- TriangleCounter ---

void TriangleCounter::Describe(engine::Type<TriangleCounter>& type) {
  type.Field("includeChildrend", &TriangleCounter::includeChildrend)
      .Field("includeInactive", &TriangleCounter::includeInactive)
      .Field("filterList", &TriangleCounter::filterList)
      .Field("skinMesh", &TriangleCounter::skinMesh)
      .Operation("CountTriangle", &TriangleCounter::CountTriangle)
      .Operation("RenameWithCountNumber", &TriangleCounter::RenameWithCountNumber);
}

// Rebuilds both lists from nothing on each call, so they describe the latest count, and also
// renames the object, even when the total is 0. includeInactive matters only together with
// includeChildrend.
int TriangleCounter::CountTriangle() {
  filterList.clear();
  skinMesh.clear();
  std::vector<engine::MeshRenderer*> renderers;
  if (includeChildrend) {
    renderers = sceneObject().GetComponentsInChildren<engine::MeshRenderer>(includeInactive);
  } else if (auto* own = GetComponent<engine::MeshRenderer>()) {
    renderers.push_back(own);
  }
  int total = 0;
  for (engine::MeshRenderer* renderer : renderers) {
    (IsSkinned(*renderer) ? skinMesh : filterList).emplace_back(renderer);
    total += TrianglesOf(*renderer);
  }
  RenameWithCountNumber(total);
  return total;
}

void TriangleCounter::RenameWithCountNumber(int num) {
  std::string name = sceneObject().name();
  // Cutting at the first colon replaces an earlier count: "Rock:120" becomes "Rock:80" and not
  // "Rock:120:80". A name that has a colon of its own loses what follows it as well.
  if (size_t colon = name.find(':'); colon != std::string::npos) name.resize(colon);
  sceneObject().SetName(name + ":" + std::to_string(num));
}

// --- BatchScene ---

void BatchScene::Describe(engine::Type<BatchScene>& type) {
  // BatchSceneMeshFilter is overloaded, so each registration spells out a signature to choose
  // which function is meant.
  type.Field("batchInAwake", &BatchScene::batchInAwake)
      .Field("delayTime", &BatchScene::delayTime)
      .Operation<void(float)>("BatchSceneMeshFilter", &BatchScene::BatchSceneMeshFilter)
      .Operation<int()>("BatchSceneMeshFilter", &BatchScene::BatchSceneMeshFilter);
}

// This hook and OnStart test the same flag in opposite ways, so one of them starts the batching
// and the other does nothing.
void BatchScene::OnCreate() {
  if (batchInAwake) BatchSceneMeshFilter(delayTime);
}

void BatchScene::OnStart() {
  if (!batchInAwake) BatchSceneMeshFilter(delayTime);
}

void BatchScene::BatchSceneMeshFilter(float delay) {
  if (delay > 0) {
    // The operation is passed by name as text, so renaming it means changing this string and
    // Describe together; the compiler does not check it.
    Invoke("BatchSceneMeshFilter", delay);
  } else {
    BatchSceneMeshFilter();
  }
}

int BatchScene::BatchSceneMeshFilter() {
  // The batcher keeps still what holds nothing but drawing and colliders; this component only starts it.
  auto still = [](const engine::Component& component) {
    return dynamic_cast<const BatchScene*>(&component) != nullptr || engine::KeepsStill(component);
  };
  return engine::CombineStaticMeshes(sceneObject(), still).combined;
}

// --- SaveMesh ---

void SaveMesh::Describe(engine::Type<SaveMesh>& type) {
  type.Field("combineSameNameMesh", &SaveMesh::combineSameNameMesh)
      .Field("includeChild", &SaveMesh::includeChild)
      .Field("includeInactive", &SaveMesh::includeInactive)
      .Field("includeDisableRenderer", &SaveMesh::includeDisableRenderer)
      .Field("useTrianginfoMethod", &SaveMesh::useTrianginfoMethod)
      .Field("copyTexturesToObjFolder", &SaveMesh::copyTexturesToObjFolder)
      .Operation("Export", &SaveMesh::Export);
}

// Returns the number of renderers exported. Failure to write gives 0, the same as finding nothing
// to export.
int SaveMesh::Export(std::string file) {
  std::vector<engine::MeshRenderer*> renderers;
  if (includeChild) {
    renderers = sceneObject().GetComponentsInChildren<engine::MeshRenderer>(includeInactive);
  } else if (auto* own = GetComponent<engine::MeshRenderer>()) {
    renderers.push_back(own);
  }
  // GetComponentsInChildren is told about inactive objects only, so switched-off renderers are
  // dropped here, the object's own included.
  std::erase_if(renderers, [&](engine::MeshRenderer* r) { return !includeDisableRenderer && !r->enabled(); });
  // Groups in the order first met; with combineSameNameMesh one group a name. OBJ numbers vertices through the
  // whole file, so each group keeps its own and is numbered when it is written.
  struct Group {
    std::string vertices;
    size_t vertexCount = 0;
    std::vector<std::string> materialAt;       // a range's material, by the face it starts at
    std::vector<size_t> rangeStarts;           // face index where each range starts
    std::vector<std::array<size_t, 3>> faces;  // group-local vertex numbers, from 0
  };
  std::vector<std::string> groupOrder;
  std::map<std::string, Group> groups;
  std::vector<std::shared_ptr<engine::Material>> used;
  int written = 0;
  std::map<std::string, int> seen;
  for (engine::MeshRenderer* renderer : renderers) {
    std::shared_ptr<engine::Mesh> mesh = renderer->drawnMesh();
    // Skipped before the counter and the name bookkeeping, so an empty mesh neither adds to the
    // result nor uses up a suffix.
    if (!mesh || mesh->indices.empty()) continue;
    ++written;
    std::string name = renderer->sceneObject().name();
    // Without combining, repeated names get a suffix: the first "Rock" stays as it is, the second
    // becomes "Rock_1" and the third "Rock_2". seen[name] has already been raised when the suffix
    // is built, hence the minus 1.
    std::string key = combineSameNameMesh ? name : name + (seen[name]++ ? "_" + std::to_string(seen[name] - 1) : "");
    if (!groups.contains(key)) groupOrder.push_back(key);
    Group& group = groups[key];
    const engine::Mat4& pose = renderer->transform().localToWorldMatrix();
    // Normals need the inverse transpose to stay perpendicular under uneven scale: with scale (2,
    // 1, 1), the normal (1, 1, 0) turns into (0.5, 1, 0) before it is normalised.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(pose)));
    // OBJ files are right-handed: x is mirrored back, and with it each triangle's winding.
    auto vertexLine = [&](const engine::MeshVertex& v) {
      engine::Vec3 p(pose * engine::Vec4(v.position, 1));
      engine::Vec3 n = glm::normalize(turn * v.normal);
      // One position, one uv and one normal are written together, so the three lists stay in step
      // and a face can use the same number for all of them. The return value is the vertex's
      // number within the group, before the count goes up.
      group.vertices += engine::Format("v {0} {1} {2}\nvt {3} {4}\nvn {5} {6} {7}\n", -p.x, p.y, p.z, v.uv.x,
                                       1 - v.uv.y, -n.x, n.y, n.z);
      return group.vertexCount++;
    };
    std::vector<engine::SubMesh> ranges = mesh->subMeshes;
    // A mesh without ranges is treated as a single range over all its indices, using the first
    // material.
    if (ranges.empty()) ranges.push_back({0, static_cast<uint32_t>(mesh->indices.size()), 0});
    const auto& materials = renderer->drawnMaterials();
    // The group may already hold vertices of an earlier renderer with the same name, so this
    // mesh's indices are shifted by that many. It has to be read before the loop below adds
    // vertices.
    const size_t base = group.vertexCount;
    // With useTrianginfoMethod the vertices are written corner by corner in the face loop instead,
    // which gives each triangle three of its own and shares none.
    if (!useTrianginfoMethod) {
      for (const engine::MeshVertex& v : mesh->vertices) vertexLine(v);
    }
    for (const engine::SubMesh& range : ranges) {
      // A negative material number falls back to the first material, and one past the end leaves
      // the pointer null, which is written as "Default".
      auto index = static_cast<size_t>(std::max(range.material, 0));
      std::shared_ptr<engine::Material> material = index < materials.size() ? materials[index] : nullptr;
      if (material && std::find(used.begin(), used.end(), material) == used.end()) used.push_back(material);
      // rangeStarts and materialAt grow together and are read by the same position. The start is
      // stored before the range's faces are added, so it is the number of the first of them.
      group.rangeStarts.push_back(group.faces.size());
      group.materialAt.push_back(material ? material->name : "Default");
      const auto end =
          std::min<uint32_t>(range.firstIndex + range.indexCount, static_cast<uint32_t>(mesh->indices.size()));
      // The end is capped at the index count, and i + 2 < end drops an incomplete last triangle: 7
      // indices give faces at 0 and 3 but none at 6.
      for (uint32_t i = range.firstIndex; i + 2 < end; i += 3) {
        std::array<size_t, 3> corner{};
        for (uint32_t k = 0; k < 3; ++k) {
          corner[k] =
              useTrianginfoMethod ? vertexLine(mesh->vertices[mesh->indices[i + k]]) : base + mesh->indices[i + k];
        }
        group.faces.push_back({corner[0], corner[2], corner[1]});
      }
    }
  }
  const std::filesystem::path target(file);
  // The OBJ text names the library without a folder, and the library is written into the same
  // folder, so the two can be moved together. "level.obj" gets "level.mtl".
  const std::string library = target.stem().string() + ".mtl";
  std::string out = "# " + sceneObject().name() + "\nmtllib " + library + "\n";
  // OBJ counts vertices from 1. After a first group of 24 vertices this is 25, so local vertex 0
  // of the second group is written as 25.
  size_t numbered = 1;
  for (const std::string& key : groupOrder) {
    const Group& group = groups[key];
    out += "g " + key + "\n" + group.vertices;
    size_t range = 0;
    // The second condition keeps the loop going for ranges that start after the last face, so
    // their usemtl lines are still written; the break below then ends it.
    for (size_t f = 0; f < group.faces.size() || range < group.rangeStarts.size(); ++f) {
      // A loop and not a single test, because a range without faces starts at the same face number
      // as the range after it.
      while (range < group.rangeStarts.size() && group.rangeStarts[range] == f) {
        out += "usemtl " + group.materialAt[range++] + "\n";
      }
      if (f >= group.faces.size()) break;
      const auto& face = group.faces[f];
      out += engine::Format("f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2}\n", numbered + face[0], numbered + face[1],
                            numbered + face[2]);
    }
    numbered += group.vertexCount;
  }
  // The materials: their colour, and with copyTexturesToObjFolder their pictures copied beside the file.
  std::string mtl;
  const engine::Textures& textures = engine::Textures::Of(world());
  for (const auto& material : used) {
    mtl += engine::Format("newmtl {0}\nKd {1} {2} {3}\nd {4}\n", material->name, material->color.r, material->color.g,
                          material->color.b, material->color.a);
    const std::string& picture = textures.Path(material->texture);
    if (copyTexturesToObjFolder && !picture.empty()) {
      const std::filesystem::path copy = target.parent_path() / std::filesystem::path(picture).filename();
      std::error_code ec;
      // With an error_code the copy reports failure instead of throwing. The material then has no
      // map_Kd line, and the export carries on.
      std::filesystem::copy_file(world().contentDir() / picture, copy,
                                 std::filesystem::copy_options::overwrite_existing, ec);
      if (ec) {
        engine::LogError("{}: cannot copy {} beside the meshes: {}", sceneObject().Path(), picture, ec.message());
      } else {
        mtl += "map_Kd " + copy.filename().string() + "\n";
      }
    }
  }
  std::string error;
  // The library is written only if the mesh file succeeded, because || stops at the first failure.
  if (!engine::WriteFileAtomic(target, out, &error) ||
      !engine::WriteFileAtomic(target.parent_path() / library, mtl, &error)) {
    engine::LogError("{}: cannot write the meshes to {}: {}", sceneObject().Path(), file, error);
    return 0;
  }
  return written;
}

// --- ColorTexturePicker ---

void ColorTexturePicker::Describe(engine::Type<ColorTexturePicker>& type) {
  type.Field("sourceTexture", &ColorTexturePicker::sourceTexture)
      .Field("targetMask", &ColorTexturePicker::targetMask)
      .Operation("ChannelValue", &ColorTexturePicker::ChannelValue);
}

// Hue, saturation and value follow the usual HSV conversion, with hue scaled to 0..1 instead of
// degrees.
float ColorTexturePicker::Channel(engine::Color color, ChanelMask mask) {
  const float high = std::max({color.r, color.g, color.b});
  const float low = std::min({color.r, color.g, color.b});
  switch (mask) {
    case ChanelMask::R:
      return color.r;
    case ChanelMask::G:
      return color.g;
    case ChanelMask::B:
      return color.b;
    case ChanelMask::A:
      return color.a;
    case ChanelMask::Value:
      return high;
    case ChanelMask::Saturation:
      // Black has no saturation to speak of; 0 avoids dividing by zero.
      return high <= 0 ? 0.0f : (high - low) / high;
    case ChanelMask::Hue: {
      const float span = high - low;
      // Grey has no hue, and the span is the divisor below.
      if (span <= 0) return 0;
      float hue;
      // The strongest channel picks the part of the colour wheel: red is centred on 0, green on 2
      // and blue on 4, out of 6. Comparing floats for equality works because high is a copy of one
      // of the three.
      if (high == color.r) {
        hue = (color.g - color.b) / span;
      } else if (high == color.g) {
        hue = 2 + (color.b - color.r) / span;
      } else {
        hue = 4 + (color.r - color.g) / span;
      }
      hue /= 6;
      // Colours between blue and red come out negative and are wrapped: (1, 0, 0.5) gives -0.5 / 6
      // = -0.083, returned as about 0.917.
      return hue < 0 ? hue + 1 : hue;
    }
  }
  return 0;
}

float ColorTexturePicker::ChannelValue(engine::Vec2 uv) {
  engine::Color color;
  // -1 lies outside the 0..1 range of real results, so a caller can tell a picture that could not
  // be read from a channel that is 0.
  if (!SamplePicture(world(), sourceTexture.path, uv, color)) return -1;
  return Channel(color, targetMask);
}

bool SamplePicture(engine::World& world, const std::string& path, engine::Vec2 uv, engine::Color& color) {
  if (path.empty()) return false;
  engine::Textures& textures = engine::Textures::Of(world);
  engine::TextureId id = textures.Load(path);
  const std::vector<uint8_t>& pixels = textures.Pixels(id);
  const engine::Vec2 size = textures.Size(id);
  // The offsets below assume four bytes per pixel, so other formats are refused. On each false
  // return color is left untouched.
  if (pixels.empty() || size.x <= 0 || textures.Format(id) != engine::PixelFormat::Rgba8) return false;
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  // The clamp maps uv.x = 1, which would be one column too far, to the last column, and pulls
  // values outside 0..1 to the nearest edge.
  const int x = std::clamp(static_cast<int>(std::floor(uv.x * size.x)), 0, width - 1);
  // Rows are kept top first; uv runs from the lower left.
  const int y = std::clamp(static_cast<int>(std::floor((1 - uv.y) * size.y)), 0, height - 1);
  // In a 4 by 4 picture, uv (0.5, 0.25) gives x = 2 and y = floor(0.75 * 4) = 3, so the pixel
  // starts at byte (3 * 4 + 2) * 4 = 56.
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  color = {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f, pixels[at + 3] / 255.0f};
  return true;
}

}  // namespace game
