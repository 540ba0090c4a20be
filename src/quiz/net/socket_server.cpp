/*
 * Accepts clients of the local network over TCP, cuts each one's byte stream into frames and
 * raises a signal for every payload. The socket reports through ActionQueue, and OnFrame runs that
 * queue, so the handlers here work on the component's own state between frames. Clients and
 * readers_ are filled and erased together, and an entry in Clients is what marks a client as live
 * for sending and receiving. Sending, receiving and the end of a connection all start by looking
 * the client up.
 */
#include "quiz/net/socket_server.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "quiz/net/socket_data.h"

namespace geo::QA {

SocketServer& SocketServer::Server() {
  // Awaken has to run OnCreate before the return, because server is set there.
  if (!server) {
    Object& made = World::Current().activeScene().Create("SocketServer");
    made.Add<SocketServer>();
    made.Awaken();
  }
  return *server;
}

void SocketServer::OnCreate() {
  // A second instance removes its own object and leaves before touching server, so the handle
  // keeps pointing at the first.
  if (server && server.get() != this) {
    world().Destroy(object());
    return;
  }
  server = this;
  world().KeepAcrossScenes(object());
  IPPoint = {GetIP(false).value_or(""), Port};
}

void SocketServer::OnFrame() { ActionQueue->RunAll(); }

void SocketServer::OnDestroyed() {
  StopServer();
  serverSocket.reset();  // closes the clients too
}

std::optional<std::string> SocketServer::GetIP(bool IPv6) { return FirstInterfaceAddress(IPv6); }

SocketServer& SocketServer::StartServer() {
  if (IsStart) return *this;
  if (IPPoint.address.empty()) {
    Log::Warning("没有IPv4地址，无法启动服务器");
    return *this;
  }
  // Made once and kept through StopServer, so a later start listens again on the same TcpServer.
  if (!serverSocket) {
    serverSocket = std::make_unique<TcpServer>(
        QA::ActionQueue::Poster(ActionQueue),
        TcpServerEvents{
            .onAccept = [this](PeerId peer, Endpoint remote) { Accepted(peer, remote); },
            .onData = [this](PeerId peer, std::string bytes) { Received(peer, bytes); },
            .onEnd = [this](PeerId peer, std::string reason) { Gone(peer, reason); }});
  }
  auto bound = serverSocket->Listen(IPPoint.address, IPPoint.port);
  if (!bound) {
    Log::Warning("服务器启动失败：{}", bound.error());
    return *this;
  }
  IPPoint = *bound;  // the port chosen, when asked for port 0
  IsStart = true;
  return *this;
}

void SocketServer::Accepted(Client client, const Endpoint& remote) {
  // Both entries exist before the signal is raised, so a listener can already answer the new
  // client with SendClientMessage.
  Clients[client] = remote.Text();
  readers_.emplace(client, FrameReader(FrameFormat::Lan));
  连接到客户端(client);
  Log::Info("收到连接{}", remote.Text());
}

void SocketServer::Received(Client client, const std::string& bytes) {
  auto reader = readers_.find(client);
  if (reader == readers_.end()) return;  // already dropped
  auto frames = reader->second.Feed(bytes);
  for (const auto& frame : frames) {
    if (!Clients.contains(client)) return;  // a listener let the client go
    收到消息(client, frame.body);
  }
  // Looked up again because a listener in the loop may have erased the reader. The frames Feed
  // returned are delivered before its failure is acted on.
  if (auto it = readers_.find(client); it != readers_.end() && it->second.failed()) {
    Log::Warning("客户端{}发来的数据无效：{}", Clients[client], it->second.error());
    Drop(client);
  }
}

void SocketServer::Gone(Client client, const std::string& reason) {
  Log::Warning("客户端断开连接{}", reason);
  // A client removed by Drop or 断开客户端 is no longer found here, so its disconnect is not raised a
  // second time.
  auto it = Clients.find(client);
  if (it == Clients.end()) return;
  std::string address = it->second;
  Clients.erase(it);
  readers_.erase(client);
  客户端断开连接(client, address);
}

void SocketServer::Drop(Client client) {
  auto it = Clients.find(client);
  if (it == Clients.end()) return;
  std::string address = it->second;
  Clients.erase(it);
  readers_.erase(client);
  if (serverSocket) serverSocket->Disconnect(client);
  // Raised in the next frame, as the spoken order of events is: the send fails first.
  Handle<SocketServer> self(this);
  ActionQueue->Enqueue([self, client, address] {
    if (self) self->客户端断开连接(client, address);
  });
}

bool SocketServer::SendClientMessage(Client client, const std::string& data) {
  auto it = Clients.find(client);
  if (it == Clients.end()) {
    Log::Info("发送失败！客户端已经退出");
    return false;
  }
  if (!serverSocket || !serverSocket->IsConnected(client)) {
    Log::Warning("发送失败！客户端{}断开连接！", it->second);
    Drop(client);
    return false;
  }
  // A payload too large to encode takes the same path as a failed send: it is logged and the
  // client is dropped.
  auto frame = EncodeLanFrame(data);
  Result<void> sent =
      frame ? serverSocket->Send(client, std::move(*frame)) : Result<void>(Failure{frame.error()});
  if (!sent) {
    Log::Warning("发送失败{}", sent.error());
    Drop(client);
    return false;
  }
  return true;
}

bool SocketServer::SendAllMessage(const std::string& data) {
  // The ids are copied first because a failed send erases from Clients, which would break a loop
  // over the map itself.
  std::vector<Client> clients;
  for (const auto& [client, address] : Clients) clients.push_back(client);
  bool all = true;
  // The send stands left of && so that it runs after an earlier failure too: with results true,
  // false, true all three are sent to and the call returns false.
  for (Client client : clients) all = SendClientMessage(client, data) && all;
  return all;
}

// Unlike Drop, this raises no disconnect signal.
void SocketServer::断开客户端(Client client) {
  Clients.erase(client);
  readers_.erase(client);
  if (serverSocket) serverSocket->Disconnect(client);
}

bool SocketServer::IsClientConnected(Client client) const {
  return serverSocket && serverSocket->IsConnected(client);
}

void SocketServer::StopServer() {
  if (IsStart && serverSocket) {
    serverSocket->Stop();
    Clients.clear();  // the clients themselves stay connected
    readers_.clear();
  }
  IsStart = false;
}

}  // namespace geo::QA
