/*
 * Runs the app headless for the journey tests: Open builds the app and its driver, then text
 * commands go to the driver and its JSON replies decide pass or fail.
 */
#include "journey.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/base/json.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"

namespace geo {

void Journey::SetUp() { scratch = std::make_unique<testing::ScratchFolders>(); }

void Journey::TearDown() {
  // The driver is built on *app, so it goes first; the scratch folders holding the app's data go
  // last.
  driver.reset();
  app.reset();
  scratch.reset();
}

void Journey::Open(std::string size) {
  // The same folder at each Open within a test, so a reopened app finds what the earlier one
  // saved.
  settings.data_dir = scratch->Path("data");
  settings.size = std::move(size);
  ASSERT_TRUE(FinishAppSettings(settings)) << "bad size";
  auto opened = App::Open(settings, AppMode::Headless);
  ASSERT_TRUE(opened) << opened.error();
  app = std::move(*opened);
  driver = std::make_unique<Driver>(*app);
}

void Journey::Do(const std::string& command) {
  const std::string answer = driver->Execute(command);
  auto reply = ParseJson(answer);
  // A fatal failure returns from this function only; the calling test runs on unless it checks.
  ASSERT_TRUE(reply) << answer;
  ASSERT_TRUE(BoolAt(*reply, "ok")) << command << " -> " << answer;
}

std::string Journey::Fails(const std::string& command) {
  const std::string answer = driver->Execute(command);
  auto reply = ParseJson(answer);
  EXPECT_TRUE(reply && !BoolAt(*reply, "ok")) << command << " -> " << answer;
  return reply ? StringAt(*reply, "error") : answer;
}

void Journey::Shot(const std::string& name) {
  const char* folder = std::getenv("GEOCOURSE_SHOTS");
  if (!folder || !*folder) return;
  Do("shot " + std::string(folder) + "/" + name + ".png");
}

bool Journey::UntilPagePainted() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (std::chrono::steady_clock::now() < end) {
    Object* surface = app->world().FindObject("WebViewSurface");
    auto* image = surface ? surface->Get<RawImage>() : nullptr;
    if (image && image->source.picture) {
      const Picture& page = *image->source.picture;
      const Color corner = page.Get(page.width - 4, page.height - 4);
      // Opaque and clearly bluer than red: blue 0.5 over red 0.3 passes, white or grey does not.
      if (corner.a == 1 && corner.b > corner.r + 0.1f) return true;
    }
    Do("wait 0.05");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace geo
