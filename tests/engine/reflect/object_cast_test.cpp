#include <gtest/gtest.h>

#include "engine/reflect/object.h"

namespace engine {
namespace {

struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
struct Part : Object {
  int weight = 1;
};
// The listener comes second, so that it lies at an offset within the object.
struct Horn : Part, Listener {};
struct Lamp : Part {};

// The kept answer must be the runtime cast's, for each class and on every asking, before and after the object has
// joined a table, and across to a second base.
TEST(ObjectCastTest, GivesWhatTheRuntimeCastGivesForEachClass) {
  ObjectTable table;
  Horn horn;
  Lamp lamp;
  Part part;
  EXPECT_EQ(ObjectCast<Listener>(&horn), dynamic_cast<Listener*>(&horn)) << "not in a table yet";
  for (Object* object : std::initializer_list<Object*>{&horn, &lamp, &part}) table.Add(*object);
  EXPECT_NE(horn.classIndex(), lamp.classIndex());
  for (int round = 0; round < 2; ++round) {
    for (Object* object : std::initializer_list<Object*>{&horn, &lamp, &part}) {
      EXPECT_EQ(ObjectCast<Listener>(object), dynamic_cast<Listener*>(object));
      EXPECT_EQ(ObjectCast<Horn>(object), dynamic_cast<Horn*>(object));
      EXPECT_EQ(ObjectCast<Lamp>(object), dynamic_cast<Lamp*>(object));
      EXPECT_EQ(ObjectCast<Part>(object), dynamic_cast<Part*>(object));
      const Object* constant = object;
      EXPECT_EQ(ObjectCast<Listener>(constant), dynamic_cast<const Listener*>(constant));
    }
  }
  ASSERT_NE(ObjectCast<Listener>(&horn), nullptr);
  EXPECT_EQ(static_cast<void*>(ObjectCast<Listener>(&horn)), static_cast<void*>(static_cast<Listener*>(&horn)));
  Horn second;
  table.Add(second);
  EXPECT_EQ(second.classIndex(), horn.classIndex());
  EXPECT_EQ(ObjectCast<Listener>(&second), static_cast<Listener*>(&second)) << "the kept place fits every horn";
  EXPECT_EQ(ObjectCast<Listener>(static_cast<Object*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace engine
