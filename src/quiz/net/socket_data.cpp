/*
 * Writes and reads the length-prefixed frames of two formats: a command byte, a 16-bit length and
 * the body, or a 32-bit length and the payload. Numbers travel low byte first and are built by
 * shifts, so the machine's own byte order plays no part.
 */
#include "quiz/net/socket_data.h"

namespace geo::QA {

Result<std::string> EncodeFrame(const SocketData& data) {
  // Must come before the cast to 16 bits, which drops the higher bits: 65537 would become 1.
  if (data.body.size() > kQuizMaxBody)
    return Failure{"the body of " + std::to_string(data.body.size()) +
                   " bytes is longer than a frame holds"};
  auto length = static_cast<std::uint16_t>(data.body.size());
  std::string out;
  out.reserve(kQuizHeaderBytes + data.body.size());
  out.push_back(static_cast<char>(data.cmd));
  // A length of 300 is 0x012c and goes out as 0x2c, 0x01.
  out.push_back(static_cast<char>(length & 0xff));
  out.push_back(static_cast<char>(length >> 8));
  out += data.body;
  return out;
}

Result<std::string> EncodeLanFrame(std::string_view payload) {
  if (static_cast<std::int64_t>(payload.size()) > kLanMaxPayload)
    return Failure{"the payload is longer than a frame holds"};
  auto length = static_cast<std::uint32_t>(payload.size());
  std::string out;
  out.reserve(kLanHeaderBytes + payload.size());
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((length >> shift) & 0xff));
  out += payload;
  return out;
}

std::uint16_t ReadUint16(std::string_view bytes) {
  // Too few bytes read as 0, just like a real zero, so a caller that must tell them apart checks
  // the size first.
  if (bytes.size() < 2) return 0;
  auto byte = [&](std::size_t i) {
    // Going through unsigned char stops sign extension where char is signed: 0xc8 gives 200, not
    // -56.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]));
  };
  return static_cast<std::uint16_t>(byte(0) | (byte(1) << 8));
}

std::int32_t ReadInt32(std::string_view bytes) {
  if (bytes.size() < 4) return 0;
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  // Four bytes of 0xff come out as -1, so a length read this way can be negative.
  return static_cast<std::int32_t>(value);
}

}  // namespace geo::QA
