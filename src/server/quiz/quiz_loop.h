#pragma once

#include <functional>
#include <memory>

// The one thread that runs every connection, room and timer of the quiz server, so that their
// state needs no lock. Work from elsewhere comes in through Post.
namespace geo {

// A pending timed call; Cancel stops it unless it already ran. Empty handles do nothing.
class QuizTimer {
 public:
  QuizTimer() = default;
  void Cancel();

  struct State;
  explicit QuizTimer(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

class QuizLoop {
 public:
  QuizLoop();
  ~QuizLoop();  // stops the thread
  QuizLoop(const QuizLoop&) = delete;
  QuizLoop& operator=(const QuizLoop&) = delete;

  void Start();  // runs the thread
  void Stop();   // ends it, dropping what is pending; safe to call twice

  // Runs `task` on the loop's thread, after what is queued.
  void Post(std::function<void()> task);
  // Runs `task` on the loop's thread after `seconds`.
  QuizTimer After(double seconds, std::function<void()> task);

  // The loop's engine, for the .cpp files that make sockets on it (an asio::io_context).
  void* engine();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace geo
