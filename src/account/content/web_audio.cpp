/*
 * Plays or stores audio by URL: both entry points check the URL, build the same fetch and differ
 * in what they add to it, a setter or the skip flag. The fetch runs as a routine of the shared
 * instance, not of the audio source.
 */
#include "account/content/web_audio.h"

#include "account/content/url_fetch.h"
#include "platform/base/log.h"

namespace geo {
namespace {

using ClipPtr = std::shared_ptr<AudioClip>;

UrlFetch<ClipPtr> AudioFetch(const std::string& url) {
  // The name is copied into the decoder, which runs later, when url may be gone. The cache is a
  // function's static, so its address stays good.
  return {.cache = &WebAudio::Cache(),
          .kind = "audio",
          .decode = [name = std::string(TrimSpace(url))](std::string_view bytes) {
            return DecodeAudio(bytes, name);
          }};
}

bool Usable(const std::string& url) {
  if (!TrimSpace(url).empty()) return true;
  Log::Error("webAudio Null");
  return false;
}

}  // namespace

const UrlCache& WebAudio::Cache() {
  static const UrlCache cache("Audios");
  return cache;
}

bool WebAudio::CleanCache() { return Cache().CleanCache(); }

void WebAudio::Set(AudioSource& source, const std::string& url) {
  if (!Usable(url)) return;
  UrlFetch<ClipPtr> fetch = AudioFetch(url);
  // The handle tells whether the source was destroyed during the fetch; the clip is then dropped.
  fetch.apply = [target = Handle<AudioSource>(source)](ClipPtr clip) {
    if (!target) return;
    target->Pause();
    target->clip = std::move(clip);
    target->Play();
  };
  Instance().StartRoutine(FetchThroughCache(std::move(fetch), url));
}

void WebAudio::Save(const std::string& url) {
  if (!Usable(url)) return;
  UrlFetch<ClipPtr> fetch = AudioFetch(url);
  fetch.skipWhenCached = true;
  Instance().StartRoutine(FetchThroughCache(std::move(fetch), url));
}

}  // namespace geo
