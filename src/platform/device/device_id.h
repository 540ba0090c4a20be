#pragma once

#include <string>

namespace geo {

// A random identifier made on first use and kept in the persistent-data folder, stable across
// launches: 32 lower-case hexadecimal digits.
const std::string& DeviceIdentifier();
std::string DeviceModel();  // the machine's name for itself, for the account record

}  // namespace geo
