#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/udp.h"
#include "platform/scene/component.h"
#include "quiz/net/action_queue.h"

namespace geo::QA {

// Broadcasts and hears datagrams on one UDP port, for finding a quiz inside the local network.
// Kept across scene changes; datagrams reach the receiver on the main thread in arrival order.
// Nothing starts it yet.
class UdpBroad : public Component {
 public:
  static inline Handle<UdpBroad> broad;
  // The instance; made on an object named "udp广播" when there is none.
  static UdpBroad& Broad();

  int port = 9999;
  std::function<void(const std::string&)> 收到广播消息;  // the one receiver

  // Opens the socket when none is open: IPv4, address reuse on, any local address at `port`.
  UdpSocket* GetUdpClient();
  // Makes `handler` the one receiver, replacing any earlier one, and starts receiving.
  void 开始接收广播(std::function<void(const std::string&)> handler);
  // One datagram to 255.255.255.255 at `port`.
  bool 发送广播(const std::string& data);
  void Stop();

  std::shared_ptr<ActionQueue> ActionQueue = std::make_shared<QA::ActionQueue>();
  std::string broadcastAddress = "255.255.255.255";

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override { Stop(); }

 private:
  std::unique_ptr<UdpSocket> UDPrecv;
};

}  // namespace geo::QA
