/*
 * Moves pictures between disk and memory: whole files are read or written at once, with decoding
 * and encoding in between, and failures return as a Result.
 */
#include "bake/pictures/picture_files.h"

#include "platform/storage/files.h"

namespace geo::bake {

Result<Picture> ReadPicture(const std::string& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return Failure{bytes.error()};
  auto picture = DecodePicture(*bytes);
  // The decoder sees only bytes, so the path is added here.
  if (!picture) return Failure{path + ": " + picture.error()};
  return picture;
}

Result<> WritePng(const std::string& path, const Picture& picture) {
  // Refused before encoding, so a file already at the path stays untouched.
  if (picture.empty()) return Failure{path + ": an empty picture"};
  return WriteFileAtomic(path, EncodePng(picture));
}

// The path's extension is not checked; callers must pass one that fits JPEG.
Result<> WriteJpeg(const std::string& path, const Picture& picture, int quality) {
  if (picture.empty()) return Failure{path + ": an empty picture"};
  return WriteFileAtomic(path, EncodeJpeg(picture, quality));
}

Picture BlankPicture(int width, int height) { return Picture(width, height, Color::Clear()); }

}  // namespace geo::bake
