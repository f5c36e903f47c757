/*
 * Checks how settings are layered: built-in defaults, then a JSON file, then KEY=VALUE options,
 * each overriding the one before. The second half feeds in bad files and options and checks that
 * the message starts with its source and names the problem.
 */
#include "engine/base/settings.h"

#include <gtest/gtest.h>

#include "engine/temp_folder.h"

namespace engine {
namespace {

// Gives each test its own temporary folder with a settings file in it.
class SettingsTest : public testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) { return temp_.Write("settings.json", text); }

  TempFolder temp_;
  // Initialised from temp_, so it must stay declared after it.
  const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(SettingsTest, DefaultsFileThenOptions) {
  Settings settings;
  EXPECT_EQ(settings.GetString("ads.mode"), "local");
  EXPECT_TRUE(settings.GetBool("graphics.shadows"));
  EXPECT_EQ(settings.GetInt("graphics.msaa"), -1);
  std::string error;
  // A missing file counts as success and leaves the defaults in place.
  EXPECT_TRUE(settings.LoadFile(folder_ / "missing.json", &error));
  // Dotted names and nested objects reach the same keys: "shadows" inside "graphics" sets
  // graphics.shadows.
  const auto file = Write(R"({"ads.mode": "no-fill", "graphics": {"shadows": false, "msaa": 2},
                              "promotion.address": "https://127.0.0.1:8090", "promotion.ca_file": "ca.pem"})");
  ASSERT_TRUE(settings.LoadFile(file, &error)) << error;
  EXPECT_EQ(settings.GetString("ads.mode"), "no-fill");
  EXPECT_FALSE(settings.GetBool("graphics.shadows"));
  EXPECT_EQ(settings.GetInt("graphics.msaa"), 2);
  // A relative path in the file is resolved against the folder of that file, not the working
  // directory.
  EXPECT_EQ(settings.GetString("promotion.ca_file"), (folder_ / "ca.pem").string());
  ASSERT_TRUE(settings.Apply("ads.mode=fail", &error)) << error;
  // Applied after the file, so it overrides the false read there; the case of the value does not
  // matter.
  ASSERT_TRUE(settings.Apply("graphics.shadows=ON", &error)) << error;
  EXPECT_EQ(settings.GetString("ads.mode"), "fail");
  EXPECT_TRUE(settings.GetBool("graphics.shadows"));
  EXPECT_THROW(settings.GetString("no.such"), std::invalid_argument);
}

TEST_F(SettingsTest, BadKeysAndValuesGiveOneMessageNamingTheirSource) {
  struct Case {
    std::string text, expected;
  };
  // The fifth text gives ads.mode a valid value and only then breaks on the trailing comma, so the
  // check for "local" below would catch a value applied before the whole file was accepted.
  const Case fileCases[] = {
      {R"({"ads.mode": "loud"})", "ads.mode must be one of local, no-fill, fail, not \"loud\""},
      {R"({"graphics.msaa": 3})", "graphics.msaa must be auto, 0, 2, 4, 8 or 16"},
      {R"({"sound.volume": 1})", "unknown setting \"sound.volume\""},
      {R"({"promotion.address": "http://host:8090"})", "promotion.address must be empty or an https address"},
      {R"({"ads.mode": "no-fill",})", "line 1, column"},
      {R"(["ads.mode"])", "one JSON object"},
  };
  for (const Case& c : fileCases) {
    // Fresh settings for each case, so nothing carries over from the one before.
    Settings settings;
    std::string error;
    const auto file = Write(c.text);
    EXPECT_FALSE(settings.LoadFile(file, &error)) << c.text;
    EXPECT_TRUE(error.starts_with(file.string() + ": ")) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(settings.GetString("ads.mode"), "local");  // nothing of a bad file is taken
  }
  const Case optionCases[] = {
      {"graphics.shadows=maybe", "--set graphics.shadows=maybe: graphics.shadows must be on or off"},
      {"promotion.address=https://:80", "--set promotion.address=https://:80: promotion.address must be"},
      {"ads.mode", "--set ads.mode: expected KEY=VALUE"},
      {"colour=red", "--set colour=red: unknown setting \"colour\""},
  };
  for (const Case& c : optionCases) {
    Settings settings;
    std::string error;
    EXPECT_FALSE(settings.Apply(c.text, &error));
    // Only the start is compared, as the address case lists just part of its message.
    EXPECT_TRUE(error.starts_with(c.expected)) << error;
  }
}

}  // namespace
}  // namespace engine
