#pragma once

#include <functional>
#include <memory>
#include <string>

#include "account/content/url_cache.h"
#include "platform/base/result.h"
#include "platform/motion/routine.h"

namespace geo {

// What a fetch through a cache does with the body, for one kind of thing ("image", "audio").
// The decoder runs on the worker thread; the target's setter on the main thread.
template <class T>
struct UrlFetch {
  const UrlCache* cache = nullptr;
  std::string kind;  // for the log: "download image [url=…] error!"
  std::function<Result<T>(std::string_view bytes)> decode;
  std::function<void(T value)> apply;  // may be empty: only cached
  bool skipWhenCached = false;         // a cached URL needs no more work
};

// A fetch through the cache, run as a routine of the component that owns it:
// the cache file when there is one (a damaged one is removed and the URL fetched again),
// otherwise the http or https URL. The body is decoded off the main thread, and only a body that
// decodes is handed to the target and written to the cache, whole. Failures are logged; the
// target then stays as it was.
template <class T>
Routine FetchThroughCache(UrlFetch<T> fetch, std::string url);

}  // namespace geo
