/*
 * Updates the bundles in the persistent folder to match the content host. Check fetches the host's
 * manifest beside the local one, compares hashes to fill needDownLoadFiles, fetches those bundles
 * into a staging folder, moves them over the old ones and puts the new manifest in place last.
 * Fetch and ReadManifest do the single steps, and Check ends through Finish, which sets what
 * finished() and outcome() report. FetchServerManifest shares the fetched manifest file and
 * dic_Manifest_Server with Check, so the two must not overlap.
 */
#include "account/content/asset_bundle_checker.h"

#include "account/content/asset_bundle_util.h"
#include "account/content/bundle_names.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/path_info.h"
#include "platform/base/digest.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/storage/asset_bundle.h"
#include "platform/storage/bundle_manifest.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

// Where fetched bundles wait, under the persistent bundles' folder.
constexpr const char* kStaging = ".update/";

std::string WithoutTrailingSlash(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

AssetBundleChecker& AssetBundleChecker::Instance() {
  if (!instance) {
    Object& made = World::Current().activeScene().Create("AssetBundleChecker");
    made.Add<AssetBundleChecker>();
    // OnCreate has to have run before the return below, because only it fills the slot.
    made.Awaken();
  }
  return *instance;
}

void AssetBundleChecker::OnCreate() {
  mPath_Local = PathInfo::ab_RootPathPersistent();
  // All trailing slashes go first, so a host ending in "//" still gives a single slash before
  // "AB".
  mPath_Server = WithoutTrailingSlash(Settings().content_host) + "/AB/Android/";
  instance = this;
}

void AssetBundleChecker::OnBegin() {
  StartRoutine(Check());
  Log::Info("{}", PathInfo::persistentAssetPath());
}

std::string AssetBundleChecker::LocalManifestPath() const {
  const std::string persistent = mPath_Local + mManifestName_Local;
  if (FileExists(persistent)) return persistent;
  return PathInfo::GetAssetBundlePath(mManifestName_Local, false);
}

Result<std::vector<std::string>> AssetBundleChecker::ReadManifest(
    const std::string& path, std::map<std::string, AssetBundleInfo>& into) {
  // Cleared before anything can fail, so a failed read leaves an empty map and not the entries of
  // an earlier one.
  into.clear();
  auto bundle = AssetBundle::Open(path);
  if (!bundle) return Failure{bundle.error()};
  auto text = bundle->LoadText("AssetBundleManifest");
  // Unloaded before the text is checked, so the bundle is released whether or not the asset was
  // found.
  bundle->Unload();
  if (!text) return Failure{text.error()};
  auto manifest = BundleManifest::Read(*text);
  if (!manifest) return Failure{path + ": " + manifest.error()};
  // The map sorts by name, so the manifest's own order is kept here.
  std::vector<std::string> names;
  for (const BundleEntry& entry : manifest->bundles()) {
    into[entry.name] = {.Name = entry.name, .Hash = entry.hash};
    names.push_back(entry.name);
  }
  return names;
}

// The routine writes to out when it ends, so out must outlive it; callers co_await it with a local
// of their own. A failed request or a wrong hash writes nothing to the folder.
Routine AssetBundleChecker::Fetch(std::string name, std::string local_name, std::string md5,
                                  Result<void>& out) {
  HttpResponse got;
  co_await AssetBundleUtil::DownLoad(mPath_Server + name,
                                     [&got](const HttpResponse& response) { got = response; });
  if (!got.ok()) {
    out = Failure{"the bundle " + name + " can't be fetched: " + got.Describe()};
  } else if (!md5.empty() && Md5Hex(got.body) != md5) {
    out = Failure{"the bundle " + name + " arrived damaged"};
  } else {
    out = AssetBundleUtil::DownLoadToLocal(local_name, got.body);
  }
}

Routine AssetBundleChecker::Check() {
  finished_ = false;
  const std::string server_manifest = mPath_Local + mManifestName_Server;
  Result<void> fetched;
  // Saved under the other name so that the local manifest is still there to compare with. No hash
  // is known for the manifest itself, and the empty md5 skips that test.
  co_await Fetch(mManifestName_Local, mManifestName_Server, "", fetched);
  if (!fetched) {
    Finish(fetched);
    co_return;
  }
  // A failure here doesn't end the check: the map is then empty, so every bundle the host names
  // counts as new.
  auto local = ReadManifest(LocalManifestPath(), dic_Manifest_Local);
  if (!local) Log::Warning("the local bundle manifest can't be read: {}", local.error());
  auto server = ReadManifest(server_manifest, dic_Manifest_Server);
  if (!server) {
    (void)RemoveFile(server_manifest);
    Finish(Failure{"the host's bundle manifest can't be read: " + server.error()});
    co_return;
  }

  needDownLoadFiles.clear();
  // With a:1, b:2 held locally and a:1, b:3, c:4 on the host, b (changed) and c (new) are listed
  // and a is skipped.
  for (const std::string& name : *server) {
    auto have = dic_Manifest_Local.find(name);
    if (have == dic_Manifest_Local.end() || have->second.Hash != dic_Manifest_Server[name].Hash) {
      needDownLoadFiles.push_back(name);
    }
  }
  if (needDownLoadFiles.empty()) {
    Log::Info("不需要更新资源");
  } else {
    Log::Info("需要更新资源:{}", needDownLoadFiles.size());
    for (const std::string& name : needDownLoadFiles) Log::Info("{}", name);
  }

  // Bundles wait beside the old ones until every one has arrived, so that a failure leaves the
  // local manifest and its bundles as they were.
  std::vector<std::string> staged;
  auto drop = [&] {
    for (const std::string& name : staged) (void)RemoveFile(mPath_Local + kStaging + name);
    (void)RemoveFile(server_manifest);
    needDownLoadFiles.clear();
  };
  while (!needDownLoadFiles.empty()) {
    // A copy, because the erase below removes the string that front() refers to.
    const std::string name = needDownLoadFiles.front();
    needDownLoadFiles.erase(needDownLoadFiles.begin());
    // Tested before the name becomes part of a path or a URL.
    if (!SafeBundleName(name)) {
      drop();
      Finish(Failure{"the host's manifest names a bundle outside its folder: " + name});
      co_return;
    }
    Result<void> got;
    co_await Fetch(name, kStaging + name, dic_Manifest_Server[name].Hash, got);
    if (!got) {
      drop();
      Finish(got);
      co_return;
    }
    staged.push_back(name);
  }
  for (const std::string& name : staged) {
    const std::string target = mPath_Local + name;
    // A name may contain folders: "ui/home" needs "ui" to exist under mPath_Local before the
    // rename.
    Result<void> moved = MakeFolders(target.substr(0, target.rfind('/')));
    if (moved) moved = RenameFile(mPath_Local + kStaging + name, target);
    if (!moved) {
      drop();
      Finish(moved);
      co_return;
    }
  }

  // The manifest moves last because the next check trusts its hashes to describe the bundles in
  // the folder. Moved earlier, it would make bundles not yet replaced look current. This step also
  // runs when no bundle had to be fetched.
  const std::string local_manifest = mPath_Local + mManifestName_Local;
  if (FileExists(server_manifest)) {
    if (Result<void> moved = RenameFile(server_manifest, local_manifest); !moved) {
      Finish(moved);
      co_return;
    }
  }
  Log::Info("进入！");
  Finish({});
}

void AssetBundleChecker::Finish(Result<void> outcome) {
  if (!outcome) Log::Error("the bundles stay as they were: {}", outcome.error());
  outcome_ = std::move(outcome);
  finished_ = true;
}

Routine AssetBundleChecker::FetchServerManifest(std::function<void()> action) {
  Result<void> fetched;
  co_await Fetch(mManifestName_Local, mManifestName_Server, "", fetched);
  dic_Manifest_Server.clear();
  if (fetched) {
    auto read = ReadManifest(mPath_Local + mManifestName_Server, dic_Manifest_Server);
    if (!read) Log::Warning("{}", read.error());
  } else {
    Log::Warning("{}", fetched.error());
  }
  if (action) action();
}

}  // namespace geo
