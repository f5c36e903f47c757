// The player's saved values: a key-value store kept in memory and written to an SQLite file in whole frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/json.h"

namespace engine {

/// Values are integers, reals or texts, each read back only as its own type. Every Set goes to memory at once and
/// is queued; Commit writes the queue in one transaction, so a killed game keeps each committed frame whole and
/// nothing of a frame it did not commit. Destroying the object does not commit: what was not committed is dropped.
/// Main thread only.
///
/// The file is SQLite in WAL mode with one table, preferences(key TEXT PRIMARY KEY, value), whose values keep their
/// native type. One process at a time holds a profile, through an advisory lock on FILE.lock.
class Preferences {
 public:
  using Value = std::variant<int64_t, double, std::string>;

  /// Opens or creates the file and reads it into memory. Gives nothing, with `error` set, only when another running
  /// copy holds the file. A damaged file is moved aside to FILE.damaged-DATE-TIME (never deleted), with a warning in
  /// the log, and a fresh one is started. When the file cannot be written (read-only, disk full, no permission) the
  /// store works in memory only and `unwritableReason` names the file and the problem: the caller decides whether
  /// to go on. One that does is told at its first Commit, which logs once that this run's changes will not be saved.
  static std::unique_ptr<Preferences> Open(const std::filesystem::path& file, std::string* error);
  /// A store that keeps nothing; Commit always succeeds.
  static std::unique_ptr<Preferences> InMemory();

  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  /// The stored integer, or `fallback` when absent, of another type or outside the range of int.
  int GetInt(std::string_view key, int fallback = 0) const;
  /// The stored real, or `fallback` when absent or of another type.
  float GetFloat(std::string_view key, float fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  /// The stored text, or `fallback` when absent or of another type.
  std::string GetString(std::string_view key, std::string fallback = "") const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  /// Stored as the float's shortest decimal, so the file reads 0.1 rather than 0.100000001490116.
  void SetFloat(std::string_view key, float value);
  void SetDouble(std::string_view key, double value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// The stored value as JSON (Int, Float or String), or null when absent.
  Json ValueAsJson(std::string_view key) const;
  /// Stores a JSON integer, number or text as that type, a flag as integer 1 or 0. False, storing nothing, for
  /// other kinds.
  bool SetFromJson(std::string_view key, const Json& value);

  /// Writes every queued change in one transaction. On failure nothing of it is written, the changes stay queued
  /// for the next Commit and `error` says why; the first failure of a run of failures is also logged here, with
  /// the file's name, so callers need not log it.
  bool Commit(std::string* error);
  bool HasPendingWrites() const { return clearAll_ || !pending_.empty(); }

  /// The file, or empty for InMemory.
  const std::filesystem::path& file() const { return file_; }
  /// False for InMemory and when the file could not be opened for writing.
  bool IsPersistent() const { return database_ != nullptr && writable_; }
  /// Why the file cannot be written, naming it; empty when it can (and for InMemory).
  const std::string& unwritableReason() const { return unwritableReason_; }

 private:
  struct Database;
  Preferences();
  const Value* Find(std::string_view key) const;
  void Put(std::string_view key, Value value);
  bool Fail(std::string* error, const std::string& problem);

  std::filesystem::path file_;
  std::unique_ptr<Database> database_;
  bool writable_ = true;
  std::string unwritableReason_;  // why nothing can be saved, when the file could not be opened for writing
  bool failureLogged_ = false;
  int lockFd_ = -1;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nothing for a deletion
  bool clearAll_ = false;                                             // DeleteAll before the queued changes
};

}  // namespace engine
