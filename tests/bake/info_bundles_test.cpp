#include <gtest/gtest.h>

#include "bake/runner.h"
#include "bake/stages.h"
#include "platform/storage/asset_bundle.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// Each item becomes one bundle: its pictures by their page numbers (10 after 2), then its
// narration last; an item with no narration has pictures only, and loose files that are not
// numbered pages stay out.
TEST(InfoBundlesTest, PacksPicturesInPageOrderThenTheVoice) {
  ScratchFolder scratch;
  const Folders folders{
      .packages = scratch / "packages", .content = scratch / "content", .out = scratch / "out"};
  for (const char* page : {"1.png", "2.png", "10.png", "notes.txt"}) {
    scratch.Write(std::string("out/bake-parts/Info/Globe/CHN/") + page, page);
  }
  scratch.Write("out/assets/Resources/Audios/Speech/globe_CHN.ogg", "voice");
  scratch.Write("out/bake-parts/Info/WorldMap/Nile/1.png", "nile");
  const RunReport report = RunStages({InfoBundlesStage()}, folders, {.jobs = 1});
  ASSERT_TRUE(report.failures.empty()) << report.failures.front();

  struct Case {
    const char* bundle;
    std::vector<std::string> names;
  } cases[] = {{"globe/CHN", {"1.png", "2.png", "10.png", "globe_CHN.ogg"}},
               {"worldmap/Nile", {"1.png"}}};
  for (const Case& c : cases) {
    auto bundle = AssetBundle::Open(folders.out + "/assets/AssetBundles/Android/" + c.bundle);
    ASSERT_TRUE(bundle) << bundle.error();
    EXPECT_EQ(bundle->Names(), c.names) << c.bundle;
  }
  EXPECT_EQ(*AssetBundle::Open(folders.out + "/assets/AssetBundles/Android/globe/CHN")
                 ->LoadText("10.png"),
            "10.png");
}

}  // namespace
}  // namespace geo::bake
