/*
 * Plays whole quiz games against a quiz server started in this process and prints how many rooms
 * finished, how many messages went missing and how long answers took to be acknowledged.
 * BenchQuizServer writes a temporary site and account store, gives each pupil a session, then runs
 * the simulated pupils on one io_context in the calling thread, so the Tally they share needs no
 * lock. Each pupil is driven by the messages it receives, from sign-in to ranking. A bare TCP
 * round trip, taken before the pupils connect, sets the target for the acknowledgements.
 */
#include "bench/quiz_load_bench.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "quiz/net/frame_reader.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/send_msg.h"
#include "quiz/net/socket_data.h"
#include "server/api/secrets.h"
#include "server/quiz/quiz_server.h"
#include "server/store/account_store.h"

namespace geo {
namespace {

using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
// Both must match the games the server really plays: the expected message count and the number of
// rooms are worked out from them.
constexpr int kQuestions = 5, kSeats = 6;

double Ms(SteadyClock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// The median of many 3-byte round trips over a loopback TCP connection with nothing else on it.
double BareRoundTrip() {
  asio::io_context io;
  tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  tcp::socket client(io);
  // The system completes the connection from the listen queue, so connect and accept can follow
  // each other on one thread.
  client.connect(acceptor.local_endpoint());
  tcp::socket server = acceptor.accept();
  // With Nagle's algorithm off, a small write goes out at once instead of waiting for earlier data
  // to be acknowledged.
  client.set_option(tcp::no_delay(true));
  server.set_option(tcp::no_delay(true));
  std::thread echo([&] {
    std::array<char, 3> bytes{};
    asio::error_code error;
    // The read returns fewer than three bytes once the client closes, which ends the loop and the
    // thread.
    while (asio::read(server, asio::buffer(bytes), error) == bytes.size()) {
      asio::write(server, asio::buffer(bytes), error);
    }
  });
  std::vector<double> times;
  std::array<char, 3> bytes{0, 0, 0};
  for (int i = 0; i < 2000; ++i) {
    const auto start = SteadyClock::now();
    asio::write(client, asio::buffer(bytes));
    asio::read(client, asio::buffer(bytes));
    times.push_back(Ms(SteadyClock::now() - start));
  }
  // Must come before the join: the echo thread is blocked in its read until this end closes.
  client.close();
  echo.join();
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Tally {
  std::vector<double> acks;  // ms from an answer to the first status that shows it
  long expected = 0, received = 0;
  // Counts pupils who received the ranking, not rooms; the report divides it by kSeats.
  int games = 0;
};

// One pupil's app, as far as the server can tell: signs in, matches, confirms, answers each
// question after a short think and counts what comes back.
class BenchPupil : public std::enable_shared_from_this<BenchPupil> {
 public:
  BenchPupil(asio::io_context& io, std::string token, Tally& tally, std::uint32_t seed)
      : socket_(io), timer_(io), token_(std::move(token)), tally_(tally), random_(seed) {}

  // The pupil must already be held by a shared_ptr. From here the pending handlers keep it alive,
  // and it goes when the last one finishes. A failed connection ends the pupil silently and adds
  // nothing to the expected messages, so it shows only as a room not played.
  void Start(const tcp::endpoint& server) {
    socket_.async_connect(server, [self = shared_from_this()](const asio::error_code& error) {
      if (error) return;
      self->socket_.set_option(tcp::no_delay(true));
      self->Send(QA::AuthMsg(self->token_, 0));
      self->Read();
    });
  }

 private:
  void Send(const QA::SendMsg& msg) {
    out_.push_back(*QA::EncodeFrame(QA::SocketData(QA::ToText(msg))));
    // Starts a write only when the queue was empty, since two async_write calls on one socket must
    // not overlap. Otherwise the running write's handler picks the frame up.
    if (out_.size() == 1) WriteNext();
  }

  void WriteNext() {
    asio::async_write(socket_, asio::buffer(out_.front()),
                      [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                        if (error) return;
                        // The frame stays at the front until its write completes because the
                        // buffer only points into it; adding to the back of a deque leaves that
                        // string in place.
                        self->out_.pop_front();
                        if (!self->out_.empty()) self->WriteNext();
                      });
  }

  void Read() {
    socket_.async_read_some(
        asio::buffer(buffer_),
        [self = shared_from_this()](const asio::error_code& error, std::size_t n) {
          if (error) return;
          // One read can end inside a frame or hold several, so the same reader serves the whole
          // connection.
          for (const auto& frame : self->reader_.Feed(std::string_view(self->buffer_.data(), n))) {
            self->Handle(frame.body);
          }
          // Once the ranking has come no new read is started, which lets the io_context run out of
          // work.
          if (!self->done_) self->Read();
        });
  }

  void Handle(const std::string& body) {
    auto msg = QA::ParseReceiveMsg(body);
    if (!msg) return;
    const auto now = SteadyClock::now();
    if (const auto* user = std::get_if<QA::Data_UserInfo>(&msg->data)) {
      id_ = user->user.id;
      Send(QA::MatchMsg(0, 0));
    } else if (std::holds_alternative<QA::Data_RoomQuestions>(msg->data)) {
      Send(QA::ReadyMsg(0));
    } else if (const auto* info = std::get_if<QA::Data_RoomConfirmInfos>(&msg->data)) {
      // The room's confirm state can arrive more than once, so the flag limits this pupil to one
      // confirmation.
      if (!info->enterGame && !info->rematch && !confirmed_) {
        confirmed_ = true;
        Send(QA::ConfirmMsg(true, 0));
      }
      if (info->enterGame) {
        // Each question: the show, its result and the six players' acknowledgements; then
        // the ranking.
        tally_.expected += kQuestions * (2 + kSeats) + 1;
      }
    } else if (const auto* shown = std::get_if<QA::Data_ShowQuestion>(&msg->data)) {
      ++tally_.received;
      Think(shown->questionIndex);
    } else if (const auto* status = std::get_if<QA::Data_AnswerStatus>(&msg->data)) {
      ++tally_.received;
      // A status may show only other players' answers. It still counts as received, but the clock
      // stops at the first one that lists this pupil as having answered the current question.
      const bool mine = std::any_of(status->statusList.begin(), status->statusList.end(),
                                    [&](const auto& s) { return s.userId == id_ && s.isAnswer; });
      if (mine && status->questionIndex == asked_ && !acked_) {
        acked_ = true;
        tally_.acks.push_back(Ms(now - answered_at_));
      }
    } else if (std::holds_alternative<QA::Data_AnswerResult>(msg->data)) {
      ++tally_.received;
    } else if (std::holds_alternative<QA::Data_GameRank>(msg->data)) {
      ++tally_.received;
      ++tally_.games;
      done_ = true;
      socket_.close();
    }
  }

  // Answers after 20 to 400 ms, so that a room's answers spread as a class's do.
  void Think(int question) {
    // Setting a new expiry cancels a wait still pending; its handler then gets an error and
    // returns without answering.
    timer_.expires_after(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 400)(random_)));
    timer_.async_wait([self = shared_from_this(), question](const asio::error_code& error) {
      if (error) return;
      // The question, flag and start time are set before sending, so the measured time includes
      // encoding and queueing the answer.
      self->asked_ = question;
      self->acked_ = false;
      self->answered_at_ = SteadyClock::now();
      self->Send(QA::AnswerQuestionMsg(
          {.questionIndex = question, .answerIndex = question % 3, .time = 1.f, .robotUserId = 0},
          0));
    });
  }

  tcp::socket socket_;
  asio::steady_timer timer_;
  std::string token_;
  Tally& tally_;
  std::mt19937 random_;
  QA::FrameReader reader_{QA::FrameFormat::Quiz};
  std::array<char, 4096> buffer_{};
  std::deque<std::string> out_;
  int id_ = 0;
  // acked_ starts true so that no status is timed before the first answer.
  bool confirmed_ = false, done_ = false, acked_ = true;
  int asked_ = -1;
  SteadyClock::time_point answered_at_;
};

// Writes twenty questions of one level and a voice entry with the same text for each. For i = 5
// the question is number 6, its answer is index 1 and its voice file is named 6.mp3; only the
// index is written, not the sound files.
std::string BenchSite(const std::string& folder) {
  std::string questions, voices;
  for (int i = 0; i < 20; ++i) {
    const std::string comma = i > 0 ? "," : "";
    questions += comma + fmt::format(R"({{"level": 1, "content": "第{}题", "options": ["甲",
        "乙", "丙", "丁"], "answer": {}}})",
                                     i + 1, i % 4);
    voices += comma + fmt::format(R"({{"text": "第{}题", "file": "{}.mp3", "seconds": 0.2}})",
                                  i + 1, i + 1);
  }
  std::filesystem::create_directories(folder + "/site/course");
  std::filesystem::create_directories(folder + "/site/quiz/voices");
  std::ofstream(folder + "/site/course/01.json")
      << R"({"tag": "b", "name": "b", "courses": [{"tag": "b", "name": "b", "questions": [)"
      << questions << "]}]}";
  std::ofstream(folder + "/site/quiz/voices/index.json") << "[" << voices << "]";
  return folder + "/site";
}

}  // namespace

void BenchQuizServer(int pupils) {
  const std::string folder = (std::filesystem::temp_directory_path() /
                              ("geocourse-bench-quiz-" + std::to_string(getpid())))
                                 .string();
  // The process id keeps concurrent runs apart; a folder left by an earlier process with the same
  // id is cleared first.
  std::filesystem::remove_all(folder);
  const std::string site = BenchSite(folder);
  auto store = AccountStore::Open(folder + "/api.db");
  if (!store) {
    std::printf("  quiz server: no store: %s\n", store.error().c_str());
    return;
  }
  std::shared_ptr<AccountStore> shared(std::move(*store));
  std::vector<std::string> tokens;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  for (int i = 0; i < pupils; ++i) {
    auto user = shared->LogIn(fmt::format("139{:08d}", i), {}, "2026-01-01 08:00:00");
    tokens.push_back(RandomToken());
    // The store gets the token's hash while the pupil keeps the token itself to sign in with.
    if (!user || !shared->AddSession(Sha256Hex(tokens.back()), user->id, now, 3600)) return;
  }

  QuizSettings settings;
  // Port 0 lets the system choose a free one; Start returns the number the pupils connect to.
  settings.port = 0;
  settings.site = site;
  settings.robot_wait = 60;  // the rooms fill with pupils alone
  settings.confirm_time = 30;
  settings.opening = 0.1;
  settings.intro = 0.1;
  settings.answer_time = 5;
  settings.result_delay = 0.1;
  settings.result_hold = 0.1;
  settings.seed = 1;
  // Each way out below has to turn the log on again, as the failed start does.
  Log::SetEnabled(false);  // a line a message would time the terminal
  QuizServer server(settings, shared);
  auto port = server.Start();
  if (!port) {
    Log::SetEnabled(true);
    std::printf("  quiz server: %s\n", port.error().c_str());
    return;
  }
  const double round_trip = BareRoundTrip();

  asio::io_context io;
  // Destroyed before io, which may still hold pupils in pending handlers, so a pupil's destructor
  // must not touch the tally.
  Tally tally;
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"),
                               static_cast<unsigned short>(*port));
  const auto start = SteadyClock::now();
  for (int i = 0; i < pupils; ++i) {
    // Fixed seeds, one per pupil, make the sequence of think times repeat from run to run.
    std::make_shared<BenchPupil>(io, tokens[i], tally, 1000 + i)->Start(endpoint);
  }
  // Returns as soon as no pupil has work pending; 120 s is the limit if some game does not finish.
  io.run_for(std::chrono::seconds(120));
  const double seconds = Ms(SteadyClock::now() - start) / 1000;
  server.Stop();
  Log::SetEnabled(true);
  std::filesystem::remove_all(folder);

  std::sort(tally.acks.begin(), tally.acks.end());
  // With 3000 answers this is index 2970; with 60 it is index 59, the slowest one.
  const double p99 = tally.acks.empty() ? 0 : tally.acks[tally.acks.size() * 99 / 100];
  const double median = tally.acks.empty() ? 0 : tally.acks[tally.acks.size() / 2];
  // A round trip of 0.3 ms gives a target of 15 ms; below 0.2 ms the floor of 10 ms applies.
  const double target = std::max(50 * round_trip, 10.0);
  // Whole division drops a partial room: 20 pupils make 3 rooms.
  std::printf("  quiz server: %d pupils, %d of %d rooms played to the end in %.1f s\n", pupils,
              tally.games / kSeats, pupils / kSeats, seconds);
  // Pupils who did not enter a game add nothing to either count, so read this beside the rooms
  // played.
  std::printf("  %-38s %8ld of %ld\n", "quiz messages lost", tally.expected - tally.received,
              tally.expected);
  std::printf("  %-38s %8.3f ms\n", "bare loopback round trip (median)", round_trip);
  std::printf("  %-38s %8.3f ms (median %.3f ms, %zu answers; target <= %.3f ms)\n",
              "answer acknowledged, 99th percentile", p99, median, tally.acks.size(), target);
}

}  // namespace geo
