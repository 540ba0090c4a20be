#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"

// The frames on the wire. The quiz server's: a signed command byte, the body length as an
// unsigned 16-bit little-endian number, the body. The LAN server's: the payload length as a
// signed 32-bit little-endian number, the payload.
namespace geo::QA {

inline constexpr std::size_t kQuizHeaderBytes = 3;
inline constexpr std::size_t kQuizMaxBody = 65535;
inline constexpr std::size_t kLanHeaderBytes = 4;
inline constexpr std::int64_t kLanMaxPayload = 16 * 1024 * 1024;  // larger lengths drop the peer

inline constexpr std::int8_t kCmdHeartBeat = 0;
inline constexpr std::int8_t kCmdMessage = 1;

// One frame of the quiz server to send.
struct SocketData {
  std::int8_t cmd = kCmdMessage;
  std::uint16_t dataLength = 0;  // wraps for a body beyond kQuizMaxBody, which cannot be sent
  std::string body;              // UTF-8 text, no terminator or byte-order mark

  // A message frame with the text as its body.
  explicit SocketData(std::string text)
      : dataLength(static_cast<std::uint16_t>(text.size())), body(std::move(text)) {}
  // The heart-beat: command 0, no body.
  SocketData() : cmd(kCmdHeartBeat) {}

  static std::string GetBodyString(std::string_view bytes) { return std::string(bytes); }
};

// The header and body in one buffer of 3 + body bytes; a body beyond 65,535 bytes fails.
Result<std::string> EncodeFrame(const SocketData& data);
// The LAN server's frame; a payload beyond kLanMaxPayload fails.
Result<std::string> EncodeLanFrame(std::string_view payload);

// The first two bytes as an unsigned 16-bit little-endian number.
std::uint16_t ReadUint16(std::string_view bytes);
// The first four bytes as a signed 32-bit little-endian number.
std::int32_t ReadInt32(std::string_view bytes);

}  // namespace geo::QA
