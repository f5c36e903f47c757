/*
 * Turns glTF files into Model objects in the game's left-handed frame, builds the four built-in
 * shapes, and keeps both in a cache for each world. LoadGltf checks the path, lets the glTF reader
 * parse the file with SDL decoding its pictures, then converts in a fixed order: pictures,
 * materials, meshes, nodes, and last skins and animations. The order matters because each step
 * stores indexes into what came before; skins and animations need the table from glTF node numbers
 * to model node numbers that the tree walk fills. Raw buffer data is read through AccessorReader,
 * which checks the range once so that its users need only ask ok(). Code that has a World goes
 * through Models, which loads a path or builds a shape on first request and hands out the same
 * object afterwards.
 */
#include "engine/render/model.h"

#include <SDL.h>
#include <SDL_image.h>
#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Registration<ModelPath> modelPathRegistration("ModelPath");

// glTF colours are linear; materials hold what a designer picks.
float LinearToDisplay(float c) {
  // Clamping first keeps the power away from negative input and the result within 0 to 1. Small
  // values take the straight part of the sRGB curve, the rest the power part: 0.5 linear becomes
  // about 0.735.
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// Red lands in the lowest byte and alpha in the highest, so opaque red packs to 0xFF0000FF. Adding
// 0.5 before the cast rounds to nearest instead of down: 0.5 gives 128.
uint32_t PackColour(Vec4 c) {
  auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16 | channel(c.a) << 24;
}

// Pictures inside a model decode with the same decoder as every other picture.
bool DecodeImage(tinygltf::Image* image, const int, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  // The stream only points at the reader's bytes, without copying them. Passing 1 to IMG_Load_RW
  // makes it close the stream whether or not decoding succeeds, so there is no close here.
  SDL_RWops* source = SDL_RWFromConstMem(bytes, size);
  SDL_Surface* decoded = source ? IMG_Load_RW(source, 1) : nullptr;
  // Whatever the picture's own format, the result has four bytes a pixel. On a little-endian
  // machine ABGR8888 lies in memory as R, G, B, A, the order that LoadGltf hands on as Rgba8.
  SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  if (decoded) SDL_FreeSurface(decoded);
  // Catches a failure of any of the three steps above, since each passes nullptr on to the next.
  if (!rgba) {
    if (error) *error = std::string("a picture in the model does not decode: ") + IMG_GetError();
    return false;
  }
  image->width = rgba->w;
  image->height = rgba->h;
  // These fields describe the converted pixels, not the file's. LoadGltf tests for four components
  // before it makes a texture.
  image->component = 4;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  image->image.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  // Rows are copied one at a time because a surface's pitch may be wider than its width times
  // four, while the destination is tightly packed.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image->image[static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

// Reads element `index` of an accessor as up to four floats (normalised integers to 0..1).
class AccessorReader {
 public:
  // Each early return leaves data_ null, so a missing accessor (index -1), one without a buffer
  // view and one that overruns its buffer all look the same to the caller: ok() is false. The
  // reader keeps pointers into the model's own storage, so the model must outlive it and stay
  // unchanged.
  AccessorReader(const tinygltf::Model& model, int accessorIndex) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) return;
    accessor_ = &model.accessors[static_cast<size_t>(accessorIndex)];
    if (accessor_->bufferView < 0) return;
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(accessor_->bufferView)];
    const tinygltf::Buffer& buffer = model.buffers[static_cast<size_t>(view.buffer)];
    components_ = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor_->type));
    int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor_->componentType));
    if (components_ <= 0 || componentSize <= 0) return;
    // A byteStride of zero means tightly packed elements, so the step is the element's own size:
    // 12 bytes for three floats.
    stride_ = view.byteStride ? view.byteStride : static_cast<size_t>(components_ * componentSize);
    size_t start = view.byteOffset + accessor_->byteOffset;
    // The last element needs only its own bytes, not a whole stride. Ten positions of 12 bytes at
    // a stride of 32, starting at 0, need 32 * 9 + 12 = 300 bytes; asking for 320 would reject
    // valid interleaved data.
    size_t need = accessor_->count ? start + stride_ * (accessor_->count - 1) + components_ * componentSize : start;
    if (need > buffer.data.size()) return;
    data_ = buffer.data.data() + start;
  }

  // Must be true before any of the Read methods is called, as they follow data_ without a test.
  // They do not check the index either; callers keep it below count().
  bool ok() const { return data_ != nullptr; }
  size_t count() const { return accessor_ ? accessor_->count : 0; }
  int components() const { return components_; }

  Vec4 Read(size_t index) const {
    // Components that the accessor lacks keep these defaults, so a three-part colour reads with
    // alpha 1 and a single float, such as a key's time, is found in x.
    Vec4 out(0, 0, 0, 1);
    const unsigned char* at = data_ + stride_ * index;
    for (int c = 0; c < components_ && c < 4; ++c) out[c] = Component(at, c);
    return out;
  }

  /// Component `c` of element `index` as the integer it holds, for joint numbers.
  uint32_t ReadInteger(size_t index, int c) const {
    // Unlike Read, this does not scale: joint 3 stored in a byte comes back as 3, not 3 / 255.
    // Types other than unsigned byte and short give 0.
    const unsigned char* at = data_ + stride_ * index;
    switch (accessor_->componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return at[c];
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, at + c * 2, 2);
        return v;
      }
      default:
        return 0;
    }
  }

  /// Sixteen floats, column by column.
  Mat4 ReadMatrix(size_t index) const {
    // Anything but sixteen floats yields the identity, which leaves a joint's binding pose without
    // effect.
    Mat4 m(1);
    if (accessor_->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || components_ != 16) return m;
    const unsigned char* at = data_ + stride_ * index;
    // glm addresses a matrix as [column][row], so i / 4 is the column and i % 4 the row: the
    // file's value 13 goes to m[3][1], the y of the translation. Copying with memcpy avoids any
    // demand on the alignment of the buffer.
    for (int i = 0; i < 16; ++i) std::memcpy(&m[i / 4][i % 4], at + i * 4, 4);
    return m;
  }

  uint32_t ReadIndex(size_t index) const {
    const unsigned char* at = data_ + stride_ * index;
    switch (accessor_->componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return *at;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, at, 2);
        return v;
      }
      // Types other than unsigned byte and short are read as four bytes, which is glTF's remaining
      // index type, unsigned int.
      default: {
        uint32_t v;
        std::memcpy(&v, at, 4);
        return v;
      }
    }
  }

 private:
  float Component(const unsigned char* at, int c) const {
    switch (accessor_->componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float v;
        std::memcpy(&v, at + c * 4, 4);
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return at[c] / 255.0f;  // colours and uvs of bytes are always normalised
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, at + c * 2, 2);
        return v / 65535.0f;
      }
      default:
        return 0;
    }
  }

  const tinygltf::Accessor* accessor_ = nullptr;
  const unsigned char* data_ = nullptr;
  size_t stride_ = 0;
  int components_ = 0;
};

// One glTF mesh: its primitives' triangles in one mesh, a range each.
std::shared_ptr<Mesh> ConvertMesh(const tinygltf::Model& model, const tinygltf::Mesh& source, int defaultMaterial,
                                  std::string* problem) {
  auto mesh = std::make_shared<Mesh>();
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // A mode of -1 means the file named none, and glTF then takes triangles. Lines, points, strips
    // and fans are passed over.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
    // Gives -1 for an attribute the primitive does not have, which AccessorReader turns into a
    // reader that is not ok().
    auto attribute = [&](const char* name) {
      auto found = primitive.attributes.find(name);
      return found == primitive.attributes.end() ? -1 : found->second;
    };
    AccessorReader positions(model, attribute("POSITION"));
    if (!positions.ok()) {
      *problem = "mesh " + source.name + " has a primitive without positions";
      continue;
    }
    AccessorReader normals(model, attribute("NORMAL"));
    AccessorReader uvs(model, attribute("TEXCOORD_0"));
    AccessorReader colours(model, attribute("COLOR_0"));
    AccessorReader joints(model, attribute("JOINTS_0"));
    AccessorReader weights(model, attribute("WEIGHTS_0"));
    // Skinning is taken only when joints and weights both cover every vertex, since the loop below
    // reads them without a further check on the index.
    bool skinned = joints.ok() && weights.ok() && joints.count() >= positions.count() &&
                   weights.count() >= positions.count() && joints.components() == 4;
    // The number of vertices from earlier primitives. It is added to this primitive's indices at
    // the end: after a first primitive of 100 vertices, index 5 of the second becomes 105.
    auto base = static_cast<uint32_t>(mesh->vertices.size());
    // Keeps the rule that mesh->skin is either empty or holds one entry for each vertex. When the
    // first skinned primitive follows rigid ones, this fills in default entries for the vertices
    // already there; rigid primitives that come later add defaults of their own in the loop.
    if (skinned || !mesh->skin.empty()) mesh->skin.resize(base);
    for (size_t i = 0; i < positions.count(); ++i) {
      MeshVertex vertex;
      Vec4 p = positions.Read(i);
      vertex.position = Vec3(-p.x, p.y, p.z);
      if (normals.ok() && i < normals.count()) {
        Vec4 n = normals.Read(i);
        vertex.normal = Vec3(-n.x, n.y, n.z);
      }
      if (uvs.ok() && i < uvs.count()) vertex.uv = Vec2(uvs.Read(i));
      if (colours.ok() && i < colours.count()) {
        Vec4 c = colours.Read(i);
        if (colours.components() == 3) c.a = 1;
        vertex.rgba = PackColour(c);
      }
      mesh->vertices.push_back(vertex);
      if (skinned) {
        VertexSkin skin;
        Vec4 w = weights.Read(i);
        // Weights are divided by their sum so that they add up to 1: 0.5, 0.25, 0, 0 become 0.667,
        // 0.333, 0, 0. A vertex whose weights are all zero goes wholly to its first joint, which
        // also avoids dividing by zero.
        float total = w.x + w.y + w.z + w.w;
        for (int c = 0; c < 4; ++c) {
          skin.joints[c] = static_cast<uint16_t>(joints.ReadInteger(i, c));
          skin.weights[c] = total > 0 ? w[c] / total : (c == 0 ? 1.0f : 0.0f);
        }
        mesh->skin.push_back(skin);
      } else if (!mesh->skin.empty()) {
        mesh->skin.emplace_back();
      }
    }
    SubMesh range;
    range.firstIndex = static_cast<uint32_t>(mesh->indices.size());
    // A primitive without a material points at the plain one that LoadGltf appends after the
    // file's own, so its number is still an index in Model::materials.
    range.material = primitive.material >= 0 ? primitive.material : defaultMaterial;
    std::vector<uint32_t> triangles;
    if (primitive.indices >= 0) {
      AccessorReader indices(model, primitive.indices);
      if (!indices.ok()) continue;
      for (size_t i = 0; i < indices.count(); ++i) triangles.push_back(indices.ReadIndex(i));
    } else {
      for (size_t i = 0; i < positions.count(); ++i) triangles.push_back(static_cast<uint32_t>(i));
    }
    // Drops an incomplete triangle at the end, 8 indices becoming 6, because the optimizer below
    // takes whole triangles only.
    triangles.resize(triangles.size() / 3 * 3);
    for (uint32_t& index : triangles) {
      // An index past the primitive's vertices would, once base is added, reach another
      // primitive's vertices or run off the array. It is turned to 0 before the optimizer, which
      // also requires indices below the vertex count.
      if (index >= positions.count()) index = 0;
    }
    // Reorders the triangles in place so that neighbours reuse vertices. It must run before base
    // is added, as it is told only this primitive's vertex count.
    meshopt_optimizeVertexCache(triangles.data(), triangles.data(), triangles.size(), positions.count());
    for (uint32_t index : triangles) mesh->indices.push_back(base + index);
    range.indexCount = static_cast<uint32_t>(triangles.size());
    mesh->subMeshes.push_back(range);
  }
  mesh->RecalculateBounds();
  return mesh;
}

// `pictures` runs parallel to the model's images. With no `textures` the material keeps its
// colours and flags but gets no picture.
std::shared_ptr<Material> ConvertMaterial(const tinygltf::Model& model, const tinygltf::Material& source,
                                          const std::vector<TextureId>& pictures, Textures* textures) {
  auto material = std::make_shared<Material>();
  material->name = source.name;
  const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
  if (factor.size() == 4) {
    // Alpha is passed through unconverted, since it is a coverage and not a linear colour.
    material->color =
        Color{LinearToDisplay(static_cast<float>(factor[0])), LinearToDisplay(static_cast<float>(factor[1])),
              LinearToDisplay(static_cast<float>(factor[2])), static_cast<float>(factor[3])};
  }
  if (source.emissiveFactor.size() == 3) {
    material->emission = Color{LinearToDisplay(static_cast<float>(source.emissiveFactor[0])),
                               LinearToDisplay(static_cast<float>(source.emissiveFactor[1])),
                               LinearToDisplay(static_cast<float>(source.emissiveFactor[2])), 1};
  }
  auto strength = source.extensions.find("KHR_materials_emissive_strength");
  if (strength != source.extensions.end() && strength->second.Has("emissiveStrength")) {
    auto s = static_cast<float>(strength->second.Get("emissiveStrength").GetNumberAsDouble());
    // The strength is applied after the conversion, because LinearToDisplay clamps to 1 and would
    // swallow a stronger glow. An emissive channel of 1 with strength 4 therefore ends as 4.
    material->emission.r *= s;
    material->emission.g *= s;
    material->emission.b *= s;
  }
  // Smoothness is the complement of roughness: 0.3 rough gives 0.7 smooth.
  material->smoothness = 1.0f - static_cast<float>(source.pbrMetallicRoughness.roughnessFactor);
  // Only BLEND counts as transparent; glTF's MASK mode is treated as opaque here.
  material->transparent = source.alphaMode == "BLEND";
  material->doubleSided = source.doubleSided;
  int texture = source.pbrMetallicRoughness.baseColorTexture.index;
  if (textures && texture >= 0 && texture < static_cast<int>(model.textures.size())) {
    // A glTF texture is not the picture itself but names an image by number, so the lookup takes
    // two steps, each with its own range check.
    int image = model.textures[static_cast<size_t>(texture)].source;
    if (image >= 0 && image < static_cast<int>(pictures.size()))
      material->texture = pictures[static_cast<size_t>(image)];
  }
  return material;
}

}  // namespace

// Searches in order, so when several nodes share a name the first in depth-first order wins.
int Model::FindNode(std::string_view name) const {
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// An unknown name and a node without a mesh both give nullptr. The mesh is shared with the model,
// not copied.
std::shared_ptr<Mesh> Model::MeshOf(std::string_view nodeName) const {
  int node = FindNode(nodeName);
  if (node < 0 || nodes[static_cast<size_t>(node)].mesh < 0) return nullptr;
  return meshes[static_cast<size_t>(nodes[static_cast<size_t>(node)].mesh)];
}

// The pointer leads into the model's own list, so it holds only as long as the model lives and its
// animations are not changed.
const AnimationClip* Model::FindAnimation(std::string_view name) const {
  for (const AnimationClip& clip : animations) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

// The file's materials come before the appended "Default", so one that the file itself calls
// "Default" is found first.
std::shared_ptr<Material> Model::FindMaterial(std::string_view name) const {
  for (const auto& material : materials) {
    if (material && material->name == name) return material;
  }
  return nullptr;
}

std::shared_ptr<Model> LoadGltf(const std::string& file, const std::string& contentPath, Textures* textures,
                                std::string* error) {
  // The reader takes a folder (an empty content path) for a file of absurd size and fails by running out of memory.
  std::error_code status;
  if (!std::filesystem::is_regular_file(file, status)) {
    if (error) *error = "no such file";
    return nullptr;
  }
  tinygltf::TinyGLTF loader;
  loader.SetImageLoader(&DecodeImage, nullptr);
  tinygltf::Model source;
  std::string err;
  std::string warn;
  // The extension picks the reader, and the comparison is exact: only a lower-case ".glb" is read
  // as binary, everything else as JSON text.
  bool binary = std::filesystem::path(file).extension() == ".glb";
  bool ok = binary ? loader.LoadBinaryFromFile(&source, &err, &warn, file)
                   : loader.LoadASCIIFromFile(&source, &err, &warn, file);
  if (!ok) {
    if (error) *error = err.empty() ? "not a glTF file" : err;
    return nullptr;
  }
  auto model = std::make_shared<Model>();
  model->path = contentPath;

  std::vector<TextureId> pictures;
  for (const tinygltf::Image& image : source.images) {
    // An entry is added for every image, even when no texture is made, because ConvertMaterial
    // looks pictures up by the image's number. Skipping one would shift all that follow.
    TextureId id = 0;
    if (textures && image.component == 4 && !image.image.empty()) {
      id = textures->Create(image.width, image.height, PixelFormat::Rgba8, image.image.data());
      textures->SetRepeat(id, true);
    }
    pictures.push_back(id);
  }
  for (const tinygltf::Material& material : source.materials) {
    model->materials.push_back(ConvertMaterial(source, material, pictures, textures));
  }
  // Taken before the fallback is appended, so it is the fallback's index: with three materials in
  // the file it is 3.
  auto defaultMaterial = static_cast<int>(model->materials.size());
  auto fallback = std::make_shared<Material>();
  fallback->name = "Default";
  model->materials.push_back(fallback);

  // Holds one message at most, the last one found, so a file with many faulty primitives logs a
  // single warning and still loads.
  std::string problem;
  for (const tinygltf::Mesh& mesh : source.meshes)
    model->meshes.push_back(ConvertMesh(source, mesh, defaultMaterial, &problem));
  if (!problem.empty()) LogWarning("{}: {}", contentPath, problem);

  // Parents before children, depth first from the scene's roots.
  std::vector<int> nodeOf(source.nodes.size(), -1);  // glTF node -> index in model->nodes
  // Adds one node and then its subtree. Nodes are handled by index rather than by reference
  // because model->nodes grows during the recursion and may move.
  std::function<void(int, int)> visit = [&](int index, int parent) {
    if (index < 0 || index >= static_cast<int>(source.nodes.size())) return;
    const tinygltf::Node& node = source.nodes[static_cast<size_t>(index)];
    ModelNode out;
    out.name = node.name;
    out.parent = parent;
    out.mesh = node.mesh;
    out.skin = node.skin;
    Vec3 translation(0);
    Quat rotation(1, 0, 0, 0);
    Vec3 scale(1);
    if (node.matrix.size() == 16) {
      Mat4 m;
      for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
      Vec3 skew;
      Vec4 perspective;
      // The skew and perspective parts are dropped, as a ModelNode holds only position, rotation
      // and scale.
      glm::decompose(m, scale, rotation, translation, skew, perspective);
    } else {
      if (node.translation.size() == 3) {
        translation = Vec3(node.translation[0], node.translation[1], node.translation[2]);
      }
      if (node.rotation.size() == 4) {
        // glTF stores a rotation as x, y, z, w while this constructor takes w first, hence index 3
        // at the front.
        rotation = Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                        static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
      }
      if (node.scale.size() == 3) scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
    }
    out.position = Vec3(-translation.x, translation.y, translation.z);
    // The turn about y and z changes sense under the mirror: a quarter turn about y, (0, 0.707, 0,
    // 0.707), becomes (0, -0.707, 0, 0.707). Scale needs no change, since mirroring a scale along
    // the axes gives the same scale.
    out.rotation = Quat(rotation.w, rotation.x, -rotation.y, -rotation.z);
    out.scale = scale;
    // Read before the push, so it is the index the node is about to get. Pushing the node before
    // visiting its children is what puts parents first.
    auto self = static_cast<int>(model->nodes.size());
    nodeOf[static_cast<size_t>(index)] = self;
    if (parent >= 0) model->nodes[static_cast<size_t>(parent)].children.push_back(self);
    model->nodes.push_back(std::move(out));
    for (int child : node.children) visit(child, self);
  };
  std::vector<int> roots;
  // Only one scene is loaded, the default or else the first. Nodes that it does not reach keep -1
  // in nodeOf.
  if (!source.scenes.empty()) {
    int scene = source.defaultScene >= 0 ? source.defaultScene : 0;
    roots = source.scenes[static_cast<size_t>(scene)].nodes;
  } else {
    // Without a scene, the roots are the nodes that no other node lists as a child.
    std::vector<bool> isChild(source.nodes.size(), false);
    for (const auto& node : source.nodes) {
      for (int child : node.children) {
        if (child >= 0 && child < static_cast<int>(isChild.size())) isChild[static_cast<size_t>(child)] = true;
      }
    }
    for (size_t i = 0; i < isChild.size(); ++i) {
      if (!isChild[i]) roots.push_back(static_cast<int>(i));
    }
  }
  for (int root : roots) visit(root, -1);

  // Translates a glTF node number into an index in model->nodes; -1 for a number out of range or a
  // node that the walk did not reach.
  auto modelNode = [&](int index) {
    return index >= 0 && index < static_cast<int>(nodeOf.size()) ? nodeOf[static_cast<size_t>(index)] : -1;
  };
  // The mirror into the game's frame: S M S with S the reflection of x.
  const Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
  for (const tinygltf::Skin& skin : source.skins) {
    ModelSkin out;
    AccessorReader matrices(source, skin.inverseBindMatrices);
    for (size_t j = 0; j < skin.joints.size(); ++j) {
      // A joint that was not reached is stored as -1 rather than left out, because the joint
      // numbers in the vertices count positions in this list.
      out.joints.push_back(modelNode(skin.joints[j]));
      Mat4 inverse = matrices.ok() && j < matrices.count() ? matrices.ReadMatrix(j) : Mat4(1);
      // The mirror is its own inverse, so mirrored matrices multiply together just as the
      // originals did. A translation of (2, 1, 0) becomes (-2, 1, 0).
      out.inverseBind.push_back(mirror * inverse * mirror);
    }
    model->skins.push_back(std::move(out));
  }
  for (const tinygltf::Animation& animation : source.animations) {
    AnimationClip clip;
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      if (channel.sampler < 0 || channel.sampler >= static_cast<int>(animation.samplers.size())) continue;
      const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<size_t>(channel.sampler)];
      AnimationClip::Channel out;
      out.node = modelNode(channel.target_node);
      if (channel.target_path == "translation") {
        out.path = AnimationClip::Path::Position;
      } else if (channel.target_path == "rotation") {
        out.path = AnimationClip::Path::Rotation;
      } else if (channel.target_path == "scale") {
        out.path = AnimationClip::Path::Scale;
      } else {
        continue;  // morph weights are not drawn
      }
      out.step = sampler.interpolation == "STEP";
      AccessorReader times(source, sampler.input);
      AccessorReader values(source, sampler.output);
      bool cubic = sampler.interpolation == "CUBICSPLINE";  // its tangents are skipped: the middle value is the key
      // Channels whose node was not loaded or whose data cannot be read are left out; the rest of
      // the clip is kept.
      if (out.node < 0 || !times.ok() || !values.ok()) continue;
      for (size_t k = 0; k < times.count(); ++k) {
        // A cubic spline stores three values for each key, in-tangent, value and out-tangent, so
        // the value of key 2 is at 2 * 3 + 1 = 7.
        size_t at = cubic ? k * 3 + 1 : k;
        // Stops when values run out before times, so that the two lists always end up the same
        // length.
        if (at >= values.count()) break;
        Vec4 v = values.Read(at);
        // Keys get the same mirroring as the nodes' resting poses; otherwise an animated node
        // would jump to the wrong side. Scale keys stay as they are.
        if (out.path == AnimationClip::Path::Position) v.x = -v.x;
        if (out.path == AnimationClip::Path::Rotation) v = Vec4(v.x, -v.y, -v.z, v.w);
        out.times.push_back(times.Read(k).x);
        out.values.push_back(v);
      }
      // Tested before back(), which is undefined on an empty list.
      if (out.times.empty()) continue;
      // The clip lasts as long as its longest channel.
      clip.length = std::max(clip.length, out.times.back());
      clip.channels.push_back(std::move(out));
    }
    model->animations.push_back(std::move(clip));
  }
  return model;
}

std::shared_ptr<Mesh> MakeBuiltinMesh(std::string_view name) {
  auto mesh = std::make_shared<Mesh>();
  // Adds a rectangle with four vertices of its own, so that each face of the cube has a flat
  // normal instead of sharing corners. `origin` is the lower left corner seen from the front, and
  // v runs from 0 at the top to uvScale.y at the bottom.
  auto quad = [&](Vec3 origin, Vec3 right, Vec3 up, Vec2 uvScale) {
    // For the cube's back face, up (0, 1, 0) x right (1, 0, 0) gives (0, 0, -1), pointing
    // outwards. Normalizing matters for the plane, whose 10 m edges give a product of length 100.
    Vec3 normal = glm::normalize(glm::cross(up, right));  // left-handed: up x right faces the viewer
    auto base = static_cast<uint32_t>(mesh->vertices.size());
    mesh->vertices.push_back({origin, normal, Vec2(0, uvScale.y)});
    mesh->vertices.push_back({origin + right, normal, Vec2(uvScale.x, uvScale.y)});
    mesh->vertices.push_back({origin + right + up, normal, Vec2(uvScale.x, 0)});
    mesh->vertices.push_back({origin + up, normal, Vec2(0, 0)});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
  };
  if (name == "Cube") {
    float h = 0.5f;
    quad({-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {1, 1});  // back (-z)
    quad({h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {1, 1});   // front (+z)
    quad({-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {1, 1});  // left (-x)
    quad({h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 1});   // right (+x)
    quad({-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {1, 1});   // top
    quad({-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {1, 1});  // bottom
  } else if (name == "Plane") {
    quad({-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {1, 1});
  } else if (name == "Quad") {
    quad({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1});
  } else if (name == "Sphere") {
    constexpr int kRings = 12;
    constexpr int kSegments = 24;
    for (int ring = 0; ring <= kRings; ++ring) {
      float v = static_cast<float>(ring) / kRings;
      float theta = v * glm::pi<float>();
      // Both loops include their last step, giving 13 rows of 25 vertices. The first and last
      // vertex of a row share a place but differ in u (0 and 1), so a texture wraps without a
      // smeared strip at the seam.
      for (int segment = 0; segment <= kSegments; ++segment) {
        float u = static_cast<float>(segment) / kSegments;
        float phi = u * glm::two_pi<float>();
        Vec3 n(std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi));
        mesh->vertices.push_back({n * 0.5f, n, Vec2(u, v)});
      }
    }
    for (int ring = 0; ring < kRings; ++ring) {
      for (int segment = 0; segment < kSegments; ++segment) {
        // A row holds kSegments + 1 vertices, so ring 1, segment 2 starts at 1 * 25 + 2 = 27, and
        // b, straight below it, is 52. At the poles one triangle of each pair has no area.
        uint32_t a = static_cast<uint32_t>(ring * (kSegments + 1) + segment);
        uint32_t b = a + kSegments + 1;
        for (uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) mesh->indices.push_back(i);
      }
    }
  } else {
    return nullptr;
  }
  mesh->RecalculateBounds();
  return mesh;
}

Models& Models::Of(World& world) {
  // The list owns one Models for each world. Holding them by unique_ptr keeps their addresses
  // fixed when the list grows, so references returned earlier stay good.
  static std::vector<std::pair<const World*, std::unique_ptr<Models>>> all;
  for (auto& [owner, models] : all) {
    if (owner == &world) return *models;
  }
  all.emplace_back(&world, std::make_unique<Models>(world));
  const World* owner = &world;
  // Removes the entry when the world runs its reset callbacks, so a later world at the same
  // address does not inherit it. References from Of are dead after that and must be fetched again;
  // the next call makes a fresh, empty cache.
  world.OnReset([owner] { std::erase_if(all, [owner](const auto& entry) { return entry.first == owner; }); });
  return *all.back().second;
}

std::shared_ptr<const Model> Models::Load(std::string_view contentPath) {
  std::string key(contentPath);
  if (auto found = loaded_.find(key); found != loaded_.end()) return found->second;
  std::string error;
  auto model = LoadGltf((world_.contentDir() / key).string(), key, &Textures::Of(world_), &error);
  if (!model) LogError("cannot load the model {}: {}", key, error);
  // A failure is stored too, as nullptr, so later requests neither read the file again nor repeat
  // the error. The key is the path exactly as given, so two spellings of one path load two copies.
  loaded_[key] = model;
  return model;
}

// Everyone who asks for a shape shares one mesh, so a change to it shows everywhere it is used;
// MakeBuiltinMesh gives a separate one. An unknown name is remembered as nullptr and logged once.
std::shared_ptr<Mesh> Models::Builtin(std::string_view name) {
  std::string key(name);
  if (auto found = builtins_.find(key); found != builtins_.end()) return found->second;
  auto mesh = MakeBuiltinMesh(name);
  if (!mesh) LogError("no built-in mesh is called '{}'; they are Cube, Plane, Sphere and Quad", key);
  builtins_[key] = mesh;
  return mesh;
}

}  // namespace engine
