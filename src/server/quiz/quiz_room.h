#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "quiz/net/quiz_records.h"
#include "server/quiz/question_bank.h"
#include "server/quiz/quiz_loop.h"
#include "server/quiz/quiz_settings.h"
#include "server/quiz/room_ranking.h"

namespace geo::quiz {

// What a room needs from the server around it. All calls come on the loop's thread.
class RoomOutlet {
 public:
  virtual ~RoomOutlet() = default;
  virtual void Send(std::int64_t pupil, const std::string& frame) = 0;
  // Where the pupil reaches the content host, as "http://HOST:PORT": voices' and pictures' URLs.
  virtual std::string BaseOf(std::int64_t pupil) = 0;
  virtual QuizTimer After(double seconds, std::function<void()> task) = 0;
  // The pupil is out of the room (refused, timed out, or the game is over): he may match again.
  virtual void Left(std::int64_t pupil) = 0;
  virtual void AddScore(std::int64_t pupil, int points) = 0;
  virtual std::int64_t NextRobotId() = 0;
};

// One room of the show: it fills with pupils and, after a wait, robots; asks everyone to
// confirm; then asks its questions one by one, paced to their spoken length, collects answers
// and ranks the players. The room's master (its first pupil) plays the robots' answers.
//
//   Filling --full--> Confirming --all confirmed--> Playing --last result--> Over
//      ^                   |
//      +--refusal, leaver or time-out (rematch)
class QuizRoom {
 public:
  QuizRoom(int id, const QuizSettings& settings, const QuestionBank& bank, RoomOutlet& outlet,
           std::uint32_t seed);
  ~QuizRoom();  // cancels its timers
  QuizRoom(const QuizRoom&) = delete;
  QuizRoom& operator=(const QuizRoom&) = delete;

  int id() const { return id_; }
  bool Open() const;      // filling and a seat free: a matched pupil may come in
  bool Finished() const;  // over, or no pupil left: the server drops it

  void Join(const QuizPlayer& pupil);
  void Leave(std::int64_t pupil);  // his connection went
  void Confirm(std::int64_t pupil, bool agree);
  void Ready(std::int64_t pupil);
  // An answer message's data from `sender`; one out of range, late or repeated is logged and
  // skipped.
  void Answer(std::int64_t sender, const QA::AnswerQuestionData& answer);

 private:
  enum class Phase { Filling, Confirming, Playing, Over };
  struct Seat {
    QuizPlayer player;
    bool confirmed = false;
    std::vector<AnswerRecord> answers;  // one a question asked
  };

  Seat* Find(std::int64_t id);
  std::int64_t Master() const;  // the first pupil's id, or 0
  int Pupils() const;
  void Broadcast(const std::function<std::string(std::int64_t pupil)>& frame_for);
  void SendRoomUsers(int change_type, std::int64_t change_user);
  void Remove(std::int64_t id);

  void FillWithRobots();
  void BeginConfirming();
  // Gives the opening line's number that it sent.
  int SendConfirmInfo(bool enter_game, bool rematch);
  void Rematch();
  void ConfirmTimedOut();
  void StartGame();

  void AskQuestion(int index);
  bool EveryoneAnswered() const;
  void CloseQuestion();
  void Finish();

  const int id_;
  const QuizSettings& settings_;
  const QuestionBank& bank_;
  RoomOutlet& outlet_;
  std::mt19937 random_;

  Phase phase_ = Phase::Filling;
  std::vector<Seat> seats_;
  std::vector<QuizQuestion> questions_;
  std::vector<double> intros_;  // seconds from each question's message to its spoken text
  int current_ = -1;            // the question being asked
  bool answering_ = false;      // its answers are taken
  QuizTimer robots_timer_, confirm_timer_, step_timer_;
};

}  // namespace geo::quiz
