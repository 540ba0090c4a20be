/*
 * Decides whether a task must run again, and clears away files that tasks no longer make. A stamp
 * file holds the task's digest on its first line and its output paths below, so it serves both as
 * proof of freshness and as the record of what to delete later. IsFresh compares the digest,
 * WriteStamp replaces the stamp and RemoveStale drops the stamps no planned task owns. WriteStamp
 * belongs after a successful run, because from then on the task counts as fresh while its outputs
 * exist.
 */
#include "bake/stamps.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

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

// Keeps a stamp directly in its stage's folder: "Text/Guide.json" becomes "Text_Guide.json". Names
// within a stage must still differ after this, or two tasks would share one stamp.
std::string SafeName(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == ' ') c = '_';
  }
  return name;
}

// The outputs that a stamp lists after its digest, one a line.
std::vector<std::string> StampedOutputs(const std::string& stamp_path) {
  std::vector<std::string> outputs;
  const auto stamp = ReadFile(stamp_path);
  if (!stamp) return outputs;
  size_t start = stamp->find('\n');
  // With "D\na\nb\n" the breaks are at 1, 3 and 5: the loop takes "a", then "b", and stops because
  // nothing follows the last break. A last line without a break is taken too, as end is then npos.
  while (start != std::string::npos && start + 1 < stamp->size()) {
    const size_t end = stamp->find('\n', start + 1);
    outputs.push_back(stamp->substr(start + 1, end - start - 1));
    start = end;
  }
  return outputs;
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
    // The path is already in the digest, so a missing input still gives a steady value, which
    // changes once the file appears.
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
  // The line break is part of the comparison, so the whole first line has to match, all 16 hex
  // digits.
  if (!stamp || !stamp->starts_with(fmt::format("{:016x}\n", TaskDigest(stage, task)))) {
    return false;
  }
  for (const auto& output : task.outputs) {
    if (!FileExists(output)) return false;
  }
  return true;
}

Result<> WriteStamp(const Folders& folders, const Stage& stage, const Task& task) {
  const std::string path = StampPath(folders, stage, task);
  // Read before the new stamp overwrites the old one, which holds the only list of the earlier
  // outputs.
  std::vector<std::string> old = StampedOutputs(path);
  for (const auto& output : old) {
    if (std::find(task.outputs.begin(), task.outputs.end(), output) == task.outputs.end()) {
      std::error_code error;
      fs::remove(output, error);
    }
  }
  std::string stamp = fmt::format("{:016x}\n", TaskDigest(stage, task));
  for (const auto& output : task.outputs) stamp += output + "\n";
  return WriteFile(path, stamp);
}

// Needs the stage's whole plan: the outputs of a task left out of the list are deleted, and an
// empty list clears the stage.
void RemoveStale(const Folders& folders, const Stage& stage, const std::vector<Task>& tasks) {
  std::set<std::string> planned;
  for (const auto& task : tasks) planned.insert(StampPath(folders, stage, task));
  const std::string folder = folders.out + "/stamps/" + SafeName(stage.name);
  for (const auto& name : ListFiles(folder)) {
    const std::string path = folder + "/" + name;
    if (planned.count(path)) continue;
    std::error_code error;
    // Outputs go before their stamp, so that a run cut short between the two can still find them
    // next time.
    for (const auto& output : StampedOutputs(path)) fs::remove(output, error);
    fs::remove(path, error);
  }
}

}  // namespace geo::bake
