// Any bytes at all, as a bundle file and as a bundle manifest: opening and loading every asset
// must fail cleanly or give the asset's bytes; reading the manifest must fail or give an order
// for every bundle.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/storage/asset_bundle.h"
#include "platform/storage/bundle_manifest.h"
#include "platform/storage/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const std::string path = "/tmp/geo-bundle-fuzz-" + std::to_string(::getpid());
  if (!geo::WriteFileAtomic(path, bytes)) std::abort();
  if (auto bundle = geo::AssetBundle::Open(path)) {
    for (const std::string& name : bundle->Names()) {
      (void)bundle->LoadBytes(name);
      (void)bundle->LoadPicture(name);
    }
  }
  if (const auto manifest = geo::BundleManifest::Read(bytes)) {
    for (const geo::BundleEntry& entry : manifest->bundles()) {
      if (!manifest->AllDependencies(entry.name)) std::abort();
    }
  }
  return 0;
}
