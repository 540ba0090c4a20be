/*
 * These tests drive the TCP, UDP, name lookup and ping code over loopback, with an event queue in
 * the place of a main thread. The network objects get a poster that queues their callbacks, and a
 * callback runs only while the test waits in the loop. State written by callbacks is therefore
 * touched on the test's own thread and needs no lock. A typical test starts an operation, runs
 * events until the recorded state shows the result, then checks it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "platform/net/dns.h"
#include "platform/net/ping.h"
#include "platform/net/tcp.h"
#include "platform/net/udp.h"

namespace geo {
namespace {

using namespace std::chrono_literals;

// Stands in for the main thread: events queue here and the test runs them while it waits.
class EventLoop {
 public:
  // The returned function may be called from any thread. It keeps a pointer to this loop, so the
  // loop must outlive whatever holds the poster.
  NetPost Poster() {
    return [this](std::function<void()> work) {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(work));
      ready_.notify_all();
    };
  }
  // Runs events until `done` holds; false after 10 s.
  template <class Done>
  bool RunUntil(Done done) {
    // One deadline covers the whole wait; a steady trickle of events does not extend the time
    // spent waiting for the next one.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    // The condition is checked without the lock held, since RunPending passes one that takes the
    // same mutex and would deadlock otherwise. It is checked again only after an event has run, so
    // what it looks at must be changed by events.
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!ready_.wait_until(lock, deadline, [&] { return !work_.empty(); })) return false;
      auto work = std::move(work_.front());
      work_.pop_front();
      // Unlocked before the work runs, because the work may post more events and the mutex is not
      // recursive.
      lock.unlock();
      work();
    }
    return true;
  }
  // Runs what is queued now and what that work adds, then stops at the first empty queue. It does
  // not wait for events still on their way from other threads.
  void RunPending() {
    RunUntil([&] {
      std::lock_guard lock(mutex_);
      return work_.empty();
    });
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> work_;
};

// A name lookup that answers only when the test lets it.
class HeldResolver {
 public:
  HeldResolver() {
    SetNameResolver([this](const std::string&) -> NameLookupResult {
      std::unique_lock lock(mutex_);
      asked_ = true;
      asked_changed_.notify_all();
      // Blocks the thread doing the lookup until Release. The flag stays set afterwards, so later
      // lookups answer at once.
      released_.wait(lock, [&] { return open_; });
      return std::vector<std::string>{"127.0.0.1"};
    });
  }
  ~HeldResolver() {
    // Waiting lookups are let go first; then the resolver is replaced, so new lookups no longer
    // call into this object.
    Release();
    SetNameResolver({});
  }
  void Release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_, asked_changed_;
  bool open_ = false, asked_ = false;
};

struct Served {
  std::vector<PeerId> accepted;
  std::string received;
  std::vector<std::string> ended;
  Endpoint remote;
};

class TcpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the kernel choose, so test runs do not fight over a fixed number; the real port
    // comes back in the result.
    auto bound = server.Listen("127.0.0.1", 0);
    ASSERT_TRUE(bound) << bound.error();
    port = bound->port;
  }
  // The loop and the record are declared before the server, so they are destroyed after it. The
  // server's poster points into the first and its handlers into the second.
  EventLoop loop;
  Served served;
  TcpServer server{
      loop.Poster(),
      {.onAccept =
           [this](PeerId peer, Endpoint remote) {
             served.accepted.push_back(peer);
             served.remote = remote;
           },
       .onData = [this](PeerId, std::string bytes) { served.received += bytes; },
       .onEnd = [this](PeerId, std::string reason) { served.ended.push_back(reason); }}};
  int port = 0;
  std::string got;
  std::vector<std::string> client_ended;
  // Clients made with these events share one byte buffer and one list of ends, so counts add up
  // over the clients of a test.
  TcpEvents ClientEvents() {
    return {.onData = [this](std::string bytes) { got += bytes; },
            .onEnd = [this](std::string reason) { client_ended.push_back(reason); }};
  }
};

TEST_F(TcpTest, BytesBothWaysInOrder) {
  TcpClient client(loop.Poster(), ClientEvents());
  std::optional<Result<void>> connected;
  client.Connect("127.0.0.1", port, 5s, [&](Result<void> result) { connected = result; });
  // The client's answer and the server's accept event may arrive in either order, so both are
  // awaited. The optional tells "no answer yet" from a failed connect.
  ASSERT_TRUE(loop.RunUntil([&] { return connected && !served.accepted.empty(); }));
  ASSERT_TRUE(*connected) << connected->error();
  EXPECT_TRUE(client.IsConnected());
  EXPECT_EQ(client.RemoteEndpoint()->Text(), "127.0.0.1:" + std::to_string(port));
  EXPECT_EQ(client.LocalEndpoint()->port, served.remote.port);

  std::string big(300'000, '\0');
  // Byte 9 is 279, cut to 23. The pattern goes through all 256 byte values before it repeats, so
  // swapped or shifted pieces show up in the comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
  ASSERT_TRUE(client.Send("hello "));
  ASSERT_TRUE(client.Send(big));
  // TCP keeps no message boundaries, so the wait is for the total of 300,006 bytes and not for a
  // number of events.
  ASSERT_TRUE(loop.RunUntil([&] { return served.received.size() == 6 + big.size(); }));
  EXPECT_EQ(served.received, "hello " + big);
  ASSERT_TRUE(server.Send(served.accepted[0], "back"));
  ASSERT_TRUE(loop.RunUntil([&] { return got == "back"; }));
}

TEST_F(TcpTest, EndsAreReportedOnceAndNotAfterClose) {
  TcpClient first(loop.Poster(), ClientEvents());
  bool up = false;
  first.Connect("127.0.0.1", port, 5s, [&](Result<void> result) { up = bool(result); });
  ASSERT_TRUE(loop.RunUntil([&] { return up && served.accepted.size() == 1; }));
  server.Disconnect(served.accepted[0]);  // no event on the server's side
  ASSERT_TRUE(loop.RunUntil([&] { return client_ended.size() == 1; }));
  EXPECT_FALSE(first.IsConnected());
  EXPECT_FALSE(first.Send("late"));

  TcpClient second(loop.Poster(), ClientEvents());
  // Reset, or the first client's success would count for the second.
  up = false;
  second.Connect("127.0.0.1", port, 5s, [&](Result<void> result) { up = bool(result); });
  ASSERT_TRUE(loop.RunUntil([&] { return up && served.accepted.size() == 2; }));
  second.Close();
  ASSERT_TRUE(loop.RunUntil([&] { return served.ended.size() == 1; }));
  // Runs whatever is still queued, so an end wrongly reported to the closing client would be
  // counted. The single entry is the first client's.
  loop.RunPending();
  EXPECT_EQ(client_ended.size(), 1u);
  EXPECT_TRUE(served.ended.size() == 1);
}

TEST_F(TcpTest, RefusedConnectFails) {
  auto spare = TcpServer(loop.Poster(), {}).Listen("127.0.0.1", 0);  // listens, then is gone
  ASSERT_TRUE(spare);
  TcpClient client(loop.Poster(), ClientEvents());
  std::optional<Result<void>> connected;
  client.Connect("127.0.0.1", spare->port, 5s, [&](Result<void> result) { connected = result; });
  ASSERT_TRUE(loop.RunUntil([&] { return connected.has_value(); }));
  EXPECT_FALSE(*connected);
  EXPECT_FALSE(client.IsConnected());
}

// A lookup that hangs: the caller goes on at once, the connect times out, and one closed while
// the lookup hangs never answers.
TEST_F(TcpTest, SlowNameLookupHoldsNobodyUp) {
  HeldResolver resolver;
  TcpClient timed(loop.Poster(), ClientEvents());
  std::optional<Result<void>> outcome;
  auto start = std::chrono::steady_clock::now();
  // The resolver is still held, so the 200 ms run out during the lookup: the limit covers the name
  // lookup too.
  timed.Connect("quiz.example", port, 200ms, [&](Result<void> result) { outcome = result; });
  EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_TRUE(timed.IsConnecting());
  ASSERT_TRUE(loop.RunUntil([&] { return outcome.has_value(); }));
  EXPECT_EQ(outcome->error(), "timed out");

  bool called = false;
  {
    // Destroyed at the end of this block with its lookup still waiting; its callback must not run
    // after that.
    TcpClient dropped(loop.Poster(), ClientEvents());
    dropped.Connect("quiz.example", port, 5s, [&](Result<void>) { called = true; });
  }
  resolver.Release();
  TcpClient later(loop.Poster(), ClientEvents());
  bool up = false;
  later.Connect("quiz.example", port, 5s, [&](Result<void> result) { up = bool(result); });
  // This later connect gives the dropped one's lookup time to finish, and the events left over are
  // run before the flag is checked.
  ASSERT_TRUE(loop.RunUntil([&] { return up; }));
  loop.RunPending();
  EXPECT_FALSE(called);
}

// A client that never reads: the server's queue fills and the peer is dropped, without a wait.
TEST_F(TcpTest, PeerThatStopsReadingIsDropped) {
  server.SetSendLimit(256 * 1024);
  const int idle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<std::uint16_t>(port));
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(idle, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
  ASSERT_TRUE(loop.RunUntil([&] { return !served.accepted.empty(); }));
  std::string chunk(64 * 1024, 'x');
  bool refused = false;
  auto start = std::chrono::steady_clock::now();
  // The kernel's socket buffers take the first chunks; after that the server's own queue grows,
  // and four chunks of 64 KiB reach its limit. The count only bounds the loop, in case no send is
  // ever refused.
  for (int i = 0; i < 100000 && !refused; ++i) refused = !server.Send(served.accepted[0], chunk);
  EXPECT_TRUE(refused);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  // A drop decided by the server is reported as an end, unlike one asked for through Disconnect.
  ASSERT_TRUE(loop.RunUntil([&] { return served.ended.size() == 1; }));
  EXPECT_EQ(served.ended[0], "the peer stopped reading");
  EXPECT_FALSE(server.IsConnected(served.accepted[0]));
  ::close(idle);
}

TEST(Udp, DatagramsArriveWholeAndTheLastReceiverHearsThem) {
  EventLoop loop;
  UdpSocket listener(loop.Poster()), sender(loop.Poster());
  auto port = listener.Open(0);
  ASSERT_TRUE(port) << port.error();
  ASSERT_TRUE(sender.Open(0));
  std::vector<std::string> first, second;
  listener.StartReceiving([&](std::string bytes) { first.push_back(bytes); });
  // Replaces the first receiver, which must then hear nothing.
  listener.StartReceiving([&](std::string bytes) { second.push_back(bytes); });
  ASSERT_TRUE(sender.SendTo("127.0.0.1", *port, "一"));
  // Near the 65,507 bytes that one IPv4 datagram can carry, so a receive buffer that is too small
  // would cut it.
  ASSERT_TRUE(sender.SendTo("127.0.0.1", *port, std::string(60000, 'b')));
  ASSERT_TRUE(loop.RunUntil([&] { return second.size() == 2; }));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second[0], "一");
  EXPECT_EQ(second[1].size(), 60000u);
  EXPECT_FALSE(sender.SendTo("not an address", *port, "x"));
  listener.Close();
  EXPECT_FALSE(listener.IsOpen());
  EXPECT_FALSE(listener.SendTo("127.0.0.1", *port, "x"));
}

TEST(Dns, LooksUpOffTheCallersThread) {
  EventLoop loop;
  std::optional<NameLookupResult> found, missing;
  LookupHost("127.0.0.1", loop.Poster(),
             [&](NameLookupResult result) { found = std::move(result); });
  // An empty name has to come back as a failed result through the loop, not as silence.
  LookupHost("", loop.Poster(), [&](NameLookupResult result) { missing = std::move(result); });
  ASSERT_TRUE(loop.RunUntil([&] { return found && missing; }));
  ASSERT_TRUE(*found);
  EXPECT_EQ((*found)->front(), "127.0.0.1");
  EXPECT_FALSE(*missing);
}

TEST_F(TcpTest, PingAnswersOnLoopback) {
  std::optional<Result<PingReply>> reply;
  // Uses the port the fixture's server listens on, so there is something to answer. Loopback can
  // be quick enough to measure as zero, which is why zero passes below.
  PingHost("127.0.0.1", port, 3s, loop.Poster(), [&](Result<PingReply> result) { reply = result; });
  ASSERT_TRUE(loop.RunUntil([&] { return reply.has_value(); }));
  ASSERT_TRUE(*reply) << reply->error();
  EXPECT_GE((*reply)->milliseconds, 0);
  EXPECT_LT((*reply)->milliseconds, 3000);
}

}  // namespace
}  // namespace geo
