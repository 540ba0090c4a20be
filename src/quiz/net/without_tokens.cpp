#include "platform/base/json.h"
#include "quiz/net/action_queue.h"

namespace geo::QA {
namespace {

void Mask(Json& json) {
  if (json.is_object()) {
    for (auto& [key, value] : json.items()) {
      if (key == "token")
        value = "***";
      else
        Mask(value);
    }
  } else if (json.is_array()) {
    for (auto& item : json) Mask(item);
  }
}

}  // namespace

std::string WithoutTokens(std::string_view text) {
  // A text that is no JSON could still hold a token: it is not shown at all.
  auto json = ParseJson(text);
  if (!json) return text.find("token") == std::string_view::npos ? std::string(text) : "（已隐去）";
  Mask(*json);
  return ToText(*json);
}

}  // namespace geo::QA
