/*
 * Checks the helpers that work on scene objects and lists of references, together with the
 * one-instance rule of wSingleton. Each test builds a small hierarchy through Make in the world
 * that the fixture supplies. Destruction is deferred, so the tests run a frame before they expect
 * an object to be gone. Names turns a list of objects into text, which lets an order be compared
 * in one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world_fixture.h"
#include "game/core/utility/demo_scripts.h"
#include "game/core/utility/extensity_method.h"
#include "game/core/utility/w_singleton.h"

namespace game::ExtensityMethodLibrary {
namespace {

using engine::Ref;
using engine::SceneObject;
using E = ExtensityMethod;

class ExtensityObjectsTest : public engine::testing::WorldTest {
 protected:
  SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
    return world->CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* object : objects) names.push_back(object->name());
    return names;
  }
};

TEST_F(ExtensityObjectsTest, PathsLeaveOutTheTopUnlessAsked) {
  SceneObject* r = Make("R");
  SceneObject* a = Make("A", r);
  SceneObject* b = Make("B", a);
  struct Case {
    SceneObject* object;
    bool containRoot;
    const char* path;
  };
  // A top object has nothing above it to leave out, so its path is "R" with either setting.
  for (const Case& c : {Case{b, true, "R/A/B"}, Case{b, false, "A/B"}, Case{r, true, "R"}, Case{r, false, "R"}}) {
    EXPECT_EQ(E::GetPath(c.object->transform(), c.containRoot), c.path);
  }
}

TEST_F(ExtensityObjectsTest, RenameReplacesATrailingCountWithTheChildCount) {
  // The old count is cut off before the new one is added: "Trees:12" with five children becomes
  // "Trees:5", not "Trees:12:5".
  for (const char* name : {"Trees:12", "Trees"}) {
    SceneObject* parent = Make(name);
    for (int i = 0; i < 5; ++i) Make("child", parent);
    ExtensionMethod::RenameWithChildCount(*parent);
    EXPECT_EQ(parent->name(), "Trees:5");
  }
}

TEST_F(ExtensityObjectsTest, ClearNullItemDropsWhatWasDestroyedKeepingTheOrder) {
  std::vector<Ref<SceneObject>> list = {Make("first"), Make("second"), Make("third")};
  // Destroy does not touch the vector. The entry remains as a reference that turns null once the
  // frame has removed the object, and only ClearNullItem takes it out.
  world->Destroy(list[1].Get());
  E::ClearNullItem(list);
  EXPECT_EQ(list.size(), 3u) << "a pending destroy stays until the object is gone";
  Frames(1);
  E::ClearNullItem(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->name(), "first");
  EXPECT_EQ(list[1]->name(), "third");

  std::vector<Ref<engine::Transform>> transforms = {&Make("x")->transform(), &Make("y")->transform()};
  // This destroys the objects behind the transforms but keeps both entries, so the list still
  // needs ClearNullItem after the next frame.
  E::ClearListItemObject(transforms);
  EXPECT_EQ(transforms.size(), 2u);
  Frames(1);
  E::ClearNullItem(transforms);
  EXPECT_TRUE(transforms.empty());
  EXPECT_EQ(world->Find("x"), nullptr);
}

TEST_F(ExtensityObjectsTest, UniqueAddsCompareAgainstTheGrowingList) {
  std::vector<int> list = {3};
  // 1 and the first 2 are appended, the second 2 meets the one just added, and 3 was there from
  // the start, which gives 3, 1, 2.
  ExtensionMethod::AddRangeToListWithUniqueCheck(list, std::vector<int>{1, 2, 2, 3});
  EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
  // 7 is not in the list and is passed over.
  E::RemoveRangeListElement(list, std::vector<int>{2, 7});
  EXPECT_EQ(list, (std::vector<int>{3, 1}));

  // The inherit forms take only items of the list's element type.
  SceneObject* holder = Make("holder");
  auto* demo = holder->AddComponent<DemoScript2>();
  std::vector<Ref<DemoScript2>> demos;
  // The transform is skipped for its type and the second demo as a duplicate, so one of the three
  // items remains.
  E::AddRangeToListWithUniqueCheckInherit(demos, std::vector<Ref<engine::Component>>{demo, &holder->transform(), demo});
  ASSERT_EQ(demos.size(), 1u);
  EXPECT_EQ(demos[0].Get(), demo);
}

TEST_F(ExtensityObjectsTest, SortByNameDecreasingAndChildrenBySibling) {
  std::vector<SceneObject*> objects = {Make("b"), Make("C"), Make("a"), Make("B")};
  E::SortByName(objects, true);
  // Letters rank before case: C leads, both forms of b follow, and a is last. B comes ahead of b
  // although it was last in the input.
  EXPECT_EQ(Names(objects), (std::vector<std::string>{"C", "B", "b", "a"}));

  SceneObject* parent = Make("parent");
  for (const char* name : {"item10", "item2", "item1"}) Make(name, parent);
  // Digits compare as numbers here. Plain text order would put item10 between item1 and item2.
  E::SortChildSibiling(parent->transform(), [](const engine::Transform& a, const engine::Transform& b) {
    return E::NameIncreaseComparison(a, b);
  });
  std::vector<SceneObject*> children;
  for (engine::Transform* child : parent->transform().children()) children.push_back(&child->sceneObject());
  EXPECT_EQ(Names(children), (std::vector<std::string>{"item1", "item2", "item10"}));
  E::SortChildSibiling(parent->transform(), &E::RandomComparison);  // inconsistent, and still safe
  // A random comparison leaves no order to check, only that no child was lost.
  EXPECT_EQ(parent->transform().childCount(), 3);
}

TEST_F(ExtensityObjectsTest, ComponentsByTypeNameFollowTheInactiveRule) {
  SceneObject* root = Make("root");
  SceneObject* hidden = Make("hidden", root);
  SceneObject* below = Make("below", hidden);
  SceneObject* shown = Make("shown", root);
  for (SceneObject* object : {root, below, shown}) object->AddComponent<DemoScript2>();
  hidden->SetActive(false);

  // root and shown count. below is active itself, but its parent hidden is not, so it is left out
  // unless inactive objects are included.
  EXPECT_EQ(E::GetComponentsInChildren(*root, "DemoScript2", false).size(), 2u);
  const auto all = E::GetComponentsInChildren(*root, "DemoScript2", true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(&all[1]->sceneObject(), below) << "depth first, parents before children";
  EXPECT_EQ(E::GetComponentInParent(*below, "Component", false), nullptr) << "stops at the inactive object";
  // The upward search begins with the object itself: below and root carry the script, while hidden
  // between them does not.
  EXPECT_EQ(E::GetComponentsInParent(*below, "DemoScript2", true).size(), 2u);

  // The two failing calls that follow each log an error on purpose, so errors are allowed
  // beforehand.
  allowErrors = true;
  EXPECT_EQ(E::GetComponentInChildren(*root, "", true), nullptr);
  EXPECT_EQ(ErrorLines("is NUll"), 1);
  E::DestroyObject(static_cast<engine::Object*>(nullptr));
  EXPECT_EQ(ErrorLines("Destroy Target Object is NULL"), 1);
}

TEST_F(ExtensityObjectsTest, DemoScriptFindsItsTypeBelowItself) {
  SceneObject* root = Make("root");
  auto* demo = root->AddComponent<DemoScript1>();
  demo->targetTypeName = "DemoScript2";
  demo->includeInactive = true;
  SceneObject* child = Make("child", root);
  child->AddComponent<DemoScript2>();
  child->SetActive(false);
  // The results are read after a frame, so the type name, the flag and the child must be in place
  // before it. The child is inactive, and includeInactive is what brings it into the list.
  Frames(1);
  EXPECT_EQ(demo->list.size(), 1u);
  EXPECT_EQ(&demo->current->sceneObject(), child);
}

class Manager : public wSingleton<Manager> {};

TEST_F(ExtensityObjectsTest, ASecondSingletonDestroysItself) {
  SceneObject* first = Make("first");
  Manager* instance = first->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), instance);
  SceneObject* second = Make("second");
  second->AddComponent<Manager>();
  // The surplus component takes its whole object with it, which shows only after a frame.
  Frames(1);
  EXPECT_EQ(world->Find("second"), nullptr);
  EXPECT_EQ(Manager::Instance(), instance);
}

TEST_F(ExtensityObjectsTest, SingletonIsFoundInTheSceneAndForgottenWithTheWorld) {
  SceneObject* holder = Make("holder");
  holder->SetActive(false);
  Manager* instance = holder->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), nullptr) << "inactive objects are not searched";
  // The null answer before this is not remembered: once the holder is active, the next call finds
  // the component.
  holder->SetActive(true);
  EXPECT_EQ(Manager::Instance(), instance);
  // The old world must be gone before the new one is built; assignment alone would construct the
  // new one while the old still lived. A pointer kept across this step would dangle, hence the
  // null expected below.
  world.reset();
  world = std::make_unique<engine::World>(engine::WorldServices{});
  EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
}  // namespace game::ExtensityMethodLibrary
