/*
 * Saves a bundle's bytes under the persistent bundles' folder, once its name has passed
 * SafeBundleName.
 */
#include "account/content/asset_bundle_util.h"
#include "account/content/bundle_names.h"
#include "foundation/core/path_info.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace geo {

Result<void> AssetBundleUtil::DownLoadToLocal(std::string_view fileName, std::string_view data) {
  const auto safe = SafeBundleName(fileName);
  if (!safe) return Failure{"the bundle name \"" + std::string(fileName) + "\" is refused"};
  // Joins the cleaned name, not the raw one: "globe\china" is saved as "china" in the subfolder
  // "globe".
  const std::string path = PathInfo::ab_RootPathPersistent() + *safe;
  if (Result<void> written = WriteFileAtomic(path, data); !written) return written;
  Log::Info("saved {}", path);
  return {};
}

}  // namespace geo
