#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/scene_singleton.h"
#include "platform/picture/picture.h"
#include "platform/storage/asset_bundle.h"
#include "platform/storage/bundle_manifest.h"

namespace geo {

// A loaded bundle, or none when it failed to load.
using BundlePtr = std::shared_ptr<AssetBundle>;
using PicturePtr = std::shared_ptr<const Picture>;

using OnBundleLoadComplete = std::function<void(BundlePtr)>;
// Every picture of a bundle, in the bundle's order.
using OnTexturesLoadComplete = std::function<void(std::vector<PicturePtr>)>;

// A bundle that the counted loader holds. The count is that of its further users: 0 while one
// holds it, one more for each later request, one less for each release.
struct LoadedAssetBundle {
  BundlePtr mAb;
  int referencedCount = 0;

  const BundlePtr& assetBundle() const { return mAb; }
};

// Keeps the loaded bundles of the streaming bundles' folder with counts, loading each bundle's
// dependencies (from the manifest bundle "Android", its asset "AssetBundleManifest") before it.
// Made on first use on an object "AssetBundleLoader" that survives every scene change.
//
// A bundle is unloaded when its last user releases it: requested n times, it stays until the
// n-th Unload. Its dependencies are held once for it, from its first load until it is unloaded,
// however often it is requested.
class AssetBundleLoader : public PersistentSingleton<AssetBundleLoader> {
 public:
  std::string assetBundleManifestName = "Android";
  // Empty until read, and when the manifest bundle is missing or damaged (logged): then no
  // bundle has dependencies.
  std::optional<BundleManifest> mainAssetBundleManifest;
  std::map<std::string, LoadedAssetBundle> loadedAssetBundles;
  // The dependencies of each bundle loaded through Load, recorded at its first load.
  std::map<std::string, std::vector<std::string>> dependencies;

  // Only logs; calling it makes the loader.
  static void Init();

  // The counted load: the bundle (none when it fails) goes to `complete` in this frame when it is
  // held already, otherwise once its dependencies and it are loaded. Waits for the manifest.
  void Load(const std::string& assetBundleName, OnBundleLoadComplete complete);
  // Every picture of the bundle; the bundle is unloaded afterwards, the pictures kept. Not counted.
  void LoadTextures(const std::string& assetBundleName, OnTexturesLoadComplete onComplete);
  // Opens a bundle file at once; none, logged, when it cannot.
  static BundlePtr LoadBundle(const std::string& path);
  // The counted release. `unLoad` asks that what was loaded from it go too; pictures and texts
  // from a bundle are copies that their holders keep, so it is recorded in the log only.
  void Unload(const std::string& assetBundleName, bool unLoad);

  bool manifestRead() const { return manifest_read_; }
  // The count of a held bundle; none when it is not held.
  std::optional<int> Count(const std::string& assetBundleName) const;

 protected:
  void OnCreate() override;

 private:
  Routine ReadManifest();
  Routine LoadCounted(std::string name, OnBundleLoadComplete complete);
  // Opens the bundle from the streaming folder and records it with the count 0.
  BundlePtr Hold(const std::string& name);
  void Release(const std::string& name, bool unLoad);

  bool manifest_read_ = false;
};

// Opens the named bundle of the streaming bundles' folder on the worker thread; none (logged)
// when the name is unsafe or the bundle cannot be opened.
Pending<BundlePtr> OpenBundleAsync(const std::string& name);
// Decodes every picture of the bundle on the worker thread, in the bundle's order; a damaged
// one is logged and left out.
Pending<std::vector<PicturePtr>> LoadPicturesAsync(BundlePtr bundle);

// The routine of a texture load: opens the bundle, hands its pictures on, unloads it.
Routine LoadBundleTextures(std::string name, OnTexturesLoadComplete complete);

}  // namespace geo
