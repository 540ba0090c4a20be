#include "bake/stamps.h"

#include <fmt/core.h>

#include <filesystem>

#include "bake/files.h"

namespace geo::bake {
namespace fs = std::filesystem;
namespace {

// FNV-1a, 64 bits: enough to tell one set of inputs from another.
struct Digest {
  std::uint64_t value = 14695981039346656037ull;
  void Add(std::string_view text) {
    for (const unsigned char c : text) value = (value ^ c) * 1099511628211ull;
    value = (value ^ 0xff) * 1099511628211ull;  // a separator, so "ab"+"c" differs from "a"+"bc"
  }
  void Add(std::int64_t number) { Add(std::to_string(number)); }
};

std::string SafeName(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == ' ') c = '_';
  }
  return name;
}

}  // namespace

std::uint64_t TaskDigest(const Stage& stage, const Task& task) {
  Digest digest;
  digest.Add(stage.name);
  digest.Add(stage.version);
  digest.Add(task.name);
  for (const auto& input : task.inputs) {
    digest.Add(input);
    std::error_code error;
    const auto size = fs::file_size(input, error);
    if (error) {
      digest.Add("missing");
      continue;
    }
    const auto time = fs::last_write_time(input, error).time_since_epoch();
    digest.Add(static_cast<std::int64_t>(size));
    digest.Add(static_cast<std::int64_t>(std::chrono::nanoseconds(time).count()));
  }
  for (const auto& output : task.outputs) digest.Add(output);
  return digest.value;
}

std::string StampPath(const Folders& folders, const Stage& stage, const Task& task) {
  return folders.out + "/stamps/" + SafeName(stage.name) + "/" + SafeName(task.name) + ".stamp";
}

bool IsFresh(const Folders& folders, const Stage& stage, const Task& task) {
  const auto stamp = ReadFile(StampPath(folders, stage, task));
  if (!stamp || *stamp != fmt::format("{:016x}\n", TaskDigest(stage, task))) return false;
  for (const auto& output : task.outputs) {
    if (!FileExists(output)) return false;
  }
  return true;
}

Result<> WriteStamp(const Folders& folders, const Stage& stage, const Task& task) {
  return WriteFile(StampPath(folders, stage, task),
                   fmt::format("{:016x}\n", TaskDigest(stage, task)));
}

}  // namespace geo::bake
