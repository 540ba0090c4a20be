#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bake/bundle_writer.h"
#include "platform/picture/picture.h"

namespace geo::testing {

// Writes the bundles into the folder with the manifest bundle "Android" that lists them, and
// gives the manifest.
inline BundleManifest WriteBundles(
    const std::string& folder,
    const std::vector<std::pair<BundleEntry, std::vector<BundleAsset>>>& bundles) {
  BundleManifest manifest;
  for (const auto& [entry, assets] : bundles) {
    auto written = WriteBundle(folder, entry.name, assets, entry.dependencies);
    EXPECT_TRUE(written) << written.error();
    if (written) manifest.Add(*written);
  }
  auto index = WriteBundle(folder, "Android", {{"AssetBundleManifest", manifest.ToText()}});
  EXPECT_TRUE(index) << index.error();
  return manifest;
}

inline std::string PngOf(int width, int height) {
  return EncodePng(Picture(width, height, Color::White()));
}

}  // namespace geo::testing
