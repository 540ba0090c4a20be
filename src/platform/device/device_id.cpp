/*
 * Supplies a random identifier for each data folder and a model name for the machine.
 * DeviceIdentifier looks in a map in memory first; on a miss, KeptOrNewIdentifier reads the file,
 * or makes an identifier and writes it.
 */
#include "platform/device/device_id.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace geo {
namespace {

bool IsIdentifier(std::string_view text) {
  return text.size() == 32 && std::ranges::all_of(text, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// 128 bits from the system's entropy source.
std::string NewIdentifier() {
  std::random_device entropy;
  std::string id;
  for (int word = 0; word < 4; ++word) {
    // Padding with zeros keeps each word at eight digits, so four give the 32 that IsIdentifier
    // demands.
    id += fmt::format("{:08x}", static_cast<std::uint32_t>(entropy()));
  }
  return id;
}

// Drops the line end, which would otherwise fail the length check when an identifier is read back.
std::string TrimmedLine(std::string text) {
  const auto end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string KeptOrNewIdentifier() {
  const std::string& folder = GetFolders().persistent_data;
  // With no folder, the identifier lives only in the caller's map and changes at the next launch.
  if (folder.empty()) return NewIdentifier();
  const std::string file = folder + "/device_id";
  if (auto text = ReadFile(file)) {
    std::string kept = TrimmedLine(std::move(*text));
    if (IsIdentifier(kept)) return kept;
    Log::Warning("{} holds no device identifier; making a new one", file);
  }
  std::string id = NewIdentifier();
  if (auto written = WriteFileAtomic(file, id + "\n"); !written) {
    // A failed write is not fatal: the identifier still serves this run.
    Log::Warning("device identifier not kept: {}", written.error());
  }
  return id;
}

}  // namespace

const std::string& DeviceIdentifier() {
  // One for each data folder, read once: a test may change the folders.
  static std::mutex mutex;
  static std::map<std::string, std::string> ids;
  std::lock_guard lock(mutex);
  // The lock is held while the file is read or made, so two threads cannot make two identifiers.
  // Map entries do not move, so the returned reference outlives later insertions.
  auto [slot, is_new] = ids.try_emplace(GetFolders().persistent_data);
  if (is_new) slot->second = KeptOrNewIdentifier();
  return slot->second;
}

std::string DeviceModel() {
  // The maker's product name, as a phone reports its model; a virtual machine may have none.
  if (auto product = ReadFile("/sys/devices/virtual/dmi/id/product_name")) {
    std::string name = TrimmedLine(std::move(*product));
    if (!name.empty()) return name;
  }
  utsname system{};
  if (::uname(&system) == 0) return fmt::format("{} {}", system.sysname, system.machine);
  return "Linux";
}

}  // namespace geo
