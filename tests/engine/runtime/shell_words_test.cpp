/*
 * Checks how SplitShellWords cuts a line into words, and that it gives no result but an error text
 * when a quote or an escape is left open.
 */
#include "engine/runtime/shell_words.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SplitShellWords, SplitsLikeAShell) {
  using Words = std::vector<std::string>;
  // A # starts a comment at the beginning of a word, so a#b stays whole. Within double quotes \"
  // gives a quote, but \n keeps its backslash. Touching pieces join into one word, and empty
  // quotes still make a word.
  struct {
    const char* line;
    Words words;
  } cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"wait 2.5", {"wait", "2.5"}},
      {"  set  Main:Main\tmoney 100  ", {"set", "Main:Main", "money", "100"}},
      {R"(set @Text text '"Hello world"')", {"set", "@Text", "text", R"("Hello world")"}},
      {R"(call A/B:C Do "{\"a\": 1}" '[1, 2]')", {"call", "A/B:C", "Do", R"({"a": 1})", "[1, 2]"}},
      {R"(tree Canvas/My\ Panel)", {"tree", "Canvas/My Panel"}},
      {R"(key a#b # the rest is a comment)", {"key", "a#b"}},
      {R"(x "" '')", {"x", "", ""}},
      {R"(x "a\nb")", {"x", R"(a\nb)"}},
      {R"(a'b'"c")", {"abc"}},
  };
  for (const auto& c : cases) {
    std::string error;
    auto words = SplitShellWords(c.line, &error);
    ASSERT_TRUE(words) << c.line << ": " << error;
    EXPECT_EQ(*words, c.words) << c.line;
  }
}

TEST(SplitShellWords, RefusesUnclosedQuotes) {
  // The third line ends in a single backslash with nothing after it to escape.
  for (const char* line : {"say 'oops", "say \"oops", "say oops\\"}) {
    std::string error;
    EXPECT_FALSE(SplitShellWords(line, &error)) << line;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace engine
