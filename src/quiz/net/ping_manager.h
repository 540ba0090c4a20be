#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/math/color.h"
#include "platform/net/ping.h"
#include "platform/scene/component.h"
#include "quiz/net/action_queue.h"

namespace geo {
class Text;
class Graphic;
}  // namespace geo

namespace geo::QA {

// The latency label of the quiz scene: pings the quiz server's host every 3 s and shows the time,
// green below 100 ms, yellow below 200 ms, red from there on.
class PingManager : public Component {
 public:
  Handle<Text> text;
  Handle<Graphic> image;  // tinted with the label
  bool startPing = true;
  std::string ip;  // the quiz server's address in text form; empty until looked up

  // Starts looking the host up and gives the address known so far: the lookup never holds the
  // frame up, and `ip` takes its first answer when it comes ("dns错误" when it fails).
  std::string GetIp(const std::string& url);
  void SendPing();
  static Color SetColor(float pingValue);
  // The label for a finished ping: whole milliseconds and "ms", coloured by SetColor.
  void ShowTime(double milliseconds);
  void StopPing() { startPing = false; }

  float interval = 3;  // seconds between pings
  // Whether the device has any network at all: some interface besides loopback has an address.
  std::function<bool()> hasNetwork = HasNetwork;
  static bool HasNetwork();

 protected:
  void OnBegin() override;
  void OnFrame() override;

 private:
  struct Ping {
    std::optional<Result<PingReply>> reply;  // set when it has finished
  };
  void Show(const std::string& label, Color tint);
  void Lookup(const std::string& host, bool pingAfter);

  std::shared_ptr<Ping> ping;
  std::shared_ptr<ActionQueue> queue_ = std::make_shared<ActionQueue>();
};

}  // namespace geo::QA
