#pragma once

#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/send_msg.h"
#include "quiz/net/socket_data.h"

// The quiz's frames as the server writes them, over the catalogue that the app shares.
namespace geo::quiz {

// The server's message of this data, as the bytes of one frame.
template <class T>
std::string ServerFrame(const T& data, std::string msg = "success") {
  auto frame = QA::EncodeFrame(QA::SocketData(QA::ReceiveText(data, std::move(msg))));
  if (!frame) {  // only a room of absurd size gets here
    Log::Error("quiz: message {} not sent: {}", QA::ActOf<T>(), frame.error());
    return {};
  }
  return std::move(*frame);
}

// The error message: the app shows `title` over `detail` in a dialog.
std::string ErrorFrame(std::string title, std::string detail, int code = 1);
// The answer to a heart-beat.
std::string PongFrame();

}  // namespace geo::quiz
