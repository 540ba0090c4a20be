#pragma once

#include <string>

namespace geo {

// A random identifier made on first use and kept in the persistent-data folder, as "device_id",
// stable across launches: 32 lower-case hexadecimal digits. A damaged file is replaced. Any thread.
const std::string& DeviceIdentifier();

// The machine's model for the account record: its maker's product name where the firmware gives
// one, else the system and processor, as "Linux x86_64".
std::string DeviceModel();

}  // namespace geo
