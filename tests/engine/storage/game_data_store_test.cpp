/*
 * Checks the two sides of the game data store: records loaded from a JSON document, and saved
 * values that it encodes into the preferences it was built on. The load tests write small
 * documents to a temporary folder, and the encoding test reads the same keys through both objects
 * to pin the stored form. That form matters because existing saves must stay readable.
 */
#include "engine/storage/game_data_store.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

TEST(GameDataStore, LoadsRecordsInDocumentOrder) {
  TempFolder temp;
  const auto file = temp.Write("game_data.json", R"({
    "level2": {"schema": "LevelData", "Time": 200},
    "car1": {"schema": "CarData", "speed": 1.5},
    "level1": {"schema": "LevelData", "Time": 180, "isunlcok": true}
  })");
  auto preferences = Preferences::InMemory();
  GameDataStore store(*preferences);
  std::string error;
  ASSERT_TRUE(store.Load(file, false, &error)) << error;
  EXPECT_TRUE(store.IsLoaded());
  // Document order, not sorted order: sorting would put "car1" first.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"level2", "car1", "level1"}));
  // An unknown schema gives a null pointer rather than an empty list, so callers must test it
  // before use.
  ASSERT_NE(store.KeysOfSchema("LevelData"), nullptr);
  EXPECT_EQ(*store.KeysOfSchema("LevelData"), (std::vector<std::string>{"level2", "level1"}));
  EXPECT_EQ(store.KeysOfSchema("GoldData"), nullptr);
  EXPECT_EQ(store.SchemaOf("car1"), "CarData");
  EXPECT_EQ(store.SchemaOf("car9"), "");
  ASSERT_NE(store.RawRecord("level1"), nullptr);
  // The raw record keeps its "schema" member and the order of its members.
  EXPECT_EQ(store.RawRecord("level1")->Dump(), R"({"schema":"LevelData","Time":180,"isunlcok":true})");
  EXPECT_EQ(store.RawRecord("level9"), nullptr);
}

TEST(GameDataStore, LoadErrorsNameTheFile) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {"{\n  \"level1\": {\"schema\": \"LevelData\",}\n}", ": line 2, column"},
      {R"(["level1"])", ": the game data must be one JSON object"},
      {R"({"level1": 3})", ": record \"level1\" must be an object"},
      {R"({"level1": {"Time": 3}})", ": record \"level1\" has no \"schema\" text"},
  };
  TempFolder temp;
  auto preferences = Preferences::InMemory();
  for (const Case& c : cases) {
    const auto file = temp.Write("game_data.json", c.text);
    // A new store for each case, so that the empty key list below comes from this failed load
    // alone.
    GameDataStore store(*preferences);
    std::string error;
    EXPECT_FALSE(store.Load(file, false, &error));
    EXPECT_FALSE(store.IsLoaded());
    EXPECT_TRUE(error.starts_with(file.string() + c.expected)) << error;
    EXPECT_TRUE(store.Keys().empty());
  }
  GameDataStore store(*preferences);
  std::string error;
  EXPECT_FALSE(store.Load(temp / "missing.json", false, &error));
  EXPECT_TRUE(error.starts_with("cannot read " + (temp / "missing.json").string())) << error;
  // With true as the second argument, plain JSON is refused and the error mentions encryption.
  EXPECT_FALSE(store.Load(temp.Write("data.bin", "{}"), true, &error));
  EXPECT_NE(error.find("encrypted"), std::string::npos) << error;
}

TEST(GameDataStore, SavedValueEncodings) {
  auto preferences = Preferences::InMemory();
  GameDataStore store(*preferences);
  store.SetStringList("car2_paint_list", {"car2_Paint1", "with \"quote\""});
  EXPECT_EQ(preferences->GetString("car2_paint_list"), R"(["car2_Paint1","with \"quote\""])");
  EXPECT_EQ(store.GetStringList("car2_paint_list"), (std::vector<std::string>{"car2_Paint1", "with \"quote\""}));
  store.SetStringList("empty", {});
  // A saved empty list counts as a value, so the fallback is not used.
  EXPECT_EQ(store.GetStringList("empty", {"fallback"}), std::vector<std::string>{});
  store.SetColor("car2_color", Color{1, 0.5f, 0, 1});
  EXPECT_EQ(preferences->GetString("car2_color"), "1,0.5,0,1");
  EXPECT_EQ(store.GetColor("car2_color"), (Color{1, 0.5f, 0, 1}));
  store.SetBool("level3_isunlcok", true);
  EXPECT_EQ(preferences->GetInt("level3_isunlcok"), 1);
  EXPECT_TRUE(store.GetBool("level3_isunlcok"));
  store.SetBool("level3_isunlcok", false);
  // A saved false wins over a fallback of true; the fallback serves only the missing key below.
  EXPECT_FALSE(store.GetBool("level3_isunlcok", true));
  EXPECT_TRUE(store.GetBool("never_saved", true));
  // Saved values that do not read as their encoding give the fallback.
  preferences->SetString("broken_list", "[1,2]");
  preferences->SetString("broken_color", "red");
  // The text is valid JSON, but its elements are numbers, not strings.
  EXPECT_EQ(store.GetStringList("broken_list", {"a"}), std::vector<std::string>{"a"});
  EXPECT_EQ(store.GetColor("broken_color", Color{0, 0, 1, 1}), (Color{0, 0, 1, 1}));
  preferences->SetInt("two", 2);
  // The stored 2 reads as false although the fallback is true: an integer that is present is not
  // treated as missing.
  EXPECT_FALSE(store.GetBool("two", true));
}

}  // namespace
}  // namespace engine
