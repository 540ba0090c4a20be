#pragma once

#include <functional>
#include <string>

// What the TCP, UDP, name lookup and ping services share. Their work runs on the platform's
// network threads; every event they raise goes through the poster their owner gives, which
// hands it to the main thread (MainThread::Post, or a component's own queue drained each frame).
namespace geo {

using NetPost = std::function<void(std::function<void()>)>;

// An address in text form and a port: "127.0.0.1", 2022.
struct Endpoint {
  std::string address;
  int port = 0;
  std::string Text() const;  // "127.0.0.1:2022", "[::1]:2022"
};

}  // namespace geo
