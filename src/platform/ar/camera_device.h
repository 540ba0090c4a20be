#pragma once

#include <memory>
#include <string>

#include "platform/ar/camera_source.h"

namespace geo {

// A V4L2 camera read through libavdevice, which is loaded on first use (it is large, and most
// runs never open a camera). Pictures are decoded on a thread of the source's own.
Result<std::unique_ptr<CameraSource>> OpenCameraDevice(const std::string& path, CameraFailure* why);

}  // namespace geo
