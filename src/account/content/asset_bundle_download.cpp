/*
 * Fetches a single URL and hands the response to a callback, on failure too.
 */
#include "account/content/asset_bundle_util.h"
#include "account/content/url_cache.h"
#include "platform/base/log.h"

namespace geo {

Routine AssetBundleUtil::DownLoad(std::string url, HandleFinishDownload finishFun) {
  HttpResponse response;
  // Nothing is sent for other schemes, but the callback still runs, with the error set.
  if (!IsWebUrl(url)) {
    response.error = "only http and https are fetched";
  } else {
    auto request = WebRequest::Send({.url = url});
    co_await request->Wait();
    response = request->response();
  }
  if (!response.ok()) Log::Error("{}_/{}", response.Describe(), url);
  if (finishFun) finishFun(response);
}

}  // namespace geo
