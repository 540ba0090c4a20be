// The manifest bundle "Android" of the bundles' folder Assets/Android/: its one asset,
// "AssetBundleManifest", lists every bundle that the earlier phases packed there with the MD5 of
// its file. The content host gets the same under AB/Android/: each bundle and the manifest
// bundle, which the app's update check fetches and compares with its own.
#include <filesystem>

#include "bake/bundle_writer.h"
#include "bake/files.h"
#include "bake/stages.h"
#include "platform/base/digest.h"

namespace geo::bake {
namespace {

constexpr const char* kManifestName = "Android";
constexpr const char* kManifestAsset = "AssetBundleManifest";

// The manifest's own file, and the checker's copy of the host's, are no bundles of the list.
bool IsBundle(const std::string& name) {
  return name != kManifestName && name != "Android_Server" && !name.ends_with(".tmp");
}

// A hard link where the file system allows it, else a copy; written beside and renamed.
Result<> Publish(const std::string& from, const std::string& to) {
  MakeFolders(ParentFolder(to));
  const std::string beside = to + ".tmp";
  std::error_code error;
  std::filesystem::remove(beside, error);
  std::filesystem::create_hard_link(from, beside, error);
  if (error) {
    error.clear();
    std::filesystem::copy_file(from, beside, error);
  }
  if (!error) std::filesystem::rename(beside, to, error);
  if (error) return Failure{"can't publish " + from + " as " + to + ": " + error.message()};
  return {};
}

Result<> PackManifest(const std::string& folder, const std::string& site,
                      const std::vector<std::string>& names) {
  BundleManifest manifest;
  for (const std::string& name : names) {
    auto hash = Md5FileHex(folder + "/" + name);
    if (!hash) return Failure{hash.error()};
    manifest.Add({.name = name, .hash = *hash});
  }
  if (auto checked = BundleManifest::Read(manifest.ToText()); !checked) {
    return Failure{"the bundle manifest is wrong: " + checked.error()};
  }
  auto written = WriteBundle(folder, kManifestName, {{kManifestAsset, manifest.ToText()}});
  if (!written) return Failure{written.error()};
  for (const std::string& name : names) {
    if (auto published = Publish(folder + "/" + name, site + "/" + name); !published) {
      return published;
    }
  }
  return Publish(folder + "/" + kManifestName, site + "/" + kManifestName);
}

}  // namespace

Stage BundleManifestStage() {
  return {
      .name = "bundle manifest",
      .version = 1,
      .phase = 2,  // after every stage that packs bundles
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const std::string folder = folders.out + "/assets/Assets/Android";
        const std::string site = folders.Site("AB/Android");
        std::vector<std::string> names, inputs;
        for (const std::string& name : ListFiles(folder)) {
          if (!IsBundle(name)) continue;
          names.push_back(name);
          inputs.push_back(folder + "/" + name);
        }
        std::vector<std::string> outputs = {folder + "/" + kManifestName,
                                            site + "/" + kManifestName};
        for (const std::string& name : names) outputs.push_back(site + "/" + name);
        return std::vector<Task>{
            {.name = kManifestName,
             .inputs = inputs,
             .outputs = outputs,
             .run = [folder, site, names] { return PackManifest(folder, site, names); }}};
      },
  };
}

}  // namespace geo::bake
