#include "game/core/data/data_check.h"

#include <gtest/gtest.h>

#include "game/core/test_world.h"

namespace game {
namespace {

TEST(GameDataCheckTest, ShippedDocumentIsWhole) {
  testing_support::TestWorld world;
  std::string error;
  ASSERT_TRUE(world.store().Load(testing_support::ContentDir() / "data" / "game_data.json", false, &error)) << error;
  EXPECT_EQ(CheckGameDataReferences(world.store()), std::vector<std::string>{});
}

TEST(GameDataCheckTest, NamesEachBrokenReference) {
  testing_support::TestWorld world;
  world.LoadDocument(R"({
    "Coin": {"schema": "UnlockType"},
    "carUnlock1": {"schema": "UnLockItem", "unlockType": "Coin", "itemType": "Vehicle"},
    "car1": {"schema": "Car", "unLockItem": "Coin", "paint_list": ["", "car1_Paint9"]},
    "odd": {"schema": "Wagon"}
  })");
  EXPECT_EQ(CheckGameDataReferences(world.store()),
            (std::vector<std::string>{"data/game_data.json: car1.unLockItem: Coin is a UnlockType, not a UnLockItem",
                                      "data/game_data.json: car1.paint_list[1]: no record car1_Paint9",
                                      "data/game_data.json: carUnlock1.itemType: no record Vehicle",
                                      "data/game_data.json: odd: unknown schema Wagon"}));
}

}  // namespace
}  // namespace game
