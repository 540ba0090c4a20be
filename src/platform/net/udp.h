#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/net/sockets.h"

namespace geo {

inline constexpr std::size_t kUdpMaxDatagram = 65507;  // the largest IPv4 payload

// One IPv4 UDP socket that both listens on its port and sends from it, broadcasts included.
class UdpSocket {
 public:
  explicit UdpSocket(NetPost post);
  ~UdpSocket();  // Close()
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  // Binds to any local address at `port` (0 takes a free one) with address reuse and
  // broadcasting on; gives the port. Opening an open socket gives its port.
  Result<int> Open(int port);
  // Each datagram that arrives goes to `onDatagram`, whole, in arrival order. Calling it again
  // replaces the receiver.
  void StartReceiving(std::function<void(std::string bytes)> onDatagram);
  // One datagram; does not wait for the network.
  Result<void> SendTo(const std::string& address, int port, std::string_view bytes);
  void Close();
  bool IsOpen() const;

  struct Impl;

 private:
  std::shared_ptr<int> life_;
  std::shared_ptr<Impl> impl_;
};

}  // namespace geo
