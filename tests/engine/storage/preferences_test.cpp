/*
 * Checks that preferences live in memory until a commit writes them to a SQLite file, and what
 * survives when that file is reopened, locked, damaged, full or unwritable. Most tests open a
 * store, change it, let it go and open the same path again, so the second store shows what really
 * reached the disk. Two tests fork a child process, because a sudden kill and a file size limit
 * cannot be tried on the test process itself. Log captures check that a failure is reported once
 * and not at each commit.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

// The SQL type of each stored value, as another program reading the file sees it.
std::string TypesInFile(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  // A separate read-only connection sees only what was committed to the file, not the values a
  // store holds in memory.
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT key || ':' || typeof(value) FROM preferences ORDER BY key", -1, &statement, nullptr);
  std::string types;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // SQLite reuses this text buffer at the next step, so it is copied at once.
    types += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    types += ' ';
  }
  // The statement goes first, since sqlite3_close refuses to close a connection that still has one
  // open.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return types;
}

TEST(Preferences, WriteCommitReopenKeepsNativeTypes) {
  TempFolder temp;
  const auto file = temp / "preferences.db";
  std::string error;
  {
    auto preferences = Preferences::Open(file, &error);
    ASSERT_TRUE(preferences) << error;
    EXPECT_TRUE(preferences->IsPersistent());
    preferences->SetInt("UserData_money", 1500);
    preferences->SetFloat("volume", 0.1f);
    preferences->SetString("car2_nowpaint", "car2_Paint3");
    // Near this value floats lie 128 apart, so the .25 survives only if the number stays a double
    // throughout.
    preferences->SetDouble("lastReward", 1767225600.25);
    preferences->SetInt("gone", 1);
    preferences->DeleteKey("gone");
    EXPECT_EQ(preferences->GetInt("UserData_money"), 1500);  // in memory before any commit
    ASSERT_TRUE(preferences->Commit(&error)) << error;
    EXPECT_FALSE(preferences->HasPendingWrites());
  }
  // The store above is closed by the end of its scope. The keys sort by byte value, which puts the
  // capital U before the small letters.
  EXPECT_EQ(TypesInFile(file), "UserData_money:integer car2_nowpaint:text lastReward:real volume:real ");
  auto preferences = Preferences::Open(file, &error);
  ASSERT_TRUE(preferences) << error;
  EXPECT_EQ(preferences->GetInt("UserData_money"), 1500);
  EXPECT_EQ(preferences->GetFloat("volume"), 0.1f);
  EXPECT_EQ(preferences->GetString("car2_nowpaint"), "car2_Paint3");
  EXPECT_EQ(preferences->GetDouble("lastReward"), 1767225600.25);
  EXPECT_FALSE(preferences->HasKey("gone"));
  // Each value reads only as its own type.
  EXPECT_EQ(preferences->GetString("UserData_money", "none"), "none");
  EXPECT_EQ(preferences->GetInt("volume", -1), -1);
  EXPECT_EQ(preferences->GetFloat("UserData_money", 2.5f), 2.5f);
  // The float prints in its short form, not as the widened double 0.10000000149011612.
  EXPECT_EQ(preferences->ValueAsJson("volume").Dump(), "0.1");
  EXPECT_TRUE(preferences->ValueAsJson("missing").IsNull());
  // The delete and the later write go into one commit and must keep their order, or "after" would
  // be lost too.
  preferences->DeleteAll();
  preferences->SetInt("after", 1);
  ASSERT_TRUE(preferences->Commit(&error)) << error;
  EXPECT_EQ(TypesInFile(file), "after:integer ");
}

TEST(Preferences, UncommittedWritesAreDropped) {
  TempFolder temp;
  const auto file = temp / "preferences.db";
  std::string error;
  {
    auto preferences = Preferences::Open(file, &error);
    ASSERT_TRUE(preferences) << error;
    preferences->SetInt("kept", 1);
    ASSERT_TRUE(preferences->Commit(&error));
    preferences->SetInt("kept", 2);
    preferences->SetInt("lost", 1);
  }
  // Closing the store does not commit: the 2 and the key "lost" go away with it, and the committed
  // 1 stays.
  auto preferences = Preferences::Open(file, &error);
  ASSERT_TRUE(preferences) << error;
  EXPECT_EQ(preferences->GetInt("kept"), 1);
  EXPECT_FALSE(preferences->HasKey("lost"));
}

TEST(Preferences, KilledGameKeepsCommittedFramesAndSecondCopyIsRefused) {
  TempFolder temp;
  const auto file = temp / "preferences.db";
  // The child sends one byte through this pipe once its commit is done, so the parent need not
  // guess with a sleep.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    auto preferences = Preferences::Open(file, nullptr);
    // The child leaves through _exit with its own code for each failure, so it never runs the
    // parent's test teardown, which would remove the shared temporary folder.
    if (!preferences) {
      ::_exit(2);
    }
    preferences->SetInt("UserData_money", 100);
    preferences->SetString("purchase", "car2");
    if (!preferences->Commit(nullptr)) {
      ::_exit(3);
    }
    preferences->SetInt("UserData_money", 0);  // the next frame's payment, never committed
    if (::write(ready[1], "r", 1) != 1) {
      ::_exit(4);
    }
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char signal = 0;
  // Blocks until the child has committed. The parent's own write end is closed by now, so a child
  // that dies early makes this read return 0 and fail instead of hanging.
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  ::close(ready[0]);

  std::string error;
  // The child is paused with its store still open, so a second open must give null.
  EXPECT_EQ(Preferences::Open(file, &error), nullptr);
  EXPECT_NE(error.find(file.string() + " is in use by another running copy"), std::string::npos) << error;

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // SIGKILL leaves the child no chance to clean up, and waiting for it ensures that its hold on
  // the file is gone before this open.
  auto preferences = Preferences::Open(file, &error);
  ASSERT_TRUE(preferences) << error;
  EXPECT_EQ(preferences->GetInt("UserData_money"), 100);
  EXPECT_EQ(preferences->GetString("purchase"), "car2");
}

TEST(Preferences, DamagedFileIsMovedAsideAndAFreshOneStarted) {
  TempFolder temp;
  std::string garbage;
  for (int i = 0; i < 200; ++i) {
    garbage += "not a database, only text left here by something else\n";
  }
  const auto file = temp.Write("preferences.db", garbage);
  LogCapture capture;
  std::string error;
  auto preferences = Preferences::Open(file, &error);
  ASSERT_TRUE(preferences) << error;
  EXPECT_TRUE(preferences->IsPersistent());
  EXPECT_EQ(capture.Count("The preferences file " + file.string() + " was damaged", LogLevel::Warning), 1);
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
    // The rest of the name is chosen when the file is moved, so it is found by its prefix.
    if (entry.path().filename().string().starts_with("preferences.db.damaged-")) {
      aside.push_back(entry.path());
    }
  }
  ASSERT_EQ(aside.size(), 1u);
  // The damaged content is kept byte for byte, and the log line tells the player where it went.
  EXPECT_EQ(ReadTextFile(aside[0], nullptr), garbage);
  EXPECT_EQ(capture.Count(aside[0].string()), 1);
  preferences->SetInt("fresh", 1);
  EXPECT_TRUE(preferences->Commit(&error)) << error;
}

// A full disk, made by a file size limit in a child process: the commit fails whole, is logged once with the
// file's name, the game's values stay in memory, and the next commit that can write keeps nothing of the failed one
// that was later given up.
TEST(Preferences, FullDiskIsReportedOnceAndLosesNoCommittedData) {
  TempFolder temp;
  const auto file = temp / "preferences.db";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    auto preferences = Preferences::Open(file, nullptr);
    if (!preferences) {
      ::_exit(100);
    }
    preferences->SetString("small", "x");
    if (!preferences->Commit(nullptr)) {
      ::_exit(101);
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Lowered after the small commit, so that one fits. With SIGXFSZ ignored, a write past 64 KiB
    // fails with an error instead of killing the child, and the 1 MiB value cannot fit.
    limit.rlim_cur = rlim_t{64} * 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int failures = 0;
    LogCapture capture;
    preferences->SetString("big", std::string(1 << 20, 'x'));
    std::string error;
    // Each failed check sets its own bit, so the exit code tells them apart: 12 would mean 4 + 8,
    // a wrong error text and a wrong count of log lines.
    failures |= preferences->Commit(&error) ? 1 : 0;
    failures |= preferences->Commit(&error) ? 2 : 0;
    failures |= error.find("cannot save to " + file.string()) == std::string::npos ? 4 : 0;
    failures |= capture.Count(file.string(), LogLevel::Error) != 1 ? 8 : 0;
    failures |= preferences->GetString("big").size() != (1u << 20) ? 16 : 0;
    ::_exit(failures);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Tells a normal exit from death by a signal, for which the exit code would mean nothing.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string error;
  auto preferences = Preferences::Open(file, &error);
  ASSERT_TRUE(preferences) << error;
  EXPECT_EQ(preferences->GetString("small"), "x");
  EXPECT_FALSE(preferences->HasKey("big"));
}

// A file that cannot be written: the store works in memory, and only a caller that plays on is told, once, that
// nothing will be saved.
TEST(Preferences, AnUnwritableFileIsReportedToTheCallerAndOnceAtTheFirstSave) {
  TempFolder temp;
  const auto file = temp / "preferences.db";
  // Writes to /dev/full fail with "no space left", which makes the file unusable even when the
  // tests run as root.
  std::filesystem::create_symlink("/dev/full", file);
  LogCapture capture;
  std::string error;
  auto preferences = Preferences::Open(file, &error);
  ASSERT_TRUE(preferences) << error;
  EXPECT_FALSE(preferences->IsPersistent());
  EXPECT_TRUE(preferences->unwritableReason().starts_with("cannot open " + file.string()))
      << preferences->unwritableReason();
  // Opening leaves the report to the caller through unwritableReason(); the log line comes with
  // the first commit that has something to save.
  EXPECT_EQ(capture.Count("will not be saved"), 0);
  preferences->SetInt("money", 5);
  EXPECT_FALSE(preferences->Commit(&error));
  EXPECT_EQ(error, preferences->unwritableReason());
  // Fails again but adds no second log line, as the counts below show.
  EXPECT_FALSE(preferences->Commit(nullptr));
  EXPECT_EQ(capture.Count(file.string() + ": ", LogLevel::Error), 1);
  EXPECT_EQ(capture.Count("this run's changes will not be saved", LogLevel::Error), 1);
  EXPECT_EQ(preferences->GetInt("money"), 5);
}

TEST(Preferences, InMemoryKeepsNothing) {
  auto preferences = Preferences::InMemory();
  preferences->SetFromJson("flag", Json(true));
  preferences->SetFromJson("name", Json("x"));
  EXPECT_FALSE(preferences->SetFromJson("list", Json::MakeArray()));
  // A JSON true is stored as the integer 1, while the array above is refused because it has no
  // stored type.
  EXPECT_EQ(preferences->GetInt("flag"), 1);
  // A store made without a file commits with success, unlike one whose file turned out to be
  // unwritable.
  EXPECT_TRUE(preferences->Commit(nullptr));
  EXPECT_FALSE(preferences->IsPersistent());
  EXPECT_EQ(preferences->GetString("name"), "x");
}

}  // namespace
}  // namespace engine
