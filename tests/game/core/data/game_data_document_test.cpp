// The shipped data document against the record classes: the records the game expects, every field of each in
// declaration order, and references that name records of the right schema.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/core/data/item_keys.h"
#include "game/core/data/records.h"

namespace game {
namespace {

// Reads from the directory in HAULYARD_CONTENT, or from "content" under the working directory when
// the variable is unset. A file that cannot be opened yields empty text, which is not valid JSON.
// A parse failure is recorded against the running test and an empty object returned, so the
// fixture can still be built.
engine::Json LoadDocument() {
  const char* content = std::getenv("HAULYARD_CONTENT");
  std::ifstream file(std::string(content ? content : "content") + "/data/game_data.json");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  std::optional<engine::Json> document = engine::Json::Parse(text.str(), &error);
  EXPECT_TRUE(document.has_value()) << error;
  return document ? *document : engine::Json::MakeObject();
}

// Builds the key list in document order, since it is compared element by element: moving a loop or
// a name changes the expected order. A record added to the document needs its key at the same
// position here and in ItemKeys::all. The list comes to 279 keys.
std::vector<std::string> ExpectedKeys() {
  std::vector<std::string> keys = {"UserData"};
  for (int n = 1; n <= 40; ++n) keys.push_back("level" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) keys.push_back("scene" + std::to_string(n));
  for (int n = 1; n <= 8; ++n) keys.push_back("car" + std::to_string(n));
  // One car's parts stay together before the next car's begin: 5 + 6 + 6 = 17 keys per car, 136
  // for the eight.
  for (int n = 1; n <= 8; ++n) {
    const std::string car = "car" + std::to_string(n);
    for (int k = 1; k <= 5; ++k) keys.push_back(car + "_Paint" + std::to_string(k));
    for (int k = 1; k <= 6; ++k) keys.push_back(car + "_Borad" + std::to_string(k));
    for (int k = 1; k <= 6; ++k) keys.push_back(car + "_Wheel" + std::to_string(k));
  }
  for (int n = 1; n <= 8; ++n) keys.push_back("carUnlock" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) keys.push_back("sceneUnlock" + std::to_string(n));
  for (int n = 1; n <= 8; ++n) keys.push_back("carUpgrade" + std::to_string(n));
  for (const char* key : {"carPaintUnlock", "lotteryPaintUnlock", "carWheelUnlock", "careerUnlock", "carBoardUnlock"})
    keys.push_back(key);
  for (int n = 1; n <= 8; ++n) keys.push_back("LevelRewardCoin" + std::to_string(n));
  for (int n = 1; n <= 3; ++n) keys.push_back("LevelRewardGold" + std::to_string(n));
  keys.push_back("LotteryChanceUnlock");
  for (int n = 1; n <= 14; ++n) keys.push_back("LotteryRewardCoin" + std::to_string(n));
  for (const char* key : {"removead",       "IgnoreNullUnlockItem",
                          "Coin",           "WatchAd",
                          "CoinAndWatchAd", "Tip",
                          "Lottery",        "Gold",
                          "GoldAndCoin",    "GoldAndWatchAd",
                          "Vehicle",        "Wheel",
                          "Board",          "Paint",
                          "Scene",          "CashPack",
                          "GameMode",       "LotteryChance",
                          "RemoveAd",       "LotteryEmpty",
                          "GoldPack"}) {
    keys.push_back(key);
  }
  for (int n = 1; n <= 18; ++n) keys.push_back("Lottery" + std::to_string(n));
  return keys;
}

// Pairs a record class's schema name with a function that makes an empty instance, ready to be an
// entry of the makers map. Schema names must differ between classes, because the map keeps one
// entry per name.
template <class T>
std::pair<std::string, std::function<std::unique_ptr<IData>()>> Maker() {
  return {std::string(T::Schema), [] { return std::make_unique<T>(); }};
}

// googletest builds a new fixture for each test, so the file is read and parsed again every time
// and no test sees another's document.
class GameDataDocumentTest : public testing::Test {
 protected:
  engine::Json document = LoadDocument();
  const engine::Json& Record(const std::string& key) const { return document[std::string_view(key)]; }
};

TEST_F(GameDataDocumentTest, HoldsExactlyTheExpectedRecordsInOrder) {
  std::vector<std::string> keys;
  for (const auto& [key, record] : document.members()) keys.push_back(key);
  // Comparing whole vectors catches missing, extra and misplaced keys alike.
  EXPECT_EQ(keys, ExpectedKeys());
  EXPECT_EQ(keys.size(), ItemKeys::all.size());
  // Stops at the shorter list, so a difference in length is reported by the size check above and
  // does not index past the end.
  for (size_t i = 0; i < keys.size() && i < ItemKeys::all.size(); ++i) EXPECT_EQ(keys[i], ItemKeys::all[i]);
}

TEST_F(GameDataDocumentTest, EveryRecordHasItsSchemasFieldsAndValidReferences) {
  // A record class used by the document has to be listed here, or its records stop the test at the
  // schema check.
  const std::map<std::string, std::function<std::unique_ptr<IData>()>> makers = {
      Maker<UserDataData>(),   Maker<LevelDataData>(),  Maker<SceneDataData>(), Maker<CarData>(),    Maker<ItemData>(),
      Maker<UnLockItemData>(), Maker<UnlockTypeData>(), Maker<ItemTypeData>(),  Maker<LotteryData>()};
  for (const auto& [key, record] : document.members()) {
    SCOPED_TRACE(key);
    const std::string& schema = record["schema"].AsString();
    // Must be fatal: makers.at would throw for a schema that is not in the map.
    ASSERT_TRUE(makers.count(schema)) << schema;
    // The instance is needed just for its field list; no document values are loaded into it.
    const std::unique_ptr<IData> blank = makers.at(schema)();
    // "schema" is not among the class's fields, so it is put in by hand as the first member. The
    // comparison then demands every field, nothing more, in the order Fields() gives.
    std::vector<std::string> expected = {"schema"}, actual;
    for (const FieldBase* field : blank->Fields()) expected.emplace_back(field->name());
    for (const auto& [name, value] : record.members()) actual.push_back(name);
    EXPECT_EQ(actual, expected);

    for (const FieldBase* field : blank->Fields()) {
      // An empty reference schema marks a plain value, which names no record.
      if (field->ReferenceSchema().empty()) continue;
      const engine::Json& value = record[field->name()];
      std::vector<std::string> named;
      // A list field holds an array of keys and a single reference one string. Both end up in
      // named, so one loop checks them.
      if (value.IsArray()) {
        for (const auto& entry : value.items()) named.push_back(entry.AsString());
      } else {
        named.push_back(value.AsString());
      }
      for (const std::string& target : named) {
        // Being present is not enough: the named record must carry the schema that the field
        // declares.
        EXPECT_EQ(Record(target)["schema"].AsString(), field->ReferenceSchema())
            << field->name() << " names \"" << target << "\"";
      }
    }
  }
}

TEST_F(GameDataDocumentTest, StartingStateAndStock) {
  // A set drops duplicates, so its final size shows whether two trucks or maps share an unlock
  // item: 8 + 4 gives 12 only if none do.
  std::set<std::string> truckAndMapItems;
  for (int n = 1; n <= 8; ++n) {
    const std::string car = "car" + std::to_string(n);
    // The first truck alone starts unlocked, but each truck, locked or not, has its first paint
    // and first wheel unlocked and its second paint locked.
    EXPECT_EQ(Record(car)["isunlcok"].AsBool(), n == 1) << car;
    EXPECT_EQ(Record(car + "_Paint1")["isunlcok"].AsBool(), true) << car;
    EXPECT_EQ(Record(car + "_Wheel1")["isunlcok"].AsBool(), true) << car;
    EXPECT_EQ(Record(car + "_Paint2")["isunlcok"].AsBool(), false) << car;
    truckAndMapItems.insert(Record(car)["unLockItem"].AsString());
  }
  for (int n = 1; n <= 4; ++n) {
    const std::string map = "scene" + std::to_string(n);
    EXPECT_EQ(Record(map)["isunlcok"].AsBool(), n == 1) << map;
    truckAndMapItems.insert(Record(map)["unLockItem"].AsString());
  }
  EXPECT_EQ(truckAndMapItems.size(), 12u) << "each truck and map has an unlock item of its own";
  for (const char* shared : {"carPaintUnlock", "carWheelUnlock", "carBoardUnlock"}) {
    EXPECT_EQ(Record(shared)["goodCount"].AsInt(), -1) << shared;
  }
  for (int n = 1; n <= 8; ++n) {
    // The upgrade badge counts on the truck's upDateMoney: the price its upgrade item asks.
    const engine::Json& car = Record("car" + std::to_string(n));
    // Follows the key in upgradeItem instead of building the name, so the price compared is that
    // of the item the truck really refers to.
    const engine::Json& upgrade = Record(car["upgradeItem"].AsString());
    EXPECT_EQ(upgrade["goodCount"].AsInt(), -1);
    EXPECT_EQ(upgrade["coin"].AsInt(), car["upDateMoney"].AsInt()) << n;
  }
  for (int n = 1; n <= 40; ++n) {
    const engine::Json& level = Record("level" + std::to_string(n));
    EXPECT_EQ(level["isunlcok"].AsBool(), n == 1);
    // Ten levels to a map by integer division: level 10 gives 9 / 10 + 1 = 1, level 11 gives 10 /
    // 10 + 1 = 2, and level 40 gives 4.
    EXPECT_EQ(level["belongscene"].AsString(), "scene" + std::to_string((n - 1) / 10 + 1));
    const double time = level["Time"].AsNumber(), g3 = level["g3st"].AsNumber(), g2 = level["g2st"].AsNumber(),
                 g1 = level["g1st"].AsNumber();
    // The limits must fall strictly from Time through g3st and g2st to g1st, so two equal
    // neighbours fail. Only the lowest may be zero.
    EXPECT_TRUE(time > g3 && g3 > g2 && g2 > g1 && g1 >= 0) << "level" << n;
  }
  // Goes over the whole document, so unlock items that no truck or map names are covered too.
  for (const auto& [key, record] : document.members()) {
    if (record["schema"].AsString() != "UnLockItem") continue;
    EXPECT_FALSE(record["unlockType"].AsString().empty()) << key;
    EXPECT_FALSE(record["itemType"].AsString().empty()) << key;
  }
}

}  // namespace
}  // namespace game
