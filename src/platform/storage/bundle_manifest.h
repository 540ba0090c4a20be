#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace geo {

// One bundle as the manifest knows it: its name (its path under the bundles' folder, as
// "globe/china"), the MD5 of its file and the bundles it needs loaded first.
struct BundleEntry {
  std::string name;
  std::string hash;
  std::vector<std::string> dependencies;
  bool operator==(const BundleEntry&) const = default;
};

// What bundles there are, as JSON:
//   {"bundles":[{"name":"globe/china","hash":"<md5>","dependencies":["shared/labels"]}]}
// Reading refuses duplicate names, dependencies on bundles it does not list, and cycles.
class BundleManifest {
 public:
  static Result<BundleManifest> Read(std::string_view json);
  std::string ToText() const;

  const std::vector<BundleEntry>& bundles() const { return bundles_; }
  const BundleEntry* Find(std::string_view name) const;
  // Adds the entry, or replaces the one of that name. For the bake, which checks the whole with
  // Read(ToText()) before it writes it.
  void Add(BundleEntry entry);

  // Every bundle that the named one needs, directly or not, each once, in an order in which
  // each comes after what it needs; without the named one itself.
  Result<std::vector<std::string>> AllDependencies(std::string_view name) const;

 private:
  // Fails on an unknown name or a cycle.
  Result<void> Visit(const std::string& name, std::vector<std::string>& order,
                     std::vector<std::string>& path) const;

  std::vector<BundleEntry> bundles_;
};

}  // namespace geo
