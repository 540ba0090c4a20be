/*
 * Accepts the pupils' TCP connections on the loop, cuts their bytes into messages for the lobby
 * and queues the lobby's frames on the way out. A link stays alive through its own pending
 * handlers, so the connections map needs only weak pointers. Account lookups and score updates run
 * on a one-thread worker, and a lookup's result returns through Post, which keeps the lobby on one
 * thread. Start opens the port before the loop runs; Stop takes things down in a fixed order.
 */
#include "server/quiz/quiz_server.h"

#include <array>
#include <asio.hpp>
#include <chrono>
#include <deque>
#include <future>
#include <map>

#include "platform/base/log.h"
#include "server/api/secrets.h"
#include "server/quiz/quiz_lobby.h"
#include "server/store/account_store.h"

namespace geo {
namespace {

using asio::ip::tcp;

// 2^20 is 1,048,576 bytes: with 1,048,000 waiting, a frame of 600 makes 1,048,600 and ends the
// link.
constexpr std::size_t kMaxQueued = 1 << 20;  // bytes waiting for a pupil who does not read

// Takes the address this very connection came in on, so a server with several gives each pupil the
// one he has already reached. IPv6 needs the brackets, since its colons would run into the port's.
std::string BaseFor(const tcp::socket& socket, int http_port) {
  asio::error_code error;
  const auto local = socket.local_endpoint(error);
  if (error) return fmt::format("http://127.0.0.1:{}", http_port);
  const auto address = local.address();
  return address.is_v6() ? fmt::format("http://[{}]:{}", address.to_string(), http_port)
                         : fmt::format("http://{}:{}", address.to_string(), http_port);
}

// One pupil's TCP connection: frames in, frames out, and its end. Lives on the loop's thread.
class Connection final : public quiz::PupilLink, public std::enable_shared_from_this<Connection> {
 public:
  // Members are set up in order of declaration: idle_ and base_ read socket_, which must stay
  // declared before them.
  Connection(tcp::socket socket, int id, quiz::QuizLobby& lobby, const QuizSettings& settings)
      : socket_(std::move(socket)),
        idle_(socket_.get_executor()),
        id_(id),
        lobby_(lobby),
        settings_(settings),
        base_(BaseFor(socket_, settings.http_port)) {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);  // answers are small and wait for nothing
  }

  // Kept out of the constructor because shared_from_this works only once a shared_ptr owns the
  // object.
  void Begin() {
    lobby_.Opened(id_, *this);
    ReadHeader();
    Touch();
  }

  void Send(std::string frame) override {
    if (closed_ || closing_) return;
    queued_ += frame.size();
    if (queued_ > kMaxQueued) {
      // Not at once: the lobby may be walking a room when it sends.
      Log::Warning("quiz: link {}: not reading; closed", id_);
      closing_ = true;
      asio::post(socket_.get_executor(), [self = shared_from_this()] { self->End(); });
      return;
    }
    out_.push_back(std::move(frame));
    if (!writing_) WriteNext();
  }

  // Lets the frames already queued go out first: the write that empties the queue calls End. New
  // frames are dropped from here on.
  void Close() override {
    if (closed_ || closing_) return;
    closing_ = true;
    if (!writing_) asio::post(socket_.get_executor(), [self = shared_from_this()] { self->End(); });
  }

  const std::string& base() const override { return base_; }

  // Closing the socket makes the pending reads and writes fail and call this again, hence the
  // flag. It is set before Closed, so a Send from the lobby at that point does nothing.
  void End() {
    if (closed_) return;
    closed_ = true;
    asio::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    idle_.cancel();
    lobby_.Closed(id_);
  }

 private:
  // A new expiry aborts the earlier wait, whose handler then gets an error and returns. The clock
  // restarts with a header but not with a body, so a body that stalls runs into the limit as well.
  void Touch() {
    idle_.expires_after(std::chrono::milliseconds(static_cast<int>(settings_.idle_limit * 1000)));
    idle_.async_wait([self = shared_from_this()](const asio::error_code& error) {
      if (error || self->closed_) return;
      Log::Info("quiz: link {}: silent for too long; closed", self->id_);
      self->End();
    });
  }

  void ReadHeader() {
    asio::async_read(socket_, asio::buffer(header_),
                     [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                       if (error || self->closed_) return self->End();
                       self->Touch();
                       // The length sits in the two bytes after the header's first, so a body has
                       // at most 65,535 bytes.
                       const int length =
                           QA::ReadUint16(std::string_view(self->header_.data() + 1, 2));
                       if (length == 0) {  // the heart-beat
                         self->Send(quiz::PongFrame());
                         return self->ReadHeader();
                       }
                       self->ReadBody(length);
                     });
  }

  void ReadBody(int length) {
    body_.resize(static_cast<std::size_t>(length));
    asio::async_read(socket_, asio::buffer(body_),
                     [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                       if (error || self->closed_) return self->End();
                       self->Deliver();
                     });
  }

  void Deliver() {
    auto message = QA::ParseSendMsg(body_);
    if (!message) {
      // Not our app: nothing it says can be trusted further.
      Log::Warning("quiz: link {}: unreadable message ({}); closed", id_, message.error());
      return End();
    }
    // The next read starts only when the lobby is done, so a link's messages are handled one at a
    // time and body_ is not overwritten meanwhile.
    lobby_.Received(id_, *message);
    if (!closed_) ReadHeader();
  }

  // One write runs at a time, as two could mix their bytes. The front string stays in the deque
  // until its write ends, because asio reads straight from it; appending to a deque doesn't move
  // its elements.
  void WriteNext() {
    writing_ = true;
    asio::async_write(socket_, asio::buffer(out_.front()),
                      [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                        if (error || self->closed_) return self->End();
                        self->queued_ -= self->out_.front().size();
                        self->out_.pop_front();
                        if (!self->out_.empty()) return self->WriteNext();
                        self->writing_ = false;
                        if (self->closing_) self->End();
                      });
  }

  tcp::socket socket_;
  asio::steady_timer idle_;
  const int id_;
  quiz::QuizLobby& lobby_;
  const QuizSettings& settings_;
  const std::string base_;
  std::array<char, QA::kQuizHeaderBytes> header_{};
  std::string body_;
  std::deque<std::string> out_;
  std::size_t queued_ = 0;
  bool writing_ = false, closing_ = false, closed_ = false;
};

quiz::QuizPlayer PlayerOf(const UserRecord& user) {
  quiz::QuizPlayer player;
  player.id = user.id;
  // An account without a nickname shows as the end of its phone number, as the profile does.
  player.nickname = !user.nickname.empty()   ? user.nickname
                    : user.phone.size() >= 4 ? "同学" + user.phone.substr(user.phone.size() - 4)
                                             : "同学";
  player.icon = user.icon.empty() ? std::string() : "icons/" + user.icon;
  player.avatar_face = user.avatar_face;
  player.avatar_clothes = user.avatar_clothes;
  player.score = user.score;
  return player;
}

}  // namespace

struct QuizServer::Impl {
  QuizSettings settings;
  std::shared_ptr<AccountStore> store;
  QuizLoop loop;                      // before what lives on it, so that it goes last
  asio::thread_pool store_worker{1};  // the store's calls, one at a time, off the loop
  std::optional<quiz::QuestionBank> bank;
  std::unique_ptr<quiz::QuizLobby> lobby;
  std::optional<tcp::acceptor> acceptor;
  std::map<int, std::weak_ptr<Connection>> connections;
  int last_link = 0;
  int port = 0;
  bool running = false;

  asio::io_context& io() { return *static_cast<asio::io_context*>(loop.engine()); }

  void CheckToken(std::string token, std::function<void(std::optional<quiz::QuizPlayer>)> done) {
    asio::post(store_worker, [this, token = std::move(token), done = std::move(done)] {
      const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
      // The store is asked by the token's hash, not the token itself.
      auto user = store->UserOfSession(Sha256Hex(token), now, settings.session_idle);
      std::optional<quiz::QuizPlayer> pupil;
      // A store error and an unknown session look the same to `done`: no pupil.
      if (user && *user) pupil = PlayerOf(**user);
      loop.Post([done, pupil] { done(pupil); });
    });
  }

  // Nothing waits for the result; a failed save is only logged.
  void AddScore(std::int64_t pupil, int points) {
    asio::post(store_worker, [this, pupil, points] {
      if (auto added = store->AddQuizScore(pupil, points); !added) {
        Log::Error("quiz: points of {} not saved: {}", pupil, added.error());
      }
    });
  }

  void Accept() {
    acceptor->async_accept([this](const asio::error_code& error, tcp::socket socket) {
      // Closing the acceptor completes the pending accept with an error; returning here ends the
      // chain instead of starting another.
      if (!acceptor->is_open()) return;
      if (!error) {
        const int id = ++last_link;
        auto connection = std::make_shared<Connection>(std::move(socket), id, *lobby, settings);
        connections[id] = connection;
        // Each arrival sweeps out the links already gone, so the map doesn't grow with every
        // connection ever made.
        std::erase_if(connections, [](const auto& entry) { return entry.second.expired(); });
        connection->Begin();
      } else {
        Log::Warning("quiz: accept: {}", error.message());
      }
      Accept();
    });
  }
};

QuizServer::QuizServer(QuizSettings settings, std::shared_ptr<AccountStore> store)
    : impl_(std::make_unique<Impl>()) {
  impl_->settings = std::move(settings);
  impl_->store = std::move(store);
}

QuizServer::~QuizServer() { Stop(); }

Result<int> QuizServer::Start() {
  Impl& impl = *impl_;
  auto bank = quiz::QuestionBank::Load(impl.settings.site);
  if (!bank) return Failure{"quiz questions: " + bank.error()};
  if (bank->empty()) Log::Warning("quiz: no questions in {}/course", impl.settings.site);
  impl.bank.emplace(std::move(*bank));
  impl.lobby = std::make_unique<quiz::QuizLobby>(
      impl.settings, *impl.bank, impl.loop,
      [&impl](std::string token, auto done) { impl.CheckToken(std::move(token), std::move(done)); },
      [&impl](std::int64_t pupil, int points) { impl.AddScore(pupil, points); });
  // A malformed address and a port already in use both throw; the caller gets them as a Failure.
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(impl.settings.listen),
                                 static_cast<unsigned short>(impl.settings.port));
    impl.acceptor.emplace(impl.io(), endpoint);  // opens, reuses the address, binds, listens
  } catch (const std::exception& error) {
    return Failure{fmt::format("can't listen for the quiz on {}:{}: {}", impl.settings.listen,
                               impl.settings.port, error.what())};
  }
  // Read back from the socket, because port 0 in the settings lets the system choose a free one.
  impl.port = impl.acceptor->local_endpoint().port();
  // The first accept is queued before the loop's thread exists, so nothing can run against the
  // state while it is being set up.
  impl.Accept();
  impl.loop.Start();
  impl.running = true;
  Log::Info("quiz: listening on {}:{}", impl.settings.listen, impl.port);
  return impl.port;
}

// Must not run on the loop's own thread, where it would wait for a task that only this thread can
// run. It does nothing if Start failed or Stop has already run.
void QuizServer::Stop() {
  Impl& impl = *impl_;
  if (!impl.running) return;
  impl.running = false;
  std::promise<void> closed;
  impl.loop.Post([&impl, &closed] {
    asio::error_code ignored;
    impl.acceptor->close(ignored);
    for (auto& [id, weak] : impl.connections) {
      if (auto connection = weak.lock()) connection->End();
    }
    closed.set_value();
  });
  closed.get_future().wait();
  // Joining lets the queued store calls finish, so points already handed over still reach the
  // store. Their Posts need the loop, which therefore stops afterwards; the lobby goes last, when
  // no task on the loop can reach it.
  impl.store_worker.join();
  impl.loop.Stop();
  impl.lobby.reset();
}

int QuizServer::port() const { return impl_->port; }

}  // namespace geo
