#pragma once

#include <string>

#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo {

// Files larger than this are refused before they are read: no picture a pupil picks needs more.
inline constexpr long long kMaxGalleryFileBytes = 64ll << 20;

// A picture from the gallery, scaled down so that its larger side is at most max_side pixels.
// A file that is no picture, is damaged or is too large is a failure that names it. Any thread.
Result<Picture> LoadGalleryPicture(const std::string& path, int max_side = 256);

}  // namespace geo
