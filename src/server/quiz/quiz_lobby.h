#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/quiz/question_bank.h"
#include "server/quiz/quiz_loop.h"
#include "server/quiz/quiz_messages.h"
#include "server/quiz/quiz_room.h"
#include "server/quiz/quiz_settings.h"

namespace geo::quiz {

// One pupil's connection as the lobby sees it.
class PupilLink {
 public:
  virtual ~PupilLink() = default;
  virtual void Send(std::string frame) = 0;
  // Ends the connection once what is being sent has gone; the lobby then hears Closed.
  virtual void Close() = 0;
  // "http://HOST:PORT" of the content host at the address the pupil reached us on.
  virtual const std::string& base() const = 0;
};

// Checks a token against the account store and answers on the loop's thread: the pupil, or
// none when the token is unknown or has expired.
using TokenCheck =
    std::function<void(std::string token, std::function<void(std::optional<QuizPlayer>)> done)>;
// Adds a game's points to an account, away from the loop's thread.
using ScoreAdder = std::function<void(std::int64_t pupil, int points)>;

// The pupils connected to the quiz server: their sign-in, their matching into rooms, and the
// rooms themselves. Every call comes on the loop's thread.
class QuizLobby final : public RoomOutlet {
 public:
  QuizLobby(const QuizSettings& settings, const QuestionBank& bank, QuizLoop& loop,
            TokenCheck check_token, ScoreAdder add_score);
  ~QuizLobby() override;

  void Opened(int link_id, PupilLink& link);
  void Received(int link_id, const QA::SendMsg& message);
  void Closed(int link_id);

  int rooms() const { return static_cast<int>(rooms_.size()); }

  // RoomOutlet
  void Send(std::int64_t pupil, const std::string& frame) override;
  std::string BaseOf(std::int64_t pupil) override;
  QuizTimer After(double seconds, std::function<void()> task) override;
  void Left(std::int64_t pupil) override;
  void AddScore(std::int64_t pupil, int points) override;
  std::int64_t NextRobotId() override { return ++last_robot_; }

 private:
  struct Session {
    PupilLink* link = nullptr;
    std::optional<QuizPlayer> pupil;  // once signed in
    bool checking = false;            // a token is being checked
    int room = 0;                     // 0 when in none
  };

  Session* SessionOf(std::int64_t pupil);
  QuizRoom* RoomOf(const Session& session);
  void SignIn(int link_id, const std::string& token);
  void SendAuthReply(Session& session);
  void SignedIn(int link_id, std::optional<QuizPlayer> pupil);
  void Match(int link_id);
  void Refuse(Session& session, std::string_view title, std::string_view detail);
  void DropFinishedRooms();

  const QuizSettings& settings_;
  const QuestionBank& bank_;
  QuizLoop& loop_;
  TokenCheck check_token_;
  ScoreAdder add_score_;
  std::map<int, Session> sessions_;    // by link
  std::map<std::int64_t, int> links_;  // signed-in pupil → link
  std::map<int, std::unique_ptr<QuizRoom>> rooms_;
  int last_room_ = 0;
  std::int64_t last_robot_;
  std::uint32_t seeds_;
};

}  // namespace geo::quiz
