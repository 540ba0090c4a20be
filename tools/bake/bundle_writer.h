#pragma once

#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/storage/bundle_manifest.h"

namespace geo {

// One asset of a bundle: its entry's name ("title.txt", "image/model/earth.png") and bytes.
struct BundleAsset {
  std::string name;
  std::string bytes;
};

// Writes the bundle `name` as the file <folder>/<name>, its assets in the order given, and gives
// its manifest entry. Pictures and sounds, which are compressed already, are stored as they are;
// the rest is deflated. Entries carry a fixed time, so the same assets make the same file and the
// same hash, and an incremental bake sees nothing changed. The file appears whole or not at all.
// Refuses an empty bundle and two assets of one name.
Result<BundleEntry> WriteBundle(const std::string& folder, const std::string& name,
                                const std::vector<BundleAsset>& assets,
                                std::vector<std::string> dependencies = {});

// Checks the manifest as the app will read it, then writes it.
Result<void> WriteManifest(const std::string& path, const BundleManifest& manifest);

}  // namespace geo
