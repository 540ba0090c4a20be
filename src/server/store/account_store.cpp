/*
 * Runs the store's calls as SQL on one SQLite connection. Public calls other than Open go through
 * Guarded, which holds the lock for the whole call and turns exceptions into failures; the free
 * helpers take the bare database and rely on that lock being held. Calls made of several dependent
 * statements open a transaction, and leaving before its commit, by return or by exception, rolls
 * the work back. Two calls keep an account's score in step: AddQuizScore raises both score and
 * quiz_score, and SaveTrainingRecord rebuilds score from best stars plus quiz_score.
 */
#include "server/store/account_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <mutex>

#include "platform/base/log.h"
#include "server/store/schema.h"

namespace geo {

struct AccountStore::Impl {
  // Throws when the file cannot be opened or created; Open catches that.
  explicit Impl(const std::string& path)
      : db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX) {}
  SQLite::Database db;
  std::mutex mutex;  // one caller at a time, so each transaction sees no other's half
};

namespace {

// ReadUser reads these columns by position, so a change to their order or number has to be made
// there too.
constexpr const char* kUserColumns =
    "id, phone, nickname, gender, icon, avatar_face, avatar_clothes, score, level, "
    "last_login_time, create_time";

// The statement must stand on a row, that is, executeStep has just returned true, and must have
// selected kUserColumns.
UserRecord ReadUser(SQLite::Statement& row) {
  UserRecord user;
  user.id = row.getColumn(0).getInt64();
  user.phone = row.getColumn(1).getString();
  user.nickname = row.getColumn(2).getString();
  user.gender = row.getColumn(3).getInt();
  user.icon = row.getColumn(4).getString();
  user.avatar_face = row.getColumn(5).getString();
  user.avatar_clothes = row.getColumn(6).getString();
  user.score = row.getColumn(7).getInt();
  user.level = row.getColumn(8).getInt();
  user.last_login_time = row.getColumn(9).getString();
  user.create_time = row.getColumn(10).getString();
  return user;
}

// Takes no lock and starts no transaction, so it can run inside a caller's transaction and see
// that caller's uncommitted changes.
std::optional<UserRecord> SelectUser(SQLite::Database& db, std::int64_t id) {
  SQLite::Statement query(db, fmt::format("SELECT {} FROM users WHERE id = ?", kUserColumns));
  query.bind(1, id);
  if (!query.executeStep()) return std::nullopt;
  return ReadUser(query);
}

// Overwrites the previous login's time and client details. An id without an account matches no
// row, which is not an error. LogIn runs this inside its transaction; TouchLogin runs it alone,
// where SQLite commits the single statement by itself.
void RecordLogin(SQLite::Database& db, std::int64_t id, const ClientInfo& client,
                 const std::string& time_text) {
  SQLite::Statement update(db,
                           "UPDATE users SET last_login_time = ?, device_id = ?, device_model = ?, "
                           "store_channel = ?, app_version = ? WHERE id = ?");
  update.bind(1, time_text);
  update.bind(2, client.device_id);
  update.bind(3, client.device_model);
  update.bind(4, client.store_channel);
  update.bind(5, client.app_version);
  update.bind(6, id);
  update.exec();
}

// Runs one store call under the lock; a database error becomes a failure and a log line.
template <class F>
auto Guarded(AccountStore::Impl& impl, const char* what, F&& body) -> decltype(body()) {
  // The mutex is not recursive and stays locked while the body runs, so a body must not call
  // another public method of the store: it would wait for itself. Bodies use the helpers above
  // instead.
  std::lock_guard lock(impl.mutex);
  try {
    // A Failure that the body returns passes through unlogged; only exceptions reach the log
    // below. When one is thrown, the body's transaction is destroyed, and so rolled back, before
    // the handler runs, with the lock still held.
    return body();
  } catch (const std::exception& error) {
    Log::Error("store: {}: {}", what, error.what());
    return Failure{fmt::format("{}: {}", what, error.what())};
  }
}

}  // namespace

Result<std::unique_ptr<AccountStore>> AccountStore::Open(const std::string& path) {
  try {
    auto impl = std::make_unique<Impl>(path);
    // No lock is needed here, since no other thread can have the store yet. If this fails, the
    // connection closes as impl goes out of scope.
    auto prepared = PrepareSchema(impl->db);
    if (!prepared) return Failure{path + ": " + prepared.error()};
    // The constructor is private, so make_unique could not reach it.
    return std::unique_ptr<AccountStore>(new AccountStore(std::move(impl)));
  } catch (const std::exception& error) {
    return Failure{path + ": " + error.what()};
  }
}

AccountStore::AccountStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the full Impl, which the header only
// declares.
AccountStore::~AccountStore() = default;

Result<std::optional<std::int64_t>> AccountStore::CodeSentAt(const std::string& phone) {
  return Guarded(*impl_, "code sent at", [&]() -> Result<std::optional<std::int64_t>> {
    SQLite::Statement query(impl_->db, "SELECT sent_at FROM sms_codes WHERE phone = ?");
    query.bind(1, phone);
    // No stored code is a success with an empty optional, which keeps it apart from a database
    // failure.
    if (!query.executeStep()) return std::optional<std::int64_t>{};
    return std::optional<std::int64_t>{query.getColumn(0).getInt64()};
  });
}

Result<void> AccountStore::PutCode(const std::string& phone, const std::string& code_hash,
                                   std::int64_t sent_at, std::int64_t expires_at, int tries) {
  return Guarded(*impl_, "put code", [&]() -> Result<void> {
    SQLite::Transaction transaction(impl_->db);
    // The moment of sending serves as the current time, so codes of other phones that have run out
    // by now are cleared as well. The bound matches CheckCode, where a code is already expired at
    // expires_at itself.
    SQLite::Statement prune(impl_->db, "DELETE FROM sms_codes WHERE expires_at <= ?");
    prune.bind(1, sent_at);
    prune.exec();
    // Replacing the row also gives the phone a fresh count of tries, whatever was left of the old
    // code's.
    SQLite::Statement put(impl_->db,
                          "INSERT OR REPLACE INTO sms_codes (phone, code_hash, sent_at, "
                          "expires_at, tries_left) VALUES (?, ?, ?, ?, ?)");
    put.bind(1, phone);
    put.bind(2, code_hash);
    put.bind(3, sent_at);
    put.bind(4, expires_at);
    put.bind(5, tries);
    put.exec();
    transaction.commit();
    return {};
  });
}

Result<CodeCheck> AccountStore::CheckCode(const std::string& phone, const std::string& code_hash,
                                          std::int64_t now) {
  return Guarded(*impl_, "check code", [&]() -> Result<CodeCheck> {
    // Reading the tries and spending one belong to the same transaction, so a count is not changed
    // without its outcome being settled too.
    SQLite::Transaction transaction(impl_->db);
    SQLite::Statement query(impl_->db,
                            "SELECT code_hash, expires_at, tries_left FROM sms_codes "
                            "WHERE phone = ?");
    query.bind(1, phone);
    if (!query.executeStep()) return CodeCheck::NoneSent;
    const std::string stored = query.getColumn(0).getString();
    const std::int64_t expires_at = query.getColumn(1).getInt64();
    const int tries_left = query.getColumn(2).getInt();
    // The values are copied out, so the read can end before its row is deleted or updated below.
    query.reset();

    SQLite::Statement forget(impl_->db, "DELETE FROM sms_codes WHERE phone = ?");
    forget.bind(1, phone);
    CodeCheck outcome;
    // The order of the tests decides the answer: a right code that comes too late is Expired, and
    // one with no tries left is refused before the hashes are compared.
    if (now >= expires_at) {
      outcome = CodeCheck::Expired;
      forget.exec();
    } else if (tries_left <= 0) {
      outcome = CodeCheck::NoTriesLeft;
      forget.exec();
    } else if (stored == code_hash) {
      outcome = CodeCheck::Right;
      forget.exec();
    } else if (tries_left == 1) {
      // This wrong guess spends the last try, so the row goes now. With 3 tries, two wrong guesses
      // give Wrong and leave 2, then 1; the third gives NoTriesLeft, and a fourth finds no row and
      // gives NoneSent.
      outcome = CodeCheck::NoTriesLeft;
      forget.exec();
    } else {
      outcome = CodeCheck::Wrong;
      SQLite::Statement spend(impl_->db,
                              "UPDATE sms_codes SET tries_left = tries_left - 1 WHERE phone = ?");
      spend.bind(1, phone);
      spend.exec();
    }
    transaction.commit();
    return outcome;
  });
}

Result<UserRecord> AccountStore::LogIn(const std::string& phone, const ClientInfo& client,
                                       const std::string& time_text) {
  return Guarded(*impl_, "log in", [&]() -> Result<UserRecord> {
    SQLite::Transaction transaction(impl_->db);
    // For a phone that already has an account the insert is ignored, so its create_time stays as
    // it was. A new account starts with the same time in both columns.
    SQLite::Statement add(impl_->db,
                          "INSERT OR IGNORE INTO users (phone, last_login_time, create_time) "
                          "VALUES (?, ?, ?)");
    add.bind(1, phone);
    add.bind(2, time_text);
    add.bind(3, time_text);
    add.exec();
    // The id is looked up by phone because an ignored insert yields no new row id to use.
    SQLite::Statement find(impl_->db, "SELECT id FROM users WHERE phone = ?");
    find.bind(1, phone);
    if (!find.executeStep()) return Failure{"log in: the account vanished"};
    const std::int64_t id = find.getColumn(0).getInt64();
    RecordLogin(impl_->db, id, client, time_text);
    // Read after RecordLogin, so the record returned carries this login's time. The row was found
    // in this same transaction, so the optional holds a value.
    auto user = SelectUser(impl_->db, id);
    transaction.commit();
    return *user;
  });
}

Result<void> AccountStore::AddSession(const std::string& token_hash, std::int64_t user_id,
                                      std::int64_t now, std::int64_t max_idle) {
  return Guarded(*impl_, "add session", [&]() -> Result<void> {
    SQLite::Transaction transaction(impl_->db);
    SQLite::Statement prune(impl_->db, "DELETE FROM sessions WHERE last_used < ?");
    // A session idle for exactly max_idle stays, as in UserOfSession. With a limit of 100 and now
    // at 1000, one last used at 900 is kept and one at 899 is deleted.
    prune.bind(1, now - max_idle);
    prune.exec();
    SQLite::Statement add(impl_->db,
                          "INSERT INTO sessions (token_hash, user_id, created, last_used) "
                          "VALUES (?, ?, ?, ?)");
    add.bind(1, token_hash);
    add.bind(2, user_id);
    add.bind(3, now);
    add.bind(4, now);
    add.exec();
    transaction.commit();
    return {};
  });
}

Result<std::optional<UserRecord>> AccountStore::UserOfSession(const std::string& token_hash,
                                                              std::int64_t now,
                                                              std::int64_t max_idle) {
  return Guarded(*impl_, "user of session", [&]() -> Result<std::optional<UserRecord>> {
    SQLite::Transaction transaction(impl_->db);
    SQLite::Statement query(impl_->db,
                            "SELECT user_id, last_used FROM sessions WHERE token_hash = ?");
    query.bind(1, token_hash);
    if (!query.executeStep()) return std::optional<UserRecord>{};
    const std::int64_t user_id = query.getColumn(0).getInt64();
    const std::int64_t last_used = query.getColumn(1).getInt64();
    query.reset();
    // An overdue session is deleted here too, since AddSession's clearing runs only when somebody
    // signs in. The deletion has to be committed before returning, or the transaction would undo
    // it.
    if (now - last_used > max_idle) {
      SQLite::Statement end(impl_->db, "DELETE FROM sessions WHERE token_hash = ?");
      end.bind(1, token_hash);
      end.exec();
      transaction.commit();
      return std::optional<UserRecord>{};
    }
    // Moves the idle limit forward from this use, so a session in regular use does not run out.
    SQLite::Statement touch(impl_->db, "UPDATE sessions SET last_used = ? WHERE token_hash = ?");
    touch.bind(1, now);
    touch.bind(2, token_hash);
    touch.exec();
    // Empty when the session's account has no row, so the caller sees the same result as for an
    // unknown token.
    auto user = SelectUser(impl_->db, user_id);
    transaction.commit();
    return user;
  });
}

Result<std::optional<UserRecord>> AccountStore::FindUser(std::int64_t id) {
  return Guarded(*impl_, "find user",
                 [&]() -> Result<std::optional<UserRecord>> { return SelectUser(impl_->db, id); });
}

Result<void> AccountStore::TouchLogin(std::int64_t id, const ClientInfo& client,
                                      const std::string& time_text) {
  // One UPDATE commits by itself, so no transaction is opened. An unknown id still gives success.
  return Guarded(*impl_, "touch login", [&]() -> Result<void> {
    RecordLogin(impl_->db, id, client, time_text);
    return {};
  });
}

Result<std::string> AccountStore::UpdateProfile(std::int64_t id, const ProfileChange& change) {
  return Guarded(*impl_, "update profile", [&]() -> Result<std::string> {
    SQLite::Transaction transaction(impl_->db);
    std::string replaced;
    // The old name must be read before the update overwrites it. Without a new picture nothing is
    // replaced, and the result stays empty.
    if (change.icon) {
      SQLite::Statement old_icon(impl_->db, "SELECT icon FROM users WHERE id = ?");
      old_icon.bind(1, id);
      if (old_icon.executeStep()) replaced = old_icon.getColumn(0).getString();
    }
    // COALESCE takes the bound icon unless it is null, in which case the column keeps its value.
    // The other fields are overwritten as given, empty ones included.
    SQLite::Statement update(impl_->db,
                             "UPDATE users SET nickname = ?, gender = ?, avatar_face = ?, "
                             "avatar_clothes = ?, icon = COALESCE(?, icon) WHERE id = ?");
    update.bind(1, change.nickname);
    update.bind(2, change.gender);
    update.bind(3, change.avatar_face);
    update.bind(4, change.avatar_clothes);
    if (change.icon) {
      update.bind(5, *change.icon);
    } else {
      update.bind(5);  // null keeps the old picture
    }
    update.bind(6, id);
    update.exec();
    transaction.commit();
    return replaced;
  });
}

// Succeeds even when no account has this id, since an UPDATE that matches no row is not an error.
Result<void> AccountStore::SetLevel(std::int64_t id, int level) {
  return Guarded(*impl_, "set level", [&]() -> Result<void> {
    SQLite::Statement update(impl_->db, "UPDATE users SET level = ? WHERE id = ?");
    update.bind(1, level);
    update.bind(2, id);
    update.exec();
    return {};
  });
}

Result<ScoreChange> AccountStore::SaveTrainingRecord(std::int64_t id, int level,
                                                     const std::string& tag, int stars, int seconds,
                                                     std::int64_t now) {
  return Guarded(*impl_, "save training record", [&]() -> Result<ScoreChange> {
    SQLite::Transaction transaction(impl_->db);
    SQLite::Statement old_score(impl_->db, "SELECT score FROM users WHERE id = ?");
    old_score.bind(1, id);
    // Checked before anything is written, so an unknown id leaves no training record behind.
    if (!old_score.executeStep()) return Failure{"save training record: no such account"};
    const int before = old_score.getColumn(0).getInt();
    old_score.reset();

    // On a repeat run the bare best_stars is the stored value and ?4 the new one, so a worse run
    // keeps the stars yet still replaces last_time. Numbered parameters let one bind serve both
    // the insert and the update.
    SQLite::Statement save(impl_->db,
                           "INSERT INTO training_records (user_id, level, tag, best_stars, "
                           "last_time, updated) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                           "ON CONFLICT (user_id, level, tag) DO UPDATE SET "
                           "best_stars = MAX(best_stars, ?4), last_time = ?5, updated = ?6");
    save.bind(1, id);
    save.bind(2, level);
    save.bind(3, tag);
    save.bind(4, stars);
    save.bind(5, seconds);
    save.bind(6, now);
    save.exec();

    // The score is worked out afresh from the saved records, not added to. With best stars 3 and 2
    // and a quiz_score of 40 it is 90; replaying the second course for 3 stars gives 100 and an
    // incr of 10, while replaying it for 1 star leaves 90 and an incr of 0.
    SQLite::Statement total(impl_->db,
                            "SELECT COALESCE(SUM(best_stars), 0) * 10 + (SELECT quiz_score "
                            "FROM users WHERE id = ?1) FROM training_records WHERE user_id = ?1");
    total.bind(1, id);
    // An aggregate query without GROUP BY gives exactly one row, so the step's result needs no
    // test.
    total.executeStep();
    const int after = total.getColumn(0).getInt();
    total.reset();
    SQLite::Statement keep(impl_->db, "UPDATE users SET score = ? WHERE id = ?");
    keep.bind(1, after);
    keep.bind(2, id);
    keep.exec();
    transaction.commit();
    return ScoreChange{.score = after, .incr = after - before};
  });
}

Result<ScoreChange> AccountStore::AddQuizScore(std::int64_t id, int points) {
  return Guarded(*impl_, "add quiz score", [&]() -> Result<ScoreChange> {
    // Both columns grow together: score shows the points at once, and quiz_score lets the next
    // SaveTrainingRecord count them again when it rebuilds the score. With score 90 and quiz_score
    // 40, 26 points give 116 and 66.
    SQLite::Statement add(impl_->db,
                          "UPDATE users SET quiz_score = quiz_score + ?1, score = score + ?1 "
                          "WHERE id = ?2 RETURNING score");
    add.bind(1, points);
    add.bind(2, id);
    // RETURNING yields a row only when an account was updated, so no row means the id is unknown.
    if (!add.executeStep()) return Failure{"add quiz score: no such account"};
    const int after = add.getColumn(0).getInt();
    // Ends the statement once its row is read, so that its own implicit transaction is finished
    // before the result is built.
    add.reset();
    return ScoreChange{.score = after, .incr = points};
  });
}

Result<std::vector<TrainingEntry>> AccountStore::TrainingRecords(std::int64_t id, int level) {
  return Guarded(*impl_, "read training records", [&]() -> Result<std::vector<TrainingEntry>> {
    SQLite::Statement read(impl_->db,
                           "SELECT tag, best_stars, last_time FROM training_records "
                           "WHERE user_id = ? AND level = ? ORDER BY tag");
    read.bind(1, id);
    read.bind(2, level);
    // An account without records at this level gives an empty list, not a failure.
    std::vector<TrainingEntry> entries;
    while (read.executeStep()) {
      entries.push_back({.tag = read.getColumn(0).getString(),
                         .best_stars = read.getColumn(1).getInt(),
                         .last_time = read.getColumn(2).getInt()});
    }
    return entries;
  });
}

Result<void> AccountStore::SaveDevice(const std::string& device_id, const std::string& adid,
                                      const std::string& platform, const std::string& store_channel,
                                      std::int64_t now) {
  return Guarded(*impl_, "save device", [&]() -> Result<void> {
    // REPLACE swaps out the whole conflicting row, so nothing from a device's earlier report is
    // merged into the new one.
    SQLite::Statement save(impl_->db,
                           "INSERT OR REPLACE INTO devices (device_id, adid, platform, "
                           "store_channel, reported_at) VALUES (?, ?, ?, ?, ?)");
    save.bind(1, device_id);
    save.bind(2, adid);
    save.bind(3, platform);
    save.bind(4, store_channel);
    save.bind(5, now);
    save.exec();
    return {};
  });
}

}  // namespace geo
