#pragma once

#include <nlohmann/json_fwd.hpp>

namespace geo {

// Keys keep their order, which some of our formats rely on.
using Json = nlohmann::ordered_json;

}  // namespace geo
