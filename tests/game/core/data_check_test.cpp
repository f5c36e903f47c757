/*
 * Loads game data into a fresh world's store and compares the full list of problems CheckGameData
 * returns, once for the shipped document, which must give none, and once for a small document
 * broken on purpose. Both comparisons take the whole vector, so an extra, missing, reordered or
 * reworded message fails.
 */
#include "game/core/data/data_check.h"

#include <gtest/gtest.h>

#include "game/core/test_world.h"

namespace game {
namespace {

TEST(GameDataCheckTest, ShippedDocumentIsWhole) {
  testing_support::TestWorld world;
  std::string error;
  // Stops the test on a failed load, since an empty list of problems would then say nothing about
  // the document.
  ASSERT_TRUE(world.store().Load(testing_support::ContentDir() / "data" / "game_data.json", false, &error)) << error;
  EXPECT_EQ(CheckGameData(world.store()), std::vector<std::string>{});
}

TEST(GameDataCheckTest, NamesEachBrokenReferenceUnknownFieldAndWrongKind) {
  testing_support::TestWorld world;
  // The entries without a message count too: the empty string in paint_list passes, while the key
  // after it is reported with its index, 1.
  world.LoadDocument(R"({
    "Coin": {"schema": "UnlockType"},
    "carUnlock1": {"schema": "UnLockItem", "unlockType": "Coin", "itemType": "Vehicle"},
    "car1": {"schema": "Car", "unLockItem": "Coin", "paint_list": ["", "car1_Paint9"]},
    "odd": {"schema": "Wagon"},
    "level1": {"schema": "LevelData", "Time": "long", "Tme": 180, "isunlcok": true, "levelRewardItems": [3],
               "hp": 1e12},
    "car1_Paint1": {"schema": "Item", "paintcolor": [1, "red", 0], "money": 2.5}
  })");
  // Records in the order of their schemas, fields in the order of the document.
  EXPECT_EQ(
      CheckGameData(world.store()),
      (std::vector<std::string>{
          "data/game_data.json: level1.Time: takes a number, not \"long\"",
          "data/game_data.json: level1.Tme: LevelData has no such field",
          "data/game_data.json: level1.levelRewardItems: takes a list of record keys, not [3]",
          "data/game_data.json: level1.hp: takes an integer, not 1e+12",
          "data/game_data.json: car1.unLockItem: Coin is a UnlockType, not a UnLockItem",
          "data/game_data.json: car1.paint_list[1]: no record car1_Paint9",
          "data/game_data.json: car1_Paint1.paintcolor: takes a colour [r, g, b] or [r, g, b, a], not [1,\"red\",0]",
          "data/game_data.json: carUnlock1.itemType: no record Vehicle",
          "data/game_data.json: odd: unknown schema Wagon"}));
}

}  // namespace
}  // namespace game
