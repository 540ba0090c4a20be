#pragma once

#include <memory>

#include "platform/base/result.h"
#include "server/quiz/quiz_settings.h"

// The quiz show's server: a TCP listener whose pupils sign in with their API token, are matched
// into rooms and play the show's games (see docs/architecture.md, "The quiz rooms").
//
//   QuizServer quiz(settings, store);
//   auto port = quiz.Start();  // the port bound; a free one when settings.port is 0
//   ...
//   quiz.Stop();
namespace geo {

class AccountStore;

class QuizServer {
 public:
  // The store is the API's: the same tokens sign in, and games' points go to the same accounts.
  QuizServer(QuizSettings settings, std::shared_ptr<AccountStore> store);
  ~QuizServer();  // stops it
  QuizServer(const QuizServer&) = delete;
  QuizServer& operator=(const QuizServer&) = delete;

  // Reads the questions from the site and starts listening.
  Result<int> Start();
  // Closes every connection; games under way end without points. Safe to call twice.
  void Stop();

  int port() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace geo
