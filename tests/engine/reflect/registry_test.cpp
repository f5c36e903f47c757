/*
 * Registers a few sample types and exercises what reflection does with them: saving and loading
 * fields as JSON, copying, access by name, and event bindings. Machine has a field of nearly every
 * supported kind, and its Describe lists what the registry may see. The fixture makes three
 * machines labelled a, b and c, enters them in the current ObjectTable and gives them to a
 * LabelCodec, which turns references into labels and back. Expected texts depend on the order of
 * registration and on the default values of the members.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/reflect/event_list.h"
#include "engine/reflect/serialize.h"

namespace engine {
namespace {

// The gap before Drive makes its value differ from its place in the list, so mixing up the two
// would show.
enum class Gear : uint8_t { Park, Reverse, Drive = 5 };
EnumRegistration<Gear> gears("Gear", {{"Park", Gear::Park}, {"Reverse", Gear::Reverse}, {"Drive", Gear::Drive}});

struct Wheel {
  float radius = 0.5f;
  std::string name;
  static void Describe(Type<Wheel>& type) { type.Field("radius", &Wheel::radius).Field("name", &Wheel::name); }
};

struct ModelPath : ResourcePath {};

class Machine : public Object {
 public:
  // The order of the Field calls is the order of the fields in saved JSON and in fields(), so
  // moving one changes the expected texts. Scaled is overloaded, so its signature must be spelled
  // out for the compiler to pick a function.
  static void Describe(Type<Machine>& type) {
    type.Field("on", &Machine::on)
        .Field("count", &Machine::count)
        .Field("speed", &Machine::speed)
        .Field("stamp", &Machine::stamp)
        .Field("label", &Machine::label)
        .Field("offset", &Machine::offset)
        .Field("size", &Machine::size)
        .Field("tint", &Machine::tint)
        .Field("turn", &Machine::turn)
        .Field("color", &Machine::color)
        .Field("gear", &Machine::gear)
        .Field("partner", &Machine::partner)
        .Field("fleet", &Machine::fleet)
        .Field("numbers", &Machine::numbers)
        .Field("wheels", &Machine::wheels)
        .Field("spare", &Machine::spare)
        .Field("onDone", &Machine::onDone)
        .Field("model", &Machine::model)
        .Operation("Add", &Machine::Add)
        .Operation("Say", &Machine::Say)
        .Operation("Twice", &Machine::Twice)
        .Operation("Shift", &Machine::Shift)
        .Operation("Adopt", &Machine::Adopt)
        .Operation("Itself", &Machine::Itself)
        .Operation("Load", &Machine::Load)
        .Operation<float(float)>("Scaled", &Machine::Scaled)
        .Operation<float(float, float)>("Scaled", &Machine::Scaled);
  }
  // This text opens the error lines that event bindings log, as in "machine b: ...".
  std::string Describe() const override { return "machine " + label; }

  // These initial values are the defaults that saving compares with; changing one changes which
  // fields get written.
  bool on = false;
  int count = 3;
  float speed = 1.5f;
  double stamp = 0;
  std::string label = "m";
  Vec2 offset{0, 0};
  Vec3 size{1, 2, 3};
  Vec4 tint{0, 0, 0, 0};
  Quat turn{1, 0, 0, 0};
  Color color;
  Gear gear = Gear::Park;
  Ref<Machine> partner;
  std::vector<Ref<Machine>> fleet;
  std::vector<int> numbers;
  std::vector<Wheel> wheels;
  Wheel spare;
  EventList onDone;
  ModelPath model;

  // Not registered, so neither is saved or copied; they record what the operations were given.
  float total = 0;
  std::string lastText;
  void Add(float amount) { total += amount; }
  void Say(const std::string& text) { lastText = text; }
  void Load(const ModelPath& path) { model = path; }
  float Twice(float value) const { return 2 * value; }
  void Shift(Gear to) { gear = to; }
  void Adopt(Machine* other) { partner = other; }
  Machine& Itself() { return *this; }
  static float Scaled(float value) { return value * 10; }
  static float Scaled(float value, float by) { return value * by; }
};

class Truck : public Machine {
 public:
  // Base brings in Machine's fields and operations ahead of Truck's own, so "on" stays first and
  // axles comes last.
  static void Describe(Type<Truck>& type) { type.Base<Machine>().Field("axles", &Truck::axles); }
  int axles = 2;
};

Registration<Machine> machineRegistration("Machine");
Registration<Truck> truckRegistration("Truck");

// References by the label of a machine in a small table.
class LabelCodec : public RefCodec {
 public:
  // Borrowed pointers; the fixture owns the machines.
  std::vector<Machine*> machines;
  // A null target, or an object that is not a Machine, is written as JSON null.
  Json Encode(const Object* target, const ValueType&) override {
    auto* machine = dynamic_cast<const Machine*>(target);
    return machine ? Json(machine->label) : Json();
  }
  // JSON null is a valid empty reference. Otherwise the first machine with the label whose type
  // the field accepts is taken; with no match, out stays null and error is set, so error must not
  // be null.
  bool Decode(const Json& text, const ValueType& type, Object*& out, std::string* error) override {
    out = nullptr;
    if (text.IsNull()) return true;
    for (Machine* machine : machines) {
      if (machine->label == text.AsString() && type.refAccepts(machine)) {
        out = machine;
        return true;
      }
    }
    *error = "no machine " + text.Dump();
    return false;
  }
};

class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() {
    ObjectTable::SetCurrent(&table);
    for (const char* label : {"a", "b", "c"}) {
      auto machine = std::make_unique<Machine>();
      machine->label = label;
      table.Add(*machine);
      codec.machines.push_back(machine.get());
      machines.push_back(std::move(machine));
    }
  }
  // Runs before the members are destroyed, so the machines go when the table is no longer the
  // current one.
  ~RegistryTest() override { ObjectTable::SetCurrent(nullptr); }
  Machine& M(int i) { return *machines[static_cast<size_t>(i)]; }
  // Goes through Object before the type is lost to void*, so that callers hand over the address of
  // the same base whatever the class.
  static void* At(Machine& machine) { return static_cast<Object*>(&machine); }

  // Declared before the machines, and so destroyed after them.
  ObjectTable table;
  std::vector<std::unique_ptr<Machine>> machines;
  LabelCodec codec;
  const TypeInfo& type = *FindType("Machine");
};

TEST_F(RegistryTest, SavesOnlyWhatDiffersAndReadsItBack) {
  Machine fresh;
  EXPECT_EQ(SaveFields(type, At(fresh), type.defaults(), codec).Dump(), "{}");

  // The fixture labelled this machine "a" while the default is "m", so the label is saved although
  // the test does not set it; on and count keep their defaults and are left out.
  Machine& m = M(0);
  m.speed = 0.1f;
  m.size = {1, 2, 4};
  // Saved as x, y, z, w: a quarter turn about y has the sine and cosine of 45 degrees, 0.70710677,
  // in y and w.
  m.turn = EulerToQuat({0, 90, 0});
  m.gear = Gear::Drive;
  m.partner = &M(1);
  m.fleet = {&M(1), &M(2)};
  m.numbers = {4, 5};
  // List items are also compared with a default Wheel, so the first is saved as {} yet still holds
  // its place in the list.
  m.wheels = {Wheel{}, Wheel{0.75f, "front"}};
  m.spare.name = "spare";
  m.onDone.bindings.push_back({&M(1), "Add", EventBinding::Pass::Constant, 2.5f});
  m.model.path = "models/loader.glb";
  Json saved = SaveFields(type, At(m), type.defaults(), codec);
  EXPECT_EQ(saved.Dump(),
            R"({"speed":0.1,"label":"a","size":[1.0,2.0,4.0],"turn":[0.0,0.70710677,0.0,0.70710677],"gear":"Drive",)"
            R"("partner":"b","fleet":["b","c"],"numbers":[4,5],"wheels":[{},{"radius":0.75,"name":"front"}],)"
            R"("spare":{"name":"spare"},"onDone":[{"target":"b","operation":"Add","argument":2.5}],)"
            R"("model":"models/loader.glb"})");

  // Starts from the defaults, which is what makes the fields left out of the JSON come out equal.
  Machine copy;
  std::string error;
  ASSERT_TRUE(LoadFields(type, At(copy), saved, codec, &error)) << error;
  for (const FieldInfo* field : type.fields()) EXPECT_TRUE(FieldEquals(*field, At(m), At(copy))) << field->name;
}

TEST_F(RegistryTest, BadValuesNameTheFieldAndWhatWasWrong) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Messages read from the outside in: the field, the index within a list, the inner field, then
  // the complaint, as in "wheels[1]: radius: ...".
  const Case cases[] = {
      {R"({"speed": "fast"})", R"(speed: expected a number, got "fast")"},
      {R"({"count": 1.5})", "count: expected a whole number, got 1.5"},
      {R"({"gear": "Fly"})", R"(gear: "Fly" is no member of Gear (Park, Reverse, Drive))"},
      {R"({"size": [1, 2]})", "size: expected a Vec3 (an array of 3 numbers), got [1,2]"},
      {R"({"wheels": [{}, {"radius": true}]})", "wheels[1]: radius: expected a number, got true"},
      {R"({"partner": "ghost"})", R"(partner: no machine "ghost")"},
      {R"({"nope": 1})", "nope: Machine has no such field"},
      {R"({"onDone": [{"target": "a"}]})", "onDone[0]: a binding needs a target and an operation"},
  };
  for (const Case& one : cases) {
    Machine m;
    std::string error;
    EXPECT_FALSE(LoadFields(type, At(m), *Json::Parse(one.json, nullptr), codec, &error)) << one.json;
    EXPECT_EQ(error, one.error);
  }
}

TEST_F(RegistryTest, DerivedTypesInheritFieldsAndOperations) {
  const TypeInfo* truck = FindType("Truck");
  ASSERT_NE(truck, nullptr);
  EXPECT_TRUE(truck->IsA(type));
  EXPECT_FALSE(type.IsA(*truck));
  EXPECT_EQ(truck->fields().front()->name, "on");
  EXPECT_EQ(truck->fields().back()->name, "axles");
  // Operations are looked up by name and number of arguments, and inherited ones are found too.
  EXPECT_NE(truck->FindOperation("Add", 1), nullptr);
  EXPECT_EQ(FindEnum("Gear")->members().size(), 3u);
  EXPECT_EQ(TypeName(typeid(Truck)), "Truck");
}

TEST_F(RegistryTest, CopyingPointsReferencesInsideTheCopyAtTheCopy) {
  Machine& original = M(0);
  Machine& copy = M(1);
  Machine& outside = M(2);
  original.partner = &original;
  original.fleet = {&original, &outside};
  // The constant is itself a handle to the original, so the copy has to redirect the argument as
  // well as the target.
  original.onDone.bindings.push_back({&original, "Add", EventBinding::Pass::Constant, original.handle()});
  original.wheels = {Wheel{2, "w"}};
  // The function is asked about the handles met on the way: the original's becomes the copy's, and
  // others come back unchanged. So fleet[0] turns to the copy while fleet[1] still points at
  // outside.
  CopyFields(type, At(original), At(copy),
             [&](ObjectHandle handle) { return handle == original.handle() ? copy.handle() : handle; });
  EXPECT_EQ(copy.partner.Get(), &copy);
  EXPECT_EQ(copy.fleet[0].Get(), &copy);
  EXPECT_EQ(copy.fleet[1].Get(), &outside);
  EXPECT_EQ(copy.onDone.bindings[0].target.Get(), &copy);
  EXPECT_EQ(std::get<ObjectHandle>(copy.onDone.bindings[0].constant), copy.handle());
  EXPECT_EQ(copy.wheels[0].name, "w");
  EXPECT_EQ(copy.label, "a") << "plain fields are copied too";
}

TEST_F(RegistryTest, FieldsAndOperationsByNameWithJson) {
  Machine& m = M(0);
  std::string error;
  ASSERT_TRUE(SetField(m, "size", *Json::Parse("[4, 5, 6]", nullptr), codec, &error)) << error;
  EXPECT_EQ(GetField(m, "size", codec, &error)->Dump(), "[4.0,5.0,6.0]");
  EXPECT_FALSE(SetField(m, "size", Json("big"), codec, &error));
  EXPECT_EQ(error, R"(size: expected a Vec3 (an array of 3 numbers), got "big")");

  // A whole number is accepted where a float is wanted; the result is written as a float, 4.0.
  Json two[] = {Json(2)};
  EXPECT_EQ(CallByName(m, "Twice", two, codec, &error)->Dump(), "4.0");
  Json drive[] = {Json("Drive")};
  ASSERT_TRUE(CallByName(m, "Shift", drive, codec, &error)) << error;
  EXPECT_EQ(m.gear, Gear::Drive);
  // The label goes through the codec, which finds M(2), before Adopt is called with the pointer.
  Json other[] = {Json("c")};
  ASSERT_TRUE(CallByName(m, "Adopt", other, codec, &error)) << error;
  EXPECT_EQ(m.partner.Get(), &M(2));
  EXPECT_FALSE(CallByName(m, "Twice", {}, codec, &error));
  EXPECT_EQ(error, "Machine has no operation Twice taking 0 arguments");
  EXPECT_EQ(CallByName(M(1), "Itself", {}, codec, &error)->Dump(), R"("b")") << "an object given by reference";

  // Class-wide operations, overloaded by their number of arguments.
  EXPECT_EQ(CallByName(m, "Scaled", two, codec, &error)->Dump(), "20.0");
  // Two arguments choose the second overload, 2*3 = 6, where one chose the first, 2*10 = 20.
  Json twoByThree[] = {Json(2), Json(3)};
  EXPECT_EQ(CallByName(m, "Scaled", twoByThree, codec, &error)->Dump(), "6.0");
  // One argument finds Scaled, but a text cannot become its float, so the call fails.
  Json word[] = {Json("two")};
  EXPECT_FALSE(CallByName(m, "Scaled", word, codec, &error));
}

TEST_F(RegistryTest, EventBindingsCarryConstantsOrTheEventsArgument) {
  LogCapture log;
  Machine& a = M(0);
  Machine& b = M(1);
  auto doomed = std::make_unique<Machine>();
  table.Add(*doomed);
  // Invoked with "hi", the bindings add 2 and then 0.5 to b.total, giving 2.5. The 100 is never
  // added because its target has left the table. Fly does not exist, and the second-to-last kind
  // of failure, "hi" passed to Add, cannot become a number; both are logged and the bindings after
  // them still run.
  a.onDone.bindings = {
      {&b, "Add", EventBinding::Pass::Constant, 2},
      {&b, "Say", EventBinding::Pass::EventArgument, {}},
      {&b, "Adopt", EventBinding::Pass::Constant, a.handle()},
      {doomed.get(), "Add", EventBinding::Pass::Constant, 100},
      {&b, "Fly", EventBinding::Pass::Nothing, {}},
      {&b, "Add", EventBinding::Pass::EventArgument, {}},
      {&b, "Add", EventBinding::Pass::Constant, 0.5f},
      {&b, "Load", EventBinding::Pass::Constant, std::string("models/truck1")},
  };
  // The object lives on until the end of the test; leaving the table is enough to make the
  // binding's target count as dead.
  table.Remove(*doomed);
  int heard = 0;
  // Listeners in code receive the event's argument as a Value; the comparison adds 1 for "hi".
  a.onDone.AddListener([&heard](const Value& argument) { heard += std::get<std::string>(argument) == "hi"; });
  a.onDone.Invoke(std::string("hi"));
  EXPECT_EQ(b.total, 2.5f) << "the dead target is skipped; the failing bindings do not stop the rest";
  EXPECT_EQ(b.lastText, "hi");
  EXPECT_EQ(b.partner.Get(), &a);
  EXPECT_EQ(b.model.path, "models/truck1") << "a resource is named by its path, as in files";
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(log.Count("machine b: event binding calls Fly, which it does not have", LogLevel::Error), 1);
  EXPECT_EQ(log.Count("machine b: Add: argument 1: expected a number, got a text", LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
