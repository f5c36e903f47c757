/*
 * Builds small scenes in a test world, runs the scene tools on them and checks the names,
 * transforms, materials, tags and ray hits that result. In most cases a component is added,
 * OnEditorReset is called by hand where the test relies on it, public fields are set and one
 * method is called directly. The selector cases form a pipeline: a search fills the selector's
 * result list, conditions on the same object cut that list in place, and a tool such as the
 * material swap acts on what is left. Where a tool does its work during a frame, the test advances
 * the world instead.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/test_world.h"
#include "game/scene_tools/child_layout.h"
#include "game/scene_tools/naming_tools.h"
#include "game/scene_tools/object_selector.h"
#include "game/scene_tools/physics_cast.h"
#include "game/scene_tools/transform_tools.h"

namespace game {
namespace {

using engine::Vec3;

// GoogleTest constructs a new fixture for each test, so every test starts with its own world and
// its own log capture.
class EditorToolsTest : public ::testing::Test {
 protected:
  engine::World& world() { return test.world(); }
  engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
    return world().CreateObject(name, &parent->transform());
  }
  // The renderer goes on a new child, not on the parent itself, so the selector has to find it by
  // searching below the object that carries the tools.
  engine::MeshRenderer* Renderer(engine::SceneObject* parent, const std::string& name,
                                 std::vector<std::string> materials) {
    auto* renderer = Child(parent, name)->AddComponent<engine::MeshRenderer>();
    renderer->mesh = "Cube";
    renderer->materials = std::move(materials);
    return renderer;
  }
  engine::SceneObject* Box(const std::string& name, Vec3 at, bool trigger) {
    engine::SceneObject* box = world().CreateObject(name);
    box->transform().SetPosition(at);
    box->AddComponent<engine::BoxCollider>()->isTrigger = trigger;
    return box;
  }

  // Declared before the world, so it is built first and destroyed last, and still exists while the
  // world is being torn down.
  engine::LogCapture log;
  testing_support::TestWorld test;
};

TEST_F(EditorToolsTest, SelectionByNameAndMaterialSwapsOnlyCompletePairs) {
  engine::SceneObject* yard = world().CreateObject("Yard");
  auto* selector = yard->AddComponent<SceneObjectSelector>();
  selector->OnEditorReset();
  auto* byName = yard->AddComponent<SelectorNameCondition>();
  byName->OnEditorReset();
  auto* byMaterial = yard->AddComponent<SelectorRendererCondition>();
  byMaterial->OnEditorReset();
  EXPECT_EQ(selector->targetTypeName, "MeshRenderer");
  auto* door = Renderer(yard, "FrontDoor", {"m1", "m3", "m1"});
  auto* doorway = Renderer(yard, "DOORWAY", {"m3"});
  auto* gate = Renderer(yard, "Gate", {"m1"});

  // The word matches anywhere in the name and without regard to case: FrontDoor and DOORWAY stay,
  // Gate goes.
  byName->selfExpectWords = {"door"};
  byName->CullResultWithResearch();
  ASSERT_EQ(selector->results.size(), 2u);
  byMaterial->expectMaterials = {"m1"};
  // CullResult narrows the list the name filter left, without a new search. DOORWAY has just m3
  // and drops out; Gate has m1 but was already gone and does not come back.
  byMaterial->CullResult();
  ASSERT_EQ(selector->results.size(), 1u);
  EXPECT_EQ(selector->results[0].Get(), door);

  auto* replace = yard->AddComponent<MaterialReplace>();
  replace->OnEditorReset();
  replace->oldMaterials = {"m1", "m3"};
  replace->newMaterials = {"m2"};  // m3 has no partner and stays
  // Old and new names pair up by position, so m1 becomes m2 in both slots where the door uses it.
  // The swap follows the selection: Gate also uses m1 but is not among the results and keeps it.
  replace->Replace();
  EXPECT_EQ(door->materials, (std::vector<std::string>{"m2", "m3", "m2"}));
  EXPECT_EQ(doorway->materials, (std::vector<std::string>{"m3"}));
  EXPECT_EQ(gate->materials, (std::vector<std::string>{"m1"}));
}

TEST_F(EditorToolsTest, SelectionCullsByCountsTagsAndTransforms) {
  engine::SceneObject* yard = world().CreateObject("Yard");
  auto* selector = yard->AddComponent<SceneObjectSelector>();
  selector->OnEditorReset();
  auto* byCount = yard->AddComponent<SelectorRendererCondition>();
  byCount->OnEditorReset();
  Renderer(yard, "A", {"m1", "m2"});
  Renderer(yard, "B", {"m1", "m2"});  // two neighbours failing the same test both go
  Renderer(yard, "C", {"m1"});
  byCount->requireSingleMatetrial = true;
  // Searches again before culling, so the list need not have been filled beforehand. A and B have
  // two materials each and fail; C has one and stays.
  byCount->CullResultWithResearch();
  ASSERT_EQ(selector->results.size(), 1u);
  EXPECT_EQ(selector->results[0]->sceneObject().name(), "C");

  auto* byTurn = yard->AddComponent<SelectorTransformCondition>();
  byTurn->OnEditorReset();
  selector->targetTypeName = "Transform";
  // Clears earlier roots so that the search covers the Turns subtree alone and the expected count
  // does not depend on what hangs below the yard.
  selector->roots.clear();
  engine::SceneObject* turns = world().CreateObject("Turns");
  selector->roots.emplace_back(&turns->transform());
  for (float yaw : {180.0f, -90.0f, 45.0f}) Child(turns, "T")->transform().SetEulerAngles({0, yaw, 0});
  // Finds four transforms: Turns itself at 0 degrees and its three children. The cull below edits
  // this list, so the search must come first.
  selector->SearchType();
  byTurn->targetValue = 90;
  byTurn->flag = 1;
  byTurn->CullTranformLocalRotationY();
  EXPECT_EQ(selector->results.size(), 2u) << "180 and -90 (read as 270) stay, 45 goes, and the root at 0 goes";
}

TEST_F(EditorToolsTest, CountSuffixesAndDuplicates) {
  struct Case {
    const char* text;
    int index;
  };
  // The index is that of the last colon, provided something follows it: "Wall:1:2" has colons at 4
  // and 6 and gives 6, while a bare trailing colon counts as no suffix and gives -1.
  for (Case c : {Case{"Wall:12", 4}, Case{"Wall:1:2", 6}, Case{"Wall:", -1}, Case{"Wall", -1}}) {
    EXPECT_EQ(SceneObjectSelector::indexOfCountId(c.text), c.index) << c.text;
  }
  engine::SceneObject* wall = world().CreateObject("Wall:12");
  for (int i = 0; i < 3; ++i) Child(wall, "Brick");
  // Renaming twice shows that the old count is replaced and not extended: "Wall:12" becomes
  // "Wall:3", and the second call leaves it at "Wall:3" instead of "Wall:3:3".
  SceneObjectSelector::RenameWithChildCount(wall);
  SceneObjectSelector::RenameWithChildCount(wall);
  EXPECT_EQ(wall->name(), "Wall:3");

  std::vector<engine::Ref<engine::Component>> list;
  auto* a = &world().CreateObject("a")->transform();
  auto* b = &world().CreateObject("b")->transform();
  auto* c = &world().CreateObject("c")->transform();
  list = {a, b, a, nullptr, c};
  // Of equal entries the last one survives, and null entries are dropped. The first a goes, so b
  // moves to the front and the order becomes b, a, c.
  SelectorCondition::CullDuplicateItems(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Get(), b);
  EXPECT_EQ(list[1].Get(), a);
  EXPECT_EQ(list[2].Get(), c);
  EXPECT_EQ(SceneObjectSelector::GetFilterStr(SceneObjectSelector::AssetType::All), "t:object");
  EXPECT_EQ(SceneObjectSelector::GetFilterStr(SceneObjectSelector::AssetType::Mesh), "t:Mesh");
}

TEST_F(EditorToolsTest, GridPlacesActiveChildrenAndClosesGaps) {
  engine::SceneObject* root = world().CreateObject("Grid");
  std::vector<engine::SceneObject*> children;
  for (int i = 0; i < 26; ++i) children.push_back(Child(root, "Cell"));
  auto* grid = root->AddComponent<GridSetPosition>();
  grid->OnEditorReset();
  grid->offset = {10, 2, 10};
  // The grid places its children during the frame, so each change to it needs another frame before
  // positions are read.
  world().Frame(1.0 / 60);
  // Cells fill five to a row and five rows to a layer here. Cell 6 is one column and one row in,
  // giving (10, 0, 10); cell 25 is the first of the second layer, so just its height changes, by
  // 2.
  EXPECT_EQ(children[6]->transform().localPosition(), Vec3(10, 0, 10));
  EXPECT_EQ(children[25]->transform().localPosition(), Vec3(0, 2, 0));
  children[0]->SetActive(false);
  world().Frame(1.0 / 60);
  EXPECT_EQ(children[7]->transform().localPosition(), Vec3(10, 0, 10)) << "the gap closes";
  // A column count of zero must not break the placing. Cell 0 is still inactive, so cell 2 takes
  // slot 1: (10, 0, 0) plus the start position (0, 0, 3).
  grid->columnCount = 0;
  grid->startPosition = {0, 0, 3};
  world().Frame(1.0 / 60);
  EXPECT_EQ(children[2]->transform().localPosition(), Vec3(10, 0, 3));
}

TEST_F(EditorToolsTest, RingsFillCirclesInTurnAndEndWithAnyOffset) {
  // k goes in as an element's overall index and comes back as its index within the circle; n
  // receives that circle's capacity. With 4 in the first circle and 2 more in each next one, 9 - 4
  // = 5 fits the second circle of 6, which is circle 1.
  int k = 9, n = 0;
  EXPECT_EQ(SetPositionCircles::GetCircleIndexInfo(k, 4, 2, n), 1);
  EXPECT_EQ(k, 5);
  // 10 uses up the circles of 4 and 6 exactly, so it opens circle 2, whose capacity is 8.
  k = 10;
  EXPECT_EQ(SetPositionCircles::GetCircleIndexInfo(k, 4, 2, n), 2);
  EXPECT_EQ(n, 8);
  // A shrinking capacity is held at one: the first circle takes 3, and the remaining 47 steps pass
  // one circle each, ending at 1 + 47 = 48.
  k = 50;
  EXPECT_EQ(SetPositionCircles::GetCircleIndexInfo(k, 3, -5, n), 48) << "a circle holds at least one";

  engine::SceneObject* root = world().CreateObject("Rings");
  std::vector<engine::SceneObject*> children;
  for (int i = 0; i < 4; ++i) children.push_back(Child(root, "Post"));
  auto* rings = root->AddComponent<SetPositionCircles>();
  rings->OnEditorReset();
  rings->circleElementInitCount = 4;
  // The first value is the starting radius, the second the first step outward, and the third what
  // each later step grows by: 5, then +1, +1.5 and +2 give 5, 6, 7.5 and 9.5.
  rings->radiuSetting = {5, 1, 0.5f};
  rings->averangeRotationInSameCircle = false;
  rings->SetElementPosition();
  const float radii[] = {5, 6, 7.5f, 9.5f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(glm::length(children[static_cast<size_t>(i)]->transform().localPosition()), radii[i], 1e-4f) << i;
  }
  // With the even spread on, four posts share the circle at 360 / 4 = 90 degrees apart, starting
  // from +z. The zero steps keep the radius at 5.
  rings->averangeRotationInSameCircle = true;
  rings->radiuSetting = {5, 0, 0};
  rings->SetElementPosition();
  EXPECT_NEAR(children[1]->transform().localPosition().x, 5, 1e-4f) << "90 degrees about y";
  EXPECT_NEAR(children[2]->transform().localPosition().z, -5, 1e-4f) << "180 degrees";
}

TEST_F(EditorToolsTest, NearestPointOfASegmentAndAStretchedBeam) {
  auto* math = world().CreateObject("Math")->AddComponent<LineMathf>();
  EXPECT_NEAR(glm::length(math->GetNearstPointInSegment({1, 1, 0}, {0, 0, 0}, {4, 0, 0}) - Vec3(1, 0, 0)), 0, 1e-5f);
  // The projection falls before the start of the segment, so the result is clamped to that end
  // point and does not run on along the line.
  EXPECT_EQ(math->GetNearstPointInSegment({-2, 1, 0}, {0, 0, 0}, {4, 0, 0}), Vec3(0, 0, 0));

  engine::SceneObject* beam = world().CreateObject("Beam");
  engine::SceneObject* target = world().CreateObject("BeamTarget");
  target->transform().SetPosition({0, 0, 6});
  auto* line = beam->AddComponent<LineItemTrack>();
  line->OnEditorReset();
  line->AutoFindTarget();
  ASSERT_EQ(line->targetDot.Get(), nullptr) << "the target is neither a child nor a sibling under a parent";
  line->targetDot = &target->transform();
  // The beam is stretched along z by distance over unit length: 6 / 2 = 3.
  line->unitLength = 2;
  line->FreshLine();
  EXPECT_NEAR(beam->transform().localScale().z, 3, 1e-4f);
}

TEST_F(EditorToolsTest, SnapAdjustAndTrack) {
  struct Case {
    float value, unit, snapped;
  };
  // Values go to the nearest multiple of the unit. 0.25 is two and a half units and settles on the
  // lower, even multiple, 0.2; a unit of 0 returns the value unchanged and avoids a division by
  // zero.
  for (Case c : {Case{0.26f, 0.1f, 0.3f}, Case{-0.24f, 0.1f, -0.2f}, Case{0.25f, 0.1f, 0.2f}, Case{7, 0, 7}}) {
    EXPECT_NEAR(SnapTransformValue::snapFloat(c.value, c.unit), c.snapped, 1e-5f) << c.value << " by " << c.unit;
  }
  auto* adjust = world().CreateObject("Crate")->AddComponent<TransformAdjust>();
  // Turned 90 degrees about y, the crate's own forward axis points along world x, so a move of (0,
  // 0, 1) must show up as x = 1. A move in world axes would leave x at 0.
  adjust->transform().SetEulerAngles({0, 90, 0});
  adjust->adjustValue = {0, 0, 1};
  adjust->Adjust();
  EXPECT_NEAR(adjust->transform().position().x, 1, 1e-5f);
  adjust->targetProperties = TransformAdjust::TransformProperties::Scale;
  adjust->targetCaculation = TransformAdjust::TransformAdjustCalculation::multiply;
  adjust->adjustValue = {2, 2, 2};
  adjust->Adjust();
  EXPECT_EQ(adjust->transform().localScale(), Vec3(2, 2, 2));

  engine::SceneObject* source = world().CreateObject("Source");
  source->transform().SetPosition({4, 6, 8});
  auto* track = world().CreateObject("Follower")->AddComponent<TransformTrack>();
  track->OnEditorReset();
  track->transform().SetPosition({0, 1, 0});
  track->targetTrackPositionTransform = &source->transform();
  // The flags weigh each axis separately: x takes the source's 4 in full, y at 0 keeps the
  // follower's own 1, and z at 0.5 ends halfway to 8.
  track->trackPositionFlag = {1, 0, 0.5f};
  track->TrackInfo();
  EXPECT_EQ(track->transform().position(), Vec3(4, 1, 4));
}

TEST_F(EditorToolsTest, RenamesByPatternMeshAndDuplicateNumber) {
  engine::SceneObject* object = world().CreateObject("x");
  auto* rename = object->AddComponent<MultipleRename>();
  struct Case {
    const char* before;
    const char* oldName;
    const char* targetName;
    bool tail;
    const char* after;
  };
  // "*" stands for the whole name, other text is replaced where it occurs, and an empty old name
  // changes nothing. With the tail mark the target is appended, but not a second time if the name
  // already ends with it.
  for (Case c : {Case{"Anything", "*", "Wall", false, "Wall"}, Case{"BigRock2", "Rock", "Stone", false, "BigStone2"},
                 Case{"Tree", "*", "_LOD", true, "Tree_LOD"}, Case{"Tree_LOD", "*", "_LOD", true, "Tree_LOD"},
                 Case{"Rock", "", "Stone", false, "Rock"}}) {
    object->SetName(c.before);
    rename->oldName = c.oldName;
    rename->targetName = c.targetName;
    rename->addTailMark = c.tail;
    rename->RenameObject();
    EXPECT_EQ(object->name(), c.after) << c.before;
  }
  // The trailing number in brackets is cut when it consists of digits, so "(a)" stays. Trailing
  // blanks go even without a number.
  for (auto [before, after] :
       {std::pair{"Rock (12)", "Rock"}, std::pair{"Rock (a)", "Rock (a)"}, std::pair{"Rock   ", "Rock"}}) {
    object->SetName(before);
    rename->RenameWithTrimDuplicationTrail();
    EXPECT_EQ(object->name(), after) << before;
  }
}

TEST_F(EditorToolsTest, FractionsReduceAndZeroOverZeroEnds) {
  auto* mod = world().CreateObject("Mod")->AddComponent<ModNumbers>();
  struct Case {
    int numerator, denominator, most, resultNumerator, resultDenominator;
  };
  // The last number caps the divisor that may be tried. 12/18 reduces by 6 to 2/3 under a cap of
  // 100, but just by 2 to 6/9 under a cap of 2. 0/0 has no largest divisor, so this case also
  // checks that the search ends.
  for (Case c : {Case{12, 18, 100, 2, 3}, Case{12, 18, 2, 6, 9}, Case{0, 5, 100, 0, 1}, Case{0, 0, 100, 0, 0}}) {
    mod->numerator = c.numerator;
    mod->denominator = c.denominator;
    mod->maxModNumber = c.most;
    mod->CaculeteFraction();
    EXPECT_EQ(mod->resultNumerator, c.resultNumerator) << c.numerator << "/" << c.denominator;
    EXPECT_EQ(mod->resultDenominator, c.resultDenominator) << c.numerator << "/" << c.denominator;
  }
  int a = 12, b = 18;
  // Both numbers are passed by reference and come back divided, so the calls must use variables
  // and the originals are lost.
  EXPECT_EQ(ModNumbers::GetMaxMod(a, b, 100), 6);
  EXPECT_EQ(a, 2) << "the divisor found divides both numbers";
  EXPECT_EQ(b, 3);
}

TEST_F(EditorToolsTest, TextFilterDropsOtherResultsOnlyForExpectedFonts) {
  engine::SceneObject* board = world().CreateObject("Board");
  auto* selector = board->AddComponent<SceneObjectSelector>();
  selector->OnEditorReset();
  auto* byText = board->AddComponent<SelectorTextCondition>();
  byText->OnEditorReset();
  auto* badge = Renderer(board, "Badge", {"m1"});
  auto* title = Child(board, "Title")->AddComponent<engine::Text>();
  title->font = "Sans-Bold";
  struct Case {
    std::vector<std::string> exceptFonts, expectFonts, exceptStyles, expectStyles;
    bool badgeKept;
  };
  // The badge is a mesh renderer and has no font to test. It passes three of the lists and is
  // dropped by a list of expected fonts alone.
  for (const Case& c : std::vector<Case>{{{"Serif"}, {}, {}, {}, true},
                                         {{}, {"Sans-Bold"}, {}, {}, false},
                                         {{}, {}, {"Italic"}, {}, true},
                                         {{}, {}, {}, {"Bold"}, true}}) {
    // The list is refilled by hand because CullResult removes entries in place. The title goes
    // last, so back() finds it whether or not the badge was kept.
    selector->results = {engine::Ref<engine::Component>(badge), engine::Ref<engine::Component>(title)};
    byText->exceptFonts = c.exceptFonts;
    byText->expectFonts = c.expectFonts;
    byText->exceptFontsStyle = c.exceptStyles;
    byText->expectFontsStyle = c.expectStyles;
    byText->CullResult();
    ASSERT_EQ(selector->results.size(), c.badgeKept ? 2u : 1u);
    EXPECT_EQ(selector->results.back().Get(), title) << "the bold sans title passes every case";
  }
}

TEST_F(EditorToolsTest, LayersComeBackByNameAndAStrippedChildIsReported) {
  engine::SceneObject* root = world().CreateObject("Truck");
  engine::SceneObject* wheel = Child(root, "Wheel");
  int ground = world().LayerFromName("Ground");
  ASSERT_GE(ground, 0);
  wheel->SetLayer(ground);
  wheel->SetTag("Player");
  auto* fixer = root->AddComponent<TagsAndLayersFixer>();
  fixer->roots.emplace_back(&root->transform());
  fixer->CacheTagsAndLayers();
  // Overwrites both values after caching, so the checks below pass through the cached copy and not
  // through what was set at first.
  wheel->SetLayer(0);
  wheel->SetTag("");
  Child(root, "Extra");
  // Adds a record that points at child 5, while the truck has two children. It must be reported
  // and skipped without stopping the wheel's own record from being restored.
  fixer->datas[0].childs.push_back(fixer->datas[0].childs[0]);
  fixer->datas[0].childs.back().childIndex = 5;
  fixer->UseCacheTagsAndLayers();
  EXPECT_EQ(wheel->layer(), ground);
  EXPECT_EQ(wheel->tag(), "Player");
  // The text has to match the tool's message word for word, spelling included, so the two must
  // change together.
  EXPECT_EQ(log.Count("didn't contant with child Index 5", engine::LogLevel::Error), 1);
}

TEST_F(EditorToolsTest, FilteredCastsLookThroughTheOtherKind) {
  Box("Volume", {0, 0, 4}, true);
  Box("Wall", {0, 0, 9}, false);
  engine::RaycastHit hit;
  ASSERT_TRUE(PhysicsCast::Raycast({0, 0, 0}, {0, 0, 1}, hit, PhysicsCast::ColliderType::OnlyCollider));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Wall");
  // The wall is centred at 9 m. If the cast went on from the volume near 4 m with the full 6 m
  // again, it would reach about 10 m and wrongly hit the wall.
  EXPECT_FALSE(PhysicsCast::Raycast({0, 0, 0}, {0, 0, 1}, 6.0f, PhysicsCast::ColliderType::OnlyCollider))
      << "the cast past the volume may only reach what is left of 6 m";
  EXPECT_TRUE(PhysicsCast::Raycast({0, 0, 0}, {0, 0, 1}, PhysicsCast::ColliderType::OnlyTrigger));
  // The direction has length 2 on purpose. Lengths are in metres, not multiples of the direction:
  // otherwise the 6 m cast below would reach 12 m and hit the wall.
  const engine::Ray ray{{0, 0, 0}, {0, 0, 2}};
  ASSERT_TRUE(PhysicsCast::Raycast(ray, hit, 20.0f, PhysicsCast::ColliderType::OnlyTrigger));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Volume");
  EXPECT_FALSE(PhysicsCast::Raycast(ray, 6.0f, -1, PhysicsCast::ColliderType::OnlyCollider));
  // A null collider is of neither kind, so it fails even the filter that accepts both.
  EXPECT_FALSE(PhysicsCast::CheckColliderType(nullptr, PhysicsCast::ColliderType::BothTriggerAndCollider));
}

TEST_F(EditorToolsTest, TriggerCheckerCountsByNameAndReportsTheLastExit) {
  auto* checker = world().CreateObject("Gate")->AddComponent<ColliderTriggerChecker>();
  auto* truck = Box("Truck2", {0, 0, 0}, false)->GetComponent<engine::BoxCollider>();
  auto* loader = Box("Loader", {0, 0, 0}, false)->GetComponent<engine::BoxCollider>();
  checker->specialName = "Truck";
  // Without the keyword option the whole name must match, so "Truck" refuses "Truck2"; with it,
  // containing the word is enough.
  checker->useSpecialNameAsKeyWord = false;
  EXPECT_FALSE(checker->CheckCondition(truck));
  checker->useSpecialNameAsKeyWord = true;
  EXPECT_TRUE(checker->CheckCondition(truck));

  // With an empty name both boxes count. The enter and exit calls are made by hand, so no physics
  // step is needed.
  checker->specialName.clear();
  int entries = 0, exits = 0;
  checker->triggerInAction.AddListener([&entries](const engine::Value&) { ++entries; });
  checker->triggerExitAction.AddListener([&exits](const engine::Value&) { ++exits; });
  checker->OnlyTriggerWithFirstOne = false;
  checker->OnTriggerEnter(*truck);
  checker->OnTriggerEnter(*loader);
  // One box is still inside after this, so the exit action must wait until the loader leaves too.
  checker->OnTriggerExit(*truck);
  EXPECT_EQ(exits, 0);
  checker->OnTriggerExit(*loader);
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(exits, 1);
}

// A component that would play if it were given its lifecycle.
class Player : public engine::Component {
 public:
  void OnCreate() override { ++created; }
  int created = 0;
};

TEST_F(EditorToolsTest, WhileEditingGameComponentsStayStillAndEngineOnesWork) {
  // Switched on before anything is created, so no component can receive its lifecycle calls in
  // play mode first.
  world().SetEditing();
  engine::SceneObject* object = world().CreateObject("Prop");
  auto* player = object->AddComponent<Player>();
  object->AddComponent<engine::BoxCollider>();
  object->transform().SetPosition({0, -0.5f, 0});
  // A frame has to pass, or a creation call that was merely postponed would go unnoticed.
  world().Frame(1.0 / 60);
  EXPECT_EQ(player->created, 0);
  EXPECT_TRUE(object->GetComponent<engine::BoxCollider>()->isActiveAndEnabled());
  EXPECT_TRUE(PhysicsCast::Raycast({0, 5, 0}, {0, -1, 0}, PhysicsCast::ColliderType::OnlyCollider))
      << "colliders are there to cast against";
}

}  // namespace
}  // namespace game
