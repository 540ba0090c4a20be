#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/tcp.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "quiz/net/action_queue.h"
#include "quiz/net/frame_reader.h"

namespace geo::QA {

// A TCP server for a quiz inside the local network: many clients, frames of a 4-byte
// little-endian signed length and the payload. A frame length below 0 or above 16 MiB drops
// that client. Kept across scene changes; events are raised on the main thread. Nothing starts
// it yet.
class SocketServer : public Component {
 public:
  using Client = PeerId;

  static inline Handle<SocketServer> server;
  // The instance; made on an object named "SocketServer" when there is none.
  static SocketServer& Server();

  Signal<Client, const std::string&> 收到消息;        // a client and one payload
  Signal<Client> 连接到客户端;                        // a client that has connected
  Signal<Client, const std::string&> 客户端断开连接;  // a client that has gone, its address

  std::map<Client, std::string> Clients;  // each connected client's end point as text
  static constexpr int Port = 10086;
  Endpoint IPPoint;  // the device's first IPv4 address and Port
  bool IsStart = false;

  // The first unicast address of the family (IPv4 unless asked), loopback left out; nothing
  // when the system has none.
  static std::optional<std::string> GetIP(bool IPv6);

  // Listens on IPPoint. A device without an IPv4 address, or a port in use, is logged and
  // leaves the server stopped.
  SocketServer& StartServer();
  bool SendClientMessage(Client client, const std::string& data);
  // Every client of Clients as the call found it; true only when every send succeeded.
  bool SendAllMessage(const std::string& data);
  void 断开客户端(Client client);
  // Whether the connection still stands, as the network threads see it now.
  bool IsClientConnected(Client client) const;
  void StopServer();

  std::shared_ptr<ActionQueue> ActionQueue = std::make_shared<QA::ActionQueue>();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Accepted(Client client, const Endpoint& remote);
  void Received(Client client, const std::string& bytes);
  void Gone(Client client, const std::string& reason);
  void Drop(Client client);  // out of Clients, closed, and the disconnect raised

  std::unique_ptr<TcpServer> serverSocket;
  std::map<Client, FrameReader> readers_;
};

}  // namespace geo::QA
