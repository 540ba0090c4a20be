/*
 * Runs one TCP connection from connect to end, turning messages into frames and received bytes
 * back into bodies. Network events wait in actionQueue until OnFrame runs them, so neither data
 * nor a connect's outcome gets through while this component receives no frames. A failed send and
 * an end reported by the socket both release the socket first and then raise Disconnect;
 * DisConnected releases it without raising that signal itself.
 */
#include "quiz/net/socket_client.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"

namespace geo::QA {

SocketClient& SocketClient::Client() {
  if (!client) {
    Object& made = World::Current().activeScene().Create("SocketClient");
    made.Add<SocketClient>();
    made.Awaken();
  }
  // Relies on OnCreate having set client by now, which is why the new object is awakened before
  // the return.
  return *client;
}

void SocketClient::OnCreate() {
  // A second instance destroys its own object and leaves client pointing at the first.
  if (client && client.get() != this) {
    world().Destroy(object());
    return;
  }
  client = this;
}

void SocketClient::OnFrame() { actionQueue->RunAll(); }

// The socket's handlers hold a bare `this`, so the socket must not outlive the component.
void SocketClient::OnDestroyed() { Release(); }

bool SocketClient::IsConnected() const { return clientSocket && clientSocket->IsConnected(); }

std::optional<std::string> SocketClient::IPName() const {
  if (!IsConnected()) return std::nullopt;
  auto local = clientSocket->LocalEndpoint();
  return local ? std::optional(local->Text()) : std::nullopt;
}

std::optional<std::string> SocketClient::ConnectedServerIP() const {
  if (!IsConnected()) return std::nullopt;
  auto remote = clientSocket->RemoteEndpoint();
  return remote ? std::optional(remote->Text()) : std::nullopt;
}

void SocketClient::StartConnect(const std::string& ip, int port, std::function<void(bool)> done) {
  if (clientSocket && clientSocket->IsConnecting()) Log::Warning("上一次连接尚未完成，已取消");
  Release();  // a pending connect: its events and its callback are dropped with it
  // A fresh reader, so that half a frame left from the last connection is not joined to the first
  // bytes of this one.
  reader_ = FrameReader(FrameFormat::Quiz);
  host_ = ip;
  port_ = port;
  clientSocket = std::make_unique<TcpClient>(
      ActionQueue::Poster(actionQueue),
      TcpEvents{.onData = [this](std::string bytes) { Received(bytes); },
                .onEnd = [this](std::string reason) { Ended(reason); }});
  clientSocket->SetSendLimit(sendLimit);
  clientSocket->Connect(ip, port, connectTimeout, [this, done](Result<void> result) {
    if (result) Log::Info("连接成功{}:{}", host_, port_);
    // Passes on the state at this moment rather than the result, so a connection already lost by
    // now counts as false.
    if (done) done(IsConnected());
  });
}

void SocketClient::ConnectServer(const std::string& ip, int port,
                                 std::function<void(bool)> callback) {
  if (IsConnected()) {
    Log::Warning("已经连接过了不能再连接！");
    return;
  }
  StartConnect(ip, port, std::move(callback));
}

// The address and the callback are taken by value because the routine lives on after the call
// returns; references could dangle after the first co_await.
Routine SocketClient::ConnectServerAsync(std::string ip, int port,
                                         std::function<void(bool)> callback) {
  if (IsConnected()) {
    Log::Warning("已经连接过了不能再连接！");
    co_return;
  }
  // Shared by the routine and the connect callback, so the flag stays valid whichever of them goes
  // first.
  auto finished = std::make_shared<bool>(false);
  StartConnect(ip, port, [finished](bool) { *finished = true; });
  while (!*finished) co_await NextFrame();
  if (callback) callback(IsConnected());
}

void SocketClient::ConnectedCallback(bool connected) {
  if (connected) Log::Info("连接成功{}:{}", host_, port_);
}

void SocketClient::DisConnected() {
  if (IsConnected()) Release();
}

void SocketClient::Release() {
  // Without a socket there is nothing to do, so several paths may call this one after another.
  if (!clientSocket) return;
  clientSocket->Close();
  clientSocket.reset();
}

bool SocketClient::SendServerMsg(const SendMsg& msg) {
  return SendServerMessage(SocketData(ToText(msg)));
}

bool SocketClient::SendHeartMsg() { return SendServerMessage(SocketData()); }

bool SocketClient::SendServerMessage(const SocketData& data) {
  if (!IsConnected()) {
    Log::Warning("未连接服务器发送失败！");
    return false;
  }
  auto frame = EncodeFrame(data);
  // An encoding failure is folded into the send result, so a body too long for a frame ends the
  // connection in the same way as a failed send.
  Result<void> sent =
      frame ? clientSocket->Send(std::move(*frame)) : Result<void>(Failure{frame.error()});
  if (!sent) {
    Log::Warning("发松失败：{}", sent.error());
    Release();
    // The connection is gone all the same: its listeners hear of it as of any other end.
    actionQueue->Enqueue([self = Handle<SocketClient>(this)] {
      if (self) self->Disconnect();
    });
    return false;
  }
  Log::Info("发送消息：{}", WithoutTokens(data.body));
  return true;
}

void SocketClient::Received(const std::string& bytes) {
  // The quiz format has no invalid header: every byte belongs to some frame.
  for (const auto& frame : reader_.Feed(bytes)) {
    if (!clientSocket) return;  // a listener ended the connection
    ReceiveMsg(frame.body);
  }
}

void SocketClient::Ended(const std::string& reason) {
  Log::Info("与服务器断开{}", reason);
  // Released before the signal, so listeners see IsConnected as false and may start a new connect
  // from their handler without it being closed here afterwards.
  Release();
  Disconnect();
  Log::Warning("与服务器断开！");
}

}  // namespace geo::QA
