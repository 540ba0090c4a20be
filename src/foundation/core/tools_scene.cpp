/*
 * Carries out the helpers that act on the running app and its machine: delayed actions, simulated
 * clicks, picture scaling, network checks and starting programs. They share no state and can be
 * called in any order. Failures in the network checks and in starting a program are logged here,
 * and the caller gets at most a bool.
 */
#include <dirent.h>

#include <cmath>
#include <fstream>

#include "foundation/core/app_config.h"
#include "foundation/core/tools.h"
#include "platform/base/log.h"
#include "platform/device/opener.h"
#include "platform/net/reachability.h"
#include "platform/scene/object.h"
#include "platform/ui/events.h"

namespace geo {

Tween Tools::DelayInvoke(std::function<void()> eventName, float time) {
  return Tween::Delay(time, std::move(eventName));
}

void Tools::InvokeUIEvent(Object& obj) {
  Log::Info("触发UI:{}上的事件", obj.name);
  PointerEventData event;
  event.pointerPress = &obj;
  event.hit = &obj;
  // Climbs from the object towards the root, and the first shown click handler takes the event.
  // The return also stops the walk over components that the handler may have changed. With no
  // handler found, nothing is delivered.
  for (Object* at = &obj; at; at = at->parent()) {
    for (auto& component : at->components()) {
      if (auto* handler = dynamic_cast<PointerClickHandler*>(component.get());
          handler && component->isShown()) {
        handler->OnPointerClick(event);
        return;
      }
    }
  }
}

Picture Tools::ScaleTexture(const Picture& source, int targetWidth, int targetHeight) {
  Picture scaled(std::max(targetWidth, 0), std::max(targetHeight, 0));
  if (source.empty()) return scaled;
  for (int y = 0; y < scaled.height; ++y) {
    for (int x = 0; x < scaled.width; ++x) {
      // Sample at the corner of the target pixel: (x / width) in the source's 0..1 span.
      const float u = static_cast<float>(x) / targetWidth;
      const float v = static_cast<float>(y) / targetHeight;
      // Texel centres sit at half pixels, so a same-size copy blends each pixel with the one
      // before it: the corners, not the centres.
      const float sx = u * source.width - 0.5f, sy = v * source.height - 0.5f;
      // Floor, not a plain cast: a same-size copy has sx = -0.5 at x = 0, which must give x0 = -1
      // and fx = 0.5. Get is therefore asked for positions just outside the source. Halving a
      // width of 4 puts x = 1 at sx = 1.5, midway between columns 1 and 2.
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const float fx = sx - x0, fy = sy - y0;
      const Color top = Mix(source.Get(x0, y0), source.Get(x0 + 1, y0), fx);
      const Color bottom = Mix(source.Get(x0, y0 + 1), source.Get(x0 + 1, y0 + 1), fx);
      scaled.Set(x, y, Mix(top, bottom, fy));
    }
  }
  return scaled;
}

void Tools::CheckIsWIFI(const std::function<void()>& callback) {
  // A local network is up when any interface but loopback reports "up".
  bool connected = false;
  if (DIR* folder = opendir("/sys/class/net")) {
    while (dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name == "." || name == ".." || name == "lo") continue;
      std::ifstream state("/sys/class/net/" + name + "/operstate");
      std::string word;
      if (state >> word && word == "up") connected = true;
    }
    closedir(folder);
  }
  // The callback runs before this method returns. When connected without a callback, nothing
  // happens and nothing is logged.
  if (connected && callback) {
    callback();
  } else if (!connected) {
    Log::Info("wifi未连接");
  }
}

bool Tools::PingNetwork() {
  const HostPort server = HostOfUrl(AppConfigInfo::ApiBase());
  // Port 0 is taken as the sign that the address could not be read, so no connection is tried.
  if (server.port == 0) {
    Log::Info("网络连接信号异常{}", "the API address is not a web address");
    return false;
  }
  const Reachability answer = CheckReachable(server.host, server.port, 3000);
  switch (answer.status) {
    case Reachability::Status::Reached:
      Log::Info("网络连接信号正常");
      return true;
    case Reachability::Status::NoAnswer:
      Log::Info("网络连接无信号");
      return false;
    case Reachability::Status::Error:
      Log::Info("网络连接信号异常{}", answer.error);
      return false;
  }
  return false;
}

bool Tools::LaunchApp(std::string_view pkgName) {
  // The qualifier is needed: inside this member, a bare LaunchApp would name the member itself,
  // not the platform's function.
  auto started = geo::LaunchApp(pkgName);
  if (!started) Log::Warning("{}", started.error());
  return static_cast<bool>(started);
}

}  // namespace geo
