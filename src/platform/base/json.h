#pragma once

// Slow to compile: include it from .cpp files only, and json_fwd.h from headers.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/base/json_fwd.h"
#include "platform/base/result.h"

namespace geo {

// Refuses broken text and nesting deep enough to overflow the stack.
Result<Json> ParseJson(std::string_view text);

// Compact text; invalid UTF-8 is replaced instead of throwing.
std::string ToText(const Json& json);

// Readers for outside data: a missing key, a null or a wrong type gives the fallback.
const Json& Member(const Json& object, std::string_view key);  // null when absent
const Json& ArrayAt(const Json& object, std::string_view key);
std::string StringAt(const Json& object, std::string_view key, std::string fallback = {});
int IntAt(const Json& object, std::string_view key, int fallback = 0);
double NumberAt(const Json& object, std::string_view key, double fallback = 0);
bool BoolAt(const Json& object, std::string_view key, bool fallback = false);

}  // namespace geo
