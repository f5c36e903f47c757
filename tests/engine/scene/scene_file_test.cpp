/*
 * Checks how scenes, templates and copies are built from JSON and saved back, and how scenes and
 * layer names are read from a content folder. Each test gets a temporary folder and a world that
 * reads from it; tests write the files they need or pass parsed JSON directly. Spinner carries one
 * field of each reference kind and notes its speed in OnCreate, which shows whether fields were
 * set before callbacks ran. References are written as paths and resolved to objects or components
 * once built.
 */
#include "engine/scene/scene_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/reflect/event_list.h"
#include "engine/reflect/type.h"
#include "engine/scene/world.h"
#include "world_fixture.h"

namespace engine::testing {

/// A component with references of each kind, for files and copies.
class Spinner : public Component {
 public:
  // The field names are the keys used in the JSON and in error texts. The operation name is what
  // an event binding calls.
  static void Describe(Type<Spinner>& type) {
    type.Base<Component>()
        .Field("speed", &Spinner::speed)
        .Field("pivot", &Spinner::pivot)
        .Field("target", &Spinner::target)
        .Field("others", &Spinner::others)
        .Field("onDone", &Spinner::onDone)
        .Operation("Spin", &Spinner::Spin);
  }
  void OnCreate() override { createdWithSpeed = speed; }
  void Spin(float amount) { turned += amount; }

  float speed = 1;
  Ref<Transform> pivot;
  Ref<SceneObject> target;
  std::vector<Ref<Spinner>> others;
  EventList onDone;
  float turned = 0;
  // Stays at -1 until OnCreate has run, which tells a prototype from a live object.
  float createdWithSpeed = -1;
};

namespace {

// The registered name is the one a file gives as the component's "type".
Registration<Spinner> spinnerRegistration("Spinner");
Registration<Recorder> recorderRegistration("Recorder");

/// A content folder of its own for one test.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    static int serial = 0;
    // The process id keeps test programs running side by side apart, and the serial number keeps
    // tests within one program apart.
    folder = std::filesystem::temp_directory_path() /
             ("scene-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(folder);
    WorldServices services;
    services.contentDir = folder;
    world = std::make_unique<World>(services);
    // The journal is static and would otherwise still hold lines from the test before.
    Recorder::journal.clear();
  }
  ~ContentTest() override {
    // The world goes first, so that its teardown still has the folder and any error it logs is
    // counted below.
    world.reset();
    std::filesystem::remove_all(folder);
    if (!allowErrors) {
      for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
  }
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder / path).parent_path());
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // world reads it.
    std::ofstream(folder / path) << text;
  }
  static Json Parse(const std::string& text) {
    std::string error;
    std::optional<Json> json = Json::Parse(text, &error);
    EXPECT_TRUE(json) << error;
    // After a failed parse the test is marked failed and goes on with a default Json, rather than
    // reading an empty optional.
    return json ? *json : Json();
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world->Frame(1.0 / 60);
  }

  // Declared before the world, so it is already there when the world is built.
  LogCapture log;
  std::filesystem::path folder;
  std::unique_ptr<World> world;
  bool allowErrors = false;
};

// Paths start at the object that holds the component: "." is itself, "Arm" a child, "../Camera" a
// sibling. The two children named Bucket are deliberate, as a bare name means the first of them.
// The text is also compared with what SaveScene writes, so an added entry must have the form and
// key order that saving gives.
const char* kLevel = R"({"objects": [
  {"name": "Level", "tag": "Finish", "layer": 3, "components": [
     {"type": "Spinner", "speed": 2.5, "pivot": "Arm/Bucket", "target": "../Camera", "others": [".", "Arm"],
      "onDone": [{"target": "Arm:Spinner", "operation": "Spin", "argument": 1.5},
                 {"target": "../Camera", "operation": "SetActive", "passArgument": true}]}],
   "children": [
     {"name": "Arm", "components": [{"type": "Transform", "localPosition": [0.0, 1.0, 0.0]}, {"type": "Spinner"}],
      "children": [{"name": "Bucket", "active": false}, {"name": "Bucket", "components": [{"type": "Spinner", "target": "../Bucket"}]}]}]},
  {"name": "Camera", "components": [{"type": "Transform", "localEulerAngles": [30.0, 0.0, 0.0]}]}]})";

using SceneFileTest = ContentTest;

TEST_F(SceneFileTest, AScenePlaysBackAsItWasWritten) {
  Json document = Parse(kLevel);
  Scene* scene = world->LoadSceneFromJson("Level", document);
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->rootObjects().size(), 2u);
  SceneObject* level = scene->rootObjects()[0];
  auto* spinner = level->GetComponent<Spinner>();
  EXPECT_EQ(spinner->createdWithSpeed, 2.5f) << "OnCreate runs after the fields are set";
  EXPECT_EQ(spinner->pivot.Get(), level->transform().Find("Arm/Bucket"));
  EXPECT_EQ(spinner->target.Get(), scene->rootObjects()[1]);
  // The same kind of path gives a transform, an object or a component, depending on the type of
  // the field that holds it.
  EXPECT_EQ(spinner->others[1].Get(), level->transform().Find("Arm")->sceneObject().GetComponent<Spinner>());
  // A full round trip: fields at their default values, such as those of Arm's Spinner, are left
  // out when saving.
  EXPECT_EQ(SaveScene(scene->rootObjects()).Dump(), document.Dump());

  std::vector<SceneObject*> roots = world->RootObjects();
  // With no base object and a list of roots, paths are written and read from the root's name down.
  PathCodec absolute(nullptr, &roots);
  std::string error;
  EXPECT_EQ(GetField(*spinner, "pivot", absolute, &error)->Dump(), R"("Level/Arm/Bucket")");
  // Siblings of the same name are told apart by a number counted from 0, so Bucket#1 is the second
  // one, at sibling index 1.
  ASSERT_TRUE(SetField(*spinner, "target", Json("Level/Arm/Bucket#1"), absolute, &error)) << error;
  EXPECT_EQ(spinner->target->transform().GetSiblingIndex(), 1);

  // The first binding uses its own stored argument and adds 1.5 to turned, which began at 0. The
  // second is marked passArgument, so it takes the false given here and deactivates Camera.
  spinner->onDone.Invoke(false);
  EXPECT_EQ(spinner->others[1]->turned, 1.5f);
  EXPECT_FALSE(scene->rootObjects()[1]->activeSelf());
}

TEST_F(SceneFileTest, ABadFileNamesTheFileTheObjectAndTheField) {
  allowErrors = true;
  struct Case {
    const char* entry;
    const char* error;
  };
  // In the third case both entries of others are bad, and the error expected last is the one for
  // index 0. There ".." is Level, which exists but has no Spinner.
  const Case cases[] = {
      {R"({"name": "Truck", "components": [{"type": "Spinner", "speed": "fast"}]})",
       R"(scenes/Bad.json: Level/Truck: Spinner.speed: expected a number, got "fast")"},
      {R"({"name": "Truck", "components": [{"type": "Spinner", "pivot": "Nowhere"}]})",
       "scenes/Bad.json: Level/Truck: Spinner.pivot: no object at Nowhere (nothing named Nowhere)"},
      {R"({"name": "Truck", "components": [{"type": "Spinner", "others": ["..", "Ghost"]}]})",
       "scenes/Bad.json: Level/Truck: Spinner.others[0]: .. is not a Ref<Spinner>"},
      {R"({"name": "Truck", "components": [{"type": "Rocket"}]})",
       "scenes/Bad.json: Level/Truck: unknown component type Rocket"},
      {R"({"name": "Truck", "colour": "red"})", "scenes/Bad.json: Level/Truck: unknown member colour"},
      {R"({"name": "Truck", "components": [{"type": "Spinner", "spead": 1}]})",
       "scenes/Bad.json: Level/Truck: Spinner.spead: no such field"},
      {R"({"template": "Bus/Missing"})",
       R"(scenes/Bad.json: Level/"Bus/Missing": template "Bus/Missing" could not be loaded)"},
  };
  for (const Case& one : cases) {
    // Each entry is placed as a child of Level, which is why the expected errors read Level/Truck.
    Json entries = Parse(std::string(R"([{"name": "Level", "children": [)") + one.entry + "]}]");
    LoadReport report;
    BuildObjects(*world, entries, "scenes/Bad.json", report);
    ASSERT_FALSE(report.errors.empty()) << one.entry;
    EXPECT_EQ(report.errors.back(), one.error);
  }
}

TEST_F(SceneFileTest, TemplatesNestWithOverridesAndTheirPrototypesCanBeRead) {
  // A template is named by its path below the templates folder, without the extension.
  Write("templates/Bus/Wheel.json", R"({"name": "Wheel", "components": [{"type": "Spinner", "speed": 3.0}]})");
  Write("templates/Bus/Loader.json", R"({"name": "Loader", "components": [{"type": "Spinner", "pivot": "Arm"}],
    "children": [{"name": "Arm"}, {"template": "Bus/Wheel", "name": "FrontWheel"}]})");
  SceneObject* prototype = world->LoadTemplate("Bus/Loader");
  ASSERT_NE(prototype, nullptr);
  EXPECT_FALSE(prototype->activeInHierarchy());
  EXPECT_EQ(prototype->GetComponent<Spinner>()->createdWithSpeed, -1) << "a prototype gets no callbacks";
  // The value comes from the Wheel template, reached under the name FrontWheel that Loader gives
  // it.
  EXPECT_EQ(prototype->transform().Find("FrontWheel")->sceneObject().GetComponent<Spinner>()->speed, 3.0f);
  // A prototype belongs to no scene search, so it cannot be mistaken for an object in play.
  EXPECT_EQ(world->Find("Loader"), nullptr);

  // The entry's own components change the template's root, its children are added to those of the
  // template, and overrides reach deeper objects by their path. The wheel's speed thus goes from 3
  // to 7.
  Json document = Parse(R"({"objects": [{"template": "Bus/Loader", "name": "Loader 2",
    "components": [{"type": "Transform", "localPosition": [5.0, 0.0, 0.0]}],
    "children": [{"name": "Extra"}],
    "overrides": {"FrontWheel": {"components": [{"type": "Spinner", "speed": 7.0}]}}}]})");
  Scene* scene = world->LoadSceneFromJson("Yard", document);
  SceneObject* loader = scene->rootObjects()[0];
  EXPECT_EQ(loader->name(), "Loader 2");
  EXPECT_EQ(loader->GetComponent<Spinner>()->pivot.Get(), loader->transform().Find("Arm")) << "points into the copy";
  auto* wheel = loader->transform().Find("FrontWheel")->sceneObject().GetComponent<Spinner>();
  EXPECT_EQ(wheel->speed, 7.0f);
  EXPECT_EQ(wheel->createdWithSpeed, 7.0f) << "overrides are set before OnCreate";
  EXPECT_NE(loader->transform().Find("Extra"), nullptr);
  EXPECT_EQ(SaveScene(scene->rootObjects()).Dump(), document.Dump()) << "saved as the template and what differs";
}

TEST_F(SceneFileTest, CopiesPointTheirReferencesAndBindingsIntoTheCopy) {
  Scene* scene = world->LoadSceneFromJson("Level", Parse(kLevel));
  SceneObject* level = scene->rootObjects()[0];
  SceneObject* camera = scene->rootObjects()[1];
  level->SetActive(false);
  SceneObject* copy = world->Instantiate(*level);
  EXPECT_FALSE(copy->activeSelf()) << "an inactive original gives an inactive copy";
  auto* spinner = copy->GetComponent<Spinner>();
  Transform* arm = copy->transform().Find("Arm");
  // The original's pivot pointed into its own tree, so the copy's points to the matching Bucket in
  // the copy.
  EXPECT_EQ(spinner->pivot.Get(), copy->transform().Find("Arm/Bucket"));
  EXPECT_EQ(spinner->target.Get(), camera) << "what lies outside the original stays";
  EXPECT_EQ(spinner->others[0].Get(), spinner);
  // Targets of event bindings are moved over in the same way as fields.
  EXPECT_EQ(spinner->onDone.bindings[0].target.Get(), arm->sceneObject().GetComponent<Spinner>());
  // Given a component, Instantiate copies its whole object and returns the matching component of
  // that copy.
  Spinner* counterpart = world->Instantiate(*arm->sceneObject().GetComponent<Spinner>());
  ASSERT_NE(counterpart, nullptr) << "a component's copy is its counterpart in the copy of its object";
  EXPECT_EQ(counterpart->sceneObject().name(), "Arm");
  EXPECT_NE(counterpart, arm->sceneObject().GetComponent<Spinner>());
}

/// Copies its own object from its OnCreate, until there are four.
struct Breeder : Component {
  // Shared by all copies, so a test must set it back to 0 before it starts.
  static inline int made = 0;
  void OnCreate() override {
    // Counted before copying, which is what ends the chain: the first three calls each make a
    // copy, and the fourth sees 4 and stops.
    if (++made < 4) world().Instantiate(sceneObject());
  }
};
Registration<Breeder> breederRegistration("Breeder");

TEST_F(SceneFileTest, InstantiatingInsideOnCreateIsSafe) {
  Breeder::made = 0;
  SceneObject* first = world->CreateObject("Breeder");
  first->AddComponent<Breeder>();
  // The whole chain has run by the time AddComponent returns, with no frame needed.
  EXPECT_EQ(Breeder::made, 4);
  EXPECT_EQ(world->activeScene().rootObjects().size(), 4u);
}

class SceneLoadingTest : public ContentTest {
 protected:
  SceneLoadingTest() {
    // The order of this list gives the build indices: Boot is 0 and Menu is 1.
    Write("scenes/scenes.json", R"(["Boot", "Menu"])");
    Write("scenes/Boot.json", R"({"objects": [{"name": "Old", "components": [{"type": "Recorder"}]},
                                               {"name": "Keeper", "components": [{"type": "Recorder"}]}]})");
    Write("scenes/Menu.json", R"({"objects": [{"name": "New", "components": [{"type": "Recorder"}]}]})");
  }
};

TEST_F(SceneLoadingTest, ScenesLoadByIndexOrNameInAnyCase) {
  ASSERT_TRUE(world->LoadScene(0));
  EXPECT_EQ(world->activeScene().name(), "Boot");
  world->KeepAcrossScenes(*world->Find("Keeper"));
  std::vector<std::string> loaded;
  // Registered after Boot was loaded, so Menu is the one load it sees.
  world->OnSceneLoaded([&](Scene& scene, LoadMode) { loaded.push_back(scene.name()); });
  Recorder::journal.clear();
  ASSERT_TRUE(world->LoadScene("mENU"));
  EXPECT_EQ(world->activeScene().name(), "Menu") << "the scene's own spelling";
  EXPECT_EQ(world->activeScene().buildIndex(), 1);
  // The old scene is taken down before the new one's objects are created. Keeper appears nowhere,
  // since moving to another scene neither disables nor creates it again.
  EXPECT_EQ(Recorder::journal,
            (std::vector<std::string>{"Old.OnDisable", "Old.OnDestroy", "New.OnCreate", "New.OnEnable"}));
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu"}));
  EXPECT_NE(world->Find("Keeper"), nullptr) << "a persistent root stays";
  EXPECT_FALSE(world->LoadScene("Nowhere"));
  EXPECT_EQ(log.Count("scene Nowhere is not in the scene list", LogLevel::Error), 1);
  // Read in the fixture's destructor, so setting it here still covers the error logged above.
  allowErrors = true;
}

TEST_F(SceneLoadingTest, ALoadOverFramesWaitsAtNinetyPercentUntilReleased) {
  world->LoadScene("Boot");
  std::shared_ptr<SceneLoad> load = world->LoadSceneAsync("menu");
  ASSERT_TRUE(load);
  // Set before the first frame, so that the scene cannot start as soon as it is ready.
  load->allowActivation = false;
  EXPECT_EQ(load->progress(), 0.0f);
  Frames(5);
  // Further frames do not move it past 0.9: the last tenth stands for the start of the scene,
  // which is held back.
  EXPECT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(world->activeScene().name(), "Boot");
  EXPECT_EQ(world->Find("New"), nullptr) << "not seen before it starts";
  load->allowActivation = true;
  // One frame after the release is enough to start Menu and remove Boot.
  Frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(world->activeScene().name(), "Menu");
  EXPECT_NE(world->Find("New"), nullptr);
  EXPECT_EQ(world->Find("Old"), nullptr);
}

using LayerNamesTest = ContentTest;

TEST_F(LayerNamesTest, LayersAreNamedByTheContentFolder) {
  // Written after the world was built, so this relies on the names being read at the first lookup.
  // A name's place in the array is its layer number, counted from 0, hence 4 for Cargo.
  Write("data/layers.json", R"(["Default", "Ground", "Road", "", "Cargo", "Trigger Zone"])");
  EXPECT_EQ(world->LayerFromName("Cargo"), 4);
  EXPECT_EQ(world->LayerFromName("Road"), 2);
  EXPECT_EQ(world->LayerFromName("cargo"), -1) << "names are matched as spelt";
  EXPECT_EQ(world->LayerFromName(""), -1) << "an unnamed layer is not found by the empty name";
  EXPECT_EQ(world->LayerName(5), "Trigger Zone");
  // 31 is a layer the file does not name and 32 lies beyond the last one; both give an empty name.
  EXPECT_EQ(world->LayerName(31), "");
  EXPECT_EQ(world->LayerName(32), "");
}

TEST_F(LayerNamesTest, ABadLayerFileIsReportedAndNamesNothing) {
  allowErrors = true;
  // Valid JSON, but an object where an array is expected, so no name is taken from it.
  Write("data/layers.json", R"({"Cargo": 4})");
  EXPECT_EQ(world->LayerFromName("Cargo"), -1);
  EXPECT_EQ(log.Count("data/layers.json: expected an array of at most 32 layer names", LogLevel::Error), 1);
  // A second lookup must not read the file again, or the count below would be 2.
  EXPECT_EQ(world->LayerFromName("Default"), -1);
  EXPECT_EQ(log.Count("data/layers.json", LogLevel::Error), 1) << "read and reported once";
}

}  // namespace
}  // namespace engine::testing
