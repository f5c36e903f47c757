/*
 * Swaps prop placeholders for props of a numbered skin and applies a map record's textures and
 * light to a scene. A prop kind's template, such as Skin/Tree, holds the variants; Replace picks
 * one by index, lets its density decide, and puts an instance where the placeholder stood. The two
 * components meet in the static SceneChanger::index, which SceneChanger::OnCreate fills from the
 * map record and garage placeholders read when first enabled. The changer therefore has to be
 * created before those placeholders are enabled. Elsewhere the caller of ChangeSkin supplies the
 * index.
 */
#include "game/roads/item_skin.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/textures.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/data/data_extensions.h"
#include "game/core/main.h"

namespace game {
namespace {

engine::Registration<ItemSkinMember> memberRegistration("ItemSkinMember");
engine::Registration<ItemSkin> skinRegistration("ItemSkin");
engine::Registration<SceneChanger> changerRegistration("SceneChanger");

constexpr const char* kGarageScene = "Garage";
constexpr const char* kSunName = "Directional light";

// A texture resource as the map records name it ("SceneTex/quarry_road"): a picture under textures/, PNG unless the
// name carries its own extension.
std::string TexturePath(const std::string& name) {
  // "SceneTex/quarry_road" has no dot and becomes "textures/SceneTex/quarry_road.png"; "sky.jpg"
  // becomes "textures/sky.jpg".
  const bool extension = name.find('.') != std::string::npos;
  return "textures/" + name + (extension ? "" : ".png");
}

}  // namespace

// --- ItemSkinMember ---

void ItemSkinMember::Describe(engine::Type<ItemSkinMember>& type) {
  type.Field("skinName", &ItemSkinMember::skinName)
      .Field("skinList", &ItemSkinMember::skinList)
      .Field("density", &ItemSkinMember::density);
}

engine::TemplatePath ItemSkinMember::GetNewItem() const {
  if (skinList.empty()) return {};
  // The result is used as an index, so this relies on Range leaving out its upper bound: three
  // entries give 0, 1 or 2. An empty list has to return earlier, as it has no valid index.
  return skinList[static_cast<size_t>(engine::World::Current().random().Range(0, static_cast<int>(skinList.size())))];
}

// --- ItemSkin ---

void ItemSkin::Describe(engine::Type<ItemSkin>& type) {
  // NotSaved qualifies the type field just before it, so the order of this chain matters: the prop
  // kind reaches files through the itemType property.
  type.Base<engine::Component>()
      .Field("type", &ItemSkin::type)
      .NotSaved()
      .Property("itemType", &ItemSkin::itemType, &ItemSkin::SetItemType)
      .Field("skinList", &ItemSkin::skinList)
      .Operation("ChangeSkin", &ItemSkin::ChangeSkin);
}

void ItemSkin::OnEnable() {
  // The flag is set before the scene is checked, so the first enabling is the only one that can
  // trigger a replacement here. ChangeSkin does not look at it.
  if (changed_) return;
  changed_ = true;
  const engine::Scene* scene = sceneObject().scene();
  if (scene && scene->name() == kGarageScene) Replace(SceneChanger::index, true);
}

void ItemSkin::ChangeSkin(int index) { Replace(index, false); }

void ItemSkin::Replace(int index, bool atFrameEnd) {
  engine::World& world = this->world();
  engine::SceneObject* skin = world.LoadTemplate("Skin/" + type);
  // The static reference outlives a world, so a reset has to clear it. Testing for an empty
  // reference keeps later replacements from adding a handler each while a template is loaded.
  if (!loadSkinItem) world.OnReset([] { loadSkinItem = nullptr; });
  loadSkinItem = skin ? skin->GetComponent<ItemSkin>() : nullptr;
  // Drawn before the checks, so a missing template or variant still uses up one random number.
  // GetNewItem draws again for a non-empty list, even when the density then rejects the prop.
  const float r = world.random().Value01();
  const ItemSkin* source = loadSkinItem.Get();
  if (!source) {
    engine::LogError("{}: no skin template Skin/{}", sceneObject().Path(), type);
  } else if (index < 0 || index >= static_cast<int>(source->skinList.size())) {
    engine::LogError("{}: the skin Skin/{} has no variant {}", sceneObject().Path(), type, index);
  } else {
    const ItemSkinMember& member = source->skinList[static_cast<size_t>(index)];
    const engine::TemplatePath item = member.GetNewItem();
    // With a density of 0.3 a draw of 0.25 places the prop, while 0.6 leaves the spot empty.
    if (r <= member.density && !item.path.empty()) {
      if (engine::SceneObject* prop = item.Instantiate(world)) {
        engine::Transform& here = transform();
        prop->transform().SetPositionAndRotation(here.position(), here.rotation());
        prop->transform().SetParent(here.parent(), true);
        // Local scale is relative to the parent, so it is copied once the prop has the same parent
        // as the placeholder.
        prop->transform().SetLocalScale(here.localScale());
      }
    }
  }
  // The placeholder goes in every case: at once when called between frames or while a designer edits (so that a
  // save no longer holds it), at the frame's end from inside its own activation or a frame.
  if (!atFrameEnd && (world.editing() || !world.inFrame())) {
    // This removes the object that owns this component, so no member may be used after it.
    world.DestroyImmediate(&sceneObject());
  } else {
    world.Destroy(&sceneObject());
  }
}

// --- SceneChanger ---

void SceneChanger::Describe(engine::Type<SceneChanger>& type) {
  type.Base<engine::Component>()
      .Field("road", &SceneChanger::road)
      .Field("cliff", &SceneChanger::cliff)
      .Field("two", &SceneChanger::two)
      .Field("ground", &SceneChanger::ground)
      .Field("bottom", &SceneChanger::bottom)
      .Operation("FreashScene", &SceneChanger::FreashScene);
}

void SceneChanger::OnCreate() {
  loadIndex = 0;
  // Both statics outlive the world, and without this handler the next one would start with the
  // skin index of the last.
  world().OnReset([] {
    index = 0;
    loadIndex = 0;
  });
  FreashScene();
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  // Without a user or a map record, index keeps the value it had.
  if (!user) return;
  if (RecordRef<SceneDataData> map = DataExtensions::TryGetCustom<SceneDataData>(user->nowScene.get())) {
    index = map->itemSkin.get();
  }
}

void SceneChanger::FreashScene() {
  RecordRef<UserDataData> user = Main::Sington().GetUserData();
  RecordRef<SceneDataData> map = user ? DataExtensions::TryGetCustom<SceneDataData>(user->nowScene.get()) : nullptr;
  if (!map) {
    engine::LogError("{}: no record of the current map", sceneObject().Path());
    return;
  }
  engine::World& world = this->world();
  engine::Materials& materials = engine::Materials::Of(world);
  engine::Textures& textures = engine::Textures::Of(world);
  // Each entry ties a material name set on this component to the texture the map record gives for
  // it.
  const std::pair<const std::string*, std::string> pairs[] = {{&road, map->roadTexture.get()},
                                                              {&cliff, map->cliffTexture.get()},
                                                              {&two, map->twoTexture.get()},
                                                              {&ground, map->groundTexture.get()},
                                                              {&bottom, map->bottomTexture.get()}};
  for (const auto& [material, texture] : pairs) {
    // An empty name on either side leaves that material with the texture it already has.
    if (material->empty() || texture.empty()) continue;
    std::shared_ptr<engine::Material> shared = materials.Load(*material);
    if (!shared) continue;
    shared->texture = textures.Load(TexturePath(texture));
    // Repeating tiles the picture wherever texture coordinates run outside 0 to 1.
    textures.SetRepeat(shared->texture, true);
  }
  // A scene without this object, or without a Light on it, keeps its lighting and logs nothing.
  if (engine::SceneObject* sun = world.Find(kSunName)) {
    if (auto* light = sun->GetComponent<engine::Light>()) light->intensity = map->light.get();
  }
}

}  // namespace game
