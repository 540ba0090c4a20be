#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

struct HttpResponse;

// A bundle as a manifest gives it. Size is never filled.
struct AssetBundleInfo {
  std::string Name;
  std::string Hash;  // the MD5 of the bundle's file
  std::string Size;
};

// Brings the persistent bundles' folder up to the content host's: before its first frame it
// fetches the host's manifest bundle ("/AB/Android/Android"), keeps it as "Android_Server",
// fetches each bundle that is new or changed, one at a time, and only when all of them arrived
// whole (their MD5 as the manifest gives it) puts the host's manifest in place of "Android".
// When any fetch fails, the local manifest and bundles stay as they were and the next check
// tries again. The local manifest is the persistent one, or before the first update the one
// that came with the app.
class AssetBundleChecker : public Component {
 public:
  static inline Handle<AssetBundleChecker> instance;
  // The one in the slot, or a new object "AssetBundleChecker" in the active scene.
  static AssetBundleChecker& Instance();

  std::string mManifestName_Local = "Android";
  std::string mManifestName_Server = "Android_Server";
  std::string mPath_Local;   // the persistent bundles' folder
  std::string mPath_Server;  // the content host + "/AB/Android/"
  std::map<std::string, AssetBundleInfo> dic_Manifest_Local;
  std::map<std::string, AssetBundleInfo> dic_Manifest_Server;
  std::vector<std::string> needDownLoadFiles;  // in the host's manifest's order

  // The outcome of the last check: done, with or without fetches, or why not.
  bool finished() const { return finished_; }
  const Result<void>& outcome() const { return outcome_; }

  // Fetches the host's manifest into dic_Manifest_Server, then calls the action (also when the
  // fetch failed, with the map left empty). Nothing in the app starts it.
  Routine FetchServerManifest(std::function<void()> action);

 protected:
  void OnCreate() override;
  void OnBegin() override;

 private:
  Routine Check();
  // Fetches the host's file into the persistent folder under `local_name`, checking its MD5
  // when one is given.
  Routine Fetch(std::string name, std::string local_name, std::string md5, Result<void>& out);
  // The manifest bundle's bundles into the map; their names in order.
  Result<std::vector<std::string>> ReadManifest(const std::string& path,
                                                std::map<std::string, AssetBundleInfo>& into);
  std::string LocalManifestPath() const;
  void Finish(Result<void> outcome);

  bool finished_ = false;
  Result<void> outcome_;
};

}  // namespace geo
