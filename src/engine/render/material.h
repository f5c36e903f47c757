#pragma once
// How a surface looks. Materials are shared by name (a model's own, or a file content/materials/<name>.json), and a
// mesh renderer takes its own copy the first time something of it is changed for one object only (a truck's paint).
// Properties are named, so that content and code use the same words:
//
//   color         Color   multiplies everything; its alpha is the surface's opacity when "transparent" is 1
//   emission      Color   light of its own, added after lighting (lamps, the beacon)
//   texture       texture multiplies the colour; repeats "textureScale" times across the mesh's uvs
//   textureScale  Vec2
//   textureOffset Vec2    added to the uvs after the scale: a scrolling belt moves it each frame
//   vertexColors  0 to 1  how much the mesh's vertex colours (baked shade) multiply in
//   smoothness    0 to 1  the sun's highlight
//   transparent   0 or 1  alpha blended, drawn after the opaque world
//   unlit         0 or 1  colour as it is, without light or shadow
//   doubleSided   0 or 1  both faces drawn
//   reflection    cube texture  the surroundings mirrored in the surface (a cube drawn by a camera)
//   reflectivity  0 to 1  how much of the reflection shows, more at a glancing angle
//   _Rotation     degrees a sky material turns its picture about the vertical (see Sky)

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "engine/render/textures.h"

namespace engine {

class World;

class Material {
 public:
  std::string name;
  Color color{1, 1, 1, 1};     ///< As a designer picks it (sRGB), straight alpha.
  Color emission{0, 0, 0, 1};  ///< sRGB; channels above 1 glow brighter.
  TextureId texture = 0;
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};
  float vertexColors = 1;
  float smoothness = 0.2f;
  bool transparent = false;
  bool unlit = false;
  bool doubleSided = false;
  TextureId reflection = 0;  ///< A cube texture (Textures::CreateCube), or 0.
  float reflectivity = 0;
  float rotation = 0;  ///< "_Rotation": degrees, for sky materials.

  /// Sets a named property; false (and a logged error) for a name that is not one, or one of another kind.
  bool SetColor(std::string_view property, Color value);
  bool SetFloat(std::string_view property, float value);
  bool SetVector(std::string_view property, Vec2 value);
  bool SetTexture(std::string_view property, TextureId value);
  Color GetColor(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  Vec2 GetVector(std::string_view property) const;
  TextureId GetTexture(std::string_view property) const;
  /// Whether `property` is one of the names above.
  static bool IsProperty(std::string_view property);
  /// The program that draws the surface, by name: "Lit" or "Unlit", with "/Transparent" when it is blended.
  std::string ShaderName() const;
};

/// One property of a material set for one object in content: {"material": "Body", "name": "color", "color": [..]}.
struct MaterialProperty {
  static void Describe(Type<MaterialProperty>& type);
  bool operator==(const MaterialProperty&) const = default;

  std::string material;  ///< The material's name; empty for all of the object's materials.
  std::string name;      ///< The property (see Material).
  Color color{1, 1, 1, 1};
  float value = 0;
  Vec2 vector{1, 1};
  TexturePath texture;
};

/// The shared materials of a world, loaded by name from content/materials/<name>.json on first use.
class Materials {
 public:
  static Materials& Of(World& world);
  explicit Materials(World& world) : world_(world) {}

  /// The shared material of that file; nullptr (and one logged error naming it) when there is none.
  std::shared_ptr<Material> Load(std::string_view name);
  /// Whether content/materials/<name>.json exists.
  bool Exists(std::string_view name) const;
  /// The plain white material drawn where none is given.
  std::shared_ptr<Material> Default();

 private:
  World& world_;
  std::unordered_map<std::string, std::shared_ptr<Material>> loaded_;
  std::shared_ptr<Material> default_;
};

}  // namespace engine
