/*
 * Passes the platform's device identifier through, asking for it at each call.
 */
#include "foundation/core/device_id.h"

#include "platform/device/device_id.h"

namespace geo {

std::string DeviceID::Get() { return DeviceIdentifier(); }

}  // namespace geo
