#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace geo::QA {

enum class FrameFormat {
  Quiz,  // command byte, 16-bit length
  Lan,   // 32-bit signed length
};

struct Frame {
  std::int8_t cmd = 0;  // the quiz frame's command; 0 for the LAN format
  std::string body;
};

// Cuts frames from a byte stream fed in pieces of any size: a frame split at any byte, header
// included, comes out once and whole, frames in stream order. One per connection.
class FrameReader {
 public:
  explicit FrameReader(FrameFormat format) : format_(format) {}

  // The frames that these bytes complete, in order. A LAN length below 0 or above
  // kLanMaxPayload fails the stream for good (the frames before it still come out): drop the
  // peer then.
  std::vector<Frame> Feed(std::string_view bytes);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  // Bytes of a frame that is not complete yet, and how many it still lacks (counting only the
  // header while that is incomplete).
  std::size_t pendingBytes() const { return pending_.size(); }
  std::size_t lacking() const;

 private:
  std::size_t HeaderBytes() const;
  // The body length in a complete header; negative when the header is invalid.
  std::int64_t BodyBytes(std::string_view header) const;

  FrameFormat format_;
  std::string pending_;
  std::string error_;
};

}  // namespace geo::QA
