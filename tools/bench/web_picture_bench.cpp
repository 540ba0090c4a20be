/*
 * Serves one picture from a local HTTP server on its own thread and measures the longest frame
 * while WebImage brings it onto a card. TimeWebPicture does this twice with the same address, on a
 * freshly loaded scene each time: first after the cache is emptied, then with what the first pass
 * left there.
 */
#include "bench/web_picture_bench.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "account/content/web_image.h"
#include "foundation/ui/widgets.h"
#include "platform/scene/world.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

// An announcement's card: a wide picture over its title.
RawImage* BuildCard(Scene& scene) {
  Object& canvas = ui::MakeCanvas(scene, "Canvas");
  ui::MakeBackdrop(canvas);
  Image& card = ui::MakePanel(canvas, "card");
  ui::Place(card.object(), ui::Anchor::Center, {1200, 760});
  Object& frame = ui::Child(card.object(), "picture");
  ui::Place(frame, ui::Anchor::Top, {1200 - 2 * theme::kGap, 560}, {0, -theme::kGap});
  RawImage& picture = frame.Add<RawImage>();
  picture.color = theme::kControl;
  picture.preserveAspect = true;
  Text& title = ui::MakeLabel(card.object(), "title", "地球的昼半球与夜半球",
                              {.size = theme::kTitleSize, .bold = true});
  ui::Place(title.object(), ui::Anchor::Bottom, {1200 - 2 * theme::kGap, 120}, {0, theme::kGap});
  return &picture;
}

// Goes on until five frames have ended with a picture in place, so that the cost of first drawing
// it is counted too. After 20 seconds it gives up and returns the longest frame so far, which does
// not tell whether the picture came.
double LongestUntilShown(RawImage& image, const std::function<double()>& frame) {
  double longest = 0;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int after = 0;
  while (after < 5 && std::chrono::steady_clock::now() < give_up) {
    longest = std::max(longest, frame());
    if (image.source.picture) ++after;
  }
  return longest;
}

}  // namespace

WebPictureTimes TimeWebPicture(World& world, const std::function<double()>& frame,
                               const std::string& picture) {
  const auto bytes = LoadResourceBytes(picture);
  if (!bytes) return {};
  httplib::Server server;
  // The handler reads `bytes` by reference from the server's thread, so they must live until that
  // thread is joined.
  server.Get("/picture.jpg", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(*bytes, "image/jpeg");
  });
  // Binding to a free port comes before the thread starts, because the address below needs the
  // port number.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/picture.jpg";

  WebPictureTimes times;
  RawImage* image = nullptr;
  // The builder sets `image` anew on each load, so the second pass does not use a pointer into the
  // first pass's card.
  world.RegisterScene("BenchWebPicture", [&](Scene& scene) { image = BuildCard(scene); });
  WebImage::CleanCache();
  for (double* slot : {&times.fromNetwork, &times.fromCache}) {
    world.LoadScene("BenchWebPicture");
    for (int i = 0; i < 10; ++i) frame();  // the card settles first
    WebImage::Set(*image, url);
    *slot = LongestUntilShown(*image, frame);
  }
  // Stopping makes the listening call return; only then can the join finish, and a thread still
  // joinable when destroyed would end the program.
  server.stop();
  serving.join();
  return times;
}

}  // namespace geo
