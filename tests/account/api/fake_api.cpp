/*
 * Puts a recording transport under the account API: a request is kept in sent_ as an exchange that
 * stays pending until the test fills in its answer. The caller and sent_ share that exchange, so
 * setting done here is what the caller sees when it next looks.
 */
#include "fake_api.h"

#include <fmt/core.h>

namespace geo::testing {

FakeApi::FakeApi() {
  SetApiTransport([this](HttpRequestSpec spec) {
    auto exchange = std::make_shared<Exchange>();
    exchange->spec = std::move(spec);
    sent_.push_back(exchange);
    return exchange;
  });
}

// The transport's lambda captures this, so it must be replaced before sent_ is destroyed.
FakeApi::~FakeApi() { SetApiTransport({}); }

std::string FakeApi::Field(const std::string& name) {
  for (const auto& [key, value] : last().spec.form) {
    if (key == name) return value;
  }
  return "<absent>";
}

void FakeApi::Answer(Exchange& exchange, int status, std::string body) {
  exchange.answer.status = status;
  exchange.answer.body = std::move(body);
  exchange.done = true;
}

void FakeApi::FailLast(std::string error) {
  last().answer.error = std::move(error);
  last().done = true;
}

std::string LoginReply(int id, const std::string& token, int level, const std::string& nickname) {
  // fmt turns doubled braces into single ones. The gender goes out as text, while id, score and
  // level are numbers.
  return fmt::format(
      R"({{"code":0,"msg":"登录成功","data":{{"id":{},"phone":"13812345678","nickname":"{}",)"
      R"("gender":"2","icon":"","avatar_face":"#F2C09A","avatar_clothes":"3","api_token":"{}",)"
      R"("score":40,"level":{},"last_login_time":"2026-12-01 08:00:00",)"
      R"("create_time":"2026-09-01 08:00:00"}}}})",
      id, nickname, token, level);
}

}  // namespace geo::testing
