#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/net/sockets.h"

// TCP connections on the network threads. Reads are chained, one at a time per connection;
// sends are queued and written in order without ever blocking the caller, up to a limit: a
// peer that stops reading while the limit fills is dropped, so nothing waits on it. Every event
// goes through the owner's poster; none comes after Close() or the owner's end.
namespace geo {

inline constexpr std::size_t kTcpReadBytes = 1024;         // one read
inline constexpr std::size_t kTcpSendLimit = 1024 * 1024;  // bytes waiting to be written

struct TcpEvents {
  std::function<void(std::string bytes)> onData;  // the next piece of the stream
  // Once, when the connection ends by itself: the far side closed, a read or a write failed, or
  // the peer stopped reading. Not after Close().
  std::function<void(std::string reason)> onEnd;
};

class TcpClient {
 public:
  TcpClient(NetPost post, TcpEvents events);
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Looks the host up and connects, within `timeout` for the two together; `done` tells how it
  // went, and reading starts once the connection stands. One connect per client.
  void Connect(const std::string& host, int port, std::chrono::milliseconds timeout,
               std::function<void(Result<void>)> done);
  // Queues the bytes. Fails when not connected, or when the peer has stopped reading (the
  // connection then ends, with onEnd).
  Result<void> Send(std::string bytes);
  // Ends the connection, or the connect under way, without further events.
  void Close();

  bool IsConnected() const;
  bool IsConnecting() const;
  std::optional<Endpoint> LocalEndpoint() const;
  std::optional<Endpoint> RemoteEndpoint() const;
  void SetSendLimit(std::size_t bytes);

  struct Stream;

 private:
  NetPost post_;
  TcpEvents events_;
  std::shared_ptr<int> life_;  // events run only while this lives
  std::shared_ptr<Stream> stream_;
};

using PeerId = std::uint64_t;

struct TcpServerEvents {
  std::function<void(PeerId, Endpoint remote)> onAccept;
  std::function<void(PeerId, std::string bytes)> onData;
  std::function<void(PeerId, std::string reason)> onEnd;  // not after Disconnect()
};

// Accepts many clients. Peers are told apart by their id, never reused within one server.
class TcpServer {
 public:
  TcpServer(NetPost post, TcpServerEvents events);
  ~TcpServer();  // stops listening and closes every peer
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;

  // Port 0 takes a free one; gives the end point it listens on.
  Result<Endpoint> Listen(const std::string& address, int port);
  // Stops accepting; connected peers stay.
  void Stop();
  bool IsListening() const;

  Result<void> Send(PeerId peer, std::string bytes);
  void Disconnect(PeerId peer);  // without onEnd
  bool IsConnected(PeerId peer) const;
  void SetSendLimit(std::size_t bytes);

  struct Impl;

 private:
  std::shared_ptr<int> life_;
  std::shared_ptr<Impl> impl_;
};

// The first unicast address of the family among the network interfaces, loopback left out.
std::optional<std::string> FirstInterfaceAddress(bool ipv6);

}  // namespace geo
