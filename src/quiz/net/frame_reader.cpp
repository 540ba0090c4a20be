/*
 * Feed gathers the stream in pending_, cuts every whole frame off its front and keeps the
 * unfinished tail for the next call. HeaderBytes and BodyBytes carry the length rules of the two
 * formats. Once a bad length has set error_, Feed takes nothing more in.
 */
#include "quiz/net/frame_reader.h"

#include "quiz/net/socket_data.h"

namespace geo::QA {

std::size_t FrameReader::HeaderBytes() const {
  return format_ == FrameFormat::Quiz ? kQuizHeaderBytes : kLanHeaderBytes;
}

std::int64_t FrameReader::BodyBytes(std::string_view header) const {
  if (format_ == FrameFormat::Quiz) return ReadUint16(header.substr(1));
  std::int64_t length = ReadInt32(header);
  // A negative length passes through unchanged, so both bad cases reach the callers as a negative
  // number.
  return length > kLanMaxPayload ? -1 : length;
}

std::size_t FrameReader::lacking() const {
  if (pending_.empty()) return 0;
  if (pending_.size() < HeaderBytes()) return HeaderBytes() - pending_.size();
  auto body = BodyBytes(pending_);
  // Feed leaves no whole frame in pending_, so this difference stays above zero.
  return body < 0 ? 0 : HeaderBytes() + static_cast<std::size_t>(body) - pending_.size();
}

std::vector<Frame> FrameReader::Feed(std::string_view bytes) {
  std::vector<Frame> frames;
  if (failed()) return frames;
  pending_.append(bytes);
  std::size_t at = 0;  // start of the first frame not yet cut
  std::string_view stream = pending_;
  while (stream.size() - at >= HeaderBytes()) {
    auto header = stream.substr(at, HeaderBytes());
    auto body = BodyBytes(header);
    if (body < 0) {
      error_ = "a frame length of " + std::to_string(ReadInt32(header)) + " bytes is out of range";
      pending_.clear();
      return frames;
    }
    auto size = HeaderBytes() + static_cast<std::size_t>(body);
    if (stream.size() - at < size) break;
    Frame frame;
    frame.cmd = format_ == FrameFormat::Quiz ? static_cast<std::int8_t>(header[0]) : 0;
    frame.body.assign(stream.substr(at + HeaderBytes(), static_cast<std::size_t>(body)));
    frames.push_back(std::move(frame));
    at += size;
  }
  // `stream` views pending_, so the cut frames are erased only after the loop.
  pending_.erase(0, at);
  return frames;
}

}  // namespace geo::QA
