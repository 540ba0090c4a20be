#pragma once

#include <string>

#include "server/api/account_handlers.h"
#include "server/store/ranking_store.h"

// The rankings' requests, apart from HTTP, in the envelope of the account API:
//   POST /api/puzzle/save      api_token, tag, score, time (seconds), maxCombo
//   POST /api/puzzle/rank      api_token, tag
//   POST /teaching/pointRank, /teaching/topicRank, /teaching/achievementRank
//                              sessionToken, block
//   POST /teaching/myTopicRank, /teaching/myChapterRank
//                              sessionToken, tag
// A list's data is {"myRank": the caller's place or 0, "rank": [rows]}.
namespace geo {

class RankingHandlers {
 public:
  RankingHandlers(const ApiSettings& settings, AccountStore& accounts, RankingStore& rankings);

  std::string PuzzleSave(const ApiCall& call);
  std::string PuzzleRank(const ApiCall& call);
  std::string PointRank(const ApiCall& call);
  std::string TopicRank(const ApiCall& call);
  std::string AchievementRank(const ApiCall& call);
  std::string MyTopicRank(const ApiCall& call);
  std::string MyChapterRank(const ApiCall& call);

  static constexpr int kListLength = 100;  // rows of a list; the places go on beyond it

 private:
  std::int64_t Now() const;
  struct Caller;
  Caller Authorise(const ApiCall& call, const char* token_field);
  std::string TeachingList(const ApiCall& call, TeachingMeasure measure, const char* field);

  const ApiSettings& settings_;
  AccountStore& accounts_;
  RankingStore& rankings_;
};

}  // namespace geo
