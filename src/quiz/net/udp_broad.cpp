/*
 * Sends and hears datagrams through one UDP socket, opened when first needed and shared by both
 * directions. What arrives passes through ActionQueue and reaches the receiver when OnFrame runs
 * it. After Stop, the next send or receive opens a new socket through GetUdpClient.
 */
#include "quiz/net/udp_broad.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace geo::QA {

UdpBroad& UdpBroad::Broad() {
  if (!broad) {
    Object& made = World::Current().activeScene().Create("udp广播");
    made.Add<UdpBroad>();
    made.Awaken();
  }
  return *broad;
}

void UdpBroad::OnCreate() {
  if (broad && broad.get() != this) {
    world().Destroy(object());
    return;
  }
  broad = this;
  world().KeepAcrossScenes(object());
  GetUdpClient();
}

void UdpBroad::OnFrame() { ActionQueue->RunAll(); }

UdpSocket* UdpBroad::GetUdpClient() {
  if (UDPrecv && UDPrecv->IsOpen()) return UDPrecv.get();
  UDPrecv = std::make_unique<UdpSocket>(QA::ActionQueue::Poster(ActionQueue));
  auto bound = UDPrecv->Open(port);
  if (!bound) {
    Log::Warning("广播端口{}打不开：{}", port, bound.error());
    // A socket that failed to open is discarded, so the next call tries again from the start.
    UDPrecv.reset();
    return nullptr;
  }
  port = *bound;  // the port taken, when asked for any (0)
  return UDPrecv.get();
}

void UdpBroad::开始接收广播(std::function<void(const std::string&)> handler) {
  收到广播消息 = std::move(handler);
  auto* socket = GetUdpClient();
  if (!socket) return;
  Handle<UdpBroad> self(this);
  socket->StartReceiving([self](std::string bytes) {
    // The receiver is read at delivery, so a datagram still queued when the handler is replaced
    // goes to the new one.
    if (self && self->收到广播消息) self->收到广播消息(bytes);
  });
}

bool UdpBroad::发送广播(const std::string& data) {
  auto* socket = GetUdpClient();
  if (!socket) return false;
  auto sent = socket->SendTo(broadcastAddress, port, data);
  if (!sent) Log::Warning("广播发送失败：{}", sent.error());
  return static_cast<bool>(sent);
}

void UdpBroad::Stop() {
  if (UDPrecv) UDPrecv->Close();
  UDPrecv.reset();
}

}  // namespace geo::QA
