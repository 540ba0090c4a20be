/*
 * Builds two ready frames: an error goes through ServerFrame with its title as message, a pong is
 * encoded directly.
 */
#include "server/quiz/quiz_messages.h"

namespace geo::quiz {

std::string ErrorFrame(std::string title, std::string detail, int code) {
  return ServerFrame(QA::Data_Error{.code = code, .detail = std::move(detail)}, std::move(title));
}

std::string PongFrame() {
  QA::SocketData pong("pong");
  pong.cmd = QA::kCmdHeartBeat;
  return *QA::EncodeFrame(pong);
}

}  // namespace geo::quiz
