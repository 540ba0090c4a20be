#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "quiz/net/send_msg.h"

namespace geo::QA {

class SocketClient;

// The quiz's face on its connection: the server's address (Settings().quiz_host and
// quiz_port), the heart-beat, and the events that the quiz listens to. Main thread.
class SocketClientManager : public Component {
 public:
  static inline Handle<SocketClientManager> instance;

  Handle<SocketClient> Client;
  Signal<const std::string&> ReceivceMsgEvent;  // every body but the server's "pong"
  Signal<> DisconnectEvent;

  float heartBeatTime = 30;  // seconds without a send before a heart-beat goes out
  float heartTimer = 0;      // seconds since the last send; runs only while connected

  bool IsConnected() const;
  void ConnectServer(std::function<void(bool)> action);
  void DisconnectServer();
  void SendMsg(const QA::SendMsg& msg);
  void SendHeartMsg();
  void ResetTime() { heartTimer = 0; }

  void ReceiveMsg(const std::string& bytes);
  void Disconnect();

 protected:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

 private:
  Connection received_, ended_;
};

}  // namespace geo::QA
