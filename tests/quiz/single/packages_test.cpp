/*
 * Checks when a course package must be fetched and what happens when its download or unpacking
 * ends, plus the time label of the course video. The fixture points the persistent folder at
 * scratch space and loads a catalogue with one course, "earth" at version "v2". A package counts
 * as installed only when its folder exists and the version stored in the preferences matches the
 * catalogue. Failures bring the offer panel back and store no version.
 */
#include <gtest/gtest.h>

#include "account/downloads/http_download_manager.h"
#include "foundation/shell/shell_templates.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "quiz/single/course_catalogue.h"
#include "quiz/single/course_video.h"
#include "quiz/single/download_assets.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

class Packages : public ::testing::Test {
 protected:
  Packages() {
    Folders folders = GetFolders();
    folders.persistent_data = scratch.Path("data");
    SetFolders(folders);
    RegisterShellTemplates(world);
    ChapterInfoManager::ReadJsonFile(R"({"code":0,"data":[{"id":1,"tag":"c","course":[
      {"id":7,"tag":"earth","urlPrefix":"http://127.0.0.1:9/p/","version":"v2"}]}]})");
    Object& host = world.activeScene().Create("packages");
    packages = &host.Add<DownLoadAssets>();
    Object& offer = world.activeScene().Create("offer");
    packages->panel_Tips = offer;
    offer.SetActive(false);
    // Waking comes last, when the component already has its panel and the panel is hidden.
    host.Awaken();
  }
  std::string Course() const { return DownLoadAssets::AssetsFolder() + "earth"; }

  testing::ScratchFolders scratch;
  World world;
  DownLoadAssets* packages = nullptr;
};

TEST_F(Packages, AnInstalledPackageOfTheCataloguesVersionNeedsNothing) {
  EXPECT_TRUE(packages->NeedUpdate("earth"));  // nothing installed
  ASSERT_TRUE(MakeFolders(Course()));
  EXPECT_TRUE(packages->NeedUpdate("earth"));  // no version stored
  Preferences::SetString("Asset_earth", "v1");
  EXPECT_TRUE(packages->NeedUpdate("earth"));  // the catalogue moved on
  Preferences::SetString("Asset_earth", "v2");
  EXPECT_FALSE(packages->NeedUpdate("earth"));
  // The stored version still says "v2" here, so the missing folder alone has to bring the update
  // back.
  ASSERT_TRUE(RemoveFolderTree(Course()));
  EXPECT_TRUE(packages->NeedUpdate("earth"));  // the folder was deleted
}

TEST_F(Packages, TagsThatCouldLeaveTheFolderAreRefused) {
  // The tag becomes part of a path below the assets folder, so parent steps and separators must
  // not pass, nor an empty tag, a space or a letter outside ASCII.
  for (const char* tag : {"..", "../x", "a/b", "", "a b", "é"}) {
    EXPECT_FALSE(DownLoadAssets::IsSafeTag(tag)) << tag;
  }
  EXPECT_TRUE(DownLoadAssets::IsSafeTag("earth_globe-2"));
}

TEST_F(Packages, AFailedUnpackDeletesTheArchiveAndOffersAgain) {
  ASSERT_TRUE(MakeFolders(DownLoadAssets::AssetsFolder()));
  bool ran = false;
  packages->NeedUpdate("earth");
  packages->SetDownInfo("earth", [&] { ran = true; });
  // Path and file name are set by hand in place of a download, so that the callback finds the
  // archive it has to delete.
  packages->path = DownLoadAssets::AssetsFolder();
  packages->fileName = "earth.zip";
  const std::string archive = packages->path + packages->fileName;
  ASSERT_TRUE(WriteFileAtomic(archive, "not an archive"));
  // Hidden again, so that the panel can only be showing afterwards because of the callback.
  packages->panel_Tips->SetActive(false);
  packages->UnzipFileCallBack(false);
  EXPECT_FALSE(FileExists(archive));
  EXPECT_TRUE(packages->panel_Tips->activeSelf());
  EXPECT_FALSE(Preferences::HasKey("Asset_earth"));
  EXPECT_FALSE(ran);

  ASSERT_TRUE(WriteFileAtomic(archive, "unpacked"));
  // The callback goes by its flag and not by the archive's content. The action given to
  // SetDownInfo was kept through the failure and runs now without being set again.
  packages->UnzipFileCallBack(true);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(FileExists(archive));
  EXPECT_EQ(Preferences::GetString("Asset_earth"), "v2");
}

// Port 9 on loopback: nothing listens, so the download fails rather than passing as done.
TEST_F(Packages, AFailedDownloadOffersThePackageAgain) {
  packages->NeedUpdate("earth");
  packages->SetDownInfo("earth", [] { FAIL() << "nothing was installed"; });
  packages->BtnStartListen();
  EXPECT_FALSE(packages->panel_Tips->activeSelf());
  // Join waits for the download to end; the frames after it let the world act on the outcome.
  HttpDownLoadManager::Join();
  for (int frame = 0; frame < 10; ++frame) world.Step(0.016f);
  EXPECT_TRUE(packages->panel_Tips->activeSelf());
  EXPECT_FALSE(Preferences::HasKey("Asset_earth"));
}

// Times are in milliseconds and fractions of a second are dropped: 75'400 is 75 s, or 01:15. A
// negative position shows as 0, and an hour stays in minutes as 60:00.
TEST(VideoLabel, MinutesAndSecondsOfPositionAndLength) {
  EXPECT_EQ(VideoTimeLabel(0, 0), "00:00 / 00:00");
  EXPECT_EQ(VideoTimeLabel(75'400, 25'000), "01:15 / 00:25");
  EXPECT_EQ(VideoTimeLabel(-5, 3'600'000), "00:00 / 60:00");
}

}  // namespace
}  // namespace geo
