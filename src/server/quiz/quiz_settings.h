#pragma once

#include <cstdint>
#include <string>

namespace geo {

// How the quiz rooms run. Times are seconds; the defaults suit the app's show, whose panels and
// host take the times noted, and tests shrink them.
struct QuizSettings {
  std::string listen = "127.0.0.1";  // the address to bind; loopback unless asked otherwise
  int port = 2022;                   // 0 picks a free port
  std::string site;                  // the content host's folder: course/ and quiz/voices/
  int http_port = 8080;              // the content host's port, for the URLs of voices and pictures

  int seats = 6;      // players in a room, robots included
  int questions = 5;  // asked in a game; the last counts double

  double robot_wait = 5;  // from a room's first pupil to robots in its empty seats
  // The pupils have to confirm a full room: the app counts 10 down once its box has come in.
  double confirm_time = 12;
  // When the bake has not measured the host's lines (host_lines.h): from the start to the first
  // question (the opening lines), from a question to its spoken text (the line before it).
  double opening = 14;
  double intro = 3;
  int answer_time = 10;     // for answering, once the options are open
  double answer_grace = 1;  // after the countdown, for answers on their way
  double result_delay = 2;  // the host's line after a question, before the result shows (ditto)
  double result_hold = 5;   // from the result shown to the next question (the panel goes at 3.6)
  double idle_limit = 75;   // silence before a connection is closed; the app beats every 30 s

  std::int64_t session_idle = 30 * 24 * 3600;  // as the API: seconds a token may go unused
  std::uint32_t seed = 0;                      // robots' and questions' draws; 0: random
};

}  // namespace geo
