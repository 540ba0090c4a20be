// Any bytes at all, as the stream from the quiz server or a LAN client: cut into frames in two
// different splits, the frames must agree, and every body must read as a message or fail
// cleanly, as must the bytes themselves read as a client's message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/base/log.h"
#include "quiz/net/frame_reader.h"
#include "quiz/net/receive_msg.h"
#include "quiz/net/receive_msg_controller.h"
#include "quiz/net/send_msg.h"

namespace {

std::vector<geo::QA::Frame> Cut(geo::QA::FrameFormat format, std::string_view bytes,
                                std::size_t split, bool& failed) {
  geo::QA::FrameReader reader(format);
  std::vector<geo::QA::Frame> frames;
  for (auto piece : {bytes.substr(0, split), bytes.substr(split)}) {
    auto cut = reader.Feed(piece);
    frames.insert(frames.end(), cut.begin(), cut.end());
  }
  failed = reader.failed();
  return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  geo::Log::SetEnabled(false);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (auto format : {geo::QA::FrameFormat::Quiz, geo::QA::FrameFormat::Lan}) {
    bool failed_whole = false, failed_split = false;
    auto whole = Cut(format, bytes, bytes.size(), failed_whole);
    auto split = Cut(format, bytes, bytes.size() / 2, failed_split);
    if (failed_whole != failed_split || whole.size() != split.size()) std::abort();
    for (std::size_t i = 0; i < whole.size(); ++i)
      if (whole[i].body != split[i].body || whole[i].cmd != split[i].cmd) std::abort();
    geo::QA::ReceiveMsgController controller;
    for (const auto& frame : whole) controller.GetMsgInfo(frame.body);
  }
  (void)geo::QA::ParseReceiveMsg(bytes);
  (void)geo::QA::ParseSendMsg(bytes);
  return 0;
}
