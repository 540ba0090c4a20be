#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/motion/routine.h"
#include "platform/net/http.h"

namespace geo {

// What a finished fetch hands on: its response, failed or not.
using HandleFinishDownload = std::function<void(const HttpResponse&)>;

struct AssetBundleUtil {
  // Fetches the http or https URL; a failure is logged. `finishFun` hears the response in every
  // case, a refused URL included (as a failure with no status). Run it as a component's routine.
  static Routine DownLoad(std::string url, HandleFinishDownload finishFun);
  // Writes the bytes whole as the persistent bundles' folder + fileName, making its folders.
  // A name that could lead out of the folder is refused.
  static Result<void> DownLoadToLocal(std::string_view fileName, std::string_view data);
};

}  // namespace geo
