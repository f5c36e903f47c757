/*
 * Keeps preferences in memory and saves their changes to an SQLite file in batches. Open takes a
 * lock, reads every row into `values_`, and moves a damaged file aside to begin a new one. Gets
 * read only from memory; sets and deletes change `values_` at once and queue the change in
 * `pending_`, which Commit writes as one transaction. The queue is emptied only after that
 * succeeds, so a failed save can be tried again. Without a usable file the store still works, but
 * only in memory.
 */
#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include "engine/base/log.h"

namespace engine {

namespace {

// Damaged lets the caller move the file aside and start anew; Failed leaves the file where it is,
// since the cause may lie outside it, such as a lock or missing rights.
enum class OpenOutcome { Ok, Damaged, Failed };

bool IsDamage(int code) {
  // Extended result codes carry the primary code in their low byte: 267 is 256 + 11, and 11 is
  // SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The double nearest the float's shortest decimal.
double ShortestDouble(float value) {
  if (!std::isfinite(value)) {
    return value;
  }
  char buffer[64];
  // Widening 0.1f directly gives 0.10000000149..., which is what a reader of the double would see.
  // Going through the text "0.1" stores 0.1 instead.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double nearest = 0;
  std::from_chars(buffer, written.ptr, nearest);
  return nearest;
}

// Local time to the second. Two calls within one second give the same text, so Open tests whether
// the name is taken.
std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace

// Owns the connection and the two statements that Commit reuses. The statements are prepared only
// for a writable file and stay null otherwise.
struct Preferences::Database {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;

  ~Database() { Close(); }

  // May run more than once: Open calls it before moving a damaged file, and the destructor calls
  // it again. Finalizing a null statement does nothing.
  void Close() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = remove = nullptr;
    if (db != nullptr) {
      sqlite3_close_v2(db);
      db = nullptr;
    }
  }

  // SQLite leaves the handle null only when it could not allocate one, hence the fixed text.
  std::string Message() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

  // Runs SQL that gives at most one text row; fills `answer` with it.
  int Exec(const char* sql, std::string* answer = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) {
      return code;
    }
    // Steps to the end even when the first row is enough, because the statement's work is complete
    // only at SQLITE_DONE. Later rows are skipped once `answer` holds text.
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
      if (answer != nullptr && answer->empty()) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        *answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
      }
    }
    sqlite3_finalize(statement);
    // SQLITE_DONE becomes SQLITE_OK, so callers compare with a single code.
    return code == SQLITE_DONE ? SQLITE_OK : code;
  }

  // Opens the file and reads every row. `problem` says what went wrong for Damaged and Failed.
  OpenOutcome Open(const std::filesystem::path& file, std::map<std::string, Value, std::less<>>& values, bool& writable,
                   std::string& problem) {
    const auto outcome = [&](int code) {
      // Read at once, before another call on the connection replaces the message.
      problem = Message();
      return IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    };
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
      return outcome(code);
    }
    sqlite3_extended_result_codes(db, 1);
    // Another program may hold the database for a moment; wait up to 2000 milliseconds before
    // giving up as busy.
    sqlite3_busy_timeout(db, 2000);
    // SQLite may open a write-protected file read-only although writing was asked for, so the real
    // mode has to be queried.
    writable = sqlite3_db_readonly(db, "main") == 0;
    std::string check;
    if ((code = Exec("PRAGMA quick_check", &check)) != SQLITE_OK) {
      return outcome(code);
    }
    // The check can run without an error and still list problems as rows, so its answer is tested
    // as well as its code.
    if (check != "ok") {
      problem = "integrity check: " + check;
      return OpenOutcome::Damaged;
    }
    // Changing the journal mode and creating the table both write, so a read-only file skips them.
    if (writable) {
      std::string mode;
      if ((code = Exec("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) {
        return outcome(code);
      }
      // In WAL mode NORMAL keeps every committed transaction across a crash of the game; only a power cut can
      // lose the last few, and never a part of one.
      if ((code = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK ||
          (code = Exec("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)")) != SQLITE_OK) {
        return outcome(code);
      }
    }
    sqlite3_stmt* select = nullptr;
    code = sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &select, nullptr);
    if (code != SQLITE_OK) {
      // A read-only file without the table simply holds nothing yet; anything else is not our file.
      if (!writable && std::strstr(sqlite3_errmsg(db), "no such table") != nullptr) {
        return OpenOutcome::Ok;
      }
      problem = Message();
      // A plain SQL error here means the table does not have the expected shape, for example no
      // `value` column. It counts as damage, so the file is moved aside and not overwritten.
      return (code & 0xff) == SQLITE_ERROR || IsDamage(code) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    }
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
      const unsigned char* keyText = sqlite3_column_text(select, 0);
      if (keyText == nullptr) {
        continue;
      }
      // Built from the byte count, so a key containing a zero byte keeps its full length.
      std::string key(reinterpret_cast<const char*>(keyText), static_cast<size_t>(sqlite3_column_bytes(select, 0)));
      // The `value` column has no declared type, so SQLite keeps each value as it was bound:
      // integer 5 and real 5.0 come back as different types and fill different alternatives of
      // Value.
      switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER:
          values[key] = static_cast<int64_t>(sqlite3_column_int64(select, 1));
          break;
        case SQLITE_FLOAT:
          values[key] = sqlite3_column_double(select, 1);
          break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
          // SQLite gives a null pointer for a blob of no bytes; the empty literal below stands in
          // for it with length 0.
          const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 1));
          values[key] =
              std::string(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(select, 1)));
          break;
        }
        default:
          break;  // NULL: nothing stored
      }
    }
    sqlite3_finalize(select);
    // Anything but SQLITE_DONE means the rows stopped early; a partial set is dropped so it cannot
    // pass for the whole.
    if (code != SQLITE_DONE) {
      values.clear();
      return outcome(code);
    }
    if (writable) {
      // Inserts a new key or replaces the value of an existing one, so Commit need not know which
      // applies.
      code = sqlite3_prepare_v2(db,
                                "INSERT INTO preferences(key, value) VALUES(?1, ?2) "
                                "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                -1, &upsert, nullptr);
      if (code == SQLITE_OK) {
        code = sqlite3_prepare_v2(db, "DELETE FROM preferences WHERE key = ?1", -1, &remove, nullptr);
      }
      if (code != SQLITE_OK) {
        return outcome(code);
      }
    }
    return OpenOutcome::Ok;
  }
};

Preferences::Preferences() = default;

Preferences::~Preferences() {
  database_.reset();  // close the database before giving up the lock
  if (lockFd_ >= 0) {
    ::close(lockFd_);
  }
}

// Has neither a database nor an `unwritableReason_`; Commit recognises a memory-only store by that
// pair.
std::unique_ptr<Preferences> Preferences::InMemory() { return std::unique_ptr<Preferences>(new Preferences()); }

// Gives nullptr only when the lock is refused. If the file cannot be opened, the caller still gets
// a store, empty and with `unwritableReason_` set, so a non-null result does not mean that changes
// will be saved.
std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& given, std::string* error) {
  std::unique_ptr<Preferences> preferences(new Preferences());
  std::error_code code;
  // Absolute, so that SQLite never reads a name that starts with "file:" as a URI with options.
  const std::filesystem::path file = std::filesystem::absolute(given, code).lexically_normal();
  preferences->file_ = file;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), code);
  }

  // One running copy a profile: the lock lives as long as the descriptor, so a killed game frees it.
  const std::string lockFile = file.string() + ".lock";
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // In a folder without write access an existing lock file can still be opened for reading, and
    // flock accepts such a descriptor.
    fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd >= 0) {
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to exit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Saved before the close, which may change errno.
      const int problem = errno;
      ::close(fd);
      if (error != nullptr) {
        *error = problem == EWOULDBLOCK
                     ? file.string() + " is in use by another running copy of the game; close it or use another profile"
                     : "cannot lock " + lockFile + ": " + std::strerror(problem);
      }
      return nullptr;
    }
    preferences->lockFd_ = fd;
  } else {
    LogWarning("Cannot create {} ({}); a second copy of the game on this profile would not be refused", lockFile,
               std::strerror(errno));
  }

  auto database = std::make_unique<Database>();
  std::string problem;
  OpenOutcome outcome = database->Open(file, preferences->values_, preferences->writable_, problem);
  if (outcome == OpenOutcome::Damaged) {
    // The connection must let go of the file before the rename, or it would go on using the moved
    // one.
    database->Close();
    preferences->values_.clear();
    std::string aside = file.string() + ".damaged-" + Timestamp();
    // A taken name gets a number: first the plain time, then the time with "-2", then "-3".
    for (int n = 2; std::filesystem::exists(aside, code); ++n) {
      aside = file.string() + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), aside.c_str()) == 0) {
      // The write-ahead log and its index belong to the moved database. Left behind, they would
      // lie beside the fresh file under the names it uses.
      for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = file.string() + suffix;
        if (std::filesystem::exists(companion, code)) {
          ::rename(companion.c_str(), (aside + suffix).c_str());
        }
      }
      LogWarning("The preferences file {} was damaged ({}); moved it to {} and started a fresh one", file.string(),
                 problem, aside);
      database = std::make_unique<Database>();
      preferences->writable_ = true;
      // Tried once more only; a second Damaged is handled below like Failed.
      outcome = database->Open(file, preferences->values_, preferences->writable_, problem);
    } else {
      problem = "it is damaged (" + problem + ") and cannot be moved aside: " + std::strerror(errno);
      outcome = OpenOutcome::Failed;
    }
  }
  if (outcome != OpenOutcome::Ok) {
    preferences->values_.clear();
    preferences->writable_ = false;
    preferences->unwritableReason_ = "cannot open " + file.string() + ": " + problem;
    return preferences;
  }
  preferences->database_ = std::move(database);
  // The rows of a read-only file have been read and are served as usual; only Commit refuses.
  if (!preferences->writable_) {
    preferences->unwritableReason_ = "cannot write " + file.string() + ": the file is read-only";
  }
  return preferences;
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? &found->second : nullptr;
}

// Updates the readable map and the queue together. The queue keeps one entry a key, so setting 1,
// 2 and 3 before a Commit writes only 3.
void Preferences::Put(std::string_view key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    found = values_.emplace(std::string(key), Value()).first;
  }
  // Copied here and moved below, because both maps need the value.
  found->second = value;
  auto queued = pending_.find(key);
  if (queued == pending_.end()) {
    pending_.emplace(std::string(key), std::move(value));
  } else {
    queued->second = std::move(value);
  }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Value* value = Find(key);
  const int64_t* number = value != nullptr ? std::get_if<int64_t>(value) : nullptr;
  // Stored integers have 64 bits. One outside the range of int, such as 3000000000, gives the
  // fallback instead of a cut-off number.
  if (number == nullptr || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    return fallback;
  }
  return static_cast<int>(*number);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const Value* value = Find(key);
  // Types are not converted: a key saved with SetInt gives the fallback here.
  const double* number = value != nullptr ? std::get_if<double>(value) : nullptr;
  return number != nullptr ? static_cast<float>(*number) : fallback;
}

double Preferences::GetDouble(std::string_view key, double fallback) const {
  const Value* value = Find(key);
  const double* number = value != nullptr ? std::get_if<double>(value) : nullptr;
  return number != nullptr ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  const Value* value = Find(key);
  const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  if (text != nullptr) {
    return *text;
  }
  return fallback;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Preferences::SetInt(std::string_view key, int value) { Put(key, static_cast<int64_t>(value)); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, ShortestDouble(value)); }
void Preferences::SetDouble(std::string_view key, double value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    values_.erase(found);
  }
  // Queued even when the key is not in memory. An empty optional stands for a delete and replaces
  // a write still waiting for the same key.
  auto queued = pending_.find(key);
  if (queued == pending_.end()) {
    pending_.emplace(std::string(key), std::nullopt);
  } else {
    queued->second.reset();
  }
}

void Preferences::DeleteAll() {
  values_.clear();
  // The full delete covers whatever was queued before it. Later changes queue anew and Commit
  // applies them after the delete: DeleteAll followed by SetInt("a", 1) leaves only "a".
  pending_.clear();
  clearAll_ = true;
}

Json Preferences::ValueAsJson(std::string_view key) const {
  const Value* value = Find(key);
  if (value == nullptr) {
    // An absent key gives a default Json, not an error.
    return Json();
  }
  return std::visit([](const auto& v) { return Json(v); }, *value);
}

bool Preferences::SetFromJson(std::string_view key, const Json& value) {
  switch (value.kind()) {
    case Json::Kind::Int:
      Put(key, value.AsInt());
      return true;
    case Json::Kind::Float:
      Put(key, value.AsNumber());
      return true;
    case Json::Kind::String:
      Put(key, value.AsString());
      return true;
    case Json::Kind::Bool:
      // Value has no boolean, so true and false become 1 and 0, the form GameDataStore::GetBool
      // reads.
      Put(key, static_cast<int64_t>(value.AsBool() ? 1 : 0));
      return true;
    // Other kinds, such as arrays and objects, are refused and leave the stored value as it was.
    default:
      return false;
  }
}

bool Preferences::Fail(std::string* error, const std::string& problem) {
  // Logged once for a row of failures, so repeated tries do not fill the log; a successful Commit
  // sets the flag back. The caller's `error` is filled each time.
  if (!failureLogged_) {
    LogError("Preferences: {}; the changes are kept in memory and saved again on the next try", problem);
    failureLogged_ = true;
  }
  if (error != nullptr) {
    *error = problem;
  }
  return false;
}

bool Preferences::Commit(std::string* error) {
  if (!HasPendingWrites()) {
    return true;
  }
  if (database_ == nullptr && unwritableReason_.empty()) {
    pending_.clear();  // InMemory: nothing to write
    clearAll_ = false;
    return true;
  }
  if (!unwritableReason_.empty()) {
    // Whoever opened the store decided to play on without the file (a start refuses instead): say so once.
    if (!failureLogged_) {
      LogError("Preferences: {}; this run's changes will not be saved", unwritableReason_);
      failureLogged_ = true;
    }
    if (error != nullptr) {
      *error = unwritableReason_;
    }
    return false;
  }
  Database& database = *database_;
  const auto failed = [&](const char* step) {
    // The message is built first, because the resets and the rollback below may replace it.
    const std::string problem = "cannot save to " + file_.string() + " (" + step + "): " + database.Message();
    sqlite3_reset(database.upsert);
    sqlite3_reset(database.remove);
    // Zero means a transaction is still open. After a failed BEGIN there is none, and SQLite ends
    // some by itself on an error, so an unconditional ROLLBACK could fail.
    if (sqlite3_get_autocommit(database.db) == 0) {
      database.Exec("ROLLBACK");
    }
    return Fail(error, problem);
  };
  // IMMEDIATE takes the write lock now, so a busy database shows up here and not halfway through
  // the changes.
  if (database.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
    return failed("begin");
  }
  // Must run before the queue, whose entries were made after the DeleteAll and would otherwise be
  // wiped.
  if (clearAll_ && database.Exec("DELETE FROM preferences") != SQLITE_OK) {
    return failed("delete all");
  }
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* statement = value ? database.upsert : database.remove;
    // SQLITE_STATIC makes SQLite use the bytes in place. They belong to `pending_`, which does not
    // change until the statement has run and its bindings are cleared.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int64_t* number = std::get_if<int64_t>(&*value)) {
        sqlite3_bind_int64(statement, 2, *number);
      } else if (const double* real = std::get_if<double>(&*value)) {
        sqlite3_bind_double(statement, 2, *real);
      } else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    const int code = sqlite3_step(statement);
    // Reset after each row so the statement can be bound again; `code` already holds the result of
    // the step.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
      return failed(value ? "write" : "delete");
    }
  }
  if (database.Exec("COMMIT") != SQLITE_OK) {
    return failed("commit");
  }
  // Reached only after COMMIT succeeded. Each earlier exit on failure keeps the queue and
  // `clearAll_`, so the next call repeats the whole batch.
  pending_.clear();
  clearAll_ = false;
  if (failureLogged_) {
    LogInfo("Preferences: saving to {} works again", file_.string());
    failureLogged_ = false;
  }
  return true;
}

}  // namespace engine
