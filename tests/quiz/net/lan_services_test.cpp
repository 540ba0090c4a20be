/*
 * Runs the LAN message server and the UDP broadcaster on loopback, with the test playing the
 * clients. Bytes that a client sends come back through the server's events into the fixture's
 * lists, and replies gather in the client's own string. Socket events are handled only while the
 * harness steps the world or runs its queue, so nearly each exchange is a send followed by a wait
 * on one of those lists.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "net_harness.h"
#include "platform/net/tcp.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "quiz/net/socket_data.h"
#include "quiz/net/socket_server.h"
#include "quiz/net/udp_broad.h"

namespace geo::QA {
namespace {

using namespace std::chrono_literals;
using testing::NetHarness;

// Writes the length low byte first, with no check, so that impossible lengths can be sent: -1
// becomes FF FF FF FF, and 16 MiB + 1 becomes 01 00 00 01.
std::string LanLength(std::int32_t length) {
  auto bits = static_cast<std::uint32_t>(length);
  return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 24)};
}

// One client of the LAN server, played by the test.
struct LanClient {
  // The callbacks hold this, so a client must stay at one address; Join keeps it behind a
  // unique_ptr for that reason. They run from the harness's queue, on the test's thread.
  LanClient(NetHarness& harness, int port)
      : socket(harness.Poster(), {.onData = [this](std::string bytes) { got += bytes; },
                                  .onEnd = [this](std::string) { ended = true; }}) {
    socket.Connect("127.0.0.1", port, 5s, [this](Result<void> result) { up = bool(result); });
  }
  TcpClient socket;
  bool up = false, ended = false;
  std::string got;
};

// The server listening on loopback at a port of its own choosing.
class LanServer : public ::testing::Test {
 protected:
  LanServer() {
    harness.world->RegisterScene("Home", [](Scene&) {});
    harness.world->LoadScene("Home");
    harness.world->Step(1 / 60.f);
    server = &SocketServer::Server();
    // Port 0 lets the system pick a free one. StartServer puts the chosen port back into IPPoint,
    // where Join reads it.
    server->IPPoint = {"127.0.0.1", 0};
    EXPECT_TRUE(server->StartServer().IsStart);
    server->收到消息.Add([this](SocketServer::Client client, const std::string& payload) {
      messages.emplace_back(client, payload);
    });
    server->连接到客户端.Add([this](SocketServer::Client client) { joined.push_back(client); });
    server->客户端断开连接.Add([this](SocketServer::Client client, const std::string& address) {
      left.emplace_back(client, address);
    });
  }
  std::unique_ptr<LanClient> Join() {
    auto client = std::make_unique<LanClient>(harness, server->IPPoint.port);
    std::size_t before = joined.size();
    // The two ends learn of the connection separately, so both are awaited. The count is compared
    // with its earlier value because joined also keeps the clients of former calls.
    EXPECT_TRUE(harness.StepUntil([&] { return client->up && joined.size() > before; }));
    return client;
  }

  NetHarness harness;
  Handle<SocketServer> server;
  std::vector<std::pair<SocketServer::Client, std::string>> messages, left;
  std::vector<SocketServer::Client> joined;
};

TEST_F(LanServer, FramesAcrossReadsAndTwoAndAHalfInOne) {
  auto client = Join();
  EXPECT_EQ(server->Clients.at(joined[0]).rfind("127.0.0.1:", 0), 0u);
  std::string stream = *EncodeLanFrame("一") + *EncodeLanFrame("two") + *EncodeLanFrame("three");
  // The characters take 3 bytes in UTF-8, so the frames are 7, 7 and 9 bytes long. Without the
  // last 3 bytes, two messages are whole and the third waits for "ree".
  ASSERT_TRUE(client->socket.Send(stream.substr(0, stream.size() - 3)));
  ASSERT_TRUE(harness.StepUntil([&] { return messages.size() == 2; }));
  ASSERT_TRUE(client->socket.Send(stream.substr(stream.size() - 3)));
  auto frame = *EncodeLanFrame("x");
  // Only half of the four length bytes; the wait for the third message lets the server run before
  // the rest is sent.
  ASSERT_TRUE(client->socket.Send(frame.substr(0, 2)));
  ASSERT_TRUE(harness.StepUntil([&] { return messages.size() == 3; }));
  ASSERT_TRUE(client->socket.Send(frame.substr(2)));
  ASSERT_TRUE(harness.StepUntil([&] { return messages.size() == 4; }));
  EXPECT_EQ(messages[0].second, "一");
  EXPECT_EQ(messages[2].second, "three");
  EXPECT_EQ(messages[3].second, "x");

  EXPECT_TRUE(server->SendClientMessage(joined[0], "回答"));
  // Four length bytes and two characters of 3 bytes each.
  ASSERT_TRUE(harness.StepUntil([&] { return client->got.size() == 4 + 6; }));
  EXPECT_EQ(client->got, *EncodeLanFrame("回答"));
}

// A length below 0 or above 16 MiB drops that client alone.
TEST_F(LanServer, BadLengthDropsThatClient) {
  for (std::int32_t length : {-1, 16 * 1024 * 1024 + 1}) {
    auto bad = Join();
    // Join returns only after the server has announced the client, so the last entry is the bad
    // one.
    SocketServer::Client dropped = joined.back();
    auto good = Join();
    auto gone = [&] {
      return std::ranges::any_of(left, [&](auto& entry) { return entry.first == dropped; });
    };
    ASSERT_TRUE(bad->socket.Send(*EncodeLanFrame("before") + LanLength(length) + "xyz"));
    // The client's end and the server's notice are separate events and may come in either order.
    ASSERT_TRUE(harness.StepUntil([&] { return bad->ended && gone(); }));
    EXPECT_EQ(messages.back().second, "before");
    EXPECT_FALSE(server->Clients.contains(dropped));
    // messages grows over both passes, so the wait counts from here.
    std::size_t heard = messages.size();
    ASSERT_TRUE(good->socket.Send(*EncodeLanFrame("still here")));
    ASSERT_TRUE(harness.StepUntil([&] { return messages.size() == heard + 1; }));
  }
}

TEST_F(LanServer, SendAllWithOneDeadClientAmongThree) {
  auto first = Join(), second = Join(), third = Join();
  third->socket.Close();
  SocketServer::Client dead = joined[2];
  auto deadline = std::chrono::steady_clock::now() + 10s;
  // The network threads see the end before the main thread is told of it.
  while (server->IsClientConnected(dead) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  // One failed client makes the whole result false, yet the other two still get their 4 + 6 bytes.
  EXPECT_FALSE(server->SendAllMessage("全体"));
  ASSERT_TRUE(
      harness.StepUntil([&] { return first->got.size() == 10 && second->got.size() == 10; }));
  // Leaves time for a second notice about the same client to show itself; there must be one only.
  harness.Run(0.3f);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].first, dead);
  EXPECT_FALSE(server->SendClientMessage(dead, "x"));  // already gone: only logged
  EXPECT_EQ(left.size(), 1u);
}

TEST_F(LanServer, StopKeepsClientsConnectedAndAllowsAnotherStart) {
  auto client = Join();
  server->StopServer();
  EXPECT_FALSE(server->IsStart);
  EXPECT_TRUE(server->Clients.empty());
  harness.Run(0.2f);
  EXPECT_FALSE(client->ended);
  // Start had stored the real port here; 0 asks for a free one again.
  server->IPPoint.port = 0;
  EXPECT_TRUE(server->StartServer().IsStart);
  auto again = Join();
  EXPECT_TRUE(again->up);
}

TEST(UdpBroad, HearsItsOwnDatagramsAndOnlyTheLastReceiver) {
  NetHarness harness;
  harness.world->RegisterScene("Home", [](Scene&) {});
  harness.world->LoadScene("Home");
  harness.world->Step(1 / 60.f);
  auto& broad = UdpBroad::Broad();
  broad.Stop();
  broad.port = 0;                        // any free port, on loopback
  broad.broadcastAddress = "127.0.0.1";  // tests stay on this machine
  // Port and address are set before this call, so that the socket is opened with them.
  ASSERT_NE(broad.GetUdpClient(), nullptr);
  std::vector<std::string> first, second;
  broad.开始接收广播([&](const std::string& bytes) { first.push_back(bytes); });
  // The second receiver replaces the first, which is why first must stay empty although both
  // datagrams come after.
  broad.开始接收广播([&](const std::string& bytes) { second.push_back(bytes); });
  EXPECT_TRUE(broad.发送广播("房间在这里"));
  EXPECT_TRUE(broad.发送广播("二"));
  ASSERT_TRUE(harness.StepUntil([&] { return second.size() == 2; }));
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<std::string>{"房间在这里", "二"}));
  EXPECT_EQ(broad.object().name, "udp广播");
}

}  // namespace
}  // namespace geo::QA
