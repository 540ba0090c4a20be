#include "journey.h"

#include <cstdlib>

#include "platform/base/json.h"
#include "platform/scene/world.h"

namespace geo {

void Journey::SetUp() { scratch = std::make_unique<testing::ScratchFolders>(); }

void Journey::TearDown() {
  driver.reset();
  app.reset();
  scratch.reset();
}

void Journey::Open(std::string size) {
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

}  // namespace geo
