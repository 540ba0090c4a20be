/*
 * Plays the client end of a quiz connection without a thread of its own: bytes are read only while
 * a test waits in Gets, Next or ClosedByServer. ReadSome feeds them to reader_, counts pongs and
 * queues parsed messages in kept_, from which TakeKept picks the oldest of a given kind. Once the
 * stream ends, ended_ stays set and later reads return at once, while messages already queued can
 * still be taken.
 */
#include "quiz_pupil.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "quiz/net/socket_data.h"

namespace geo::testing {

QuizPupil::QuizPupil(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ADD_FAILURE() << "can't connect to the quiz port " << port;
  }
}

QuizPupil::~QuizPupil() { Close(); }

void QuizPupil::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void QuizPupil::SendBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
    // would end the whole test program.
    const auto sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;  // the server hung up; the test looks at that itself
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

void QuizPupil::Send(const QA::SendMsg& msg) {
  SendBytes(*QA::EncodeFrame(QA::SocketData(QA::ToText(msg))));
}

bool QuizPupil::ReadSome(std::chrono::milliseconds limit) {
  if (ended_) return false;
  pollfd wait{fd_, POLLIN, 0};
  // A timeout counts as "still open", so callers keep their own deadline and call again.
  if (::poll(&wait, 1, static_cast<int>(limit.count())) <= 0) return true;
  char buffer[4096];
  const auto got = ::recv(fd_, buffer, sizeof buffer, 0);
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  // One read may hold several frames or only part of one, so the loop can run many times or not at
  // all.
  const auto frames = reader_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  for (const QA::Frame& frame : frames) {
    if (frame.body == "pong") {
      ++pongs_;
      continue;
    }
    auto msg = QA::ParseReceiveMsg(frame.body);
    EXPECT_TRUE(msg) << frame.body;
    if (msg) kept_.push_back(std::move(*msg));
  }
  return true;
}

bool QuizPupil::TakeKept(int act, QA::AnyReceiveMsg& out) {
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->act == act) {
      out = std::move(*it);
      kept_.erase(it);
      return true;
    }
  }
  return false;
}

bool QuizPupil::Gets(int act, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  QA::AnyReceiveMsg msg;
  for (;;) {
    if (TakeKept(act, msg)) {
      // Going back to the front keeps it ahead of later messages of its kind, so Next takes this
      // same one.
      kept_.push_front(std::move(msg));  // left for Next
      return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !ReadSome(std::min(left, std::chrono::milliseconds(100)))) {
      return TakeKept(act, msg) ? (kept_.push_front(std::move(msg)), true) : false;
    }
  }
}

QA::AnyReceiveMsg QuizPupil::Next(int act, std::chrono::milliseconds limit) {
  QA::AnyReceiveMsg msg;
  if (Gets(act, limit)) {
    TakeKept(act, msg);
  } else {
    ADD_FAILURE() << "no message " << act << " came";
  }
  return msg;
}

bool QuizPupil::ClosedByServer(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    // Messages that arrive during this wait are queued, not lost. The last read may run up to 100
    // ms past the limit.
    if (!ReadSome(std::chrono::milliseconds(100))) return true;
  }
  return false;
}

int QuizPupil::SignIn(const std::string& token) {
  Send(QA::SendMsgController::AuthMsg(token));
  const auto reply = Next(QA::ReceiveAct::UserInfo);
  const auto* data = std::get_if<QA::Data_UserInfo>(&reply.data);
  // Gives 0 when no UserInfo came; Next has by then already failed the test.
  return data ? data->user.id : 0;
}

}  // namespace geo::testing
