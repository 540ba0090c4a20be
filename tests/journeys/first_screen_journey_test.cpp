/*
 * Drives the headless app through its start: the title, the back key's dialog with both its
 * answers, and starts that must be refused. The first two tests open the app through the fixture;
 * the last calls App::Open itself, because it checks the error text.
 */
#include "journey.h"

#include "platform/scene/world.h"
#include "platform/storage/files.h"

namespace geo {
namespace {

TEST_F(Journey, TheAppOpensOnTheTitleAndTheBackKeyAsksBeforeQuitting) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("until scene Login");
  Do("until \"地理课堂\"");
  Shot("login");

  Do("back");
  Do("until \"确认退出？\"");
  Shot("exit-dialog");
  Do("tap \"取 消\"");
  Do("wait 0.2");
  EXPECT_FALSE(app->world().quitRequested());
  EXPECT_NE(Fails("tap \"确认退出？\""), "");  // the dialog is gone

  // Cancelling must leave the back key working, so the dialog is raised a second time.
  Do("back");
  Do("tap \"确 定\"");
  EXPECT_TRUE(app->world().quitRequested());
}

TEST_F(Journey, ATapOnACoveredControlFails) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Do("back");
  Do("until \"确认退出？\"");
  // The dialog's shade lies over the title: the driver's hit-testing refuses the tap.
  EXPECT_NE(Fails("tap title").find("covered"), std::string::npos);
}

TEST_F(Journey, BadStartsEndInOneClearLine) {
  settings.data_dir = scratch->Path("data");
  settings.assets = scratch->Path("nothing-baked");
  ASSERT_TRUE(FinishAppSettings(settings));
  auto missing = App::Open(settings, AppMode::Headless);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("content is missing"), std::string::npos) << missing.error();

  settings.assets.clear();
  // A plain file stands where a parent folder is needed, so the data folder cannot be made beneath
  // it.
  scratch->Put("file-not-folder", "x");
  settings.data_dir = scratch->Path("file-not-folder/data");
  auto unwritable = App::Open(settings, AppMode::Headless);
  ASSERT_FALSE(unwritable);
  EXPECT_NE(unwritable.error().find("data folder"), std::string::npos) << unwritable.error();

  // This one is refused while the settings are read, before App::Open.
  AppSettings bad_size;
  bad_size.size = "wide";
  EXPECT_FALSE(FinishAppSettings(bad_size));
}

}  // namespace
}  // namespace geo
