#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/api/api_exchange.h"

// A stand-in for the account API: it keeps every request and answers when the test says so.
namespace geo::testing {

class FakeApi {
 public:
  struct Exchange : ApiExchange {
    HttpRequestSpec spec;
    HttpResponse answer;
    bool done = false;
    bool isDone() const override { return done; }
    const HttpResponse& response() const override { return answer; }
  };

  FakeApi();
  ~FakeApi();

  int count() const { return static_cast<int>(sent_.size()); }
  Exchange& last() { return *sent_.back(); }
  Exchange& at(int i) { return *sent_.at(static_cast<size_t>(i)); }
  // The value of a form field of the last request; "<absent>" when it has none.
  std::string Field(const std::string& name);

  void Answer(Exchange& exchange, int status, std::string body);
  void AnswerLast(int status, std::string body) { Answer(last(), status, std::move(body)); }
  void FailLast(std::string error);

 private:
  std::vector<std::shared_ptr<Exchange>> sent_;
};

// A login reply for the pupil.
std::string LoginReply(int id, const std::string& token, int level = -1,
                       const std::string& nickname = "小明");

}  // namespace geo::testing
