/*
 * Fetches a picture by URL, decodes it on a worker and puts it on a raw image, in one coroutine
 * whose failures all leave through a single lambda.
 */
#include "account/content/res_loader.h"
#include "account/content/url_cache.h"
#include "foundation/shell/tips_canvas.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/scene/object.h"

namespace geo {
namespace {

void CloseOverlay() {
  if (LoadingPanel::m_instance) LoadingPanel::Close();
}

}  // namespace

Routine ResLoader::StreamImage(std::string url, Handle<RawImage> rawImage, OnLoadComplete callback,
                               OnLoadError error) {
  auto fail = [&](std::string_view why) {
    Log::Error("{}/path:{}", why, url);
    CloseOverlay();
    if (error) error();
  };
  // The view points into url itself, so a copy is built before the assignment.
  url = std::string(TrimSpace(url));
  if (!IsWebUrl(url)) {
    fail("only http and https are fetched");
    co_return;
  }
  auto request = WebRequest::Send({.url = url});
  co_await request->Wait();
  const HttpResponse& response = request->response();
  if (!response.ok()) {
    fail(response.Describe());
    co_return;
  }
  auto decoding = RunInBackground<PicturePtr>([body = response.body]() -> Result<PicturePtr> {
    auto picture = DecodePicture(body);
    if (!picture) return Failure{picture.error()};
    return std::make_shared<const Picture>(std::move(*picture));
  });
  // The job has its own copy of the body, so the request can go before the wait; response must not
  // be used below this line.
  request.reset();
  co_await decoding.Wait();
  if (!decoding.result()) {
    fail(decoding.result().error());
    co_return;
  }
  // The UI draws run-time pictures filtered bilinearly and clamped at the edges.
  if (rawImage) {
    rawImage->SetSource({.picture = std::move(*decoding.result())});
    rawImage->object().SetActive(true);
  }
  // A raw image destroyed during the waits only misses the picture: the overlay still closes and
  // the callback still runs.
  CloseOverlay();
  if (callback) callback();
}

}  // namespace geo
