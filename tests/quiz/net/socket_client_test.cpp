/*
 * Plays the quiz server on loopback and checks the client's connection from connect to scene
 * change. SocketClientManager lives in a scene and passes received texts and disconnects to its
 * events, which the fixture gathers; the server's side gathers peers and raw bytes. Socket results
 * reach the test only while the harness runs, so a check after a send or a cut first waits for a
 * list or counter to change. Host and port are read from global settings, so a test that changes
 * them does so before it connects.
 */
#include "quiz/net/socket_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>

#include "foundation/core/build_settings.h"
#include "net_harness.h"
#include "platform/net/dns.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "quiz/net/frame_reader.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/socket_client_manager.h"

namespace geo::QA {
namespace {

using namespace std::chrono_literals;
using testing::LogLines;
using testing::NetHarness;

// The command is set apart from the body, so that unusual pairs such as command 0 with a text can
// be made.
std::string Frame(std::string_view body, std::int8_t cmd = kCmdMessage) {
  SocketData data{std::string(body)};
  data.cmd = cmd;
  return *EncodeFrame(data);
}

// The quiz scene's connection against a server on loopback that the test plays.
class QuizConnection : public ::testing::Test {
 protected:
  QuizConnection() {
    auto bound = server.Listen("127.0.0.1", 0);
    EXPECT_TRUE(bound);
    Settings().quiz_host = "127.0.0.1";
    // Port 0 above made the system choose, so the real port is known only now. It has to be in the
    // settings before a test connects.
    Settings().quiz_port = bound ? bound->port : 0;
    harness.world->RegisterScene("Zorbix", [this](Scene& scene) {
      Object& holder = scene.Create("SocketClientManager");
      manager = &holder.Add<SocketClientManager>();
    });
    harness.world->LoadScene("Zorbix");
    // The scene is loaded in a step; only after it does manager point to an object whose events
    // can be used.
    harness.world->Step(1 / 60.f);
    manager->ReceivceMsgEvent.Add([this](const std::string& text) { texts.push_back(text); });
    manager->DisconnectEvent.Add([this] { ++drops; });
  }
  // The settings outlast the fixture, so the next test must find the defaults again.
  ~QuizConnection() override { Settings() = BuildSettings{}; }

  // Connects and waits until both ends know it.
  void Connect() {
    // An empty optional means no answer yet, which a plain bool could not tell from a failed
    // connect. peers is compared with its old size because a test may connect more than once.
    std::optional<bool> result;
    std::size_t before = peers.size();
    manager->ConnectServer([&](bool connected) { result = connected; });
    ASSERT_TRUE(harness.StepUntil([&] { return result.has_value() && peers.size() > before; }));
    ASSERT_TRUE(*result);
  }
  // Cuts the frames that the server has received so far.
  std::vector<QA::Frame> Sent() {
    // A new reader cuts the whole stream from its start on each call, so received must not be
    // trimmed. A frame that is only partly in is left out until the rest arrives.
    FrameReader reader(FrameFormat::Quiz);
    return reader.Feed(received);
  }

  NetHarness harness;
  Handle<SocketClientManager> manager;
  std::vector<std::string> texts;
  int drops = 0;
  std::vector<PeerId> peers;
  std::string received;
  TcpServer server{harness.Poster(),
                   {.onAccept = [this](PeerId peer, Endpoint) { peers.push_back(peer); },
                    .onData = [this](PeerId, std::string bytes) { received += bytes; },
                    .onEnd = [this](PeerId, std::string) { ++server_ends; }}};
  int server_ends = 0;
};

// The stream goes out one byte per write, so every frame is split at every byte on the way.
TEST_F(QuizConnection, FramesSplitAtEveryByteArriveWholeAndInOrder) {
  Connect();
  LogLines log;
  Data_Emoji emoji{2, {.id = 9, .token = "t0k3n-secret"}};
  // Eight frames go out and seven texts come in: only the exact body "pong" is kept back and
  // logged. "Pong", "pong " with a space, an empty body and a text under command 0 are handed on.
  std::string stream = Frame(R"({"act":4,"data":{"questionIndex":0}})") + Frame("pong") +
                       Frame("Pong") + Frame("pong ") + Frame(R"({"act":7})", 0) + Frame("") +
                       Frame(ReceiveText(emoji)) + Frame(std::string(3000, 'q'));
  for (char byte : stream) ASSERT_TRUE(server.Send(peers[0], std::string(1, byte)));
  ASSERT_TRUE(harness.StepUntil([&] { return texts.size() == 7; }));
  EXPECT_EQ(texts, (std::vector<std::string>{R"({"act":4,"data":{"questionIndex":0}})", "Pong",
                                             "pong ", R"({"act":7})", "", ReceiveText(emoji),
                                             std::string(3000, 'q')}));
  EXPECT_TRUE(log.Has("服务器返回消息:pong"));
  // The listener gets the emoji text with its token, as the list above shows, but the log must
  // not.
  EXPECT_FALSE(log.Has("t0k3n-secret"));
  EXPECT_TRUE(manager->IsConnected());
}

TEST_F(QuizConnection, SendsFramesAndKeepsTheTokenOutOfTheLog) {
  Connect();
  LogLines log;
  manager->SendMsg(SendMsgController::AuthMsg("t0k3n-secret"));
  manager->SendMsg(SendMsgController::MathMsg(0));
  ASSERT_TRUE(harness.StepUntil([&] { return Sent().size() == 2; }));
  auto auth = ParseSendMsg(Sent()[0].body);
  ASSERT_TRUE(auth);
  // The token is whole on the wire; only the log leaves it out.
  EXPECT_EQ(std::get<AuthData>(auth->data).token, "t0k3n-secret");
  EXPECT_EQ(Sent()[1].cmd, kCmdMessage);
  EXPECT_TRUE(log.Has("发送消息："));
  EXPECT_FALSE(log.Has("t0k3n-secret"));
}

TEST_F(QuizConnection, LargestBodyGoesAndOneMoreByteIsASendFailure) {
  Connect();
  auto& client = *manager->Client;
  EXPECT_TRUE(client.SendServerMessage(SocketData(std::string(65535, 'a'))));
  // 65535 bytes of body and 3 of header.
  ASSERT_TRUE(harness.StepUntil([&] { return received.size() == 65538; }));
  LogLines log;
  // The length no longer fits its two bytes. The client treats this like any failed send: it logs,
  // closes the connection and reports one disconnect.
  EXPECT_FALSE(client.SendServerMessage(SocketData(std::string(65536, 'a'))));
  EXPECT_TRUE(log.Has("发松失败："));
  EXPECT_FALSE(manager->IsConnected());
  ASSERT_TRUE(harness.StepUntil([&] { return drops == 1; }));
}

TEST_F(QuizConnection, HeartBeatAfterThirtySecondsOfSilenceOnlyWhileConnected) {
  Connect();
  harness.Run(29);
  // A send starts the 30 s of silence anew, so no heart-beat is due at 30 s after the connect.
  manager->SendMsg(SendMsgController::ReadyMsg());
  harness.Run(29.8f);  // 58.8 s in: 29.8 s since the send
  ASSERT_TRUE(harness.StepUntil([&] { return Sent().size() == 1; }));
  // 29.8 + 0.4 = 30.2 s since the send, just past the limit. The waits between add no simulated
  // time, so the sum holds on a slow machine too.
  harness.Run(0.4f);
  ASSERT_TRUE(harness.StepUntil([&] { return Sent().size() == 2; }));
  // A heart-beat is a bare header: command 0 and length 0.
  EXPECT_EQ(received.substr(received.size() - 3), std::string("\0\0\0", 3));
  manager->DisconnectServer();
  LogLines log;
  // While disconnected the timer stands still, not merely unsent: 100 s would otherwise hold three
  // heart-beats.
  float timer = manager->heartTimer;
  harness.Run(100);
  EXPECT_FALSE(log.Has("心跳消息"));
  EXPECT_FLOAT_EQ(manager->heartTimer, timer);
}

TEST_F(QuizConnection, DropMidFrameGivesOneDisconnectAndANewConnectWorks) {
  Connect();
  std::string frame = Frame(R"({"act":1})");
  // Five of twelve bytes: the header and the first two of the body.
  ASSERT_TRUE(server.Send(peers[0], frame.substr(0, 5)));
  server.Disconnect(peers[0]);
  ASSERT_TRUE(harness.StepUntil([&] { return drops == 1; }));
  EXPECT_TRUE(texts.empty());
  EXPECT_FALSE(manager->IsConnected());
  Connect();
  // The second connection is a new peer. If the five old bytes were still held, this frame would
  // be taken for the rest of the old one.
  ASSERT_TRUE(server.Send(peers[1], frame));
  ASSERT_TRUE(harness.StepUntil([&] { return texts.size() == 1; }));
  EXPECT_EQ(texts[0], R"({"act":1})");  // nothing of the cut frame came along
  EXPECT_EQ(drops, 1);
}

TEST_F(QuizConnection, ConnectWhileConnectedIsRefused) {
  Connect();
  LogLines log;
  bool called = false;
  manager->Client->ConnectServer("127.0.0.1", Settings().quiz_port, [&](bool) { called = true; });
  // Time for a callback to arrive if the refused call had started anything.
  harness.Run(0.5f);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Has("已经连接过了不能再连接！"));
  // The refused call leaves the first connection and its addresses as they were.
  EXPECT_TRUE(manager->Client->IPName().has_value());
  EXPECT_EQ(*manager->Client->ConnectedServerIP(),
            "127.0.0.1:" + std::to_string(Settings().quiz_port));
}

TEST_F(QuizConnection, ConnectAsARoutine) {
  std::optional<bool> result;
  auto& client = SocketClient::Client();
  // The same connect written as a routine: the client has to run it, and the answer still comes
  // through the callback.
  client.StartRoutine(client.ConnectServerAsync("127.0.0.1", Settings().quiz_port,
                                                [&](bool connected) { result = connected; }));
  ASSERT_TRUE(harness.StepUntil([&] { return result.has_value(); }));
  EXPECT_TRUE(*result);
  EXPECT_TRUE(client.IsConnected());
}

// The first connect hangs in its name lookup; a second one replaces it, and only the second
// answers, once.
TEST_F(QuizConnection, SecondConnectWhilePendingDropsTheFirst) {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  // Holds the lookup on its own thread until open is set. The lambda refers to locals of this
  // test, so it must be taken out again before they go.
  SetNameResolver([&](const std::string&) -> NameLookupResult {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return open; });
    return std::vector<std::string>{"127.0.0.1"};
  });
  // A name instead of an address, so that the connect goes through the resolver.
  Settings().quiz_host = "quiz.example";
  std::vector<std::string> calls;
  manager->ConnectServer([&](bool ok) { calls.push_back(ok ? "first ok" : "first failed"); });
  // Gives the first connect time to enter its lookup before the second one replaces it.
  harness.Run(0.2f);
  manager->ConnectServer([&](bool ok) { calls.push_back(ok ? "second ok" : "second failed"); });
  {
    // Set under the lock that the waiting lookup checks it with, so the wake-up cannot be missed.
    std::lock_guard lock(mutex);
    open = true;
  }
  changed.notify_all();
  ASSERT_TRUE(harness.StepUntil([&] { return !calls.empty() && !peers.empty(); }));
  // The first lookup has ended as well by now; a late answer from it would show in calls.
  harness.Run(0.5f);
  SetNameResolver({});
  EXPECT_EQ(calls, std::vector<std::string>{"second ok"});
  EXPECT_TRUE(manager->IsConnected());
}

TEST_F(QuizConnection, RefusedConnectAnswersFalse) {
  // The temporary server finds a free port and is gone at the end of the statement, so nobody
  // listens there when the client connects.
  Settings().quiz_port = TcpServer(harness.Poster(), {}).Listen("127.0.0.1", 0)->port;
  std::optional<bool> result;
  manager->ConnectServer([&](bool ok) { result = ok; });
  ASSERT_TRUE(harness.StepUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(*result);
  // A connect that never succeeded is no disconnect.
  EXPECT_EQ(drops, 0);
}

// A server that takes the connection but never reads: sends stop being accepted well before
// anything waits, and the quiz hears of the drop.
TEST_F(QuizConnection, ServerThatStopsReadingIsDropped) {
  // A plain socket, because TcpServer would read. It is never accepted either: the system
  // completes the connection from the listen queue.
  const int idle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof where;
  ASSERT_EQ(::bind(idle, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
  ASSERT_EQ(::listen(idle, 4), 0);
  // No port was given to bind, so the chosen one is read back here.
  ASSERT_EQ(::getsockname(idle, reinterpret_cast<sockaddr*>(&where), &length), 0);
  Settings().quiz_port = ntohs(where.sin_port);
  // 65536 bytes is little more than one frame of 60003, so the limit is met soon after the
  // system's own buffers are full.
  SocketClient::Client().sendLimit = 64 * 1024;
  std::optional<bool> result;
  manager->ConnectServer([&](bool ok) { result = ok; });
  ASSERT_TRUE(harness.StepUntil([&] { return result.has_value(); }));
  ASSERT_TRUE(*result);
  std::string answer(60000, 'a');
  auto start = std::chrono::steady_clock::now();
  // The bound ends the loop if sends never fail, and the check below then reports it.
  int sent = 0;
  while (manager->Client->SendServerMessage(SocketData(answer)) && sent < 100000) ++sent;
  // A send that waited for the server to read would run into this limit.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_LT(sent, 100000);
  ASSERT_TRUE(harness.StepUntil([&] { return drops == 1; }));
  EXPECT_FALSE(manager->IsConnected());
  ::close(idle);
}

TEST_F(QuizConnection, LeavingTheSceneClosesTheConnection) {
  Connect();
  harness.world->RegisterScene("Home", [](Scene&) {});
  harness.world->LoadScene("Home");
  harness.world->Step(1 / 60.f);
  // Both static handles must be empty once the scene's objects are gone, so that the next scene
  // does not find the old ones.
  EXPECT_FALSE(SocketClient::client);
  EXPECT_FALSE(SocketClientManager::instance);
  ASSERT_TRUE(harness.StepUntil([&] { return server_ends == 1; }));
  // A frame that arrives after the scene is gone is raised into nothing.
  (void)server.Send(peers[0], Frame("late"));
  // Lets the late frame travel; texts must stay empty.
  harness.Run(0.3f);
  EXPECT_TRUE(texts.empty());
}

}  // namespace
}  // namespace geo::QA
