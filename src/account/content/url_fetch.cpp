/*
 * Gets a decoded value from a cache file or the network and hands it to a setter. The flag exist
 * chooses the source of the bytes and also whether they are written back. Reading, decoding and
 * saving run as background work, while the setter and the logging run in the routine between
 * waits. When the cached file turns out unusable, exist drops to false and the loop goes round
 * again by the network.
 */
#include "account/content/url_fetch.h"

#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/picture/picture.h"
#include "platform/storage/background_work.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

// Keeps the decoding's outcome apart from the save's, so a body that decodes still reaches the
// target when its file can't be written.
template <class T>
struct Decoded {
  Result<T> value = Failure{};
  std::optional<Result<std::string>> saved;  // the cache file's path, when it was written
};

}  // namespace

template <class T>
Routine FetchThroughCache(UrlFetch<T> fetch, std::string url) {
  url = std::string(TrimSpace(url));
  const std::string path = fetch.cache->Path(url);
  bool exist = fetch.cache->Exits(url);
  if (exist && fetch.skipWhenCached) co_return;

  // Runs at most twice: both continue statements stand where exist was true and set it to false,
  // and a network pass ends in co_return.
  for (;;) {
    std::string bytes;
    if (exist) {
      auto reading = RunInBackground<std::string>([path] { return ReadFile(path); });
      co_await reading.Wait();
      if (!reading.result()) {
        Log::Warning("{}", reading.result().error());
        exist = false;
        continue;
      }
      bytes = std::move(*reading.result());
    } else {
      if (!IsWebUrl(url)) {
        Log::Error("download {} [url={}] error! only http and https are fetched", fetch.kind, url);
        co_return;
      }
      auto request = WebRequest::Send({.url = url});
      co_await request->Wait();
      const HttpResponse& response = request->response();
      if (!response.ok()) {
        Log::Error("download {} [url={}] error!{}", fetch.kind, url, response.Describe());
        co_return;
      }
      bytes = response.body;
    }

    // The worker is given the path: the folders belong to the main thread.
    auto decoding = RunInBackground<Decoded<T>>(
        [path, decode = fetch.decode, exist, bytes = std::move(bytes)]() -> Result<Decoded<T>> {
          Decoded<T> out{.value = decode(bytes)};
          // Bytes that came from the cache file aren't written back, and a body that doesn't
          // decode never gets a file.
          if (out.value && !exist) {
            Result<void> written = WriteFileAtomic(path, bytes);
            out.saved = written ? Result<std::string>(path) : Failure{written.error()};
          }
          return out;
        });
    co_await decoding.Wait();
    // This is a failure of the job itself; a failed decode arrives inside done.value.
    if (!decoding.result()) {
      Log::Error("download {} [url={}] error! {}", fetch.kind, url, decoding.result().error());
      co_return;
    }
    Decoded<T>& done = *decoding.result();
    if (!done.value) {
      if (exist) {
        // A cache file that no longer decodes is dropped, and the URL fetched afresh.
        Log::Warning("the cached {} of {} is damaged: {}", fetch.kind, url, done.value.error());
        (void)RemoveFile(path);
        exist = false;
        continue;
      }
      Log::Error("download {} [url={}] error! {}", fetch.kind, url, done.value.error());
      co_return;
    }
    if (fetch.apply) fetch.apply(std::move(*done.value));
    if (done.saved) {
      if (*done.saved) {
        Log::Info("saved {} {}", fetch.kind, **done.saved);
      } else {
        Log::Error("save {} error ! {}", fetch.kind, done.saved->error());
      }
    }
    co_return;
  }
}

// The template's body is in this source file and not in the header, so each type used elsewhere
// needs its instantiation here to link.
template Routine FetchThroughCache(UrlFetch<std::shared_ptr<const Picture>>, std::string);
template Routine FetchThroughCache(UrlFetch<std::shared_ptr<AudioClip>>, std::string);

}  // namespace geo
