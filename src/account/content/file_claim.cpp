#include "account/content/file_claim.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <utility>

namespace geo {
namespace {

struct Claims {
  std::mutex mutex;
  std::condition_variable released;
  std::set<std::string> held;
};

// Never destroyed: the downloads' threads end after the static objects, at the end of the program.
Claims& AllClaims() {
  static auto* claims = new Claims;
  return *claims;
}

// One spelling for one file: "a/./b" and "a/b" are the same claim.
std::string KeyOf(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

}  // namespace

std::optional<FileClaim> FileClaim::Take(const std::string& path,
                                         const std::function<bool()>& stopped) {
  std::string key = KeyOf(path);
  Claims& claims = AllClaims();
  std::unique_lock lock(claims.mutex);
  while (claims.held.contains(key)) {
    if (stopped && stopped()) return std::nullopt;
    claims.released.wait_for(lock, std::chrono::milliseconds(50));
  }
  claims.held.insert(key);
  return FileClaim(std::move(key));
}

FileClaim::FileClaim(FileClaim&& other) noexcept : key_(std::exchange(other.key_, {})) {}

FileClaim::~FileClaim() {
  if (key_.empty()) return;
  Claims& claims = AllClaims();
  {
    std::lock_guard lock(claims.mutex);
    claims.held.erase(key_);
  }
  claims.released.notify_all();
}

}  // namespace geo
