#pragma once

#include <string>

namespace geo {

struct DeviceID {
  // The platform's identifier of this device: stable across launches.
  static std::string Get();
};

}  // namespace geo
