#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/base/result.h"
#include "platform/picture/picture.h"

namespace geo {

// A printed picture that the tracker looks for: its name, its pixels, and its printed width
// in world units (its height follows from the picture's aspect ratio).
struct TargetPicture {
  std::string name;
  std::shared_ptr<const Picture> picture;
  float width = 1;
};

// A paper cube with a picture on each face, in the order +x, −x, +y, −y, +z, −z. Seen from
// outside, a face's picture runs right and up along these cube axes:
//   +x: right +z, up +y     −x: right −z, up +y     +z: right −x, up +y
//   −z: right +x, up +y     +y: right +x, up +z     −y: right +x, up −z
// so the −z face is placed like a picture target. A face without a picture is not looked for.
struct CubeTarget {
  std::string name;
  std::array<std::shared_ptr<const Picture>, 6> faces;
  float size = 1;  // edge length in world units
};

// The target as the tracker holds it, once its pictures are read.
struct LoadedTarget {
  std::string name;
  float width = 1, height = 1;  // world units; a cube's both are its edge
  float aspectRatio() const { return width / height; }
  bool cube = false;
};

// Reads a target picture from the resources (a path as "AR/Targets/Earth"): a failure when
// the resource is missing or no picture.
Result<TargetPicture> LoadTargetPicture(const std::string& name, const std::string& resource,
                                        float width = 1);

}  // namespace geo
