#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/motion/routine.h"
#include "platform/net/tcp.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"
#include "quiz/net/action_queue.h"
#include "quiz/net/frame_reader.h"
#include "quiz/net/send_msg.h"
#include "quiz/net/socket_data.h"

namespace geo::QA {

// The one TCP connection to the quiz server: frames what is sent, cuts frames from what
// arrives and hands every network event to the main thread through ActionQueue, run each frame.
class SocketClient : public Component {
 public:
  Signal<const std::string&> ReceiveMsg;  // the body of one frame, whatever its command
  Signal<> Disconnect;                    // the far side ended it, or a read or send failed

  static inline Handle<SocketClient> client;
  // The instance; made on an object of its own in the active scene when there is none.
  static SocketClient& Client();

  bool IsConnected() const;
  std::optional<std::string> IPName() const;             // the local end point
  std::optional<std::string> ConnectedServerIP() const;  // the server's end point

  // Starts connecting and returns; `callback` gets IsConnected on the main thread. Refused with
  // a warning while connected. A connect still pending is dropped first: its callback never runs.
  void ConnectServer(const std::string& ip, int port, std::function<void(bool)> callback);
  // The same, as a routine that waits for the outcome.
  Routine ConnectServerAsync(std::string ip, int port, std::function<void(bool)> callback);
  void DisConnected();

  bool SendServerMsg(const SendMsg& msg);
  bool SendHeartMsg();
  // Queues one frame without waiting. Not connected: a warning and false. A body that does not
  // fit a frame, or a server that stopped reading: the connection is released, Disconnect
  // follows, and false.
  bool SendServerMessage(const SocketData& data);

  static std::uint16_t ReadUint16(std::string_view bytes) { return QA::ReadUint16(bytes); }
  // Logs the outcome of a connect.
  void ConnectedCallback(bool connected);

  std::chrono::milliseconds connectTimeout{10'000};  // name lookup and connect together
  std::size_t sendLimit = kTcpSendLimit;             // bytes waiting for a server that is slow

  std::shared_ptr<ActionQueue> actionQueue = std::make_shared<ActionQueue>();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void StartConnect(const std::string& ip, int port, std::function<void(bool)> done);
  void Received(const std::string& bytes);
  void Ended(const std::string& reason);
  void Release();

  std::unique_ptr<TcpClient> clientSocket;
  FrameReader reader_{FrameFormat::Quiz};
  std::string host_;
  int port_ = 0;
};

}  // namespace geo::QA
