/*
 * Checks number and text formatting with numbered placeholders, the shortest text of single
 * values, strict number parsing and UTF-8 encoding. Formatting is table driven, each row pairing
 * the expected text with the result of one call.
 */
#include "engine/base/text_format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextFormat, FormatTable) {
  struct Case {
    std::string expected, actual;
  };
  // Halves round away from zero, judged on the short decimal and not the stored binary value:
  // 2.675 is stored slightly below that, yet gives 2.68. A result that rounds to zero loses its
  // minus sign, D cuts off a fraction (70.9 gives 70), and placeholders without a matching
  // argument stay as written.
  const Case cases[] = {
      {"01:05", Format("{0:D2}:{1:D2}", 1, 5)},
      {"-007", Format("{0:D3}", -7)},
      {"1 / 3", Format("{0} / {1}", 1, 3)},
      {"(4.5)", Format("({0:f1})", 4.45f)},
      {"0.3", Format("{0:F1}", 0.25f)},
      {"-0.3", Format("{0:F1}", -0.25f)},
      {"0.0", Format("{0:F1}", -0.01f)},
      {"3", Format("{0:f0}", 2.5f)},
      {"2.68", Format("{0:F2}", 2.675)},
      {"5.00", Format("{0:F}", 5)},
      {"1,234,568", Format("{0:N0}", 1234567.5f)},
      {"-1,000.50", Format("{0:N2}", -1000.5)},
      {"70", Format("{0:D1}", 70.9f)},
      {"0A ff", Format("{0:X2} {1:x}", 10, 255)},
      {"True False", Format("{0} {1}", true, false)},
      {"0.1 1 100000", Format("{0} {1} {2}", 0.1f, 1.0f, 1e5f)},
      {"Unlock Map Now?", Format("Unlock {0} Now?", std::string("Map"))},
      {"{0} {x} {9}", Format("{{0}} {x} {9}", 1)},
      {"[  ab|cd  ]", Format("[{0,4}|{1,-4}]", "ab", "cd")},
      {"2026/03/01 09:00:00.007", Format("{0}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}.{6:D3}", 2026, 3, 1, 9, 0, 0, 7)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(TextFormat, ShortestTexts) {
  EXPECT_EQ(ToText(0.1f), "0.1");
  EXPECT_EQ(ToText(41.5f), "41.5");
  // No exponent is used here, unlike the JSON writer, which gives 1e-05.
  EXPECT_EQ(ToText(1e-5f), "0.00001");
  EXPECT_EQ(ToText(-0.0f), "0");
  EXPECT_EQ(ToText(16777216.0f), "16777216");
  EXPECT_EQ(ToText(0.1), "0.1");
  EXPECT_EQ(ToText(-12), "-12");
  EXPECT_EQ(ToText(true), "True");
}

TEST(TextFormat, Parsing) {
  int i = -1;
  EXPECT_TRUE(ParseInt(" +42 ", i));
  EXPECT_EQ(i, 42);
  EXPECT_FALSE(ParseInt("4x", i));
  EXPECT_FALSE(ParseInt("99999999999", i));
  EXPECT_FALSE(ParseInt("", i));
  // None of the three failed parses may touch the earlier result.
  EXPECT_EQ(i, 42);
  float f = 0;
  EXPECT_TRUE(ParseFloat("-.5", f));
  EXPECT_EQ(f, -0.5f);
  EXPECT_TRUE(ParseFloat("1e3", f));
  EXPECT_EQ(f, 1000.0f);
  // The decimal separator is a point; a comma is refused, not taken as the end of the number.
  EXPECT_FALSE(ParseFloat("1,5", f));
  EXPECT_FALSE(ParseFloat("nan", f));
  // Well formed, but too large for a float.
  EXPECT_FALSE(ParseFloat("1e99", f));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Utf8Test, EachLengthOfCharacter) {
  std::string out;
  // The four characters need one, two, three and four bytes, ten in all.
  for (char32_t cp : {U'A', U'\u00e9', U'\u4e2d', U'\U0001F69A'}) AppendUtf8(out, cp);
  EXPECT_EQ(out, "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x9A\x9A");
}

}  // namespace
}  // namespace engine
