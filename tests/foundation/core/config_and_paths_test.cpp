/*
 * Checks the helpers that depend on files and folders: the configuration resource, the bundle and
 * video paths, and the RSA key containers. The fixture owns scratch folders, and a test puts a
 * file there to change what the code under test finds. GetConfig reads the resource and also
 * applies it, so the API base is checked after the call. The icon test at the end needs no folders
 * and works on pictures in memory.
 */
#include <gtest/gtest.h>

#include "foundation/core/app_config.h"
#include "foundation/core/build_settings.h"
#include "foundation/core/path_info.h"
#include "foundation/core/tools.h"
#include "platform/base/log.h"
#include "platform/base/digest.h"
#include "support/scratch_folders.h"

namespace geo {
namespace {

// GoogleTest builds a new fixture object for each test, so folders_ is new as well and files put
// by one test belong to that test's folders.
class ConfigResource : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings().release_api = "https://release.test";
    Settings().test_api = "https://test.test";
  }
  void TearDown() override {
    Settings() = BuildSettings();
    Log::SetEnabled(true);
  }
  testing::ScratchFolders folders_;
};

TEST_F(ConfigResource, GetConfigReadsTheResource) {
  struct Case {
    const char* server_api;
    const char* base;
  } cases[] = {{"0", "https://release.test"}, {"1", "https://test.test"}, {"5", "https://compiled.test"}};
  for (const Case& c : cases) {
    // GetConfig changes the base as a side effect, so it is reset before each case; server_api 5
    // picks neither server and leaves this value in place.
    AppConfigInfo::SetApiBase("https://compiled.test");
    folders_.Put("assets/Resources/AppConfig.json",
                 std::string(R"({"server_api":)") + c.server_api +
                     R"(,"channel":8,"DebugEnable":true,"ExtraLogEnable":false})");
    const AppConfig config = AppConfigInfo::GetConfig();
    EXPECT_EQ(AppConfigInfo::ApiBase(), c.base) << c.server_api;
    EXPECT_EQ(StoreChannelName(config.channel), "AndroidStore");
  }
}

TEST_F(ConfigResource, MissingOrBrokenResourceKeepsDefaults) {
  AppConfigInfo::SetApiBase("https://compiled.test");
  const AppConfig config = AppConfigInfo::GetConfig();  // no resource at all
  EXPECT_EQ(config.channel, StoreChannel::OfficialSite);
  // The defaults are applied too: server_api is 0 by default, so the base moves from the compiled
  // one to the release one.
  EXPECT_EQ(AppConfigInfo::ApiBase(), "https://release.test");
  folders_.Put("assets/Resources/AppConfig.json", "{broken");
  EXPECT_TRUE(AppConfigInfo::GetConfig().DebugEnable);
}

TEST_F(ConfigResource, PathsFollowTheFolders) {
  const std::string assets = folders_.Path("assets"), data = folders_.Path("data");
  EXPECT_EQ(PathInfo::GetAssetBundlePath("globe", false), assets + "/Assets/Android/globe");
  EXPECT_EQ(PathInfo::GetAssetBundlePath("globe", true), "file://" + assets + "/Assets/Android/globe");
  // With no copy in the data folder the path points into the assets; once the file exists under
  // data, that copy wins.
  EXPECT_EQ(PathInfo::GetVideoPath("a.mp4", false), assets + "/Assets/Videos/a.mp4");
  folders_.Put("data/Assets/Videos/a.mp4", "video");
  EXPECT_EQ(PathInfo::GetVideoPath("a.mp4", false), data + "/Assets/Videos/a.mp4");
}

TEST_F(ConfigResource, RsaUsesTheNamedOrBuiltInContainer) {
  // The empty file makes sure that the data folder exists before a key container is used.
  folders_.Put("data/.keep", "");
  const Result<std::string> sealed = Tools::RSAEncrypt("秘密");
  ASSERT_TRUE(sealed) << sealed.error();
  EXPECT_EQ(*Tools::RSADecrypt(*sealed), "秘密");
  // A container with another name has another key, so it cannot open what the built-in one sealed.
  EXPECT_FALSE(Tools::RSADecrypt(*sealed, "Other"));
  EXPECT_FALSE(Tools::RSADecrypt("not base64"));
}

}  // namespace
}  // namespace geo

namespace geo {
namespace {

TEST(ToolsIcon, DecodesOrGivesABlankPicture) {
  // Unequal sides would reveal a swap of width and height, and pixel (1, 2) read below is the last
  // one in both directions.
  Picture red(2, 3, Color{1, 0, 0, 1});
  const Picture back = Tools::GetIcon(Base64Encode(EncodePng(red)));
  EXPECT_EQ(back.width, 2);
  EXPECT_EQ(back.height, 3);
  EXPECT_EQ(back.Get(1, 2), (Color{1, 0, 0, 1}));
  const Picture blank = Tools::GetIconByte("not a picture");
  EXPECT_EQ(blank.width, 256);
  EXPECT_EQ(blank.height, 256);
  // Text that is not Base64 ends in the same 256 by 256 blank as bytes that are not a picture.
  EXPECT_EQ(Tools::GetIcon("@@").width, 256);
}

}  // namespace
}  // namespace geo
