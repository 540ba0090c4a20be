/*
 * Puts pictures named by URL into UI images and materials, going through the "Images" cache. The
 * Set overloads for an Image differ only in the Fit they pass to Fetch; the Material overload
 * starts its own routine. In both cases FetchThroughCache is given the cache, DecodeShared to turn
 * the bytes into a picture, and an apply step that puts the picture into the target. The target is
 * held weakly in between, so it may go away while the fetch runs.
 */
#include "account/content/web_image.h"

#include "account/content/url_fetch.h"
#include "platform/base/log.h"
#include "platform/picture/picture.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace geo {
namespace {

using PicturePtr = std::shared_ptr<const Picture>;

Result<PicturePtr> DecodeShared(std::string_view bytes) {
  auto picture = DecodePicture(bytes);
  if (!picture) return Failure{picture.error()};
  return std::make_shared<const Picture>(std::move(*picture));
}

// A URL of nothing but white space counts as empty. Both callers ask this first, so such a URL
// starts no routine and leaves the target alone.
bool Usable(const std::string& url) {
  if (!TrimSpace(url).empty()) return true;
  Log::Warning("webImageUrl Null");
  return false;
}

// The size that gives the picture's longer side the length `native`, keeping its shape.
Vec2 NativeSize(const Picture& picture, float native) {
  // With native 50, a 200x100 picture gives 50x25 and a 100x200 one gives 25x50. Both sides must
  // be above zero, which Fetch checks before calling.
  const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
  return w >= h ? Vec2{native, native * h / w} : Vec2{native * w / h, native};
}

// Covers the canvas's width or height, whichever the picture's shape reaches first.
Vec2 ScreenSize(const Picture& picture, const Image& image) {
  const Canvas* canvas = image.object().GetInParent<Canvas>();
  const Vec2 screen = image.world().screenSize();
  const Vec2 area = canvas ? canvas->RectFor(screen).size() : screen;
  // On a 1000x500 canvas (shape 2), a 300x100 picture (shape 3) takes the full width and becomes
  // about 1000x333, while a 100x100 one (shape 1) takes the full height and becomes 500x500.
  const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
  // Without this a canvas of no height would be a divisor in the next line.
  if (area.y <= 0) return area;
  return aspect >= area.x / area.y ? Vec2{area.x, area.x / aspect} : Vec2{area.y * aspect, area.y};
}

}  // namespace

const UrlCache& WebImage::Cache() {
  // Built at the first call and kept until exit, so the pointer to it that each fetch carries
  // stays valid.
  static const UrlCache cache("Images");
  return cache;
}

bool WebImage::CleanCache() { return Cache().CleanCache(); }

void WebImage::Set(Image& image, const std::string& url) { Fetch(image, url, {}); }

void WebImage::Set(Image& image, const std::string& url, float Native) {
  Fetch(image, url, {.native = Native});
}

void WebImage::Set(Image& image, const std::string& url, bool isScreen) {
  Fetch(image, url, {.isScreen = isScreen});
}

void WebImage::Set(std::shared_ptr<Material> material, const std::string& url) {
  if (!Usable(url)) return;
  // The routine holds the material weakly, so a pending fetch does not keep it alive; if it has
  // gone by then, the picture is dropped.
  std::weak_ptr<Material> target = material;
  Instance().StartRoutine(FetchThroughCache<PicturePtr>({.cache = &Cache(),
                                                         .kind = "image",
                                                         .decode = DecodeShared,
                                                         .apply =
                                                             [target](PicturePtr picture) {
                                                               if (auto material = target.lock())
                                                                 material->SetTexture(
                                                                     std::move(picture));
                                                             }},
                                                        url));
}

void WebImage::Fetch(Image& image, const std::string& url, Fit fit) {
  if (!Usable(url)) return;
  // The reference may dangle by the time the picture arrives, so the routine keeps a handle and
  // tests it before use.
  Handle<Image> target(image);
  Instance().StartRoutine(
      FetchThroughCache<PicturePtr>({.cache = &Cache(),
                                     .kind = "image",
                                     .decode = DecodeShared,
                                     .apply =
                                         [target, fit](PicturePtr picture) {
                                           if (!target) return;
                                           Image& image = *target;
                                           image.SetSource({});
                                           // Taken before the move, which leaves `picture` null;
                                           // the sizes below are read through this reference.
                                           const Picture& shown = *picture;
                                           image.SetSource({.picture = std::move(picture)});
                                           RectTransform* rect = image.object().rect();
                                           // The picture is already set here; only the sizing is
                                           // left out. A zero side would otherwise divide by zero
                                           // in NativeSize or ScreenSize.
                                           if (!rect || shown.width <= 0 || shown.height <= 0)
                                             return;
                                           if (fit.native > 0)
                                             rect->sizeDelta = NativeSize(shown, fit.native);
                                           // Runs second, so the screen size would win if a Fit
                                           // ever asked for both.
                                           if (fit.isScreen)
                                             rect->sizeDelta = ScreenSize(shown, image);
                                           image.world().MarkChanged();
                                         }},
                                    url));
}

}  // namespace geo
