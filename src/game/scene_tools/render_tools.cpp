/*
 * Drives sky rotation, reflection cubes, particles on a frozen clock and a colour readout, each
 * from its own per-frame method. The sky and cube components write into materials loaded by name,
 * which others may share, so both undo their changes on destruction. The sky control must read a
 * material's rotation before its first write, and the cube must be drawn before its faces can be
 * saved. The particle and colour components work on a component reference that may be empty.
 */
#include "game/scene_tools/render_tools.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace game {
namespace {

engine::Registration<SkyBoxRotationControl> skyRegistration("SkyBoxRotationControl");
engine::Registration<RenderSkyboxCubemap> cubeRegistration("RenderSkyboxCubemap");
engine::Registration<RealTimeParticle> particleRegistration("RealTimeParticle");
engine::Registration<ColorShow> colorShowRegistration("ColorShow");

}  // namespace

// --- SkyBoxRotationControl ---

void SkyBoxRotationControl::Describe(engine::Type<SkyBoxRotationControl>& type) {
  type.Field("detectRenderSettingSkybox", &SkyBoxRotationControl::detectRenderSettingSkybox)
      .Field("speed", &SkyBoxRotationControl::speed)
      .Field("skybox", &SkyBoxRotationControl::skybox)
      .Field("oldValue", &SkyBoxRotationControl::oldValue)
      .Field("currentValue", &SkyBoxRotationControl::currentValue)
      .Operation("ChangeSkyBox", &SkyBoxRotationControl::ChangeSkyBox)
      .Operation("UpdateSkypboxRotation", &SkyBoxRotationControl::UpdateSkypboxRotation);
}

// Loads the material only when the name differs from the last one loaded. A failed load is
// remembered too, so a missing material is not asked for again until the name changes.
engine::Material* SkyBoxRotationControl::Skybox() {
  if (skybox.empty()) return nullptr;
  if (materialName_ != skybox) {
    materialName_ = skybox;
    material_ = engine::Materials::Of(world()).Load(skybox);
  }
  return material_.get();
}

void SkyBoxRotationControl::OnFrame() {
  if (detectRenderSettingSkybox) {
    const auto& skies = engine::Renderer::Of(world()).scene().skies;
    // A scene without skies gives an empty name, which restores the previous material and then
    // leaves nothing to turn.
    ChangeSkyBox(skies.empty() ? std::string() : skies.front()->material);
  }
  UpdateSkypboxRotation();
}

// The order matters: Skybox() looks up the current name, so the old material has to be restored
// before skybox is replaced.
void SkyBoxRotationControl::ChangeSkyBox(std::string targetSkyBox) {
  if (targetSkyBox == skybox) return;
  // A rotation never read was never changed: writing the unread -1 back would spoil the material.
  if (engine::Material* old = Skybox(); old != nullptr && oldValue >= 0) old->SetFloat(kRotationProperty, oldValue);
  // Marks the rotation as unread, so that the next update takes it from the new material.
  oldValue = -1;
  skybox = std::move(targetSkyBox);
}

void SkyBoxRotationControl::UpdateSkypboxRotation() {
  engine::Material* material = Skybox();
  if (material == nullptr) return;
  if (oldValue < 0) {
    // Taken before the first write below; read any later, it would be a rotation this component
    // had already changed.
    oldValue = material->GetFloat(kRotationProperty);
    currentValue = oldValue;
  }
  float turned = currentValue + speed * world().time().deltaTime();
  // Wraps in both directions: 365 becomes 5, and -10 becomes 350 because floor rounds down to -1
  // turn. A negative speed therefore works as well.
  turned -= 360.0f * std::floor(turned / 360.0f);
  currentValue = std::clamp(turned, 0.0f, 360.0f);
  material->SetFloat(kRotationProperty, currentValue);
}

void SkyBoxRotationControl::OnDestroy() {
  if (engine::Material* material = Skybox(); material != nullptr && oldValue >= 0) {
    material->SetFloat(kRotationProperty, oldValue);
  }
}

// --- RenderSkyboxCubemap ---

void RenderSkyboxCubemap::Describe(engine::Type<RenderSkyboxCubemap>& type) {
  type.Field("useRealtimeReflection", &RenderSkyboxCubemap::useRealtimeReflection)
      .Field("frameCountInterval", &RenderSkyboxCubemap::frameCountInterval)
      .Field("textureSize", &RenderSkyboxCubemap::textureSize)
      .Field("renderCamera", &RenderSkyboxCubemap::renderCamera)
      .Field("alwayCreatNew", &RenderSkyboxCubemap::alwayCreatNew)
      .Field("targetFormat", &RenderSkyboxCubemap::targetFormat)
      .Field("targetMaterials", &RenderSkyboxCubemap::targetMaterials)
      .Field("targetProprotyNames", &RenderSkyboxCubemap::targetProprotyNames)
      .Field("saveTexturesPath", &RenderSkyboxCubemap::saveTexturesPath)
      .Operation("RenderCubemap", &RenderSkyboxCubemap::RenderCubemap)
      .Operation("RendersOnFrame", &RenderSkyboxCubemap::RendersOnFrame)
      .Operation("SaveCubemapFaces", &RenderSkyboxCubemap::SaveCubemapFaces);
}

bool RenderSkyboxCubemap::RendersOnFrame(int frame) const {
  // An interval of 30 picks frames 0, 30, 60 and so on. Testing for 0 or less first also keeps the
  // remainder from dividing by zero.
  return frameCountInterval <= 0 || frame % frameCountInterval == 0;
}

void RenderSkyboxCubemap::OnFrame() {
  if (useRealtimeReflection && RendersOnFrame(world().time().frameCount())) RenderCubemap();
}

// Reuses the cube between calls and gives 0 when none can be made. A changed textureSize alone
// does not remake an existing cube; only its format is compared.
engine::TextureId RenderSkyboxCubemap::RenderCubemap() {
  engine::Textures& textures = engine::Textures::Of(world());
  // With alwayCreatNew off, a cube of another format stays in use.
  if (cubemap != 0 && alwayCreatNew && textures.Format(cubemap) != targetFormat) {
    textures.Release(cubemap);
    cubemap = 0;
  }
  // An id that is not a cube texture is forgotten without being released, and a new cube takes its
  // place.
  if (cubemap != 0 && !textures.IsCube(cubemap)) cubemap = 0;
  if (cubemap == 0) cubemap = textures.CreateCube(textureSize, targetFormat);
  if (cubemap == 0) return 0;
  // Without a camera the cube is not drawn, yet the materials below still receive it.
  if (engine::Camera* camera = renderCamera.Get()) engine::Renderer::Of(world()).RenderToCube(*camera, cubemap);
  engine::Materials& materials = engine::Materials::Of(world());
  // Materials and property names pair up by index, so a material beyond the end of the name list
  // is passed over.
  for (size_t i = 0; i < targetMaterials.size(); ++i) {
    // Missing materials and names are passed over, so that one gap does not cost the others their reflection.
    if (targetMaterials[i].empty() || i >= targetProprotyNames.size() || targetProprotyNames[i].empty()) continue;
    if (auto material = materials.Load(targetMaterials[i])) material->SetTexture(targetProprotyNames[i], cubemap);
  }
  return cubemap;
}

int RenderSkyboxCubemap::SaveCubemapFaces() {
  // An existing cube is saved as it was last drawn, without a fresh render.
  if (cubemap == 0 || !engine::Textures::Of(world()).IsCube(cubemap)) RenderCubemap();
  if (cubemap == 0) return 0;
  const std::filesystem::path folder = saveTexturesPath.empty() ? "." : saveTexturesPath;
  std::error_code ec;
  // A failure here is not reported at once; it shows when the first file cannot be written.
  std::filesystem::create_directories(folder, ec);
  static constexpr const char* kFaces[6] = {"px", "nx", "py", "ny", "pz", "nz"};
  int written = 0;
  for (int face = 0; face < 6; ++face) {
    engine::PixelImage image = engine::Renderer::Of(world()).ReadCubeFace(cubemap, face);
    // The first face that fails ends the work, so a result of 3 means that px, nx and py were
    // written.
    if (image.rgba.empty()) return written;
    std::string error;
    const std::filesystem::path file = folder / (sceneObject().name() + "_" + kFaces[face] + ".png");
    if (!engine::SavePng(file, image, &error)) {
      engine::LogError("{}: cannot write {}: {}", sceneObject().Path(), file.string(), error);
      return written;
    }
    ++written;
  }
  return written;
}

void RenderSkyboxCubemap::OnDestroy() {
  if (cubemap == 0) return;
  engine::Materials& materials = engine::Materials::Of(world());
  for (size_t i = 0; i < targetMaterials.size() && i < targetProprotyNames.size(); ++i) {
    if (targetMaterials[i].empty() || targetProprotyNames[i].empty()) continue;
    auto material = materials.Load(targetMaterials[i]);
    // A material that has since been given another texture keeps it.
    if (material && material->GetTexture(targetProprotyNames[i]) == cubemap) {
      material->SetTexture(targetProprotyNames[i], 0);
    }
  }
  // Released only after the materials have let go, so that none of those cleared above still
  // points at a released texture.
  engine::Textures::Of(world()).Release(cubemap);
  cubemap = 0;
}

// --- RealTimeParticle ---

void RealTimeParticle::Describe(engine::Type<RealTimeParticle>& type) {
  type.Field("useUnscaleDelta", &RealTimeParticle::useUnscaleDelta);
}

void RealTimeParticle::OnCreate() {
  // A particle system assigned beforehand is kept; the own object is searched only when there is
  // none.
  if (!_particle) _particle = GetComponent<engine::ParticleSystem>();
  _timeAtLastFrame = world().time().realtimeSinceStartup();
}

void RealTimeParticle::OnEditorReset() {
  if (!_particle) _particle = GetComponent<engine::ParticleSystem>();
}

void RealTimeParticle::OnFrame() {
  engine::ParticleSystem* particle = _particle.Get();
  if (particle == nullptr) return;
  const engine::Time& time = world().time();
  if (useUnscaleDelta) {
    _deltaTime = time.unscaledDeltaTime();
  } else {
    // Measured on every frame in this mode, frozen or not. Otherwise the first frozen frame would
    // step over all the time since the last freeze: from 10.00 to 10.02 seconds the step is 0.02.
    _deltaTime = time.realtimeSinceStartup() - _timeAtLastFrame;
    _timeAtLastFrame = time.realtimeSinceStartup();
  }
  // Only a time scale of practically zero counts as frozen; at other scales this component adds no
  // steps of its own.
  if (std::abs(time.timeScale()) < kFrozenScale) {
    particle->Simulate(_deltaTime, false, false);
    // Starts the system again if it is not playing after the manual step.
    if (!particle->isPlaying()) particle->Play();
  }
}

// --- ColorShow ---

void ColorShow::Describe(engine::Type<ColorShow>& type) {
  type.Field("targetText", &ColorShow::targetText)
      .Field("targetColor", &ColorShow::targetColor)
      .Field("currentMax", &ColorShow::currentMax)
      .Field("colorList", &ColorShow::colorList)
      .Operation("AddColorValueStringToText", &ColorShow::AddColorValueStringToText)
      .Operation("AddColorToList", &ColorShow::AddColorToList)
      .Operation("ClearText", &ColorShow::ClearText);
}

void ColorShow::OnEditorReset() {
  if (!targetText) targetText = GetComponent<engine::Text>();
}

Color32 ColorShow::ToColor32(engine::Color color) {
  // nearbyint rounds as the current mode says, which is to the nearest, halves to even.
  auto channel = [](float value) {
    // Clamping comes first because converting a float outside the byte range is undefined. For
    // example, 1.2 gives 255, and 0.5 gives 127.5, which rounds to the even 128.
    return static_cast<uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  Color32 bytes;
  bytes.r = channel(color.r);
  bytes.g = channel(color.g);
  bytes.b = channel(color.b);
  bytes.a = channel(color.a);
  return bytes;
}

void ColorShow::OnFrame() {
  // Without a text, targetColor keeps the value it was given and is still passed to currentMax.
  if (engine::Text* text = targetText.Get()) targetColor = ToColor32(text->color);
  currentMax.SetColor(targetColor);
}

// Appends the value as of the last OnFrame, on a new line unless the text is empty. The colour
// joins the list even when there is no text to write to.
void ColorShow::AddColorValueStringToText() {
  if (engine::Text* text = targetText.Get()) {
    if (!text->text.empty()) text->text += "\n";
    text->text += currentMax.value;
  }
  AddColorToList();
}

void ColorShow::AddColorToList() { colorList.emplace_back(currentMax.color); }

// Empties the text only; the colours collected in colorList stay.
void ColorShow::ClearText() {
  if (engine::Text* text = targetText.Get()) text->text.clear();
}

}  // namespace game
