#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "support/http_test_server.h"

// A server of one remote file at /files/NAME for the downloaders' tests, which can misbehave
// as the servers out there do: cut the body, stall, ignore ranges, lie about the length.
namespace geo::testing {

class RemoteFileServer {
 public:
  struct Behaviour {
    std::int64_t cutAt = -1;       // the body ends (connection closed) at this byte of the file
    std::int64_t stallAt = -1;     // no byte after this one until the test ends
    std::int64_t headLength = -1;  // HEAD announces this length instead of the file's
    bool headWithoutLength = false;
    int headStatus = 0;  // HEAD answers this status instead
    int getStatus = 0;   // GET answers this status instead
    bool ignoreRanges = false;
    int pauseMs = 0;       // between pieces of 8 KiB
    std::int64_t rangeShift = 0;  // a 206 starts this many bytes before the byte asked for
    bool chunked = false;  // GET answers the whole file without a length, ending at cutAt
  };

  explicit RemoteFileServer(std::string bytes);
  ~RemoteFileServer();

  std::string Url(const std::string& name = "course.zip") const;
  const std::string& bytes() const { return bytes_; }

  void Set(const Behaviour& behaviour);
  // The Range header of each GET so far ("" when none).
  std::vector<std::string> Ranges() const;

 private:
  Behaviour Get() const;
  void Record(std::string range);

  std::string bytes_;
  mutable std::mutex mutex_;
  Behaviour behaviour_;
  std::vector<std::string> ranges_;
  std::atomic<bool> ending_{false};
  HttpTestServer server_;
};

// A file of `size` bytes in which most pieces differ.
std::string PatternBytes(std::size_t size);

}  // namespace geo::testing
