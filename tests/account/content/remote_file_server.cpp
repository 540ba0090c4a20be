/*
 * Serves one in-memory file over HTTP and bends its answers to a Behaviour that the test sets from
 * its own thread. The handler takes a copy of that Behaviour at the start of a request, answers
 * HEAD by status or length, and streams GET bodies in pieces of at most 8192 bytes. One mutex
 * guards the behaviour and the recorded Range headers, since server threads and the test both
 * touch them.
 */
#include "remote_file_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace geo::testing {

std::string PatternBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // A fixed seed makes the bytes the same on each run. The state wraps modulo 2^32 and its top
  // byte is taken, because the low bits of such a generator repeat after short periods; the first
  // byte is 5.
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

RemoteFileServer::RemoteFileServer(std::string bytes) : bytes_(std::move(bytes)) {
  server_.routes().Get(
      "/files/.*", [this](const httplib::Request& request, httplib::Response& response) {
        // One copy serves the whole request, so a Set during a transfer affects later requests
        // only.
        const Behaviour behaviour = Get();
        // httplib sends HEAD requests to Get routes too, so the handler tells them apart itself.
        const bool head = request.method == "HEAD";
        if (head) {
          if (behaviour.headStatus != 0) {
            response.status = behaviour.headStatus;
            return;
          }
          if (behaviour.headWithoutLength) {
            response.set_chunked_content_provider(
                "application/zip", [](std::size_t, httplib::DataSink&) { return false; });
            return;
          }
          if (behaviour.headLength >= 0) {
            response.set_content_provider(
                static_cast<std::size_t>(behaviour.headLength), "application/zip",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
          }
        } else {
          // Recorded before the status check, so a GET answered with an error is listed too.
          Record(request.get_header_value("Range"));
          if (behaviour.getStatus != 0) {
            response.status = behaviour.getStatus;
            response.set_content("an error page, not the file", "text/html");
            return;
          }
          if (behaviour.ignoreRanges || behaviour.chunked) IgnoreRanges(request);
          // httplib reads the ranges after the handler returns, so moving the start here moves the
          // slice sent: with a shift of 10, a range from byte 100 starts at 90.
          if (behaviour.rangeShift != 0 && !request.ranges.empty()) {
            const_cast<httplib::Request&>(request).ranges[0].first -= behaviour.rangeShift;
          }
        }
        if (!head && behaviour.chunked) {
          const auto end = behaviour.cutAt >= 0 ? behaviour.cutAt : std::int64_t(bytes_.size());
          response.set_chunked_content_provider(
              "application/zip", [this, end](std::size_t offset, httplib::DataSink& sink) {
                // With end at 10000 the pieces are 8192 and 1808 bytes, then the size is 0 and the
                // body ends normally.
                const auto size = std::min<std::int64_t>(8192, end - std::int64_t(offset));
                if (size <= 0) {
                  sink.done();
                  return true;
                }
                return sink.write(bytes_.data() + offset, static_cast<std::size_t>(size));
              });
          return;
        }
        response.set_content_provider(
            bytes_.size(), "application/zip",
            [this, behaviour](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
              const auto at = static_cast<std::int64_t>(offset);
              // Returning false breaks the connection short of the announced length, which is how
              // a client sees a cut.
              if (behaviour.cutAt >= 0 && at >= behaviour.cutAt) return false;
              if (behaviour.stallAt >= 0 && at >= behaviour.stallAt) {
                while (!ending_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false;
              }
              if (behaviour.pauseMs > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(behaviour.pauseMs));
              }
              std::int64_t size = std::min<std::int64_t>(static_cast<std::int64_t>(length), 8192);
              // Shortens the last piece so the body stops exactly at the limit: a cut at 10000
              // gives 8192 bytes, then 1808.
              if (behaviour.cutAt >= 0) size = std::min(size, behaviour.cutAt - at);
              if (behaviour.stallAt >= 0) size = std::min(size, behaviour.stallAt - at);
              return sink.write(bytes_.data() + offset, static_cast<std::size_t>(size));
            });
      });
  server_.Start();
}

// A stalled provider loops until this flag is set, so it must be set before the members go. The
// server is declared last and so destroyed first, while the bytes and the mutex its handlers use
// still exist.
RemoteFileServer::~RemoteFileServer() { ending_ = true; }

std::string RemoteFileServer::Url(const std::string& name) const {
  return server_.Url("/files/" + name);
}

void RemoteFileServer::Set(const Behaviour& behaviour) {
  std::lock_guard lock(mutex_);
  behaviour_ = behaviour;
}

RemoteFileServer::Behaviour RemoteFileServer::Get() const {
  std::lock_guard lock(mutex_);
  return behaviour_;
}

void RemoteFileServer::Record(std::string range) {
  std::lock_guard lock(mutex_);
  ranges_.push_back(std::move(range));
}

std::vector<std::string> RemoteFileServer::Ranges() const {
  std::lock_guard lock(mutex_);
  return ranges_;
}

}  // namespace geo::testing
