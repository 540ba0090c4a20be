/*
 * Turns the players' answer records into a sorted table and then into message rows. RankRoom adds
 * up points and time in seat order, sorts, and only then sets places, bonuses and new scores,
 * since those depend on the final order.
 */
#include "server/quiz/room_ranking.h"

#include <algorithm>
#include <cmath>

namespace geo::quiz {

// The index counts from 0 and count is the game's planned length: with 5 questions, index 4 gives
// 20 and the others 10. A game cut short therefore has no double question.
int QuestionPoints(int index, int count) {
  return index + 1 == count ? 2 * kPointsRight : kPointsRight;
}

std::vector<RankRow> RankRoom(const std::vector<Standing>& standings, int question_count,
                              int answer_time) {
  std::vector<RankRow> rows;
  for (const Standing& standing : standings) {
    RankRow row;
    row.user_id = standing.player.id;
    row.name = standing.player.nickname;
    row.total = question_count;
    for (int i = 0; i < static_cast<int>(standing.answers.size()); ++i) {
      const AnswerRecord& answer = standing.answers[i];
      row.time += answer.given ? answer.seconds : answer_time;
      if (answer.right) {
        ++row.correct;
        row.answer_score += QuestionPoints(i, question_count);
      }
    }
    // Questions never asked (a game cut short) count as left open.
    row.time +=
        answer_time * std::max(0, question_count - static_cast<int>(standing.answers.size()));
    // Rounding to hundredths makes times that differ by less count as equal, which leaves them to
    // seat order.
    row.time = std::round(row.time * 100) / 100;
    rows.push_back(row);
  }
  // Seat order breaks ties; rank is the seat until it is set below.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i);
  std::sort(rows.begin(), rows.end(), [](const RankRow& a, const RankRow& b) {
    if (a.answer_score != b.answer_score) return a.answer_score > b.answer_score;
    if (a.time != b.time) return a.time < b.time;
    return a.rank < b.rank;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RankRow& row = rows[i];
    row.rank = static_cast<int>(i) + 1;
    // The index test comes first, so places past the third do not read beyond the table. Five
    // right answers give 60 points, and first place makes that 70.
    const int bonus = i < std::size(kPlaceBonus) && row.answer_score > 0 ? kPlaceBonus[i] : 0;
    row.sys_score = row.answer_score + bonus;
    // Rows have been reordered, so the standing is found by id; ids must be unique within the
    // room.
    const auto standing = std::find_if(standings.begin(), standings.end(), [&](const Standing& s) {
      return s.player.id == row.user_id;
    });
    row.score = standing->player.score + row.sys_score;
  }
  return rows;
}

std::vector<QA::RankInfo> RankList(const std::vector<RankRow>& rows) {
  std::vector<QA::RankInfo> list;
  for (const RankRow& row : rows) {
    list.push_back({.rank = row.rank,
                    .userId = static_cast<int>(row.user_id),
                    .userName = row.name,
                    .correctCount = row.correct,
                    .totalCount = row.total,
                    .time = static_cast<float>(row.time),
                    .score = row.score,
                    .answerScore = row.answer_score,
                    .sysScore = row.sys_score});
  }
  return list;
}

}  // namespace geo::quiz
