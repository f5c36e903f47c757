/*
 * Checks the helpers that turn plain values into other values or texts: angles, ranges, numbers,
 * times, names and enumerations. Many tests run a table of cases in a loop and attach the input to
 * the check, so that a failure tells its row. The layer test and the box test create a TestWorld
 * because they need scene objects; the others do without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/physics/colliders.h"
#include "engine/reflect/type.h"
#include "game/core/data/data_keys.h"
#include "game/core/test_world.h"
#include "game/core/utility/extensity_method.h"

namespace game::ExtensityMethodLibrary {
namespace {

using E = ExtensityMethod;

TEST(ExtensityMethodTest, AnglesWrapIntoTheirRanges) {
  struct Case {
    float in, by180, by360;
  };
  // The ranges include their lower end and leave out the upper one: 180 becomes -180 in the first,
  // and 360 becomes 0 in the second. Otherwise whole turns are added or taken away, as in 190 -
  // 360 = -170 and -190 + 360 = 170.
  for (const Case& c : {Case{190, -170, 190}, Case{-190, 170, 170}, Case{-30, -30, 330}, Case{360, 0, 0},
                        Case{720.5f, 0.5f, 0.5f}, Case{180, -180, 180}}) {
    SCOPED_TRACE(c.in);
    EXPECT_FLOAT_EQ(E::RepeatVectorBy180({c.in, 0, 0}).x, c.by180);
    EXPECT_FLOAT_EQ(E::RepeatVectorBy360({0, c.in, 0}).y, c.by360);
  }
}

TEST(ExtensityMethodTest, FloatsCompareExactly) {
  // The nearest float above 0.1. Equality and order must both tell the two apart, so a tolerance
  // in either would fail here.
  const float next = std::nextafter(0.1f, 1.0f);
  EXPECT_TRUE(E::FloatEqule(0.1f, 0.1f));
  EXPECT_FALSE(E::FloatEqule(0.1f, next));
  EXPECT_TRUE(E::FloatEquleZero(0.0f));
  EXPECT_FALSE(E::FloatEquleZero(E::FloatPrecision));
  EXPECT_EQ(E::FloatCompare(0.1f, next), -1);
  EXPECT_EQ(E::FloatComparison(2.0f, 1.0f), 1);
  EXPECT_EQ(E::FloatComparison(0.0f), 0);
}

TEST(ExtensityMethodTest, RangesAndBoxes) {
  struct Case {
    float value, lo, hi;
    bool ignoreMax, ignoreMin, in;
  };
  // The limits may come in either order, so 5 lies between 10 and 0, and a value equal to a limit
  // is inside. Ignoring the minimum admits -1, and ignoring the maximum admits 11.
  for (const Case& c :
       {Case{5, 10, 0, false, false, true}, Case{-1, 0, 10, false, true, true}, Case{-1, 0, 10, false, false, false},
        Case{11, 0, 10, true, false, true}, Case{10, 0, 10, false, false, true}}) {
    EXPECT_EQ(E::isInRange(c.value, c.lo, c.hi, c.ignoreMax, c.ignoreMin), c.in) << c.value << " in " << c.lo;
  }
  EXPECT_TRUE(E::isInRange(3.0f, engine::Vec2(4, 2)));

  float distance = 0;
  // With the last argument true, y is left out: the length of (3, 4) is 5, which still counts as
  // within 5. With y included the distance is just over 100.
  EXPECT_TRUE(E::isInRange(engine::Vec3(3, 100, 4), 5.0f, distance, true));
  EXPECT_FLOAT_EQ(distance, 5.0f);
  EXPECT_FALSE(E::isInRange(engine::Vec3(3, 100, 4), 5.0f, distance, false));

  // Corners in either order; y counts unless ignored.
  EXPECT_TRUE(E::IsInRangeWithCheck(engine::Vec3(1, 5, 1), engine::Vec3(2, 0, 2), engine::Vec3(0, 1, 0), true));
  EXPECT_FALSE(E::IsInRangeWithCheck(engine::Vec3(1, 5, 1), engine::Vec3(2, 0, 2), engine::Vec3(0, 1, 0), false));
  // The third argument is the full size around the centre, so a size of 2 reaches 1 each way,
  // border included. The sign of the size does not matter: -2 in x still admits x = 1, while 1.01
  // is outside.
  EXPECT_TRUE(E::isInRangeArea(engine::Vec3(1, 0, -1), engine::Vec3(0), engine::Vec3(-2, 2, 2), false));
  EXPECT_FALSE(E::isInRangeArea(engine::Vec3(1.01f, 0, 0), engine::Vec3(0), engine::Vec3(2), false));
}

TEST(ExtensityMethodTest, LayerMaskTakesAllThirtyTwoBits) {
  EXPECT_TRUE(E::IsInLayerMask(31, 1u << 31));
  EXPECT_FALSE(E::IsInLayerMask(30, 1u << 31));
  // A 32-bit mask has no bit 32, and shifting by 32 is undefined in C++, so this needs an answer
  // that does not come from the shift.
  EXPECT_FALSE(E::IsInLayerMask(32, ~0u));
}

TEST(ExtensityMethodTest, SeparatedNumbers) {
  struct Case {
    const char* in;
    int count;
    const char* out;
  };
  // Groups are counted from the right end of the whole part: 12345 in twos gives 1,23,45. The
  // fraction stays as it is, no separator follows a minus sign, and a count of 0 turns grouping
  // off.
  for (const Case& c :
       {Case{"1234567", 3, "1,234,567"}, Case{"1234.5", 3, "1,234.5"}, Case{"123", 3, "123"}, Case{"-123", 3, "-123"},
        Case{"-1234", 3, "-1,234"}, Case{"1234", 0, "1234"}, Case{"12345", 2, "1,23,45"}, Case{"", 3, ""}}) {
    EXPECT_EQ(E::ToSeparatedNumber(c.in, c.count, ","), c.out) << c.in;
  }
  EXPECT_EQ(ExtensionMethod::ToSeparatedNumber(-1000000LL, 3, " "), "-1 000 000");
}

TEST(ExtensityMethodTest, NaturalOrder) {
  struct Case {
    const char *a, *b;
    int result;
  };
  // Digits compare by value, so 2 comes before 10, and a fraction is read as a decimal: 1.5 is
  // more than 1.25, although 5 is less than 25. "abc" against "abe" yields -2, the distance from e
  // to c, so callers should use the sign and not expect -1.
  for (const Case& c :
       {Case{"item2", "item10", -1}, Case{"x10y", "x10z", -1}, Case{"abc", "abe", -2}, Case{"ABC", "abc", 0},
        Case{"ab", "abc", -1}, Case{"v1.5", "v1.25", 1}, Case{"a1.2.3", "a1.2.4", -1}}) {
    EXPECT_EQ(E::NumberNaturalCompare(c.a, c.b), c.result) << c.a << " vs " << c.b;
  }
  EXPECT_GT(E::NaturalCompare("abc", "ABC", false), 0);
  EXPECT_EQ(E::StringOrdinalCompare("Truck", "TRUCK"), 0);
  // r and R lie 32 apart, yet the result is 1: the direction without the distance.
  EXPECT_EQ(E::StringOrdinalCompare("Truck", "TRUCK", false), 1);
}

TEST(ExtensityMethodTest, SpecialSequence) {
  // The third argument is the start, here the index of the digit 1, and the last one limits the
  // length, with -1 for no limit.
  EXPECT_EQ(E::GetSpecialSequenceFromString("ab123c", "0123456789", 2, -1), "123");
  EXPECT_EQ(E::GetSpecialSequenceFromString("ab123c", "0123456789", 2, 2), "12");
  EXPECT_EQ(E::GetSpecialSequenceFromString("ab123c", "0123456789", 0, -1), "");
  // A start past the end is moved back to the last character, here the 3.
  EXPECT_EQ(E::GetSpecialSequenceFromString("ab123", "0123456789", 99, -1), "3");
  EXPECT_EQ(E::GetSpecialSequenceFromString("", "0123456789", 0, -1), "");
}

TEST(ExtensityMethodTest, TimeTexts) {
  struct Case {
    float seconds;
    int digits, decimals;
    bool longType;
    const char* out;
  };
  // 3725.25 s is 1 h, 2 min and 5.25 s; the short form folds the hour into 62 minutes. Decimals
  // are cut and not rounded, so 5.999 shows 05.99 and never 06.00. The digits are a minimum width.
  for (const Case& c :
       {Case{3725.25f, 2, 2, true, "01:02:05.25"}, Case{3725.25f, 2, 2, false, "62:05.25"},
        Case{65, 2, 0, false, "01:05"}, Case{5.999f, 2, 2, false, "00:05.99"}, Case{9.5f, 1, 1, true, "0:0:9.5"}}) {
    EXPECT_EQ(E::GetTimeTypeString(c.seconds, c.digits, ":", c.decimals, c.longType), c.out) << c.seconds;
  }
  // No number reads as no time; the infinite and the huge as the longest time there is.
  EXPECT_EQ(E::GetTimeTypeString(std::numeric_limits<float>::quiet_NaN(), 2, ":", 2, false), "00:00.00");
  // The float nearest to 1e18 is 999999984306749440, which is 277777773418541 hours and 1840 s, or
  // 30:40.
  const std::string longest = E::GetTimeTypeString(1e18f, 2, ":", 0, true);
  EXPECT_EQ(longest, "277777773418541:30:40");  // 1e18 as the nearest float
  EXPECT_EQ(E::GetTimeTypeString(std::numeric_limits<float>::infinity(), 2, ":", 0, true), longest);
  EXPECT_EQ(E::GetTimeTypeString(3e38f, 2, ":", 0, true), longest);
}

TEST(ExtensityMethodTest, NamesAndPaths) {
  struct Case {
    const char* in;
    int tail;
  };
  // The result is the index of the last colon, not of the digit after it: 5 in "Trees:12" and 3 in
  // "a:1:2". A negative number is accepted, and -1 means that no number follows the colon.
  for (const Case& c : {Case{"Trees:12", 5}, Case{"a:1:2", 3}, Case{"a:", -1}, Case{"a:b", -1}, Case{"x:-3", 1}}) {
    EXPECT_EQ(E::IndexOfTailNumber(c.in), c.tail) << c.in;
  }
  EXPECT_EQ(E::GetFullFileName("a/b/c.d.txt"), "c.d.txt");
  EXPECT_EQ(E::GetFullFileName("a\\b\\c.txt"), "c.txt");
  EXPECT_EQ(E::GetShortFileName("a/b/c.d.txt"), "c.d");
  EXPECT_EQ(E::GetShortFileName("noext"), "noext");
  // Case is ignored, and the shared " (" is trimmed from the end; the spelling is that of the
  // first name.
  EXPECT_EQ(E::GetCommonStartName("Rock (1)", "rock (2)"), "Rock");
  EXPECT_EQ(E::GetShortProjectPath("/home/someone/projects/haulyard/worktrees/main/content/data/x"),
            "/.../content/data");
  EXPECT_EQ(E::GetShortProjectPath("a/b/c"), "a/b/c");
  EXPECT_EQ(E::ProjectFolderNameOf("/games/My Game/content", true), "MyGame");
  EXPECT_EQ(ExtensionMethod::CreateWithNewY(engine::Vec2(1, 2), 5), engine::Vec2(1, 5));
  EXPECT_EQ(E::CreateWithNewW(engine::Vec4(1, 2, 3, 4), 0), engine::Vec4(1, 2, 3, 0));
}

TEST(ExtensityMethodTest, TypesAndEnumerationsFromTheRegistry) {
  EXPECT_EQ(E::ParseEumn<UnlockTypeDataKeys>("goldandcoin"), UnlockTypeDataKeys::GoldAndCoin);
  EXPECT_FALSE(E::ParseEumn<UnlockTypeDataKeys>("Dollar").has_value());
  // The whole list is compared in order, so adding or moving a value of UnlockTypeDataKeys means
  // changing it here too.
  const std::vector<std::string> ways = E::EnumValues<UnlockTypeDataKeys>();
  EXPECT_EQ(ways, (std::vector<std::string>{"None", "Coin", "WatchAd", "CoinAndWatchAd", "Tip", "Lottery", "Gold",
                                            "GoldAndCoin", "GoldAndWatchAd"}));
  EXPECT_EQ(E::EnumValues(engine::FindEnum("ItemTypeDataKeys")).back(), "GoldPack");
  EXPECT_TRUE(E::EnumValues(nullptr).empty());

  const engine::TypeInfo* main = E::NameToType("Main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->name(), "Main");
  EXPECT_EQ(E::NameToType("NoSuchType"), nullptr);
}

TEST(ExtensityMethodTest, LayersByTheirNames) {
  testing_support::TestWorld test;
  engine::SceneObject* crate = test.world().CreateObject("Crate");
  crate->SetLayer(5);
  struct Case {
    const char* layer;
    bool is;
  };
  // Layer 5 carries the name "Cargo". The match depends on letter case, and an unknown name is
  // simply false.
  for (const Case& c :
       {Case{"Cargo", true}, Case{"UI", false}, Case{"cargo", false}, Case{"NoSuchLayer", false}, Case{"", false}}) {
    EXPECT_EQ(E::IsLayer(*crate, c.layer), c.is) << c.layer;
  }
  crate->SetLayer(0);
  EXPECT_TRUE(E::IsLayer(*crate, "Default"));
}

}  // namespace
}  // namespace game::ExtensityMethodLibrary

namespace game::ExtensityMethodLibrary {
namespace {

TEST(ExtensityValuesBoxTest, APointIsTestedInTheBoxsOwnFrame) {
  testing_support::TestWorld test;
  engine::SceneObject& box = *test.world().CreateObject("Bed");
  auto* area = box.AddComponent<engine::BoxCollider>();
  area->center = {0, 1, 0};
  area->size = {2, 2, 6};
  box.transform().SetPosition({10, 0, 0});
  box.transform().SetEulerAngles({0, 90, 0});  // the box's long side now runs along x
  // The half sizes are 1, 1 and 3. After the turn the box spans x 7 to 13, y 0 to 2 and z -1 to 1,
  // so 12.5 in x is inside, while 2.5 in z or in y is outside.
  EXPECT_TRUE(ExtensityMethod::isInRangeArea(area, {12.5f, 1, 0}, false));
  EXPECT_FALSE(ExtensityMethod::isInRangeArea(area, {10, 1, 2.5f}, false));
  EXPECT_FALSE(ExtensityMethod::isInRangeArea(area, {10, 2.5f, 0}, false));
  EXPECT_FALSE(ExtensityMethod::isInRangeArea(nullptr, {0, 0, 0}, false));
}

}  // namespace
}  // namespace game::ExtensityMethodLibrary
