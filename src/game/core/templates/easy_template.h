// Level layouts kept as a flat, depth-annotated list of templates with their local poses. The node that holds the list
// rebuilds it as a tree under itself; components deriving from EasyTemplateExData travel with the list as
// name/type/value texts and are written back into the new copies' fields by field name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template_path.h"

namespace engine {
template <class T>
class Type;
class Transform;
}  // namespace engine

namespace game {

/// One saved value of a component.
struct EasyTemplatesStringData {
  static void Describe(engine::Type<EasyTemplatesStringData>& type);
  bool operator==(const EasyTemplatesStringData&) const = default;

  std::string Name;   ///< the field it belongs to
  std::string type;   ///< "System.Boolean", "System.Single", "System.Int32", "System.String" or an enumeration's name
  std::string value;  ///< "True"/"False", decimal text, the text itself, or the enumeration member's name
};

/// A component whose settings are saved with a layout and restored into a rebuilt copy.
class EasyTemplateExData : public engine::Component {
 public:
  static void Describe(engine::Type<EasyTemplateExData>& type);

  /// Clears dataList. A derived component calls this first, then registers each setting with RegisterValue.
  virtual void GetExData();
  /// Sets the registered field named by each triple of the four base types to its value; other types, names that
  /// match no field and texts that do not parse are left alone. A derived component calls this first, then
  /// restores its own extra values.
  virtual void SetExData(const std::vector<EasyTemplatesStringData>& list);

  void RegisterValue(bool value, std::string name);
  void RegisterValue(int value, std::string name);
  void RegisterValue(float value, std::string name);
  /// A text goes through the object form, with its own text as the value.
  void RegisterValue(std::string_view value, std::string name);
  void RegisterValue(const char* value, std::string name) { RegisterValue(std::string_view(value), std::move(name)); }
  /// Any other object: its type's name and its description (none: an empty type and text). Nothing restores these;
  /// a derived component may read them back itself.
  void RegisterValue(const engine::Object* value, std::string name);
  /// An enumeration, by member name; its type is the name the registry knows it by.
  template <class E>
  requires std::is_enum_v<E>
  void RegisterValue(E value, std::string name) {
    RegisterEnum(typeid(E), static_cast<int64_t>(value), std::move(name));
  }

  std::vector<EasyTemplatesStringData> dataList;

  static constexpr std::string_view kBoolean = "System.Boolean";
  static constexpr std::string_view kSingle = "System.Single";
  static constexpr std::string_view kInt32 = "System.Int32";
  static constexpr std::string_view kString = "System.String";

 private:
  void RegisterEnum(const std::type_info& type, int64_t value, std::string name);
  void RegisterObject(std::string type, std::string text, std::string name);
};

/// One stored entry of a layout.
struct EasyTemplateNodeData {
  static void Describe(engine::Type<EasyTemplateNodeData>& type);

  std::string name;  ///< the placed node's assetName
  engine::Vec3 position{0, 0, 0};
  engine::Vec3 angle{0, 0, 0};  ///< local Euler angles, degrees
  engine::Vec3 scale{1, 1, 1};
  int depth = 0;  ///< 0 for a direct child of the node, 1 for a grandchild, ...
  engine::TemplatePath template_;
  std::vector<EasyTemplatesStringData> exData;
  bool isFirsrOfChild = false;  ///< the first entry among its siblings
};

/// A captured object with the objects captured below it.
struct EasyTemplateNodeDataTree {
  std::string name;
  engine::Vec3 position{0, 0, 0};
  engine::Vec3 angle{0, 0, 0};
  engine::Vec3 scale{1, 1, 1};
  engine::TemplatePath template_;
  std::vector<EasyTemplatesStringData> exData;
  std::vector<EasyTemplateNodeDataTree> list;
};

/// Holds a layout and rebuilds it under its own object.
class EasyTemplateNode : public engine::Component {
 public:
  static void Describe(engine::Type<EasyTemplateNode>& type);
  void OnStart() override;

  /// Destroys the nodes placed before, then instantiates the stored list again as a tree under this object.
  void LoadAsset();
  /// Destroys every direct child object that carries an EasyTemplateNode.
  void CleanNodes();
  /// Captures the nodes under this object into nodeList. Entries get no template: the authoring tools attach them.
  void GetNowData();
  /// Fills `tree` from `object` and, unless its node makes its own children, from the nodes below it.
  void ReadFromTransfrom(const engine::Transform& object, EasyTemplateNodeDataTree& tree);
  /// Appends `trees` and everything below them to nodeList, depth first, parents before children.
  void TreeDataToUseData(const std::vector<EasyTemplateNodeDataTree>& trees, int depth);
  /// assetName = the name of this object.
  void FreashAssetName();

  std::string assetName;  ///< the template name this node stands for when it is itself captured
  std::string tag1, tag2, tag3;
  bool CreatBySelf = false;  ///< its children are made by its own code, so a capture leaves them out
  bool AutoCreat = false;    ///< rebuild the stored list when it first runs
  std::vector<EasyTemplateNodeData> nodeList;
};

}  // namespace game
