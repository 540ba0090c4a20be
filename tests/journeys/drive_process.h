#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace geo {

// geocourse-drive in a process of its own, from the folder the tests run in: a second pupil's
// app beside the journey's. One command a line; each answer is one line of JSON. Its log goes
// to the file given.
class DriveProcess {
 public:
  DriveProcess(const std::vector<std::string>& options, const std::string& log) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      if (FILE* err = std::fopen(log.c_str(), "w")) ::dup2(::fileno(err), STDERR_FILENO);
      ::close(in[1]);
      ::close(out[0]);
      std::vector<const char*> argv{"geocourse-drive"};
      for (const std::string& option : options) argv.push_back(option.c_str());
      argv.push_back(nullptr);
      ::execv("./geocourse-drive", const_cast<char* const*>(argv.data()));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    commands_ = ::fdopen(in[1], "w");
    answers_ = ::fdopen(out[0], "r");
  }
  ~DriveProcess() { Kill(); }
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  bool alive() const { return child_ > 0; }

  // The answer to one command, or none when the process has gone.
  Result<Json> Do(const std::string& command) {
    if (!commands_ || !answers_) return Failure{"the second app has gone"};
    std::fprintf(commands_, "%s\n", command.c_str());
    std::fflush(commands_);
    std::string line;
    for (int c = std::fgetc(answers_); c != EOF && c != '\n'; c = std::fgetc(answers_)) {
      line.push_back(static_cast<char>(c));
    }
    if (line.empty()) return Failure{"no answer to " + command};
    return ParseJson(line);
  }
  bool Ok(const std::string& command) {
    auto answer = Do(command);
    return answer && BoolAt(*answer, "ok");
  }

  // Ends it at once, as when the tablet's app is killed.
  void Kill() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
      child_ = -1;
    }
    if (commands_) std::fclose(commands_);
    if (answers_) std::fclose(answers_);
    commands_ = answers_ = nullptr;
  }

 private:
  pid_t child_ = -1;
  FILE* commands_ = nullptr;
  FILE* answers_ = nullptr;
};

}  // namespace geo
