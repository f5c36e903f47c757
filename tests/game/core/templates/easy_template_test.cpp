/*
 * Checks how an EasyTemplateNode turns its flat nodeList into a tree of objects and captures such
 * a tree back into the list. Depth alone carries the nesting, and extra component values travel as
 * triples of name, type and text. The fixture writes one small template into a folder of its own
 * and builds a world on it, so the tests control what can be made. LoadAsset creates the new
 * objects at once, while those it replaces go away during the next frame, which is why several
 * tests run one before comparing shapes.
 */
#include "game/core/templates/easy_template.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "engine/scene/world_fixture.h"
#include "game/core/utility/demo_scripts.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

enum class Jump { NEXT, BACK, JUMP };

/// A mission-node-like component that saves its settings with the layout.
class Branch : public EasyTemplateExData {
 public:
  static void Describe(engine::Type<Branch>& type) {
    type.Base<EasyTemplateExData>()
        .Field("isParent", &Branch::isParent)
        .Field("JumpTo", &Branch::JumpTo)
        .Field("speed", &Branch::speed)
        .Field("label", &Branch::label)
        .Field("jump", &Branch::jump);
  }
  // The order of these calls is the order of the triples in dataList. The names have to match
  // those in Describe, because SetExData looks fields up by them. partner is registered here but
  // not described, so it is written out and not read back.
  void GetExData() override {
    EasyTemplateExData::GetExData();
    RegisterValue(isParent, "isParent");
    RegisterValue(JumpTo, "JumpTo");
    RegisterValue(speed, "speed");
    RegisterValue(label, "label");
    RegisterValue(jump, "jump");
    RegisterValue(partner.Get(), "partner");
  }

  bool isParent = false;
  int JumpTo = 0;
  float speed = 1;
  std::string label;
  Jump jump = Jump::NEXT;
  engine::Ref<engine::SceneObject> partner;
};

engine::Registration<Branch> branchRegistration("TestBranch");
// The registered name is what appears as the type in the triple for `jump`.
engine::EnumRegistration<Jump> jumpRegistration("TestBranch.JumpType",
                                                {{"NEXT", Jump::NEXT}, {"BACK", Jump::BACK}, {"JUMP", Jump::JUMP}});

constexpr const char* kPiece = "test/piece";

class EasyTemplateTest : public engine::testing::WorldTest {
 protected:
  /// A content folder of its own, holding one piece: a node with a Branch.
  EasyTemplateTest() {
    // The process id keeps test processes running side by side apart, and the serial keeps the
    // fixtures within one process apart.
    static int serial = 0;
    folder = std::filesystem::temp_directory_path() /
             ("easy-template-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(folder / "templates" / "test");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a world can read it.
    std::ofstream(folder / "templates" / "test" / "piece.json")
        << R"({"name": "Piece", "components": [{"type": "EasyTemplateNode"}, {"type": "TestBranch"}]})";
    UseContent(folder);
  }
  ~EasyTemplateTest() override {
    // The world goes first, since it was built on the folder that is removed next.
    world.reset();
    std::filesystem::remove_all(folder);
  }
  void UseContent(const std::filesystem::path& content) {
    // The old world is destroyed before the new one is built, so two never exist together.
    // Pointers into the old one are invalid after this call.
    world.reset();
    world = std::make_unique<engine::World>(engine::WorldServices{.contentDir = content});
  }
  /// A node object, with its node, under `parent`.
  EasyTemplateNode* Node(const char* name, SceneObject* parent = nullptr) {
    SceneObject* object = world->CreateObject(name, parent ? &parent->transform() : nullptr);
    auto* node = object->AddComponent<EasyTemplateNode>();
    node->FreashAssetName();
    return node;
  }
  // x doubles as a label, as Shape prints it to tell the rebuilt pieces apart.
  static EasyTemplateNodeData Entry(int depth, float x) {
    EasyTemplateNodeData entry;
    entry.name = kPiece;
    entry.depth = depth;
    entry.position = {x, 0, 0};
    entry.template_.path = kPiece;
    return entry;
  }
  std::filesystem::path folder;

  /// The tree below `object` as "x(children)" by local x position, live objects only.
  static std::string Shape(const Transform& object) {
    std::string shape;
    for (const Transform* child : object.children()) {
      if (child->sceneObject().destroying()) continue;
      if (!shape.empty()) shape += " ";
      shape += std::to_string(static_cast<int>(child->localPosition().x));
      if (child->childCount() > 0) shape += "(" + Shape(*child) + ")";
    }
    return shape;
  }
};

TEST_F(EasyTemplateTest, DepthsRebuildAsATreeAndASecondLoadLeavesOneCopy) {
  EasyTemplateNode* layout = Node("Layout");
  // An entry belongs to the nearest earlier entry one level up. The depths 0 1 1 0 1 put 2 and 3
  // under 1, and 5 under 4.
  for (auto [depth, x] : {std::pair{0, 1}, {1, 2}, {1, 3}, {0, 4}, {1, 5}}) layout->nodeList.push_back(Entry(depth, x));
  layout->nodeList[1].angle = {0, 90, 0};
  layout->nodeList[2].scale = {2, 2, 2};
  layout->LoadAsset();
  EXPECT_EQ(Shape(layout->transform()), "1(2 3) 4(5)");
  const Transform& second = *layout->transform().GetChild(0)->GetChild(0);
  EXPECT_NEAR(second.localEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(layout->transform().GetChild(0)->GetChild(1)->localScale(), Vec3(2, 2, 2));

  // Has no node and stands at x 0, so it is the leading "0" in the next shape. The second load
  // must replace the pieces and leave this object.
  SceneObject* keep = world->CreateObject("not a node", &layout->transform());
  layout->LoadAsset();
  Frames(1);
  EXPECT_EQ(Shape(layout->transform()), "0 1(2 3) 4(5)") << "one copy, and children without a node stay";
  EXPECT_EQ(keep->transform().parent(), &layout->transform());
}

TEST_F(EasyTemplateTest, CaptureStoresNodesDepthFirstAndNothingBelowCreatBySelf) {
  EasyTemplateNode* layout = Node("Layout");
  EasyTemplateNode* self = Node("Self", &layout->sceneObject());
  // Self is captured, but what lies below it is not, since it is expected to make that itself.
  self->CreatBySelf = true;
  Node("MadeBySelf", &self->sceneObject());
  SceneObject* plain = world->CreateObject("Plain", &layout->transform());
  // Must not be captured either: the walk does not go down through Plain, which has no node.
  Node("UnderPlain", plain);
  EasyTemplateNode* group = Node("Group", &layout->sceneObject());
  group->transform().SetLocalPosition({0, 0, 7});
  Node("First", &group->sceneObject());
  Node("Second", &group->sceneObject());

  layout->GetNowData();
  struct Expected {
    const char* name;
    int depth;
    bool first;
  };
  // Parents come before their children. The flag marks the first captured node under each parent,
  // here Self under the layout and First under Group.
  const std::vector<Expected> expected = {
      {"Self", 0, true}, {"Group", 0, false}, {"First", 1, true}, {"Second", 1, false}};
  ASSERT_EQ(layout->nodeList.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(layout->nodeList[i].name, expected[i].name);
    EXPECT_EQ(layout->nodeList[i].depth, expected[i].depth);
    EXPECT_EQ(layout->nodeList[i].isFirsrOfChild, expected[i].first);
    EXPECT_TRUE(layout->nodeList[i].template_.path.empty()) << "the authoring tools attach templates";
  }
  EXPECT_EQ(layout->nodeList[1].position, Vec3(0, 0, 7));

  // The capture leaves the paths empty, so they are filled in by hand before anything can be
  // rebuilt.
  for (auto& entry : layout->nodeList) entry.template_.path = kPiece;
  layout->LoadAsset();
  Frames(1);
  // The first "0(0)" is Plain with UnderPlain, then come Self and Group with its two children.
  // Group's position of 7 is on z, so its label is 0 as well.
  EXPECT_EQ(Shape(layout->transform()), "0(0) 0 0(0 0)") << "Plain stays; Self comes back without what it made";
}

TEST_F(EasyTemplateTest, SettingsTravelAsTriplesAndComeBackByFieldName) {
  SceneObject* holder = world->CreateObject("holder");
  auto* branch = holder->AddComponent<Branch>();
  branch->isParent = true;
  branch->JumpTo = 2;
  branch->speed = 0.5f;
  branch->label = "Park here";
  branch->jump = Jump::BACK;
  branch->partner = world->CreateObject("Gate");
  branch->GetExData();
  // Booleans are written with a capital, an enum by the name of its value and an object by its own
  // name.
  const std::vector<EasyTemplatesStringData> expected = {
      {"isParent", "System.Boolean", "True"},  {"JumpTo", "System.Int32", "2"},
      {"speed", "System.Single", "0.5"},       {"label", "System.String", "Park here"},
      {"jump", "TestBranch.JumpType", "BACK"}, {"partner", "SceneObject", "Gate"}};
  EXPECT_EQ(branch->dataList, expected);
  branch->partner = nullptr;
  branch->GetExData();
  // A null object keeps its place in the list with an empty type and an empty value.
  EXPECT_EQ(branch->dataList.back(), (EasyTemplatesStringData{"partner", "", ""}));

  // The bad triples come after the good ones, so if one were applied it would overwrite a value
  // checked below. The defaults of Branch differ from the expected values, so a triple that was
  // not read shows as well.
  std::vector<EasyTemplatesStringData> list = branch->dataList;
  list.push_back({"missing", "System.Int32", "5"});    // no such field
  list.push_back({"speed", "System.Single", "fast"});  // does not parse: the earlier value stays
  list.push_back({"label", "System.Int32", "3"});      // a text field is not an integer
  auto* copy = world->CreateObject("copy")->AddComponent<Branch>();
  copy->SetExData(list);
  EXPECT_TRUE(copy->isParent);
  EXPECT_EQ(copy->JumpTo, 2);
  EXPECT_FLOAT_EQ(copy->speed, 0.5f);
  EXPECT_EQ(copy->label, "Park here");
  // The list holds BACK for this field, so NEXT, the default, shows that SetExData did not apply
  // the enum.
  EXPECT_EQ(copy->jump, Jump::NEXT) << "other types are left to the derived component";
}

TEST_F(EasyTemplateTest, RebuiltEntriesGetTheirSavedValues) {
  EasyTemplateNode* layout = Node("Layout");
  EasyTemplateNodeData entry = Entry(0, 1);
  // AutoCreat is a field of the node and not of Branch, so this triple finds no target and must
  // not reach the node beside it.
  entry.exData = {{"JumpTo", "System.Int32", "2"}, {"AutoCreat", "System.Boolean", "True"}};
  layout->nodeList = {entry};
  layout->LoadAsset();
  const SceneObject& piece = layout->transform().GetChild(0)->sceneObject();
  EXPECT_EQ(piece.GetComponent<Branch>()->JumpTo, 2);
  EXPECT_FALSE(piece.GetComponent<EasyTemplateNode>()->AutoCreat) << "values go to the EasyTemplateExData only";

  // The missing template below logs an error on purpose.
  allowErrors = true;
  // The first entry cannot be made, so the second, at depth 1, has no parent. It must be left out
  // instead of moving up to the layout or to another piece, which leaves the third alone.
  layout->nodeList = {Entry(0, 1), Entry(1, 2), Entry(0, 3)};
  layout->nodeList[0].template_.path = "test/no_such_template";
  layout->LoadAsset();
  Frames(1);
  EXPECT_EQ(Shape(layout->transform()), "3") << "an entry that cannot be made takes its children along";
  EXPECT_EQ(ErrorLines("nodeList[0]"), 1);
}

TEST_F(EasyTemplateTest, TheSampleLayoutBuildsItselfWhenItStarts) {
  const char* content = std::getenv("HAULYARD_CONTENT");
  // Replaces the fixture's small folder with the real content. Without the variable the path is
  // relative to the working directory.
  UseContent(content ? content : "content");
  SceneObject* sample = world->InstantiateTemplate("samples/template_layout");
  ASSERT_NE(sample, nullptr);
  // No LoadAsset is called here: the layout has to build itself within this first frame.
  Frames(1);
  EXPECT_EQ(Shape(sample->transform()), "-4(0 0) 4(0)");
  auto* demo = sample->GetComponent<DemoScript1>();
  ASSERT_NE(demo, nullptr);
  EXPECT_EQ(demo->current.Get(), sample->GetComponent<EasyTemplateNode>());
  // Six is the five pieces in the shape above plus the sample object itself.
  EXPECT_EQ(demo->list.size(), 6u);
}

}  // namespace
}  // namespace game
