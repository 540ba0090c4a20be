#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/result.h"

// The rankings, beside the accounts in the same SQLite file: each pupil's best map puzzle game
// per tag, and the lists made from it and from the training records. Every statement binds its
// values; safe from any thread: calls take turns.
namespace geo {

// One puzzle game as the app reports it.
struct PuzzleResult {
  int score = 0;
  double seconds = 0;  // time used
  int max_combo = 0;
};

// One place of a list: the pupil, what the list counts, and the puzzle's extra columns.
struct RankRow {
  std::int64_t user_id = 0;
  std::string nickname;
  std::string icon;  // file name under the icon folder, or ""
  int score = 0;
  double seconds = 0;
  int max_combo = 0;
};

// What the teaching lists count over the training records of a block (tags that start with it).
enum class TeachingMeasure {
  Points,  // ten points for each best star, as the account's score counts them
  Topics,  // courses with at least one star
  Stars,   // best stars
};

class RankingStore {
 public:
  // Opens the accounts' file, which must already hold its tables, and adds the rankings' own.
  static Result<std::unique_ptr<RankingStore>> Open(const std::string& path);
  ~RankingStore();
  RankingStore(const RankingStore&) = delete;
  RankingStore& operator=(const RankingStore&) = delete;

  // Keeps the better of the stored game and this one: the higher score, then the shorter time.
  // True when this one is now the best.
  Result<bool> SavePuzzle(std::int64_t user_id, const std::string& tag, const PuzzleResult& game,
                          std::int64_t now);
  // The best games of a tag: highest score first, then the shortest time, then the earliest.
  Result<std::vector<RankRow>> PuzzleTop(const std::string& tag, int limit);
  // The pupil's place in that order, from 1; 0 when the pupil has no game of the tag.
  Result<int> PuzzlePlace(std::int64_t user_id, const std::string& tag);

  // Pupils with anything to count in the block, most first; ties by the earlier account. An
  // empty block counts every course.
  Result<std::vector<RankRow>> TeachingTop(TeachingMeasure measure, const std::string& block,
                                           int limit);
  // The pupil's place in that list, from 1; 0 when the pupil has nothing to count.
  Result<int> TeachingPlace(TeachingMeasure measure, const std::string& block,
                            std::int64_t user_id);

  struct Impl;

 private:
  explicit RankingStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace geo
