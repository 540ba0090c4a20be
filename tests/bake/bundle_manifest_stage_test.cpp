/*
 * Runs the manifest stage together with a small packing stage in scratch folders and checks what
 * ends up in the manifest and in the host's folder. The test changes names_ between runs; Packing
 * plans one task for each name, and Listed reads the resulting manifest back and compares the
 * files.
 */
#include <gtest/gtest.h>

#include "bake/bundle_writer.h"
#include "bake/files.h"
#include "bake/runner.h"
#include "bake/stages.h"
#include "platform/base/digest.h"
#include "platform/storage/asset_bundle.h"
#include "scratch_folder.h"

namespace geo::bake {
namespace {

// A stage of an earlier phase packs the named bundles; the manifest stage lists them after it.
class BundleManifestStageTest : public testing::Test {
 protected:
  void SetUp() override { folders_ = {.content = scratch_ / "content", .out = scratch_ / "out"}; }

  // The plan reads names_ when the stage is planned, so a name added between runs gives a new
  // task. Each task copies its folder and name, since it runs after the loop that made it has
  // ended.
  Stage Packing() {
    return {.name = "packing", .plan = [this](const Folders& folders) {
              std::vector<Task> tasks;
              for (const std::string& name : names_) {
                const std::string folder = folders.out + "/assets/Assets/Android";
                tasks.push_back({.name = name,
                                 .outputs = {folder + "/" + name},
                                 .run = [folder, name]() -> Result<> {
                                   auto written = WriteBundle(folder, name, {{"n.txt", name}});
                                   if (!written) return Failure{written.error()};
                                   return {};
                                 }});
              }
              return Result<std::vector<Task>>(tasks);
            }};
  }
  // The manifest stage is listed first on purpose: the phases, not the order of this list, must
  // make it run last.
  RunReport Run() { return RunStages({BundleManifestStage(), Packing()}, folders_, {.jobs = 2}); }

  // The manifest's bundles, each checked against its file's MD5.
  std::vector<std::string> Listed() {
    const std::string folder = folders_.out + "/assets/Assets/Android/";
    auto bundle = AssetBundle::Open(folder + "Android");
    EXPECT_TRUE(bundle) << bundle.error();
    if (!bundle) return {};
    auto manifest = BundleManifest::Read(*bundle->LoadText("AssetBundleManifest"));
    EXPECT_TRUE(manifest) << manifest.error();
    std::vector<std::string> names;
    for (const BundleEntry& entry : manifest->bundles()) {
      EXPECT_EQ(entry.hash, *Md5FileHex(folder + entry.name)) << entry.name;
      // The copy for the host must match the packed file byte for byte.
      EXPECT_EQ(*ReadFile(folders_.Site("AB/Android/" + entry.name)),
                *ReadFile(folder + entry.name));
      names.push_back(entry.name);
    }
    // The manifest is itself a bundle, named Android like its folder, and is published with the
    // others.
    EXPECT_EQ(*ReadFile(folders_.Site("AB/Android/Android")), *ReadFile(folder + "Android"));
    return names;
  }

  ScratchFolder scratch_;
  Folders folders_;
  std::vector<std::string> names_ = {"globe/china"};
};

TEST_F(BundleManifestStageTest, ListsWhatEarlierPhasesPackedAndPublishesItForTheHost) {
  ASSERT_TRUE(Run().failures.empty());
  EXPECT_EQ(Listed(), std::vector<std::string>{"globe/china"});

  EXPECT_EQ(Run().ran, 0);  // nothing changed
  // A new bundle must make the manifest stage run again, though the first bundle hasn't changed.
  names_.push_back("maps/b");
  ASSERT_TRUE(Run().failures.empty());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"globe/china", "maps/b"}));
}

}  // namespace
}  // namespace geo::bake
