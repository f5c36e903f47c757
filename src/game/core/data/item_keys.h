// Written by art/data/make_game_data.py from the same tables as content/data/game_data.json.
#pragma once

#include <array>
#include <string_view>

namespace game {

/// The key of every record of the game data, named schema + "_" + key.
struct ItemKeys {
  // The text is the bare key; the schema stands only in the constant's name, so the text alone
  // does not say which schema a record belongs to. Here schema and key are the same word, hence
  // the doubled name. Each constant views a string literal, which lives as long as the program, so
  // a copied view stays valid and allocates nothing. This one is all[0], and the index of each
  // later key equals the number of constants declared before it.
  static constexpr std::string_view UserData_UserData = "UserData";
  // Levels 1 to 40 fill all[1] to all[40], so a level's number is also its index: all[7] is
  // "level7". This holds only because exactly one key stands before them; another key placed ahead
  // of this block would break the match.
  static constexpr std::string_view LevelData_level1 = "level1";
  static constexpr std::string_view LevelData_level2 = "level2";
  static constexpr std::string_view LevelData_level3 = "level3";
  static constexpr std::string_view LevelData_level4 = "level4";
  static constexpr std::string_view LevelData_level5 = "level5";
  static constexpr std::string_view LevelData_level6 = "level6";
  static constexpr std::string_view LevelData_level7 = "level7";
  static constexpr std::string_view LevelData_level8 = "level8";
  static constexpr std::string_view LevelData_level9 = "level9";
  // From here the number has two digits, and the shorter ones are not padded with zeros. Text
  // order therefore differs from the order of the list: "level10" sorts before "level2", so all
  // cannot be binary searched by key as it stands. "level1" is also a prefix of "level10" to
  // "level19", so keys have to be compared whole and not by their beginning.
  static constexpr std::string_view LevelData_level10 = "level10";
  static constexpr std::string_view LevelData_level11 = "level11";
  static constexpr std::string_view LevelData_level12 = "level12";
  static constexpr std::string_view LevelData_level13 = "level13";
  static constexpr std::string_view LevelData_level14 = "level14";
  static constexpr std::string_view LevelData_level15 = "level15";
  static constexpr std::string_view LevelData_level16 = "level16";
  static constexpr std::string_view LevelData_level17 = "level17";
  static constexpr std::string_view LevelData_level18 = "level18";
  static constexpr std::string_view LevelData_level19 = "level19";
  static constexpr std::string_view LevelData_level20 = "level20";
  static constexpr std::string_view LevelData_level21 = "level21";
  static constexpr std::string_view LevelData_level22 = "level22";
  static constexpr std::string_view LevelData_level23 = "level23";
  static constexpr std::string_view LevelData_level24 = "level24";
  static constexpr std::string_view LevelData_level25 = "level25";
  static constexpr std::string_view LevelData_level26 = "level26";
  static constexpr std::string_view LevelData_level27 = "level27";
  static constexpr std::string_view LevelData_level28 = "level28";
  static constexpr std::string_view LevelData_level29 = "level29";
  static constexpr std::string_view LevelData_level30 = "level30";
  static constexpr std::string_view LevelData_level31 = "level31";
  static constexpr std::string_view LevelData_level32 = "level32";
  static constexpr std::string_view LevelData_level33 = "level33";
  static constexpr std::string_view LevelData_level34 = "level34";
  static constexpr std::string_view LevelData_level35 = "level35";
  static constexpr std::string_view LevelData_level36 = "level36";
  static constexpr std::string_view LevelData_level37 = "level37";
  static constexpr std::string_view LevelData_level38 = "level38";
  static constexpr std::string_view LevelData_level39 = "level39";
  // A level added after this one moves each later key up by one index, for example "scene1" from
  // 41 to 42. An index into all is thus good only within one build; the key text is what stays the
  // same when the tables grow.
  static constexpr std::string_view LevelData_level40 = "level40";
  // Scenes take all[41] to all[44], so scene N is at 40 + N and "scene3" is at 43. The key begins
  // in lower case, unlike the item type key "Scene" further down. Comparison of string views is
  // case-sensitive, so the two do not match even as prefixes of each other.
  static constexpr std::string_view SceneData_scene1 = "scene1";
  static constexpr std::string_view SceneData_scene2 = "scene2";
  static constexpr std::string_view SceneData_scene3 = "scene3";
  static constexpr std::string_view SceneData_scene4 = "scene4";
  // Cars take all[45] to all[52], so car N is at 44 + N and "car8" is at 52. The same text
  // followed by an underscore opens the keys of that car's items, so cutting an item key at the
  // underscore gives back the car key: "car3_Wheel2" yields "car3".
  static constexpr std::string_view Car_car1 = "car1";
  static constexpr std::string_view Car_car2 = "car2";
  static constexpr std::string_view Car_car3 = "car3";
  static constexpr std::string_view Car_car4 = "car4";
  static constexpr std::string_view Car_car5 = "car5";
  static constexpr std::string_view Car_car6 = "car6";
  static constexpr std::string_view Car_car7 = "car7";
  static constexpr std::string_view Car_car8 = "car8";
  // Start of the item keys, 17 for each of the 8 cars, 136 in total: five Paint, then six Borad,
  // then six Wheel. The fixed shape lets an index be worked out as 53 + 17 * (car - 1) + offset,
  // where the offset is 0 for Paint1, 5 for Borad1 and 11 for Wheel1. For "car3_Wheel2" that is 53
  // + 34 + 12 = 99. The sum stops working as soon as one car has a different number of parts.
  static constexpr std::string_view Item_car1_Paint1 = "car1_Paint1";
  static constexpr std::string_view Item_car1_Paint2 = "car1_Paint2";
  static constexpr std::string_view Item_car1_Paint3 = "car1_Paint3";
  static constexpr std::string_view Item_car1_Paint4 = "car1_Paint4";
  static constexpr std::string_view Item_car1_Paint5 = "car1_Paint5";
  // These keys are spelled Borad in the constant and in the text alike, while the item type key is
  // "Board". A key put together from the item type's name, such as "car1_Board1", equals none of
  // the keys here, so code that builds item keys has to use the spelling shown.
  static constexpr std::string_view Item_car1_Borad1 = "car1_Borad1";
  static constexpr std::string_view Item_car1_Borad2 = "car1_Borad2";
  static constexpr std::string_view Item_car1_Borad3 = "car1_Borad3";
  static constexpr std::string_view Item_car1_Borad4 = "car1_Borad4";
  static constexpr std::string_view Item_car1_Borad5 = "car1_Borad5";
  static constexpr std::string_view Item_car1_Borad6 = "car1_Borad6";
  // Wheel runs to 6 as Borad does, but Paint ends at 5. A loop that goes over the three kinds with
  // one shared upper bound either misses the sixth Borad and Wheel or asks for "car1_Paint6",
  // which is not in the list.
  static constexpr std::string_view Item_car1_Wheel1 = "car1_Wheel1";
  static constexpr std::string_view Item_car1_Wheel2 = "car1_Wheel2";
  static constexpr std::string_view Item_car1_Wheel3 = "car1_Wheel3";
  static constexpr std::string_view Item_car1_Wheel4 = "car1_Wheel4";
  static constexpr std::string_view Item_car1_Wheel5 = "car1_Wheel5";
  static constexpr std::string_view Item_car1_Wheel6 = "car1_Wheel6";
  // Second car, all[70] to all[86], with the same order of kinds as the first. Part numbers start
  // again at 1 for each car and each kind, so "Paint1" by itself fits eight records; only together
  // with the car part does the key name one of them.
  static constexpr std::string_view Item_car2_Paint1 = "car2_Paint1";
  static constexpr std::string_view Item_car2_Paint2 = "car2_Paint2";
  static constexpr std::string_view Item_car2_Paint3 = "car2_Paint3";
  static constexpr std::string_view Item_car2_Paint4 = "car2_Paint4";
  static constexpr std::string_view Item_car2_Paint5 = "car2_Paint5";
  static constexpr std::string_view Item_car2_Borad1 = "car2_Borad1";
  static constexpr std::string_view Item_car2_Borad2 = "car2_Borad2";
  static constexpr std::string_view Item_car2_Borad3 = "car2_Borad3";
  static constexpr std::string_view Item_car2_Borad4 = "car2_Borad4";
  static constexpr std::string_view Item_car2_Borad5 = "car2_Borad5";
  static constexpr std::string_view Item_car2_Borad6 = "car2_Borad6";
  static constexpr std::string_view Item_car2_Wheel1 = "car2_Wheel1";
  static constexpr std::string_view Item_car2_Wheel2 = "car2_Wheel2";
  static constexpr std::string_view Item_car2_Wheel3 = "car2_Wheel3";
  static constexpr std::string_view Item_car2_Wheel4 = "car2_Wheel4";
  static constexpr std::string_view Item_car2_Wheel5 = "car2_Wheel5";
  static constexpr std::string_view Item_car2_Wheel6 = "car2_Wheel6";
  // Third car, from all[87]. The key reads from left to right as car, underscore, kind and number:
  // "car3_Paint4" splits at its single underscore into "car3" and "Paint4", and the digits at the
  // end of the second half give the part number 4.
  static constexpr std::string_view Item_car3_Paint1 = "car3_Paint1";
  static constexpr std::string_view Item_car3_Paint2 = "car3_Paint2";
  static constexpr std::string_view Item_car3_Paint3 = "car3_Paint3";
  static constexpr std::string_view Item_car3_Paint4 = "car3_Paint4";
  static constexpr std::string_view Item_car3_Paint5 = "car3_Paint5";
  static constexpr std::string_view Item_car3_Borad1 = "car3_Borad1";
  static constexpr std::string_view Item_car3_Borad2 = "car3_Borad2";
  static constexpr std::string_view Item_car3_Borad3 = "car3_Borad3";
  static constexpr std::string_view Item_car3_Borad4 = "car3_Borad4";
  static constexpr std::string_view Item_car3_Borad5 = "car3_Borad5";
  static constexpr std::string_view Item_car3_Borad6 = "car3_Borad6";
  static constexpr std::string_view Item_car3_Wheel1 = "car3_Wheel1";
  static constexpr std::string_view Item_car3_Wheel2 = "car3_Wheel2";
  static constexpr std::string_view Item_car3_Wheel3 = "car3_Wheel3";
  static constexpr std::string_view Item_car3_Wheel4 = "car3_Wheel4";
  static constexpr std::string_view Item_car3_Wheel5 = "car3_Wheel5";
  static constexpr std::string_view Item_car3_Wheel6 = "car3_Wheel6";
  // Fourth car, from all[104]. The index sum can also be run backwards: for all[110], 110 - 53 =
  // 57, then 57 / 17 = 3 means the fourth car and the remainder 6 is one past Borad1 at 5, which
  // gives "car4_Borad2".
  static constexpr std::string_view Item_car4_Paint1 = "car4_Paint1";
  static constexpr std::string_view Item_car4_Paint2 = "car4_Paint2";
  static constexpr std::string_view Item_car4_Paint3 = "car4_Paint3";
  static constexpr std::string_view Item_car4_Paint4 = "car4_Paint4";
  static constexpr std::string_view Item_car4_Paint5 = "car4_Paint5";
  static constexpr std::string_view Item_car4_Borad1 = "car4_Borad1";
  static constexpr std::string_view Item_car4_Borad2 = "car4_Borad2";
  static constexpr std::string_view Item_car4_Borad3 = "car4_Borad3";
  static constexpr std::string_view Item_car4_Borad4 = "car4_Borad4";
  static constexpr std::string_view Item_car4_Borad5 = "car4_Borad5";
  static constexpr std::string_view Item_car4_Borad6 = "car4_Borad6";
  static constexpr std::string_view Item_car4_Wheel1 = "car4_Wheel1";
  static constexpr std::string_view Item_car4_Wheel2 = "car4_Wheel2";
  static constexpr std::string_view Item_car4_Wheel3 = "car4_Wheel3";
  static constexpr std::string_view Item_car4_Wheel4 = "car4_Wheel4";
  static constexpr std::string_view Item_car4_Wheel5 = "car4_Wheel5";
  static constexpr std::string_view Item_car4_Wheel6 = "car4_Wheel6";
  // Fifth car, from all[121]. Using the constant instead of a literal moves a typing error to
  // compile time: an unknown Item_ name does not build, whereas a misspelled string compiles and
  // merely fails to match when the program runs.
  static constexpr std::string_view Item_car5_Paint1 = "car5_Paint1";
  static constexpr std::string_view Item_car5_Paint2 = "car5_Paint2";
  static constexpr std::string_view Item_car5_Paint3 = "car5_Paint3";
  static constexpr std::string_view Item_car5_Paint4 = "car5_Paint4";
  static constexpr std::string_view Item_car5_Paint5 = "car5_Paint5";
  static constexpr std::string_view Item_car5_Borad1 = "car5_Borad1";
  static constexpr std::string_view Item_car5_Borad2 = "car5_Borad2";
  static constexpr std::string_view Item_car5_Borad3 = "car5_Borad3";
  static constexpr std::string_view Item_car5_Borad4 = "car5_Borad4";
  static constexpr std::string_view Item_car5_Borad5 = "car5_Borad5";
  static constexpr std::string_view Item_car5_Borad6 = "car5_Borad6";
  static constexpr std::string_view Item_car5_Wheel1 = "car5_Wheel1";
  static constexpr std::string_view Item_car5_Wheel2 = "car5_Wheel2";
  static constexpr std::string_view Item_car5_Wheel3 = "car5_Wheel3";
  static constexpr std::string_view Item_car5_Wheel4 = "car5_Wheel4";
  static constexpr std::string_view Item_car5_Wheel5 = "car5_Wheel5";
  static constexpr std::string_view Item_car5_Wheel6 = "car5_Wheel6";
  // Sixth car, from all[138]. Because each car's items are contiguous, the 17 entries from this
  // index on are the whole set for "car6", and a caller can take them as one slice without testing
  // the text of each key.
  static constexpr std::string_view Item_car6_Paint1 = "car6_Paint1";
  static constexpr std::string_view Item_car6_Paint2 = "car6_Paint2";
  static constexpr std::string_view Item_car6_Paint3 = "car6_Paint3";
  static constexpr std::string_view Item_car6_Paint4 = "car6_Paint4";
  static constexpr std::string_view Item_car6_Paint5 = "car6_Paint5";
  static constexpr std::string_view Item_car6_Borad1 = "car6_Borad1";
  static constexpr std::string_view Item_car6_Borad2 = "car6_Borad2";
  static constexpr std::string_view Item_car6_Borad3 = "car6_Borad3";
  static constexpr std::string_view Item_car6_Borad4 = "car6_Borad4";
  static constexpr std::string_view Item_car6_Borad5 = "car6_Borad5";
  static constexpr std::string_view Item_car6_Borad6 = "car6_Borad6";
  static constexpr std::string_view Item_car6_Wheel1 = "car6_Wheel1";
  static constexpr std::string_view Item_car6_Wheel2 = "car6_Wheel2";
  static constexpr std::string_view Item_car6_Wheel3 = "car6_Wheel3";
  static constexpr std::string_view Item_car6_Wheel4 = "car6_Wheel4";
  static constexpr std::string_view Item_car6_Wheel5 = "car6_Wheel5";
  static constexpr std::string_view Item_car6_Wheel6 = "car6_Wheel6";
  // Seventh car, from all[155]. The constants and the entries of all are two separate lists that
  // the compiler does not compare, so a key swapped or left out in just one of them would upset
  // the index arithmetic without an error.
  static constexpr std::string_view Item_car7_Paint1 = "car7_Paint1";
  static constexpr std::string_view Item_car7_Paint2 = "car7_Paint2";
  static constexpr std::string_view Item_car7_Paint3 = "car7_Paint3";
  static constexpr std::string_view Item_car7_Paint4 = "car7_Paint4";
  static constexpr std::string_view Item_car7_Paint5 = "car7_Paint5";
  static constexpr std::string_view Item_car7_Borad1 = "car7_Borad1";
  static constexpr std::string_view Item_car7_Borad2 = "car7_Borad2";
  static constexpr std::string_view Item_car7_Borad3 = "car7_Borad3";
  static constexpr std::string_view Item_car7_Borad4 = "car7_Borad4";
  static constexpr std::string_view Item_car7_Borad5 = "car7_Borad5";
  static constexpr std::string_view Item_car7_Borad6 = "car7_Borad6";
  static constexpr std::string_view Item_car7_Wheel1 = "car7_Wheel1";
  static constexpr std::string_view Item_car7_Wheel2 = "car7_Wheel2";
  static constexpr std::string_view Item_car7_Wheel3 = "car7_Wheel3";
  static constexpr std::string_view Item_car7_Wheel4 = "car7_Wheel4";
  static constexpr std::string_view Item_car7_Wheel5 = "car7_Wheel5";
  static constexpr std::string_view Item_car7_Wheel6 = "car7_Wheel6";
  // Last car, all[172] to all[188]. Car numbers have one digit so far, so the prefix "car1" picks
  // out one car among the item keys. With a "car10" it would pick out two, while "car1_" with the
  // underscore would still fit only the first.
  static constexpr std::string_view Item_car8_Paint1 = "car8_Paint1";
  static constexpr std::string_view Item_car8_Paint2 = "car8_Paint2";
  static constexpr std::string_view Item_car8_Paint3 = "car8_Paint3";
  static constexpr std::string_view Item_car8_Paint4 = "car8_Paint4";
  static constexpr std::string_view Item_car8_Paint5 = "car8_Paint5";
  static constexpr std::string_view Item_car8_Borad1 = "car8_Borad1";
  static constexpr std::string_view Item_car8_Borad2 = "car8_Borad2";
  static constexpr std::string_view Item_car8_Borad3 = "car8_Borad3";
  static constexpr std::string_view Item_car8_Borad4 = "car8_Borad4";
  static constexpr std::string_view Item_car8_Borad5 = "car8_Borad5";
  static constexpr std::string_view Item_car8_Borad6 = "car8_Borad6";
  static constexpr std::string_view Item_car8_Wheel1 = "car8_Wheel1";
  static constexpr std::string_view Item_car8_Wheel2 = "car8_Wheel2";
  static constexpr std::string_view Item_car8_Wheel3 = "car8_Wheel3";
  static constexpr std::string_view Item_car8_Wheel4 = "car8_Wheel4";
  static constexpr std::string_view Item_car8_Wheel5 = "car8_Wheel5";
  static constexpr std::string_view Item_car8_Wheel6 = "car8_Wheel6";
  // Start of the 53 unlock item keys, all[189] to all[241]. The prefix of the constants is
  // UnLockItem with a capital L, whereas the unlock ways further down use UnlockType; identifiers
  // are case-sensitive, so the two spellings cannot be exchanged. These keys begin with "car" but
  // have no underscore, which tells them apart from the item keys: "carUnlock1" against
  // "car1_Paint1".
  static constexpr std::string_view UnLockItem_carUnlock1 = "carUnlock1";
  static constexpr std::string_view UnLockItem_carUnlock2 = "carUnlock2";
  static constexpr std::string_view UnLockItem_carUnlock3 = "carUnlock3";
  static constexpr std::string_view UnLockItem_carUnlock4 = "carUnlock4";
  static constexpr std::string_view UnLockItem_carUnlock5 = "carUnlock5";
  static constexpr std::string_view UnLockItem_carUnlock6 = "carUnlock6";
  static constexpr std::string_view UnLockItem_carUnlock7 = "carUnlock7";
  static constexpr std::string_view UnLockItem_carUnlock8 = "carUnlock8";
  // Four scene unlocks, as many as there are scene keys, at all[197] to all[200]. The number comes
  // at the end, after the word Unlock, so "sceneUnlock2" does not begin with "scene2" and a search
  // for the scene's own key as a prefix does not find it.
  static constexpr std::string_view UnLockItem_sceneUnlock1 = "sceneUnlock1";
  static constexpr std::string_view UnLockItem_sceneUnlock2 = "sceneUnlock2";
  static constexpr std::string_view UnLockItem_sceneUnlock3 = "sceneUnlock3";
  static constexpr std::string_view UnLockItem_sceneUnlock4 = "sceneUnlock4";
  // Eight numbered upgrades, as many as there are cars, at all[201] to all[208]. They share the
  // schema with the unlocks above, so only the text tells an upgrade from an unlock.
  static constexpr std::string_view UnLockItem_carUpgrade1 = "carUpgrade1";
  static constexpr std::string_view UnLockItem_carUpgrade2 = "carUpgrade2";
  static constexpr std::string_view UnLockItem_carUpgrade3 = "carUpgrade3";
  static constexpr std::string_view UnLockItem_carUpgrade4 = "carUpgrade4";
  static constexpr std::string_view UnLockItem_carUpgrade5 = "carUpgrade5";
  static constexpr std::string_view UnLockItem_carUpgrade6 = "carUpgrade6";
  static constexpr std::string_view UnLockItem_carUpgrade7 = "carUpgrade7";
  static constexpr std::string_view UnLockItem_carUpgrade8 = "carUpgrade8";
  // From here to the Board entry the keys carry no number: there is one record for the whole kind
  // and not one for each car or part. Appending a car number, as works for "carUnlock1", gives a
  // key that is not in the list.
  static constexpr std::string_view UnLockItem_carPaintUnlock = "carPaintUnlock";
  static constexpr std::string_view UnLockItem_lotteryPaintUnlock = "lotteryPaintUnlock";
  static constexpr std::string_view UnLockItem_carWheelUnlock = "carWheelUnlock";
  // This key also starts with the letters "car", so a test for that prefix catches it along with
  // the car, item and car unlock keys. It also stands between the Wheel and Board entries, so
  // those two are not neighbours: they are all[211] and all[213].
  static constexpr std::string_view UnLockItem_careerUnlock = "careerUnlock";
  static constexpr std::string_view UnLockItem_carBoardUnlock = "carBoardUnlock";
  // Level rewards are numbered separately for each currency: Coin runs from 1 to 8 here and Gold
  // from 1 to 3 below. The numbers do not reach the 40 of the levels, so a level number cannot be
  // appended directly to form a reward key.
  static constexpr std::string_view UnLockItem_LevelRewardCoin1 = "LevelRewardCoin1";
  static constexpr std::string_view UnLockItem_LevelRewardCoin2 = "LevelRewardCoin2";
  static constexpr std::string_view UnLockItem_LevelRewardCoin3 = "LevelRewardCoin3";
  static constexpr std::string_view UnLockItem_LevelRewardCoin4 = "LevelRewardCoin4";
  static constexpr std::string_view UnLockItem_LevelRewardCoin5 = "LevelRewardCoin5";
  static constexpr std::string_view UnLockItem_LevelRewardCoin6 = "LevelRewardCoin6";
  static constexpr std::string_view UnLockItem_LevelRewardCoin7 = "LevelRewardCoin7";
  static constexpr std::string_view UnLockItem_LevelRewardCoin8 = "LevelRewardCoin8";
  // The Gold numbering starts again at 1, so the number alone does not identify a reward;
  // "LevelRewardCoin1" and "LevelRewardGold1" are separate records at all[214] and all[222]. There
  // is no key for a Gold number above 3.
  static constexpr std::string_view UnLockItem_LevelRewardGold1 = "LevelRewardGold1";
  static constexpr std::string_view UnLockItem_LevelRewardGold2 = "LevelRewardGold2";
  static constexpr std::string_view UnLockItem_LevelRewardGold3 = "LevelRewardGold3";
  // The item type key "LotteryChance" is a prefix of this one but names a record of another
  // schema. Only a comparison of the full text keeps the two apart.
  static constexpr std::string_view UnLockItem_LotteryChanceUnlock = "LotteryChanceUnlock";
  // Fourteen Coin rewards at all[226] to all[239], so reward N is at 225 + N. The lottery list at
  // the end has 18 entries, so lottery numbers and reward numbers cannot be paired one to one:
  // there is no "LotteryRewardCoin15".
  static constexpr std::string_view UnLockItem_LotteryRewardCoin1 = "LotteryRewardCoin1";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin2 = "LotteryRewardCoin2";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin3 = "LotteryRewardCoin3";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin4 = "LotteryRewardCoin4";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin5 = "LotteryRewardCoin5";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin6 = "LotteryRewardCoin6";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin7 = "LotteryRewardCoin7";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin8 = "LotteryRewardCoin8";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin9 = "LotteryRewardCoin9";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin10 = "LotteryRewardCoin10";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin11 = "LotteryRewardCoin11";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin12 = "LotteryRewardCoin12";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin13 = "LotteryRewardCoin13";
  static constexpr std::string_view UnLockItem_LotteryRewardCoin14 = "LotteryRewardCoin14";
  // This key is written wholly in lower case, while the item type key is "RemoveAd". A
  // case-sensitive comparison treats them as different strings, so neither can stand in for the
  // other in a lookup.
  static constexpr std::string_view UnLockItem_removead = "removead";
  // Last of the unlock item keys, at all[241]. It is an entry like the others, so a loop over the
  // unlock items meets it too, and code that wants to leave it out has to compare against this
  // constant.
  static constexpr std::string_view UnLockItem_IgnoreNullUnlockItem = "IgnoreNullUnlockItem";
  // The eight unlock ways, at all[242] to all[249]. The texts equal the member names of
  // UnlockTypeDataKeys, so a member can be turned into its key by name. None is a member without a
  // key in this list. The order follows the member values, but the position cannot be computed
  // from the value because the values have gaps: Coin is 1 and WatchAd is 3, yet their entries are
  // adjacent.
  static constexpr std::string_view UnlockType_Coin = "Coin";
  static constexpr std::string_view UnlockType_WatchAd = "WatchAd";
  // A combined way works through its text: it contains "Coin" and "WatchAd", so a record with this
  // key offers both. The text is therefore more than a label, and renaming it would change which
  // ways are offered.
  static constexpr std::string_view UnlockType_CoinAndWatchAd = "CoinAndWatchAd";
  // Contains no other way's name and is contained in none, so a record with this key offers this
  // single way. A new way whose name held these letters would start to offer it as well.
  static constexpr std::string_view UnlockType_Tip = "Tip";
  // Also matches only itself among the ways. Outside them the word is a prefix of the item types
  // "LotteryChance" and "LotteryEmpty" and of the lottery keys below, so the containment test
  // makes sense only on unlock way keys.
  static constexpr std::string_view UnlockType_Lottery = "Lottery";
  // The test runs in one direction: the record key has to contain the way's name. The key "Gold"
  // does not contain "GoldAndCoin", so this record offers Gold alone, whereas the two combined
  // keys below also offer Gold.
  static constexpr std::string_view UnlockType_Gold = "Gold";
  static constexpr std::string_view UnlockType_GoldAndCoin = "GoldAndCoin";
  // Offers Gold and WatchAd. It does not offer the CoinAndWatchAd way although both end in
  // "AndWatchAd", because the text holds no "Coin".
  static constexpr std::string_view UnlockType_GoldAndWatchAd = "GoldAndWatchAd";
  // The eleven item types, at all[250] to all[260]. The texts equal the member names of
  // ItemTypeDataKeys without None, and here the values run from 1 to 11 with no gap, so the index
  // is 249 + value: CashPack is 6 and stands at all[255]. A None value would land on all[249],
  // which is the unlock way "GoldAndWatchAd", so it has to be ruled out before such a sum.
  static constexpr std::string_view ItemType_Vehicle = "Vehicle";
  static constexpr std::string_view ItemType_Wheel = "Wheel";
  static constexpr std::string_view ItemType_Board = "Board";
  static constexpr std::string_view ItemType_Paint = "Paint";
  static constexpr std::string_view ItemType_Scene = "Scene";
  static constexpr std::string_view ItemType_CashPack = "CashPack";
  static constexpr std::string_view ItemType_GameMode = "GameMode";
  static constexpr std::string_view ItemType_LotteryChance = "LotteryChance";
  static constexpr std::string_view ItemType_RemoveAd = "RemoveAd";
  static constexpr std::string_view ItemType_LotteryEmpty = "LotteryEmpty";
  // Follows LotteryEmpty and not CashPack, because the order is that of the member values and this
  // one is 11. A new item type that takes the next value belongs after it, which keeps the index
  // sum valid.
  static constexpr std::string_view ItemType_GoldPack = "GoldPack";
  // Eighteen lottery entries, at all[261] to all[278], so entry N is at 260 + N and "Lottery5" is
  // at 265. The text starts with the unlock way "Lottery", and only the number sets them apart.
  static constexpr std::string_view Lottery_Lottery1 = "Lottery1";
  static constexpr std::string_view Lottery_Lottery2 = "Lottery2";
  static constexpr std::string_view Lottery_Lottery3 = "Lottery3";
  static constexpr std::string_view Lottery_Lottery4 = "Lottery4";
  static constexpr std::string_view Lottery_Lottery5 = "Lottery5";
  static constexpr std::string_view Lottery_Lottery6 = "Lottery6";
  static constexpr std::string_view Lottery_Lottery7 = "Lottery7";
  static constexpr std::string_view Lottery_Lottery8 = "Lottery8";
  static constexpr std::string_view Lottery_Lottery9 = "Lottery9";
  // As with the levels, the numbers are not padded, so "Lottery10" sorts before "Lottery2".
  // Sorting these keys as text would lose the numeric order that the list has.
  static constexpr std::string_view Lottery_Lottery10 = "Lottery10";
  static constexpr std::string_view Lottery_Lottery11 = "Lottery11";
  static constexpr std::string_view Lottery_Lottery12 = "Lottery12";
  static constexpr std::string_view Lottery_Lottery13 = "Lottery13";
  static constexpr std::string_view Lottery_Lottery14 = "Lottery14";
  static constexpr std::string_view Lottery_Lottery15 = "Lottery15";
  static constexpr std::string_view Lottery_Lottery16 = "Lottery16";
  static constexpr std::string_view Lottery_Lottery17 = "Lottery17";
  // The last key, at all[278], which fits the array size of 279. The size is written out as a
  // number: one initialiser too many does not compile, but one too few compiles and leaves an
  // empty view at the end. A new key thus needs its constant, its entry at the same place in all,
  // and the larger size together. The array also has to stay below the constants, since its
  // initialiser can use only names already declared.
  static constexpr std::string_view Lottery_Lottery18 = "Lottery18";

  /// Every key above, in document order.
  static constexpr std::array<std::string_view, 279> all = {
      UserData_UserData,
      LevelData_level1,
      LevelData_level2,
      LevelData_level3,
      LevelData_level4,
      LevelData_level5,
      LevelData_level6,
      LevelData_level7,
      LevelData_level8,
      LevelData_level9,
      LevelData_level10,
      LevelData_level11,
      LevelData_level12,
      LevelData_level13,
      LevelData_level14,
      LevelData_level15,
      LevelData_level16,
      LevelData_level17,
      LevelData_level18,
      LevelData_level19,
      LevelData_level20,
      LevelData_level21,
      LevelData_level22,
      LevelData_level23,
      LevelData_level24,
      LevelData_level25,
      LevelData_level26,
      LevelData_level27,
      LevelData_level28,
      LevelData_level29,
      LevelData_level30,
      LevelData_level31,
      LevelData_level32,
      LevelData_level33,
      LevelData_level34,
      LevelData_level35,
      LevelData_level36,
      LevelData_level37,
      LevelData_level38,
      LevelData_level39,
      LevelData_level40,
      SceneData_scene1,
      SceneData_scene2,
      SceneData_scene3,
      SceneData_scene4,
      Car_car1,
      Car_car2,
      Car_car3,
      Car_car4,
      Car_car5,
      Car_car6,
      Car_car7,
      Car_car8,
      Item_car1_Paint1,
      Item_car1_Paint2,
      Item_car1_Paint3,
      Item_car1_Paint4,
      Item_car1_Paint5,
      Item_car1_Borad1,
      Item_car1_Borad2,
      Item_car1_Borad3,
      Item_car1_Borad4,
      Item_car1_Borad5,
      Item_car1_Borad6,
      Item_car1_Wheel1,
      Item_car1_Wheel2,
      Item_car1_Wheel3,
      Item_car1_Wheel4,
      Item_car1_Wheel5,
      Item_car1_Wheel6,
      Item_car2_Paint1,
      Item_car2_Paint2,
      Item_car2_Paint3,
      Item_car2_Paint4,
      Item_car2_Paint5,
      Item_car2_Borad1,
      Item_car2_Borad2,
      Item_car2_Borad3,
      Item_car2_Borad4,
      Item_car2_Borad5,
      Item_car2_Borad6,
      Item_car2_Wheel1,
      Item_car2_Wheel2,
      Item_car2_Wheel3,
      Item_car2_Wheel4,
      Item_car2_Wheel5,
      Item_car2_Wheel6,
      Item_car3_Paint1,
      Item_car3_Paint2,
      Item_car3_Paint3,
      Item_car3_Paint4,
      Item_car3_Paint5,
      Item_car3_Borad1,
      Item_car3_Borad2,
      Item_car3_Borad3,
      Item_car3_Borad4,
      Item_car3_Borad5,
      Item_car3_Borad6,
      Item_car3_Wheel1,
      Item_car3_Wheel2,
      Item_car3_Wheel3,
      Item_car3_Wheel4,
      Item_car3_Wheel5,
      Item_car3_Wheel6,
      Item_car4_Paint1,
      Item_car4_Paint2,
      Item_car4_Paint3,
      Item_car4_Paint4,
      Item_car4_Paint5,
      Item_car4_Borad1,
      Item_car4_Borad2,
      Item_car4_Borad3,
      Item_car4_Borad4,
      Item_car4_Borad5,
      Item_car4_Borad6,
      Item_car4_Wheel1,
      Item_car4_Wheel2,
      Item_car4_Wheel3,
      Item_car4_Wheel4,
      Item_car4_Wheel5,
      Item_car4_Wheel6,
      Item_car5_Paint1,
      Item_car5_Paint2,
      Item_car5_Paint3,
      Item_car5_Paint4,
      Item_car5_Paint5,
      Item_car5_Borad1,
      Item_car5_Borad2,
      Item_car5_Borad3,
      Item_car5_Borad4,
      Item_car5_Borad5,
      Item_car5_Borad6,
      Item_car5_Wheel1,
      Item_car5_Wheel2,
      Item_car5_Wheel3,
      Item_car5_Wheel4,
      Item_car5_Wheel5,
      Item_car5_Wheel6,
      Item_car6_Paint1,
      Item_car6_Paint2,
      Item_car6_Paint3,
      Item_car6_Paint4,
      Item_car6_Paint5,
      Item_car6_Borad1,
      Item_car6_Borad2,
      Item_car6_Borad3,
      Item_car6_Borad4,
      Item_car6_Borad5,
      Item_car6_Borad6,
      Item_car6_Wheel1,
      Item_car6_Wheel2,
      Item_car6_Wheel3,
      Item_car6_Wheel4,
      Item_car6_Wheel5,
      Item_car6_Wheel6,
      Item_car7_Paint1,
      Item_car7_Paint2,
      Item_car7_Paint3,
      Item_car7_Paint4,
      Item_car7_Paint5,
      Item_car7_Borad1,
      Item_car7_Borad2,
      Item_car7_Borad3,
      Item_car7_Borad4,
      Item_car7_Borad5,
      Item_car7_Borad6,
      Item_car7_Wheel1,
      Item_car7_Wheel2,
      Item_car7_Wheel3,
      Item_car7_Wheel4,
      Item_car7_Wheel5,
      Item_car7_Wheel6,
      Item_car8_Paint1,
      Item_car8_Paint2,
      Item_car8_Paint3,
      Item_car8_Paint4,
      Item_car8_Paint5,
      Item_car8_Borad1,
      Item_car8_Borad2,
      Item_car8_Borad3,
      Item_car8_Borad4,
      Item_car8_Borad5,
      Item_car8_Borad6,
      Item_car8_Wheel1,
      Item_car8_Wheel2,
      Item_car8_Wheel3,
      Item_car8_Wheel4,
      Item_car8_Wheel5,
      Item_car8_Wheel6,
      UnLockItem_carUnlock1,
      UnLockItem_carUnlock2,
      UnLockItem_carUnlock3,
      UnLockItem_carUnlock4,
      UnLockItem_carUnlock5,
      UnLockItem_carUnlock6,
      UnLockItem_carUnlock7,
      UnLockItem_carUnlock8,
      UnLockItem_sceneUnlock1,
      UnLockItem_sceneUnlock2,
      UnLockItem_sceneUnlock3,
      UnLockItem_sceneUnlock4,
      UnLockItem_carUpgrade1,
      UnLockItem_carUpgrade2,
      UnLockItem_carUpgrade3,
      UnLockItem_carUpgrade4,
      UnLockItem_carUpgrade5,
      UnLockItem_carUpgrade6,
      UnLockItem_carUpgrade7,
      UnLockItem_carUpgrade8,
      UnLockItem_carPaintUnlock,
      UnLockItem_lotteryPaintUnlock,
      UnLockItem_carWheelUnlock,
      UnLockItem_careerUnlock,
      UnLockItem_carBoardUnlock,
      UnLockItem_LevelRewardCoin1,
      UnLockItem_LevelRewardCoin2,
      UnLockItem_LevelRewardCoin3,
      UnLockItem_LevelRewardCoin4,
      UnLockItem_LevelRewardCoin5,
      UnLockItem_LevelRewardCoin6,
      UnLockItem_LevelRewardCoin7,
      UnLockItem_LevelRewardCoin8,
      UnLockItem_LevelRewardGold1,
      UnLockItem_LevelRewardGold2,
      UnLockItem_LevelRewardGold3,
      UnLockItem_LotteryChanceUnlock,
      UnLockItem_LotteryRewardCoin1,
      UnLockItem_LotteryRewardCoin2,
      UnLockItem_LotteryRewardCoin3,
      UnLockItem_LotteryRewardCoin4,
      UnLockItem_LotteryRewardCoin5,
      UnLockItem_LotteryRewardCoin6,
      UnLockItem_LotteryRewardCoin7,
      UnLockItem_LotteryRewardCoin8,
      UnLockItem_LotteryRewardCoin9,
      UnLockItem_LotteryRewardCoin10,
      UnLockItem_LotteryRewardCoin11,
      UnLockItem_LotteryRewardCoin12,
      UnLockItem_LotteryRewardCoin13,
      UnLockItem_LotteryRewardCoin14,
      UnLockItem_removead,
      UnLockItem_IgnoreNullUnlockItem,
      UnlockType_Coin,
      UnlockType_WatchAd,
      UnlockType_CoinAndWatchAd,
      UnlockType_Tip,
      UnlockType_Lottery,
      UnlockType_Gold,
      UnlockType_GoldAndCoin,
      UnlockType_GoldAndWatchAd,
      ItemType_Vehicle,
      ItemType_Wheel,
      ItemType_Board,
      ItemType_Paint,
      ItemType_Scene,
      ItemType_CashPack,
      ItemType_GameMode,
      ItemType_LotteryChance,
      ItemType_RemoveAd,
      ItemType_LotteryEmpty,
      ItemType_GoldPack,
      Lottery_Lottery1,
      Lottery_Lottery2,
      Lottery_Lottery3,
      Lottery_Lottery4,
      Lottery_Lottery5,
      Lottery_Lottery6,
      Lottery_Lottery7,
      Lottery_Lottery8,
      Lottery_Lottery9,
      Lottery_Lottery10,
      Lottery_Lottery11,
      Lottery_Lottery12,
      Lottery_Lottery13,
      Lottery_Lottery14,
      Lottery_Lottery15,
      Lottery_Lottery16,
      Lottery_Lottery17,
      Lottery_Lottery18,
  };
};

}  // namespace game
