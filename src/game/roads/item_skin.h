// Scenery variants: a prop placeholder becomes a random prop of the current map's skin, and a scene's shared
// terrain materials and sun take the current map's textures and light.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"

namespace game {

/// One skin variant of a prop kind.
struct ItemSkinMember {
  static void Describe(engine::Type<ItemSkinMember>& type);
  bool operator==(const ItemSkinMember&) const = default;

  /// A uniformly random entry of `skinList`; an empty path when the list is empty.
  engine::TemplatePath GetNewItem() const;

  std::string skinName;
  std::vector<engine::TemplatePath> skinList;
  float density = 1;  ///< Chance, 0 to 1, that a placeholder gets a prop.
};

/// On a prop placeholder, and on the skin templates "Skin/" + type that list the variants.
class ItemSkin : public engine::Component {
 public:
  static void Describe(engine::Type<ItemSkin>& type);

  /// In the garage, turns into a prop of the current map's skin by itself.
  void OnEnable() override;

  /// Replaces this placeholder by a prop of skin `index` (or by nothing, as the skin's density draws). The
  /// placeholder is always gone afterwards; an index the skin lacks places nothing and logs an error.
  void ChangeSkin(int index);

  std::string type = "Tree";  ///< Prop kind; the skin template is "Skin/" + type.
  /// Files hold `type` as "itemType", since a component entry's "type" names its class.
  const std::string& itemType() const { return type; }
  void SetItemType(std::string kind) { type = std::move(kind); }
  std::vector<ItemSkinMember> skinList;  ///< On a skin template: one entry per map skin index.

  /// The skin template's ItemSkin loaded last.
  static inline engine::Ref<ItemSkin> loadSkinItem;

 private:
  void Replace(int index, bool atFrameEnd);
  bool changed_ = false;
};

/// Gives the shared terrain materials and the sun of a scene the current map's look.
class SceneChanger : public engine::Component {
 public:
  static void Describe(engine::Type<SceneChanger>& type);

  void OnCreate() override;

  /// Applies the current map's textures to the five materials and its light to "Directional light".
  void FreashScene();

  // The shared terrain materials, by name (content/materials/NAME.json).
  std::string road;
  std::string cliff;
  std::string two;
  std::string ground;
  std::string bottom;

  /// The current map's skin index (its record's itemSkin).
  static inline int index = 0;
  static inline int loadIndex = 0;
};

}  // namespace game
