/*
 * Checks the size on disk, then reads, decodes and, if needed, shrinks a picture, returning at the
 * first step that fails.
 */
#include "foundation/kit/gallery_picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/storage/files.h"

namespace geo {

Result<Picture> LoadGalleryPicture(const std::string& path, int max_side) {
  std::error_code error;
  const auto bytes_on_disk = std::filesystem::file_size(path, error);
  if (error) return Failure{path + ": " + error.message()};
  if (static_cast<long long>(bytes_on_disk) > kMaxGalleryFileBytes) {
    return Failure{path + ": too large for a picture (" + std::to_string(bytes_on_disk >> 20) +
                   " MB)"};
  }
  auto bytes = ReadFile(path);
  if (!bytes) return Failure{bytes.error()};
  auto picture = DecodePicture(*bytes);
  if (!picture) return Failure{path + ": " + picture.error()};
  const int longer = std::max(picture->width, picture->height);
  if (longer <= max_side) return std::move(*picture);
  // 4000 x 3000 with a limit of 256 gives 0.064 and so 256 x 192. The floor of 1 matters for thin
  // pictures: 4000 x 3 would otherwise round to a height of 0.
  const float scale = static_cast<float>(max_side) / static_cast<float>(longer);
  const int width = std::max(1, static_cast<int>(std::lround(picture->width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(picture->height * scale)));
  return Resized(*picture, width, height);
}

}  // namespace geo
