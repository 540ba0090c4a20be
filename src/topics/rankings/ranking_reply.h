#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

// The ranking lists' replies as the API gives them, read apart from any screen, and the texts
// the lists show.
namespace geo {

// One row of a puzzle ranking.
struct ScoreInfo {
  int score = 0;
  std::string userIcon;  // picture URL; may be empty
  std::string userName;
  std::string userPhone;
  float time = 0;  // seconds used
  int maxCombo = 0;
};

// One row of a teaching list.
struct JiaoFuRankInfo {
  int Score = 0;
  std::string NickName;
  std::string Img;  // picture URL; may be empty
  std::string Uid;
  int Rank = 0;
  std::string Address;
};

// A list reply: {"code", "msg", "data": {"myRank", "rank": [rows]}}. A non-zero code comes
// back with its msg and no rows.
template <class Row>
struct RankReply {
  int code = 0;
  std::string msg;
  int myRank = 0;
  std::vector<Row> rows;
};

// Text that is no envelope, or a successful one whose rows cannot be read, is a failure. A
// row's time may be a number or decimal text, read with a full stop in every locale.
Result<RankReply<ScoreInfo>> ReadPuzzleRanking(std::string_view json);
Result<RankReply<JiaoFuRankInfo>> ReadTeachingRanking(std::string_view json);

// The my-rank line: "我的排名：" for -1, the place in the accent colour otherwise, "无" for 0.
std::string MyRankText(int index);
// A row's time: two fixed decimals and " 秒", as "45.50 秒".
std::string RowTimeText(float seconds);

}  // namespace geo
