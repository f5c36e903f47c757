/*
 * Checks what the program learns about the device it runs on: a lasting id kept in the
 * preferences, the system language taken from locale variables, and a list of installed
 * applications read from a text file. The id lives as long as its preferences store, and the list
 * changes only when the file is set or reloaded.
 */
#include "engine/device/identity.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../scene/world_fixture.h"
#include "../temp_folder.h"
#include "engine/device/installed_applications.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

TEST(DeviceIdentity, TheIdIsMadeOnceAndKeptByTheProfile) {
  TempFolder folder;
  std::string id;
  {
    auto preferences = Preferences::Open(folder / "preferences.db", nullptr);
    id = DeviceId(*preferences);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(DeviceId(*preferences), id);
    // Writes the id to disk before the scope closes this store; the one opened below has to find
    // it there.
    ASSERT_TRUE(preferences->Commit(nullptr));
  }
  auto again = Preferences::Open(folder / "preferences.db", nullptr);
  EXPECT_EQ(DeviceId(*again), id);
  // A different store has no id yet and makes its own, so the id is not derived from the machine
  // alone.
  EXPECT_NE(DeviceId(*Preferences::InMemory()), id);
}

TEST(DeviceIdentity, LanguagesOfLocales) {
  // Encoding and modifier after the locale name are ignored. Chinese is the one language here
  // split by region: CN is simplified, TW and HK are traditional.
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "English"},
      {"C", "English"},
      {"POSIX", "English"},
      {"de_DE@euro", "German"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_TW.Big5", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"nb_NO", "Norwegian"},
      {"vi_VN", "Vietnamese"},
      {"tlh", "Unknown"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(DeviceIdentity, TheSystemLanguageTakesLcAllFirst) {
  std::string saved[3];
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // The environment belongs to the whole process, so the old values are kept and put back for the
  // tests that follow.
  for (int i = 0; i < 3; ++i) saved[i] = std::getenv(names[i]) ? std::getenv(names[i]) : "";
  ::setenv("LANG", "fr_FR.UTF-8", 1);
  ::unsetenv("LC_MESSAGES");
  ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(SystemLanguage(), "Japanese");
  ::unsetenv("LC_ALL");
  // With LC_ALL and LC_MESSAGES both unset, LANG decides.
  EXPECT_EQ(SystemLanguage(), "French");
  for (int i = 0; i < 3; ++i) {
    // An empty saved value stands for a variable that was not set, so it is removed again.
    if (saved[i].empty())
      ::unsetenv(names[i]);
    else
      ::setenv(names[i], saved[i].c_str(), 1);
  }
}

class InstalledApplicationsTest : public testing::WorldTest {};

TEST_F(InstalledApplicationsTest, TheFileIsReadAgainOnReload) {
  TempFolder folder;
  InstalledApplications& installed = InstalledApplications::Of(*world);
  EXPECT_FALSE(installed.IsInstalled("com.example.one"));
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // SetFile. Carriage returns, blank lines and outer spaces must be dropped, which leaves two ids.
  std::ofstream(folder / "installed.txt") << "com.example.one\r\n\n  com.example.two  \n";
  installed.SetFile(folder / "installed.txt");
  EXPECT_TRUE(installed.IsInstalled("com.example.one"));
  EXPECT_TRUE(installed.IsInstalled("com.example.two"));
  EXPECT_EQ(installed.ids().size(), 2u);
  std::ofstream(folder / "installed.txt") << "com.example.three\n";
  // The file has changed, but the old list holds until Reload.
  EXPECT_TRUE(installed.IsInstalled("com.example.one"));
  installed.Reload();
  EXPECT_FALSE(installed.IsInstalled("com.example.one"));
  EXPECT_TRUE(installed.IsInstalled("com.example.three"));
  std::filesystem::remove(folder / "installed.txt");
  installed.Reload();
  // Reloading a file that is gone empties the list instead of keeping the old one.
  EXPECT_TRUE(installed.ids().empty());
}

}  // namespace
}  // namespace engine
