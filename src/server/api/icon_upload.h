#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"

// Profile pictures that pupils upload: only PNG or JPEG pictures within the limits are taken,
// and each is kept re-encoded (which also drops whatever the camera wrote into the file, such
// as where it was taken) under a random name.
namespace geo {

struct IconLimits {
  std::size_t max_bytes = 2 << 20;  // of the upload
  int max_side = 4096;              // pixels, read from the header before anything is decoded
  int kept_side = 512;              // larger pictures are scaled down to this
};

// The width and height that a PNG or JPEG header declares; a failure for anything else.
struct PictureSize {
  std::int64_t width = 0, height = 0;
};
Result<PictureSize> SniffPictureSize(std::string_view bytes);

// Checks the upload and writes it into `folder`; gives the new file's name.
Result<std::string> SaveIcon(std::string_view bytes, const std::string& folder,
                             const IconLimits& limits);

// A name that SaveIcon could have given: 32 hexadecimal digits and ".jpg" or ".png".
bool IsIconName(std::string_view name);

}  // namespace geo
