#pragma once

#include <string>

#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo::bake {

// The bake's own picture reading and writing, until the platform's codecs can take over:
// only the Picture type is shared with it.
Result<Picture> ReadPicture(const std::string& path);  // PNG, JPEG or WebP
Result<> WritePng(const std::string& path, const Picture& picture);
Result<> WriteJpeg(const std::string& path, const Picture& picture, int quality = 88);
Picture BlankPicture(int width, int height);  // transparent black

}  // namespace geo::bake
