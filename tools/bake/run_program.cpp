/*
 * Starts a child program with its three standard streams tied to pipes, then moves bytes both ways
 * in one poll loop until the child's two outputs are closed. Only then is the child waited for,
 * and its exit status decides whether the caller gets the printed text or a failure. Each side
 * sees the end of its input only when the pipe's write ends are closed, so the order of the closes
 * matters.
 */
#include "bake/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace geo::bake {
namespace {

struct Pipe {
  int read = -1, write = -1;
  bool Open() {
    int ends[2];
    // Close-on-exec keeps the child from inheriting the spare pipe ends; the copies that dup2
    // makes on 0, 1 and 2 stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    read = ends[0];
    write = ends[1];
    return true;
  }
};

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

Result<std::string> RunProgram(const std::vector<std::string>& arguments, std::string_view input) {
  Pipe in, out, err;
  if (!in.Open() || !out.Open() || !err.Open()) return Failure{"cannot make a pipe"};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, 0);
  posix_spawn_file_actions_adddup2(&actions, out.write, 1);
  posix_spawn_file_actions_adddup2(&actions, err.write, 2);
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop the child's ends, or its own copies of out.write and err.write would keep
  // read from ever reporting the end.
  CloseFd(in.read);
  CloseFd(out.write);
  CloseFd(err.write);
  if (spawned != 0) {
    CloseFd(in.write);
    CloseFd(out.read);
    CloseFd(err.read);
    return Failure{arguments[0] + ": cannot be started (" + std::strerror(spawned) + ")"};
  }

  // Feeds and drains together, so that a program that prints much while reading never stalls.
  std::string printed, complaints;
  size_t fed = 0;
  if (input.empty()) CloseFd(in.write);
  // A child may exit before it has read all its input. With the signal ignored, write returns an
  // error, which closes in.write, instead of ending this process.
  std::signal(SIGPIPE, SIG_IGN);
  while (out.read >= 0 || err.read >= 0) {
    // poll skips negative descriptors, so a pipe that CloseFd has set to -1 needs no special case.
    pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
    if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
    char buffer[65536];
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        (i == 0 ? printed : complaints).append(buffer, static_cast<size_t>(got));
      } else {
        CloseFd(i == 0 ? out.read : err.read);
      }
    }
    if (in.write >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t put = ::write(in.write, input.data() + fed, input.size() - fed);
      if (put > 0) fed += static_cast<size_t>(put);
      if (put <= 0 || fed == input.size()) CloseFd(in.write);
    }
  }
  CloseFd(in.write);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return printed;
  if (complaints.size() > 600) complaints = "…" + complaints.substr(complaints.size() - 600);
  return Failure{arguments[0] + " failed: " + complaints};
}

}  // namespace geo::bake
