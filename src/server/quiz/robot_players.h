#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "server/quiz/quiz_player.h"

// The robots that fill a room's empty seats: names and looks like a class's, and for each
// question a rule that the room's master client plays (a chance of being right, a time).
namespace geo::quiz {

// Robot ids start here, above any account id the store hands out.
constexpr std::int64_t kFirstRobotId = 1'000'000'000;

// A robot with a name that no player in `taken` has.
QuizPlayer MakeRobot(std::int64_t id, const std::vector<QuizPlayer>& taken, std::mt19937& random);

// A rule for each robot among `players`: time is seconds after the options open, inside the
// answer time.
std::vector<QA::RobotAnswerRule> RobotRules(const std::vector<QuizPlayer>& players, int answer_time,
                                            std::mt19937& random);

}  // namespace geo::quiz
