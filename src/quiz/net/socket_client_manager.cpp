/*
 * Stands between the quiz and SocketClient, passing messages down and bodies and disconnects up,
 * and keeps a quiet connection alive with heart-beats. OnBegin must have run before anything
 * travels upwards, since it subscribes to the client's signals. Both kinds of send reset
 * heartTimer, so ordinary traffic puts off the next beat.
 */
#include "quiz/net/socket_client_manager.h"

#include "foundation/core/build_settings.h"
#include "platform/base/log.h"
#include "platform/motion/clock.h"
#include "quiz/net/action_queue.h"
#include "quiz/net/socket_client.h"

namespace geo::QA {

void SocketClientManager::OnCreate() { instance = this; }

void SocketClientManager::OnBegin() {
  Client = &SocketClient::Client();
  received_ = Client->ReceiveMsg.Connect([this](const std::string& bytes) { ReceiveMsg(bytes); });
  ended_ = Client->Disconnect.Connect([this] { Disconnect(); });
}

void SocketClientManager::OnFrame() {
  if (!IsConnected()) return;
  heartTimer += Time::unscaledDelta();  // real time: a paused game still beats
  // At the default of 30 the beat leaves on the first frame past 30 seconds, and SendHeartMsg
  // restarts the count.
  if (heartTimer > heartBeatTime) SendHeartMsg();
}

bool SocketClientManager::IsConnected() const { return Client && Client->IsConnected(); }

void SocketClientManager::ConnectServer(std::function<void(bool)> action) {
  // A connect may be asked for before OnBegin has found the client.
  if (!Client) Client = &SocketClient::Client();
  // The outcome arrives later, when this manager may be gone; the handle guards the timer, while
  // the caller's action runs either way.
  Handle<SocketClientManager> self(this);
  Client->ConnectServer(Settings().quiz_host, Settings().quiz_port, [self, action](bool connected) {
    Log::Info("连接是否成功:{}", connected);
    if (action) action(connected);
    // The timer stands still while disconnected. Left at 25 by an earlier connection, it would
    // send the first beat after 5 seconds instead of 30.
    if (self) self->heartTimer = 0;
  });
}

void SocketClientManager::DisconnectServer() {
  if (Client) Client->DisConnected();
  Log::Info("退出客户端");
}

void SocketClientManager::SendMsg(const QA::SendMsg& msg) {
  heartTimer = 0;
  // The result is dropped: a send that breaks a live connection is reported through Disconnect,
  // and one without a connection is only logged.
  if (Client) (void)Client->SendServerMsg(msg);
}

void SocketClientManager::SendHeartMsg() {
  heartTimer = 0;
  if (Client) (void)Client->SendHeartMsg();
  Log::Info("心跳消息");
}

void SocketClientManager::ReceiveMsg(const std::string& bytes) {
  std::string text = SocketData::GetBodyString(bytes);
  Log::Info("服务器返回消息:{}", WithoutTokens(text));
  if (text != "pong") ReceivceMsgEvent(text);
}

void SocketClientManager::Disconnect() {
  // When the signal brings us here, the client has already released the socket that ended; a
  // direct call to this method closes a live one.
  DisconnectServer();
  if (!DisconnectEvent.empty()) DisconnectEvent();
  Log::Info("服务器断开连接");
}

}  // namespace geo::QA
