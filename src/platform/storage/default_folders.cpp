/*
 * Works out the app's folders from the environment, the user database and the place of the running
 * program, without checking that they exist. Each folder is settled by itself, so an override of
 * one leaves the others at their defaults.
 */
#include "platform/storage/default_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace geo {
namespace {

// The link leads to the program's own file, so the result does not depend on the folder it was
// started from; only when the link cannot be read is the current folder used.
std::string RunningProgramFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : program.parent_path().string();
}

std::string Either(const std::string& chosen, std::string fallback) {
  return chosen.empty() ? std::move(fallback) : chosen;
}

}  // namespace

std::string HomeFolder() {
  // An empty HOME counts as unset.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return "/tmp";  // a user with no home still gets somewhere to write
}

std::string XdgFolder(const char* variable, const char* home_fallback) {
  // The XDG rules say a relative value is invalid and must be ignored.
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  return HomeFolder() + "/" + home_fallback;
}

Folders DefaultFolders(const Folders& overrides) {
  // The fallbacks are worked out even where an override then wins.
  return {
      .streaming_assets = Either(overrides.streaming_assets, RunningProgramFolder() + "/assets"),
      .persistent_data = Either(overrides.persistent_data,
                                XdgFolder("XDG_DATA_HOME", ".local/share") + "/geocourse"),
      .temporary_cache = Either(overrides.temporary_cache,
                                XdgFolder("XDG_CACHE_HOME", ".cache") + "/geocourse/tmp"),
  };
}

}  // namespace geo
