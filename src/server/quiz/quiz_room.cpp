/*
 * Runs one quiz game as a chain of timers and incoming calls: a step sends its frames through the
 * outlet and sets the timer for the next one. The phase and the answering flag decide which calls
 * count, so a late answer leaves only a log line. Filling leads to confirming, where a refusal, a
 * leaver or a time-out goes back to filling; once everyone agrees, AskQuestion and CloseQuestion
 * alternate until Finish. Seats stay in order of arrival, and the questions, their intros and a
 * seat's answers share one index. There is no lock, so calls must come on the loop's thread.
 */
#include "server/quiz/quiz_room.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "server/quiz/quiz_messages.h"
#include "server/quiz/robot_players.h"

namespace geo::quiz {
namespace {

constexpr int kOpeningLines = 3;  // the host's opening lines that the app has
constexpr int kClosingLines = 7;  // the host's lines after a question

QA::QuestionInfo QuestionInfoOf(const QuizQuestion& question, double intro,
                                const QuizSettings& settings, const std::string& base) {
  // The two times are rounded to hundredths: 2.3456 s gives 234.56, then 235, then 2.35.
  QA::QuestionInfo info{
      .id = question.id,
      .content = question.content,
      .level = question.level,
      .source = question.source,
      .analysis = question.analysis,
      .audio = question.voice.empty() ? std::string() : base + "/" + question.voice,
      .index_time = static_cast<float>(std::round(intro * 100) / 100),
      .audio_time = static_cast<float>(std::round(question.speech * 100) / 100),
      .answer_time = settings.answer_time,
      .correct_index = question.correct};
  for (std::size_t i = 0; i < question.options.size(); ++i) {
    // Option ids derive from the question's: the third option of question 12 gets 12 * 10 + 2 =
    // 122. They stay distinct for up to ten options a question.
    info.option.push_back({question.id * 10 + static_cast<int>(i), question.options[i]});
  }
  return info;
}

}  // namespace

// Settings, bank and outlet are kept by reference, so they must outlive the room.
QuizRoom::QuizRoom(int id, const QuizSettings& settings, const QuestionBank& bank,
                   RoomOutlet& outlet, std::uint32_t seed)
    : id_(id), settings_(settings), bank_(bank), outlet_(outlet), random_(seed) {}

// The timers' tasks hold a bare `this`; one left pending would run on a destroyed room.
QuizRoom::~QuizRoom() {
  robots_timer_.Cancel();
  confirm_timer_.Cancel();
  step_timer_.Cancel();
}

bool QuizRoom::Open() const {
  return phase_ == Phase::Filling && static_cast<int>(seats_.size()) < settings_.seats;
}

// A room that nobody has joined yet counts as finished too, so a new room needs its first Join
// before this is asked.
bool QuizRoom::Finished() const { return phase_ == Phase::Over || Pupils() == 0; }

// The pointer goes into seats_ and holds only until a seat is added or removed.
QuizRoom::Seat* QuizRoom::Find(std::int64_t id) {
  auto seat =
      std::find_if(seats_.begin(), seats_.end(), [id](const Seat& s) { return s.player.id == id; });
  return seat == seats_.end() ? nullptr : &*seat;
}

// Join appends and Remove keeps the order, so when the master leaves, the pupil seated longest
// takes over: with seats 7, robot, 9, losing 7 makes 9 the master.
std::int64_t QuizRoom::Master() const {
  for (const Seat& seat : seats_) {
    if (!seat.player.robot) return seat.player.id;
  }
  return 0;
}

int QuizRoom::Pupils() const {
  return static_cast<int>(
      std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.player.robot; }));
}

// The frame is asked for once per pupil, because URLs in it can differ with how he reaches the
// server. A Send that removed a seat at once would break this walk over seats_.
void QuizRoom::Broadcast(const std::function<std::string(std::int64_t pupil)>& frame_for) {
  for (const Seat& seat : seats_) {
    if (!seat.player.robot) outlet_.Send(seat.player.id, frame_for(seat.player.id));
  }
}

// change_type is 0 for a newcomer and 1 for someone gone; either way the message carries the
// complete list.
void QuizRoom::SendRoomUsers(int change_type, std::int64_t change_user) {
  const std::int64_t master = Master();
  Broadcast([&](std::int64_t pupil) {
    const std::string base = outlet_.BaseOf(pupil);
    QA::Data_RoomUsers users{.changeType = change_type,
                             .changeUserId = static_cast<int>(change_user)};
    for (const Seat& seat : seats_) {
      users.userList.push_back(UserInfoOf(seat.player, seat.player.id == master, base));
    }
    return ServerFrame(users);
  });
}

// Does nothing, and says nothing, if the room is not open or the pupil already sits in it.
void QuizRoom::Join(const QuizPlayer& pupil) {
  if (!Open() || Find(pupil.id)) return;
  seats_.push_back({.player = pupil});
  Log::Info("quiz: room {}: {} came in ({} of {})", id_, pupil.id, seats_.size(), settings_.seats);
  SendRoomUsers(0, pupil.id);
  if (static_cast<int>(seats_.size()) == settings_.seats) {
    BeginConfirming();
  } else if (Pupils() == 1) {
    // Only the first pupil starts the wait; later ones don't extend it. After a rematch the timer
    // is already running, and a newcomer then brings the count to two or more.
    robots_timer_.Cancel();
    robots_timer_ = outlet_.After(settings_.robot_wait, [this] { FillWithRobots(); });
  }
}

void QuizRoom::FillWithRobots() {
  if (phase_ != Phase::Filling || Pupils() == 0) return;
  std::int64_t last = 0;
  while (static_cast<int>(seats_.size()) < settings_.seats) {
    // Rebuilt each round, so that MakeRobot also sees the robots just seated.
    std::vector<QuizPlayer> taken;
    for (const Seat& seat : seats_) taken.push_back(seat.player);
    seats_.push_back({.player = MakeRobot(outlet_.NextRobotId(), taken, random_)});
    last = seats_.back().player.id;
  }
  Log::Info("quiz: room {}: robots took the empty seats", id_);
  // One message covers the whole fill: it names the last robot as the change but lists every seat.
  if (last != 0) SendRoomUsers(0, last);
  BeginConfirming();
}

// Reached with a full room, from Join or FillWithRobots. A rematch leads here again, so the
// questions are drawn afresh and the time to confirm starts over.
void QuizRoom::BeginConfirming() {
  robots_timer_.Cancel();
  phase_ = Phase::Confirming;
  questions_ = bank_.Draw(settings_.questions, random_);
  // Kept at the same index as questions_: AskQuestion adds intros_[i] to the deadline, and the app
  // gets that figure, rounded, as index_time.
  intros_.clear();
  for (std::size_t i = 0; i < questions_.size(); ++i) {
    intros_.push_back(bank_.host().Intro(static_cast<int>(i), static_cast<int>(questions_.size()),
                                         settings_.intro));
  }
  for (Seat& seat : seats_) seat.confirmed = seat.player.robot;  // robots agree at once
  const std::string room_name = std::to_string(id_);
  const std::string size = ServerFrame(QA::Data_ConfirmEnter{.totalCount = settings_.seats});
  Broadcast([&](std::int64_t) { return size; });
  Broadcast([&](std::int64_t pupil) {
    const std::string base = outlet_.BaseOf(pupil);
    QA::Data_RoomQuestions list{.roomId = room_name};
    for (std::size_t i = 0; i < questions_.size(); ++i) {
      list.questionList.push_back(QuestionInfoOf(questions_[i], intros_[i], settings_, base));
    }
    return ServerFrame(list);
  });
  SendConfirmInfo(false, false);
  confirm_timer_ = outlet_.After(settings_.confirm_time, [this] { ConfirmTimedOut(); });
}

// Counts the confirmed seats, robots included: a room of two pupils and two robots starts at 2 of
// 4.
int QuizRoom::SendConfirmInfo(bool enter_game, bool rematch) {
  const int confirmed = static_cast<int>(
      std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.confirmed; }));
  // Both ends of the range are included, so 3 lines give 0 to 2.
  const int audio = std::uniform_int_distribution<int>(0, kOpeningLines - 1)(random_);
  const std::string frame = ServerFrame(QA::Data_RoomConfirmInfos{.totalCount = settings_.seats,
                                                                  .nowCount = confirmed,
                                                                  .enterGame = enter_game,
                                                                  .rematch = rematch,
                                                                  .audioId = audio});
  Broadcast([&](std::int64_t) { return frame; });
  return audio;
}

void QuizRoom::Confirm(std::int64_t pupil, bool agree) {
  Seat* seat = Find(pupil);
  if (phase_ != Phase::Confirming || !seat) {
    Log::Info("quiz: room {}: a confirmation from {} outside the confirming skipped", id_, pupil);
    return;
  }
  if (!agree) {
    Log::Info("quiz: room {}: {} refused", id_, pupil);
    // Removed first, so that the rematch message goes only to those who stay. This erases the
    // seat, and `seat` must not be used afterwards.
    Remove(pupil);
    outlet_.Left(pupil);
    Rematch();
    return;
  }
  // A repeated yes changes nothing and sends nothing.
  if (seat->confirmed) return;
  seat->confirmed = true;
  if (std::all_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.confirmed; })) {
    StartGame();
  } else {
    SendConfirmInfo(false, false);
  }
}

void QuizRoom::Ready(std::int64_t pupil) {
  // The app says so once the questions are in; a game needs the confirmations only.
  if (Find(pupil)) Log::Info("quiz: room {}: {} has the questions", id_, pupil);
}

// While filling, this only frees the seat and the robots' timer runs on. Between two questions the
// pending step also goes ahead without him.
void QuizRoom::Leave(std::int64_t pupil) {
  if (!Find(pupil) || phase_ == Phase::Over) return;
  Log::Info("quiz: room {}: {} left", id_, pupil);
  Remove(pupil);
  if (phase_ == Phase::Confirming) {
    Rematch();
  } else if (phase_ == Phase::Playing && answering_ && Pupils() > 0 && EveryoneAnswered()) {
    // The leaver may have been the last one still to answer; the question then closes now instead
    // of at its deadline.
    step_timer_.Cancel();
    CloseQuestion();
  }
}

void QuizRoom::Remove(std::int64_t id) {
  std::erase_if(seats_, [id](const Seat& s) { return s.player.id == id; });
  if (Pupils() > 0) SendRoomUsers(1, id);
}

// Puts the remaining players, robots included, back into filling. The callers have already removed
// a seat, so Open can let another pupil in.
void QuizRoom::Rematch() {
  confirm_timer_.Cancel();
  if (Pupils() == 0) return;
  // Sent before the flags are cleared, so nowCount still tells how many of those left had agreed.
  SendConfirmInfo(false, true);
  phase_ = Phase::Filling;
  for (Seat& seat : seats_) seat.confirmed = false;
  Log::Info("quiz: room {}: confirming again, {} seats taken", id_, seats_.size());
  robots_timer_.Cancel();
  robots_timer_ = outlet_.After(settings_.robot_wait, [this] { FillWithRobots(); });
}

void QuizRoom::ConfirmTimedOut() {
  if (phase_ != Phase::Confirming) return;
  // The ids are collected first because Remove erases from seats_, which would break a walk over
  // it.
  std::vector<std::int64_t> late;
  for (const Seat& seat : seats_) {
    if (!seat.confirmed) late.push_back(seat.player.id);
  }
  for (std::int64_t pupil : late) {
    Log::Info("quiz: room {}: {} did not confirm in time", id_, pupil);
    outlet_.Send(pupil, ErrorFrame("确认超时", "\u3000\u3000你没有按时确认，已退出这次匹配。"));
    Remove(pupil);
    outlet_.Left(pupil);
  }
  Rematch();
}

void QuizRoom::StartGame() {
  confirm_timer_.Cancel();
  if (questions_.empty()) {
    Log::Error("quiz: room {}: no questions to ask", id_);
    Broadcast([](std::int64_t) {
      return ErrorFrame("暂无题目", "\u3000\u3000题库还没有题目，请稍后再来。");
    });
    // Set before Left is called, so that a Leave coming back from there returns at once and seats_
    // stays unchanged under the loop.
    phase_ = Phase::Over;
    for (const Seat& seat : seats_) {
      if (!seat.player.robot) outlet_.Left(seat.player.id);
    }
    return;
  }
  phase_ = Phase::Playing;
  for (Seat& seat : seats_) seat.answers.clear();
  Log::Info("quiz: room {}: the game begins", id_);
  // The number sent to the app also picks the wait before the first question, so the pause belongs
  // to the line that is announced.
  const int opening_line = SendConfirmInfo(true, false);
  step_timer_ = outlet_.After(bank_.host().Opening(opening_line, settings_.opening),
                              [this] { AskQuestion(0); });
}

void QuizRoom::AskQuestion(int index) {
  current_ = index;
  answering_ = true;
  // Adds one blank record to each seat, so that answers[i] belongs to question i and a player who
  // stays silent keeps given = false.
  for (Seat& seat : seats_) seat.answers.resize(index + 1);
  std::vector<QuizPlayer> players;
  for (const Seat& seat : seats_) players.push_back(seat.player);
  const std::string frame = ServerFrame(QA::Data_ShowQuestion{
      .questionIndex = index,
      .robotAnswerRuleList = RobotRules(players, settings_.answer_time, random_)});
  Broadcast([&](std::int64_t) { return frame; });
  // With an intro of 2 s, 5 s of speech, 20 s to answer and 1 s of grace, the question closes
  // after 28 s.
  const double deadline =
      intros_[index] + questions_[index].speech + settings_.answer_time + settings_.answer_grace;
  step_timer_ = outlet_.After(deadline, [this] { CloseQuestion(); });
}

// The checks must pass before the record is touched: an open question, an existing option, a
// player the sender may answer for, and no earlier answer. An accepted answer may close the
// question at once.
void QuizRoom::Answer(std::int64_t sender, const QA::AnswerQuestionData& answer) {
  const int question = answer.questionIndex;
  const int choice = answer.answerIndex;
  const int robot = answer.robotUserId;
  if (phase_ != Phase::Playing || !answering_ || question != current_) {
    Log::Warning("quiz: room {}: answer from {} to question {} skipped: not the open question", id_,
                 sender, question);
    return;
  }
  const QuizQuestion& asked = questions_[current_];
  if (choice < 0 || choice >= static_cast<int>(asked.options.size())) {
    Log::Warning("quiz: room {}: answer from {} skipped: no option {}", id_, sender, choice);
    return;
  }
  // A robotUserId of 0 means the sender's own answer. Otherwise the id must be a robot in this
  // room and the sender its current master, so no pupil can answer for another.
  Seat* seat = robot == 0 ? Find(sender) : Find(robot);
  const bool allowed =
      robot == 0 ? seat != nullptr : seat != nullptr && seat->player.robot && sender == Master();
  if (!allowed) {
    Log::Warning("quiz: room {}: answer from {} for player {} skipped: not his to give", id_,
                 sender, robot);
    return;
  }
  AnswerRecord& record = seat->answers[current_];
  if (record.given) {
    Log::Warning("quiz: room {}: second answer of {} to question {} skipped", id_, seat->player.id,
                 current_);
    return;
  }
  const double seconds = answer.time;
  // The time is what the app reports, so it is held within the limit: with 20 s allowed, 25
  // becomes 20 and -1 becomes 0. A value that is not finite counts as the full time, since NaN has
  // no order for clamp to use.
  record = {.given = true,
            .choice = choice,
            .right = choice == asked.correct,
            .seconds = std::isfinite(seconds)
                           ? std::clamp(seconds, 0.0, static_cast<double>(settings_.answer_time))
                           : settings_.answer_time};
  // Tells who has answered but not what; the choices come out in CloseQuestion.
  QA::Data_AnswerStatus status{.questionIndex = current_};
  for (const Seat& s : seats_) {
    status.statusList.push_back(
        {.userId = static_cast<int>(s.player.id), .isAnswer = s.answers[current_].given});
  }
  const std::string frame = ServerFrame(status);
  Broadcast([&](std::int64_t) { return frame; });
  if (EveryoneAnswered()) {
    step_timer_.Cancel();
    CloseQuestion();
  }
}

// Robots count too, so if the master sends nothing for one of them the question runs to its
// deadline. Call it only after AskQuestion, as answers is indexed without a check.
bool QuizRoom::EveryoneAnswered() const {
  return std::all_of(seats_.begin(), seats_.end(),
                     [this](const Seat& s) { return s.answers[current_].given; });
}

void QuizRoom::CloseQuestion() {
  // The timer, the last answer and a leaver can all lead here; the flag lets a question close once
  // and turns later answers away.
  if (!answering_) return;
  answering_ = false;
  const int audio = std::uniform_int_distribution<int>(0, kClosingLines - 1)(random_);
  const double show_time = bank_.host().Outro(audio, settings_.result_delay);
  QA::Data_AnswerResult result{.questionIndex = current_,
                               .correctIndex = questions_[current_].correct,
                               .showTime = static_cast<float>(std::round(show_time * 100) / 100),
                               .audioId = audio};
  for (const Seat& seat : seats_) {
    const AnswerRecord& given = seat.answers[current_];
    result.answerLog.push_back(
        {.userId = static_cast<int>(seat.player.id),
         .answerIndex = given.given ? given.choice : QA::Data_AnswerResult::kNoAnswer,
         .isCorrect = given.right});
  }
  const std::string frame = ServerFrame(result);
  Broadcast([&](std::int64_t) { return frame; });
  // The next step waits for the host's line and then the hold: 4 s and 2 s make 6 s after the
  // result.
  const double pause = show_time + settings_.result_hold;
  if (current_ + 1 < static_cast<int>(questions_.size())) {
    step_timer_ = outlet_.After(pause, [this, next = current_ + 1] { AskQuestion(next); });
  } else {
    step_timer_ = outlet_.After(pause, [this] { Finish(); });
  }
}

// Ranks those still seated; a pupil who left took his answers with him and gets no points.
void QuizRoom::Finish() {
  std::vector<Standing> standings;
  for (const Seat& seat : seats_) standings.push_back({seat.player, seat.answers});
  const auto rows = RankRoom(standings, static_cast<int>(questions_.size()), settings_.answer_time);
  const std::string frame = ServerFrame(QA::Data_GameRank{.rankList = RankList(rows)});
  Broadcast([&](std::int64_t) { return frame; });
  // As in StartGame, set before Left, so that seats_ can't change while the rows are looked up in
  // it.
  phase_ = Phase::Over;
  Log::Info("quiz: room {}: the game is over", id_);
  for (const RankRow& row : rows) {
    const Seat* seat = Find(row.user_id);
    if (seat->player.robot) continue;
    if (row.sys_score > 0) outlet_.AddScore(row.user_id, row.sys_score);
    outlet_.Left(row.user_id);
  }
}

}  // namespace geo::quiz
