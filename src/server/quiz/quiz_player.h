#pragma once

#include <cstdint>
#include <string>

#include "quiz/net/quiz_records.h"

namespace geo::quiz {

// One seat's player as the room shows him: a pupil from the account store, or a robot.
struct QuizPlayer {
  std::int64_t id = 0;  // the account's id; robots' ids lie above every account's
  std::string nickname;
  std::string icon;  // the profile picture's path on the server, as "icons/7_1.png"; or ""
  std::string avatar_face, avatar_clothes;
  int score = 0;  // the account's score when he came in
  bool robot = false;
  int skill = 0;  // robots: the per cent of questions they get right
};

// The player as the room list shows him; pictures' paths become URLs under `base`
// ("http://HOST:PORT").
QA::UserInfo UserInfoOf(const QuizPlayer& player, bool master, const std::string& base);

}  // namespace geo::quiz
