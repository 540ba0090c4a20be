#pragma once

#include <functional>
#include <optional>
#include <string>

namespace geo {

// The right to write one file, held by one download at a time in the process, so that a
// download stopped and started again at once never has two writers on the file.
class FileClaim {
 public:
  // Waits until no other claim holds `path`, or until `stopped` gives true (asked about every
  // 50 ms); nothing in that case.
  static std::optional<FileClaim> Take(const std::string& path,
                                       const std::function<bool()>& stopped);

  FileClaim(FileClaim&& other) noexcept;
  FileClaim& operator=(FileClaim&&) = delete;
  FileClaim(const FileClaim&) = delete;
  ~FileClaim();

 private:
  explicit FileClaim(std::string key) : key_(std::move(key)) {}
  std::string key_;  // the absolute path; empty once moved from
};

}  // namespace geo
