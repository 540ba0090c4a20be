#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/math/color.h"

namespace geo {

// Pixels in memory: RGBA, 8 bits a channel, straight alpha, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  Picture() = default;
  Picture(int width, int height, Color fill = Color::Clear());

  bool empty() const { return rgba.empty(); }
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
  Color Get(int x, int y) const;        // outside the picture, the nearest edge pixel
  void Set(int x, int y, Color color);  // outside the picture, nothing
  // Bilinear; u and v run 0..1 from the top left corner.
  Color Sample(float u, float v) const;
};

// The largest picture that decoding accepts: a side in pixels, and its RGBA bytes.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPictureBytes = std::int64_t{256} << 20;

// Box average on an axis that shrinks, bilinear on one that grows; both weigh colour by alpha,
// so transparent pixels do not darken their neighbours.
Picture Resized(const Picture& source, int width, int height);
// Always width × height; whatever lies outside the source is clear.
Picture Cropped(const Picture& source, int x, int y, int width, int height);

// PNG, JPEG or WebP. Refuses anything else, truncated files, and pictures larger than the
// limits above. Safe on any bytes, and on any thread.
Result<Picture> DecodePicture(std::string_view bytes);
std::string EncodePng(const Picture& picture);
// JPEG holds no alpha: the colour is written as it is. Empty for an empty picture.
std::string EncodeJpeg(const Picture& picture, int quality = 88);

}  // namespace geo
