/*
 * Checks how record fields combine a document with saved values, using a small document of its
 * own. A lookup through DataExtensions gives a record whose fields take the value saved under the
 * record's key, an underscore and the field's name, or else the document's value. Assigning a
 * changed value or reference saves it under that same key, while a list is saved by its Set_
 * method. Records from separate lookups share nothing but the store, so the tests look a record up
 * again to see what was saved.
 */
#include "game/core/data/record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "game/core/data/data_extensions.h"
#include "game/core/data/records.h"
#include "game/core/test_world.h"

namespace game {
namespace {

// The gaps are deliberate and tests rely on them: "gone" names no record, car2 has no nowwheel,
// and car2_Paint3 has a colour of three numbers. Tests also count the four UnLockItem records and
// expect Vehicle before Paint, so additions and reordering here can break them.
constexpr std::string_view kDocument = R"({
  "UserData": {"schema": "UserData", "money": 100, "gold": 5, "nowlevel": 1, "gameOil": 50.5, "nowcar": "car2"},
  "level5": {"schema": "LevelData", "isunlcok": false, "Time": 120.5, "levelRewardItems": ["coins", "gone", "gift"]},
  "car2": {"schema": "Car", "isunlcok": false, "speed": 1.5, "unLockItem": "carUnlock2", "nowpaint": "car2_Paint1",
           "paint_list": ["car2_Paint1", "car2_Paint3"]},
  "car2_Paint1": {"schema": "Item", "isunlcok": true, "paintcolor": [1, 0, 0, 1], "unLockItem": "paint"},
  "car2_Paint3": {"schema": "Item", "paintcolor": [0, 0, 1]},
  "carUnlock2": {"schema": "UnLockItem", "goodCount": 1, "unlockType": "Coin", "itemType": "Vehicle"},
  "paint": {"schema": "UnLockItem", "goodCount": -1, "unlockType": "Coin", "itemType": "Paint"},
  "coins": {"schema": "UnLockItem", "goodCount": -1},
  "gift": {"schema": "UnLockItem", "goodCount": 3},
  "Coin": {"schema": "UnlockType", "TypeName": "Coin"},
  "Vehicle": {"schema": "ItemType", "TypeName": "Vehicle"},
  "Paint": {"schema": "ItemType", "TypeName": "Paint"}
})";

class RecordTest : public ::testing::Test {
 protected:
  RecordTest() { test.LoadDocument(kDocument); }

  // Looks the record up anew on each call, so it sees whatever has been saved by then. A failed
  // lookup is reported with its key, but the empty reference is still returned.
  template <class T>
  RecordRef<T> Get(std::string_view key) {
    RecordRef<T> record = DataExtensions::TryGetCustom<T>(key);
    EXPECT_TRUE(record) << key;
    return record;
  }

  // Must stay above store, which is bound to it during construction.
  testing_support::TestWorld test;
  engine::GameDataStore& store = test.store();
};

TEST_F(RecordTest, SavedValuesWinOverTheDocumentForEveryFieldType) {
  struct Case {
    const char* what;
    std::function<void()> save;
    std::function<bool()> reads;
  };
  // Each saved value differs from the document's, such as 7 against 100 for money, so a pass
  // cannot come from the document. A saved bool is true for 1; the 2 saved for car2_Paint1 reads
  // as false although the document says true.
  const Case cases[] = {
      {"int", [&] { store.SetInt("UserData_money", 7); }, [&] { return Get<UserDataData>("UserData")->money == 7; }},
      {"float", [&] { store.SetFloat("UserData_gameOil", 2.25f); },
       [&] { return Get<UserDataData>("UserData")->gameOil == 2.25f; }},
      {"bool", [&] { store.SetInt("car2_isunlcok", 1); }, [&] { return Get<CarData>("car2")->isunlcok.get(); }},
      {"bool from another integer", [&] { store.SetInt("car2_Paint1_isunlcok", 2); },
       [&] { return !Get<ItemData>("car2_Paint1")->isunlcok.get(); }},
      {"string", [&] { store.SetString("UserData_nowcar", "car5"); },
       [&] { return Get<UserDataData>("UserData")->nowcar == "car5"; }},
      {"colour",
       [&] {
         store.SetColor("car2_Paint3_paintcolor", engine::Color{0, 1, 0, 0.5f});
       },
       [&] {
         return Get<ItemData>("car2_Paint3")->paintcolor == engine::Color{0, 1, 0, 0.5f};
       }},
      {"reference", [&] { store.SetString("car2_nowpaint", "car2_Paint3"); },
       [&] { return Get<CarData>("car2")->nowpaint->Key == "car2_Paint3"; }},
      {"list", [&] { store.SetStringList("car2_paint_list", {"car2_Paint3"}); },
       [&] {
         return DataExtensions::GetKeysList(Get<CarData>("car2")->paint_list.get()) ==
                std::vector<std::string>{"car2_Paint3"};
       }},
  };
  // The saves pile up in one store, so later cases run with the earlier values still in place.
  for (const Case& c : cases) {
    c.save();
    EXPECT_TRUE(c.reads()) << c.what;
  }
  // Fields never saved keep following the document.
  EXPECT_EQ(Get<UserDataData>("UserData")->gold, 5);
  // Three other fields of car2 have been saved by now, and speed still comes from the document:
  // the choice is made field by field, not for the whole record.
  EXPECT_EQ(Get<CarData>("car2")->speed, 1.5f);
  EXPECT_EQ(Get<ItemData>("car2_Paint1")->paintcolor.get(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(RecordTest, SettingAnEqualValueSavesNothing) {
  RecordRef<UserDataData> user = Get<UserDataData>("UserData");
  RecordRef<CarData> car = Get<CarData>("car2");
  user->money = 100;
  user->nowcar = std::string("car2");
  car->isunlcok = false;
  // References are compared by key, so a different object for the same record counts as equal.
  car->nowpaint = Get<ItemData>("car2_Paint1");  // another object for the same record
  for (const char* key : {"UserData_money", "UserData_nowcar", "car2_isunlcok", "car2_nowpaint"}) {
    EXPECT_FALSE(test.preferences().HasKey(key)) << key;
  }
  // The compound form reads the document's 100, adds 1 and saves the result like a plain
  // assignment.
  user->money += 1;
  EXPECT_EQ(store.GetInt("UserData_money", -1), 101);
}

TEST_F(RecordTest, ReferencesRoundTripByKeyAndLookupsAreIndependent) {
  RecordRef<CarData> first = Get<CarData>("car2");
  RecordRef<CarData> second = Get<CarData>("car2");
  first->nowpaint = Get<ItemData>("car2_Paint3");
  first->isunlcok = true;
  EXPECT_EQ(store.GetString("car2_nowpaint"), "car2_Paint3");
  // second was looked up before the changes and keeps its old values, even though these fields are
  // read for the first time only now.
  EXPECT_EQ(second->nowpaint->Key, "car2_Paint1");
  EXPECT_FALSE(second->isunlcok.get());
  RecordRef<CarData> third = Get<CarData>("car2");
  EXPECT_EQ(third->nowpaint->Key, "car2_Paint3");
  // The document gives three numbers for this colour; the missing fourth reads as 1.
  EXPECT_EQ(third->nowpaint->paintcolor.get(), (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(third->isunlcok.get());
  EXPECT_EQ(third->unLockItem->unlockType->Key, "Coin");

  // The record is a temporary, but the assignment has reached the store before it goes away. The
  // document gives car2 no tempwheel, which does not stop one from being saved.
  Get<CarData>("car2")->tempwheel = third->nowpaint;
  EXPECT_EQ(store.GetString("car2_tempwheel"), "car2_Paint3");

  third->nowpaint = nullptr;
  // Clearing a reference saves an empty string instead of removing the key; the "?" default would
  // show if the key were absent.
  EXPECT_EQ(store.GetString("car2_nowpaint", "?"), "");
  // The saved empty key wins over the document's car2_Paint1, so a cleared reference stays
  // cleared.
  EXPECT_EQ(Get<CarData>("car2")->nowpaint.get(), nullptr);
  // Going through a reference that is none throws, so callers have to test it first.
  EXPECT_THROW((void)Get<CarData>("car2")->nowpaint->money, std::exception);
}

TEST_F(RecordTest, AReferenceTheDocumentLeavesOutCountsAsTheEmptyKey) {
  // "car2" names no nowwheel: with nothing saved, or an empty key saved, it stays none.
  EXPECT_EQ(Get<CarData>("car2")->nowwheel.get(), nullptr);
  store.SetString("car2_nowwheel", "");
  EXPECT_EQ(Get<CarData>("car2")->nowwheel.get(), nullptr);
  // A saved key works even where the document has no value to override.
  store.SetString("car2_nowwheel", "car2_Paint3");
  EXPECT_EQ(Get<CarData>("car2")->nowwheel->Key, "car2_Paint3");
}

TEST_F(RecordTest, ListsAreSavedWithSetInTheirNewOrder) {
  RecordRef<CarData> car = Get<CarData>("car2");
  // Changes the list in memory alone: car2_Paint1, car2_Paint3 becomes car2_Paint3, car2_Paint1,
  // and the push adds car2_Paint1 again.
  std::swap(car->paint_list[0], car->paint_list[1]);
  car->paint_list->push_back(Get<ItemData>("car2_Paint1"));
  EXPECT_FALSE(test.preferences().HasKey("car2_paint_list"));
  // Writes the whole list as keys, keeping both the order and the duplicate.
  car->Set_paint_list();
  EXPECT_EQ(store.GetStringList("car2_paint_list"),
            (std::vector<std::string>{"car2_Paint3", "car2_Paint1", "car2_Paint1"}));
  RecordRef<CarData> again = Get<CarData>("car2");
  ASSERT_EQ(again->paint_list.size(), 3u);
  EXPECT_EQ(again->paint_list[0]->Key, "car2_Paint3");
}

TEST_F(RecordTest, LookupsAndElementIndex) {
  EXPECT_EQ(DataExtensions::TryGetCustom<CarData>("nothing"), nullptr);
  EXPECT_EQ(DataExtensions::TryGetCustom<LevelDataData>("car2"), nullptr) << "a record of another schema";
  // Both forms return a pointer, and it is the pointers that are compared: the type and its schema
  // name lead to the same list.
  EXPECT_EQ(DataExtensions::GetKeysList<ItemTypeData>(), DataExtensions::GetKeysList("ItemType"));
  ASSERT_NE(DataExtensions::GetKeysList("ItemType"), nullptr);
  EXPECT_EQ(*DataExtensions::GetKeysList("ItemType"), (std::vector<std::string>{"Vehicle", "Paint"}));
  // A schema without records gives null, not an empty list, so the result has to be checked before
  // use.
  EXPECT_EQ(DataExtensions::GetKeysList("Lottery"), nullptr);
  EXPECT_EQ(DataExtensions::GetDataList<UnLockItemData>().size(), 4u);

  RecordRef<LevelDataData> level = Get<LevelDataData>("level5");
  // The unknown name keeps its place as a null entry, so indexes still match the document and
  // "gift" stays at 2.
  ASSERT_EQ(level->levelRewardItems.size(), 3u);
  EXPECT_EQ(level->levelRewardItems[1], nullptr) << "\"gone\" names no record";
  // Starts after the level is looked up, since that lookup logs an error of its own for "gone".
  engine::LogCapture log;
  // The search passes the null entry at 1, logs it and carries on to the match at 2.
  EXPECT_EQ(DataExtensions::GetElementIndex(level->levelRewardItems.get(), "gift"), 2);
  EXPECT_EQ(log.Count("Error : list[1] is null!", engine::LogLevel::Error), 1);
  EXPECT_EQ(DataExtensions::GetElementIndex(level->levelRewardItems.get(), ""), -1);
  EXPECT_EQ(log.Count("Data Key is null", engine::LogLevel::Error), 1);
  EXPECT_FALSE(DataExtensions::ExistKey("gone"));
  EXPECT_EQ(log.Count("Null Item Of Target Key:gone", engine::LogLevel::Error), 1);
  EXPECT_TRUE(DataExtensions::IsNullOrEmpty(level->levelRewardItems[1]));
  EXPECT_EQ(DataExtensions::TryGetCustom(level->levelRewardItems.get(), "gift")->goodCount, 3);
}

TEST_F(RecordTest, AReferenceToAMissingRecordIsLoggedOncePlainLookupsStaySilent) {
  // Saved before the lookup, because a reference is resolved when its record is looked up.
  store.SetString("car2_nowpaint", "car2_Paint7");
  engine::LogCapture log;
  EXPECT_EQ(DataExtensions::TryGetCustom<CarData>("nothing"), nullptr);
  EXPECT_TRUE(log.lines().empty());
  (void)Get<LevelDataData>("level5");
  // The lookup alone logs this; the list itself is never read here.
  EXPECT_EQ(log.Count("Record level5: field levelRewardItems names no record gone", engine::LogLevel::Error), 1);
  EXPECT_EQ(Get<CarData>("car2")->nowpaint.get(), nullptr);
  EXPECT_EQ(log.Count("Record car2: field nowpaint names no record car2_Paint7", engine::LogLevel::Error), 1);
  // Two lines in all: neither error is repeated, and the nowwheel that car2 leaves out adds none.
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
}  // namespace game
