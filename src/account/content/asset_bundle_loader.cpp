/*
 * Opens bundles from the streaming folder in two separate ways. Load keeps a bundle in
 * loadedAssetBundles with a user count and holds the dependencies the main manifest lists for it;
 * Unload gives these holds back through Release. LoadTextures opens a bundle of its own in the
 * background, decodes its pictures and closes it again, without touching the counts. OnCreate
 * starts reading the manifest, and counted loads of bundles not yet held wait until that has
 * ended.
 */
#include "account/content/asset_bundle_loader.h"

#include <algorithm>
#include <array>

#include "account/content/bundle_names.h"
#include "foundation/core/path_info.h"
#include "platform/base/log.h"

namespace geo {
namespace {

constexpr std::string_view kManifestAsset = "AssetBundleManifest";

// The match is case-sensitive: "a.png" counts as a picture, "a.PNG" doesn't.
bool IsPictureName(std::string_view name) {
  static constexpr std::array kKinds = {".png", ".jpg", ".jpeg", ".webp"};
  return std::any_of(kKinds.begin(), kKinds.end(),
                     [&](std::string_view kind) { return name.ends_with(kind); });
}

// The streaming path of a bundle; none for a name that could lead out of the folder.
std::optional<std::string> StreamingPath(std::string_view name) {
  const auto safe = SafeBundleName(name);
  if (!safe) {
    Log::Warning("the bundle name \"{}\" is refused", name);
    return std::nullopt;
  }
  return PathInfo::GetAssetBundlePath(*safe, false);
}

Result<BundleManifest> ReadManifestBundle(const std::string& path) {
  auto bundle = AssetBundle::Open(path);
  if (!bundle) return Failure{bundle.error()};
  auto text = bundle->LoadText(kManifestAsset);
  bundle->Unload();
  if (!text) return Failure{text.error()};
  auto manifest = BundleManifest::Read(*text);
  if (!manifest) return Failure{path + ": " + manifest.error()};
  return manifest;
}

}  // namespace

// A refused name or a bundle that can't be opened gives a null pointer in a successful result, so
// callers must test the pointer as well.
Pending<BundlePtr> OpenBundleAsync(const std::string& name) {
  return RunInBackground<BundlePtr>([path = StreamingPath(name)]() -> Result<BundlePtr> {
    if (!path) return BundlePtr{};
    return AssetBundleLoader::LoadBundle(*path);
  });
}

// The task keeps its own share of the bundle while it decodes. A null bundle gives an empty list,
// and pictures that fail to decode are left out, so the list can be shorter than the bundle's
// picture names.
Pending<std::vector<PicturePtr>> LoadPicturesAsync(BundlePtr bundle) {
  return RunInBackground<std::vector<PicturePtr>>(
      [bundle = std::move(bundle)]() -> Result<std::vector<PicturePtr>> {
        std::vector<PicturePtr> pictures;
        if (!bundle) return pictures;
        for (const std::string& name : bundle->Names()) {
          if (!IsPictureName(name)) continue;
          auto picture = bundle->LoadPicture(name);
          if (!picture) {
            Log::Warning("{}", picture.error());
            continue;
          }
          pictures.push_back(std::make_shared<const Picture>(std::move(*picture)));
        }
        return pictures;
      });
}

Routine LoadBundleTextures(std::string name, OnTexturesLoadComplete complete) {
  auto opening = OpenBundleAsync(name);
  co_await opening.Wait();
  BundlePtr bundle = opening.result() ? *opening.result() : nullptr;
  auto decoding = LoadPicturesAsync(bundle);
  co_await decoding.Wait();
  std::vector<PicturePtr> pictures;
  if (decoding.result()) pictures = std::move(*decoding.result());
  // Only after the decoding has ended, since the background task reads from this same bundle.
  if (bundle) bundle->Unload();
  if (complete) complete(std::move(pictures));
}

void AssetBundleLoader::Init() {
  Instance();
  Log::Info("InitABLoader");
}

void AssetBundleLoader::OnCreate() {
  if (!ClaimInstance()) return;
  StartRoutine(ReadManifest());
}

Routine AssetBundleLoader::ReadManifest() {
  const auto path = StreamingPath(assetBundleManifestName);
  auto reading = RunInBackground<BundleManifest>([path] {
    return path ? ReadManifestBundle(*path) : Result<BundleManifest>(Failure{"no path"});
  });
  co_await reading.Wait();
  if (reading.result()) {
    mainAssetBundleManifest = std::move(*reading.result());
  } else {
    Log::Warning("the bundle manifest can't be read, so no bundle has dependencies: {}",
                 reading.result().error());
  }
  // Set after a failure too; otherwise requests waiting for it in LoadCounted would never go on.
  manifest_read_ = true;
}

BundlePtr AssetBundleLoader::LoadBundle(const std::string& path) {
  auto bundle = AssetBundle::Open(path);
  if (!bundle) {
    Log::Warning("{}", bundle.error());
    return nullptr;
  }
  return std::make_shared<AssetBundle>(std::move(*bundle));
}

// Records a newly opened bundle with count 0, which stands for one user. It would overwrite an
// existing entry and lose its count, so callers look the name up first. A failed open records
// nothing.
BundlePtr AssetBundleLoader::Hold(const std::string& name) {
  const auto path = StreamingPath(name);
  BundlePtr bundle = path ? LoadBundle(*path) : nullptr;
  if (bundle) loadedAssetBundles[name] = {.mAb = bundle, .referencedCount = 0};
  return bundle;
}

void AssetBundleLoader::Load(const std::string& assetBundleName, OnBundleLoadComplete complete) {
  StartRoutine(LoadCounted(assetBundleName, std::move(complete)));
}

Routine AssetBundleLoader::LoadCounted(std::string name, OnBundleLoadComplete complete) {
  auto held = loadedAssetBundles.find(name);
  if (held != loadedAssetBundles.end()) {
    ++held->second.referencedCount;
    Log::Info("已加载过:{}", name);
    if (complete) complete(held->second.mAb);
    co_return;
  }
  Log::Info("新加载:{}", name);
  // Other requests can run during this wait, so the lookup above has to be repeated after it.
  if (!manifest_read_) co_await WaitUntil([this] { return manifest_read_; });

  std::vector<std::string> needs;
  if (mainAssetBundleManifest) {
    if (auto all = mainAssetBundleManifest->AllDependencies(name)) needs = std::move(*all);
  }
  // A second request that arrived while the first waited: it is one more user.
  held = loadedAssetBundles.find(name);
  if (held != loadedAssetBundles.end()) {
    ++held->second.referencedCount;
    Log::Info("已加载过:{}", name);
    if (complete) complete(held->second.mAb);
    co_return;
  }
  // Each dependency gets one hold for this request. If A and B both need C, loading A puts C at 0
  // and loading B raises it to 1. A dependency that can't be opened doesn't stop the load.
  for (const std::string& dependency : needs) {
    auto found = loadedAssetBundles.find(dependency);
    if (found != loadedAssetBundles.end()) {
      ++found->second.referencedCount;
      Log::Info("已加载过:{}", dependency);
    } else {
      Hold(dependency);
    }
  }
  dependencies[name] = needs;
  co_await WaitEndOfFrame();

  // Looked up again because the map may have changed during the wait, which also makes the earlier
  // iterator unusable.
  held = loadedAssetBundles.find(name);
  BundlePtr bundle;
  if (held != loadedAssetBundles.end()) {
    // Loaded by another request during the wait: this one's holds on the dependencies go back.
    ++held->second.referencedCount;
    for (const std::string& dependency : needs) Release(dependency, false);
    bundle = held->second.mAb;
  } else {
    bundle = Hold(name);
    // Without the bundle nobody would ever unload its dependencies, so their holds go back now;
    // complete still runs, with null.
    if (!bundle) {
      for (const std::string& dependency : needs) Release(dependency, false);
      dependencies.erase(name);
    }
  }
  if (complete) complete(bundle);
}

void AssetBundleLoader::Unload(const std::string& assetBundleName, bool unLoad) {
  Log::Info("卸载:{}", assetBundleName);
  auto held = loadedAssetBundles.find(assetBundleName);
  if (held == loadedAssetBundles.end()) return;
  // Read before Release, which may erase the entry. Only the last user gives the dependencies
  // back, because further requests for a loaded bundle raised its own count and not theirs.
  const bool last = held->second.referencedCount <= 0;
  Release(assetBundleName, unLoad);
  if (!last) return;
  auto recorded = dependencies.find(assetBundleName);
  // A bundle held only as a dependency has no record here, since LoadCounted writes one just for
  // the name it was asked for.
  if (recorded == dependencies.end()) return;
  const std::vector<std::string> needs = std::move(recorded->second);
  dependencies.erase(recorded);
  for (const std::string& dependency : needs) {
    Log::Info("卸载依赖:{}", dependency);
    Release(dependency, unLoad);
  }
}

void AssetBundleLoader::Release(const std::string& name, bool unLoad) {
  auto held = loadedAssetBundles.find(name);
  if (held == loadedAssetBundles.end()) return;
  Log::Info("引用计数:{}:{}", name, held->second.referencedCount);
  // The count is the number of users less one, so the bundle closes when it falls below zero:
  // after two loads it is 1, the first release makes it 0 and keeps the bundle, the second makes
  // it -1 and closes it.
  if (--held->second.referencedCount >= 0) return;
  Log::Info("卸载:{}{}", name, unLoad ? " (with what was loaded from it)" : "");
  if (held->second.mAb) held->second.mAb->Unload();
  loadedAssetBundles.erase(held);
}

// Zero means loaded with one user; a bundle that isn't loaded gives no value.
std::optional<int> AssetBundleLoader::Count(const std::string& assetBundleName) const {
  auto held = loadedAssetBundles.find(assetBundleName);
  if (held == loadedAssetBundles.end()) return std::nullopt;
  return held->second.referencedCount;
}

void AssetBundleLoader::LoadTextures(const std::string& assetBundleName,
                                     OnTexturesLoadComplete onComplete) {
  StartRoutine(LoadBundleTextures(assetBundleName, std::move(onComplete)));
}

}  // namespace geo
