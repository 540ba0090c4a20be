#include "server/store/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>

namespace geo {
namespace {

// Each entry upgrades the file from the version of its index to the next; append, never edit.
constexpr std::array kUpgrades = {
    R"sql(
    CREATE TABLE users (
      id INTEGER PRIMARY KEY,
      phone TEXT NOT NULL UNIQUE,
      nickname TEXT NOT NULL DEFAULT '',
      gender INTEGER NOT NULL DEFAULT 0,
      icon TEXT NOT NULL DEFAULT '',
      avatar_face TEXT NOT NULL DEFAULT '',
      avatar_clothes TEXT NOT NULL DEFAULT '',
      score INTEGER NOT NULL DEFAULT 0,
      level INTEGER NOT NULL DEFAULT -1,
      last_login_time TEXT NOT NULL,
      create_time TEXT NOT NULL,
      device_id TEXT NOT NULL DEFAULT '',
      device_model TEXT NOT NULL DEFAULT '',
      store_channel TEXT NOT NULL DEFAULT '',
      app_version TEXT NOT NULL DEFAULT ''
    );
    CREATE TABLE sessions (
      token_hash TEXT PRIMARY KEY,
      user_id INTEGER NOT NULL REFERENCES users (id) ON DELETE CASCADE,
      created INTEGER NOT NULL,
      last_used INTEGER NOT NULL
    );
    CREATE INDEX sessions_of_user ON sessions (user_id);
    CREATE TABLE sms_codes (
      phone TEXT PRIMARY KEY,
      code_hash TEXT NOT NULL,
      sent_at INTEGER NOT NULL,
      expires_at INTEGER NOT NULL,
      tries_left INTEGER NOT NULL
    );
    CREATE TABLE training_records (
      user_id INTEGER NOT NULL REFERENCES users (id) ON DELETE CASCADE,
      level INTEGER NOT NULL,
      tag TEXT NOT NULL,
      best_stars INTEGER NOT NULL,
      last_time INTEGER NOT NULL,
      updated INTEGER NOT NULL,
      PRIMARY KEY (user_id, level, tag)
    );
    CREATE TABLE devices (
      device_id TEXT PRIMARY KEY,
      adid TEXT NOT NULL,
      platform TEXT NOT NULL,
      store_channel TEXT NOT NULL,
      reported_at INTEGER NOT NULL
    );
    )sql",
    // The quiz show's points, kept apart so that a training save, which sums the stars, adds
    // them rather than forgets them.
    R"sql(
    ALTER TABLE users ADD COLUMN quiz_score INTEGER NOT NULL DEFAULT 0;
    )sql",
};

}  // namespace

Result<void> PrepareSchema(SQLite::Database& db) {
  try {
    db.setBusyTimeout(5000);  // ms; another process on the same file waits rather than fails
    db.exec("PRAGMA journal_mode = WAL");
    // FULL syncs the log at every commit: an acknowledged change outlives a power cut too.
    db.exec("PRAGMA synchronous = FULL");
    db.exec("PRAGMA foreign_keys = ON");
    int version = db.execAndGet("PRAGMA user_version").getInt();
    if (version < 0 || version > static_cast<int>(kUpgrades.size())) {
      return Failure{"the file was made by a newer server"};
    }
    for (; version < static_cast<int>(kUpgrades.size()); ++version) {
      SQLite::Transaction transaction(db);
      db.exec(kUpgrades[version]);
      db.exec("PRAGMA user_version = " + std::to_string(version + 1));
      transaction.commit();
    }
    return {};
  } catch (const std::exception& error) {
    return Failure{error.what()};
  }
}

}  // namespace geo
