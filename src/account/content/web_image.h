#pragma once

#include <memory>
#include <string>

#include "account/content/url_cache.h"
#include "foundation/core/scene_singleton.h"
#include "platform/render/material.h"
#include "platform/ui/graphic.h"

namespace geo {

// Pictures by URL (user icons, announcement pictures, ranking rows), each kept as a file under
// the temporary cache's "Images/" and read from there on later requests, for good. The picture
// goes into its target when it arrives; there is no callback, and a failure is only logged,
// leaving the target as it was. The fetches are routines of the object "WebImage", made on first
// use and kept across scene changes. Main thread.
class WebImage : public PersistentSingleton<WebImage> {
 public:
  static void Set(Image& image, const std::string& url);
  static void Set(std::shared_ptr<Material> material, const std::string& url);
  // Sized so that the picture's longer side is `Native` long, keeping its shape; 0 leaves the
  // size alone.
  static void Set(Image& image, const std::string& url, float Native);
  // With isScreen, sized to cover the width of the canvas when the picture is at least as wide
  // for its height as the canvas, otherwise its height; the other side keeps the shape.
  static void Set(Image& image, const std::string& url, bool isScreen);

  static bool CleanCache();
  static const UrlCache& Cache();
  static std::string BasePath() { return Cache().BasePath(); }
  static std::string Path(const std::string& url) { return Cache().Path(url); }
  static bool Exits(const std::string& url) { return Cache().Exits(url); }
  static Result<std::string> SaveCache(const std::string& url, std::string_view bytes) {
    return Cache().SaveCache(url, bytes);
  }

 private:
  struct Fit {
    float native = 0;
    bool isScreen = false;
  };
  static void Fetch(Image& image, const std::string& url, Fit fit);
};

}  // namespace geo
