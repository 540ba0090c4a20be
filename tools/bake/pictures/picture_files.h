#pragma once

#include <string>

#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo::bake {

// Picture files for the stages, over the platform's codecs; failures name the file.
Result<Picture> ReadPicture(const std::string& path);  // PNG, JPEG or WebP
Result<> WritePng(const std::string& path, const Picture& picture);
Result<> WriteJpeg(const std::string& path, const Picture& picture, int quality = 88);
Picture BlankPicture(int width, int height);  // transparent black

}  // namespace geo::bake
