#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include "quiz/net/frame_reader.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/send_msg.h"

// One app's side of a quiz connection, for tests: a loopback TCP socket that sends the app's
// messages and waits for the server's, with a time limit on every wait.
namespace geo::testing {

class QuizPupil {
 public:
  explicit QuizPupil(int port);
  ~QuizPupil();
  QuizPupil(const QuizPupil&) = delete;
  QuizPupil& operator=(const QuizPupil&) = delete;

  void Send(const QA::SendMsg& msg);
  void SendBytes(std::string_view bytes);
  void Close();

  // The next message of this kind; those of other kinds that come first are kept for later
  // calls. Fails the test (and gives an empty message) when none comes within `limit`.
  QA::AnyReceiveMsg Next(int act, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Whether a message of this kind comes within `limit`.
  bool Gets(int act, std::chrono::milliseconds limit);
  // True once the server has closed the connection, waiting up to `limit`.
  bool ClosedByServer(std::chrono::milliseconds limit = std::chrono::seconds(10));
  // The bodies of frames that were not messages ("pong").
  int pongs() const { return pongs_; }

  // Signs in and gives the pupil's quiz id.
  int SignIn(const std::string& token);

 private:
  // Reads what has arrived, waiting up to `limit`; false at the end of the stream.
  bool ReadSome(std::chrono::milliseconds limit);
  bool TakeKept(int act, QA::AnyReceiveMsg& out);

  int fd_ = -1;
  bool ended_ = false;
  QA::FrameReader reader_{QA::FrameFormat::Quiz};
  std::deque<QA::AnyReceiveMsg> kept_;
  int pongs_ = 0;
};

}  // namespace geo::testing
