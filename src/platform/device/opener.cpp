#include "platform/device/opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

extern char** environ;

namespace geo {
namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "mailto", "file"};

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Reaps the opener when it ends, so that it leaves no zombie behind.
void ReapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// Starts the program with one argument, straight from argv: no shell reads either.
Result<void> Start(std::string program, std::string_view argument) {
  std::string text(argument);
  char* arguments[] = {program.data(), text.data(), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
  if (error != 0) {
    return Failure{"cannot start " + program + ": " + std::generic_category().message(error)};
  }
  ReapLater(pid);
  return {};
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  // Control characters and spaces have no place in a link, and some openers split on them.
  const bool is_clean = std::ranges::none_of(
      url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; });
  const size_t colon = url.find(':');
  if (!is_clean || colon == std::string_view::npos || colon + 1 == url.size()) return false;
  return std::ranges::find(kSchemes, LowerCase(url.substr(0, colon))) != kSchemes.end();
}

Result<void> OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    return Failure{"refused to open a link: only http, https, mailto and file links are allowed"};
  }
  return Start("xdg-open", url);
}

Result<void> LaunchApp(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name.front() == '-') {
    return Failure{"refused to start a program by that name"};
  }
  return Start("gtk-launch", name);
}

}  // namespace geo
