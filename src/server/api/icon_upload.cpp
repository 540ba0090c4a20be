/*
 * Turns an uploaded picture into a stored file with a random name. The declared size is read from
 * the raw header first, and only a picture within the limits is decoded, scaled down if needed and
 * encoded again. IsIconName recognises the names made here, so the two must change together.
 */
#include "server/api/icon_upload.h"

#include <algorithm>
#include <cstdint>

#include "platform/picture/picture.h"
#include "platform/storage/files.h"
#include "server/api/secrets.h"

namespace geo {
namespace {

// Up to four bytes: a PNG side may claim 2^32 - 1, which a check of the limits then refuses.
std::int64_t BigEndian(std::string_view bytes, size_t at, int count) {
  // The caller makes sure that the bytes are there. 00 00 02 00 gives 512; the cast keeps a byte
  // of 0x80 or more from being sign-extended.
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

Result<PictureSize> PngSize(std::string_view bytes) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return Failure{"a damaged PNG"};
  // Eight bytes of signature, four of length and four of type put the width at 16 and the height
  // at 20, which is why 24 bytes are required.
  return PictureSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// Walks from segment to segment until one declares the frame; the caller has already matched the
// start-of-image marker.
Result<PictureSize> JpegSize(std::string_view bytes) {
  size_t at = 2;  // after the start-of-image marker
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return Failure{"a damaged JPEG"};
    const int marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const std::int64_t length = BigEndian(bytes, at + 2, 2);
    // The length counts its own two bytes, so a smaller one is damage. A segment at 2 with length
    // 16 leads to the next at 20.
    if (length < 2) return Failure{"a damaged JPEG"};
    // Start-of-frame markers C0–CF, except C4 (tables), C8 (reserved) and CC (arithmetic).
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // After marker, length and one precision byte come the height at 5 and the width at 7, in
      // that order; nine bytes cover both.
      if (at + 9 > bytes.size()) break;
      return PictureSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    at += 2 + length;
  }
  return Failure{"a JPEG without a frame header"};
}

bool HasClearPixels(const Picture& picture) {
  // Alpha is every fourth byte, starting at index 3.
  for (size_t i = 3; i < picture.rgba.size(); i += 4) {
    if (picture.rgba[i] != 255) return true;
  }
  return false;
}

}  // namespace

Result<PictureSize> SniffPictureSize(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return PngSize(bytes);
  if (bytes.starts_with("\xFF\xD8\xFF")) return JpegSize(bytes);
  return Failure{"not a PNG or JPEG picture"};
}

Result<std::string> SaveIcon(std::string_view bytes, const std::string& folder,
                             const IconLimits& limits) {
  if (bytes.size() > limits.max_bytes) return Failure{"the picture is too large"};
  const auto size = SniffPictureSize(bytes);
  if (!size) return Failure{size.error()};
  if (size->width < 1 || size->height < 1 || size->width > limits.max_side ||
      size->height > limits.max_side) {
    return Failure{"the picture's sides are out of range"};
  }
  // Decoding waits until the declared sides have passed, since its memory grows with them.
  auto picture = DecodePicture(bytes);
  if (!picture) return Failure{picture.error()};

  const int side = std::max(picture->width, picture->height);
  if (side > limits.kept_side) {
    // With kept_side 512, 2000 x 1000 becomes 512 x 256. The floor of 1 matters for thin pictures:
    // 4096 x 2 would round to a height of 0.
    const double scale = static_cast<double>(limits.kept_side) / side;
    *picture = Resized(*picture, std::max(1, static_cast<int>(picture->width * scale + 0.5)),
                       std::max(1, static_cast<int>(picture->height * scale + 0.5)));
  }
  // JPEG has no alpha channel, so a picture with any pixel not fully opaque is kept as PNG.
  const bool png = HasClearPixels(*picture);
  const std::string name = RandomToken().substr(0, 32) + (png ? ".png" : ".jpg");
  auto written =
      WriteFileAtomic(folder + "/" + name, png ? EncodePng(*picture) : EncodeJpeg(*picture));
  if (!written) return Failure{written.error()};
  return name;
}

// With only hexadecimal digits before the extension, a name that passes cannot hold a path
// separator or lead to another folder.
bool IsIconName(std::string_view name) {
  if (name.size() != 36) return false;
  const std::string_view stem = name.substr(0, 32), extension = name.substr(32);
  if (extension != ".jpg" && extension != ".png") return false;
  return std::all_of(stem.begin(), stem.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace geo
