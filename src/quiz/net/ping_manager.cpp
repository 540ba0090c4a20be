/*
 * Pings run one at a time: SendPing starts one, its reply comes in through queue_, and OnFrame
 * shows it and schedules the next SendPing. Without an address, SendPing looks the host up first
 * and is called again from the answer.
 */
#include "quiz/net/ping_manager.h"

#include <chrono>
#include <cmath>

#include "foundation/core/build_settings.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/net/dns.h"
#include "platform/net/tcp.h"
#include "platform/ui/text.h"

namespace geo::QA {
bool PingManager::HasNetwork() {
  return FirstInterfaceAddress(false) || FirstInterfaceAddress(true);
}

void PingManager::OnBegin() {
  // Answers wait for OnFrame, so SendPing usually still finds `ip` empty and starts the lookup
  // that leads to the first ping.
  GetIp(Settings().quiz_host);
  SendPing();
  startPing = true;
}

void PingManager::OnFrame() {
  queue_->RunAll();
  // After StopPing a finished reply stays in `ping` and is shown once startPing is set again.
  if (!startPing || !ping || !ping->reply) return;
  if (*ping->reply) {
    ShowTime((*ping->reply)->milliseconds);
  } else {
    Show("超时", SetColor(1000));
  }
  ping.reset();
  Invoke("SendPing", interval, [this] { SendPing(); });
}

std::string PingManager::GetIp(const std::string& url) {
  Lookup(url, false);
  return ip;
}

void PingManager::Lookup(const std::string& host, bool pingAfter) {
  // The answer may come after this component is gone, hence the handle and its check.
  Handle<PingManager> self(this);
  LookupHost(host, ActionQueue::Poster(queue_), [self, pingAfter](NameLookupResult found) {
    if (!self) return;
    if (!found) {
      Log::Info("dns错误");
      if (pingAfter)
        self->Invoke("SendPing", self->interval, [self] {
          if (self) self->SendPing();
        });
      return;
    }
    self->ip = found->front();
    if (pingAfter) self->SendPing();
  });
}

void PingManager::SendPing() {
  if (!hasNetwork || !hasNetwork()) {
    Messages::Show("网络连接失败!");
    Show("无网络", Color{1, 0, 0, 0.5f});
    Invoke("SendPing", interval, [this] { SendPing(); });
    return;
  }
  if (ip.empty()) {
    Lookup(Settings().quiz_host, true);
    return;
  }
  ping = std::make_shared<Ping>();
  // The callback holds the ping weakly, so a reply to one already replaced is dropped.
  std::weak_ptr<Ping> running = ping;
  PingHost(ip, Settings().quiz_port, std::chrono::seconds(2), ActionQueue::Poster(queue_),
           [running](Result<PingReply> reply) {
             if (auto target = running.lock()) target->reply = std::move(reply);
           });
}

void PingManager::ShowTime(double milliseconds) {
  // Rounding down comes before the colour is chosen: 99.7 shows as 99ms and stays green.
  int ms = static_cast<int>(std::floor(milliseconds));
  Show(std::to_string(ms) + "ms", SetColor(static_cast<float>(ms)));
}

Color PingManager::SetColor(float pingValue) {
  // 50 gives green alone, 150 red and green, thus yellow, and 200 red alone.
  return {pingValue < 100 ? 0.f : 1.f, pingValue < 200 ? 1.f : 0.f, 0, 0.5f};
}

void PingManager::Show(const std::string& label, Color tint) {
  // The tint's hue, lifted a quarter toward white and drawn opaque: at half alpha on the dark
  // blue, red and yellow text could hardly be read.
  auto lift = [](float channel) { return channel + (1 - channel) * 0.25f; };
  Color color{lift(tint.r), lift(tint.g), lift(tint.b), 1};
  if (text) {
    text->SetText(label);
    text->SetColor(color);
  }
  if (image) image->SetColor(color);
}

}  // namespace geo::QA
