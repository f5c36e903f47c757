/*
 * Gives materials their named properties and loads them from JSON files, once per name and world.
 * KindOf sorts a property name into the kind of value it takes; Load uses that to check each JSON
 * value and pass it to the matching setter, which writes the plain field. Materials::Of finds the
 * set belonging to a world, and that set hands out shared pointers, so a change to a loaded
 * material shows wherever it is used. Code that wants a change for one object copies the material
 * first, as MeshRenderer does.
 */
#include "engine/render/material.h"

#include <filesystem>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

Registration<MaterialProperty> propertyRegistration("MaterialProperty");

enum class Kind { None, Colour, Number, Vector, Picture };

// Load and IsProperty both go by this table. A new property needs an entry here as well as in its
// setter and getter, or files that name it are refused.
Kind KindOf(std::string_view property) {
  if (property == "color" || property == "emission") return Kind::Colour;
  if (property == "texture" || property == "reflection") return Kind::Picture;
  if (property == "textureScale" || property == "textureOffset") return Kind::Vector;
  if (property == "vertexColors" || property == "smoothness" || property == "transparent" || property == "unlit" ||
      property == "doubleSided" || property == "reflectivity" || property == "_Rotation") {
    return Kind::Number;
  }
  return Kind::None;
}

// Returns false so that a setter can log and fail in one statement.
bool Refuse(const Material& material, std::string_view property, const char* kind) {
  LogError("material {}: no {} property '{}'", material.name, kind, property);
  return false;
}

// Alpha may be left out and is then 1: [1, 0.5, 0] reads as an opaque orange. Any other length
// than three or four fails before `out` is touched.
bool ReadColour(const Json& json, Color& out) {
  if (!json.IsArray() || json.size() < 3 || json.size() > 4) return false;
  out.r = static_cast<float>(json[0].AsNumber());
  out.g = static_cast<float>(json[1].AsNumber());
  out.b = static_cast<float>(json[2].AsNumber());
  out.a = json.size() == 4 ? static_cast<float>(json[3].AsNumber()) : 1.0f;
  return true;
}

}  // namespace

void MaterialProperty::Describe(Type<MaterialProperty>& type) {
  type.Field("material", &MaterialProperty::material)
      .Field("name", &MaterialProperty::name)
      .Field("color", &MaterialProperty::color)
      .Field("value", &MaterialProperty::value)
      .Field("vector", &MaterialProperty::vector)
      .Field("texture", &MaterialProperty::texture);
}

bool Material::IsProperty(std::string_view property) { return KindOf(property) != Kind::None; }

std::string Material::ShaderName() const {
  std::string name = unlit ? "Unlit" : "Lit";
  return transparent ? name + "/Transparent" : name;
}

bool Material::SetColor(std::string_view property, Color value) {
  if (property == "color") {
    color = value;
  } else if (property == "emission") {
    emission = value;
  } else {
    return Refuse(*this, property, "colour");
  }
  return true;
}

// For the on/off properties any value but 0 means on, so 0.5 makes a material transparent. The
// others are stored as given, without clamping.
bool Material::SetFloat(std::string_view property, float value) {
  if (property == "vertexColors") {
    vertexColors = value;
  } else if (property == "smoothness") {
    smoothness = value;
  } else if (property == "transparent") {
    transparent = value != 0;
  } else if (property == "unlit") {
    unlit = value != 0;
  } else if (property == "doubleSided") {
    doubleSided = value != 0;
  } else if (property == "reflectivity") {
    reflectivity = value;
  } else if (property == "_Rotation") {
    rotation = value;
  } else {
    return Refuse(*this, property, "number");
  }
  return true;
}

bool Material::SetVector(std::string_view property, Vec2 value) {
  if (property == "textureScale") {
    textureScale = value;
  } else if (property == "textureOffset") {
    textureOffset = value;
  } else {
    return Refuse(*this, property, "vector");
  }
  return true;
}

bool Material::SetTexture(std::string_view property, TextureId value) {
  if (property == "texture") {
    texture = value;
  } else if (property == "reflection") {
    reflection = value;
  } else {
    return Refuse(*this, property, "texture");
  }
  return true;
}

// The getters log nothing for an unknown name, unlike the setters; here every name but "emission"
// gives the base colour.
Color Material::GetColor(std::string_view property) const {
  if (property == "emission") return emission;
  return color;
}

// On/off properties read back as exactly 1 or 0, whatever number switched them on. An unknown name
// gives 0, which cannot be told from a property that is 0; IsProperty can tell them apart.
float Material::GetFloat(std::string_view property) const {
  if (property == "vertexColors") return vertexColors;
  if (property == "smoothness") return smoothness;
  if (property == "transparent") return transparent ? 1.0f : 0.0f;
  if (property == "unlit") return unlit ? 1.0f : 0.0f;
  if (property == "doubleSided") return doubleSided ? 1.0f : 0.0f;
  if (property == "reflectivity") return reflectivity;
  if (property == "_Rotation") return rotation;
  return 0;
}

Vec2 Material::GetVector(std::string_view property) const {
  return property == "textureOffset" ? textureOffset : textureScale;
}

TextureId Material::GetTexture(std::string_view property) const {
  if (property == "texture") return texture;
  return property == "reflection" ? reflection : 0;
}

// Worlds are told apart by address and searched in a line. Each set sits behind a unique_ptr, so
// the reference returned here stays good when the vector grows for another world.
Materials& Materials::Of(World& world) {
  static std::vector<std::pair<const World*, std::unique_ptr<Materials>>> all;
  for (auto& [owner, materials] : all) {
    if (owner == &world) return *materials;
  }
  all.emplace_back(&world, std::make_unique<Materials>(world));
  const World* owner = &world;
  // The entry goes when the world runs its reset callbacks, so references from Of must not be kept
  // beyond that. The next call to Of makes a fresh set and registers a callback for it again.
  world.OnReset([owner] { std::erase_if(all, [owner](const auto& entry) { return entry.first == owner; }); });
  return *all.back().second;
}

// The error_code form makes a path that cannot be examined count as missing instead of throwing.
bool Materials::Exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(world_.contentDir() / "materials" / (std::string(name) + ".json"), ec);
}

// One object is shared by everything that falls back to it, so copy it before changing it.
std::shared_ptr<Material> Materials::Default() {
  if (!default_) {
    default_ = std::make_shared<Material>();
    default_->name = "Default";
  }
  return default_;
}

// Each name is read from disk at most once in the life of this set; later edits to the file are
// not seen.
std::shared_ptr<Material> Materials::Load(std::string_view name) {
  std::string key(name);
  if (auto found = loaded_.find(key); found != loaded_.end()) return found->second;
  std::string fileName = "materials/" + key + ".json";
  std::shared_ptr<Material> material;
  std::string error;
  auto text = ReadTextFile(world_.contentDir() / fileName, &error);
  std::optional<Json> json;
  if (text) json = Json::Parse(*text, &error);
  // Valid JSON of another shape, such as a list, leaves no parse error, so the message for the log
  // is set here.
  if (json && !json->IsObject()) error = "expected an object of properties";
  if (json && json->IsObject()) {
    material = std::make_shared<Material>();
    material->name = key;
    for (const auto& [property, value] : json->members()) {
      bool ok = false;
      switch (KindOf(property)) {
        case Kind::Colour: {
          Color colour;
          ok = ReadColour(value, colour) && material->SetColor(property, colour);
          break;
        }
        case Kind::Number:
          // Flags may be written as true or false as well as numbers; true becomes 1.
          ok = (value.IsNumber() || value.IsBool()) &&
               material->SetFloat(
                   property, value.IsBool() ? (value.AsBool() ? 1.0f : 0.0f) : static_cast<float>(value.AsNumber()));
          break;
        case Kind::Vector:
          ok = value.IsArray() && value.size() == 2 &&
               material->SetVector(property, Vec2(value[0].AsNumber(), value[1].AsNumber()));
          break;
        case Kind::Picture:
          // A cube texture is drawn at run time; a file names only the flat picture.
          ok = value.IsString() && property == "texture";
          if (ok) {
            Textures& textures = Textures::Of(world_);
            material->texture = textures.Load(value.AsString());
            // Repeating lets uvs beyond 1 wrap round: with a textureScale of 4, uvs from 0 to 1
            // show the picture four times.
            textures.SetRepeat(material->texture, true);
          }
          break;
        case Kind::None:
          break;
      }
      // A property that does not fit keeps its default, and the rest of the file still applies.
      if (!ok)
        LogError("{}: the property '{}' is not one of a material, or its value does not fit", fileName, property);
    }
  } else {
    LogError("cannot load the material {}: {}", fileName, error);
  }
  // A failure is stored too, as nullptr, so a missing file is logged once and not on each request.
  loaded_[key] = material;
  return material;
}

}  // namespace engine
