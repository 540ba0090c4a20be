/*
 * Keeps one best puzzle game per pupil and tag in SQLite and answers two kinds of question from it
 * and from the training records: the top rows of a list, and one pupil's place in that list. Open
 * sets up a connection of its own and adds the table; after that each query or save runs as a
 * lambda inside Guarded, which holds the mutex and turns exceptions into a Failure. Lists and
 * places are separate SQL statements, so their sort orders have to be changed together or a
 * pupil's place will no longer match the list.
 */
#include "server/store/ranking_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <mutex>

#include "platform/base/log.h"

namespace geo {

struct RankingStore::Impl {
  // Without OPEN_CREATE a missing file is an error, so Open fails rather than leaving an empty
  // database without the users table.
  explicit Impl(const std::string& path)
      : db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_FULLMUTEX) {}
  SQLite::Database db;
  // Held for the whole of each Guarded body, so that a transaction on the shared connection never
  // mixes with another thread's statements.
  std::mutex mutex;
};

namespace {

// IF NOT EXISTS lets every Open run this again on the same file. The primary key holds a pupil to
// one row per tag, and SavePuzzle's INSERT OR REPLACE depends on it.
constexpr const char* kTables = R"sql(
  CREATE TABLE IF NOT EXISTS puzzle_bests (
    user_id INTEGER NOT NULL REFERENCES users (id) ON DELETE CASCADE,
    tag TEXT NOT NULL,
    score INTEGER NOT NULL,
    seconds REAL NOT NULL,
    max_combo INTEGER NOT NULL,
    achieved INTEGER NOT NULL,
    PRIMARY KEY (user_id, tag)
  );
  CREATE INDEX IF NOT EXISTS puzzle_bests_by_tag ON puzzle_bests (tag, score DESC, seconds);
)sql";

// The order of a puzzle list (PuzzleTop spells it out on its join); ROW_NUMBER over it gives the
// places.
constexpr const char* kPuzzleOrder = "score DESC, seconds ASC, achieved ASC, user_id ASC";

// Each pupil's total over the training records of the block ?1.
std::string TeachingTotals(TeachingMeasure measure) {
  // A pupil may have the same tag at several levels. With tag A at 3 stars on one level and 2 on
  // another, and tag B at 0, Points gives 50, Stars 5 and Topics 1: DISTINCT counts A once, and
  // the CASE yields NULL for B, which COUNT skips.
  const char* total = "SUM(best_stars) * 10";
  if (measure == TeachingMeasure::Topics)
    total = "COUNT(DISTINCT CASE WHEN best_stars > 0 THEN tag END)";
  if (measure == TeachingMeasure::Stars) total = "SUM(best_stars)";
  // Comparing a substr takes the block literally, where LIKE would read % and _ in it as
  // wildcards. HAVING drops pupils whose total is 0, so they get neither a row nor a place. The
  // block is ?1 in both spots and needs one bind; the queries wrapped around this text number
  // their own value ?2.
  return fmt::format(
      "SELECT user_id, {} AS total FROM training_records "
      "WHERE substr(tag, 1, length(?1)) = ?1 GROUP BY user_id HAVING total > 0",
      total);
}

template <class F>
auto Guarded(RankingStore::Impl& impl, const char* what, F&& body) -> decltype(body()) {
  // The mutex is not recursive: a body that called another Guarded method of the same store would
  // deadlock.
  std::lock_guard lock(impl.mutex);
  try {
    return body();
  } catch (const std::exception& error) {
    Log::Error("rankings: {}: {}", what, error.what());
    // By now the body's locals are unwound, so a transaction it had not committed is rolled back.
    // The bodies spell out their Result type because this Failure must convert to it.
    return Failure{fmt::format("{}: {}", what, error.what())};
  }
}

}  // namespace

Result<std::unique_ptr<RankingStore>> RankingStore::Open(const std::string& path) {
  try {
    auto impl = std::make_unique<Impl>(path);
    impl->db.setBusyTimeout(5000);  // ms: the accounts' connection may be writing
    impl->db.exec("PRAGMA synchronous = FULL");
    // SQLite keeps this setting per connection and not in the file, so it is needed here whatever
    // other connections have set. Without it the cascade from users and the check on user_id would
    // not apply to this connection.
    impl->db.exec("PRAGMA foreign_keys = ON");
    impl->db.exec(kTables);
    // The constructor is private, which rules out make_unique here.
    return std::unique_ptr<RankingStore>(new RankingStore(std::move(impl)));
  } catch (const std::exception& error) {
    return Failure{path + ": " + error.what()};
  }
}

RankingStore::RankingStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
RankingStore::~RankingStore() = default;

Result<bool> RankingStore::SavePuzzle(std::int64_t user_id, const std::string& tag,
                                      const PuzzleResult& game, std::int64_t now) {
  return Guarded(*impl_, "save puzzle", [&]() -> Result<bool> {
    // Covers the comparison and the write together. The early return below leaves without a
    // commit, and the destructor then rolls back.
    SQLite::Transaction transaction(impl_->db);
    SQLite::Statement old(impl_->db,
                          "SELECT score, seconds FROM puzzle_bests WHERE user_id = ? AND tag = ?");
    old.bind(1, user_id);
    old.bind(2, tag);
    if (old.executeStep()) {
      const int score = old.getColumn(0).getInt();
      const double seconds = old.getColumn(1).getDouble();
      // Against a stored 80 points in 30 s, 80 in 25 s goes on to be saved, while 80 in 30 s or 70
      // in 10 s returns false. An exact tie keeps the old row and with it the earlier achieved
      // time, which counts in the list's order.
      if (game.score < score || (game.score == score && game.seconds >= seconds)) return false;
    }
    old.reset();
    // The whole row is replaced, so max_combo is that of the best game and not the highest the
    // pupil ever had. A user_id that is not in users breaks the foreign key and comes back as a
    // Failure.
    SQLite::Statement put(impl_->db,
                          "INSERT OR REPLACE INTO puzzle_bests (user_id, tag, score, seconds, "
                          "max_combo, achieved) VALUES (?, ?, ?, ?, ?, ?)");
    put.bind(1, user_id);
    put.bind(2, tag);
    put.bind(3, game.score);
    put.bind(4, game.seconds);
    put.bind(5, game.max_combo);
    put.bind(6, now);
    put.exec();
    transaction.commit();
    return true;
  });
}

Result<std::vector<RankRow>> RankingStore::PuzzleTop(const std::string& tag, int limit) {
  return Guarded(*impl_, "puzzle list", [&]() -> Result<std::vector<RankRow>> {
    // The order repeats kPuzzleOrder with the p. prefix, since users has a score column as well
    // and a bare name would be ambiguous.
    SQLite::Statement query(
        impl_->db,
        std::string("SELECT p.user_id, u.nickname, u.icon, p.score, p.seconds, p.max_combo "
                    "FROM puzzle_bests p JOIN users u ON u.id = p.user_id WHERE p.tag = ? "
                    "ORDER BY p.score DESC, p.seconds ASC, p.achieved ASC, p.user_id ASC LIMIT ?"));
    query.bind(1, tag);
    query.bind(2, limit);
    std::vector<RankRow> rows;
    while (query.executeStep()) {
      rows.push_back({.user_id = query.getColumn(0).getInt64(),
                      .nickname = query.getColumn(1).getString(),
                      .icon = query.getColumn(2).getString(),
                      .score = query.getColumn(3).getInt(),
                      .seconds = query.getColumn(4).getDouble(),
                      .max_combo = query.getColumn(5).getInt()});
    }
    return rows;
  });
}

Result<int> RankingStore::PuzzlePlace(std::int64_t user_id, const std::string& tag) {
  return Guarded(*impl_, "puzzle place", [&]() -> Result<int> {
    // The inner query must number all games of the tag before the outer one picks the pupil;
    // filtering by user inside would make every place 1. Since the order ends in user_id, no two
    // pupils share a place.
    SQLite::Statement query(
        impl_->db, fmt::format("SELECT place FROM (SELECT user_id, ROW_NUMBER() OVER (ORDER BY "
                               "{}) AS place FROM puzzle_bests WHERE tag = ?) WHERE user_id = ?",
                               kPuzzleOrder));
    query.bind(1, tag);
    query.bind(2, user_id);
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
  });
}

Result<std::vector<RankRow>> RankingStore::TeachingTop(TeachingMeasure measure,
                                                       const std::string& block, int limit) {
  return Guarded(*impl_, "teaching list", [&]() -> Result<std::vector<RankRow>> {
    SQLite::Statement query(impl_->db,
                            fmt::format("SELECT t.user_id, u.nickname, u.icon, t.total FROM ({}) t "
                                        "JOIN users u ON u.id = t.user_id "
                                        "ORDER BY t.total DESC, t.user_id ASC LIMIT ?2",
                                        TeachingTotals(measure)));
    query.bind(1, block);
    query.bind(2, limit);
    std::vector<RankRow> rows;
    while (query.executeStep()) {
      // seconds and max_combo keep their zero defaults, and score carries the total of the chosen
      // measure.
      rows.push_back({.user_id = query.getColumn(0).getInt64(),
                      .nickname = query.getColumn(1).getString(),
                      .icon = query.getColumn(2).getString(),
                      .score = query.getColumn(3).getInt()});
    }
    return rows;
  });
}

Result<int> RankingStore::TeachingPlace(TeachingMeasure measure, const std::string& block,
                                        std::int64_t user_id) {
  return Guarded(*impl_, "teaching place", [&]() -> Result<int> {
    // Sorts by total and then user_id, as TeachingTop does, so a pupil's place is the row number
    // in that list.
    SQLite::Statement query(
        impl_->db,
        fmt::format("SELECT place FROM (SELECT user_id, ROW_NUMBER() OVER (ORDER BY total DESC, "
                    "user_id ASC) AS place FROM ({})) WHERE user_id = ?2",
                    TeachingTotals(measure)));
    query.bind(1, block);
    query.bind(2, user_id);
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
  });
}

}  // namespace geo
