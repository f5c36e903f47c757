/*
 * Feeds word lists to CommandLine::Parse and checks what comes back: the values written to bound
 * variables and to common(), and the ParseOutcome that says whether to go on. Options, positionals
 * and subcommands are declared first, and Parse then writes through the references given to
 * AddOption and AddPositional, so those variables must outlive the CommandLine's use. When parsing
 * stops, the outcome carries an exit status, a text and the stream the text belongs to. ParseSize
 * is checked separately on good and malformed sizes.
 */
#include "engine/runtime/command_line.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CommandLine, ReadsTheCommonOptions) {
  CommandLine line("haulyard", "test");
  // The list starts with the first option: the program's name goes to the constructor and is not
  // expected among the words.
  ParseOutcome outcome = line.Parse(std::vector<std::string>{"--profile", "p", "--content", "c", "--size", "800x600",
                                                             "--set", "ads.mode=fail", "--set", "graphics.msaa=0"});
  ASSERT_TRUE(outcome.proceed) << outcome.text;
  EXPECT_EQ(line.common().profile, "p");
  EXPECT_EQ(line.common().content, "c");
  EXPECT_EQ(line.common().width, 800);
  EXPECT_EQ(line.common().height, 600);
  // Each --set adds one entry in the order given, and the entry stays whole, not split at its
  // equals sign.
  EXPECT_EQ(line.common().settings, (std::vector<std::string>{"ads.mode=fail", "graphics.msaa=0"}));
}

TEST(CommandLine, DefaultsWithNoArguments) {
  CommandLine line("haulyard", "test");
  ASSERT_TRUE(line.Parse(std::vector<std::string>{}).proceed);
  EXPECT_TRUE(line.common().profile.empty());
  EXPECT_EQ(line.common().width, 1280);
  EXPECT_EQ(line.common().height, 720);
}

TEST(CommandLine, SubcommandsTakeTheirOwnAndTheCommonOptions) {
  CommandLine line("haulyard-dev", "test");
  int64_t seed = 0;
  line.AddOption("--seed", seed, "N", "seed");
  std::string scene;
  std::string file;
  CommandLine& drive = line.AddCommand("drive", "drive");
  drive.AddOption("--scene", scene, "NAME", "first scene");
  drive.AddPositional("file", file, "script");
  CommandLine& check = line.AddCommand("check", "check");
  line.RequireCommand();

  // --seed belongs to the top line and comes before the subcommand, while --profile is a common
  // option given after drive and still lands in line.common(). The lone "-" is read as the
  // positional file, not as an option.
  ParseOutcome outcome =
      line.Parse(std::vector<std::string>{"--seed", "7", "drive", "--scene", "Garage", "--profile", "p", "-"});
  ASSERT_TRUE(outcome.proceed) << outcome.text;
  EXPECT_TRUE(drive.chosen());
  EXPECT_FALSE(check.chosen());
  EXPECT_EQ(seed, 7);
  EXPECT_EQ(scene, "Garage");
  EXPECT_EQ(file, "-");
  EXPECT_EQ(line.common().profile, "p");
}

// Each way of stopping at once, with its status and where its text goes.
TEST(CommandLine, StopsWithOneMessage) {
  // Help and version end with status 0 on standard output, mistakes with status 2 on standard
  // error. "0x720" has the right form but a zero width, {"drive"} lacks its positional, and the
  // empty list lacks the required subcommand.
  struct {
    std::vector<std::string> arguments;
    int status;
    bool toStandardError;
    const char* contains;
  } cases[] = {
      {{"--help"}, 0, false, "--profile"},
      {{"drive", "--help"}, 0, false, "--scene"},
      {{"--version"}, 0, false, "haulyard-dev 0."},
      {{"check", "--bogus"}, 2, true, "--bogus"},
      {{"--size", "wide", "check"}, 2, true, "--size"},
      {{"check", "--size", "0x720"}, 2, true, "--size"},
      {{"--seed", "many", "check"}, 2, true, "--seed"},
      {{"drive"}, 2, true, "file"},
      {{}, 2, true, "subcommand"},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so that no chosen subcommand or parsed value carries over from the
    // case before.
    CommandLine line("haulyard-dev", "test");
    int64_t seed = 0;
    line.AddOption("--seed", seed, "N", "seed");
    std::string scene;
    std::string file;
    CommandLine& drive = line.AddCommand("drive", "drive");
    drive.AddOption("--scene", scene, "NAME", "first scene");
    drive.AddPositional("file", file, "script");
    line.AddCommand("check", "check");
    line.RequireCommand();
    ParseOutcome outcome = line.Parse(c.arguments);
    std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_FALSE(outcome.proceed) << shown;
    EXPECT_EQ(outcome.status, c.status) << shown;
    EXPECT_EQ(outcome.toStandardError, c.toStandardError) << shown;
    EXPECT_NE(outcome.text.find(c.contains), std::string::npos) << shown << ": " << outcome.text;
    if (c.status != 0) {
      // rfind with position 0 can match at index 0 alone, so this asks whether the text starts
      // with the program's name.
      EXPECT_EQ(outcome.text.rfind("haulyard-dev: ", 0), 0u) << outcome.text;
      // The first newline must also be the last character, which proves one line that ends
      // properly.
      EXPECT_EQ(outcome.text.find('\n'), outcome.text.size() - 1) << "one line: " << outcome.text;
    }
  }
}

// Zero and negative numbers, a missing side, a third side and a capital X are refused. 20000x10
// has the right form too, but its width is beyond the accepted range.
TEST(ParseSize, AcceptsOnlyWidthByHeight) {
  struct {
    const char* text;
    bool ok;
    int width;
    int height;
  } cases[] = {{"1280x720", true, 1280, 720}, {"1x1", true, 1, 1},       {"1280", false, 0, 0},
               {"x720", false, 0, 0},         {"12x", false, 0, 0},      {"-5x5", false, 0, 0},
               {"5x5x5", false, 0, 0},        {"20000x10", false, 0, 0}, {"640X480", false, 0, 0}};
  for (const auto& c : cases) {
    int w = 0;
    int h = 0;
    EXPECT_EQ(ParseSize(c.text, w, h), c.ok) << c.text;
    // On refusal the two outputs are not compared, so callers should not rely on what they hold
    // then.
    if (c.ok) {
      EXPECT_EQ(w, c.width);
      EXPECT_EQ(h, c.height);
    }
  }
}

}  // namespace
}  // namespace engine
