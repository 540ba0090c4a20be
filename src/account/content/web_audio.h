#pragma once

#include <string>

#include "account/content/url_cache.h"
#include "foundation/core/scene_singleton.h"
#include "platform/audio/audio_source.h"

namespace geo {

// Sounds by URL (the quiz's spoken questions), MPEG audio kept as files under the temporary
// cache's "Audios/" as pictures are under "Images/" (see WebImage). Main thread.
class WebAudio : public PersistentSingleton<WebAudio> {
 public:
  // When the sound arrives the source stops what it plays and plays it from its start.
  static void Set(AudioSource& source, const std::string& url);
  // Into the cache only; a cached URL needs nothing.
  static void Save(const std::string& url);

  static bool CleanCache();
  static const UrlCache& Cache();
  static std::string BasePath() { return Cache().BasePath(); }
  static std::string Path(const std::string& url) { return Cache().Path(url); }
  static bool Exits(const std::string& url) { return Cache().Exits(url); }
  static Result<std::string> SaveCache(const std::string& url, std::string_view bytes) {
    return Cache().SaveCache(url, bytes);
  }
};

}  // namespace geo
